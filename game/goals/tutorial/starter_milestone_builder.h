#pragma once
// The starter-quest panel as an editor would have placed it: a compact card
// on the battle screen with the quest's text, its progress bar and the
// reward button that appears when the goal is met.
#include "engine/core/scene_object.h"

class StarterMilestone;

// Card size and place at the reference resolution: under the top bar on the
// left, clear of the auto-shoot switch on the right and above the dragon.
namespace StarterMilestoneLayout {
inline constexpr float kWidth = 660;
inline constexpr float kHeight = 150;
inline constexpr float kLeft = 24;
inline constexpr float kTop = 190;  // from the top of the screen to the card's top edge
}  // namespace StarterMilestoneLayout

// "StarterMilestone" under `parent` (a stretched canvas), hidden (alpha 0)
// until a quest is handed over. Its table is the loaded quest texts.
StarterMilestone* BuildStarterMilestonePanel(lb::SceneObject& parent);
