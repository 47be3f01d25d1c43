#pragma once
// The inventory popup: for one equipment slot of a hero, the item it wears
// (if any) and the free items that fit the slot, each a row with an equip
// button; with nothing free, the way to the chest shop.
//
//   InventoryPopup::Open(hero, slot);   // an empty slot of the detail screen
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/core/template.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/heroes/equipment/item_icons.h"
#include "game/heroes/inventory/item_popup_links.h"

class Hero;
class Item;
class InventoryPopup;

// One row of the list: the item's picture, name, level and effect, and its
// equip button (the row's third child).
class ItemBarUI : public lb::Component {
 public:
  lb::Ref<ItemIcon> iconItem;  // the picture with the level's border
  lb::Ref<lb::Text> itemNameText, itemLevelText, itemDetailText;
  Item* itemConnect = nullptr;  // the row's item (inventory items never move)
  lb::Ref<InventoryPopup> popup;  // set when the popup fills the row

  void Setup(Item& item);
  void EquipItem();
};

class InventoryPopup : public PopupUIComponent {
 public:
  enum class InventotyTypeShow : int {
    HAVE_AND_USE_ITEM = 0,            // a worn item and free items
    DONT_HAVE_ITEM_AND_DONT_USE = 1,  // no worn item, no free item
    DONT_USE_ITEM = 2,                // no worn item, free items
    DONT_HAVE_ITEM = 3,               // a worn item, no free item
  };
  // Stored (1) the first time an item goes into an empty slot; the tutorial
  // skips its equip lesson once it exists.
  static constexpr const char* kFirstEquipItem = "_first_equip_item";

  // Builder references.
  lb::Ref<lb::SceneObject> itemEquipContainer;  // child 0 the no-item look, child 1 the worn card
  lb::Ref<lb::SceneObject> itemListContainer, dontItemContainer, emptyContainer, getItemBtnContainer;
  lb::Ref<lb::SceneObject> contentItemList;  // parent of the rows
  lb::Ref<lb::Text> _warningText;            // shown while the shop is locked
  lb::Ref<lb::Text> itemNameText, itemLevelText, itemDetailText;
  lb::Ref<ItemIcon> itemIcon;  // the worn item's picture with its border
  lb::TemplatePtr itemContainerTemplate;
  // The pictures that show the shown slot's empty look.
  std::vector<lb::Ref<ItemIcon>> emptySlotIcons;
  lb::Vec2 localScaleItemContainer{0.85f, 0.85f};
  ItemPopupLinks links;

  // The item the hero wears in the slot shown, or none; read by the next
  // equip press.
  Item* itemEqipped = nullptr;

  // Opens the popup on the popup stack for one slot of `hero`, in the mode
  // the slot calls for: the free items that fit it (with the item worn
  // there, if any), or the look of nothing to wear with the way to the chest
  // shop. Null when the scene has no inventory popup or the slot is not 0-3.
  static InventoryPopup* Open(Hero& hero, int slotIndex);
  // The mode for a slot: whether it wears an item and whether free items fit.
  static InventotyTypeShow ModeFor(bool worn, bool freeItems);

  void ShowInventory(InventotyTypeShow typeShow, int slotIndex);
  void ShowHaveItem(int slot);
  void ShowDontHaveAndDontUseItem();
  void ShowDontUseItem(int slot);
  void ShowDontHaveItem(int slot);
  void SetItemEquip(int slot);
  void InitItemList(int slot);
  void OpenTabChest();
  void ShowWarningText();
  void TurnoffPopup() override;
  // The equip button of the first row, or null with an empty list (the
  // tutorial's target).
  lb::SceneObject* GetEquipBtn() const;

  // The hero the popup acts on: the one it was opened for, else the detail
  // screen's.
  Hero* HeroShown() const;
  int SlotShown() const { return slotShown_; }
  InventotyTypeShow TypeShown() const { return typeShown_; }
  // The rows on show (none while the list is hidden), in list order.
  std::vector<ItemBarUI*> Rows() const;

 private:
  friend class ItemBarUI;
  void Equip(Item& item);

  lb::Ref<Hero> hero_;
  int slotShown_ = 0;
  InventotyTypeShow typeShown_ = InventotyTypeShow::DONT_HAVE_ITEM_AND_DONT_USE;
};
