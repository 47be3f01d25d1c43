#pragma once
// What the slot machine asks of the battle, the goals and the screens beside
// it. Bound by the scene composition; an unbound link answers neutrally
// (stage 0, nothing reported, nothing opened).
#include <functional>
#include <string>

#include "game/core/balance/big_number.h"
#include "game/core/storage/save_enums.h"
#include "game/core/wallet/item_rewarded.h"

// What an equipment-item box hands out, as its card shows it.
struct SpinItemCard {
  std::string name;
  std::string icon;
};

struct SpinLinks {
  // The stage loop's current stage, for the gold wins.
  std::function<int()> stageCurrent;
  // One step of a daily quest (a spin started).
  std::function<void(QuestId id, int amount)> updateQuest;

  // The gold of the whole current stage, the unit of the pay table's gold
  // rows.
  std::function<BigNumber()> allGoldDropOnLevel;
  // Draws an equipment item into the inventory (saved) and tells what it
  // was; unbound, an item box holds nothing.
  std::function<SpinItemCard()> randomEquipmentItem;
  // The reward popup's one-line description of a kind.
  std::function<std::string(ItemType kind)> shortDescriptionOfItem;

  int Stage() const { return stageCurrent ? stageCurrent() : 0; }
  BigNumber StageGold() const { return allGoldDropOnLevel ? allGoldDropOnLevel() : BigNumber(); }
  SpinItemCard RandomItem() const { return randomEquipmentItem ? randomEquipmentItem() : SpinItemCard{}; }
  std::string ShortDescription(ItemType kind) const {
    return shortDescriptionOfItem ? shortDescriptionOfItem(kind) : std::string();
  }
  void UpdateQuest(QuestId id, int amount) const {
    if (updateQuest) updateQuest(id, amount);
  }
};
