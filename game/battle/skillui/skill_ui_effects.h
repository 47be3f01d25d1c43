#pragma once
// The two effects of a skill button: the burst of a cast, which grows, fades
// and switches itself off, and the glow of a ready skill, which breathes
// until it is switched off.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

class SkillButtonPulse : public lb::Component {
 public:
  float fromScale = 1;
  float toScale = 1.15f;
  float seconds = 0.6f;
  // A one-shot burst fades out over `seconds` and hides itself; otherwise
  // the scale goes back and forth until the object is hidden.
  bool oneShot = false;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  lb::Routine HideAfter();
};
