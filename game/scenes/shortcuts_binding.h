#pragma once
#include "game/goals/shortcuts/shotcut_builder.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/merchant/merchant_tab_builder.h"
#include "game/scenes/battle_composition.h"
#include "game/store/shop/shop_tab_builder.h"
#include "game/store/shop_manager.h"

namespace GameScenes {
// The shortcut bar's calls into the merchant, the slot machine, the shop's
// confirm popup and the free chest's videos; the calls of the top bar, the
// shop's chest row, the merchant and its buy popup into the bar; and the
// tutorial's pointers at the two booster buttons.
void BindShortcuts(const ShotcutRefs& bar, MerchantManager& merchant, const MerchantScreenRefs& merchantScreens,
                   ShopManager& shop, const ShopScreenRefs& shopScreens, const BattleRefs& battle);
}  // namespace GameScenes
