/*
 * Keeps each booster's counts and its running time, and writes them to storage. Running time is
 * stored as an absolute end compared with WalletNow, so nothing has to count down. The methods of
 * MerchantRuntimeDataPersistent that change data also save it, while changes made directly on
 * MerchantRuntimeData or on an entry stay in memory until Save is called. LoadDataUserMerchant
 * fills the session's slot and has to run before anything dereferences that pointer.
 */
#include "game/offers/merchant/merchant_record.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/wallet_clock.h"

namespace {
// 9999-12-31 23:59:59.9999999: the last tick of the calendar.
constexpr int64_t kMaxTicks = 3155378975999999999LL;
// A tick is 100 nanoseconds, so 300 seconds are 3,000,000,000 ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;

struct LoadedMerchantRecord {
  std::unique_ptr<MerchantRuntimeDataPersistent> record;
};
}  // namespace

MerchantBuyed::MerchantBuyed() : endTime(WalletNow()) {}

MerchantBuyed::MerchantBuyed(MerchantItem item, int buyed, int, int)
    : merchantItem(item), buyedTime(buyed), endTime(WalletNow()) {}

void MerchantBuyed::AddUsedTime(int seconds) {
  lb::NrbfDateTime now = WalletNow();
  // Extends from the later of now and the old end: with 100 seconds left, adding 300 gives 400,
  // while a booster that ended an hour ago gets 300 from now.
  int64_t from = endTime.ticks < now.ticks ? now.ticks : endTime.ticks;
  int64_t add = int64_t{seconds} * kTicksPerSecond;
  // The upper limit is tested by subtraction, before anything is added, so the sum can't pass the
  // calendar's end. The second test stops a negative `seconds` from going below tick zero.
  if ((add > 0 && from > kMaxTicks - add) || from + add < 0) {
    lb::Log::Error("merchant: the end time of " + std::string(kMerchantItemNames.Name(merchantItem)) +
                   " would leave the calendar; it keeps its old end");
    return;
  }
  endTime = {from + add, lb::NrbfDateKind::Local};
}

int MerchantBuyed::getTimeSecond() const {
  // Division drops the fraction, so a booster with half a second left reads 0 here although
  // isSaveMerchant, which compares ticks, still counts it as running.
  return static_cast<int>((endTime.ticks - WalletNow().ticks) / kTicksPerSecond);
}

void MerchantBuyed::Reset() {
  buyedTime = 0;
  endTime = WalletNow();
}

// Stops at zero: taking 5 from 3 stored units leaves 0.
void MerchantBuyed::SubStoreTime(int n) { storeTime = storeTime - n < 0 ? 0 : storeTime - n; }

MerchantBuyed* MerchantRuntimeData::Find(MerchantItem item) {
  for (size_t i = 0; i < merchantBuyedTime.size(); ++i)
    if (merchantBuyedTime[i].merchantItem == item) return &merchantBuyedTime[i];
  return nullptr;
}

const MerchantBuyed* MerchantRuntimeData::Find(MerchantItem item) const {
  // The cast is sound because the other overload only reads the list.
  return const_cast<MerchantRuntimeData*>(this)->Find(item);
}

MerchantBuyed MerchantRuntimeData::GetMerchantBuyedByItem(MerchantItem item) const {
  const MerchantBuyed* found = Find(item);
  return found ? *found : MerchantBuyed();
}

void MerchantRuntimeData::UpdateBuyTime(MerchantItem item, int buyTime, int timeUsed) {
  SaveLastTime();
  MerchantBuyed* entry = Find(item);
  if (!entry) entry = &merchantBuyedTime.emplace_back(item, 0, 0, 0);
  entry->AddBuyedTime(buyTime);
  // `timeUsed` is the total number of seconds, not seconds per unit; it isn't multiplied by
  // `buyTime`.
  entry->AddUsedTime(timeUsed);
}

void MerchantRuntimeData::CheckHackTime() {
  // A record that was never stamped holds tick zero here, so it always passes. The ends changed
  // below are not saved by this method.
  if (lastTimeSaved.ticks <= WalletNow().ticks) return;
  for (size_t i = 0; i < merchantBuyedTime.size(); ++i) merchantBuyedTime[i].endTime = WalletNow();
}

void MerchantRuntimeData::SaveLastTime() { lastTimeSaved = WalletNow(); }

MerchantRuntimeDataPersistent::MerchantRuntimeDataPersistent() {
  merchantRuntimeData.createDate = WalletNow();
  merchantRuntimeData.lastTimeSaved = {0, lb::NrbfDateKind::Local};
}

void MerchantRuntimeDataPersistent::CreateNewData() {
  // Kinds outside this list get their entry when UpdateBuyTime first meets them.
  for (MerchantItem item :
       {MerchantItem::GOLD_BAG, MerchantItem::SPEED_UP, MerchantItem::AUTO_TAP, MerchantItem::FAK, MerchantItem::FRENZY})
    merchantRuntimeData.merchantBuyedTime.emplace_back(item, 0, 0, 0);
  Save();
}

void MerchantRuntimeDataPersistent::CheckResetAllMerchantItem() {
  // The whole local date: the same day of the year a year later is a new day.
  if (lb::LocalClock::Now().SameDate(WalletDate(merchantRuntimeData.createDate))) return;
  merchantRuntimeData.createDate = WalletNow();
  for (size_t i = 0; i < merchantRuntimeData.merchantBuyedTime.size(); ++i)
    merchantRuntimeData.merchantBuyedTime[i].buyedTime = 0;
  Save();
}

void MerchantRuntimeDataPersistent::UpdateMerchentItemDataWhenBuy(MerchantItem item, int buyTime, int timeUsed) {
  merchantRuntimeData.UpdateBuyTime(item, buyTime, timeUsed);
  Save();
}

bool MerchantRuntimeDataPersistent::isSaveMerchant() const {
  int64_t now = WalletNow().ticks;
  const auto& list = merchantRuntimeData.merchantBuyedTime;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].endTime.ticks > now) return true;
  return false;
}

void MerchantRuntimeDataPersistent::Save() const { RuntimeStorage::SaveData(DataPersistantType::MERCHANT_DATA, *this); }

std::unique_ptr<MerchantRuntimeDataPersistent>& MerchantRecords::merchantRuntimeDataPersistent() {
  return GameSession::Current().Get<LoadedMerchantRecord>().record;
}

MerchantRuntimeDataPersistent& MerchantRecords::LoadDataUserMerchant() {
  auto& record = merchantRuntimeDataPersistent();
  // Replaces the record of an earlier load, so references and entry pointers taken from that one
  // are no longer valid.
  record = std::make_unique<MerchantRuntimeDataPersistent>(
      RuntimeStorage::ReadData<MerchantRuntimeDataPersistent>(DataPersistantType::MERCHANT_DATA));
  if (record->merchantRuntimeData.merchantBuyedTime.empty()) record->CreateNewData();
  return *record;
}
