#pragma once
// The calls the menu bar makes into the battle (the damage labels), bound
// once the main scene has built both sides.
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindScreenLinks(const BattleRefs& battle, const TabsRefs& tabs);

}  // namespace GameScenes
