/*
 * Runs the boss on a countdown: each frame either spends the current timer or, once it has run
 * out, goes on to the next script step, the laugh or the closing fade. PlayStage returns the clip
 * length that the attack and the laugh wait for. The blow comes from a routine beside the
 * countdown, and the isWin flag it sets is what takes OnUpdate out of the script.
 */
#include "game/intro/intro_enemy.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/audio/sound_manager.h"
#include "game/intro/age_manager.h"
#include "game/intro/intro_hero.h"

namespace {
void Play(Sound sound) {
  if (auto sounds = SoundManager::Instance()) sounds->PlayOnShot(sound);
}
}  // namespace

void IntroEnemy::OnCreate() {
  stages = {{StageBoss::Null, "null"}, {StageBoss::Idle, "idle"}, {StageBoss::Victory, "laugh"},
            {StageBoss::Attack, "attack"}};
  if (col.IsEmpty())
    if (auto* c = GetComponent<lb::Collider>()) col = lb::Ref<lb::Collider>(c);
}

void IntroEnemy::OnStart() {
  PlayStage(StageBoss::Idle, true);
  timer = datas.empty() ? 0 : datas[0].GetTimer();
}

// The stage is recorded even when no clip can be played, and the result is then 0. A 3 second clip
// at speed 2 returns 1.5; a speed of 0 is divided as 1.
float IntroEnemy::PlayStage(StageBoss s, bool loop) {
  stage = s;
  lb::SkeletonAnimation* a = anim.TryGet();
  auto it = stages.find(s);
  if (!a || it == stages.end() || !a->FindClip(it->second)) return 0;
  a->timeScale = s == StageBoss::Attack ? speedMiddleware : 1;
  a->SetAnimation(0, it->second, loop);
  const float speed = a->timeScale == 0 ? 1 : a->timeScale;
  return a->Duration(it->second) / speed;
}

void IntroEnemy::OnUpdate() {
  auto manager = AgeManager::Instance();
  if (!manager || !manager->isUpdate) return;
  if (timer > 0) {
    // The index moves once per countdown, on its first frame, so it already points at the next
    // step when the timer runs out: 1 while step 0 is playing.
    if (!updateIndex) {
      ++indexData;
      updateIndex = true;
    }
    timer -= lb::Time::DeltaTime();
    return;
  }
  if (!isWin) {
    TakeStep();
    return;
  }
  if (!isLough) {
    isLough = true;
    timer = PlayStage(StageBoss::Victory, false);
    Play(bossLaugh);
    return;
  }
  if (!isFade) {
    isFade = true;
    manager->isUpdate = false;
    manager->FadeInEvent();
  }
}

void IntroEnemy::TakeStep() {
  if (indexData < 0 || indexData >= static_cast<int>(datas.size())) {
    // A script without an Attack before its end: hold the pose rather than
    // read past the steps.
    lb::Log::Warning("the intro boss script ran out of steps before its attack");
    timer = kHoldForever;
    updateIndex = true;
    return;
  }
  const DataEnemy& step = datas[indexData];
  timer = step.GetTimer();
  const float length = PlayStage(step.GetStage(), step.GetLoop());
  updateIndex = false;
  if (step.GetStage() == StageBoss::Attack) {
    // The clip's length replaces the step's own time.
    timer = length;
    StartRoutine(Attack());
  } else if (step.GetStage() == StageBoss::Victory) {
    Play(bossLaugh);
  }
}

lb::Routine IntroEnemy::Attack() {
  co_await lb::WaitSeconds(kAttackHitDelay);
  auto manager = AgeManager::Instance();
  if (!manager) co_return;
  manager->ShakeCamera();
  Play(bossAttack);
  const BigNumber blow(kAttackDamage);
  for (const lb::Ref<IntroHero>& h : manager->heroes)
    if (IntroHero* hero = h.TryGet()) hero->Hit(blow);
  // Set after the hits, so the laugh cannot start before the blow has landed.
  isWin = true;
}
