#pragma once
// The developer tools of the battle screen: the developer button, the panel
// it opens (with the level keypad), the time-scale controls and the enemy
// information.
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "game/dev/tool_ui_script.h"

struct ToolUIRefs {
  lb::SceneObject* canvas = nullptr;  // "DeveloperCanvas"
  ToolUIScript* script = nullptr;
  lb::Button* open = nullptr;  // "DeveloperCanvas/ButtonDeveloper"
};

namespace ToolUIBuilder {
// The developer button, the time-scale controls and the enemy numbers are
// part of the battle screen's canvas, before everything else on it (an open
// panel or popup covers them); the panel they open is one of the popups.
// Builds "DeveloperCanvas" under the main canvas and the panel
// ("TestContainer") on the popup canvas.
ToolUIRefs Build(lb::SceneObject& mainCanvas, lb::SceneObject& popupCanvas);
}  // namespace ToolUIBuilder
