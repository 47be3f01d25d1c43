#include "game/offers/mystery/mystery_manager.h"

#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"

void MysteryManager::OnCreate() {
  Singleton<MysteryManager>::OnCreate();
  // Seeded from the look's stream, so a seeded run rolls the same offers.
  offerRng.Seed(lb::Random::Cosmetic().NextU32());
}

MysteryItemSO MysteryManager::RollOffer() {
  return mysterySO && mysterySO->mysteryItemSOs.size() >= MysterySO::kMinOffers ? mysterySO->GetRandomReward(offerRng)
                                                                                : MysteryItemSO(0);
}

void MysteryManager::OnStart() { lastTimeAppear = lb::Time::TimeSinceStart(); }

void MysteryManager::ChangeCounter(int v) {
  counter += v;
  if (lastTimeAppear == 0) lastTimeAppear = lb::Time::TimeSinceStart();
}

void MysteryManager::ForceApperFlyBox() {
  if (counter <= 0) MysteryLinks::Call(links.launchPlane);
}

void MysteryManager::OnLateUpdate() {
  // The clock first: it is read every frame, and the stored stage only once
  // a box is due.
  const float now = lb::Time::TimeSinceStart();
  if (now - lastTimeAppear < durationBetween || counter > 0) return;
  if (StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE) <= kStageFrom) return;
  GameManager* gm = GameManager::Instance().TryGet();
  if (gm && gm->state != GameState::PLAYING) return;
  lastTimeAppear = now;
  Launch();
}

void MysteryManager::Launch() {
  MysteryLinks::Call(links.launchPlane);
  if (GamePrefs::IsOpen() && !GamePrefs::Store().Has(kFirstLaunchKey)) GamePrefs::Store().SetInt(kFirstLaunchKey, 1);
}
