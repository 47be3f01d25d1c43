#pragma once
// The inventory and item popups as an editor would place them, under the
// popup canvas (siblings of the backdrop), inactive; and the links the scene
// composition hands them.
//
//   InventoryRefs refs = InventoryBuilder::BuildPopups(popupCanvas);
//   InventoryBuilder::SetLinks(refs, links);
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/heroes/inventory/inventory_popup.h"
#include "game/heroes/inventory/item_popup.h"

struct InventoryRefs {
  lb::Ref<InventoryPopup> inventory;
  lb::Ref<ItemPopup> item;
};

namespace InventoryBuilder {
InventoryRefs BuildPopups(lb::SceneObject& popupCanvas);
void SetLinks(const InventoryRefs& refs, const ItemPopupLinks& links);
// The inventory row: the picture (child 0), the texts (child 1) and the
// equip button "ButtonEquip" (child 2).
const lb::TemplatePtr& RowTemplate();
}  // namespace InventoryBuilder
