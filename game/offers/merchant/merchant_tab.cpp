/*
 * Runs the rows of the merchant panel. The first show creates one row per catalogue entry, and
 * each row then picks its face in OnLoad from its unlock key, its stored units and the manager's
 * stock for today. CheckUnlock decides between the lock cover and OnLoad, and EventBuy opens one
 * of the two popups. Unlocks are kept as player preferences, apart from the merchant's save
 * record. Rows don't follow stock changes by themselves, so whoever changes the stock has to
 * redraw them through OnLoad or ReloadAllItem.
 */
#include "game/offers/merchant/merchant_tab.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/merchant/merchant_popups.h"

namespace {
void Click() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}
void Show(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(on);
}
template <class G>
void Show(const lb::Ref<G>& g, bool on) {
  // Switches the whole owner object, so a button's caption disappears along with its face.
  if (G* c = g.TryGet()) c->Owner().SetActive(on);
}
int Stage() {
  MerchantManager* m = MerchantManager::Instance().TryGet();
  // Without a manager or a bound link the stage reads 0, which keeps rows with a higher unlock
  // stage locked.
  return m && m->links.stageCurrent ? m->links.stageCurrent() : 0;
}
int Gems() {
  CoinSystem* w = CoinSystem::Instance().TryGet();
  // Without a wallet the balance reads 0, so any positive price shows as too expensive.
  return w ? w->GetGem() : 0;
}
}  // namespace

// These strings are the names of saved preferences; renaming one loses the unlocks stored under
// the old name.
const char* MerchantItemUI::UnlockKey(MerchantItem item) {
  switch (item) {
    case MerchantItem::GOLD_BAG: return "merchant_goldbag";
    case MerchantItem::AUTO_TAP: return "merchant_autotap";
    case MerchantItem::SPEED_UP: return "merchant_speed";
    case MerchantItem::FRENZY: return "merchant_frenzy";
    case MerchantItem::AUTO_SKILL: return "merchant_autoskill";
    default: return "";
  }
}

void MerchantItemUI::Init(const MerChantStaticItem& entry) {
  merChantStaticData = entry;
  merchantItem = entry.merchantItem;
  stageUnlock = entry.stageUnlock;
  if (lb::Text* t = textItemName.TryGet()) t->SetText(entry.itemName);
  if (lb::Text* t = textDescription.TryGet()) t->SetText(entry.desctiption);
  if (lb::Image* i = iconItem.TryGet()) i->sprite = BoosterIcons::SpriteOf(entry.merchantItem);
  isUnlock = isMerchantUnlock();
}

bool MerchantItemUI::isMerchantUnlock() const {
  const char* key = UnlockKey(merchantItem);
  return *key && StaticVariable::HasPlayerPref(key);
}

void MerchantItemUI::MerchantSetUnlock() {
  if (const char* key = UnlockKey(merchantItem); *key) StaticVariable::SavePlayerPref(key, 1);
}

void MerchantItemUI::OnStart() {
  started_ = true;
  // Only a row that is still locked listens for new stages. The CheckUnlock below drops the
  // listener again if the stage has already been reached.
  if (!isMerchantUnlock()) nextStage_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &MerchantItemUI::OnNextStage});
  CheckUnlock();
}

void MerchantItemUI::OnShow() {
  // The first show only sets the flag, since the first drawing is done by LoadOneTime and OnStart.
  // Later shows check again, because the stage and the gems may have changed meanwhile.
  if (!isfirstActive) {
    isfirstActive = true;
    return;
  }
  CheckUnlock();
  if (isUnlock) ShowCost();
}

void MerchantItemUI::OnNextStage() { CheckUnlock(); }

// A saved key wins over the stage, so an unlock is permanent. With stageUnlock 30, stage 29 shows
// the cover, stage 30 saves the key, and a later return to stage 5 leaves the row open. A kind
// without a key stays locked at any stage, as there is nothing to save its unlock under.
void MerchantItemUI::CheckUnlock() {
  isUnlock = isMerchantUnlock();
  if (isUnlock) {
    Show(Lock, false);
  } else if (Stage() < stageUnlock || !*UnlockKey(merchantItem)) {
    isButtonAvailble = false;
    Show(Lock, true);
    if (lb::Text* t = tmeshUnlock.TryGet()) t->SetText("Unlock at Stage " + std::to_string(stageUnlock));
    Show(gobNotification, false);
    return;
  } else {
    isUnlock = true;
    Show(Lock, false);
    nextStage_.Reset();
    // Has to come before OnLoad, which reads the key again and returns without drawing if it isn't
    // there.
    MerchantSetUnlock();
  }
  OnLoad();
}

