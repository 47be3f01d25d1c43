/*
 * Jolts the camera with random offsets that die away, one routine per Shake call. The count of
 * running routines decides when the rest positions are taken and restored.
 */
#include "game/intro/intro_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

void IntroShake::Shake() {
  if (running_ == 0) {
    if (lb::SceneObject* c = camera.TryGet()) restCamera_ = c->LocalPosition();
    if (lb::SceneObject* b = backdrop.TryGet()) restBackdrop_ = b->LocalPosition();
  }
  ++running_;
  StartRoutine(Run());
}

void IntroShake::Place(lb::Vec2 offset) {
  if (lb::SceneObject* c = camera.TryGet()) c->SetLocalPosition(restCamera_ + offset);
  if (lb::SceneObject* b = backdrop.TryGet()) b->SetLocalPosition(restBackdrop_ - offset * backdropUnitsPerWorld);
}

lb::Routine IntroShake::Run() {
  float elapsed = 0;
  while (elapsed < duration) {
    // Halfway, at 0.225 of 0.45 seconds, this is 0.5, so offsets reach 0.06 per axis instead of
    // 0.12.
    const float fade = 1 - elapsed / duration;
    lb::Rng& noise = lb::Random::Cosmetic();
    Place(lb::Vec2{noise.Range(-1.0f, 1.0f), noise.Range(-1.0f, 1.0f)} * (magnitude * fade));
    elapsed += lb::Time::DeltaTime();
    co_await lb::NextFrame();
  }
  // An earlier shake ending must not cut off a later one.
  if (--running_ == 0) Place({0, 0});
}

void IntroShake::OnHide() {
  if (running_ > 0) {
    running_ = 0;
    Place({0, 0});
  }
}
