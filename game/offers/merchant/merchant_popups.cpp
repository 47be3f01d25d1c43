/*
 * Runs the merchant's two popups: one sells or gives booster units, the other spends units stored
 * earlier. The buy popup asks the manager how the next unit is sold, shows the matching button,
 * and grants after taking gems or when a video has finished. The use-units popup takes units out
 * of the saved record and passes them on as given ones. Purchases and stored units both go through
 * GrantMerchantUnits, whereas the tutorial gift calls the manager directly with plain seconds.
 * Init must run before a popup is shown, since it sets the item the rest works on.
 */
#include "game/offers/merchant/merchant_popups.h"

#include <algorithm>
#include <cctype>

#include "game/core/audio/sound_manager.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_manager.h"

namespace {
void Click() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}
template <class C>
void Show(const lb::Ref<C>& c, bool on) {
  // A scene object is switched itself, a component through its owner; an empty reference is
  // skipped.
  if (C* x = c.TryGet()) {
    if constexpr (std::is_same_v<C, lb::SceneObject>) x->SetActive(on);
    else x->Owner().SetActive(on);
  }
}
void SetText(const lb::Ref<lb::Text>& t, const std::string& s) {
  if (lb::Text* x = t.TryGet()) x->SetText(s);
}
// The face and the state of a plus or minus button.
void SetStep(const lb::Ref<lb::Button>& b, bool on, const std::string& active, const std::string& inactive) {
  lb::Button* x = b.TryGet();
  if (!x) return;
  x->interactable = on;
  // The face is optional: a button without an image still changes its state.
  if (auto* face = x->Owner().GetComponent<lb::Image>()) face->sprite = on ? active : inactive;
}
// "gold_bag", "auto_tap", ...: the item's name in lower case.
std::string LowerName(MerchantItem item) {
  std::string s(kMerchantItemNames.Name(item));
  // The character goes through unsigned char because std::tolower is undefined for negative
  // values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
std::string Duration(const std::string& description, int minutes) {
  return description + " \nDuration " + std::to_string(minutes) + " minutes.";
}
int Gems() {
  CoinSystem* w = CoinSystem::Instance().TryGet();
  return w ? w->GetGem() : 0;
}
}  // namespace

// Bought units count against the day's stock, given ones do not. The currency passed is only a
// filler, as the manager ignores it.
void GrantMerchantUnits(MerchantManager& m, MerchantItem item, int bought, int given) {
  switch (item) {
    case MerchantItem::GOLD_BAG: m.DoMerchantGoldBag(Currency::GOLD, bought, given, 0); return;
    case MerchantItem::AUTO_TAP: m.DoMerchantAutoTap(Currency::GOLD, bought, given, 0); return;
    case MerchantItem::SPEED_UP: m.DoMerchantSpeedUp(Currency::GOLD, bought, given, 0); return;
    case MerchantItem::FRENZY: m.DoMerchantFrenzy(Currency::GOLD, bought, given, 0); return;
    case MerchantItem::AUTO_SKILL: m.DoMerchantAutoSkill(Currency::GOLD, bought, given, 0); return;
    default: return;
  }
}

// ---- the buy popup ----

void MerchantPopupController::Init(MerchantItem item, bool forTut, bool openForShotcut) {
  merchantItem = item;
  isForTut = forTut;
  isOpenForShotcut = openForShotcut;
}

void MerchantPopupController::OnShow() {
  if (isForTut) {
    // The tutorial flag serves one showing; the next one is an ordinary sale unless Init sets it
    // again.
    isForTut = false;
    if (merchantItem == MerchantItem::AUTO_TAP) FreeAutoTapForTutorial();
    else if (merchantItem == MerchantItem::GOLD_BAG) FreeGoldBagForTutorial();
  } else {
    SetupTime();
  }
  PopupUIComponent::OnShow();
}

void MerchantPopupController::SetbtnAdd(bool on) { SetStep(btnAddMoreItem, on, sprButtonActive, sprButtonDeactive); }
void MerchantPopupController::SetbtnSub(bool on) { SetStep(btnSubMoreItem, on, sprButtonActive, sprButtonDeactive); }

