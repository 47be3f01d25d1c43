#pragma once
// The merchant's save record ("MerchantPersistantData.data"): per booster
// kind its stored units, the day's counted units and the end of its running
// time, plus the stamps of the last daily reset and of the last save that
// guard against a clock set back.
#include <cstdint>
#include <memory>

#include "engine/storage/nrbf.h"
#include "game/offers/merchant/merchant_item.h"

class MerchantBuyed {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "MerchantBuyed"};
  MerchantItem merchantItem = MerchantItem::NONE;
  int32_t storeTime = 0;  // stored units not started yet
  int32_t buyedTime = 0;  // units of today counting against the stock (kits: kits since the reset)
  lb::NrbfDateTime endTime;
  static void NrbfMembers(auto& f, auto& self) {
    f("merchantItem", self.merchantItem);
    f("storeTime", self.storeTime);
    f("buyedTime", self.buyedTime);
    f("endTime", self.endTime);
  }

  MerchantBuyed();  // NONE, nothing counted, ends now
  // The last two are not kept; the entry ends now with nothing stored.
  MerchantBuyed(MerchantItem item, int buyedTime, int usedTime, int totalTime);

  // Extends the running time by `seconds`, from now when it had ended. A
  // date past the calendar is logged and keeps the old end.
  void AddUsedTime(int seconds);
  // Whole seconds from now to the end, negative once past.
  int getTimeSecond() const;
  // The day's count back to 0 and the running time ended; stored units stay.
  void Reset();
  void AddStoreTime(int n) { storeTime += n; }
  void SubStoreTime(int n);
  void AddBuyedTime(int n) { buyedTime += n; }
};

struct MerchantRuntimeData {
  static constexpr lb::NrbfInfo nrbf{.name = "MerchantRuntimeData", .form = lb::NrbfForm::Struct};
  lb::NrbfDateTime createDate;     // the last daily reset
  lb::NrbfDateTime lastTimeSaved;  // the last stamp of a grant or periodic save
  lb::StableList<MerchantBuyed> merchantBuyedTime;
  static void NrbfMembers(auto& f, auto& self) {
    f("createDate", self.createDate);
    f("lastTimeSaved", self.lastTimeSaved);
    f("merchantBuyedTime", self.merchantBuyedTime);
  }

  // The first entry of the kind, or null.
  MerchantBuyed* Find(MerchantItem item);
  const MerchantBuyed* Find(MerchantItem item) const;
  // A copy of the first entry of the kind, or a fresh empty one (not added).
  MerchantBuyed GetMerchantBuyedByItem(MerchantItem item) const;
  // Stamps the save time, counts `buyTime` units and extends the running
  // time of the kind's entry, appending the entry when it has none.
  void UpdateBuyTime(MerchantItem item, int buyTime, int timeUsed);
  // A clock set back below the last stamp: every running booster ends. The
  // day's counts stay, so turning the clock back buys no new stock.
  void CheckHackTime();
  void SaveLastTime();
};

class MerchantRuntimeDataPersistent {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "MerchantRuntimeDataPersistent"};
  MerchantRuntimeData merchantRuntimeData;
  static void NrbfMembers(auto& f, auto& self) { f("merchantRuntimeData", self.merchantRuntimeData); }

  // Reset now, never saved, no entries.
  MerchantRuntimeDataPersistent();

  // Entries for GOLD_BAG, SPEED_UP, AUTO_TAP, FAK, FRENZY; saves.
  void CreateNewData();
  MerchantBuyed GetMerchantBuyedByItem(MerchantItem item) const {
    return merchantRuntimeData.GetMerchantBuyedByItem(item);
  }
  // A new local date since the last reset: every day's count back to 0.
  // Stored units and running times stay. Saves when it resets.
  void CheckResetAllMerchantItem();
  // Counts and extends as UpdateBuyTime, then saves.
  void UpdateMerchentItemDataWhenBuy(MerchantItem item, int buyTime, int timeUsed);
  // Some booster is still running.
  bool isSaveMerchant() const;
  void Save() const;
};

// The loaded record, held by the game session.
class MerchantRecords {
 public:
  static std::unique_ptr<MerchantRuntimeDataPersistent>& merchantRuntimeDataPersistent();
  // Reads the file; an empty record is seeded and saved.
  static MerchantRuntimeDataPersistent& LoadDataUserMerchant();
};
