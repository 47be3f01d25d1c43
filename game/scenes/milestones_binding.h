#pragma once
// The milestone manager's links and the quest window's milestone dot, bound
// once the main scene has built the stage loop and the quest window.
#include "game/goals/quest_window/quest_window_builder.h"
#include "game/heroes/milestones/milestone_tab_builder.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindMilestones(const BattleRefs& battle, const QuestWindowRefs& window, const MilestoneTabRefs& milestones);

}  // namespace GameScenes
