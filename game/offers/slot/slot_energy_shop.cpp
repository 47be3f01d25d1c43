/*
 * Sells energy packs for gems or for a watched video. The shop creates one row per pack in the
 * catalogue, and a row's Buy goes back to the shop through slotmachinePopupShow. A gem pack first
 * opens the confirm dialog, whose stored action charges the wallet and shows the reward; a video
 * pack closes the popup at once and shows the reward after the video. Both rewards go through
 * ShowPackReward, which adds to a reward popup that is already up.
 */
#include "game/offers/slot/slot_energy_shop.h"

#include "engine/render/renderer.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/shop_static.h"

namespace {
void Click() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}
void Shown(const lb::Ref<lb::Button>& b, bool on) {
  if (lb::Button* button = b.TryGet()) button->Owner().SetActive(on);
}
// Without a wallet the balance reads as 0, so a pack with a price shows as unaffordable.
int Gems() {
  CoinSystem* w = CoinSystem::Instance().TryGet();
  return w ? w->GetGem() : 0;
}
// A pack whose own picture is not drawn (yet) shows the energy icon.
std::string Picture(const std::string& icon) { return lb::Sprites::Has(icon) ? icon : UiSprites::IconEnergy; }
}  // namespace

// The amounts do not follow the names: X_3 gives 4 energies, X_10 gives 10 and any other id 20. A
// new pack size therefore needs a case of its own here and in BuyWithGems.
int PackageBuyEnery::Energies(ItemSpinID id) {
  return id == ItemSpinID::X_3 ? 4 : id == ItemSpinID::X_10 ? 10 : 20;
}

void PackageBuyEnery::OnCreate() {
  for (const lb::Ref<lb::Button>* b : {&btnWatch, &btnBuy})
    if (lb::Button* button = b->TryGet()) button->onClick.AddListener([this] { Buy(); });
}

void PackageBuyEnery::OnShow() {
  // Gems can change while the row is on show, so the price colour and the button follow the event.
  gemListener_ = EventManager::AddListener(GameEvent::CHANGE_GEM, {this, &PackageBuyEnery::ReloadButtonGem});
}

void PackageBuyEnery::Setup(const ItemShopSpinStatic& itemShop) {
  itemSpinId = itemShop.itemSpinID;
  currency = itemShop.currency;
  buyLimitTime = itemShop.limit;
  if (lb::Image* i = icon.TryGet()) i->sprite = Picture(itemShop.icon);
  if (lb::Text* t = textName.TryGet()) t->SetText(itemShop.itemName);
  if (lb::Text* t = textDescription.TryGet()) t->SetText(itemShop.description);
  Shown(btnBuy, currency == Currency::GEM);
  Shown(btnWatch, currency != Currency::GEM);
  // Hidden before Reload, because ReloadVideo only ever turns the sold-out mark on.
  Shown(btnSoldOut, false);
  // Has to be stored before Reload, which compares the balance with it.
  if (currency == Currency::GEM) cost = itemShop.cost;
  Reload();
}

void PackageBuyEnery::Reload() {
  ReloadVideo();
  ReloadButtonGem();
}

void PackageBuyEnery::ReloadVideo() {
  // A limit of -1 means unlimited. With a limit of 3, a row whose buyTime is 2 can still be
  // watched, and at 3 it shows as sold out.
  if (currency != Currency::VIDEO || buyLimitTime == -1) return;
  if (ShopRecords::ShopSpin().GetShopSpinDynamicItem(itemSpinId).buyTime >= buyLimitTime) {
    Shown(btnSoldOut, true);
    Shown(btnWatch, false);
  }
}

void PackageBuyEnery::ReloadButtonGem() {
  if (currency != Currency::GEM) return;
  // An exact balance is enough: with a cost of 50, 50 gems leave the button usable, while 49 turn
  // the price red and disable it.
  bool affordable = Gems() >= cost;
  if (lb::Text* t = textCostGem.TryGet())
    t->SetText(affordable ? std::to_string(cost) + "<sprite=3>"
                          : "<color=#E52828>" + std::to_string(cost) + "</color><sprite=3>");
  if (lb::Button* b = btnBuy.TryGet()) b->interactable = affordable;
}

