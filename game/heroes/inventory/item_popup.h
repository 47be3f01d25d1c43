#pragma once
// The item popup: the item a hero wears in one slot, with its level and
// effect, and the buttons to upgrade it for crystals, take it off or change
// it (which opens the inventory popup's change view).
//
//   ItemPopup::Open(hero, slot);   // a worn slot of the detail screen
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/ui/widgets/button_control.h"
#include "game/heroes/equipment/item_icons.h"
#include "game/heroes/inventory/item_popup_links.h"

class Hero;
class Item;

class ItemPopup : public PopupUIComponent {
 public:
  static constexpr float kUpgradeLock = 0.5f;

  lb::Ref<ButtonControl> upgradeBtn;
  lb::Ref<lb::Text> itemNameText, levelText, infoText;
  lb::Ref<ItemIcon> icon;  // the picture with the level's border
  Item* itemConnect = nullptr;
  bool canUpgrade = false;
  bool isUpgrading = false;  // the 0.5 s lock after an upgrade
  ItemPopupLinks links;

  // Opens the popup for a worn slot of `hero`; null when the scene has no
  // item popup or the slot wears nothing.
  static ItemPopup* Open(Hero& hero, int slotIndex);

  void Setup(int slotIndex);
  // Whether the upgrade is affordable, and the button's look to match.
  bool CheckEnoughCrystalUpgrade();
  void UpgradeEvent();
  void UnequipEvent();
  void ChangeItemEvent();
  void TurnoffPopup() override;

  Hero* HeroShown() const;
  int SlotShown() const { return slotShown_; }

 protected:
  void OnHide() override;

 private:
  lb::Routine UnlockUpgradeLater();

  lb::Ref<Hero> hero_;
  int slotShown_ = 0;
};

// A slot of the hero detail screen pressed: the item popup when the slot
// wears an item, else the inventory popup.
void OpenEquipmentSlot(Hero& hero, int slotIndex);
