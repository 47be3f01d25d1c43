/*
 * Turns the item data file into a catalogue of kinds and answers lookups and description texts
 * from it. Load reads the entries in file order, checks each field as it goes and derives the
 * icon's sprite name from the key; Register hands that same function to the asset system, and
 * Loaded fetches the result later.
 */
#include "game/heroes/equipment/item_so.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/asset_lookup.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/storage/json.h"
#include "game/heroes/equipment/item_looks.h"

std::string ItemSO::GetDescriptionByLevel(int itemLevel) const {
  const float v = GetDataItemByLevel(itemLevel) * 100;
  char buf[32];
  // Single precision as authored: 0.05 reads 5, 0.005 reads 0.5.
  if (v >= 1) std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
  else std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  std::string out;
  // Every "?" receives the same number, and any percent sign has to be part of the authored text.
  for (char c : description) {
    if (c == '?') out += buf;
    else out += c;
  }
  return out;
}

// Scans in authored order. The pointer refers into itemSOs, so keep the catalogue alive and its
// list unchanged while using it.
const ItemSO* ItemCatalogue::Find(int dataIndex) const {
  for (const ItemSO& so : itemSOs)
    if (so.dataIndex == dataIndex) return &so;
  return nullptr;
}

ItemCatalogue ItemCatalogue::Load(const lb::DataNode& root) {
  ItemCatalogue c;
  lb::UniqueIds keys;
  bool haveTutorialKind = false;
  for (const lb::DataNode& n : root.Array("items", 1)) {
    ItemSO so;
    so.itemAffectType = n.Enum("itemAffectType", kItemAffectNames);
    // The name table also knows this effect, so parsing alone would accept it.
    if (so.itemAffectType == ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG)
      n["itemAffectType"].Fail("set by a skill; no item has this effect");
    so.nameItem = n.String("nameItem");
    // Exactly kLevels values, each a fraction from 0 to 10, so 0.05 is shown as 5.
    for (const lb::DataNode& v : n.Array("levelInfo", ItemSO::kLevels, ItemSO::kLevels))
      so.levelInfo.push_back(v.AsFloat(0, 10));
    so.infoMore = n.FloatOr("infoMore", 0, 0);
    so.slotIndex = n.Int("slotIndex", 0, 3);
    lb::DataNode key = n["dataIndex"];
    so.dataIndex = key.AsInt(0);
    // The node goes along with the key so that a duplicate can be tied to its place in the file.
    keys.Add(key, std::to_string(so.dataIndex));
    haveTutorialKind = haveTutorialKind || so.dataIndex == 0;
    lb::DataNode look = n["icon"];
    so.iconShape = look.AsEnum(ItemLooks::kShapeNames);
    so.icon = ItemLooks::IconSprite(so.dataIndex);
    so.description = n.String("description");
    c.itemSOs.push_back(std::move(so));
  }
  if (!haveTutorialKind) root["items"].Fail("no kind has dataIndex 0 (the tutorial's item)");
  return c;
}

ItemCatalogue ItemCatalogue::LoadFile(const std::string& path) {
  lb::Json json = lb::ReadDataFile(path);
  return Load(lb::DataNode(json, path));
}

void ItemCatalogue::Register(lb::Assets& assets) {
  assets.RegisterFile<ItemCatalogue>("ItemCatalogue", kFile, &ItemCatalogue::Load);
}

std::shared_ptr<const ItemCatalogue> ItemCatalogue::Loaded() {
  return lb::FindLoadedAsset<ItemCatalogue>(kKey);
}
