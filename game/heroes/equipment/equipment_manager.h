#pragma once
// The equipment catalogue of the main scene and the random item drops. Every
// rolled item goes straight into the inventory, which is saved at once; the
// chest opening and the slot machine's box call the rolls.
#include <map>
#include <memory>
#include <vector>

#include "game/core/events/singleton.h"
#include "game/core/wallet/chest_runtime.h"
#include "game/heroes/equipment/item_so.h"

// One line of a chest's drop list: a kind and how many of it were rolled.
struct ItemOpenChestData {
  const ItemSO* item = nullptr;
  int count = 0;
  bool operator==(const ItemOpenChestData&) const = default;
};

class EquipmentManager : public Singleton<EquipmentManager> {
 public:
  // Editor values: the catalogue asset; its order decides the tutorial item.
  std::shared_ptr<const ItemCatalogue> catalogue;

  // Built on creation from the catalogue.
  std::vector<const ItemSO*> itemSOs;
  std::map<int, const ItemSO*> itemDic;
  // The next chest yields the tutorial item (set by the tutorial).
  bool isItemForTut = false;

  // The kind of a key in the catalogue installed for this game, from any
  // screen (no manager needed once one has been created); null for a key the
  // catalogue does not hold.
  static const ItemSO* Find(int dataIndex);
  // Makes `catalogue` the one the heroes and the screens read.
  static void Install(std::shared_ptr<const ItemCatalogue> catalogue);

  const ItemSO* GetDataItemSOByIndex(int index) const;
  // One kind rolled and added to the inventory (saved); null with an empty
  // catalogue.
  const ItemSO* RandomAItem();
  // 1, 2 or 5 rolls for a common, rare or epic chest (one, the tutorial
  // item, while isItemForTut is set, which it clears); the kinds stacked in
  // order of first appearance. Any other chest rolls nothing.
  std::vector<ItemOpenChestData> RandomItemByChest(ChestId chestId);
  static void AddItemToListChest(std::vector<ItemOpenChestData>& list, const ItemSO* item);
#ifdef LB_DEVELOPER
  // The developer panel's cheat: ten kinds drawn at random (never the
  // tutorial's item), added to the inventory in one save.
  void TestGetItem();
#endif
  void SetItemSpecialForTut() { isItemForTut = true; }

  // Items per chest kind.
  static int ItemCountOfChest(ChestId chestId);

 protected:
  void OnCreate() override;

 private:
  const ItemSO* RollKind() const;
  // Any kind of the catalogue, each as likely; null with an empty catalogue.
  const ItemSO* DrawKind() const;
  // A log line for every saved item the catalogue cannot place.
  void ReportUnknownItems() const;
  // Sets every item's state from the hero records that wear it.
  void ReconcileWornItems() const;
};