// Also runs after each purchase, as the unit just bought may have been the last for a video or the
// last of the day.
void MerchantPopupController::SetupTime() {
  Show(btnFree, false);
  MerchantManager* m = MerchantManager::Instance().TryGet();
  if (!m) return;
  currency = m->GetCurrentcyOfMerchantItemWhenBuy(merchantItem);
  merChantStaticItem = m->GetMerChantStaticData(merchantItem);
  // The popup's own entry: its buyedTime is the number chosen here, starting at 1, not the number
  // bought today.
  merchantBuyed = MerchantBuyed(merchantItem, 1, 0, 0);
  switch (currency) {
    case Currency::VIDEO:
      SetbtnAdd(false);
      SetbtnSub(false);
      Show(SoldOut, false);
      Show(btnBuyByCrystal, false);
      Show(btnBuyByVideo, true);
      break;
    case Currency::GEM:
      SetbtnSub(false);
      // Plus needs room for a second unit. With a day total of 4 and 2 bought, 2 are left and it
      // is on; with 3 bought it is off.
      SetbtnAdd(merChantStaticItem.GetMaximumBuy() - m->GetMerchantBuyed(merchantItem).buyedTime > 1);
      Show(SoldOut, false);
      Show(btnBuyByVideo, false);
      Show(btnBuyByCrystal, true);
      break;
    default:
      SetbtnSub(false);
      SetbtnAdd(false);
      Show(btnBuyByCrystal, false);
      Show(btnBuyByVideo, false);
      Show(SoldOut, true);
      // Sold out leaves early, so the name, icon and count stay as they were.
      return;
  }
  SetText(textItemName, merChantStaticItem.itemName);
  // Needs the currency, the catalogue row and the chosen count, all set above.
  ShowCount();
  if (lb::Image* icon = rawImageItemIcon.TryGet()) icon->sprite = BoosterIcons::SpriteOf(merchantItem);
  maximumBuyItemWithCurrency = merChantStaticItem.GetMaximumBuyOneTime(currency);
}

void MerchantPopupController::ShowCount() {
  int c = merchantBuyed.buyedTime;
  SetText(textNumberBuy, std::to_string(c));
  // Multiplied before the division, so part minutes add up: 2 units of 90 seconds give 180 / 60 =
  // 3 minutes. This is the catalogue's time, without the artifacts' bonus.
  SetText(textDescription, Duration(merChantStaticItem.desctiption, merChantStaticItem.usedTime * c / 60));
  // Only the gem button carries a price.
  if (currency != Currency::GEM) return;
  int total = c * merChantStaticItem.GetCostByCurrency(Currency::GEM);
  // A price above the wallet is shown in red, but the button stays as it is; EventBuyMerchant does
  // the actual check.
  SetText(textBtnBuy, Gems() < total ? "<color=#E52828>BUY \n " + std::to_string(total) + "</color> <sprite=3>"
                                     : "BUY \n " + std::to_string(total) + " <sprite=3>");
}

void MerchantPopupController::EventAddMoreItem() {
  Click();
  MerchantManager* m = MerchantManager::Instance().TryGet();
  int b = m ? m->GetMerchantBuyed(merchantItem).buyedTime : 0;
  // A reference, so the step changes the popup's entry, which ShowCount reads.
  int& c = merchantBuyed.buyedTime;
  int dayTotal = merChantStaticItem.GetMaximumBuy();
  if (c + 1 <= maximumBuyItemWithCurrency || c + b + 1 <= dayTotal) {
    c += 1;
    ShowCount();
  }
  // Plus goes off as soon as either limit is reached. With 2 bought today, a day total of 4 and 2
  // chosen, 2 + 2 reaches 4 and it goes off even if one purchase could hold more.
  SetbtnAdd(!(c >= maximumBuyItemWithCurrency || c + b >= dayTotal));
  SetbtnSub(true);
}

void MerchantPopupController::EventSubItem() {
  Click();
  int& c = merchantBuyed.buyedTime;
  // The choice never drops below 1: from 2 it goes to 1 and minus turns off.
  if (c - 1 > 0) {
    c -= 1;
    ShowCount();
  }
  SetbtnAdd(true);
  SetbtnSub(c > 1);
}

void MerchantPopupController::Reload() {
  if (MerchantUITabControl* t = tab.TryGet()) t->ReloadAllItem();
}

void MerchantPopupController::GrantBought(int count) {
  if (MerchantManager* m = MerchantManager::Instance().TryGet()) GrantMerchantUnits(*m, merchantItem, count, 0);
}

