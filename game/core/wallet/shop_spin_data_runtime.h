#pragma once
// The energy record of the slot machine ("ShopSpinPersistantData.data"):
// energy held, the free-recovery clock and the purchase counters of the
// three energy packs. Every credit of energy ends in AddEnergy.
#include <cstdint>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/balance/big_number.h"
#include "game/core/wallet/item_rewarded.h"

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
  // total as "slotEnergy". Plans no recovery.
  void AddEnergy(BigNumber amount);
  // Spends energy (the caller checks that enough is held), then plans the
  // free recovery; saves, raises CHANGE_ENERGY, reports "slotEnergy".
  void SubEnergy(BigNumber amount);

  // Free recovery refills up to kRecoverTarget, all pending energies due
  // together kSecondsPerEnergy each after the last collection.
  static constexpr int kRecoverTarget = 4;
  static constexpr int kSecondsPerEnergy = 1800;
  // Plans what is missing below the target when nothing is pending; a
  // pending plan is never enlarged or shrunk.
  void SetRecovery();
  // Seconds until the pending energies are due; 0 when due or none pending.
  int GetSecondRecover() const;
  // Collects the pending energies and restarts the clock; plans nothing.
  void AddEneryFromFree();
  // Clears any plan, restarts the clock, adds `count`, then plans again.
  void AddEneryFromFree(int count);

  // The first of the three pack counters with that id, or {NONE, 0}.
  ShopSpinDynamicItem GetShopSpinDynamicItem(ItemSpinID id) const;
  // A pack bought in the shop: shows its energy in the reward popup (credited
  // when confirmed) and counts the purchase; saves.
  void UpdateItem(ItemSpinID id, int reward, const ShowRewardPopup& showReward);
  // A pack bought in the slot machine's energy shop: counts it; saves.
  void UpdateBuyTime(ItemSpinID id);
  // The video pack has reached its daily limit (the limit of its data row;
  // a missing row gives 0, which reads as sold out).
  bool isSpinSoldOut(int videoPackLimit) const;
  // A new local date since the last counted video pack: its count starts
  // again. Run after every load.
  void CheckResetBuySpinVideo();

 private:
  // Counts one purchase on the first of the three counters with `id`;
  // false when none has it.
  bool CountPurchase(ItemSpinID id);
  void Save() const;
};
