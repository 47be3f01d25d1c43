/*
 * Passes a hero's level-ups and evolves on to the achievement and daily-quest managers, leaving
 * out goals that are already done.
 */
#include "game/battle/heroes/hero_goal_reports.h"

#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"

void HeroGoalReports::LevelUp(int levels) {
  if (auto am = ArchimentManager::Instance(); am && !am->IsAllTierFinished(ArchimentType::HERO_UP_LEVEL))
    am->UpdateArchiment(ArchimentType::HERO_UP_LEVEL, ArchimentLevel::all, levels);
  // Looked up separately from the achievements, so either manager can be absent without stopping
  // the report to the other.
  if (auto qm = QuestManager::Instance(); qm && !qm->GetDailyQuestStatus(QuestId::HERO_LEVELUP_5_TIME))
    qm->UpdateQuest(QuestId::HERO_LEVELUP_5_TIME, levels);
}

void HeroGoalReports::Evolved(int newStar) {
  auto am = ArchimentManager::Instance();
  if (!am) return;
  const ArchimentType k = ArchimentType::HERO_EVOLVE;
  // Star 1 can advance two tiers in one call, each behind its own status check; stars 2 to 4 match
  // no line and report nothing.
  if (newStar == 1 && !am->GetArchimentStatus(k, ArchimentLevel::first)) am->UpdateArchiment(k, ArchimentLevel::first, 1);
  if (newStar == 1 && !am->GetArchimentStatus(k, ArchimentLevel::second)) am->UpdateArchiment(k, ArchimentLevel::second, 1);
  if (newStar == 5 && !am->GetArchimentStatus(k, ArchimentLevel::max)) am->UpdateArchiment(k, ArchimentLevel::max, 1);
}
