/*
 * Runs the inventory popup for one equipment slot of one hero. Open refreshes the lists of free
 * items, picks a mode from whether something is worn and whether anything is free, and
 * ShowInventory arranges the areas to match. The slot and the worn item are remembered, because a
 * row's button later calls Equip, which swaps the items, updates the other views and closes the
 * popup. Items are held as plain pointers and are not owned here.
 */
#include "game/heroes/inventory/inventory_popup.h"

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/battle/heroes/hero.h"
#include "game/core/balance/default_value.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/inventory/item_card.h"
#include "game/heroes/inventory/item_popup.h"

namespace {
// Seconds: the warning appears quickly and takes much longer to go, 1.15 in total.
constexpr float kWarningIn = 0.15f;
constexpr float kWarningOut = 1.0f;

// Calls the object only when its state really changes, so arranging the same mode again does not
// switch areas off and on.
void SetActive(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* obj = o.TryGet(); obj && obj->ActiveSelf() != on) obj->SetActive(on);
}

void SetText(const lb::Ref<lb::Text>& t, const std::string& value) {
  if (lb::Text* text = t.TryGet()) text->SetText(value);
}

// Guards the casts to size_t below: a negative slot would turn into a huge index.
bool ValidSlot(int slot) { return slot >= 0 && slot < Hero::kItemSlots; }
}  // namespace

// What an item card shows: kind name, "Level n", the effect at that level.
void ShowItemCard(const Item& item, const lb::Ref<ItemIcon>& icon, const lb::Ref<lb::Text>& name,
                  const lb::Ref<lb::Text>& level, const lb::Ref<lb::Text>& detail) {
  // An unknown index gives no definition; the name and detail are then blank, while the level is
  // still shown.
  const ItemSO* so = EquipmentManager::Find(item.dataIndex);
  if (ItemIcon* i = icon.TryGet()) i->Show(item.dataIndex, item.level);
  SetText(name, so ? so->GetName() : "");
  // Stored levels start at 0 and are shown from 1, so a stored 4 reads as level 5. The description
  // lookup takes the stored value unchanged.
  SetText(level, DefaultValue::LEVEL_TEXT_3 + std::to_string(item.level + 1));
  SetText(detail, so ? so->GetDescriptionByLevel(item.level) : "");
}

// ---- One row ------------------------------------------------------------------

void ItemBarUI::Setup(Item& item) {
  // Keeps only the address, so the item must outlive the row's use of it. A reused row is pointed
  // at its new item here.
  itemConnect = &item;
  ShowItemCard(item, iconItem, itemNameText, itemLevelText, itemDetailText);
}

void ItemBarUI::EquipItem() {
  // Does nothing until Setup has given the row an item.
  if (!itemConnect) return;
  if (InventoryPopup* p = popup.TryGet()) p->Equip(*itemConnect);
}

// ---- The popup ----------------------------------------------------------------

InventoryPopup::InventotyTypeShow InventoryPopup::ModeFor(bool worn, bool freeItems) {
  // The enum names are easy to misread. DONT_HAVE_ITEM means something is worn but nothing else is
  // free, and DONT_USE_ITEM means free items exist but none is worn.
  if (worn) return freeItems ? InventotyTypeShow::HAVE_AND_USE_ITEM : InventotyTypeShow::DONT_HAVE_ITEM;
  return freeItems ? InventotyTypeShow::DONT_USE_ITEM : InventotyTypeShow::DONT_HAVE_ITEM_AND_DONT_USE;
}

InventoryPopup* InventoryPopup::Open(Hero& hero, int slotIndex) {
  // A bad slot is turned away before any popup is opened.
  if (!ValidSlot(slotIndex)) return nullptr;
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  InventoryPopup* p = popups ? popups->ShowPopup<InventoryPopup>(PopupType::INVENTORY_POPUP) : nullptr;
  if (!p) return nullptr;
  // Must be set before ShowInventory, which reads the worn item through HeroShown.
  p->hero_ = lb::Ref<Hero>(&hero);
  // Rebuilds the per-slot lists of free items, which both the mode choice below and InitItemList
  // read.
  Hero::RefreshItemCanEquip();
  const bool worn = hero.itemDatas[static_cast<size_t>(slotIndex)] != nullptr;
  p->ShowInventory(ModeFor(worn, !Hero::slotsCanEquip()[static_cast<size_t>(slotIndex)].empty()), slotIndex);
  return p;
}

// Prefers the hero given to Open, and falls back to the scene's current hero when that reference
// is empty or its hero is gone.
Hero* InventoryPopup::HeroShown() const {
  if (Hero* h = hero_.TryGet()) return h;
  return links.CurrentHero();
}

