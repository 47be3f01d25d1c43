/*
 * Runs the egg screen as a small state machine held in `stage`, `timer` and three flags.
 * FadeInComplete starts the drop routine, which ends by enabling the button. The first accepted
 * tap starts the crack and sets `timer`; OnUpdate counts it down through the crack and two hover
 * loops, then enables the button again. The second accepted tap loads the main scene. PlayStage
 * records the stage that both Clicked and OnUpdate test.
 */
#include "game/intro/egg_ui_control.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/boot/loading_scene_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
void Play(Sound sound) {
  if (auto sounds = SoundManager::Instance()) sounds->PlayOnShot(sound);
}
}  // namespace

void EggUIControl::OnCreate() {
  stages = {{Stage::Idle, "idle"}, {Stage::Idle_Fly, "idle_fly"}, {Stage::Crack, "crack"}, {Stage::Down, "down"},
            {Stage::Null, "null"}};
}

void EggUIControl::OnShow() {
  // The egg screen has started: a start from here on plays the intro again.
  StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, 0);
  EnableTap(false);
}

void EggUIControl::EnableTap(bool enable) {
  // The text also needs isEnd, so the first enable, after the drop, makes the button live without
  // showing the prompt.
  if (lb::Text* t = txtTap.TryGet()) t->Owner().SetActive(enable && isEnd);
  if (lb::Button* b = button.TryGet()) b->interactable = enable;
}

float EggUIControl::PlayStage(Stage s, bool loop) {
  stage = s;
  lb::SkeletonAnimation* a = anim.TryGet();
  auto it = stages.find(s);
  // The stage has already changed here; without a skeleton or clip, only the length 0 comes back.
  if (!a || it == stages.end() || !a->FindClip(it->second)) return 0;
  a->timeScale = speedMiddleware;
  a->SetAnimation(0, it->second, loop);
  // Avoids dividing by zero: at speed 0 the unscaled length is returned. At speed 2 a 1.5 s clip
  // yields 0.75.
  const float speed = speedMiddleware == 0 ? 1 : speedMiddleware;
  return a->Duration(it->second) / speed;
}

void EggUIControl::FadeInComplete() {
  if (lb::SceneObject* e = egg.TryGet()) e->SetActive(true);
  StartRoutine(DropIn());
}

lb::Routine EggUIControl::DropIn() {
  PlayStage(Stage::Down, false);
  co_await WaitForSecondCache::GetWFSCache(kDownSoundAt);
  Play(eggDown);
  co_await WaitForSecondCache::GetWFSCache(kDownLength - kDownSoundAt);
  PlayStage(Stage::Idle, true);
  co_await WaitForSecondCache::GetWFSCache(kTapAfterIdle);
  EnableTap(true);
}

void EggUIControl::Clicked() {
  // Drops further taps from the crack until OnUpdate clears the flag at the end of the hover.
  if (isTap) return;
  if (stage == Stage::Idle) {
    Play(Sound::BUTTON_CLICK);
    EnableTap(false);
    timer = PlayStage(Stage::Crack, false);
    StartRoutine(CrackFx());
    Play(eggCrack_Full);
    isTap = true;
    return;
  }
  if (stage == Stage::Idle_Fly && isEnd && !isTapEdge) {
    isTapEdge = true;
    Play(Sound::BUTTON_CLICK);
    if (LoadingSceneManager* loader = LoadingSceneManager::Instance.TryGet()) {
      loader->LoadScene();
    } else {
      // Started without the boot scene (tests, tools): load the main scene directly.
      lb::Log::Warning("no loader: the intro loads the main scene itself");
      lb::Engine::Current().Scenes().LoadAsync(LoadingSceneManager::kMainScene);
    }
    StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, 1);
  }
}

lb::Routine EggUIControl::CrackFx() {
  co_await WaitForSecondCache::GetWFSCache(kCrackFxAfter);
  if (lb::SceneObject* fx = fx_Crack.TryGet()) fx->SetActive(true);
  co_await WaitForSecondCache::GetWFSCache(kCrackFxFor);
  if (lb::SceneObject* fx = fx_Crack.TryGet()) fx->SetActive(false);
}

void EggUIControl::OnUpdate() {
  if (isEnd || timer <= 0) return;
  timer -= lb::Time::DeltaTime();
  if (timer > 0) return;
  if (stage == Stage::Crack) {
    if (lb::SceneObject* fx = fx_Idle_Fly.TryGet()) fx->SetActive(true);
    // Two hover loops pass before the prompt: a 1.2 s clip at speed 1 gives 2.4 s.
    timer = 2 * PlayStage(Stage::Idle_Fly, true);
    return;
  }
  if (stage == Stage::Idle_Fly) {
    isTap = false;
    isEnd = true;
    if (lb::Text* t = txtTap.TryGet()) t->SetText(kTapToPlay);
    EnableTap(true);
  }
}
