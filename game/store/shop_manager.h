#pragma once
// The shop's scene singleton: on creation it loads the shop's four records
// (energy, chests, gold packs, gem packs) and it holds the shop's data.
#include <memory>

#include "game/core/events/singleton.h"
#include "game/store/shop_links.h"
#include "game/store/shop_pack_records.h"
#include "game/store/shop_static.h"

class ShopManager : public Singleton<ShopManager> {
 public:
  ShopLinks links;

  // The data assets; empty assets when the game data holds none (tests).
  const ShopSpinStatic& GetShopSpinStatic() const { return *shopSpinStatic; }
  const ChestData& GetChestStatic() const { return *chestStatic; }
  const ShopGoldData& GetGoldPacksStatic() const { return *shopGoldStatic; }
  const ShopGemDataStatic& GetGemDataStatic() const { return *shopGemStatic; }
  GemPackItem GetGemPackStatic(PackGem pack) const { return shopGemStatic->GetGemPackItem(pack); }

  // The energy video pack has reached its daily limit.
  bool IsSpinSoldOut() const;

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<const ShopSpinStatic> shopSpinStatic;
  std::shared_ptr<const ChestData> chestStatic;
  std::shared_ptr<const ShopGoldData> shopGoldStatic;
  std::shared_ptr<const ShopGemDataStatic> shopGemStatic;
};
