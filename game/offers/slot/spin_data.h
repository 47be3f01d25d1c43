#pragma once
// The slot machine's reel symbols, their pictures and the pay table, read
// from "slot/spin.json". Gold rows mark a gold win only: the amount comes
// from the stage, not from the row.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/core/balance/big_number.h"

namespace lb {
class Assets;
class DataNode;
}  // namespace lb

enum class SpinName : int {
  NONE = 0,
  SMALL_GOLD = 1,
  NORMAL_GOLD = 2,
  BIG_GOLD = 3,
  SMALL_ENERGY = 4,
  NORMAL_ENERGY = 5,
  SMALL_CRYSTAL = 6,
  NORMAL_CRYSTAL = 7,
  BOSSTER = 8,
  ITEM = 9,
  GEM = 10,
};

inline constexpr auto kSpinNameNames = lb::MakeEnumNames<SpinName>({
    {"NONE", SpinName::NONE},
    {"SMALL_GOLD", SpinName::SMALL_GOLD},
    {"NORMAL_GOLD", SpinName::NORMAL_GOLD},
    {"BIG_GOLD", SpinName::BIG_GOLD},
    {"SMALL_ENERGY", SpinName::SMALL_ENERGY},
    {"NORMAL_ENERGY", SpinName::NORMAL_ENERGY},
    {"SMALL_CRYSTAL", SpinName::SMALL_CRYSTAL},
    {"NORMAL_CRYSTAL", SpinName::NORMAL_CRYSTAL},
    {"BOSSTER", SpinName::BOSSTER},
    {"ITEM", SpinName::ITEM},
    {"GEM", SpinName::GEM},
});

inline bool IsGoldSymbol(SpinName s) {
  return s == SpinName::SMALL_GOLD || s == SpinName::NORMAL_GOLD || s == SpinName::BIG_GOLD;
}

// A symbol with its picture (a sprite name; empty for none).
struct SpinItem {
  SpinName spinName = SpinName::NONE;
  std::string icon;

  SpinItem() = default;
  SpinItem(SpinName name, std::string texture) : spinName(name), icon(std::move(texture)) {}
};

// One row of the pay table: `itemCount` reels of the symbol pay `reward`.
// The all-zero row means nothing is won.
struct SpinStaticItem {
  SpinName spinName = SpinName::NONE;
  int itemCount = 0;
  BigNumber reward;

  SpinStaticItem() = default;
  SpinStaticItem(int count, int amount) : itemCount(count), reward(amount) {}
  SpinStaticItem(SpinName name, int count, BigNumber amount) : spinName(name), itemCount(count), reward(amount) {}
};

struct SpinDataStatic {
  static constexpr const char* kFile = "slot/spin.json";
  int SpinStoreMax = 0;  // the energy that fills the screen's energy bar
  std::vector<SpinStaticItem> spinStaticItems;
  std::vector<SpinItem> spinItems;

  // First matches in list order; the all-zero row, {NONE, no picture} and
  // "" when absent.
  SpinStaticItem GetSpinStaticItem(SpinName spinName, int count) const;
  SpinItem GetSpinItem(SpinName spinName) const;
  std::string GetTexture(SpinName spinName) const;

  static SpinDataStatic Load(const lb::DataNode& root);
  static void Register(lb::Assets& assets);
  static std::shared_ptr<const SpinDataStatic> Find();
};