void MerchantItemUI::OnLoad() {
  isUnlock = isMerchantUnlock();
  // A locked row is left untouched; its cover is drawn by CheckUnlock.
  if (!isUnlock) return;
  if (MenuUIControl* menu = MenuUIControl::Instance().TryGet()) menu->PushNotiToTabMerchant();
  MerchantManager* m = MerchantManager::Instance().TryGet();
  if (!m) return;
  int stored = m->GetStoreTime(merchantItem);
  // Stored units come before any offer: a row with 2 stored shows "Use(2)" even when today's stock
  // is sold out.
  if (stored < 1) {
    Show(gobOpen, false);
    Show(gobNotification, false);
    if (m->CheckSoldOut(merchantItem)) {
      isButtonAvailble = false;
      Show(btnBuyCrystal, false);
      Show(btnBuyFree, false);
      Show(SoldOut, true);
    } else if (m->GetCurrentcyOfMerchantItemWhenBuy(merchantItem) == Currency::GEM) {
      ShowCost();
      isButtonAvailble = true;
      Show(btnBuyFree, false);
      Show(btnBuyCrystal, true);
      Show(SoldOut, false);
    } else {
      isButtonAvailble = true;
      Show(btnBuyCrystal, false);
      Show(btnBuyFree, true);
      Show(SoldOut, false);
    }
    return;
  }
  isButtonAvailble = true;
  Show(gobOpen, true);
  // The caption is looked up as the button's first child, so putting another child before it would
  // leave the old text standing.
  if (lb::SceneObject* open = gobOpen.TryGet(); open && open->ChildCount() > 0)
    if (auto* label = open->Child(0)->GetComponent<lb::Text>()) label->SetText("Use(" + std::to_string(stored) + ")");
  Show(gobNotification, true);
  Show(btnBuyFree, false);
  Show(btnBuyCrystal, false);
  Show(SoldOut, false);
}

void MerchantItemUI::ShowCost() {
  // Worked out again each time, because the artifact discount is part of the price.
  costGem = merChantStaticData.GetCostByCurrency(Currency::GEM);
  bool affordable = Gems() >= costGem;
  if (lb::Text* t = textButtonBuyCrystal.TryGet())
    t->SetText(affordable ? std::to_string(costGem) + "<sprite=3>"
                          : "<color=#E52828>" + std::to_string(costGem) + "</color><sprite=3>");
  if (lb::Image* face = btnBuyCrystal.TryGet()) {
    if (sprButtonBuy.size() >= 2) face->sprite = sprButtonBuy[affordable ? 0 : 1];
    // Disables just the gem button; the row's own button keeps calling EventBuy.
    if (auto* b = face->Owner().GetComponent<lb::Button>()) b->interactable = affordable;
  }
}

void MerchantItemUI::EventBuy() {
  // The row and all its faces share this handler, so this flag is what stops presses on a locked
  // or sold-out row.
  if (!isButtonAvailble) return;
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet()) {
    if (merchantItem == MerchantItem::AUTO_TAP) a->SendNoParam("ads_offer_merchant_clickbutton_autotap");
    if (merchantItem == MerchantItem::GOLD_BAG) a->SendNoParam("ads_offer_merchant_clickbutton_goldbag");
  }
  Click();
  MerchantManager* m = MerchantManager::Instance().TryGet();
  if (!m) return;
  // Asks the manager again instead of relying on the face shown, which may be older than the
  // current count.
  if (m->GetStoreTime(merchantItem) < 1) {
    m->RequestPopupBuyMerchantItem(merchantItem, false, false);
    return;
  }
  BackgroundPopup* popups = BackgroundPopup::Instance().TryGet();
  auto* confirm = popups ? popups->ShowPopup<MerchantPopupConfirm>(PopupType::CONFIRM_MERCHANT_POPUP) : nullptr;
  if (!confirm) return;
  // The callback holds a reference instead of `this`, since the popup can outlive the row.
  lb::Ref<MerchantItemUI> self(this);
  confirm->Init(merchantItem, BoosterIcons::SpriteOf(merchantItem), [self] {
    if (MerchantItemUI* row = self.TryGet()) row->OnLoad();
  });
}

void MerchantUITabControl::OnShow() {
  // The flag stays false while the manager, the template or the content is missing, so the next
  // show tries again.
  if (!isFirstStart) LoadOneTime();
  ReloadAllItem();
}

void MerchantUITabControl::LoadOneTime() {
  MerchantManager* m = MerchantManager::Instance().TryGet();
  if (!m || !item || content.IsEmpty()) return;
  for (const MerChantStaticItem& entry : m->GetMerChantStaticData().listMerchant) {
    lb::SceneObject* o = item->Instantiate(&content.Get());
    auto* row = o->GetComponent<MerchantItemUI>();
    if (!row) continue;
    row->Init(entry);
    row->OnLoad();
    // Rows of these two kinds are created and kept in the list like the others, but not shown.
    bool hidden = entry.merchantItem == MerchantItem::FAK || entry.merchantItem == MerchantItem::SKIP_ADS_MYSTERYBOX;
    o->SetActive(!hidden);
    merchantItemUIs.emplace_back(row);
  }
  isFirstStart = true;
}

void MerchantUITabControl::ReloadAllItem() {
  for (auto& r : merchantItemUIs)
    if (MerchantItemUI* row = r.TryGet()) row->OnLoad();
}

// Goes through every row, not only the skill booster's.
void MerchantUITabControl::CheckUnlockMerchantSkill() {
  for (auto& r : merchantItemUIs)
    if (MerchantItemUI* row = r.TryGet()) row->CheckUnlock();
}
