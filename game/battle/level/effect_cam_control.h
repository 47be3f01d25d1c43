#pragma once
// The root of the effect-camera scene (scene 2, moved into the main scene
// once loaded): shows one of the three cinematic canvases and shakes the
// evolve canvas.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/core/game_manager.h"

class EffectCamControl : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> _evolveCanvas;
  lb::Ref<lb::SceneObject> _artifactCanvas;
  lb::Ref<lb::SceneObject> _slotMachineCanvas;
  // The slot machine's own popup stack, once that screen exists.
  lb::Ref<lb::SceneObject> popupSpinRef;

  void TurnOnCanvas(EffectPopup popup);
  // Shakes the evolve canvas: from `increase` growing by `magnitude`.
  void Shake(float duration, float magnitude, float increase, float after);
};
