/*
 * Turns a press into a target for the dragon, a tap effect, events and counts. WaitForManagers
 * opens the gate once; after that each Tap fetches the managers again and gives up if one is
 * missing or the game isn't being played.
 */
#include "game/battle/weapon/tap_tap_script.h"

#include "engine/render/camera.h"
#include "game/battle/heroes/entity.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_manager.h"

// The subscription lives only while the object is shown; OnHide drops it.
void TapTapScript::OnShow() {
  stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &TapTapScript::ResetTapOnStage});
}

void TapTapScript::OnHide() { stageListener_.Reset(); }

void TapTapScript::OnStart() { StartRoutine(WaitForManagers()); }

lb::Routine TapTapScript::WaitForManagers() {
  auto ready = [] {
    if (!GameManager::Instance()) return false;
    lb::Ref<WeaponManager> weapon = WeaponManager::Instance();
    return weapon && weapon->links.EnemyManagerReady() && weapon->links.ArchimentManagerReady();
  };
  if (!ready()) co_await lb::WaitUntil(ready);
  isTaptapReady = true;
}

void TapTapScript::OnPointerDown(lb::PointerEventData& e) { Tap(e.position); }

void TapTapScript::Tap(lb::Vec2 screen) {
  if (!isTaptapReady) return;
  lb::Ref<GameManager> gm = GameManager::Instance();
  if (!gm || gm->state != GameState::PLAYING) return;
  lb::Ref<WeaponManager> weapon = WeaponManager::Instance();
  if (!weapon) return;

  // Counted before the slow-motion check, so such a tap adds here but not to the achievement
  // counter.
  ++tapOnStage;
  weapon->isTaping = true;
  // Without a camera the screen point itself serves as the world point.
  const lb::Camera* cam = gm->mainCam ? gm->mainCam.TryGet() : lb::Camera::Main();
  const lb::Vec2 p = cam ? cam->ScreenToWorld(screen) : screen;
  PoolManager::Instance()->PopPool(PoolName::TAP_TAP_EFF, p, 0);
  weapon->enemyTarget = lb::Ref<Entity>(weapon->links.EnemyNear(p));
  // The evolution's slow motion still fires, but is no tap of the player's.
  if (gm->IsSlowmotionEff) return;
  EventManagerWithParam<lb::Vec2>::CallEvent(GameEvent::PICK_BOX, p);
  EventManager::CallEvent(GameEvent::TAP_TAP);
  CountForAchievement(weapon->links);
}

void TapTapScript::CountForAchievement(const WeaponLinks& links) {
  if (updateAchievementState) return;
  // Taps 1 to 49 return here; the 50th passes on a count of 50 and the counter starts again from
  // 0.
  if (++counter < kReportEvery) return;
  // Once all tiers are complete, this flag ends the counting for good.
  if (links.AllTiersComplete(WeaponGoal::WEAPON_TAP_TAP)) updateAchievementState = true;
  else links.UpdateArchiment(WeaponGoal::WEAPON_TAP_TAP, GoalTier::all, counter);
  counter = 0;
}
