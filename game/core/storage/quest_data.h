#pragma once
// Today's daily quests and the day the list was made.
#include <cstdint>

#include "engine/storage/nrbf.h"
#include "game/core/storage/save_enums.h"

class DailyQuestRuntime {
 public:
  static constexpr int kRunning = 0;
  static constexpr int kClaimable = -1;
  static constexpr int kClaimed = 1;

  static constexpr lb::NrbfInfo nrbf{.name = "DailyQuestRuntime"};
  QuestId id = QuestId::None;
  int32_t progress = 0;
  int32_t status = kRunning;
  static void NrbfMembers(auto& f, auto& self) {
    f("id", self.id);
    f("progress", self.progress);
    f("status", self.status);
  }
};

class PersistentUserQuestDataRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "PersistentUserQuestDataRuntime"};
  // The date type's minimum until a list is made (it has no kind then).
  lb::NrbfDateTime timeCreate{0, lb::NrbfDateKind::Unspecified};
  lb::StableList<DailyQuestRuntime> listDailyQuestRuntime;
  static void NrbfMembers(auto& f, auto& self) {
    f("timeCreate", self.timeCreate);
    f("listDailyQuestRuntime", self.listDailyQuestRuntime);
  }

  DailyQuestRuntime& Add(DailyQuestRuntime quest) { return listDailyQuestRuntime.push_back(quest); }
  // The first quest of that kind; null when none.
  DailyQuestRuntime* Get(QuestId dailyQuestID);
  // Whether some quest waits to be claimed.
  bool CheckExitsQuestFinish() const;
  void ClearAllQuest() { listDailyQuestRuntime.clear(); }
};
