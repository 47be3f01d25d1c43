#pragma once
// The equipment item kinds as data: one ItemSO per kind (its effect, the
// effect's value at each of the five item levels, the slot it fits, its key,
// name, icon and description), and the catalogue asset that holds them in
// authored order ("items/items.json").
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/battle/heroes/hero_items.h"
#include "game/heroes/equipment/item_looks.h"

namespace lb {
class Assets;
}

// What a hero reads of a kind (effect, levelInfo, infoMore, slotIndex) is the
// ItemEffectData part; the rest is what the screens show.
class ItemSO : public ItemEffectData {
 public:
  static constexpr int kLevels = 5;

  std::string nameItem;
  int dataIndex = 0;   // the kind's key, unique in the catalogue; saved items name it
  std::string icon;    // sprite name of the kind's picture
  ItemLooks::Shape iconShape = ItemLooks::Shape::SWORD;  // the picture's silhouette
  std::string description;  // every "?" stands for the effect value

  ItemAffect GetItemAffect() const { return itemAffectType; }
  const std::string& GetName() const { return nameItem; }
  const std::string& GetIcon() const { return icon; }
  int GetSlotIndex() const { return slotIndex; }
  int GetDataIndex() const { return dataIndex; }
  float GetInfoMore() const { return infoMore; }
  // The description with every "?" replaced by the value at that level in
  // percent: no decimals from 1 on, one below ("5", "0.5").
  std::string GetDescriptionByLevel(int itemLevel) const;
};

class ItemCatalogue {
 public:
  static constexpr const char* kFile = "items/items.json";
  static constexpr const char* kKey = "items/items";

  std::vector<ItemSO> itemSOs;  // authored order (the tutorial's item is the first of key 0)

  // Null for a key no kind has.
  const ItemSO* Find(int dataIndex) const;

  // Checks every kind: a known effect, five level values, a slot 0-3, a key
  // used once; the catalogue must hold a kind of key 0.
  static ItemCatalogue Load(const lb::DataNode& root);
  static ItemCatalogue LoadFile(const std::string& path);
  static void Register(lb::Assets& assets);
  // The registered asset of the running engine, or null.
  static std::shared_ptr<const ItemCatalogue> Loaded();
};
