#pragma once
// What the hero tab, its rows and the hiring popups ask of parts other
// subsystems own: the stage loop, the daily login, the starter-pack offer,
// the line-up popup, the hero detail screen, the popup stack, the level-up
// arrows and the analytics wrapper. The tab, the list and the popups each
// hold a copy, and hand a pointer to theirs to the rows and items they make;
// the scene composition binds them. An unbound link does nothing (the stage
// reads as the saved one), so the tab runs in test scenes without them.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "game/core/balance/big_number.h"
#include "game/core/ui/widgets/motion_effects.h"

class Hero;

struct HeroTabLinks {
  // LevelManager's current stage (0 before its first wave).
  std::function<int()> stageCurrent;
  // DAILY_LOGIN_POPUP shown and DailyLoginEvent::InitData.
  std::function<void()> openDailyLogin;
  // StarterPackChecker::CallShow.
  std::function<void()> showStarterPack;
  // The line-up button's LINEUP_POPUP (HeroUITabControl::EventLineUp).
  std::function<void()> openLineUp;
  // The hero row's press on a fighting hero: TabMenuControl's hero detail.
  std::function<void(Hero& hero)> openHeroDetail;
  // AnalyticsServices::SendEventInGameCashFlowGold(source, GOLD, value, Spend).
  std::function<void(const std::string& source, const std::string& value)> cashFlowGoldSpend;
  // AnalyticsServices::SendEventPressButton(buttonId, HERO_TAB).
  std::function<void(const std::string& buttonId)> pressButtonHeroTab;
  // BackgroundPopup::HideAllPopup, run on `owner`.
  std::function<void(lb::Component& owner)> hideAllPopups;
  // A pooled level-up arrow (LEVEL_UP_EFF_UI) at a world point, parented to
  // `parent` with scale one.
  std::function<void(lb::SceneObject& parent, lb::Vec2 worldPos, ArrowEffType type)> levelUpArrow;

  // The calls as the tab makes them: unbound, neutral.
  // The stage of the run: the stage loop's once it runs, else the saved one.
  int StageNow() const;
  void OpenDailyLogin() const {
    if (openDailyLogin) openDailyLogin();
  }
  void ShowStarterPack() const {
    if (showStarterPack) showStarterPack();
  }
  void OpenLineUp() const {
    if (openLineUp) openLineUp();
  }
  void OpenHeroDetail(Hero& hero) const {
    if (openHeroDetail) openHeroDetail(hero);
  }
  void CashFlowGoldSpend(const std::string& source, const BigNumber& value) const {
    if (cashFlowGoldSpend) cashFlowGoldSpend(source, value.ToStringMain());
  }
  void PressButton(const std::string& buttonId) const {
    if (pressButtonHeroTab) pressButtonHeroTab(buttonId);
  }
  void HideAllPopups(lb::Component& owner) const {
    if (hideAllPopups) hideAllPopups(owner);
  }
  void LevelUpArrow(lb::SceneObject& parent, lb::Vec2 worldPos, ArrowEffType type) const {
    if (levelUpArrow) levelUpArrow(parent, worldPos, type);
  }

  // What a row or item handed `links` calls: those links, or none bound
  // when it was made outside a list or popup.
  static const HeroTabLinks& Of(const HeroTabLinks* links);
};
