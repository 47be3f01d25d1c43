#pragma once
// The foundation's links into the layers above it: the wallet's top-bar
// refresh and progress save, the ad wrapper's quest report, the menu bar's
// stage and damage labels, and the game manager's closing of the panels.
#include "game/core/game_manager.h"
#include "game/core/services/services_builder.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/wallet/coin_system.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindCore(GameManager& gm, CoinSystem& wallet, const ServicesRefs& services, const BattleRefs& battle,
              const TabsRefs& tabs);

}  // namespace GameScenes
