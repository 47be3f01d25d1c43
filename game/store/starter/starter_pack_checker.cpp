/*
 * Decides when the starter pack is offered and asks the popup stack to open it. The start-up
 * routine waits for the offline reward and then for the store, checks availability, and either
 * opens the offer or lowers isShowStarterPack. The tutorial's path waits for play to resume,
 * records its showing and opens the offer, while CallShow opens it directly.
 */
#include "game/store/starter/starter_pack_checker.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/store/iap/iap_services.h"
#include "game/store/starter/starter_pack_popup.h"

namespace {
IAPServices* Store() { return IAPServices::Instance().TryGet(); }
bool StoreReady() {
  IAPServices* s = Store();
  return s && s->IsInitialized();
}
// Counts on the scaled clock, so 5 seconds is 5,000,000 micros of game time and a paused game does
// not use up the wait.
int64_t DeadlineAfter(float seconds) { return lb::Time::ScaledMicros() + static_cast<int64_t>(seconds * 1e6f); }
bool Past(int64_t deadline) { return lb::Time::ScaledMicros() >= deadline; }
bool Playing() {
  GameManager* gm = GameManager::Instance().TryGet();
  // No GameManager counts as playing, otherwise PrepareFirstTime would wait for a state that
  // nothing reports.
  return !gm || gm->state == GameState::PLAYING;
}
}  // namespace

bool StarterPackChecker::CheckStarterPackShowAvailble() const {
  return links.StageCurrent() > kStageAbove && !StaticVariable::HasPlayerPref(StaticVariable::buyStarterPack) &&
         StaticVariable::GetPlayerPref(kStarterPackKey) < kShownBelow;
}

void StarterPackChecker::OnStart() { StartRoutine(StartCheck()); }

lb::Routine StarterPackChecker::StartCheck() {
  isShowStarterPack = true;
  const StarterPackLinks* l = &links;
  co_await lb::WaitUntil([l] { return l->OfflineRewardReady(); });
  const int64_t storeCreated = DeadlineAfter(kStoreWaitSeconds);
  co_await lb::WaitUntil([storeCreated] { return Store() || Past(storeCreated); });
  // The offline reward of this start goes first, whichever way it ends.
  co_await lb::WaitWhile([l] { return l->OfflineRewardActive(); });
  co_await WaitForSecondCache::GetWFSCache(kAfterOfflineDelay);
  // A fresh deadline, so the time spent on the offline reward is not taken from the wait for the
  // store's answer.
  const int64_t storeAnswered = DeadlineAfter(kStoreWaitSeconds);
  co_await lb::WaitUntil([storeAnswered] { return StoreReady() || Past(storeAnswered); });
  // Asked after the waits, because the stage or the purchase may have changed meanwhile.
  if (!CheckStarterPackShowAvailble()) {
    isShowStarterPack = false;
    co_return;
  }
  // An offer that could not be bought is not made; the next start asks again.
  if (!StoreReady()) {
    lb::Log::Info("starter pack not offered: the store did not answer");
    isShowStarterPack = false;
    co_return;
  }
  BackgroundPopup* stack = BackgroundPopup::Instance().TryGet();
  // On success the flag stays up; the popup lowers it when it closes.
  if (!stack || !stack->ShowPopup<StarterPackPopup>(PopupType::STARTER_PACK_POPUP)) isShowStarterPack = false;
}

void StarterPackChecker::CallShowFirstTime() {
  if (CheckStarterPackShowAvailble()) StartRoutine(PrepareFirstTime());
}

lb::Routine StarterPackChecker::PrepareFirstTime() {
  co_await lb::WaitUntil(&Playing);
  co_await lb::NextFrame();
  // 1 is still below kShownBelow, so this showing does not end the start-up offers.
  StaticVariable::SavePlayerPref(kStarterPackKey, 1);
  CallShow();
}

void StarterPackChecker::CallShow() {
  if (BackgroundPopup* stack = BackgroundPopup::Instance().TryGet())
    stack->ShowPopup<StarterPackPopup>(PopupType::STARTER_PACK_POPUP);
}
