/*
 * Both lookups scan the list in order and stop at the first match; Get hands back the stored
 * quest, not a copy.
 */
#include "game/core/storage/quest_data.h"

DailyQuestRuntime* PersistentUserQuestDataRuntime::Get(QuestId dailyQuestID) {
  for (DailyQuestRuntime& q : listDailyQuestRuntime)
    if (q.id == dailyQuestID) return &q;
  return nullptr;
}

bool PersistentUserQuestDataRuntime::CheckExitsQuestFinish() const {
  for (const DailyQuestRuntime& q : listDailyQuestRuntime)
    if (q.status == DailyQuestRuntime::kClaimable) return true;
  return false;
}
