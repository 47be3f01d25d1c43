/*
 * Keeps a row for each chest kind with the owned count and the number of purchases. Changes look
 * up the row, edit it in place and write the whole record to storage; none of them creates a row,
 * so CreateNewData has to fill an empty list first.
 */
#include "game/core/wallet/chest_runtime.h"

#include "game/core/events/event_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/wallet_clock.h"

ChestRuntime::ChestRuntime() : time(WalletNow()) {}

void ChestRuntime::CreateNewData() {
  // Appends without looking at what is there, so call it on an empty list only; a second call
  // would give each kind two rows.
  for (ChestId id : {ChestId::CHEST_COMMON, ChestId::CHEST_RARE, ChestId::CHEST_EPIC}) chestRuntimeItems.emplace_back(id, 0);
}

ChestRuntimeItem ChestRuntime::GetChestRuntimeItem(ChestId chestType) const {
  for (const ChestRuntimeItem& item : chestRuntimeItems)
    if (item.chestId == chestType) return item;
  return ChestRuntimeItem(ChestId::NONE, 0);
}

void ChestRuntime::AddChest(ChestId chestId, BigNumber v) {
  for (ChestRuntimeItem& item : chestRuntimeItems)
    if (item.chestId == chestId) {
      item.total = item.total + v;
      break;
    }
  RuntimeStorage::SaveData(DataPersistantType::SHOP_CHEST_DATA, *this);
}

bool ChestRuntime::UseChest(ChestId chestId) {
  for (ChestRuntimeItem& item : chestRuntimeItems) {
    if (item.chestId != chestId || !(item.total > BigNumber(0))) continue;
    item.total = item.total - BigNumber(1);
    // Raised after the count has dropped but before the save, so listeners already read the new
    // total.
    if (chestId == ChestId::CHEST_COMMON) EventManager::CallEvent(GameEvent::CHANGE_CHEST_WOOD);
    RuntimeStorage::SaveData(DataPersistantType::SHOP_CHEST_DATA, *this);
    return true;
  }
  return false;
}

void ChestRuntime::BuyChest(ChestId chestId) {
  for (ChestRuntimeItem& item : chestRuntimeItems)
    if (item.chestId == chestId) {
      // Counts the purchase only; the chest itself is credited separately through AddChest.
      item.timeBuy += 1;
      break;
    }
  RuntimeStorage::SaveData(DataPersistantType::SHOP_CHEST_DATA, *this);
}
