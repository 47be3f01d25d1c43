#pragma once
// The milestone records: the sequence of entries drawn once per player (one
// at every twentieth stage from stage 10) and the purchases since the last
// prestige. The bonus fractions the purchases give are not saved; they are
// worked out again from the purchases whenever the main scene starts.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/storage/nrbf.h"
#include "game/core/balance/big_number.h"

// The group of a milestone kind.
enum class MileStoneType : int32_t { NONE = 0, HERO = 1, ENEMIES = 2, WEAPON = 3, GOLD = 4 };
constexpr lb::NrbfInfo NrbfInfoOf(MileStoneType) { return {.name = "MileStoneType"}; }
inline constexpr auto kMileStoneTypeNames = lb::MakeEnumNames<MileStoneType>({
    {"NONE", MileStoneType::NONE},
    {"HERO", MileStoneType::HERO},
    {"ENEMIES", MileStoneType::ENEMIES},
    {"WEAPON", MileStoneType::WEAPON},
    {"GOLD", MileStoneType::GOLD},
});

// The milestone kind; kind - 1 is its effect index.
enum class MileShortDescription : int32_t {
  NONE = 0,
  HERO_BONUS_100_DAMAGE = 1,
  HERO_100_HP = 2,
  HERO_2_SKILL_POIN = 3,
  ENENY_SLOW_30_SPEED = 4,
  ENEMY_REDUCE_30_HP = 5,
  AUTOTAP_BONUS_100_BASE_DAMAGE = 6,
  AUTOTAP_BONUS_2_LEVEL = 7,
  MONEY_100_FROM_ENEMY = 8,
  MONEY_100_FROM_MYSTERY = 9,
};
constexpr lb::NrbfInfo NrbfInfoOf(MileShortDescription) { return {.name = "MileShortDescription"}; }
inline constexpr auto kMileShortDescriptionNames = lb::MakeEnumNames<MileShortDescription>({
    {"NONE", MileShortDescription::NONE},
    {"HERO_BONUS_100_DAMAGE", MileShortDescription::HERO_BONUS_100_DAMAGE},
    {"HERO_100_HP", MileShortDescription::HERO_100_HP},
    {"HERO_2_SKILL_POIN", MileShortDescription::HERO_2_SKILL_POIN},
    {"ENENY_SLOW_30_SPEED", MileShortDescription::ENENY_SLOW_30_SPEED},
    {"ENEMY_REDUCE_30_HP", MileShortDescription::ENEMY_REDUCE_30_HP},
    {"AUTOTAP_BONUS_100_BASE_DAMAGE", MileShortDescription::AUTOTAP_BONUS_100_BASE_DAMAGE},
    {"AUTOTAP_BONUS_2_LEVEL", MileShortDescription::AUTOTAP_BONUS_2_LEVEL},
    {"MONEY_100_FROM_ENEMY", MileShortDescription::MONEY_100_FROM_ENEMY},
    {"MONEY_100_FROM_MYSTERY", MileShortDescription::MONEY_100_FROM_MYSTERY},
});
static_assert(kMileShortDescriptionNames.NamesEachOnce(MileShortDescription::NONE,
                                                        MileShortDescription::MONEY_100_FROM_MYSTERY));

// One entry of the sequence.
struct MileStoneRegisterItem {
  static constexpr lb::NrbfInfo nrbf{.name = "MileStoneRegisterItem", .form = lb::NrbfForm::Struct};
  int32_t level = 0;  // the stage from which it can be bought: 10 + 20 x its position
  MileStoneType mileStoneTypeSelected = MileStoneType::NONE;
  MileShortDescription mileShortDescriptionSelected = MileShortDescription::NONE;
  int32_t state = 0;
  static void NrbfMembers(auto& f, auto& self) {
    f("level", self.level);
    f("mileStoneTypeSelected", self.mileStoneTypeSelected);
    f("mileShortDescriptionSelected", self.mileShortDescriptionSelected);
    f("state", self.state);
  }
  bool operator==(const MileStoneRegisterItem&) const = default;
};

// The sequence ("mileStoneRegisterPersistantData.data"): made once per
// player and never changed afterwards, prestige included.
class MileStoneRegister {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "MileStoneRegister"};
  std::vector<MileStoneRegisterItem> MileStoneAdd;
  static void NrbfMembers(auto& f, auto& self) { f("MileStoneAdd", self.MileStoneAdd); }

  // The stage of the entry at `position`.
  static constexpr int LevelOf(int position) { return 10 + 20 * position; }
  // Draws the entries into a random order, numbers their levels by their
  // new positions and saves the record.
  void MixMileStoneRegister();
  // The entry at that position; null outside the sequence.
  const MileStoneRegisterItem* GetMileStoneRegisterByIndex(int index) const;
  // The gold price of the entry at that position: the gold of a stage of
  // its level / 40, times 1.07 to the power min(level, 250).
  static BigNumber GetCost(int index);
  int Count() const { return static_cast<int>(MileStoneAdd.size()); }
  // How many entries of that kind the sequence holds.
  int CountOf(MileStoneType type, MileShortDescription kind) const;
};

// The purchases of one kind.
class MileStoneItemRutime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "MileStoneItemRutime"};
  MileStoneType mileStoneType = MileStoneType::NONE;
  MileShortDescription shortDescription = MileShortDescription::NONE;
  int32_t buyedTime = 0;
  int32_t value = 0;
  std::vector<int32_t> levelsUpgraded;  // the level of every bought entry, in order of purchase
  static void NrbfMembers(auto& f, auto& self) {
    f("mileStoneType", self.mileStoneType);
    f("shortDescription", self.shortDescription);
    f("buyedTime", self.buyedTime);
    f("value", self.value);
    f("levelsUpgraded", self.levelsUpgraded);
  }

  MileStoneItemRutime() = default;
  MileStoneItemRutime(MileStoneType type, MileShortDescription kind, int buyed, int value_)
      : mileStoneType(type), shortDescription(kind), buyedTime(buyed), value(value_) {}
  bool Has(int level) const;
};

// The purchases since the last prestige ("mileStonePersistantData.data"),
// one element per kind in order of first purchase.
class MileStoneRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "MileStoneRuntime"};
  lb::NrbfDateTime time{0, lb::NrbfDateKind::Unspecified};
  lb::StableList<MileStoneItemRutime> mileStoneItemRutimes;
  static void NrbfMembers(auto& f, auto& self) {
    f("time", self.time);
    f("mileStoneItemRutimes", self.mileStoneItemRutimes);
  }

  // The number of entries bought.
  int GetCurrentMileStone() const;
  // The purchases of that kind; for a kind never bought, an element with no
  // purchases that is not part of the record.
  MileStoneItemRutime GetMileStoneItemRutime(MileStoneType type, MileShortDescription kind) const;
  const MileStoneItemRutime* Find(MileStoneType type, MileShortDescription kind) const;
  // Records one purchase of the entry at `level` and saves.
  void UpdateMilestone(MileStoneType type, MileShortDescription kind, int value, int level);
  // Forgets every purchase and saves (the prestige).
  void ClearMileStoneRuntime();
  // A saved count below 0 (a damaged file) counts as none.
  void ClampLoaded();
};