void InventoryPopup::ShowInventory(InventotyTypeShow typeShow, int slotIndex) {
  if (!ValidSlot(slotIndex)) return;
  // Equip works on this slot later, when a row is pressed, so it has to match what is on display.
  slotShown_ = slotIndex;
  typeShown_ = typeShow;
  for (const lb::Ref<ItemIcon>& icon : emptySlotIcons)
    if (ItemIcon* i = icon.TryGet()) i->ShowEmpty(slotIndex);
  switch (typeShow) {
    case InventotyTypeShow::HAVE_AND_USE_ITEM: ShowHaveItem(slotIndex); break;
    case InventotyTypeShow::DONT_HAVE_ITEM_AND_DONT_USE: ShowDontHaveAndDontUseItem(); break;
    case InventotyTypeShow::DONT_USE_ITEM: ShowDontUseItem(slotIndex); break;
    case InventotyTypeShow::DONT_HAVE_ITEM: ShowDontHaveItem(slotIndex); break;
  }
}

namespace {
// The worn-item area: child 0 the look of no worn item, child 1 the card.
void ShowWornArea(const lb::Ref<lb::SceneObject>& area, bool shown, bool card) {
  SetActive(area, shown);
  lb::SceneObject* a = area.TryGet();
  if (!a || !shown || a->ChildCount() < 2) return;
  if (a->Child(0)->ActiveSelf() == card) a->Child(0)->SetActive(!card);
  if (a->Child(1)->ActiveSelf() != card) a->Child(1)->SetActive(card);
}
}  // namespace

// Like the other three mode methods, it sets every area explicitly, on or off, so nothing remains
// from the mode shown before.
void InventoryPopup::ShowHaveItem(int slot) {
  ShowWornArea(itemEquipContainer, true, true);
  SetActive(itemListContainer, true);
  SetActive(dontItemContainer, false);
  SetActive(emptyContainer, false);
  SetActive(getItemBtnContainer, false);
  SetItemEquip(slot);
  InitItemList(slot);
}

void InventoryPopup::ShowDontHaveAndDontUseItem() {
  ShowWornArea(itemEquipContainer, false, false);
  SetActive(itemListContainer, false);
  SetActive(dontItemContainer, false);
  SetActive(emptyContainer, true);
  SetActive(getItemBtnContainer, true);
  // Tells Equip that there is nothing to take off first.
  itemEqipped = nullptr;
}

void InventoryPopup::ShowDontUseItem(int slot) {
  ShowWornArea(itemEquipContainer, true, false);
  SetActive(itemListContainer, true);
  SetActive(dontItemContainer, false);
  SetActive(emptyContainer, false);
  SetActive(getItemBtnContainer, false);
  itemEqipped = nullptr;
  InitItemList(slot);
}

void InventoryPopup::ShowDontHaveItem(int slot) {
  ShowWornArea(itemEquipContainer, true, true);
  SetActive(itemListContainer, false);
  SetActive(dontItemContainer, true);
  SetActive(emptyContainer, false);
  SetActive(getItemBtnContainer, true);
  // The list is hidden in this mode, so its rows are not refilled and only the worn card is
  // updated.
  SetItemEquip(slot);
}

void InventoryPopup::SetItemEquip(int slot) {
  Hero* hero = HeroShown();
  // Becomes null without a hero, with a bad slot or with nothing worn; the card then keeps its old
  // contents.
  itemEqipped = hero && ValidSlot(slot) ? hero->itemDatas[static_cast<size_t>(slot)] : nullptr;
  if (itemEqipped) ShowItemCard(*itemEqipped, itemIcon, itemNameText, itemLevelText, itemDetailText);
}

// Reuses existing rows before creating more. All are switched off first, then one is switched on
// per item: with 5 rows and 3 items, two stay hidden; with 7 items, two new rows are made.
void InventoryPopup::InitItemList(int slot) {
  lb::SceneObject* content = contentItemList.TryGet();
  if (!content || !ValidSlot(slot)) return;
  std::vector<ItemBarUI*> pool;
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    lb::SceneObject* c = content->Child(i);
    // A row already marked for destruction must not be handed out again.
    if (c->IsDestroying()) continue;
    c->SetActive(false);
    if (auto* row = c->GetComponent<ItemBarUI>()) pool.push_back(row);
  }
  size_t next = 0;
  // Inventory order: the order the items were won.
  for (Item* item : Hero::slotsCanEquip()[static_cast<size_t>(slot)]) {
    ItemBarUI* row = next < pool.size() ? pool[next++] : nullptr;
    if (!row && itemContainerTemplate) row = itemContainerTemplate->Instantiate(content)->GetComponent<ItemBarUI>();
    if (!row) return;
    row->Owner().SetLocalScale(localScaleItemContainer);
    row->Owner().SetActive(true);
    // The shared template cannot know which popup a row belongs to, and without this the equip
    // button does nothing.
    row->popup = lb::Ref<InventoryPopup>(this);
    row->Setup(*item);
  }
}

