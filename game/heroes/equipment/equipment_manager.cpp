/*
 * Turns the item catalogue into random drops and keeps the saved inventory in step with it. On
 * creation the manager indexes the catalogue's kinds, installs the catalogue in the session for
 * the static lookups, and then matches the saved item states to the hero records. Rolls pass from
 * RandomItemByChest through RandomAItem to RollKind, and RandomAItem adds the rolled kind to the
 * inventory before the chest list counts it. The kinds are handed around as raw pointers into the
 * catalogue, so they are valid only as long as it lives and its item list is not changed.
 */
#include "game/heroes/equipment/equipment_manager.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/heroes/hero.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/heroes/equipment/item_icons.h"

namespace {
// The catalogue this game's heroes and screens read, kept by the session so
// a new game starts without one.
struct InstalledCatalogue {
  std::shared_ptr<const ItemCatalogue> catalogue;
};

InstalledCatalogue& Installed() { return GameSession::Current().Get<InstalledCatalogue>(); }
}  // namespace

// Null covers both cases, no catalogue installed yet and a key it does not hold, so callers need a
// single check.
const ItemSO* EquipmentManager::Find(int dataIndex) {
  const std::shared_ptr<const ItemCatalogue>& c = Installed().catalogue;
  return c ? c->Find(dataIndex) : nullptr;
}

void EquipmentManager::Install(std::shared_ptr<const ItemCatalogue> catalogue) {
  Installed().catalogue = catalogue;
  // Installing null also clears the heroes' lookup, so they cannot go on reading the previous
  // catalogue.
  if (!catalogue) {
    HeroItemCatalogue::Install(nullptr);
    return;
  }
  // The lambda holds its own shared pointer, which keeps the catalogue alive for as long as the
  // lookup stays installed, even after the manager is gone.
  HeroItemCatalogue::Install([catalogue](int dataIndex) -> const ItemEffectData* { return catalogue->Find(dataIndex); });
  ItemIcons::RegisterItemSprites();
  for (const ItemSO& so : catalogue->itemSOs) ItemLooks::RegisterIcon(so.dataIndex, so.iconShape, so.itemAffectType);
}

void EquipmentManager::OnCreate() {
  Singleton<EquipmentManager>::OnCreate();
  itemSOs.clear();
  itemDic.clear();
  // A catalogue set in the editor wins; the loaded one is a fallback.
  if (!catalogue) catalogue = ItemCatalogue::Loaded();
  if (!catalogue) {
    lb::Log::Warning("EquipmentManager: no item catalogue; no item can be rolled or worn");
    return;
  }
  for (const ItemSO& so : catalogue->itemSOs) {
    itemSOs.push_back(&so);
    if (!itemDic.emplace(so.dataIndex, &so).second)
      lb::Log::Error("EquipmentManager: a second item kind of key " + std::to_string(so.dataIndex) + " is ignored");
  }
  // Runs after the index is filled and before the steps below: ReportUnknownItems looks kinds up
  // in itemDic, and the hints need the installed catalogue.
  Install(catalogue);
  ReportUnknownItems();
  ReconcileWornItems();
  // The inventory was read before any catalogue was known: the hints need
  // the kinds' slots.
  Hero::RefreshItemCanEquip();
}

void EquipmentManager::ReportUnknownItems() const {
  // They stay in the save (positions after them must not move) and are
  // never offered or worn.
  for (auto& [slot, list] : RuntimeStorage::persistantInventoryData().inventoryDic)
    for (size_t i = 0; i < list.size(); ++i) {
      const ItemSO* so = GetDataItemSOByIndex(list[i].dataIndex);
      // A known kind filed under the wrong slot is reported just like an unknown one.
      if (so && so->slotIndex == slot) continue;
      lb::Log::Warning("inventory item " + std::to_string(i) + " of slot " + std::to_string(slot) + " is of " +
                       (so ? "kind " + std::to_string(list[i].dataIndex) + ", which fits another slot"
                           : "unknown kind " + std::to_string(list[i].dataIndex)) +
                       "; skipped");
    }
}

