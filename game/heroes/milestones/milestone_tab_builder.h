#pragma once
// The milestone tab of the quest window: its page "PageMilestone" with the
// list of rows (each "MilestoneRow" with "Icon", "Description", "Tick",
// "Btns/ButtonUpgrade", "Btns/ButtonLocked"), and the milestone manager and
// bonus system as scene objects of their own (they run while the quest
// panel is closed).
#include "engine/core/scene.h"
#include "game/goals/quest_window/quest_window_builder.h"
#include "game/heroes/milestones/mile_stone_manager.h"
#include "game/heroes/milestones/milestone_system.h"
#include "game/heroes/milestones/milestone_tab_component.h"

struct MilestoneTabRefs {
  lb::Ref<MileStoneManager> manager;
  lb::Ref<MilestoneSystem> system;
  lb::Ref<MilestoneTabComponent> page;
};

namespace MilestoneTabBuilder {
// The manager and the system under the scene root.
MilestoneTabRefs BuildManagers(lb::Scene& scene);
// The page in the quest window, its rows made by `refs.manager`.
void BuildPage(const QuestWindowRefs& window, MilestoneTabRefs& refs);
const lb::TemplatePtr& RowTemplate();
}  // namespace MilestoneTabBuilder
