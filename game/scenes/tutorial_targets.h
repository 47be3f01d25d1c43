#pragma once
// What the tutorial's pointer steps point at, found in the live main scene at
// the moment of the call; the tutorial's runner binds
// TutorialTargetLinks::resolve to it.
#include "engine/core/scene_object.h"
#include "game/goals/tutorial/tutorial_records.h"

namespace GameScenes {
// The object the player must press for `target`, or nullptr while it does
// not exist: a list without rows, a popup that is not open (its buttons stay
// built but are out of reach), a screen that is gone. NONE, NO_BUTTON and
// CHEST_BUTTON never resolve. No side effects.
lb::SceneObject* ResolveTutorialTarget(FollowButton target);
}  // namespace GameScenes
