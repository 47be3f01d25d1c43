#pragma once
// The calls the battle's weapon makes into the screens around it (the popup
// stack, the tab panels, the evolution highlight), bound once the main scene
// has built both sides.
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindScreenLinks(const BattleRefs& battle, const TabsRefs& tabs);

}  // namespace GameScenes
