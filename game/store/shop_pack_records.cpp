#include "game/store/shop_pack_records.h"

#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/wallet_clock.h"

namespace {
struct LoadedPackRecords {
  std::unique_ptr<ShopGoldRuntime> gold;
  std::unique_ptr<ShopGemDataRuntime> gem;
};
}  // namespace

ShopGemDataRuntime::ShopGemDataRuntime() : time(WalletNow()) {}

void ShopGemDataRuntime::CreateNewData() {
  for (PackGem p : {PackGem::freepack, PackGem::tinypack, PackGem::smallpack, PackGem::mediumpack, PackGem::ultimatepack})
    shopItemRuntimes.emplace_back(p);
}

ShopItemRuntime ShopGemDataRuntime::GetShopItemRuntime(PackGem pack) const {
  for (size_t i = 0; i < shopItemRuntimes.size(); ++i)
    if (shopItemRuntimes[i].packGem == pack) return shopItemRuntimes[i];
  return ShopItemRuntime(PackGem::NONE);
}

void ShopGemDataRuntime::AddBuyTime(PackGem pack) {
  for (size_t i = 0; i < shopItemRuntimes.size(); ++i)
    if (shopItemRuntimes[i].packGem == pack) shopItemRuntimes[i].AddBuyTime();
}

ShopGoldRuntime::ShopGoldRuntime() : dateTime(WalletNow()) {}

void ShopGoldRuntime::CreateNewData() {
  for (PackGold p : {PackGold::PACK1, PackGold::PACK2, PackGold::PACK3, PackGold::PACK4}) goldPackRuntimes.push_back({p, 0});
}

void ShopGoldRuntime::CheckShopGold() {
  // The whole local date: the same day of the year a year later is a new day.
  if (lb::LocalClock::Now().SameDate(WalletDate(dateTime))) return;
  dateTime = WalletNow();
  UpdatePack(PackGold::PACK1, {PackGold::PACK1, 0});
}

GoldPackRuntime ShopGoldRuntime::GetUserGoldDataRuntime(PackGold pack) const {
  for (const GoldPackRuntime& g : goldPackRuntimes)
    if (g.pack == pack) return g;
  return {PackGold::NONE, 0};
}

void ShopGoldRuntime::UpdatePack(PackGold pack, GoldPackRuntime value) {
  for (GoldPackRuntime& g : goldPackRuntimes)
    if (g.pack == pack) {
      g = value;
      return;
    }
}

void ShopGoldRuntime::UpdateShopData(PackGold pack, const ShowRewardPopup& showReward) {
  GoldPackRuntime entry = GetUserGoldDataRuntime(pack);
  if (entry.pack != PackGold::NONE) UpdatePack(pack, {pack, entry.buyTime + 1});
  if (showReward) showReward("Shop golds", {ItemRewarded(ItemType::GOLDBIG, Formulas::GetRewardShopgold(pack))});
  RuntimeStorage::SaveData(DataPersistantType::SHOP_GOLD_DATA, *this);
}

std::unique_ptr<ShopGoldRuntime>& ShopPackRecords::shopGoldRunTime() {
  return GameSession::Current().Get<LoadedPackRecords>().gold;
}

std::unique_ptr<ShopGemDataRuntime>& ShopPackRecords::shopGemDataRuntime() {
  return GameSession::Current().Get<LoadedPackRecords>().gem;
}

ShopGoldRuntime& ShopPackRecords::LoadDataUserShopGold() {
  auto& gold = shopGoldRunTime();
  gold = std::make_unique<ShopGoldRuntime>(RuntimeStorage::ReadData<ShopGoldRuntime>(DataPersistantType::SHOP_GOLD_DATA));
  if (gold->goldPackRuntimes.empty()) {
    gold->CreateNewData();
    SaveDataUserShopGold();
  } else {
    gold->CheckShopGold();
  }
  return *gold;
}

ShopGemDataRuntime& ShopPackRecords::LoadDataUserShopGem() {
  auto& gem = shopGemDataRuntime();
  gem = std::make_unique<ShopGemDataRuntime>(RuntimeStorage::ReadData<ShopGemDataRuntime>(DataPersistantType::SHOP_GEM_DATA));
  if (gem->shopItemRuntimes.empty()) {
    gem->CreateNewData();
    SaveDataUserShopGem();
  }
  return *gem;
}

void ShopPackRecords::SaveDataUserShopGold() {
  if (shopGoldRunTime()) RuntimeStorage::SaveData(DataPersistantType::SHOP_GOLD_DATA, *shopGoldRunTime());
}

void ShopPackRecords::SaveDataUserShopGem() {
  if (shopGemDataRuntime()) RuntimeStorage::SaveData(DataPersistantType::SHOP_GEM_DATA, *shopGemDataRuntime());
}
