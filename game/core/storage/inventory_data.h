#pragma once
// Owned equipment: per equipment slot 0-3, the items of that slot in the
// order they were won. Items are never removed, so a position a hero record
// stores stays valid; they sit in StableLists so references to them do too.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/storage/save_enums.h"

// What the inventory operations ask of the equipment above the save layer,
// handed in by the caller of each operation.
struct InventoryLinks {
  // The equipment catalogue: the slot of an item kind.
  std::function<int(int dataIndex)> slotIndexOfData;
  // Hero::RefreshItemCanEquip: the heroes' can-equip hints, rebuilt after
  // every change and before the save. Unbound: no hints to rebuild.
  std::function<void()> refreshItemCanEquip;
};

class Item {
 public:
  static constexpr int kMaxLevel = 4;

  static constexpr lb::NrbfInfo nrbf{.name = "Item"};
  int32_t dataIndex = 0;  // key of the item's data in the equipment catalogue
  int32_t level = 0;      // 0 to 4
  ItemState state = ItemState::UNEQUIP;
  static void NrbfMembers(auto& f, auto& self) {
    f("dataIndex", self.dataIndex);
    f("level", self.level);
    f("state", self.state);
  }

  Item() = default;
  // A new owned item of that kind: level 0, not worn.
  explicit Item(int32_t dataIndex_) : dataIndex(dataIndex_) {}

  // The equipment slot of the item's kind, from the catalogue; throws
  // std::logic_error without one.
  int GetSlotIndex(const std::function<int(int dataIndex)>& slotIndexOfData) const;
};

class PersistentInventoryData {
 public:
  static constexpr int kSlots = 4;

  static constexpr lb::NrbfInfo nrbf{.name = "PersistentInventoryData"};
  lb::OrderedMap<int32_t, lb::StableList<Item>> inventoryDic;
  static void NrbfMembers(auto& f, auto& self) { f("inventoryDic", self.inventoryDic); }

  // A new record has the four slots, each with an empty list.
  PersistentInventoryData();

  // Appends to the list of the item's slot (from the catalogue) and returns
  // the stored item; a null argument is ignored.
  Item* AddEquipmentToDic(const Item* item, const std::function<int(int dataIndex)>& slotIndexOfData);
  // The item's position in its slot's list (by identity), -1 when absent.
  int GetIndexOfItemInDic(const Item& item) const;
  lb::StableList<Item>& GetAllItemBySlotIndex(int index);
  std::vector<Item*> GetAllItemCanEquipBySlotIndex(int slotIndex);
  // Both throw std::out_of_range for a position with no item.
  void SetStateAItem(int slotIndex, int itemIndex, ItemState state);
  void SetStateAItem(Item& item, ItemState state);
  void UpgradeAItem(int slotIndex, int itemIndex);
  void UpgradeAItem(Item& item);
  // Null when the slot has no item at that position (positions come from
  // saves, so callers skip what is not there).
  Item* GetItem(int slotIndex, int itemIndex);

  // Restores missing slots, brings item levels and states into range.
  void ClampLoaded();

 private:
  Item& At(int slotIndex, int itemIndex);
  Item& Owned(Item& item);
};
