#pragma once
// The developer tools in the main scene: only in developer builds (the
// play build leaves this file out; its calls stand under LB_DEVELOPER).
#include "engine/core/scene_object.h"

namespace GameScenes {

// Finishes a reset to a fresh game the developer panel asked for: the first
// thing the main scene's builder does, before anything reads a record.
void FinishDeveloperReset();
// The developer button on the battle screen's canvas, its panel among the
// popups.
void BindDeveloperTools(lb::SceneObject& mainCanvas, lb::SceneObject& popupCanvas);

}  // namespace GameScenes
