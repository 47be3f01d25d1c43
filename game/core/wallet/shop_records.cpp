/*
 * Loads the spin and chest records on first use and keeps them for the session. ShopSpin and
 * ShopChest return the kept object or run the matching load, which reads storage and seeds and
 * saves a record that comes back empty.
 */
#include "game/core/wallet/shop_records.h"

#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"

namespace {
struct LoadedShopRecords {
  std::unique_ptr<ShopSpinDataRuntime> spin;
  std::unique_ptr<ChestRuntime> chest;
};
}  // namespace

std::unique_ptr<ShopSpinDataRuntime>& ShopRecords::shopSpinDataRuntime() {
  return GameSession::Current().Get<LoadedShopRecords>().spin;
}

std::unique_ptr<ChestRuntime>& ShopRecords::shopChestRunTime() {
  return GameSession::Current().Get<LoadedShopRecords>().chest;
}

ShopSpinDataRuntime& ShopRecords::LoadDataUserShopSpin() {
  // A repeated load replaces the object, so references from earlier ShopSpin calls must not be
  // kept across it.
  shopSpinDataRuntime() = std::make_unique<ShopSpinDataRuntime>(
      RuntimeStorage::ReadData<ShopSpinDataRuntime>(DataPersistantType::SHOP_SPIN_DATA));
  if (shopSpinDataRuntime()->shopDataDynamics.empty()) {
    shopSpinDataRuntime()->CreateNewData();
    SaveDataUserShopSpin();
  }
  // Runs after the seeding, and only on a load; later ShopSpin calls skip it.
  shopSpinDataRuntime()->CheckResetBuySpinVideo();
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
  // Before the first load there is nothing to write, so stored data is left alone.
  if (shopSpinDataRuntime()) RuntimeStorage::SaveData(DataPersistantType::SHOP_SPIN_DATA, *shopSpinDataRuntime());
}

void ShopRecords::SaveDataUserShopChest() {
  if (shopChestRunTime()) RuntimeStorage::SaveData(DataPersistantType::SHOP_CHEST_DATA, *shopChestRunTime());
}

ShopSpinDataRuntime& ShopRecords::ShopSpin() { return shopSpinDataRuntime() ? *shopSpinDataRuntime() : LoadDataUserShopSpin(); }

ChestRuntime& ShopRecords::ShopChest() { return shopChestRunTime() ? *shopChestRunTime() : LoadDataUserShopChest(); }
