#pragma once
#include "game/core/wallet/coin_system.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/merchant/merchant_tab_builder.h"
#include "game/scenes/battle_composition.h"
#include "game/core/ui/tabs/tabs_builder.h"

namespace GameScenes {
// The merchant's boosters on the battle, and the battle's and the menu
// bar's questions to the merchant.
void BindMerchant(MerchantManager& merchant, const MerchantScreenRefs& screens, const BattleRefs& battle,
                  const TabsRefs& tabs, CoinSystem& wallet);
}  // namespace GameScenes
