#pragma once
// What the mystery offers ask of the battle (the plane and the dropped box,
// which the offers cannot see) and of the tutorial. Bound by the scene
// composition; unbound, no plane is launched, a popup without a box only
// closes, and no tutorial is running.
#include <functional>

#include "engine/core/scene_object.h"

struct MysteryLinks {
  // A plane clone set off carrying a mystery box.
  std::function<void()> launchPlane;
  // The tapped box: pay its gold as coins (multiply 1 pays once, 2 doubles),
  // put it away, or let it fall on.
  std::function<void(lb::SceneObject& box, int multiply)> claimBox;
  std::function<void(lb::SceneObject& box)> removeBox;
  std::function<void(lb::SceneObject& box)> fallBox;
  // The tutorial's fly box is on its way (its popup shows the tutorial's sum).
  std::function<bool()> isFlyBoxForTutorial;

  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  static void Call(const std::function<void(lb::SceneObject&)>& f, lb::SceneObject* box) {
    if (f && box) f(*box);
  }
  static bool Ask(const std::function<bool()>& f) { return f && f(); }
};
