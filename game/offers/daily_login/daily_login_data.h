#pragma once
// The daily login's calendar ("daily_login/daily_login.json"): the seven days
// in calendar order, each with its reward kinds, the one amount every kind
// of the day pays and a picture per kind, and the statuses a first opening
// shows before anything is saved.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/enum_names.h"
#include "game/core/prefs/status_json.h"

enum class TypeReward : int {
  NONE = 0,
  GEM = 1,
  CRYSTAL = 2,
  ARCHER_CARD = 3,
  ASSASSIN_CARD = 4,
  RARE_CHEST = 5,
  EPIC_CHEST = 6,
  ZEUS_HERO = 7,
};

inline constexpr auto kTypeRewardNames = lb::MakeEnumNames<TypeReward>({
    {"NONE", TypeReward::NONE},
    {"GEM", TypeReward::GEM},
    {"CRYSTAL", TypeReward::CRYSTAL},
    {"ARCHER_CARD", TypeReward::ARCHER_CARD},
    {"ASSASSIN_CARD", TypeReward::ASSASSIN_CARD},
    {"RARE_CHEST", TypeReward::RARE_CHEST},
    {"EPIC_CHEST", TypeReward::EPIC_CHEST},
    {"ZEUS_HERO", TypeReward::ZEUS_HERO},
});
static_assert(kTypeRewardNames.NamesEachOnce(TypeReward::NONE, TypeReward::ZEUS_HERO));

inline constexpr auto kDailyNames = lb::MakeEnumNames<Daily>({
    {"Claimed", Daily::Claimed},
    {"Claim", Daily::Claim},
    {"Countdown", Daily::Countdown},
    {"Null", Daily::Null},
});

struct DataLogin {
  int id = 0;
  bool isCard = false;
  int value = 0;
  std::vector<TypeReward> typeReward;
  std::vector<std::string> spriteReward;  // one per kind; empty: the kind's own picture

  int GetID() const { return id; }
  bool GetisCard() const { return isCard; }
  int GetValueItem() const { return value; }
  const std::vector<TypeReward>& GetTypeReward() const { return typeReward; }
  const std::vector<std::string>& GetSpriteReward() const { return spriteReward; }
};

struct DataLoginStatic {
  static constexpr const char* kFile = "daily_login/daily_login.json";
  static constexpr int kDays = 7;

  std::vector<DataLogin> dataLogins;
  // What the popup shows before any status is saved.
  StatusJson statusJson;

  DataLogin GetData(int index) const { return dataLogins.at(static_cast<size_t>(index)); }
  int Count() const { return static_cast<int>(dataLogins.size()); }

  // Seven days, each with at least one kind and a picture entry per kind,
  // and a status per day.
  static DataLoginStatic Load(const lb::DataNode& root);
  static void Register(lb::Assets& assets);
  // The loaded calendar of the running engine, or nullptr.
  static std::shared_ptr<const DataLoginStatic> Find();
};
