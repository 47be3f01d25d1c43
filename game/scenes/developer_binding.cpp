/*
 * Forwards the main scene's two developer calls to the reset and the tool panel, keeping no state.
 */
#include "game/scenes/developer_binding.h"

#include "game/dev/saved_game_reset.h"
#include "game/dev/tool_ui_builder.h"

namespace GameScenes {

void FinishDeveloperReset() { SavedGameReset::FinishIfRequested(); }

void BindDeveloperTools(lb::SceneObject& mainCanvas, lb::SceneObject& popupCanvas) {
  ToolUIBuilder::Build(mainCanvas, popupCanvas);
}

}  // namespace GameScenes
