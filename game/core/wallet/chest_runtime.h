#pragma once
// The owned, unopened chests ("ShopChestPersistantData.data").
#include <cstdint>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/balance/big_number.h"

enum class ChestId : int32_t { NONE = 0, CHEST_COMMON = 1, CHEST_RARE = 2, CHEST_EPIC = 3 };
constexpr lb::NrbfInfo NrbfInfoOf(ChestId) { return {.name = "ChestId"}; }

struct ChestRuntimeItem {
  static constexpr lb::NrbfInfo nrbf{.name = "ChestRuntimeItem", .form = lb::NrbfForm::Struct};
  ChestId chestId = ChestId::NONE;
  int32_t timeBuy = 0;
  BigNumber total;  // owned chests
  static void NrbfMembers(auto& f, auto& self) {
    f("chestId", self.chestId);
    f("timeBuy", self.timeBuy);
    f("total", self.total);
  }

  ChestRuntimeItem() = default;
  ChestRuntimeItem(ChestId id, int _timeBuy) : chestId(id), timeBuy(_timeBuy) {}
};

class ChestRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "ChestRuntime"};
  lb::NrbfDateTime time;
  std::vector<ChestRuntimeItem> chestRuntimeItems;
  static void NrbfMembers(auto& f, auto& self) {
    f("time", self.time);
    f("chestRuntimeItems", self.chestRuntimeItems);
  }

  ChestRuntime();  // `time` is now

  // Seeds common, rare and epic with none owned; the caller saves.
  void CreateNewData();
  // A copy of the kind's row, or (NONE, 0) with none owned.
  ChestRuntimeItem GetChestRuntimeItem(ChestId chestType) const;
  // Adds to the kind's count (a kind without a row changes nothing) and
  // saves in every case. Raises nothing: the wallet raises its events.
  void AddChest(ChestId chestId, BigNumber v);
  // Takes one owned chest of the kind for opening: false, and nothing
  // changed, when none is owned. Taking a common chest raises
  // CHANGE_CHEST_WOOD.
  bool UseChest(ChestId chestId);
  // Counts a purchase of the kind; saves in every case.
  void BuyChest(ChestId chestId);
};