void PackageBuyEnery::Buy() {
  Click();
  SlotMachinePopupShop* shop = slotmachinePopupShow.TryGet();
  if (!shop) return;
  std::string picture = icon ? icon->sprite : std::string(UiSprites::IconEnergy);
  if (currency == Currency::GEM) {
    // Checked at the press as well as by the button's state, and once more on confirming, since
    // the balance may change in between.
    if (Gems() < cost) return;
    // This only opens the confirm dialog; no gems leave the wallet until the player confirms.
    shop->BuyWithGems(itemSpinId, cost, picture);
    Reload();
  } else if (currency == Currency::VIDEO) {
    shop->BuyWithVideo(itemSpinId);
  }
}

void SlotMachinePopupShop::OnCreate() {
  // A catalogue assigned beforehand is kept; the shared one only fills the gap.
  if (!shopSpinStatic) shopSpinStatic = ShopStatics::Spin();
  if (lb::Button* b = btnConfirm.TryGet()) b->onClick.AddListener([this] {
      Click();
      // A copy: the action may re-arm or clear the button while it runs.
      std::function<void()> action = confirm_;
      if (action) action();
    });
  if (lb::Button* b = btnCloseShop.TryGet()) b->onClick.AddListener([this] { EventButtonCloseShop(); });
  if (lb::Button* b = btnCloseConfirm.TryGet()) b->onClick.AddListener([this] { ClosedialogConfirmBuy(); });
}

void SlotMachinePopupShop::OnShow() {
  // The shop may have been taken down with the dialog open and the list hidden, so each showing
  // goes back to the list.
  if (lb::SceneObject* c = sceneObjectConfirmBuy.TryGet()) c->SetActive(false);
  OpenDialogShop();
}

void SlotMachinePopupShop::OpenDialogShop() {
  if (lb::SceneObject* list = sceneObjectShop.TryGet()) list->SetActive(true);
  // True once the rows exist, despite its name. Later openings only refresh them, and a build that
  // stops early for a missing reference leaves it false, so the next opening tries again.
  if (isFirstActive) {
    for (const lb::Ref<PackageBuyEnery>& row : ShopSpinItem)
      if (PackageBuyEnery* r = row.TryGet()) r->Reload();
    return;
  }
  lb::SceneObject* parent = rows.TryGet();
  if (!parent || !sceneObjectPack || !shopSpinStatic) return;
  for (const ItemShopSpinStatic& pack : shopSpinStatic->itemShopSpinStatics) {
    lb::SceneObject* o = sceneObjectPack->Instantiate(parent);
    auto* row = o->GetComponent<PackageBuyEnery>();
    if (!row) continue;
    // Without this link the row's Buy returns before doing anything.
    row->slotmachinePopupShow = lb::Ref<SlotMachinePopupShop>(this);
    o->SetActive(true);
    row->Setup(pack);
    ShopSpinItem.emplace_back(row);
  }
  isFirstActive = true;
}

void SlotMachinePopupShop::OpenDialogConfirmBuy(int time, const std::string& picture, Currency currency, int cost,
                                                std::function<void()> action) {
  if (lb::SceneObject* c = sceneObjectConfirmBuy.TryGet()) c->SetActive(true);
  if (lb::Image* i = icon.TryGet()) i->sprite = picture;
  if (lb::Text* t = textTime.TryGet()) t->SetText("x" + std::to_string(time));
  if (lb::Text* t = txtDescription.TryGet())
    t->SetText(currency == Currency::VIDEO
                   ? "Are you sure to watch video to \n get " + std::to_string(time) + " energies?"
                   : "Are you sure to use " + std::to_string(cost) + " gems to \n buy " + std::to_string(time) +
                         " energies?");
  // Each opening replaces the stored action, so the confirm button acts on the pack asked for
  // last.
  confirm_ = std::move(action);
}

