#pragma once
// The dragon, the player's tap weapon, in its five forms (one per
// evolution band, 0..4): it hovers above the heroes facing right. Clips
// "idle" (looped hover) and "attack" (a lunge with a "shoot" event as the
// fireball leaves); bones "fire" (the mouth, where projectiles start),
// "body2" (the level-up effect's place), "head" and "aim" (a free bone the
// aiming code may move).
#include <memory>

#include "engine/anim/skeleton_data.h"
#include "engine/core/math.h"

namespace DragonArt {

inline constexpr int kForms = 5;

// Throws std::invalid_argument for a form outside 0..4.
std::shared_ptr<const lb::SkeletonData> Build(int form);
// The form's body colour (its icons wear it too); same throw.
lb::Color MainColour(int form);

}  // namespace DragonArt
