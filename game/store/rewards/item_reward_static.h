#pragma once
// The reward icons: for each kind a bordered icon (lists, chest cards,
// offers) and a transparent one (the single large reward, the shop's chest
// icons), each with the name shown beside it. A kind may be missing from a
// list; its lookups then give no icon and an empty name.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/core/wallet/item_rewarded.h"

namespace lb {
class Assets;
}

struct ItemReward {
  ItemType itemType = ItemType::GOLDSMALL;
  std::string icon;  // a registered sprite
  std::string name;
};

struct ItemRewardStatic {
  static constexpr const char* kFile = "shop/reward_icons.json";

  std::vector<ItemReward> items_with_border;
  std::vector<ItemReward> items_with_tranferent;

  // "" when the kind has no row.
  std::string GetTextureItemBorder(ItemType type) const;
  std::pair<std::string, std::string> GetTextureItemBorderAndName(ItemType type) const;
  std::string GetTextureItemTranferent(ItemType type) const;
  // The one-line description under a single reward; it goes by the kind's
  // name, so it needs no row.
  static std::string GetShotDescriptionOfItem(ItemType type);

  static ItemRewardStatic Load(const lb::DataNode& root);
  static void Register(lb::Assets& assets);
  // The loaded asset of the running engine; an empty one when none is loaded
  // (a scene built without the game's data).
  static std::shared_ptr<const ItemRewardStatic> Current();
};

namespace RewardKinds {
// The kind's enumeration name, lower-cased: what the description and the
// amount's sprite tag are chosen by.
std::string LowerName(ItemType type);
}  // namespace RewardKinds
