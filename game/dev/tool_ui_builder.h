#pragma once
// The developer tools of the battle screen: a canvas over the battle screen
// and its panels with the developer button, the panel it opens (with the
// level keypad), the time-scale controls and the enemy information.
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "game/dev/tool_ui_script.h"

struct ToolUIRefs {
  lb::SceneObject* canvas = nullptr;  // "DeveloperCanvas"
  ToolUIScript* script = nullptr;
  lb::Button* open = nullptr;  // "DeveloperCanvas/ButtonDeveloper"
};

namespace ToolUIBuilder {
// Above the tab panels and the hero detail, below the popups: a popup's own
// buttons stay reachable wherever the developer button sits.
inline constexpr int kSortingOrder = 90;

// Builds "DeveloperCanvas" under the main canvas.
ToolUIRefs Build(lb::SceneObject& mainCanvas);
}  // namespace ToolUIBuilder
