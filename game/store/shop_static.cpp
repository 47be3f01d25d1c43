#include "game/store/shop_static.h"

#include <set>

#include "engine/assets/asset_lookup.h"

namespace {

template <class T>
std::shared_ptr<const T> FindShopAsset(const char* file) {
  return lb::FindLoadedAsset<T>(lb::AssetKeyOfFile(file));
}

// The first row whose kind is `kind`, else `blank`.
template <class Row, class Kind, class Member>
Row FirstOf(const std::vector<Row>& rows, Kind kind, Member member, Row blank) {
  for (const Row& r : rows)
    if (r.*member == kind) return r;
  return blank;
}

// Each kind once: a second row of a kind would never be read.
template <class Kind>
void OnceEach(std::set<Kind>& seen, const lb::DataNode& at, Kind kind) {
  if (!seen.insert(kind).second) at.Fail("this kind already has a row");
}

}  // namespace

ItemShopSpinStatic ShopSpinStatic::GetItemSpinStatic(ItemSpinID id) const {
  return FirstOf(itemShopSpinStatics, id, &ItemShopSpinStatic::itemSpinID, ItemShopSpinStatic{});
}

ShopSpinStatic ShopSpinStatic::Load(const lb::DataNode& root) {
  ShopSpinStatic s;
  std::set<ItemSpinID> seen;
  for (const lb::DataNode& n : root.Array("itemShopSpinStatics", 1)) {
    ItemShopSpinStatic r;
    r.icon = n.String("icon");
    r.itemSpinID = n.Enum("itemSpinID", kItemSpinIdNames.Without<ItemSpinID::NONE>());
    OnceEach(seen, n["itemSpinID"], r.itemSpinID);
    r.currency = n.Enum("currency", kCurrencyNames);
    r.cost = n.Int("cost", 0);
    r.reward = n.Int("reward", 1);
    r.limit = n.Int("limit", 0);
    r.countdown = n.IntOr("countdown", 0, 0);
    r.itemName = n.String("itemName");
    r.description = n.StringOr("description", "");
    s.itemShopSpinStatics.push_back(std::move(r));
  }
  return s;
}

GoldPackStatic ShopGoldData::GetGoldStaticItem(PackGold pack) const {
  return FirstOf(goldStaticItems, pack, &GoldPackStatic::pack, GoldPackStatic{});
}

ShopGoldData ShopGoldData::Load(const lb::DataNode& root) {
  ShopGoldData s;
  std::set<PackGold> seen;
  for (const lb::DataNode& n : root.Array("goldStaticItems", 1)) {
    GoldPackStatic r;
    r.pack = n.Enum("pack", kPackGoldNames.Without<PackGold::NONE>());
    OnceEach(seen, n["pack"], r.pack);
    r.icon = n.String("icon");
    r.packName = n.String("packName");
    r.description = n.StringOr("description", "");
    r.cost = n.Int("cost", 0);
    r.currency = n.Enum("currency", kCurrencyNames);
    r.reward = n.Int("reward", 0);
    r.buyLimit = n.IntOr("buyLimit", 0);
    s.goldStaticItems.push_back(std::move(r));
  }
  return s;
}

GemPackItem ShopGemDataStatic::GetGemPackItem(PackGem pack) const {
  return FirstOf(gemPackItems, pack, &GemPackItem::packGem, GemPackItem{});
}

ShopGemDataStatic ShopGemDataStatic::Load(const lb::DataNode& root) {
  ShopGemDataStatic s;
  std::set<PackGem> seen;
  for (const lb::DataNode& n : root.Array("gemPackItems", 1)) {
    GemPackItem r;
    r.packGem = n.Enum("packGem", kPackGemNames.Without<PackGem::NONE>());
    OnceEach(seen, n["packGem"], r.packGem);
    r.icon = n.String("icon");
    r.currency = n.Enum("currency", kCurrencyNames);
    r.packName = n.String("packName");
    r.description = n.StringOr("description", "");
    r.reward = n.Int("reward", 0);
    r.Limit = n.IntOr("Limit", 0, 0);
    r.cost = n.FloatOr("cost", 0, 0);
    s.gemPackItems.push_back(std::move(r));
  }
  return s;
}

ChestStaticItem ChestData::GetChestStaticItem(ChestId id) const {
  return FirstOf(chestStaticItems, id, &ChestStaticItem::chestID, ChestStaticItem(ChestId::NONE));
}

ChestData ChestData::Load(const lb::DataNode& root) {
  ChestData s;
  std::set<ChestId> seen;
  std::vector<lb::DataNode> rows = root.Array("chestStaticItems", 1);
  for (const lb::DataNode& n : rows) {
    ChestStaticItem r;
    r.icon = n.String("icon");
    r.chestID = n.Enum("chestID", kChestIdNames.Without<ChestId::NONE>());
    OnceEach(seen, n["chestID"], r.chestID);
    r.name = n.String("name");
    r.description = n.StringOr("description", "");
    r.cost = n.Int("cost", 0);
    r.limit = n.Int("limit", 0);
    r.currency = n.Enum("currency", kCurrencyNames);
    r.reward = n.IntOr("reward", 0);
    s.chestStaticItems.push_back(std::move(r));
  }
  // The shop's first chest row is the common chest bought with videos.
  if (s.chestStaticItems.front().chestID != ChestId::CHEST_COMMON ||
      s.chestStaticItems.front().currency != Currency::VIDEO)
    rows.front().Fail("the first row must be CHEST_COMMON sold for VIDEO");
  return s;
}

void ShopStatics::Register(lb::Assets& assets) {
  assets.RegisterFile<ShopSpinStatic>("ShopSpinStatic", ShopSpinStatic::kFile, &ShopSpinStatic::Load);
  assets.RegisterFile<ShopGoldData>("ShopGoldData", ShopGoldData::kFile, &ShopGoldData::Load);
  assets.RegisterFile<ShopGemDataStatic>("ShopGemDataStatic", ShopGemDataStatic::kFile, &ShopGemDataStatic::Load);
  assets.RegisterFile<ChestData>("ChestData", ChestData::kFile, &ChestData::Load);
}

std::shared_ptr<const ShopSpinStatic> ShopStatics::Spin() { return FindShopAsset<ShopSpinStatic>(ShopSpinStatic::kFile); }
std::shared_ptr<const ShopGoldData> ShopStatics::Gold() { return FindShopAsset<ShopGoldData>(ShopGoldData::kFile); }
std::shared_ptr<const ShopGemDataStatic> ShopStatics::Gem() {
  return FindShopAsset<ShopGemDataStatic>(ShopGemDataStatic::kFile);
}
std::shared_ptr<const ChestData> ShopStatics::Chests() { return FindShopAsset<ChestData>(ChestData::kFile); }
