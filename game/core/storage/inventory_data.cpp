/*
 * Keeps the owned equipment as one list per slot and finds items by slot and position or by
 * identity. A new item goes to the list that the caller's slot lookup names and is copied to its
 * end, so earlier positions do not shift. Changes of state and level pass through At or Owned,
 * which throw before anything is written when the item is not there. Nothing here saves;
 * RuntimeStorage does so after a change.
 */
#include "game/core/storage/inventory_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

int Item::GetSlotIndex(const std::function<int(int dataIndex)>& slotIndexOfData) const {
  // Tested here because calling an unbound std::function would throw a bare std::bad_function_call
  // that says nothing of the cause.
  if (!slotIndexOfData) throw std::logic_error("item slot asked before the equipment catalogue is loaded");
  return slotIndexOfData(dataIndex);
}

PersistentInventoryData::PersistentInventoryData() {
  for (int32_t slot = 0; slot < kSlots; ++slot) inventoryDic.try_emplace(slot);
}

Item* PersistentInventoryData::AddEquipmentToDic(const Item* item,
                                                const std::function<int(int dataIndex)>& slotIndexOfData) {
  if (!item) return nullptr;
  int slot = item->GetSlotIndex(slotIndexOfData);
  lb::StableList<Item>* list = inventoryDic.find(slot);
  // A catalogue slot without a list, such as -1, is an error; no list is made for it.
  if (!list) throw std::out_of_range("item of kind " + std::to_string(item->dataIndex) + " names slot " + std::to_string(slot));
  return &list->push_back(*item);
}

int PersistentInventoryData::GetIndexOfItemInDic(const Item& item) const {
  // Compares addresses, not contents: two items of the same kind and level stay distinct, and a
  // copy of a stored item gives -1. The result does not tell which slot matched.
  for (const auto& [slot, list] : inventoryDic)
    for (size_t i = 0; i < list.size(); ++i)
      if (&list[i] == &item) return static_cast<int>(i);
  return -1;
}

lb::StableList<Item>& PersistentInventoryData::GetAllItemBySlotIndex(int index) { return inventoryDic.at(index); }

std::vector<Item*> PersistentInventoryData::GetAllItemCanEquipBySlotIndex(int slotIndex) {
  // The pointers lead to the stored items, so a change made through one changes the record.
  std::vector<Item*> out;
  for (Item& item : inventoryDic.at(slotIndex))
    if (item.state == ItemState::UNEQUIP) out.push_back(&item);
  return out;
}

Item* PersistentInventoryData::GetItem(int slotIndex, int itemIndex) {
  lb::StableList<Item>* list = inventoryDic.find(slotIndex);
  // The -1 that a hero record keeps for an empty slot ends here as null, like a position past the
  // end.
  if (!list || itemIndex < 0 || static_cast<size_t>(itemIndex) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(itemIndex)];
}

Item& PersistentInventoryData::At(int slotIndex, int itemIndex) {
  if (Item* item = GetItem(slotIndex, itemIndex)) return *item;
  throw std::out_of_range("no item at position " + std::to_string(itemIndex) + " of slot " + std::to_string(slotIndex));
}

Item& PersistentInventoryData::Owned(Item& item) {
  if (GetIndexOfItemInDic(item) < 0) throw std::out_of_range("the item is not in the inventory");
  return item;
}

void PersistentInventoryData::SetStateAItem(int slotIndex, int itemIndex, ItemState state) { At(slotIndex, itemIndex).state = state; }
void PersistentInventoryData::SetStateAItem(Item& item, ItemState state) { Owned(item).state = state; }
void PersistentInventoryData::UpgradeAItem(int slotIndex, int itemIndex) { ++At(slotIndex, itemIndex).level; }
void PersistentInventoryData::UpgradeAItem(Item& item) { ++Owned(item).level; }

void PersistentInventoryData::ClampLoaded() {
  // Missing slots come first, so that the lookups by slot find a list for each of 0 to 3
  // afterwards.
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (!inventoryDic.contains(slot)) {
      lb::Log::Warning("inventory record had no list for slot " + std::to_string(slot) + "; added an empty one");
      inventoryDic.try_emplace(slot);
    }
  }
  for (auto& [slot, list] : inventoryDic) {
    for (size_t i = 0; i < list.size(); ++i) {
      Item& item = list[i];
      bool bad_state = item.state != ItemState::EQUIPED && item.state != ItemState::UNEQUIP;
      if (item.level < 0 || item.level > Item::kMaxLevel || bad_state) {
        // Logged before the repair, so the line shows the values found. A level of 7 becomes 4 and
        // -2 becomes 0; a valid state is kept when only the level was wrong.
        lb::Log::Warning("item " + std::to_string(i) + " of slot " + std::to_string(slot) + " held level " +
                         std::to_string(item.level) + ", state " + std::to_string(static_cast<int>(item.state)) +
                         "; set in range");
        item.level = std::clamp(item.level, 0, Item::kMaxLevel);
        if (bad_state) item.state = ItemState::UNEQUIP;
      }
    }
  }
}
