#pragma once
// The line-up popup of the hero tab: the five battle slots twice (a row of
// slot icons, each with a remove button, and the figures in the field's
// formation) and below them the bought heroes waiting off the field. A
// waiting hero pressed goes onto the first free slot; a remove button takes
// that slot's hero off the field. It keeps nothing of its own: every showing
// and every removal rebuilds it from the roster and the hero records.
#include <array>
#include <string>

#include "engine/core/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/storage/save_enums.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/ui/widgets/star_setup.h"
#include "game/heroes/hero_tab_links.h"

class LineUpPopup;

// One waiting hero.
class HeroBuyedLineUp : public lb::Component {
 public:
  HeroName heroName = HeroName::NULL_;
  lb::Ref<lb::Text> tmpLevel;
  lb::Ref<lb::RawImage> rawIcon;
  lb::Ref<StarSetup> starSetup;
  lb::Ref<LineUpPopup> popup;  // set when the popup makes it

  void Setup(HeroName name, int level, const std::string& icon, int star);
  // Onto the first free slot (and every popup closes), or, with none free,
  // the hero's information card.
  void AddToBattle();
};

// One slot icon with its remove button.
class HeroIconBattleLineUp : public lb::Component {
 public:
  HeroName heroName = HeroName::NULL_;
  lb::Ref<lb::SceneObject> gobButtonExit;  // found by "ButtonExit" among the children when not set
  lb::Ref<LineUpPopup> lineUpPopup;        // found on the grandparent when not set
  lb::Ref<lb::RawImage> rawIcon;
  lb::Ref<StarSetup> starSetup;

  // Empty: no hero, no remove button.
  void ResetToDefault();
  void Setup(HeroName name, const std::string& icon, int star);
  void RemoveUserBattle();

 protected:
  void OnStart() override;

 private:
  void FindParts();
};

// One figure of the formation.
class HeroSkeletonLineUp : public lb::Component {
 public:
  lb::Ref<lb::RawImage> rawIcon;
  void Setup(bool active);
  void Setup(const std::string& texture);
};

class LineUpPopup : public PopupUIComponent {
 public:
  static constexpr int kSlots = 5;

  std::array<lb::Ref<HeroIconBattleLineUp>, kSlots> heroIconBattleLineUps;  // index = battle slot
  std::array<lb::Ref<HeroSkeletonLineUp>, kSlots> heroSkeletonLineUps;
  lb::Ref<lb::SceneObject> heroBuyList;
  lb::TemplatePtr heroBuyed;
  HeroTabLinks links;

  void Reload();
  void SetupUIHeroAvailble();
  void SetupUIHeroBattle();
  void SetupUIIconHeroBattle();
  // The waiting heroes on show, in roster order.
  std::vector<HeroBuyedLineUp*> Waiting() const;

 protected:
  void OnShow() override;
};
