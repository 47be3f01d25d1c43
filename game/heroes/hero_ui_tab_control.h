#pragma once
// The hero tab: the dragon's panel (level, crit, tap damage, level-up
// button), the add-hero area (the price of the next hero slot, or the full
// look at five heroes) and the hero list; the two upgrade-mode switches and
// the badge on the hero tab's menu button.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/subscription.h"
#include "game/heroes/hero_list_ui.h"
#include "game/heroes/hero_tab_links.h"

class WeaponManager;

class HeroUITabControl : public lb::Component {
 public:
  static constexpr const char* kActiveButtonHero = "active_button_hero";
  // Above this stage (or after a prestige) the add-hero area shows itself.
  static constexpr int kAddHeroStage = 12;

  lb::Ref<lb::ScrollView> scrollTab;
  lb::Ref<lb::Image> addHeroBtt;
  lb::Ref<lb::Text> coinBuyHeroText;
  lb::Ref<lb::SceneObject> buyHeroContainer;
  // The group on buyHeroContainer's parent that hides or shows the area.
  lb::Ref<lb::CanvasGroup> buyHeroGroup;
  lb::Ref<lb::SceneObject> showHeroContainer;
  // 0 add-hero affordable, 1 full, 2 not affordable.
  std::array<std::string, 3> btnImgs;
  lb::Ref<lb::SceneObject> btnExpand;
  lb::Ref<lb::SceneObject> heroBar;
  std::vector<lb::Ref<lb::RectTransform>> imgBackgrounds;
  lb::Ref<lb::SceneObject> containerHero;
  lb::Ref<HeroListUI> heroListUI;
  HeroTabLinks links;
  lb::Ref<WeaponManager> weapon;
  std::vector<std::string> weaponIconImgs;
  lb::Ref<lb::RawImage> weaponIcon;
  lb::Ref<lb::SceneObject> weaponContainer;
  lb::Ref<lb::Image> weaponUpgradeBtn;
  // 0 not affordable, 1 upgrade, 2 evolve.
  std::array<std::string, 3> imgs;
  lb::Ref<lb::RawImage> lightPointWeapon;
  lb::Ref<lb::Text> levelWeaponText, critWeaponText, dpsWeaponText, goldUpgradeWeaponText, upgradeWeaponText;
  std::vector<lb::Ref<lb::SceneObject>> skillWeaponIcon;
  bool isFullHero = false;
  WeaponUpgrade upgradeWeaponData;
  lb::Ref<lb::CanvasGroup> weaponNoti, addHeroNoti;

  void ShowAddHeroBtn();
  void SetAddHeroTextCoin();
  void ShowButtonBuyHero();
  void CheckEnoughGold();
  void CheckEnoughCoinAddHero();
  void EnoughCoinAddHero();
  void NotEnoughCoinAddHero();
  void SetupWeaponUI(WeaponManager& w, const BigNumber& cost);
  void SetupWeaponUI(int level, float crit, const BigNumber& damage, const BigNumber& cost);
  void SetWeaponIcon(int evolution);
  void LevelUpWeapon();
  void ShowSelectHeroUI();
  void EventLineUp();
  void SetupListHero();
  void SetHeightBackground(float height);
  void ShowSkillIconWeapon();

  // Tutorial targets.
  lb::SceneObject* GetUpgradeWeaponBtn() const;
  lb::SceneObject* GetAddHeroBtn() const;
  lb::SceneObject* GetHeroIconBtn() const;

  // The dragon, taken from the roster once it has been made.
  WeaponManager* Weapon();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription goldListener_;
};

// Three buttons: one level, ten, or as many as the gold pays for. Only the
// weapon panel follows at once; rows take the mode at their next refresh.
class UpgradeModeTab : public lb::Component {
 public:
  lb::Ref<HeroUITabControl> tab;
  // The three buttons' faces, lit for the current mode.
  std::array<lb::Ref<lb::Image>, 3> modeButtons;

  void SelectOne();
  void Select10Time();
  void SelectMaxTime();
  void RefreshWeaponInfo();

 protected:
  void OnShow() override { ShowMode(); }

 private:
  void ShowMode();
};

// One toggle: x1 or MAX; the rows and the weapon panel follow at once.
class SelectModeHero : public lb::Component {
 public:
  lb::Ref<HeroUITabControl> tab;
  lb::Ref<lb::Text> tmeshUpgradeTime;

  void EventChangeUpgradeTime();

 protected:
  void OnStart() override { ShowLabel(); }

 private:
  void ShowLabel();
};

// The badge on the hero tab's menu button: something there is affordable.
class HeroTabNotification : public lb::Component {
 public:
  lb::Ref<lb::CanvasGroup> heroTabNoti;

  void SetNotiHeroTab();

 protected:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

 private:
  lb::Routine WaitForManagers();
  Subscription goldListener_;
};
