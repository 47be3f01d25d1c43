#include "game/battle/level/timer_boss_control.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/battle/level/level_enemy_side.h"
#include "game/battle/level/level_manager.h"

void TimerBossControl::SetTimer(float timer) {
  Owner().SetActive(true);
  timerBoss = timeDefault = timer;
  if (lb::Image* img = timerImg.TryGet()) img->fillAmount = 1;
}

void TimerBossControl::OnLateUpdate() {
  if (!updateTime) return;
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
  if (!LevelEnemySide::Current().HaveEnemy()) return;
  lb::Ref<LevelManager> level = LevelManager::Instance();
  level->SendEventPlayOnStage(false);
  level->SetNextStageImmediately();
  bool boosterRunning = isFirstAidBoosterRunning && isFirstAidBoosterRunning();
  if (!boosterRunning && showFirstAidKit) showFirstAidKit();
}