void MerchantPopupController::EventBuyMerchant() {
  Click();
  // Copied now, because SetupTime puts the chosen count back to 1 after the purchase.
  int c = merchantBuyed.buyedTime;
  if (currency == Currency::GEM) {
    int total = c * merChantStaticItem.GetCostByCurrency(Currency::GEM);
    CoinSystem* wallet = CoinSystem::Instance().TryGet();
    // The wallet is read again, as its gems may have changed since the price was drawn. Too few
    // gems change nothing but the redrawn rows, and the popup stays open.
    if (!wallet || wallet->GetGem() < total) {
      Reload();
      return;
    }
    wallet->SetGem(wallet->GetGem() - total);
    GrantBought(c);
    if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
      a->SendEventInGameCashFlow("merchant_" + LowerName(merchantItem), Currency::GEM, total, TypeUsed::Spend);
    // The rows and the popup are redrawn after the grant, so both show the new bought count.
    Reload();
    SetupTime();
    CloseAllTabWhenbuyDone();
    return;
  }
  if (currency != Currency::VIDEO) return;
  VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
  if (!video) return;
  // The video ends later, when the popup may be gone or set to another item. The callback
  // therefore holds a reference it can test, and its own copies of the item, count and offer name.
  lb::Ref<MerchantPopupController> self(this);
  MerchantItem item = merchantItem;
  std::string offer = "merchant_" + LowerName(item);
  video->CallshowVideo(
      LowerName(item),
      [self, item, c, offer] {
        MerchantPopupController* p = self.TryGet();
        AnalyticsServices* a = AnalyticsServices::Instance().TryGet();
        if (a && item == MerchantItem::GOLD_BAG) a->SendNoParam("ads_offer_goldbag_mystery_clickAds");
        if (a && item == MerchantItem::AUTO_TAP) a->SendNoParam("ads_offer_autotap_mystery_clickAds");
        // Every booster the catalogue sells for a video is granted for it.
        if (MerchantManager* m = MerchantManager::Instance().TryGet()) GrantMerchantUnits(*m, item, c, 0);
        // The popup is needed only for the redraw and the closing; the grant above does not depend
        // on it.
        if (p) {
          p->Reload();
          p->SetupTime();
          p->CloseAllTabWhenbuyDone();
        }
        if (a) a->SendEventVideoAds(offer, AdsResult::Completed);
      },
      [offer] {
        // A failed video is only reported; nothing is granted and the popup stays as it is.
        if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet()) a->SendEventVideoAds(offer, AdsResult::Error);
      });
}

// Only draws the gift; the time itself is given by EventFree. The minutes are display text and
// have to agree with the seconds there.
void MerchantPopupController::FreeGift(int minutes) {
  MerchantManager* m = MerchantManager::Instance().TryGet();
  if (m) merChantStaticItem = m->GetMerChantStaticData(merchantItem);
  merchantBuyed = MerchantBuyed(merchantItem, 1, 0, 0);
  maximumBuyItemWithCurrency = 1;
  // The free button replaces both buy buttons; SetupTime hides it again for an ordinary sale.
  Show(btnFree, true);
  SetbtnAdd(false);
  SetbtnSub(false);
  Show(SoldOut, false);
  Show(btnBuyByCrystal, false);
  Show(btnBuyByVideo, false);
  SetText(textItemName, merChantStaticItem.itemName);
  SetText(textDescription, Duration(merChantStaticItem.desctiption, minutes));
  SetText(textNumberBuy, "1");
  if (lb::Image* icon = rawImageItemIcon.TryGet()) icon->sprite = BoosterIcons::SpriteOf(merchantItem);
}

void MerchantPopupController::FreeGoldBagForTutorial() { FreeGift(5); }
void MerchantPopupController::FreeAutoTapForTutorial() { FreeGift(10); }

void MerchantPopupController::EventFree() {
  MerchantManager* m = MerchantManager::Instance().TryGet();
  // No units, only bonus seconds: the artifacts' factor multiplies 0, so exactly 600 seconds are
  // given, the 10 minutes shown. Neither the day's stock nor the achievement moves.
  if (m && merchantItem == MerchantItem::AUTO_TAP) m->DoMerchantAutoTap(Currency::GOLD, 0, 0, 600);
  // 300 seconds, matching the 5 minutes that FreeGoldBagForTutorial shows.
  if (m && merchantItem == MerchantItem::GOLD_BAG) m->DoMerchantGoldBag(Currency::GOLD, 0, 0, 300);
  CloseAllTabWhenbuyDone();
}

