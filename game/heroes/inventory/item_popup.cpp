/*
 * Runs the popup for a single worn item: Open checks the slot, brings the popup up, stores the
 * hero and lets Setup read the item and draw its card. The three buttons then act on that stored
 * hero, slot and item. An upgrade ends by running Setup again on the same slot, so the card, the
 * price and canUpgrade are all read afresh. Taking the item off ends in TurnoffPopup, which also
 * has the detail screen redraw the slot.
 */
#include "game/heroes/inventory/item_popup.h"

#include <string>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/battle/heroes/hero.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/inventory/inventory_popup.h"
#include "game/heroes/inventory/item_card.h"

namespace {
constexpr const char* kUpgradeSource = "evolve_item";
constexpr float kPulseScale = 1.1f;
constexpr float kPulseUp = 0.25f;
constexpr float kPulseDown = 0.2f;

// Run before a slot is cast to size_t: a negative index would otherwise wrap to a huge one.
bool ValidSlot(int slot) { return slot >= 0 && slot < Hero::kItemSlots; }
}  // namespace

ItemPopup* ItemPopup::Open(Hero& hero, int slotIndex) {
  if (!ValidSlot(slotIndex) || !hero.itemDatas[static_cast<size_t>(slotIndex)]) return nullptr;
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  ItemPopup* p = popups ? popups->ShowPopup<ItemPopup>(PopupType::ITEM_POPUP) : nullptr;
  if (!p) return nullptr;
  // The hero goes in before Setup, which reads the slot through HeroShown and would otherwise use
  // an earlier hero or the links' current one.
  p->hero_ = lb::Ref<Hero>(&hero);
  p->Setup(slotIndex);
  return p;
}

void OpenEquipmentSlot(Hero& hero, int slotIndex) {
  if (!ValidSlot(slotIndex)) return;
  if (hero.itemDatas[static_cast<size_t>(slotIndex)]) ItemPopup::Open(hero, slotIndex);
  else InventoryPopup::Open(hero, slotIndex);
}

Hero* ItemPopup::HeroShown() const {
  if (Hero* h = hero_.TryGet()) return h;
  return links.CurrentHero();
}

void ItemPopup::Setup(int slotIndex) {
  if (!ValidSlot(slotIndex)) return;
  slotShown_ = slotIndex;
  Hero* hero = HeroShown();
  // Null for an empty slot; the card then keeps its last texts, while canUpgrade turns false and
  // the button handlers do nothing.
  itemConnect = hero ? hero->itemDatas[static_cast<size_t>(slotIndex)] : nullptr;
  if (itemConnect) ShowItemCard(*itemConnect, icon, itemNameText, levelText, infoText);
  canUpgrade = CheckEnoughCrystalUpgrade();
}

bool ItemPopup::CheckEnoughCrystalUpgrade() {
  ButtonControl* button = upgradeBtn.TryGet();
  if (!itemConnect) return false;
  // Tested before the price, so no price is asked for at the top level.
  if (itemConnect->level >= Item::kMaxLevel) {
    if (button) button->SetMaxBtn();
    return false;
  }
  const BigNumber price = Formulas::CrystalUpgradeItem(itemConnect->level);
  if (button) button->SetCoinText(price.ToString() + DefaultValue::CRYSTAL_ICON);
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  // An exact match is enough: a price of 50 passes with 50 crystals. Without a wallet the answer
  // is no.
  const bool enough = wallet && price <= wallet->crystal;
  if (button) {
    if (enough) button->SetEnoughBtn(false);
    else button->SetNotEnoughCoinBtn(false);
  }
  return enough;
}

void ItemPopup::UpgradeEvent() {
  if (!canUpgrade || isUpgrading || !itemConnect) return;
  Hero* hero = HeroShown();
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  if (!hero || !wallet) return;
  // The look was decided at setup; the wallet may have changed since.
  const BigNumber price = Formulas::CrystalUpgradeItem(itemConnect->level);
  if (itemConnect->level >= Item::kMaxLevel || wallet->crystal < price) {
    canUpgrade = CheckEnoughCrystalUpgrade();
    return;
  }
  // Locked before anything is spent, so a second press within kUpgradeLock stops at the first
  // test.
  isUpgrading = true;
  StartRoutine(UnlockUpgradeLater());
  // The item's record is written before the wallet's: a kill between the
  // two leaves the upgrade unpaid rather than the crystals lost.
  hero->UpgradeItemLogic(*itemConnect);
  wallet->ChangeMoney(Currency::CRYSTAL, -price);

  if (lb::Text* text = infoText.TryGet()) {
    lb::SceneObject* o = &text->Owner();
    // A pulse still running on this label is dropped, so two never scale it at once.
    lb::Tween::KillTarget(o);
    lb::Ref<ItemPopup> self(this);
    lb::Sequence s = lb::Tween::NewSequence();
    s.Append(lb::Tween::Scale(o, kPulseScale, kPulseUp));
    // The card is redrawn at the peak of the pulse, 0.25 s in. The whole pulse takes 0.25 + 0.2 =
    // 0.45 s, just inside the 0.5 s lock. The slot is read when the callback runs, not when the
    // upgrade was pressed.
    s.AppendCallback([self] {
      if (ItemPopup* p = self.TryGet()) p->Setup(p->slotShown_);
    });
    s.Append(lb::Tween::Scale(o, 1.0f, kPulseDown));
    s.SetTarget(lb::Ref<lb::Object>(o));
  } else {
    Setup(slotShown_);
  }
  // The price was taken before the level rose, so this reports what was paid and not the next
  // level's price.
  links.CashFlowCrystalSpend(kUpgradeSource, price.ToInt());
}

lb::Routine ItemPopup::UnlockUpgradeLater() {
  co_await lb::WaitSeconds(kUpgradeLock);
  isUpgrading = false;
}

void ItemPopup::UnequipEvent() {
  Hero* hero = HeroShown();
  if (!hero || !itemConnect) return;
  Item* item = itemConnect;
  hero->UnEqipItem(slotShown_);
  // The slot is emptied and the item's state changed before the refresh and the event, so whoever
  // reacts to them finds the item already off.
  RuntimeStorage::ChangeStateAItem(*item, ItemState::UNEQUIP, Hero::ItemLinks());
  itemConnect = nullptr;
  Hero::RefreshItemCanEquip();
  EventManager::CallEvent(GameEvent::EQUIP_ITEM);
  TurnoffPopup();
}

void ItemPopup::ChangeItemEvent() {
  if (Hero* hero = HeroShown()) InventoryPopup::Open(*hero, slotShown_);
}

void ItemPopup::TurnoffPopup() {
  // The detail screen is updated through the links after the base has closed the popup; links left
  // unbound do nothing.
  PopupUIComponent::TurnoffPopup();
  links.RefreshHeroInfoText();
  links.SetupAEquipment(slotShown_);
}

void ItemPopup::OnHide() {
  // The lock's routine stops with the popup; a later opening starts unlocked.
  isUpgrading = false;
  PopupUIComponent::OnHide();
}
