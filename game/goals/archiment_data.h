#pragma once
// Achievements as data and as saved state: the twelve kinds, their three
// tiers, the static rows that give each tier its target and reward, and the
// saved record of every tier's progress and status.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/storage/nrbf.h"
#include "game/core/wallet/currency.h"

namespace lb {
class Assets;
}

enum class ArchimentType : int32_t {
  NONE = 0,
  HERO_UP_LEVEL = 1,
  HERO_EVOLVE = 2,
  HERO_ITEM = 3,
  PASS_LEVEL = 4,
  DEFEAT_ENEMIES = 5,
  WEAPON_LEVEL_UP = 6,
  WEAPON_SKILLS = 7,
  WEAPON_TAP_TAP = 8,
  ARTIFACT_UNLOCK = 9,
  ARTIFACT_LEVEL_UP = 10,
  ARTIFACT_COLLECTION = 11,
  MERCHANT_ITEM = 12,
};
constexpr lb::NrbfInfo NrbfInfoOf(ArchimentType) { return {.name = "ArchimentType"}; }
inline constexpr int kArchimentTypeCount = 12;  // the kinds 1..12

// The tiers; `all` is only a report target meaning every tier of the kind.
enum class ArchimentLevel : int32_t { first = 0, second = 1, max = 2, all = 3 };
constexpr lb::NrbfInfo NrbfInfoOf(ArchimentLevel) { return {.name = "ArchimentLevel"}; }
inline constexpr int kArchimentTierCount = 3;  // first, second, max

inline constexpr auto kArchimentTypeNames = lb::MakeEnumNames<ArchimentType>({
    {"NONE", ArchimentType::NONE},
    {"HERO_UP_LEVEL", ArchimentType::HERO_UP_LEVEL},
    {"HERO_EVOLVE", ArchimentType::HERO_EVOLVE},
    {"HERO_ITEM", ArchimentType::HERO_ITEM},
    {"PASS_LEVEL", ArchimentType::PASS_LEVEL},
    {"DEFEAT_ENEMIES", ArchimentType::DEFEAT_ENEMIES},
    {"WEAPON_LEVEL_UP", ArchimentType::WEAPON_LEVEL_UP},
    {"WEAPON_SKILLS", ArchimentType::WEAPON_SKILLS},
    {"WEAPON_TAP_TAP", ArchimentType::WEAPON_TAP_TAP},
    {"ARTIFACT_UNLOCK", ArchimentType::ARTIFACT_UNLOCK},
    {"ARTIFACT_LEVEL_UP", ArchimentType::ARTIFACT_LEVEL_UP},
    {"ARTIFACT_COLLECTION", ArchimentType::ARTIFACT_COLLECTION},
    {"MERCHANT_ITEM", ArchimentType::MERCHANT_ITEM},
});
static_assert(kArchimentTypeNames.NamesEachOnce(ArchimentType::NONE, ArchimentType::MERCHANT_ITEM));
inline constexpr auto kArchimentLevelNames = lb::MakeEnumNames<ArchimentLevel>({
    {"first", ArchimentLevel::first},
    {"second", ArchimentLevel::second},
    {"max", ArchimentLevel::max},
    {"all", ArchimentLevel::all},
});
static_assert(kArchimentLevelNames.NamesEachOnce(ArchimentLevel::first, ArchimentLevel::all));
// What a data row may name: the kinds 1..12 and the tiers first, second, max.
inline constexpr auto kArchimentKindNames = kArchimentTypeNames.Without<ArchimentType::NONE>();
inline constexpr auto kArchimentTierNames = kArchimentLevelNames.Without<ArchimentLevel::all>();
static_assert(kArchimentKindNames.size() == kArchimentTypeCount && kArchimentTierNames.size() == kArchimentTierCount);

// The names as spelled in the enums ("PASS_LEVEL", "second"); "" outside them.
inline std::string_view ToString(ArchimentType type) { return kArchimentTypeNames.Name(type); }
inline std::string_view ToString(ArchimentLevel level) { return kArchimentLevelNames.Name(level); }

// The key of one tier.
struct ArchimentTypeAndLevel {
  static constexpr lb::NrbfInfo nrbf{.name = "ArchimentTypeAndLevel", .form = lb::NrbfForm::Struct};
  ArchimentType archimentType = ArchimentType::NONE;
  ArchimentLevel archimentLevel = ArchimentLevel::first;
  static void NrbfMembers(auto& f, auto& self) {
    f("archimentType", self.archimentType);
    f("archimentLevel", self.archimentLevel);
  }
  bool operator==(const ArchimentTypeAndLevel&) const = default;
};