void MerchantPopupController::CloseAllTabWhenbuyDone() {
  // Only a popup opened from a shortcut button has a dot to hide.
  if (isOpenForShotcut && links.hideShortcutDot) links.hideShortcutDot(merchantItem);
  PopupUIComponent::TurnoffPopup();
  // The popup's own routines stop when it hides, so the panel's close waits
  // on the merchant, which stays.
  if (MerchantManager* m = MerchantManager::Instance().TryGet()) m->StartRoutine(CloseTabLater());
}

// Runs on the merchant and can outlast the popup's showing, so it uses none of the popup's
// members; keep it that way.
lb::Routine MerchantPopupController::CloseTabLater() {
  co_await WaitForSecondCache::GetWFSCache(0.2f);
  if (TabMenuControl* tabs = TabMenuControl::Instance().TryGet()) tabs->InactiveCurrentTab();
}

// ---- the use-units popup ----

void MerchantPopupConfirm::Init(MerchantItem item, const std::string& icon, Action callback) {
  time = 1;
  merchantItem = item;
  // Kinds not listed here get the last title.
  const char* title = item == MerchantItem::AUTO_TAP     ? "Auto Tap"
                      : item == MerchantItem::FRENZY     ? "Frenzy"
                      : item == MerchantItem::AUTO_SKILL ? "Auto Skill"
                      : item == MerchantItem::SPEED_UP   ? "Speed Up"
                                                         : "Gold Bag";
  SetText(tmeshTitle, title);
  // A copy taken at opening. It sets the limits of plus and minus, while UseUnits looks at the
  // live record.
  if (MerchantManager* m = MerchantManager::Instance().TryGet()) merchantBuyed = m->GetMerchantBuyed(item);
  SetText(tmeshTime, "1");
  if (lb::Image* i = rawIcon.TryGet()) i->sprite = icon;
  SetbtnSub(false);
  // One unit is chosen already, so plus needs at least a second one in store.
  SetbtnAdd(merchantBuyed.storeTime > 1);
  action = std::move(callback);
  Confirm();
}

void MerchantPopupConfirm::SetbtnAdd(bool on) { SetStep(btnAddMoreItem, on, sprButtonActive, sprButtonDeactive); }
void MerchantPopupConfirm::SetbtnSub(bool on) { SetStep(btnSubMoreItem, on, sprButtonActive, sprButtonDeactive); }

void MerchantPopupConfirm::EventAddMoreItem() {
  Click();
  // With 3 stored, the first press gives 2 and plus stays on; the second gives 3, and since 4
  // would be too many, it goes off.
  if (merchantBuyed.storeTime >= time + 1) {
    time += 1;
    SetText(tmeshTime, std::to_string(time));
    if (merchantBuyed.storeTime < time + 1) SetbtnAdd(false);
  }
  SetbtnSub(true);
}

void MerchantPopupConfirm::EventSubItem() {
  Click();
  if (time - 1 > 0) {
    time -= 1;
    SetText(tmeshTime, std::to_string(time));
  }
  // Minus goes off at 1, the smallest number that can be used.
  SetbtnSub(time > 1);
  SetbtnAdd(true);
}

void MerchantPopupConfirm::Confirm() {
  lb::Button* b = btnConfirm.TryGet();
  if (!b) return;
  // Init binds the button each time the popup is set up; without the removal, one press would
  // spend units once for every earlier opening.
  b->onClick.RemoveAllListeners();
  lb::Ref<MerchantPopupConfirm> self(this);
  b->onClick.AddListener([self] {
    MerchantPopupConfirm* p = self.TryGet();
    if (!p) return;
    // Units are spent before the callback, so that a caller redrawing its counts sees the reduced
    // store; the popup closes last.
    p->UseUnits();
    if (p->action) p->action();
    p->TurnoffPopup();
  });
}

void MerchantPopupConfirm::UseUnits() {
  MerchantManager* m = MerchantManager::Instance().TryGet();
  MerchantRuntimeDataPersistent* record = MerchantRecords::merchantRuntimeDataPersistent().get();
  if (!m || !record) return;
  // Points into the record itself, so the subtraction below changes what is saved.
  MerchantBuyed* entry = record->merchantRuntimeData.Find(merchantItem);
  if (!entry || entry->storeTime <= 0) return;
  // The store may have shrunk since the popup opened: with 3 chosen and 2 left, 2 are used.
  int units = std::min(time, entry->storeTime);
  entry->SubStoreTime(units);
  // The grant saves the record, stored units and all.
  GrantMerchantUnits(*m, merchantItem, 0, units);
}