void SlotMachinePopupShop::ClosedialogConfirmBuy() {
  Click();
  // Cancelling drops the action, so nothing from the abandoned purchase can run later.
  confirm_ = nullptr;
  if (lb::SceneObject* c = sceneObjectConfirmBuy.TryGet()) c->SetActive(false);
  OpenDialogShop();
}

namespace {
// Shows a paid pack's reward; one arriving while another is up joins it.
void ShowPackReward(PopupSpin& host, const ItemRewarded& reward, std::function<void()> action) {
  // Null means the reward popup is already up or missing. action is moved only in the branch that
  // uses it, so it is still intact for the queueing below.
  if (auto* popup = host.ShowPopup<RewardShopSpinPopup>(SpinPopupType::REWARD)) {
    popup->OnInitSingle("Shop energy", reward, std::move(action));
    return;
  }
  for (const SpinPopupAndTemplate& t : host.spinPopupAndTemplates)
    if (t.spinPopupType == SpinPopupType::REWARD)
      if (lb::SceneObject* o = t.popup.TryGet())
        if (auto* shown = o->GetComponent<RewardShopSpinPopup>()) shown->Queue(reward, std::move(action));
}
}  // namespace

void SlotMachinePopupShop::ShowReward(ItemRewarded reward, std::function<void()> action) {
  if (PopupSpin* h = host.TryGet()) ShowPackReward(*h, reward, std::move(action));
}

void SlotMachinePopupShop::BuyWithGems(ItemSpinID id, int cost, const std::string& picture) {
  int n = PackageBuyEnery::Energies(id);
  if (lb::SceneObject* list = sceneObjectShop.TryGet()) list->SetActive(false);
  // The item type follows the pack size: small for X_3, normal for X_10, big for the rest.
  ItemType kind = id == ItemSpinID::X_3 ? ItemType::ENERGYSMALL : id == ItemSpinID::X_10 ? ItemType::ENERGYNORMAL
                                                                                          : ItemType::ENERGYBIG;
  lb::Ref<SlotMachinePopupShop> self(this);
  // The amount, cost and type are captured by value, so the purchase matches what the dialog
  // showed.
  OpenDialogConfirmBuy(n, picture, Currency::GEM, cost, [self, n, cost, kind] {
    SlotMachinePopupShop* shop = self.TryGet();
    CoinSystem* wallet = CoinSystem::Instance().TryGet();
    // The balance is read again at the confirmation. With 60 gems and an X_10 pack costing 50, the
    // wallet drops to 10, the reward is 10 energies and the event is named "x10_spin".
    if (!shop || !wallet || wallet->GetGem() < cost) return;
    // The reward popup takes the shop's place (and its back-key entry).
    wallet->ChangeMoney(Currency::GEM, -cost);
    shop->ShowReward({kind, n}, nullptr);
    if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
      a->SendEventInGameCashFlow("x" + std::to_string(n) + "_spin", Currency::GEM, cost, TypeUsed::Spend);
  });
}

void SlotMachinePopupShop::BuyWithVideo(ItemSpinID id) {
  int n = PackageBuyEnery::Energies(id);
  if (lb::SceneObject* list = sceneObjectShop.TryGet()) list->SetActive(false);
  // The host is copied out of the shop because the popup closes now and the reward is shown
  // through the host after the video.
  lb::Ref<PopupSpin> h = host;
  if (PopupSpin* p = h.TryGet()) p->ClosePopup();
  VideoAdsServices* ads = VideoAdsServices::Instance().TryGet();
  if (!ads) return;
  lb::Ref<SlotMachinePopupShop> self(this);
  ads->CallshowVideo(
      "jhj",
      [self, h, n] {
        PopupSpin* p = h.TryGet();
        SlotMachinePopupShop* shop = self.TryGet();
        if (!p || !shop) return;
        // Copied out of the shop, so the reward's action can still refresh the total if the shop
        // is gone by the time it runs.
        std::function<void()> refresh = shop->refreshSpinTotal;
        ShowPackReward(*p, {ItemType::ENERGYSMALL, n}, [refresh] {
          ShopRecords::ShopSpin().UpdateBuyTime(ItemSpinID::X_3);
          if (refresh) refresh();
        });
      },
      [] {});
}
