/*
 * Reads the two icon lists from the data file and answers lookups by reward kind with a linear
 * search. Load builds both lists through LoadList, Register ties that loader to the file, and
 * Current hands out the loaded result. A kind without a row gives empty strings, so callers need
 * no null check.
 */
#include "game/store/rewards/item_reward_static.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/assets/asset_lookup.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

namespace {
// The pointer leads into the given vector, so it holds only while that list is alive and
// unchanged; the lookups copy the strings out before they return.
const ItemReward* FirstOf(const std::vector<ItemReward>& rows, ItemType type) {
  auto it = std::find_if(rows.begin(), rows.end(), [type](const ItemReward& r) { return r.itemType == type; });
  return it == rows.end() ? nullptr : &*it;
}

std::vector<ItemReward> LoadList(const lb::DataNode& root, const char* field) {
  std::vector<ItemReward> rows;
  std::set<ItemType> seen;
  for (const lb::DataNode& n : root.Array(field, 1)) {
    ItemReward r;
    r.itemType = n.Enum("itemType", kItemTypeNames);
    // A second row of a kind would never be read.
    if (!seen.insert(r.itemType).second) n["itemType"].Fail("this kind already has a row");
    r.icon = n.String("icon");
    // The name may be left out of a row and then reads as empty; the icon is given no such
    // default.
    r.name = n.StringOr("name", "");
    rows.push_back(std::move(r));
  }
  return rows;
}

bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }
}  // namespace

namespace RewardKinds {
std::string LowerName(ItemType type) {
  std::string s(kItemTypeNames.Name(type));
  // The character goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace RewardKinds

std::string ItemRewardStatic::GetTextureItemBorder(ItemType type) const {
  const ItemReward* r = FirstOf(items_with_border, type);
  return r ? r->icon : "";
}

std::pair<std::string, std::string> ItemRewardStatic::GetTextureItemBorderAndName(ItemType type) const {
  const ItemReward* r = FirstOf(items_with_border, type);
  return r ? std::make_pair(r->icon, r->name) : std::make_pair(std::string(), std::string());
}

std::string ItemRewardStatic::GetTextureItemTranferent(ItemType type) const {
  const ItemReward* r = FirstOf(items_with_tranferent, type);
  return r ? r->icon : "";
}

std::string ItemRewardStatic::GetShotDescriptionOfItem(ItemType type) {
  const std::string name = RewardKinds::LowerName(type);
  // The words are tried in this order and the first one found decides: GEMBIG becomes "gembig",
  // which holds "gem". A kind with none of the four words gets an empty line.
  if (Has(name, "gold")) return "Here are your golds.";
  if (Has(name, "gem")) return "Here are your gems.";
  if (Has(name, "crystal")) return "Here are your crystals.";
  if (Has(name, "energy")) return "Here are your energy.";
  return "";
}

ItemRewardStatic ItemRewardStatic::Load(const lb::DataNode& root) {
  ItemRewardStatic s;
  s.items_with_border = LoadList(root, "items_with_border");
  s.items_with_tranferent = LoadList(root, "items_with_tranferent");
  return s;
}

void ItemRewardStatic::Register(lb::Assets& assets) {
  assets.RegisterFile<ItemRewardStatic>("ItemRewardStatic", kFile, &ItemRewardStatic::Load);
}

std::shared_ptr<const ItemRewardStatic> ItemRewardStatic::Current() {
  // Looked up anew on each call, so an asset loaded later is picked up. The empty fallback is
  // built once and shared by all callers.
  if (auto found = lb::FindLoadedAsset<ItemRewardStatic>(lb::AssetKeyOfFile(kFile))) return found;
  static const auto empty = std::make_shared<const ItemRewardStatic>();
  return empty;
}
