/*
 * Drives one chest row of the shop: which of its open, buy, watch and countdown parts show, and
 * what a tap does. Reload works the state out from the stored chest counts and, for CHEST_COMMON,
 * from the free-chest video count and next time; that row is earned by video, the others cost
 * gems. An owned chest takes priority and is opened instead of bought. A waiting common chest runs
 * IECoolDown, which ends in another Reload. Setup must come first, since chestId picks the branch.
 */
#include "game/store/shop/shop_chest_row.h"

#include "engine/core/log.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/free_chest.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "game/store/shop/shop_row_faces.h"
#include "game/store/shop_manager.h"

using namespace ShopFaces;

namespace {
ShopLinks* Links() {
  ShopManager* s = ShopManager::Instance().TryGet();
  return s ? &s->links : nullptr;
}
template <class T>
T* ShowPopup(PopupType type) {
  // Null without a popup stack, so callers check the result before filling it.
  BackgroundPopup* popups = BackgroundPopup::Instance().TryGet();
  return popups ? popups->ShowPopup<T>(type) : nullptr;
}
}  // namespace

void ShopChestItemUI::Setup(const ChestStaticItem& row) {
  chestId = row.chestID;
  limitBuy = row.limit;
  cost = row.cost;
  currency = row.currency;
  SetText(textName, row.name);
  bool gem = currency == Currency::GEM;
  Show(gobBuy, gem);
  Show(gobWatch, false);
  Show(gobOpen, false);
  Show(gobTimeCountDown, false);
  Reload();
}

// Each of the two returns at once for the other's kind of chest, so one of them does the work.
void ShopChestItemUI::Reload() {
  ReloadButtonChestCommon();
  ReloadBuyButtonChest();
}

void ShopChestItemUI::OnShow() {
  // The page sets its rows up before showing them; a wait starts counting
  // only now.
  if (chestId == ChestId::CHEST_COMMON) ReloadButtonChestCommon();
  // Listeners are added on the first show only; a second gem listener or click handler would react
  // twice to one event.
  if (bound_) return;
  bound_ = true;
  gemListener_ = EventManager::AddListener(GameEvent::CHANGE_GEM, {this, &ShopChestItemUI::ReloadBuyButtonChest});
  if (!btnChest) btnChest = lb::Ref<lb::Button>(Owner().GetComponent<lb::Button>());
  if (lb::Button* b = btnChest.TryGet()) {
    b->onClick.RemoveAllListeners();
    lb::Ref<ShopChestItemUI> self(this);
    b->onClick.AddListener([self] {
      if (ShopChestItemUI* r = self.TryGet()) r->EventChest();
    });
  }
}

void ShopChestItemUI::OnHide() {
  if (chestId != ChestId::CHEST_COMMON || OwnedCommon() > 0) return;
  // Passes the seconds left to the shop's shortcut timer as this row goes out of view; the values
  // are those of the last reload or countdown step.
  if (valueAds <= 2 && second_cd >= 1)
    if (ShopLinks* l = Links(); l && l->chestShortcutTimer) l->chestShortcutTimer(second_cd);
}

// The listener was registered with this row's pointer, and hiding does not drop it, so it has to
// go when the row does.
void ShopChestItemUI::OnDestroy() { gemListener_.Reset(); }

int ShopChestItemUI::OwnedCommon() const {
  return ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total.ToInt();
}

void ShopChestItemUI::ReloadButtonChestCommon() {
  if (chestId != ChestId::CHEST_COMMON) return;
  Show(gobBuy, false);
  if (OwnedCommon() >= 1) {
    Show(gobOpen, true);
    Show(gobNotification, true);
    for (auto* o : {&gobTimeCountDown, &gobWatch, &gobBlackHead, &gobSoldOut}) Show(*o, false);
    return;
  }
  Show(gobOpen, false);
  Show(gobBlackHead, false);
  valueAds = FreeChest::VideosToday();
  int64_t now = CurrentTimeStatic::CurrentTimeInSecond();
  int64_t next = FreeChest::NextTime();
  // With a limit of 3, one video today and a next time 90 s ahead, the row counts down from 90.
  // Once that time is reached the watch button shows, and at 3 videos the row is sold out.
  if (valueAds < limitBuy && now < next) {
    second_cd = static_cast<int>(next - now);
    // Two countdowns would both lower second_cd and run it down at double speed.
    if (!TimeSoldOut.IsEmpty()) StopRoutine(TimeSoldOut);
    // A row built hidden starts counting when it is shown again.
    if (Owner().ActiveInHierarchy()) TimeSoldOut = StartRoutine(IECoolDown());
    SetText(textTimeCoundownForCommonChest, StaticVariable::ConverSecondToHour2(second_cd));
    if (ShopLinks* l = Links()) {
      ShopLinks::Call(l->chestShortcutIcon, false);
      ShopLinks::Call(l->chestShortcutDot, false);
    }
    Show(gobTimeCountDown, true);
    Show(gobWatch, false);
  } else if (valueAds < limitBuy) {
    // BuyChestOnVideo refuses while this is above 0.
    second_cd = 0;
    Show(gobWatch, true);
    Show(gobTimeCountDown, false);
  } else {
    Show(gobTimeCountDown, false);
    Show(gobWatch, true);
    Show(gobBlackHead, true);
    Show(gobSoldOut, true);
  }
  Show(gobNotification, false);
}

