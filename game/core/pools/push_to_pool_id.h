#pragma once
// Hands its object back to PoolByID a while after each time it is shown.
// The give-back runs on the routine runner, so hiding the object early does
// not cancel it.
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

class PushToPoolID : public lb::Component {
 public:
  float timer = 0;
  lb::Ref<lb::SceneObject> go;

  void SetTimer(float t) { timer = t; }

 protected:
  void OnShow() override;
};
