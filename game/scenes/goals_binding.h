#pragma once
// The quest and achievement managers' links and the quest window's, bound
// once the main scene has built the stage loop, the menu bar and the window.
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/goals/quest_window/quest_window_builder.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindGoals(const BattleRefs& battle, const TabsRefs& tabs, const QuestWindowRefs& window);

}  // namespace GameScenes
