#pragma once
// The quest and achievement managers' links, bound once the main scene has
// built the stage loop and the menu bar.
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindGoals(const BattleRefs& battle, const TabsRefs& tabs);

}  // namespace GameScenes
