#include "game/scenes/developer_binding.h"

#include "engine/ui/canvas.h"
#include "game/dev/saved_game_reset.h"
#include "game/dev/tool_ui_builder.h"

namespace GameScenes {

void FinishDeveloperReset() { SavedGameReset::FinishIfRequested(); }

void BindDeveloperTools(lb::SceneObject& mainCanvas, GameManager& gm) {
  ToolUIRefs tools = ToolUIBuilder::Build(mainCanvas);
  gm.uiRaycasters.push_back(lb::Ref<lb::UiRaycaster>(tools.canvas->GetComponent<lb::UiRaycaster>()));
}

}  // namespace GameScenes
