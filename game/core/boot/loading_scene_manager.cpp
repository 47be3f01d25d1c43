#include "game/core/boot/loading_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
bool SceneAvailable() { return StaticVariable::isSceneAvailble(); }
bool AgeDone() { return StaticVariable::isAgeDone(); }
}  // namespace

void LoadingSceneManager::OnStart() {
  Instance = lb::Ref<LoadingSceneManager>(this);
  lb::SceneObject& self = Owner();
  if (self.Parent()) self.SetParent(nullptr, true);
  lb::Engine::Current().Scenes().SurviveLoads(&self);

  // The intro writes 0 when it starts and 1 when the player finishes it, so
  // anything but 1 (a missing key too) plays the intro again.
  bool introDone = StaticVariable::GetPlayerPref(StaticVariable::age_ShowAgeScene) == 1;
  auto& scenes = lb::Engine::Current().Scenes();
  if (!introDone && scenes.IsRegistered(kIntroScene)) {
    StartRoutine(LoadIntroRoutine(kIntroScene));
  } else {
    StartRoutine(LoadMainSceneRoutine(kMainScene));
  }
}

void LoadingSceneManager::LoadScene() {
  if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
  StopAllRoutines();
  StartRoutine(LoadMainSceneRoutine(kMainScene));
}

// Steps 1 to 4, shared by both routines: the bar needs at least 64 steps of
// 0.01 s however fast the scene loads.
lb::Routine LoadingSceneManager::FillBar(int buildIndex) {
  process_ = 0;
  if (slider) slider->SetValue(0);
  if (loading) loading->SetActive(true);
  co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE;
  auto op = lb::Engine::Current().Scenes().LoadAsync(buildIndex, lb::LoadMode::Single);
  if (!op) {
    lb::Log::Error("the loader cannot load scene " + std::to_string(buildIndex));
    co_return;
  }
  process_ = 0;
  while (true) {
    if (process_ < 0.95f) {
      process_ += 0.015f;
      if (slider) slider->SetValue(process_);
    }
    co_await WaitForSecondCache::GetWFSCache(0.01f);
    if (process_ >= 0.95f && op->isDone) break;
  }
  co_await WaitForSecondCache::WAIT_TIME_HAFT;
}

lb::Routine LoadingSceneManager::LoadMainSceneRoutine(int buildIndex) {
  co_await FillBar(buildIndex);
  co_await lb::WaitUntil(&SceneAvailable);
  lb::Destroy(&Owner());
}

lb::Routine LoadingSceneManager::LoadIntroRoutine(int buildIndex) {
  co_await FillBar(buildIndex);
  co_await lb::WaitUntil(&AgeDone);
  if (loading) loading->SetActive(false);
}
