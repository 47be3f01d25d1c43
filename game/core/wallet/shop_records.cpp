#include "game/core/wallet/shop_records.h"

#include "engine/platform/local_clock.h"
#include "game/core/events/event_manager.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/wallet_analytics.h"

namespace {
struct LoadedShopRecords {
  std::unique_ptr<ShopSpinDataRuntime> spin;
  std::unique_ptr<ChestRuntime> chest;
};

lb::NrbfDateTime Now() { return lb::NrbfDateTime{lb::LocalClock::Now().Ticks(), lb::NrbfDateKind::Local}; }
}  // namespace

std::unique_ptr<ShopSpinDataRuntime>& ShopRecords::shopSpinDataRuntime() {
  return GameSession::Current().Get<LoadedShopRecords>().spin;
}

std::unique_ptr<ChestRuntime>& ShopRecords::shopChestRunTime() {
  return GameSession::Current().Get<LoadedShopRecords>().chest;
}

ShopSpinDataRuntime::ShopSpinDataRuntime() : timeWatchVideo(Now()) { recoverSpin.lastTimeRecoverSpin = timeWatchVideo; }

void ShopSpinDataRuntime::CreateNewData() {
  for (ItemSpinID id : {ItemSpinID::X_3, ItemSpinID::X_10, ItemSpinID::X_15}) shopDataDynamics.push_back({id, 0});
}

void ShopSpinDataRuntime::AddEnergy(BigNumber amount) {
  energyTotal = energyTotal + amount;
  RuntimeStorage::SaveData(DataPersistantType::SHOP_SPIN_DATA, *this);
  EventManager::CallEvent(GameEvent::CHANGE_ENERGY);
  SetWalletUserProperty(UserProperty::slotEnergy, energyTotal.ToInt());
}

ChestRuntime::ChestRuntime() : time(Now()) {}

void ChestRuntime::CreateNewData() {
  for (ChestId id : {ChestId::CHEST_COMMON, ChestId::CHEST_RARE, ChestId::CHEST_EPIC}) chestRuntimeItems.emplace_back(id, 0);
}

ChestRuntimeItem ChestRuntime::GetChestRuntimeItem(ChestId chestType) const {
  for (const ChestRuntimeItem& item : chestRuntimeItems)
    if (item.chestId == chestType) return item;
  return ChestRuntimeItem(ChestId::NONE, 0);
}

void ChestRuntime::AddChest(ChestId chestId, BigNumber v) {
  for (ChestRuntimeItem& item : chestRuntimeItems)
    if (item.chestId == chestId) {
      item.total = item.total + v;
      break;
    }
  RuntimeStorage::SaveData(DataPersistantType::SHOP_CHEST_DATA, *this);
}

ShopSpinDataRuntime& ShopRecords::LoadDataUserShopSpin() {
  shopSpinDataRuntime() = std::make_unique<ShopSpinDataRuntime>(
      RuntimeStorage::ReadData<ShopSpinDataRuntime>(DataPersistantType::SHOP_SPIN_DATA));
  if (shopSpinDataRuntime()->shopDataDynamics.empty()) {
    shopSpinDataRuntime()->CreateNewData();
    SaveDataUserShopSpin();
  }
  return *shopSpinDataRuntime();
}

ChestRuntime& ShopRecords::LoadDataUserShopChest() {
  shopChestRunTime() =
      std::make_unique<ChestRuntime>(RuntimeStorage::ReadData<ChestRuntime>(DataPersistantType::SHOP_CHEST_DATA));
  if (shopChestRunTime()->chestRuntimeItems.empty()) {
    shopChestRunTime()->CreateNewData();
    SaveDataUserShopChest();
  }
  return *shopChestRunTime();
}

void ShopRecords::SaveDataUserShopSpin() {
  if (shopSpinDataRuntime()) RuntimeStorage::SaveData(DataPersistantType::SHOP_SPIN_DATA, *shopSpinDataRuntime());
}

void ShopRecords::SaveDataUserShopChest() {
  if (shopChestRunTime()) RuntimeStorage::SaveData(DataPersistantType::SHOP_CHEST_DATA, *shopChestRunTime());
}

ShopSpinDataRuntime& ShopRecords::ShopSpin() { return shopSpinDataRuntime() ? *shopSpinDataRuntime() : LoadDataUserShopSpin(); }

ChestRuntime& ShopRecords::ShopChest() { return shopChestRunTime() ? *shopChestRunTime() : LoadDataUserShopChest(); }
