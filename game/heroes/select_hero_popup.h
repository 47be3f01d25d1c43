#pragma once
// Hiring through the add-hero button: the select-hero popup lists every
// kind (fighting heroes in their slot frames, bought heroes waiting off the
// field, then the kinds not bought), and the hero information card shows a
// kind's stats and quote with an information, buy or hire set of buttons.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/events/subscription.h"
#include "game/core/storage/save_enums.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/ui/widgets/star_setup.h"
#include "game/heroes/hero_tab_links.h"

class HeroData;
class HeroInfoPopup;

class PrestigeHeroItem : public lb::Component {
 public:
  struct DataPrestige {
    std::string name;
    std::string icon;
    int star = 0;
  };

  lb::Ref<lb::SceneObject> gobLockByStage;
  lb::Ref<lb::Text> tmpLevelUnlock;
  lb::Ref<lb::SceneObject> gobBtnClose;
  lb::Ref<lb::Text> name;
  lb::Ref<lb::RawImage> icon;
  lb::Ref<StarSetup> starSetup;
  lb::Ref<HeroInfoPopup> heroInfoPopup;
  DataPrestige data;
  std::shared_ptr<const HeroData> heroData;
  // The button and what its press does: 0 gated buy, 1 information, 2 hire.
  lb::Ref<lb::Button> button;
  int typeShow = 1;
  // The popup's links, handed in when the popup makes the item.
  const HeroTabLinks* links = nullptr;

  void SetupHeroButton(const std::string& _name, const std::string& _iconTex, int _star, HeroInfoPopup* _heroInfoPopup,
                       std::shared_ptr<const HeroData> _heroData);
  void ShowHeroInfoPopup(int typeShow);
  void ShowPopupBuy();
  void ShowPopupEquip();
  void BuyZeusError();
  void RemoveHeroFromBattle();
  void SetName(const std::string& value);
  void SetIcon(const std::string& texture);
  void SetStar(int star);
  void SetupForHeroInfoPopup();
  void SetupForHeroEquipPopup();

  HeroName Kind() const;

 private:
  HeroInfoPopup* ShowCard();
};

class SelectHeroPopup : public PopupUIComponent {
 public:
  lb::Ref<HeroInfoPopup> infoHeroPopup;
  std::array<lb::Ref<lb::SceneObject>, 5> selectedList;
  lb::Ref<lb::SceneObject> availableList;
  lb::TemplatePtr heroBuyedCombat, heroBuyedFreeTime, availableHeroTemplate;
  HeroTabLinks links;

  void SetUpHeroToUI();
  void ShowHeroDetailInfo();
  void SwapHero() {}
  lb::SceneObject* GetAvailHeroBtn() const;

 protected:
  void OnShow() override;
};

class HeroInfoPopup : public PopupUIComponent {
 public:
  HeroTabLinks links;
  lb::Ref<lb::RawImage> iconHero;
  lb::Ref<lb::Text> nameHero;
  std::vector<lb::Ref<lb::RawImage>> stars;
  std::string hideStarTexture, showStarTexture;
  lb::Ref<lb::SceneObject> cancelBtn, closeBtn;
  lb::Ref<lb::Button> buyBtn, hireBtn;
  lb::Ref<lb::Image> buyBtnImg;
  lb::Ref<lb::Text> buyCoinText;
  // 0 not affordable, 1 affordable.
  std::array<std::string, 2> btnImgs;
  lb::Ref<lb::RectTransform> _heroRect;
  lb::Ref<lb::Text> hpText, dmgtext, speedText, quoteText;
  bool canBuyHero = false;
  std::shared_ptr<const HeroData> heroDataCurrent;
  int starNumber = 0;

  void ShowInfoMode();
  void ShowBuyMode();
  void ShowHireMode();
  void BuyHero();
  void EquipHero();
  void SetHeroConnect(HeroName kind);
  void SetHeroConnect(std::shared_ptr<const HeroData> data) { heroDataCurrent = std::move(data); }
  void CheckEnoughCoin();
  void EnoughBuyHero();
  void NotEnoughBuyHero();
  void SetStar();
  void SetInfo();
  lb::SceneObject* GetBuyBtn() const;

  // The level a hire through the card gives the kind: a record kept from a
  // prestige keeps its level, a new hero starts at level 1.
  static int LevelOfHire(HeroName kind);
  // 1 / cooldown with two decimals and group separators ("1.25", "1,234.50").
  static std::string SpeedText(float attackCooldown);

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription goldListener_;
};
