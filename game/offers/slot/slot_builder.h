#pragma once
// Builds the slot-machine screen on the effect-camera scene's slot-machine
// canvas: the machine with its three reels and lever, the spin button, the
// energy bar, the screen's buttons, and its popup host.
#include "engine/core/scene_object.h"
#include "game/offers/slot/slot_popups_builder.h"
#include "game/offers/slot/spin_ui_manager.h"

struct SlotScreenRefs {
  SpinManager* manager = nullptr;
  SpinUIManager* screen = nullptr;
  SlotPopupRefs popups;
};

namespace SlotBuilder {
SlotScreenRefs Build(lb::SceneObject& slotMachineCanvas);
}  // namespace SlotBuilder
