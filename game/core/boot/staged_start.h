#pragma once
// Small components of the main scene that stage its start.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"

// Switches the heavier canvases on only once the scene is ready.
class LoadChild : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> gobPopupCanvas;
  lb::Ref<lb::SceneObject> gobTutorialCanvas;
  lb::Ref<lb::SceneObject> gobDetailCanvas;
  lb::Ref<lb::SceneObject> gobOtherCanvas;  // not used

 protected:
  void OnStart() override;

 private:
  lb::Routine Staging();
};

// Runs the creation steps of selected UI objects while the screen is still
// covered, and measures the UI scale.
class AwakeUI : public lb::Component {
 public:
  std::vector<lb::Ref<lb::SceneObject>> goUI;

 protected:
  void OnCreate() override;
};

// Renders only every 5th frame during the first second.
class OptimizeRenderWhenStart : public lb::Component {
 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  lb::Routine RestoreAfterOneSecond();
};