void EquipmentManager::ReconcileWornItems() const {
  // The hero records say who wears what; the inventory's states follow
  // them. A kill between the two saves of an equip or a take-off leaves them
  // apart: an item marked worn that no hero wears would never be offered
  // again, one worn but marked free would be offered to a second hero.
  PersistentInventoryData& inventory = RuntimeStorage::persistantInventoryData();
  // Pairs of slot and inventory index. An index is unique only within its slot, so the slot must
  // be part of the key.
  std::set<std::pair<int, int>> worn;
  bool heroesChanged = false;
  for (HeroDataStruct& record : RuntimeStorage::persistantHeroData().listHeroData)
    for (int slot = 0; slot < HeroDataStruct::kItemSlots && slot < static_cast<int>(record.items.size()); ++slot) {
      const int index = record.items[static_cast<size_t>(slot)];
      // A negative entry is an empty slot. An index the inventory has no item for is left in the
      // record untouched and does not count as worn.
      if (index < 0 || !inventory.GetItem(slot, index)) continue;
      // The first record in the list keeps the item. If two records both hold index 5 in slot 2,
      // the later one gets -1 there and the item stays marked as worn.
      if (!worn.emplace(slot, index).second) {
        lb::Log::Warning("inventory item " + std::to_string(index) + " of slot " + std::to_string(slot) +
                         " is worn by a second hero record; taken off that one");
        record.items[static_cast<size_t>(slot)] = -1;
        heroesChanged = true;
      }
    }
  bool itemsChanged = false;
  // Needs the complete worn set, so it cannot be merged into the loop over the heroes; an item
  // worn by a later record would be marked free.
  for (auto& [slot, list] : inventory.inventoryDic)
    for (size_t i = 0; i < list.size(); ++i) {
      const ItemState state =
          worn.count({slot, static_cast<int>(i)}) ? ItemState::EQUIPED : ItemState::UNEQUIP;
      if (list[i].state == state) continue;
      lb::Log::Warning("inventory item " + std::to_string(i) + " of slot " + std::to_string(slot) + " was marked " +
                       (state == ItemState::EQUIPED ? "free but is worn" : "worn but no hero wears it") +
                       "; set to match the heroes");
      list[i].state = state;
      itemsChanged = true;
    }
  // Each store is written only if this pass changed it.
  if (heroesChanged) RuntimeStorage::SavingDataHero();
  if (itemsChanged) RuntimeStorage::SaveData(DataPersistantType::EQUIPMENT_DATA, inventory);
}

const ItemSO* EquipmentManager::GetDataItemSOByIndex(int index) const {
  auto it = itemDic.find(index);
  return it == itemDic.end() ? nullptr : it->second;
}

// While isItemForTut is set, picks the kind with key 0 wherever it stands in the list; if no kind
// has that key, the roll falls back to a random draw. The flag is only read here, so a direct
// RandomAItem call leaves it set.
const ItemSO* EquipmentManager::RollKind() const {
  if (isItemForTut)
    for (const ItemSO* so : itemSOs)
      if (so->dataIndex == 0) return so;
  return DrawKind();
}

const ItemSO* EquipmentManager::DrawKind() const {
  if (itemSOs.empty()) return nullptr;
  // The draw relies on the upper bound being exclusive: with three kinds the index must be 0, 1 or
  // 2.
  return itemSOs[static_cast<size_t>(lb::Random::Range(0, static_cast<int>(itemSOs.size())))];
}

const ItemSO* EquipmentManager::RandomAItem() {
  const ItemSO* so = RollKind();
  if (!so) {
    lb::Log::Warning("EquipmentManager: the catalogue is empty; no item rolled");
    return nullptr;
  }
  RuntimeStorage::AddItemToInventory(*so, Hero::ItemLinks());
  return so;
}

#ifdef LB_DEVELOPER
void EquipmentManager::TestGetItem() {
  static constexpr int kItems = 10;
  if (itemSOs.empty()) {
    lb::Log::Warning("EquipmentManager: the catalogue is empty; no item drawn");
    return;
  }
  std::vector<const ItemSO*> drawn;
  // DrawKind rather than RollKind, so a pending tutorial item is neither handed out nor used up.
  // The check above ensures that no drawn pointer is null.
  for (int i = 0; i < kItems; ++i) drawn.push_back(DrawKind());
  RuntimeStorage::AddItemToInventory(drawn, Hero::ItemLinks());
}
#endif

int EquipmentManager::ItemCountOfChest(ChestId chestId) {
  switch (chestId) {
    case ChestId::CHEST_COMMON: return 1;
    case ChestId::CHEST_RARE: return 2;
    case ChestId::CHEST_EPIC: return 5;
    default: return 0;
  }
}

std::vector<ItemOpenChestData> EquipmentManager::RandomItemByChest(ChestId chestId) {
  std::vector<ItemOpenChestData> list;
  int count = ItemCountOfChest(chestId);
  // A tutorial chest yields one item whatever its kind, so an epic one drops from 5 rolls to 1.
  if (count > 0 && isItemForTut) count = 1;
  for (int i = 0; i < count; ++i) AddItemToListChest(list, RandomAItem());
  // Cleared after the loop because RollKind reads the flag during it. A chest that rolls nothing
  // leaves the flag set for the next one.
  if (count > 0) isItemForTut = false;
  // Every roll saved already; this save stands for the chest as a whole.
  Hero::RefreshItemCanEquip();
  RuntimeStorage::SaveData(DataPersistantType::EQUIPMENT_DATA, RuntimeStorage::persistantInventoryData());
  return list;
}

// Stacks by key, so rolls of kinds 3, 7, 3 give two lines, 3 with count 2 and 7 with count 1. A
// null from a failed roll is dropped, which leaves the list empty when the catalogue is.
void EquipmentManager::AddItemToListChest(std::vector<ItemOpenChestData>& list, const ItemSO* item) {
  if (!item) return;
  for (ItemOpenChestData& entry : list)
    if (entry.item && entry.item->dataIndex == item->dataIndex) {
      ++entry.count;
      return;
    }
  list.push_back({item, 1});
}
