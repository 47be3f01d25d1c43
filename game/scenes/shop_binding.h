#pragma once
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/scenes/battle_composition.h"
#include "game/store/shop/shop_tab_builder.h"
#include "game/store/shop_manager.h"

#include "game/store/iap/iap_services.h"

namespace GameScenes {
// The panels' calls into the shop tab, the menu bar's shop dot, and the
// shop's questions to the battle.
void BindShop(ShopManager& shop, const ShopScreenRefs& screens, const BattleRefs& battle, const TabsRefs& tabs);
// The shop's store prices and purchases, and the store's calls back into the
// shop's Pack page.
void BindShopPurchases(ShopManager& shop, const ShopScreenRefs& screens, IAPServices& iap);
}  // namespace GameScenes