std::vector<ItemBarUI*> InventoryPopup::Rows() const {
  std::vector<ItemBarUI*> out;
  if (lb::SceneObject* content = contentItemList.TryGet())
    for (size_t i = 0; i < content->ChildCount(); ++i)
      if (lb::SceneObject* c = content->Child(i); c->ActiveInHierarchy() && !c->IsDestroying())
        if (auto* row = c->GetComponent<ItemBarUI>()) out.push_back(row);
  return out;
}

void InventoryPopup::Equip(Item& item) {
  Hero* hero = HeroShown();
  // A row left from an earlier opening may name an item worn since.
  if (!hero || item.state == ItemState::EQUIPED) return;
  const int slot = slotShown_;
  // The old item leaves the hero and is marked UNEQUIP before the new one goes on. The first-equip
  // pref is written only on the other path, where the slot was empty.
  if (itemEqipped) {
    Item* worn = itemEqipped;
    hero->UnEqipItem(slot);
    RuntimeStorage::ChangeStateAItem(*worn, ItemState::UNEQUIP, Hero::ItemLinks());
    hero->EquipItemToHero(item);
  } else {
    hero->EquipItemToHero(item);
    if (!StaticVariable::HasPlayerPref(kFirstEquipItem)) StaticVariable::SavePlayerPref(kFirstEquipItem, 1);
  }
  links.SetupAEquipment(slot);
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  // If the item popup is open as well, it is set up again for this slot so that it shows the new
  // item.
  if (ItemPopup* shown = popups ? popups->GetPopup<ItemPopup>(PopupType::ITEM_POPUP) : nullptr; shown && shown->IsOpen())
    shown->Setup(slot);
  // Comes before the event, so listeners find lists that already reflect the swap.
  Hero::RefreshItemCanEquip();
  EventManager::CallEvent(GameEvent::EQUIP_ITEM);
  TurnoffPopup();
}

void InventoryPopup::OpenTabChest() {
  // The pref acts as the shop's unlock flag. While it is missing, the popup stays open and only
  // the warning appears.
  if (!StaticVariable::HasPlayerPref(StaticVariable::SHOTCUT_SHOP)) {
    ShowWarningText();
    return;
  }
  TurnoffPopup();
  links.OpenTabChest();
}

void InventoryPopup::ShowWarningText() {
  lb::Text* warning = _warningText.TryGet();
  if (!warning) return;
  // Stops a warning still running from an earlier press, whose closing callback would otherwise
  // hide the new one halfway.
  lb::Tween::KillTarget(warning);
  warning->Owner().SetActive(true);
  lb::Color c = warning->color;
  c.a = 0;
  warning->color = c;
  lb::Ref<lb::Text> ref(warning);
  lb::Sequence s = lb::Tween::NewSequence();
  s.Append(lb::UiTween::Fade(warning, 1, kWarningIn));
  // InQuint holds the text before dropping it: halfway through, only 0.5 to the fifth power, about
  // 3%, of the fade is done.
  s.Append(lb::UiTween::Fade(warning, 0, kWarningOut).SetEase(lb::Ease::InQuint));
  // Captures a reference and not the raw pointer, because the label may be gone by the time the
  // sequence ends.
  s.AppendCallback([ref] {
    if (lb::Text* t = ref.TryGet()) t->Owner().SetActive(false);
  });
  s.SetTarget(lb::Ref<lb::Object>(warning));
}

void InventoryPopup::TurnoffPopup() {
  // Equip and OpenTabChest also close through here, so the hero's info text is refreshed on those
  // paths too.
  links.RefreshHeroInfoText();
  PopupUIComponent::TurnoffPopup();
}

lb::SceneObject* InventoryPopup::GetEquipBtn() const {
  std::vector<ItemBarUI*> rows = Rows();
  // A row needs at least three children, since the button is the third. With no visible row the
  // result is null.
  if (rows.empty() || rows.front()->Owner().ChildCount() < 3) return nullptr;
  return rows.front()->Owner().Child(2);
}
