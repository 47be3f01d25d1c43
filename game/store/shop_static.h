#pragma once
// The shop's data: energy packs, gold packs, gem packs and chests, one asset
// each under shop/. Lookups never fail: a kind without a row gives the
// blank row of that kind (cost 0, limit 0, currency NONE).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/enum_names.h"
#include "game/core/balance/formulas.h"
#include "game/core/wallet/chest_runtime.h"
#include "game/core/wallet/currency.h"
#include "game/core/wallet/shop_spin_data_runtime.h"

namespace lb {
class Assets;
}

enum class PackGem : int32_t {
  NONE = 0,
  tinypack = 1,
  smallpack = 2,
  mediumpack = 3,
  ultimatepack = 4,
  NOADS = 5,
  starterpack = 6,
  boosterpack = 7,
  cardpack = 8,
  freepack = 9,
};
constexpr lb::NrbfInfo NrbfInfoOf(PackGem) { return {.name = "PackGem"}; }
inline constexpr auto kPackGemNames = lb::MakeEnumNames<PackGem>({
    {"NONE", PackGem::NONE},
    {"tinypack", PackGem::tinypack},
    {"smallpack", PackGem::smallpack},
    {"mediumpack", PackGem::mediumpack},
    {"ultimatepack", PackGem::ultimatepack},
    {"NOADS", PackGem::NOADS},
    {"starterpack", PackGem::starterpack},
    {"boosterpack", PackGem::boosterpack},
    {"cardpack", PackGem::cardpack},
    {"freepack", PackGem::freepack},
});

inline constexpr auto kPackGoldNames = lb::MakeEnumNames<PackGold>({
    {"NONE", PackGold::NONE},
    {"PACK1", PackGold::PACK1},
    {"PACK2", PackGold::PACK2},
    {"PACK3", PackGold::PACK3},
    {"PACK4", PackGold::PACK4},
});

inline constexpr auto kItemSpinIdNames = lb::MakeEnumNames<ItemSpinID>({
    {"NONE", ItemSpinID::NONE},
    {"X_3", ItemSpinID::X_3},
    {"X_10", ItemSpinID::X_10},
    {"X_15", ItemSpinID::X_15},
});

inline constexpr auto kChestIdNames = lb::MakeEnumNames<ChestId>({
    {"NONE", ChestId::NONE},
    {"CHEST_COMMON", ChestId::CHEST_COMMON},
    {"CHEST_RARE", ChestId::CHEST_RARE},
    {"CHEST_EPIC", ChestId::CHEST_EPIC},
});

// An energy pack (the shop's Spin rows and the slot machine's energy shop).
struct ItemShopSpinStatic {
  std::string icon;  // name of its procedural icon
  ItemSpinID itemSpinID = ItemSpinID::NONE;
  Currency currency = Currency::NONE;
  int cost = 0;
  int reward = 0;  // energies
  int limit = 0;   // purchases a day (the video pack)
  int countdown = 0;
  std::string itemName;
  std::string description;
};

struct ShopSpinStatic {
  static constexpr const char* kFile = "shop/energy_packs.json";
  std::vector<ItemShopSpinStatic> itemShopSpinStatics;
  // The first row with that id, else a blank row of NONE.
  ItemShopSpinStatic GetItemSpinStatic(ItemSpinID id) const;
  static ShopSpinStatic Load(const lb::DataNode& root);
};

struct GoldPackStatic {
  PackGold pack = PackGold::NONE;
  std::string icon;
  std::string packName;
  std::string description;
  int cost = 0;
  Currency currency = Currency::NONE;
  int reward = 0;
  int buyLimit = 0;  // 0 or below: no limit
};

struct ShopGoldData {
  static constexpr const char* kFile = "shop/gold_packs.json";
  std::vector<GoldPackStatic> goldStaticItems;
  GoldPackStatic GetGoldStaticItem(PackGold pack) const;
  static ShopGoldData Load(const lb::DataNode& root);
};

struct GemPackItem {
  PackGem packGem = PackGem::NONE;
  std::string icon;
  Currency currency = Currency::NONE;  // IAP for store products, VIDEO for the free pack
  std::string packName;
  std::string description;
  int reward = 0;  // gems
  int Limit = 0;
  float cost = 0;  // not shown: store rows show the store's price
};

struct ShopGemDataStatic {
  static constexpr const char* kFile = "shop/gem_packs.json";
  std::vector<GemPackItem> gemPackItems;
  GemPackItem GetGemPackItem(PackGem pack) const;
  static ShopGemDataStatic Load(const lb::DataNode& root);
};

struct ChestStaticItem {
  std::string icon;
  ChestId chestID = ChestId::NONE;
  std::string name;
  std::string description;
  int cost = 0;   // gems, for a chest sold for gems
  int limit = 0;  // videos a day, for the chest sold for videos
  Currency currency = Currency::NONE;
  int reward = 0;

  ChestStaticItem() = default;
  explicit ChestStaticItem(ChestId id) : chestID(id) {}
};

struct ChestData {
  static constexpr const char* kFile = "shop/chests.json";
  // In the order of the shop's chest rows; the first is the common chest
  // sold for videos.
  std::vector<ChestStaticItem> chestStaticItems;
  ChestStaticItem GetChestStaticItem(ChestId id) const;
  static ChestData Load(const lb::DataNode& root);
};

// The four shop assets, registered with the game's data and found again by
// the shop manager.
class ShopStatics {
 public:
  static void Register(lb::Assets& assets);
  static std::shared_ptr<const ShopSpinStatic> Spin();
  static std::shared_ptr<const ShopGoldData> Gold();
  static std::shared_ptr<const ShopGemDataStatic> Gem();
  static std::shared_ptr<const ChestData> Chests();
};