template <>
struct std::hash<ArchimentTypeAndLevel> {
  size_t operator()(const ArchimentTypeAndLevel& k) const noexcept {
    return static_cast<size_t>(k.archimentType) * 8u + static_cast<size_t>(k.archimentLevel);
  }
};

// The saved state of one tier.
struct ArchimentUserData {
  static constexpr int kRunning = 0;
  static constexpr int kClaimable = -1;
  static constexpr int kClaimed = 1;

  static constexpr lb::NrbfInfo nrbf{.name = "ArchimentUserData", .form = lb::NrbfForm::Struct};
  ArchimentType archimentType = ArchimentType::NONE;
  ArchimentLevel archimentLevel = ArchimentLevel::all;
  int32_t progress = 0;
  int32_t status = kRunning;
  static void NrbfMembers(auto& f, auto& self) {
    f("archimentType", self.archimentType);
    f("archimentLevel", self.archimentLevel);
    f("progress", self.progress);
    f("status", self.status);
  }
  bool operator==(const ArchimentUserData&) const = default;
};

// The achievement record, saved whole as "ArchimentPersistantData.data".
// Entries keep their order: a tier that becomes claimable moves to the front.
class ArchimentUserDataRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "ArchimentUserDataRuntime"};
  lb::OrderedMap<ArchimentTypeAndLevel, ArchimentUserData> dictArchimentUserDataRuntime;
  static void NrbfMembers(auto& f, auto& self) { f("dictArchimentUserDataRuntime", self.dictArchimentUserDataRuntime); }

  // The tier's state, or {NONE, all, 0, 0} when there is no such tier.
  ArchimentUserData GetArchimentById(const ArchimentTypeAndLevel& key) const;
  // The tier's state; throws std::out_of_range when the tier is missing.
  ArchimentUserData GetAllLevelByIdAndLevel(ArchimentType type, ArchimentLevel level) const;
  void SetValuebyKey(const ArchimentTypeAndLevel& key, const ArchimentUserData& value);
  // Whether some tier waits to be claimed.
  bool CheckArchimentComplete() const;
  // Rebuilds the dictionary with that key's entry first, the others after it
  // in their old order. Nothing when the key is missing.
  void SortWithKeyFirst(const ArchimentTypeAndLevel& key);
};

// Where the achievement record lives in the game session: empty until it is
// first loaded (2 s after the first start of the main scene), then kept
// across reloads of the scene.
class ArchimentStorage {
 public:
  static std::unique_ptr<ArchimentUserDataRuntime>& archimentUserDataRuntime();

  static bool IsLoaded() { return archimentUserDataRuntime() != nullptr; }
  // Reads the record (a missing or unreadable file gives a new empty record,
  // saved at once).
  static void LoadDataUserArchiment();
  // Writes it; nothing before the first load.
  static void SaveDataUserArchiment();
};

// One static row: a tier's looks, texts, target and reward.
struct ArchimentData {
  std::string armorial;  // the tier's badge (a UI sprite name)
  std::string icon;      // the kind's icon (a UI sprite name)
  ArchimentType archimentType = ArchimentType::NONE;
  ArchimentLevel archimentLevel = ArchimentLevel::first;
  Currency currencyReward = Currency::GEM;  // only picks the reward label's icon
  std::string title;
  std::string description;
  int rewardValue = 0;  // gems paid by the claim
  int target = 1;
};

// The achievement data asset ("goals/achievements.json").
class ArchimentDataStatic {
 public:
  static constexpr const char* kFile = "goals/achievements.json";
  static constexpr const char* kKey = "goals/achievements";

  std::vector<ArchimentData> listArchimentData;

  // The first row of that kind and tier; null when there is none.
  const ArchimentData* GetByType(const ArchimentTypeAndLevel& key) const;

  // Checks every row (targets from 1, rewards from 0); the first 36 must be
  // the twelve kinds times the three tiers, each once.
  static ArchimentDataStatic Load(const lb::DataNode& root);
  static ArchimentDataStatic LoadFile(const std::string& path);
  static void Register(lb::Assets& assets);
  // The registered asset, or null.
  static std::shared_ptr<const ArchimentDataStatic> Find();
};
