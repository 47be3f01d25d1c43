#pragma once
// The equipment of the main scene: the catalogue's manager among the
// managers, and the links of the inventory and item popups.
#include "engine/core/scene_object.h"
#include "game/heroes/inventory/inventory_builder.h"

namespace GameScenes {

// What the popups ask, as far as this scene has it: the analytics wrapper.
// The hero detail screen and the shop's chest tab are not in it yet.
ItemPopupLinks ItemPopupLinksFor();
// Adds the equipment manager (with the loaded catalogue) to `managers` and
// binds the popups.
void BindEquipment(lb::SceneObject& managers, const InventoryRefs& popups);

}  // namespace GameScenes
