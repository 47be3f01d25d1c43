#include "game/store/shop_manager.h"

#include "game/core/wallet/shop_records.h"

namespace {
template <class T>
std::shared_ptr<const T> OrEmpty(std::shared_ptr<const T> found) {
  return found ? found : std::make_shared<const T>();
}
}  // namespace

void ShopManager::OnCreate() {
  Singleton<ShopManager>::OnCreate();
  shopSpinStatic = OrEmpty(ShopStatics::Spin());
  chestStatic = OrEmpty(ShopStatics::Chests());
  shopGoldStatic = OrEmpty(ShopStatics::Gold());
  shopGemStatic = OrEmpty(ShopStatics::Gem());
  // The order of loading is the order the records were first written in.
  ShopRecords::LoadDataUserShopSpin();
  ShopRecords::LoadDataUserShopChest();
  ShopPackRecords::LoadDataUserShopGold();
  ShopPackRecords::LoadDataUserShopGem();
}

bool ShopManager::IsSpinSoldOut() const {
  return ShopRecords::ShopSpin().isSpinSoldOut(shopSpinStatic->GetItemSpinStatic(ItemSpinID::X_3).limit);
}
