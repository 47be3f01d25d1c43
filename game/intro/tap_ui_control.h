#pragma once
// The egg screen's overlay: fades the backdrop in, shows a tap prompt over
// the egg and, on the player's tap, fades the prompt out and lets the egg
// be tapped. Its animator is a timeline with the states "FadeIn" and
// "FadeOut", whose end events call FadeInComplete and FadeOutComplete.
#include <string>

#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

class EggUIControl;

class TapUIControl : public lb::Component {
 public:
  lb::Ref<EggUIControl> egg;
  lb::Ref<lb::Timeline> anim;
  lb::Ref<lb::SceneObject> fade;
  lb::Ref<lb::SceneObject> tap;
  std::string fadeIn = "FadeIn";
  std::string fadeOut = "FadeOut";
  bool isTap = false;

  // Animation-event receivers.
  void FadeIn();
  void FadeInComplete();
  void FadeOutComplete();
  // The overlay's button.
  void Clicked();
};

// Receives the egg screen animator's end events where nothing needs them.
class AgeEvent : public lb::Component {
 public:
  void FadeInComplete() {}
  void FadeOutComplete() {}
};
