#pragma once
// The full-screen transition image: covers the main scene while it loads and
// clears once the scene is available; every later switch-on plays a
// cover-hold-clear and switches itself off again.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

class TransitionControl : public lb::Component {
 public:
  static constexpr const char* kTilingRatio = "_TilingRatio";

  lb::Ref<lb::Image> img;
  std::shared_ptr<lb::Material> mat;
  float timeTransition = 0.3f;
  float timeDelay = 0.15f;
  float timeTransitionBack = 0.35f;
  bool isFirst = true;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  lb::Routine ClearWhenSceneAvailable();
  lb::Routine CoverAndClear();
  lb::Tween TweenRatio(float to, float duration);
  void SetRatio(float v);
};
