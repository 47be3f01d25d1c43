#pragma once
// A short vertical shake of the battle camera and the backdrop container on
// a hit. Overlapping shakes share one rest position: it is taken when the
// first starts and restored when the last ends, so the camera always comes
// back to where it was at rest.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"

class EffectShakeCamera : public lb::Component {
 public:
  static inline lb::Ref<EffectShakeCamera> Instance;

  lb::Ref<lb::SceneObject> _camera;
  lb::Ref<lb::SceneObject> _container_background;
  float duration = 0.2f;
  float magnitude = 0.05f;
  float elapsed = 0;
  lb::Vec2 default_pos_camera;
  lb::Vec2 default_pos_container;

  void ShakeCameraUpdate();
  int RunningShakes() const { return running_; }

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  lb::Routine Shake();
  void Restore();
  int running_ = 0;
};
