#pragma once
// The card every item is shown with, in both popups and in the rows: the
// picture in its level's border, the kind's name, "Level n" (levels 0-4 read
// 1-5) and the effect at that level.
#include "engine/ui/text.h"
#include "game/core/storage/inventory_data.h"
#include "game/heroes/equipment/item_icons.h"

void ShowItemCard(const Item& item, const lb::Ref<ItemIcon>& icon, const lb::Ref<lb::Text>& name,
                  const lb::Ref<lb::Text>& level, const lb::Ref<lb::Text>& detail);
