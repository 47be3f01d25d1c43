#pragma once
// The evolve cinematic as an editor would place it: the content of the
// effect camera's evolve canvas (its own child "EvolveCinematic"), with the
// name, level and stars, the portrait, the figure with its flash and burst,
// the comparison card ("InfoCard") and the done button ("ButtonDone").
#include "engine/core/scene_object.h"
#include "game/heroes/evolve/evolve_canvas_control.h"

namespace EvolveCinematicBuilder {
// Builds under `evolveCanvas`; showing the canvas starts the sequence and
// a press anywhere on it speeds it up.
EvolveCanvasControl* Build(lb::SceneObject& evolveCanvas, EffectCamControl* effectCam);
}  // namespace EvolveCinematicBuilder
