#pragma once
// The foundation's links into the layers above it: the wallet's top-bar
// refresh and progress save, and the ad wrapper's quest report.
#include "game/core/services/services_builder.h"
#include "game/core/wallet/coin_system.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindCore(CoinSystem& wallet, const ServicesRefs& services, const BattleRefs& battle);

}  // namespace GameScenes
