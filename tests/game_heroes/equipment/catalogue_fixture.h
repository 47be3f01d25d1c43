#pragma once
// Item catalogues made in the test, and the equipment manager that installs
// one, on the heroes' small battlefield.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/runtime_storage.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace equipment_test {

struct Kind {
  int key;
  ItemAffect affect;
  int slot;
  std::array<float, 5> levels;
  float more = 0;
};

inline std::shared_ptr<const ItemCatalogue> CatalogueOf(const std::vector<Kind>& kinds) {
  auto c = std::make_shared<ItemCatalogue>();
  for (const Kind& k : kinds) {
    ItemSO so;
    so.itemAffectType = k.affect;
    so.levelInfo.assign(k.levels.begin(), k.levels.end());
    so.infoMore = k.more;
    so.slotIndex = k.slot;
    so.dataIndex = k.key;
    so.nameItem = "Kind " + std::to_string(k.key);
    so.icon = ItemLooks::IconSprite(k.key);
    so.description = "Value ?%";
    c->itemSOs.push_back(std::move(so));
  }
  return c;
}

// The manager with `catalogue`, created the way the scene creates it.
inline EquipmentManager& AddEquipmentManager(std::shared_ptr<const ItemCatalogue> catalogue) {
  lb::SceneObject* o = lb::SceneObject::Create("Equipment");
  o->SetActive(false);
  auto* m = o->AddComponent<EquipmentManager>();
  m->catalogue = std::move(catalogue);
  o->SetActive(true);
  return *m;
}

// A new owned item of that kind (saved), as a chest would add it.
inline Item& Own(int key) {
  RuntimeStorage::AddItemToInventory(*EquipmentManager::Find(key), Hero::ItemLinks());
  return RuntimeStorage::persistantInventoryData().GetAllItemBySlotIndex(EquipmentManager::Find(key)->slotIndex).back();
}

inline size_t InventorySize() {
  size_t n = 0;
  for (const auto& [slot, list] : RuntimeStorage::persistantInventoryData().inventoryDic) n += list.size();
  return n;
}

// The inventory as its file holds it.
inline PersistentInventoryData SavedInventory() {
  return RuntimeStorage::ReadData<PersistentInventoryData>(DataPersistantType::EQUIPMENT_DATA);
}

inline size_t SizeOf(const PersistentInventoryData& inv) {
  size_t n = 0;
  for (const auto& [slot, list] : inv.inventoryDic) n += list.size();
  return n;
}

}  // namespace equipment_test
