#pragma once
#include "game/core/wallet/chest_runtime.h"
#include "game/store/chest/open_chest_popup.h"
#include "game/store/shop_manager.h"

namespace GameScenes {
// The chest opening's draws from the equipment catalogue and the roster,
// and the shop's chest rows and gem purchase opening through it.
void BindChest(OpenChestPopupNew& popup, ShopManager& shop);
// Shows the chest-opening popup and opens a chest the caller has already
// paid for or taken; false (nothing shown) when the main scene has no popup
// stack or no chest-opening popup.
bool OpenChestPopup(ChestId chestId);
}  // namespace GameScenes
