/*
 * Shows the one cinematic canvas that matches a popup, hiding the others, and runs the game
 * manager's shake on the evolve canvas.
 */
#include "game/battle/level/effect_cam_control.h"

namespace {
void Show(const lb::Ref<lb::SceneObject>& o, bool shown) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(shown);
}
}  // namespace

// NULL_ matches no canvas, so it hides all three and then the owner itself.
void EffectCamControl::TurnOnCanvas(EffectPopup popup) {
  Show(_evolveCanvas, popup == EffectPopup::EVOLVE);
  Show(_artifactCanvas, popup == EffectPopup::ARTIFACT);
  Show(_slotMachineCanvas, popup == EffectPopup::SLOT_MACHINE);
  Owner().SetActive(popup != EffectPopup::NULL_);
}

void EffectCamControl::Shake(float duration, float magnitude, float increase, float after) {
  (void)after;  // the cinematic passes it, the shake starts at once
  lb::Ref<GameManager> gm = GameManager::Instance();
  if (!gm || _evolveCanvas.IsEmpty()) return;
  // ShakeCamera takes increase before magnitude, the reverse of this method's own parameters.
  StartRoutine(gm->ShakeCamera(_evolveCanvas, duration, increase, magnitude, 0));
}
