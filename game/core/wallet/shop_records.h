#pragma once
// The loaded energy and owned-chest records, held by the game session like
// the other save records. The shop loads them when it is created; a credit that
// comes first loads them itself, so no energy or chest is lost.
#include <memory>

#include "game/core/wallet/chest_runtime.h"
#include "game/core/wallet/shop_spin_data_runtime.h"

class ShopRecords {
 public:
  static std::unique_ptr<ShopSpinDataRuntime>& shopSpinDataRuntime();
  static std::unique_ptr<ChestRuntime>& shopChestRunTime();

  // Read the file; a record with no rows is seeded and saved at once.
  static ShopSpinDataRuntime& LoadDataUserShopSpin();
  static ChestRuntime& LoadDataUserShopChest();
  static void SaveDataUserShopSpin();
  static void SaveDataUserShopChest();

  // The loaded record, loading it first when needed.
  static ShopSpinDataRuntime& ShopSpin();
  static ChestRuntime& ShopChest();
};
