#pragma once
// The daily quests: the manager owns the day's list (in the quest record of
// the save layer), makes a new list when the local date has changed, takes
// the progress reports of the systems that do the counted things, unlocks
// the daily-quest tab at stage 60 and pays the claims in gems.
//
// Reporters ask GetDailyQuestStatus first where their rule says "while
// running" and report only while it is false:
//
//   if (!QuestManager::Instance()->GetDailyQuestStatus(QuestId::KILL_5_BOSS)) ...
//   QuestManager::Instance()->UpdateQuest(QuestId::KILL_5_BOSS, 1);
#include <memory>
#include <string>

#include "engine/platform/local_clock.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/core/storage/quest_data.h"
#include "game/goals/daily_quest_static.h"
#include "game/goals/goals_links.h"

class QuestManager : public Singleton<QuestManager> {
 public:
  static constexpr int kStageUnlock = 60;

  // Set by the scene builder; when empty at start the registered asset is used.
  std::shared_ptr<const DailyQuestStatic> staticDailyQuestData;
  // The stage, the quest window and the menu dot; bound by the scene composition.
  GoalsLinks links;

  // Adds `time` to the day's quest of that kind while it is running; at its
  // target (and with the feature unlocked) it becomes claimable. Saves.
  void UpdateQuest(QuestId questId, int time);
  // True when the day's quest of that kind is claimable or claimed; also
  // true for a kind missing from the day's list (there is nothing to count).
  bool GetDailyQuestStatus(QuestId questId);
  // Whether the feature is unlocked; performs the first unlock when due.
  bool isUnlockDailyQuest();
  // The NEXT_STAGE listener while the feature is locked.
  void ListerCheckUnLockDailyQuest();
  // Pushes the daily-quest dot on when some quest has reached its target.
  void CheckQuestComplete();
  // The daily reset: a new list when the saved one is empty or was made on
  // another local date (year, month and day compared).
  void CheckRemakeUserQuest();
  // Appends the first seven static rows as running quests, stamps the local
  // time and saves. Fewer than seven rows: logs, keeps the old stamp, no save.
  void CreateNewUserQuest();
  // The claim of one quest (its row's claim button): plays the claim sound;
  // a claimable quest becomes claimed, the record is saved, the reward is
  // credited as gems (saved with the wallet) and the tab is reloaded.
  void ClaimQuest(QuestId questId, const BigNumber& reward);

  // The cash-flow source of a claim: "daily_quest_kill_5_boss".
  static std::string CashFlowSource(QuestId questId);
  // The local time a list stamp holds.
  static lb::LocalDateTime ToLocal(const lb::NrbfDateTime& stamp);

 protected:
  // The manager's first frame: load, reset when due, dots and tab lock.
  void OnStart() override;
  void OnDestroy() override;

 private:
  const DailyQuestStatic* StaticData();
  Subscription stageListener_;
};
