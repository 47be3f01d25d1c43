#pragma once
// The small bar drawn over a fighter: a fill that slides left inside its
// frame as the HP fraction falls.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

class HealthBarControl : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> _val;  // the moving fill
  float minX = 0;                 // the fill's travel: the bar's width in local units
  lb::Vec2 pos{0, 0};

  // value: the HP fraction; 1 leaves the fill at x 0, 0 moves it to -minX.
  // Above 1 (current HP over base HP) it moves right.
  void SetupHealthBar(float value);
  void HideHealthBar();
  void ShowHealthBar();

 protected:
  void OnCreate() override { pos = {0, 0}; }
};

// Marks a bar's object; no behaviour.
class HealthBarComponent : public lb::Component {};

namespace HealthBarBuilder {
// Bar width and height in world units.
inline constexpr float kWidth = 0.6f;
inline constexpr float kHeight = 0.08f;
// Makes "HealthBar" under the parent: a dark frame, a clipped fill in the
// given colour (heroes green, enemies red) and a HealthBarControl with its
// travel set to the width.
HealthBarControl* Build(lb::SceneObject& parent, lb::Vec2 localPos, bool forHero);
}  // namespace HealthBarBuilder
