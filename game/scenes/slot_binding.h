#pragma once
#include "game/offers/slot/slot_builder.h"

namespace GameScenes {
// What the slot machine asks of the battle and the goals of the main scene.
void BindSlot(const SlotScreenRefs& slot);
}  // namespace GameScenes
