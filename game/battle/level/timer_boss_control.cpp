/*
 * Runs a boss fight's countdown bar and settles the fight when time is up. SetTimer switches the
 * object on; the end of the countdown switches it off again.
 */
#include "game/battle/level/timer_boss_control.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

void TimerBossControl::SetTimer(float timer) {
  Owner().SetActive(true);
  timerBoss = timeDefault = timer;
  if (lb::Image* img = timerImg.TryGet()) img->fillAmount = 1;
}

void TimerBossControl::OnLateUpdate() {
  if (!updateTime) return;
  // The frame that uses up the time still returns here. The check follows on the next update and
  // runs once, since the object is then deactivated.
  if (timerBoss > 0) {
    timerBoss -= lb::Time::DeltaTime();
    if (lb::Image* img = timerImg.TryGet())
      img->fillAmount = timeDefault > 0 ? std::clamp(timerBoss / timeDefault, 0.0f, 1.0f) : 0.0f;
    return;
  }
  CheckDoneBossWave();
  Owner().SetActive(false);
}

void TimerBossControl::CheckDoneBossWave() {
  // The boss leaves the registry when its death starts, so a boss killed in
  // time no longer counts here.
  if (!links.haveEnemy || !links.haveEnemy()) return;
  if (links.bossFightLost) links.bossFightLost();
  bool boosterRunning = links.isFirstAidBoosterRunning && links.isFirstAidBoosterRunning();
  if (!boosterRunning && links.showFirstAidKit) links.showFirstAidKit();
}
