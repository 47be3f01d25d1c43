#pragma once
// The starter-quest panel as an editor would have placed it: a compact card
// on the battle screen with the quest's text, its progress bar and the
// reward button that appears when the goal is met.
#include "engine/core/scene_object.h"

class StarterMilestone;

// Card size and place at the reference resolution: on the right under the
// auto-shoot switch, clear of the shortcut bar on the left, the dragon and
// the enemies' health bars.
namespace StarterMilestoneLayout {
inline constexpr float kWidth = 480;
inline constexpr float kHeight = 192;
inline constexpr float kRight = 24;
inline constexpr float kTop = 296;  // from the top of the screen to the card's top edge
}  // namespace StarterMilestoneLayout

// "StarterMilestone" under `parent` (a stretched canvas), hidden (alpha 0)
// until a quest is handed over. Its table is the loaded quest texts.
StarterMilestone* BuildStarterMilestonePanel(lb::SceneObject& parent);
