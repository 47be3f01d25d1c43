/*
 * Spreads the main scene's start over several frames. One component waits for the scene flag and
 * switches canvases on one by one, one pre-creates UI objects and stores the canvas-to-pixel
 * ratios in DefaultValue, and one lowers the render rate for a moment.
 */
#include "game/core/boot/staged_start.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/balance/default_value.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
bool SceneAvailable() { return StaticVariable::isSceneAvailble(); }

void SetActive(const lb::Ref<lb::SceneObject>& o, bool active) {
  if (lb::SceneObject* so = o.TryGet()) so->SetActive(active);
}
}  // namespace

void LoadChild::OnStart() { StartRoutine(Staging()); }

lb::Routine LoadChild::Staging() {
  co_await lb::WaitUntil(&SceneAvailable);
  co_await WaitForSecondCache::WAIT_TIME_HAFT;
  SetActive(gobPopupCanvas, true);
  co_await lb::NextFrame();
  // Progress 13 still shows the tutorial canvas, 14 does not.
  if (StaticVariable::GetPlayerPref("tutIndex") <= 13) SetActive(gobTutorialCanvas, true);
  co_await lb::NextFrame();
  SetActive(gobDetailCanvas, true);
}

void AwakeUI::OnCreate() {
  lb::Camera* uiCam = nullptr;
  if (auto gm = GameManager::Instance()) uiCam = gm->uiCam.TryGet();
  if (uiCam) uiCam->SetEnabled(false);
  // Two passes, so all the objects have been on together before the first goes off; the UI camera
  // is disabled meanwhile to keep them from being drawn.
  for (auto& o : goUI) SetActive(o, true);
  for (auto& o : goUI) SetActive(o, false);
  if (uiCam) uiCam->SetEnabled(true);

  // The rect's height in canvas units against the screen's in pixels.
  float h = lb::RectOf(*this).Size().y;
  float s = static_cast<float>(lb::kReferenceHeight);
  if (h > 0 && s > 0) {
    // The two ratios are reciprocals: h = 960 and s = 1920 give 0.5 and 2. A zero height leaves
    // both as they were.
    DefaultValue::PIXEL_TO_RECT() = h / s;
    DefaultValue::RECT_TO_PIXEL() = s / h;
  }
}

void OptimizeRenderWhenStart::OnStart() {
  lb::Engine::Current().SetRenderEvery(5);
  StartRoutine(RestoreAfterOneSecond());
}

// Restores the rate even when the component goes before its wait has ended.
void OptimizeRenderWhenStart::OnDestroy() { lb::Engine::Current().SetRenderEvery(1); }

lb::Routine OptimizeRenderWhenStart::RestoreAfterOneSecond() {
  co_await WaitForSecondCache::WAIT_TIME_ONE;
  lb::Engine::Current().SetRenderEvery(1);
}
