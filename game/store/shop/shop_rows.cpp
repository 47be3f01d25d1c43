/*
 * Fills the energy, gold and gem rows from their data and turns presses into purchases. Setup
 * copies what the row needs and draws it, the reload methods redraw it from the purchase records,
 * and the buy methods check the limit or the balance before they open a popup, play a video or
 * call ShopManager. Callbacks hold a checked reference to their row, since it may be gone when a
 * popup or video answers; the purchase does not depend on it, only the redraw does.
 */
#include "game/store/shop/shop_rows.h"

#include "engine/platform/local_clock.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "game/store/shop/shop_row_faces.h"
#include "game/store/shop_manager.h"

using namespace ShopFaces;

namespace {
ShopManager* Shop() { return ShopManager::Instance().TryGet(); }
template <class T>
T* ShowPopup(PopupType type) {
  BackgroundPopup* popups = BackgroundPopup::Instance().TryGet();
  return popups ? popups->ShowPopup<T>(type) : nullptr;
}
}  // namespace

// ---- energy ----

void ShopSpinItem::Setup(const ItemShopSpinStatic& row) {
  itemSpinId = row.itemSpinID;
  if (lb::Image* i = icon.TryGet()) i->sprite = row.icon;
  SetText(textName, row.itemName);
  SetText(textDescription, row.description);
  currency = row.currency;
  buyLimitTime = row.limit;
  // A currency other than GEM gets the video button, and cost then keeps its old value.
  if (currency == Currency::GEM) {
    Show(btnBuy, true);
    cost = row.cost;
  } else {
    Show(btnWatch, true);
  }
  Reload();
}

void ShopSpinItem::Reload() {
  ReloadVideo();
  ReloadGem();
}

void ShopSpinItem::ReloadVideo() {
  if (currency != Currency::VIDEO) return;
  ShopManager* shop = Shop();
  // Without a shop the row counts as not sold out.
  bool soldOut = shop && shop->IsSpinSoldOut();
  Show(btnSoldOut, soldOut);
  Show(btnWatch, !soldOut);
  // Undoes the lock that Buy puts on the button before a video.
  if (!soldOut)
    if (lb::Button* b = btnWatch.TryGet()) b->interactable = true;
}

void ShopSpinItem::ReloadGem() {
  if (currency == Currency::GEM) SetText(textCostGem, GemPrice(cost));
}

// The row listens just while it is shown. For a video row the listener does nothing, as ReloadGem
// checks the currency.
void ShopSpinItem::OnShow() { gemListener_ = EventManager::AddListener(GameEvent::CHANGE_GEM, {this, &ShopSpinItem::ReloadGem}); }
void ShopSpinItem::OnHide() { gemListener_.Reset(); }

void ShopSpinItem::Buy() {
  ShopManager* shop = Shop();
  if (!shop) return;
  ItemShopSpinStatic row = shop->GetShopSpinStatic().GetItemSpinStatic(itemSpinId);
  Play(Sound::BUTTON_CLICK);
  lb::Ref<ShopSpinItem> self(this);
  if (itemSpinId == ItemSpinID::X_3) {
    // Locked before the call, so a second press cannot start another video and a callback that ran
    // at once would not have its unlock overwritten.
    if (lb::Button* b = btnWatch.TryGet()) b->interactable = false;
    shop->BuySpin(ItemSpinID::X_3, [self] {
      if (ShopSpinItem* r = self.TryGet()) r->ReloadVideo();
    });
    ReloadGem();
    return;
  }
  // The refusal is the default and is replaced only for the two gem packs when the balance covers
  // the price: at a cost of 100, 99 gems lead to the gem page and 100 to the purchase question.
  std::string title = "Oops!", description = ShopManager::kNotEnoughGems, click = "Get gems";
  PopupConfirmBuyShop::Action act = [] { ShopManager::OpenGemSubTab(); };
  if ((itemSpinId == ItemSpinID::X_15 || itemSpinId == ItemSpinID::X_10) && Gems() >= cost) {
    title = itemSpinId == ItemSpinID::X_15 ? "Big Energy Pack" : "Small Energy Pack";
    description = "Are you sure to use " + std::to_string(cost) + " gems <sprite=3> to get " +
                  std::to_string(row.reward) + " energy?";
    click = "BUY";
    // The id is copied, so the confirmed purchase goes through even if the row no longer exists.
    ItemSpinID id = itemSpinId;
    act = [self, id] {
      if (ShopManager* s = Shop()) s->BuySpin(id, nullptr);
      if (ShopSpinItem* r = self.TryGet()) r->Reload();
    };
  }
  if (auto* popup = ShowPopup<PopupConfirmBuyShop>(PopupType::CONFIRM_BUY_SHOP_POPUP))
    popup->Init(title, description, click, std::move(act));
}

// ---- gold ----

void ShopGoldItemUI::OnCreate() {
  // Held from creation to destruction, unlike the energy row's listener, so the amount also
  // follows the stage while the row is hidden.
  stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &ShopGoldItemUI::ReloadReward});
}
void ShopGoldItemUI::OnDestroy() { stageListener_.Reset(); }

void ShopGoldItemUI::Setup(const GoldPackStatic& row) {
  if (lb::Image* i = rawIcon.TryGet()) i->sprite = row.icon;
  goldPackStatic = row;
  goldPack = row.pack;
  SetText(txtTitle, row.packName);
  buyLimit = row.buyLimit;
  cost = row.cost;
  currency = row.currency;
  // Both reloads read the fields set above, so they have to come last.
  ReloadButton();
  ReloadReward();
}

int ShopGoldItemUI::BoughtTimes() const {
  ShopGoldRuntime* r = ShopPackRecords::shopGoldRunTime().get();
  // A missing record counts as no purchases, which leaves the pack on sale.
  return r ? r->GetUserGoldDataRuntime(goldPack).buyTime : 0;
}

