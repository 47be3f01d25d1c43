#pragma once
// The energy record of the slot machine ("ShopSpinPersistantData.data"):
// energy held, the free-recovery clock and the purchase counters of the
// three energy packs. Every credit of energy ends in AddEnergy.
#include <cstdint>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/balance/big_number.h"

enum class ItemSpinID : int32_t { NONE = 0, X_3 = 1, X_10 = 2, X_15 = 3 };
constexpr lb::NrbfInfo NrbfInfoOf(ItemSpinID) { return {.name = "ItemSpinID"}; }

struct RecoverSpin {
  static constexpr lb::NrbfInfo nrbf{.name = "RecoverSpin", .form = lb::NrbfForm::Struct};
  lb::NrbfDateTime lastTimeRecoverSpin;
  int32_t time = 0;  // free energies pending
  static void NrbfMembers(auto& f, auto& self) {
    f("lastTimeRecoverSpin", self.lastTimeRecoverSpin);
    f("time", self.time);
  }
};

struct ShopSpinDynamicItem {
  static constexpr lb::NrbfInfo nrbf{.name = "ShopSpinDynamicItem", .form = lb::NrbfForm::Struct};
  ItemSpinID itemSpinID = ItemSpinID::NONE;
  int32_t buyTime = 0;
  static void NrbfMembers(auto& f, auto& self) {
    f("itemSpinID", self.itemSpinID);
    f("buyTime", self.buyTime);
  }
};

class ShopSpinDataRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "ShopSpinDataRuntime"};
  lb::NrbfDateTime timeWatchVideo;
  BigNumber energyTotal;
  RecoverSpin recoverSpin;
  std::vector<ShopSpinDynamicItem> shopDataDynamics;
  static void NrbfMembers(auto& f, auto& self) {
    f("timeWatchVideo", self.timeWatchVideo);
    f("energyTotal", self.energyTotal);
    f("recoverSpin", self.recoverSpin);
    f("shopDataDynamics", self.shopDataDynamics);
  }

  // Both clocks start now, nothing held, no counters.
  ShopSpinDataRuntime();

  // Seeds the three pack counters; the caller saves.
  void CreateNewData();
  BigNumber GetEnergyTotal() const { return energyTotal; }
  // Credits energy: saves at once, raises CHANGE_ENERGY and reports the
  // total as "slotEnergy".
  void AddEnergy(BigNumber amount);
};
