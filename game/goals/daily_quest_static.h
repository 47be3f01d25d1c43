#pragma once
// The daily quests as data: one row per quest kind with its title, target
// and gem reward. The first seven rows are the day's quests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/core/storage/save_enums.h"
#include "game/core/wallet/currency.h"

namespace lb {
class Assets;
}

// "PRESTIGE_1", ...; "" outside the enum.
inline std::string_view ToString(QuestId id) { return kQuestIdNames.Name(id); }
// The kinds a data row may name: 1..7, not None.
inline constexpr auto kQuestKindNames = kQuestIdNames.Without<QuestId::None>();

struct DailyQuestData {
  QuestId id = QuestId::None;
  std::string title;
  int targetValue = 1;  // the count that completes the quest
  int reward = 0;       // gems paid by the claim
  Currency currencyReward = Currency::GEM;  // only picks the reward label's icon

  // The reward label's inline icon: the text renderer's own index for the
  // currency (0 gold, 1 energy, 2 crystal, 3 gem and anything else).
  int RewardSpriteIndex() const;
  // The reward in short form followed by that icon ("20<sprite=3>").
  std::string RewardText() const;
};

// The daily-quest data asset ("goals/daily_quests.json").
class DailyQuestStatic {
 public:
  static constexpr int kDailyQuestCount = 7;
  static constexpr const char* kFile = "goals/daily_quests.json";
  static constexpr const char* kKey = "goals/daily_quests";

  std::vector<DailyQuestData> dailyQuests;

  // The first row with that id, searching the whole list; null when none.
  const DailyQuestData* GetDailyQuestById(QuestId id) const;

  // Checks every row; the first seven must be the kinds 1 to 7, each once.
  static DailyQuestStatic Load(const lb::DataNode& root);
  static DailyQuestStatic LoadFile(const std::string& path);
  static void Register(lb::Assets& assets);
  // The registered asset, or null.
  static std::shared_ptr<const DailyQuestStatic> Find();
};
