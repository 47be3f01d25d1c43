/*
 * Jitters the camera and the backdrop container vertically, with running_ counting the shakes
 * under way. ShakeCameraUpdate records the rest positions and starts a Shake routine; the last
 * Shake to end, or OnHide, calls Restore. Each routine keeps its own clock, while elapsed shows
 * whichever wrote last.
 */
#include "game/battle/level/effect_shake_camera.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"

void EffectShakeCamera::OnCreate() { Instance = lb::Ref<EffectShakeCamera>(this); }

void EffectShakeCamera::ShakeCameraUpdate() {
  // A shake that starts while another runs would otherwise remember the
  // displaced position and leave the camera there.
  if (running_ == 0) {
    if (lb::SceneObject* c = _camera.TryGet()) default_pos_camera = c->LocalPosition();
    if (lb::SceneObject* b = _container_background.TryGet()) default_pos_container = b->LocalPosition();
  }
  ++running_;
  StartRoutine(Shake());
}

lb::Routine EffectShakeCamera::Shake() {
  elapsed = 0;
  float mine = 0;
  do {
    // Full strength for the first three quarters, then a linear fade: with duration 0.2, damper is
    // 0 up to 0.15 s and 0.6 at 0.18 s, leaving 40% of magnitude.
    float damper = std::clamp(mine / duration * 4 - 3, 0.0f, 1.0f);
    float offset = (2 * lb::Random::Cosmetic().Value() - 1) * (1 - damper) * magnitude;
    for (lb::SceneObject* o : {_camera.TryGet(), _container_background.TryGet()}) {
      if (!o) continue;
      lb::Vec2 p = o->LocalPosition();
      // Offsets add to the current y, not to the rest position, so the clamp is what keeps the
      // drift between -0.2 and 0.
      o->SetLocalPosition({p.x, std::clamp(p.y + offset, -0.2f, 0.0f)});
    }
    mine += lb::Time::DeltaTime();
    elapsed = mine;
    co_await lb::NextFrame();
  } while (mine < duration);
  if (--running_ == 0) Restore();
}

void EffectShakeCamera::Restore() {
  if (lb::SceneObject* c = _camera.TryGet()) c->SetLocalPosition(default_pos_camera);
  if (lb::SceneObject* b = _container_background.TryGet()) b->SetLocalPosition(default_pos_container);
}

void EffectShakeCamera::OnHide() {
  // Hiding stops the shakes mid-way; put the camera back at rest.
  if (running_ > 0) {
    // The stopped routines do not reach their own decrement, so the count is cleared here;
    // otherwise the next shake would not record a rest position.
    running_ = 0;
    Restore();
  }
}