void ShopChestItemUI::ReloadBuyButtonChest() {
  if (chestId == ChestId::CHEST_COMMON) return;
  if (ShopRecords::ShopChest().GetChestRuntimeItem(chestId).total > BigNumber(0)) {
    Show(gobOpen, true);
    for (auto* o : {&gobTimeCountDown, &gobBuy, &gobWatch}) Show(*o, false);
    return;
  }
  for (auto* o : {&gobWatch, &gobOpen, &gobTimeCountDown}) Show(*o, false);
  SetText(textCostGem, GemPrice(cost));
  Show(gobBuy, true);
}

void ShopChestItemUI::EventChest() {
  if (ShopRecords::ShopChest().GetChestRuntimeItem(chestId).total > BigNumber(0)) {
    // Without a shop to open it through there is nothing to show the
    // chest in: it is kept.
    ShopLinks* links = Links();
    if (!links || !links->openChest) return;
    // Opens only if UseChest succeeded; Reload then picks the button for the new count.
    if (ShopRecords::ShopChest().UseChest(chestId)) links->OpenChest(chestId);
    Reload();
    return;
  }
  if (chestId == ChestId::CHEST_COMMON) BuyChestOnVideo();
  else BuyChest();
}

void ShopChestItemUI::BuyChestOnVideo() {
  Play(Sound::BUTTON_CLICK);
  // A tap also arrives while the row is waiting or sold out; both cases end here.
  if (valueAds >= limitBuy || second_cd > 0) return;
  std::string placement = ShopManager::ChestPlacement(chestId);
  auto* popup = ShowPopup<PopupConfirmBuyShopChest>(PopupType::CONFIRM_BUY_SHOP_CHEST_POPUP);
  if (!popup) return;
  // The row can be destroyed while the popup or the video is up, so the callbacks hold a Ref and
  // test it before use.
  lb::Ref<ShopChestItemUI> self(this);
  popup->Init(chestId, cost, Currency::VIDEO, [self, placement] {
    VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
    if (!video) return;
    video->CallshowVideo(
        placement,
        [self, placement] {
          lb::Log::Info("Xem video tại đây");
          // Counted before Reload, which reads the video count and the next time again.
          FreeChest::CountVideo();
          if (ShopChestItemUI* r = self.TryGet()) {
            r->Reload();
            if (ShopLinks* l = Links()) l->OpenChest(r->chestId);
          }
          if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
            a->SendEventVideoAds(placement, AdsResult::Completed);
        },
        [placement] {
          if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
            a->SendEventVideoAds(placement, AdsResult::Error);
        });
  });
}

void ShopChestItemUI::BuyChest() {
  Play(Sound::BUTTON_CLICK);
  ShopManager* shop = ShopManager::Instance().TryGet();
  if (!shop) return;
  ChestStaticItem row = shop->GetChestStatic().GetChestStaticItem(chestId);
  auto* popup = ShowPopup<PopupConfirmBuyShopChest>(PopupType::CONFIRM_BUY_SHOP_CHEST_POPUP);
  if (!popup) return;
  ChestId id = chestId;
  int price = cost;
  // Captures plain copies and not the row, so the callbacks do not depend on the row still
  // existing.
  popup->Init(chestId, cost, Currency::GEM, [id, price, row] {
    auto* confirm = ShowPopup<PopupConfirmBuyShop>(PopupType::CONFIRM_BUY_SHOP_POPUP);
    if (!confirm) return;
    // Checked when the first popup is confirmed, so gems spent or earned since the tap count. The
    // same confirm popup then offers either the gem tab or the purchase.
    if (Gems() < price) {
      confirm->Init("Oops!", ShopManager::kNotEnoughGems, "Get gems", [] { ShopManager::OpenGemSubTab(); });
      return;
    }
    const char* title = id == ChestId::CHEST_RARE ? "Rare Chest?" : id == ChestId::CHEST_EPIC ? "Epic Chest?" : "Common Chest";
    const char* what = id == ChestId::CHEST_RARE ? "chest Rare?" : id == ChestId::CHEST_EPIC ? "chest Epic?" : "chest Common?";
    confirm->Init(title, "Are you sure to use " + std::to_string(row.cost) + " gems <sprite=3> to open " + what, "BUY",
                  [id] {
                    if (ShopManager* s = ShopManager::Instance().TryGet()) s->BuyChest(id);
                  });
  });
}

lb::Routine ShopChestItemUI::IECoolDown() {
  if (second_cd <= 0) {
    SetText(textTimeCoundownForCommonChest, StaticVariable::ConverSecondToHour2(second_cd));
    co_return;
  }
  while (second_cd > 0) {
    // Lowered before the wait: from 3 the text shows 2, 1 and 0, one second each, so the loop
    // lasts about 3 seconds.
    second_cd -= 1;
    SetText(textTimeCoundownForCommonChest, StaticVariable::ConverSecondToHour2(second_cd));
    co_await WaitForSecondCache::GetWFSCache(1);
  }
  // One second more gives the clock time to pass FreeChest::NextTime before Reload compares them;
  // otherwise the row could start another short countdown.
  co_await WaitForSecondCache::GetWFSCache(1);
  if (ShopLinks* l = Links()) ShopLinks::Call(l->chestShortcutDot, true);
  Reload();
  SetText(textTimeCoundownForCommonChest, StaticVariable::ConverSecondToHour2(second_cd));
}
