/*
 * Keeps the held energy, a plan of free energies still to come and the purchase counts of three
 * packs. Spending through SubEnergy plans a refill with SetRecovery; collecting through
 * AddEneryFromFree clears that plan and credits through AddEnergy. Nothing ticks in between:
 * GetSecondRecover derives the wait from the stored clock, so it also runs down while the game is
 * closed. The pack methods look at the first three counters only.
 */
#include "game/core/wallet/shop_spin_data_runtime.h"

#include <cmath>

#include "game/core/events/event_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/wallet_analytics.h"
#include "game/core/wallet/wallet_clock.h"

ShopSpinDataRuntime::ShopSpinDataRuntime() : timeWatchVideo(WalletNow()) {
  // Copied, not read again, so both clocks of a new record start on the same tick.
  recoverSpin.lastTimeRecoverSpin = timeWatchVideo;
}

void ShopSpinDataRuntime::CreateNewData() {
  for (ItemSpinID id : {ItemSpinID::X_3, ItemSpinID::X_10, ItemSpinID::X_15}) shopDataDynamics.push_back({id, 0});
}

void ShopSpinDataRuntime::Save() const { RuntimeStorage::SaveData(DataPersistantType::SHOP_SPIN_DATA, *this); }

void ShopSpinDataRuntime::AddEnergy(BigNumber amount) {
  energyTotal = energyTotal + amount;
  Save();
  EventManager::CallEvent(GameEvent::CHANGE_ENERGY);
  SetWalletUserProperty(UserProperty::slotEnergy, energyTotal.ToInt());
}

void ShopSpinDataRuntime::SubEnergy(BigNumber amount) {
  energyTotal = energyTotal - amount;
  // Must follow the subtraction: 5 held and 3 spent leaves 2, which plans 4 - 2 = 2.
  SetRecovery();
  Save();
  EventManager::CallEvent(GameEvent::CHANGE_ENERGY);
  SetWalletUserProperty(UserProperty::slotEnergy, energyTotal.ToInt());
}

void ShopSpinDataRuntime::SetRecovery() {
  if (recoverSpin.time > 0) return;
  if (energyTotal < BigNumber(kRecoverTarget)) {
    recoverSpin.time = kRecoverTarget - energyTotal.ToInt();
    Save();
  }
}

int ShopSpinDataRuntime::GetSecondRecover() const {
  if (recoverSpin.time <= 0) return 0;
  // Ticks are 100 ns: the elapsed time keeps its fraction of a second.
  double elapsed = static_cast<double>(lb::LocalClock::Now().Ticks() - recoverSpin.lastTimeRecoverSpin.ticks) / 1e7;
  double rest = static_cast<double>(recoverSpin.time) * kSecondsPerEnergy - elapsed;
  // With 2 pending and 600 s gone, 3600 - 600 leaves 3000; under one second left floors to 0 and
  // reads as due.
  return rest > 0 ? static_cast<int>(std::floor(rest)) : 0;
}

void ShopSpinDataRuntime::AddEneryFromFree() {
  // Read before the next line clears it, or the credit would be 0.
  int pending = recoverSpin.time;
  // Cleared before AddEnergy saves, so no saved state holds both the credit and the plan it came
  // from.
  recoverSpin = RecoverSpin{WalletNow(), 0};
  AddEnergy(BigNumber(pending));
  Save();
}

void ShopSpinDataRuntime::AddEneryFromFree(int count) {
  // SetRecovery leaves a pending plan alone, so the old one must go before it can plan from the
  // new total.
  recoverSpin = RecoverSpin{WalletNow(), 0};
  AddEnergy(BigNumber(count));
  SetRecovery();
  Save();
}

ShopSpinDynamicItem ShopSpinDataRuntime::GetShopSpinDynamicItem(ItemSpinID id) const {
  for (size_t i = 0; i < shopDataDynamics.size() && i < 3; ++i)
    if (shopDataDynamics[i].itemSpinID == id) return shopDataDynamics[i];
  return {ItemSpinID::NONE, 0};
}

bool ShopSpinDataRuntime::CountPurchase(ItemSpinID id) {
  for (size_t i = 0; i < shopDataDynamics.size() && i < 3; ++i) {
    if (shopDataDynamics[i].itemSpinID != id) continue;
    if (id == ItemSpinID::X_3) timeWatchVideo = WalletNow();
    shopDataDynamics[i].buyTime += 1;
    return true;
  }
  return false;
}

void ShopSpinDataRuntime::UpdateItem(ItemSpinID id, int reward, const ShowRewardPopup& showReward) {
  if (GetShopSpinDynamicItem(id).itemSpinID == ItemSpinID::NONE) return;
  ItemType kind = id == ItemSpinID::X_15   ? ItemType::ENERGYBIG
                  : id == ItemSpinID::X_10 ? ItemType::ENERGYNORMAL
                                           : ItemType::ENERGYSMALL;
  if (showReward) showReward("Shop energy", {ItemRewarded(kind, BigNumber(reward))});
  CountPurchase(id);
  Save();
}

void ShopSpinDataRuntime::UpdateBuyTime(ItemSpinID id) {
  if (CountPurchase(id)) Save();
}

bool ShopSpinDataRuntime::isSpinSoldOut(int videoPackLimit) const {
  return GetShopSpinDynamicItem(ItemSpinID::X_3).buyTime >= videoPackLimit;
}

void ShopSpinDataRuntime::CheckResetBuySpinVideo() {
  // The whole local date, not only its day of the year: a load a year to the
  // day after the last video starts a new count too.
  lb::LocalDateTime now = lb::LocalClock::Now();
  for (size_t i = 0; i < shopDataDynamics.size() && i < 3; ++i) {
    if (shopDataDynamics[i].itemSpinID != ItemSpinID::X_3) continue;
    // Any other date resets the count, an earlier one after a clock change included.
    if (now.SameDate(WalletDate(timeWatchVideo))) continue;
    // Makes a second run on the same day change nothing.
    timeWatchVideo = WalletNow();
    shopDataDynamics[i] = {ItemSpinID::X_3, 0};
    Save();
  }
}
