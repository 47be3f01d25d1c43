/*
 * Routes the hero tab's calls to a hook held by the current game session or to a shared instance
 * looked up at the moment of the call. The two analytics calls try the hook first and reach the
 * wrapper only when it is unbound, so an event takes one route. The void calls drop out quietly
 * when their target is absent.
 */
#include "game/heroes/hero_tab_services.h"

#include "game/battle/level/level_manager.h"
#include "game/core/services/analytics_services.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/widgets/motion_effects.h"
#include "game/core/session/game_session.h"

HeroTabServices& HeroTabServices::Hooks() { return GameSession::Current().Get<HeroTabServices>(); }

int HeroTabServices::StageNow() {
  // A stage of 0 falls through to the saved one, and with no save loaded the answer is 0.
  if (lb::Ref<LevelManager> level = LevelManager::Instance(); level && level->stageCurrent > 0)
    return level->stageCurrent;
  return RuntimeStorage::persistantLevelData() ? RuntimeStorage::persistantLevelData()->GetStage() : 0;
}

void HeroTabServices::CashFlowGoldSpend(const std::string& source, const BigNumber& value) {
  const std::string text = value.ToStringMain();
  if (auto& f = Hooks().cashFlowGoldSpend) {
    f(source, text);
    return;
  }
  if (lb::Ref<AnalyticsServices> a = AnalyticsServices::Instance())
    a->SendEventInGameCashFlowGold(source, Currency::GOLD, text, TypeUsed::Spend);
}

void HeroTabServices::PressButton(const std::string& buttonId) {
  if (auto& f = Hooks().pressButtonHeroTab) {
    f(buttonId);
    return;
  }
  if (lb::Ref<AnalyticsServices> a = AnalyticsServices::Instance()) a->SendEventPressButton(buttonId, SCREENID::HERO_TAB);
}

void HeroTabServices::HideAllPopups(lb::Component& owner) {
  if (BackgroundPopup::HasInstance()) owner.StartRoutine(BackgroundPopup::HideAllPopup());
}

void HeroTabServices::LevelUpArrow(lb::SceneObject& parent, lb::Vec2 worldPos, ArrowEffType type) {
  lb::Ref<PoolManager> pools = PoolManager::Instance();
  if (!pools) return;
  MoveLevelUpArrow* arrow = nullptr;
  try {
    arrow = pools->PopPoolWithComponent<MoveLevelUpArrow>(PoolName::LEVEL_UP_EFF_UI, worldPos, 0);
  } catch (const lb::MissingObjectError&) {
    // A scene without the arrow's template (tests, the intro) shows none.
    return;
  }
  if (!arrow) return;
  arrow->SetupArrow(type);
  arrow->Owner().SetParent(&parent, true);
  // Scale comes last, so whatever scale the reparenting leaves, the arrow ends at one.
  arrow->Owner().SetLocalScale({1, 1});
}
