/*
 * Drives the wipe of the full-screen image through one material value and the image's colour. The
 * first show waits for the scene and only clears; later shows cover, hold and clear. Both routines
 * end by deactivating the object, so the next activation starts a new run.
 */
#include "game/battle/level/transition_control.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/ui/kit/palette.h"

namespace {
bool SceneAvailable() { return StaticVariable::isSceneAvailble(); }
}  // namespace

void TransitionControl::OnCreate() {
  if (img.IsEmpty()) img = lb::Ref<lb::Image>(GetComponent<lb::Image>());
  if (lb::Image* i = img.TryGet()) {
    // An image without a material gets its own wipe material; mat shares it, so writing the ratio
    // changes the picture.
    if (!i->material) i->material = std::make_shared<lb::Material>(lb::DrawMode::TilingWipe, "transition");
    mat = i->material;
  }
  SetRatio(2);
}

void TransitionControl::OnShow() {
  if (isFirst) {
    // The creation step's clearing; routines start once shown.
    isFirst = false;
    StartRoutine(ClearWhenSceneAvailable());
    return;
  }
  SetRatio(0.4f);
  // The previous run left the image faded out, so its colour is restored before it covers again.
  if (lb::Image* i = img.TryGet()) i->color = lb::Color::White();
  StartRoutine(CoverAndClear());
}

void TransitionControl::SetRatio(float v) {
  if (mat) mat->SetFloat(kTilingRatio, v);
}

lb::Tween TransitionControl::TweenRatio(float to, float duration) {
  // The tween's callbacks hold the material itself and not this component, so it stays alive as
  // long as they do.
  std::shared_ptr<lb::Material> m = mat;
  return lb::Tween::To<float>(
      lb::Ref<lb::Object>(img.TryGet()), [m] { return m ? m->GetFloat(kTilingRatio) : 0.0f; },
      [m](float v) {
        if (m) m->SetFloat(kTilingRatio, v);
      },
      to, duration);
}

lb::Routine TransitionControl::ClearWhenSceneAvailable() {
  co_await lb::WaitUntil(&SceneAvailable);
  TweenRatio(0, timeTransitionBack);
  if (lb::Image* i = img.TryGet()) lb::UiTween::Color(i, Palette::CurtainGone, timeTransitionBack * 1.5f);
  // The colour fade is the longer of the two tweens: 0.35 * 1.5 = 0.525 s by default. Waiting for
  // it keeps the object from vanishing mid-fade.
  co_await WaitForSecondCache::GetWFSCache(timeTransitionBack * 1.5f);
  Owner().SetActive(false);
}

lb::Routine TransitionControl::CoverAndClear() {
  TweenRatio(20, timeTransition).SetEase(lb::Ease::InOutSine);
  // By default 0.3 s of covering plus 0.15 s of holding.
  co_await WaitForSecondCache::GetWFSCache(timeTransition + timeDelay);
  TweenRatio(0, timeTransitionBack);
  if (lb::Image* i = img.TryGet()) lb::UiTween::Color(i, Palette::CurtainGone, timeTransitionBack * 1.5f);
  co_await WaitForSecondCache::GetWFSCache(timeTransitionBack * 1.5f);
  Owner().SetActive(false);
}
