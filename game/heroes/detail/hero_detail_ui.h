#pragma once
// The hero detail screen, a sub-panel over the heroes tab opened for one
// hero that fights: star row, portrait, name, level and the animated figure
// on top; an item tab (four equipment slots, the four stats, the hero-card
// bar and the evolve button) and a skill tab (the skill-tree screen). A
// horizontal swipe or the arrows step to the previous or next hero on the
// field, in roster order.
//
// The hero shown is kept in the game session (heroCurrent()), so the
// inventory popups, the evolve cinematic and the skill tree read it; it
// stays the last hero shown after the screen closes.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/subscription.h"
#include "game/core/storage/save_enums.h"
#include "game/core/ui/widgets/button_control.h"
#include "game/core/ui/widgets/star_setup.h"
#include "game/heroes/detail/hero_detail_links.h"

class Hero;
class HeroManager;
class HeroDetailUI;
class SkillTreeUIControl;
namespace lb {
struct SpriteDef;
}

// One equipment slot of the item tab.
class EquipmentUI : public lb::Component {
 public:
  // Border sprites: [0] an empty slot, [1 + item level] a worn item.
  std::vector<std::string> borderImgs;
  lb::Ref<lb::RawImage> icon;
  lb::Ref<lb::Image> border;
  lb::Ref<lb::CanvasGroup> notiCanvas;
  int slotIndex = 0;
  bool isAttached = false;
  lb::Ref<HeroDetailUI> detail;

  void Setup();
  void SetNoti();
  // The slot's button: a worn item opens its popup, an empty slot the
  // inventory for this slot.
  void PressEvent();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription equipListener_;
};

// The swipe on the screen: a drag of at least distanceDrag to the right
// shows the previous hero, to the left the next one.
class ChangeHeroDetail : public lb::Component,
                         public lb::BeginDragHandler,
                         public lb::DragHandler,
                         public lb::EndDragHandler {
 public:
  float xStartDrag = 0;
  float distanceDrag = 75;
  lb::Ref<HeroDetailUI> heroDetailUI;

  void OnBeginDrag(lb::PointerEventData& e) override;
  void OnDrag(lb::PointerEventData&) override {}
  void OnEndDrag(lb::PointerEventData& e) override;

 protected:
  void OnStart() override;
};

class HeroDetailUI : public lb::Component {
 public:
  static constexpr int kStatCount = 4;
  static constexpr float kEvolveLock = 2;
  static constexpr float kChangeHeroDelay = 0.2f;
  static constexpr float kSlideTime = 0.25f;

  lb::Ref<lb::RectTransform> rectTransform;
  lb::Ref<lb::CanvasGroup> arrowGroup;
  lb::Ref<lb::RawImage> heroIcon;
  lb::Ref<lb::Text> heroName, levelIndex;
  lb::Ref<lb::RectTransform> containerTop;
  lb::Ref<lb::SceneObject> itemPanel, skillPanel;
  lb::Ref<lb::SkeletonAnimation> heroUI;
  lb::Ref<StarSetup> stars;
  lb::Ref<ButtonControl> evolveBtn;
  lb::Ref<lb::SceneObject> maxGO;
  std::array<lb::Ref<lb::Text>, kStatCount> infoHeroTexts;
  std::array<lb::Ref<EquipmentUI>, 4> itemInfos;
  lb::Ref<SkillTreeUIControl> skillTreeUI;
  lb::Ref<lb::Image> itemTabImg, skillTabImg;
  lb::Ref<lb::Text> itemTextTab, skillTextTab;
  // [0] the inactive tab's face, [1] the active one's.
  std::array<std::string, 2> btnImgs;
  lb::Ref<lb::Text> collectCardText;
  lb::Ref<lb::Image> cardSlider;
  lb::Ref<lb::SceneObject> cardObj;
  std::vector<const lb::SpriteDef*> skillTextures = std::vector<const lb::SpriteDef*>(7, nullptr);
  bool isMaxStar = false;
  bool isItemTab = false;
  bool canEvolve = false;
  bool isEvolving = false;
  lb::Ref<lb::CanvasGroup> skillPointNoti;
  lb::Ref<lb::Text> skillPointNotiText;
  lb::Ref<lb::CanvasGroup> itemNoti;
  // The heroes on the field (the roster); none in scenes without one.
  lb::Ref<HeroManager> heroManager;
  HeroDetailLinks links;

  // The hero the screen shows (or showed last); empty before the first.
  static lb::Ref<Hero>& heroCurrent();
  // Crystals and cards that evolving from `star` stars costs.
  static BigNumber EvolveCrystals(int star);
  static int EvolveCards(int star);
  // The kind's enum name, as the screens show it.
  static std::string KindName(HeroName kind);
  // Loads the hero's figure of its current star into `display`, idling.
  static void LoadFigure(const Hero& hero, lb::Ref<lb::SkeletonAnimation> display);

  void OpenHeroDetail(Hero& hero) { SetupHeroDetail(hero); }
  void SetupHeroDetail(Hero& hero);

  void ActiveItemTab();
  void ActiveSkillTab();
  void TurnOnItemTab();
  void TurnOnSkillTab();
  bool IsItemTab() const { return isItemTab; }

  void SetupItems();
  void SetupCardData();
  void SetupSkillTreeUI();
  void SetSkillPointNoti();
  void SetItemNoti();
  void CheckEvolveReq();
  void UpdateUIEvolveAndStar();
  void HeroUISetup();
  void SetupBackground();
  void RefreshHeroInfoText();
  void SetupAEquipment(int slotIndex);
  void UpdateSkillPointNoti();

  void ChangeHero(int dir);
  void ChangeHeroEffect(int dir);

  void ToEvolveScene();
  // Spends the crystals and cards and raises the star; refuses silently
  // when either is short or the hero is at the top.
  void Evolve();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  lb::Routine UnlockEvolve();
  lb::Routine ShowHeroLater(lb::Ref<Hero> hero);
  void ShowCrystalMessage();
  void ShowCardMessage();
  bool firstShown_ = false;
  float containerRestX_ = 0;
  Subscription equipListener_;
};
