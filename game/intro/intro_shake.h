#pragma once
// The jolt of the boss's blow on the intro's battle camera. The backdrop
// sits on a canvas that follows the camera, so it is moved back by the same
// world offset (in its canvas units) and the whole picture shakes together.
// Overlapping shakes share one rest position, taken when none runs.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"

class IntroShake : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> camera;
  lb::Ref<lb::SceneObject> backdrop;
  float backdropUnitsPerWorld = 1;
  float duration = 0.45f;
  float magnitude = 0.12f;

  void Shake();
  int Running() const { return running_; }

 protected:
  void OnHide() override;

 private:
  lb::Routine Run();
  void Place(lb::Vec2 offset);
  int running_ = 0;
  lb::Vec2 restCamera_{}, restBackdrop_{};
};
