#pragma once
// What the hero tab and the hiring popups call on screens other parts of the
// game own: the daily login, the starter-pack offer, the line-up popup, the
// hero detail screen and the analytics wrapper. The scene composition binds each
// hook; an unbound hook does nothing (the analytics hooks fall back to the
// analytics wrapper, when the scene has one), so the tab runs in test scenes
// without them.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "game/core/balance/big_number.h"
#include "game/core/ui/widgets/motion_effects.h"

class Hero;

struct HeroTabServices {
  // DAILY_LOGIN_POPUP shown and DailyLoginEvent::InitData.
  std::function<void()> openDailyLogin;
  // StarterPackChecker::CallShow.
  std::function<void()> showStarterPack;
  // LINEUP_POPUP.
  std::function<void()> openLineUp;
  // TabMenuControl::OpenHeroTab: the hero detail screen of a fighting hero.
  std::function<void(Hero& hero)> openHeroDetail;
  // AnalyticsServices::SendEventInGameCashFlowGold(source, GOLD, value, Spend).
  std::function<void(const std::string& source, const std::string& value)> cashFlowGoldSpend;
  // AnalyticsServices::SendEventPressButton(buttonId, HERO_TAB).
  std::function<void(const std::string& buttonId)> pressButtonHeroTab;

  // In the running game session.
  static HeroTabServices& Hooks();

  // The stage of the run: the stage loop's once it runs, else the saved one.
  static int StageNow();

  // Unbound-safe calls.
  static void CashFlowGoldSpend(const std::string& source, const BigNumber& value);
  static void PressButton(const std::string& buttonId);
  // BackgroundPopup::HideAllPopup, run on `owner` (nothing without a stack).
  static void HideAllPopups(lb::Component& owner);
  // A pooled level-up arrow (LEVEL_UP_EFF_UI) at a world point, parented to
  // `parent` with scale one; nothing when the pool has no arrow template.
  static void LevelUpArrow(lb::SceneObject& parent, lb::Vec2 worldPos, ArrowEffType type);
};
