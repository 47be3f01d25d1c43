#pragma once
// What the hero detail screen asks of the parts other features own: the
// equipment's icons and popups, the stage loop, the prestige popup and the
// shop. The screen holds a copy; the scene composition binds it. An unbound
// link answers neutrally (no icon drawn, no popup opened, the saved stage),
// so the screen runs in scenes without those features.
#include <functional>

#include "engine/core/scene_object.h"

class Item;

// How an empty slot opens the inventory (the inventory's own modes).
enum class InventoryOpenMode : int { DONT_HAVE_ITEM_AND_DONT_USE = 0, DONT_USE_ITEM = 1 };

struct HeroDetailLinks {
  // Draws the worn item's kind icon into the slot's icon object.
  std::function<void(lb::SceneObject& icon, const Item& item)> itemIcon;
  // ITEM_POPUP with ItemPopup::Setup(slot): the worn item of that slot.
  std::function<void(int slot)> openItemPopup;
  // INVENTORY_POPUP with InventoryPopup::ShowInventory(mode, slot).
  std::function<void(InventoryOpenMode mode, int slot)> openInventory;
  // LevelManager's current stage (0 before its first wave).
  std::function<int()> stageCurrent;
  // The merchant panel, then PRESTIGE_POPUP: where crystals come from.
  std::function<void()> openPrestige;
  // The shop panel on its main page: where hero cards come from.
  std::function<void()> openShop;

  void ItemIcon(lb::SceneObject& icon, const Item& item) const {
    if (itemIcon) itemIcon(icon, item);
  }
  void OpenItemPopup(int slot) const {
    if (openItemPopup) openItemPopup(slot);
  }
  void OpenInventory(InventoryOpenMode mode, int slot) const {
    if (openInventory) openInventory(mode, slot);
  }
  // The stage of the run: the stage loop's once it runs, else the saved one.
  int StageNow() const;
  bool CanOpenPrestige() const { return static_cast<bool>(openPrestige); }
  void OpenPrestige() const {
    if (openPrestige) openPrestige();
  }
  void OpenShop() const {
    if (openShop) openShop();
  }
};

// What the evolve cinematic asks of the detail screen it was started from.
struct EvolveLinks {
  // HeroDetailUI::Evolve on the screen that shows the hero.
  std::function<void()> evolve;

  void Evolve() const {
    if (evolve) evolve();
  }
};