void ShopGoldItemUI::ReloadButton() {
  int bought = BoughtTimes();
  // A limit below 1 means unlimited. With a limit of 3, the third recorded purchase makes the row
  // limited.
  bool limited = buyLimit >= 1 && bought >= buyLimit;
  if (currency == Currency::VIDEO) {
    Show(gobWatch, true);
    if (buyLimit < 1) return;
    Show(gobBlackHead, limited);
    Show(gobSoldOut, limited);
    // Set for video packs alone; BuyGold works out the gem packs' limit afresh at each press.
    isBuyLimit = limited;
    return;
  }
  SetText(txtCost, GemPrice(cost));
  // The sold-out mark takes the price button's place: a green price under
  // it would offer what is no longer for sale.
  Show(gobBuy, !limited);
  // An unlimited pack stops here with its cover and badge left untouched.
  if (buyLimit < 1) return;
  Show(gobBlackHead, false);
  Show(gobSoldOut, limited);
}

void ShopGoldItemUI::ReloadReward() { SetText(txtReward, Formulas::GetRewardShopgold(goldPack).ToStringMain()); }

void ShopGoldItemUI::BuyGold() {
  if (isBuyLimit) return;
  // A gem pack past its limit shows its sold-out badge over the button; the
  // badge is the refusal.
  if (currency != Currency::VIDEO && buyLimit >= 1 && BoughtTimes() >= buyLimit) return;
  Play(Sound::BUTTON_CLICK);
  auto* popup = ShowPopup<PopupConfirmBuyShopGold>(PopupType::CONFIRM_BUY_SHOP_GOLD_POPUP);
  if (!popup) return;
  lb::Ref<ShopGoldItemUI> self(this);
  PackGold pack = goldPack;
  // The name, amount and price are fixed when the popup opens, while the purchase passes just the
  // pack id.
  popup->Init(goldPackStatic.packName, Formulas::GetRewardShopgold(goldPack), goldPackStatic.icon, cost, currency,
              [self, pack] {
                if (ShopManager* s = Shop())
                  s->BuyGoldPack(pack, [self] {
                    if (ShopGoldItemUI* r = self.TryGet()) r->ReloadButton();
                  });
                // Covers a purchase that completes within the call; the callback covers one that
                // completes later, such as after a video.
                if (ShopGoldItemUI* r = self.TryGet()) r->ReloadButton();
              });
}

// ---- gems ----

void ShopGemItemUI::Setup(const GemPackItem& row) {
  gemPackStatic = row;
  if (lb::Image* i = rawIcon.TryGet()) i->sprite = row.icon;
  SetText(tmeshReward, std::to_string(row.reward));
  SetText(txtName, row.packName);
  if (row.currency == Currency::IAP) {
    ShopManager* shop = Shop();
    // Without a shop there is no store price to ask for, so the default text stands in.
    cost = shop ? shop->links.LocalizedPrice(row.packGem) : ShopLinks::kDefaultPrice;
    SetText(txtCost, cost);
    Show(gobBuy, true);
  } else {
    Show(gobWatch, true);
  }
  // Has to follow the line that shows the video button, because ReloadButton can only hide it.
  if (row.currency == Currency::VIDEO) ReloadButton();
}

void ShopGemItemUI::ReloadButton() {
  if (gemPackStatic.currency != Currency::VIDEO) return;
  ShopGemDataRuntime* r = ShopPackRecords::shopGemDataRuntime().get();
  int bought = r ? r->GetShopItemRuntime(gemPackStatic.packGem).buyedTime : 0;
  // Works one way: below the limit nothing is touched, so the sold-out faces are never taken back
  // here. Unlike for gold packs, a limit of 0 means sold out from the start.
  if (bought < gemPackStatic.Limit) return;
  Show(gobWatch, false);
  Show(gobBlackHead, true);
  Show(gobSoldOut, true);
}

void ShopGemItemUI::BuyGem() {
  if (gemPackStatic.currency == Currency::IAP) {
    Play(Sound::BUTTON_CLICK);
    if (ShopManager* s = Shop()) s->BuyGemPack(gemPackStatic.packGem);
    return;
  }
  // The sold-out cover blocks the button; a press that still arrives is
  // refused, so the lifetime limit holds.
  ShopGemDataRuntime* record = ShopPackRecords::shopGemDataRuntime().get();
  // If there is no record, this check is passed over and the video may play.
  if (record && record->GetShopItemRuntime(gemPackStatic.packGem).buyedTime >= gemPackStatic.Limit) return;
  VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
  if (!video) return;
  lb::Ref<ShopGemItemUI> self(this);
  int reward = gemPackStatic.reward;
  // The first callback pays out after the video, the second reports an error. The reward is
  // copied, so the payout does not need the row.
  video->CallshowVideo(
      kFreePackPlacement,
      [self, reward] {
        if (ShopManager* s = Shop(); s && s->links.showReward)
          s->links.showReward("Shop Gems", {ItemRewarded(ItemType::GEMBIG, BigNumber(reward))});
        StaticVariable::SavePlayerPref(kLastFreePackKey, lb::LocalClock::Now().ToString());
        if (ShopGemDataRuntime* r = ShopPackRecords::shopGemDataRuntime().get()) {
          // Counted and saved before the row reloads, because ReloadButton reads this count to
          // decide whether the pack is sold out.
          r->AddBuyTime(PackGem::freepack);
          ShopPackRecords::SaveDataUserShopGem();
        }
        if (ShopGemItemUI* row = self.TryGet()) row->ReloadButton();
      },
      [] {
        if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
          a->SendEventVideoAds(kFreePackPlacement, AdsResult::Error);
      });
}
