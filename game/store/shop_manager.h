#pragma once
// The shop's scene singleton: on creation it loads the shop's four records
// (energy, chests, gold packs, gem packs); it holds the shop's data and runs
// the four kinds of purchase. A purchase paid in gems tests the wallet
// again, whatever the row showed, and spends exactly the price.
#include <functional>
#include <memory>
#include <string>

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

  using Action = std::function<void()>;
  // An energy pack: a video pack shows its video and runs `act` after a
  // rewarded one; a gem pack spends its price (act is not run). The energy
  // goes to the reward popup.
  void BuySpin(ItemSpinID id, Action act);
  // A gold pack for a video or for gems; the gold goes to the reward popup.
  // Short of gems: the Oops popup with its way to the gem packs.
  void BuyGoldPack(PackGold pack, Action act);
  // A store gem pack: the store's purchase.
  void BuyGemPack(PackGem pack);
  // A chest for a video or for gems, opened at once; counted in the chest
  // record unless refused for lack of gems.
  void BuyChest(ChestId chestId);

  // The shop panel on its Simple page, scrolled to the gem packs (the way
  // out of every gem shortage).
  static void OpenGemSubTab();

  static constexpr int kShopTabIndex = 4;
  static constexpr const char* kNotEnoughGems = "You do not have enough gems?";
  // Video placements, also the offer ids of their video events.
  static std::string SpinPlacement(int reward);
  static std::string GoldPlacement(PackGold pack);
  static std::string ChestPlacement(ChestId id);

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<const ShopSpinStatic> shopSpinStatic;
  std::shared_ptr<const ChestData> chestStatic;
  std::shared_ptr<const ShopGoldData> shopGoldStatic;
  std::shared_ptr<const ShopGemDataStatic> shopGemStatic;
};
