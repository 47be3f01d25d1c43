#pragma once
// The line-up popup as an editor would place it, under the popup canvas
// (a sibling of the backdrop), inactive; and the links it is handed.
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/heroes/lineup/line_up_popup.h"

namespace LineUpBuilder {
LineUpPopup* BuildPopup(lb::SceneObject& popupCanvas);
void SetLinks(LineUpPopup& popup, const HeroTabLinks& links);
// A waiting hero's button.
const lb::TemplatePtr& WaitingHeroTemplate();
}  // namespace LineUpBuilder
