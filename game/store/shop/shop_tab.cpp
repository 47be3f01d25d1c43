/*
 * Runs the shop tab with its spin, pack and simple pages. OpenTab compares the toggles with one
 * open flag per page, fades in the page newly chosen and calls its OpenDialog method, which hides
 * the other two and fills its own; OpenTabSimple and OpenTabGem get there from code. The spin page
 * also drives the energy recovery: LoadCountDown credits a finished wait, plans the next and
 * starts CountDown, which calls it again at zero. Hiding the tab clears the flags and stops the
 * countdown, so the next show opens the selected page anew.
 */
#include "game/store/shop/shop_tab.h"

#include <algorithm>

#include "engine/platform/local_clock.h"
#include "engine/ui/ui_tween.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/price_text.h"
#include "game/store/shop/shop_row_faces.h"
#include "game/store/shop_manager.h"
#include "game/store/starter/starter_pack_popup.h"

using namespace ShopFaces;

namespace {
ShopManager* Shop() { return ShopManager::Instance().TryGet(); }
void SetAlpha(const lb::Ref<lb::CanvasGroup>& g, float a) {
  if (lb::CanvasGroup* c = g.TryGet()) c->alpha = a;
}
void ListTop(const lb::Ref<lb::RectTransform>& list) {
  if (lb::RectTransform* r = list.TryGet()) r->SetAnchoredPosition({0, 0});
}
void ToEnd(const lb::Ref<lb::SceneObject>& page) {
  if (lb::SceneObject* p = page.TryGet()) p->SetAsLastSibling();
}
}  // namespace

// ---- Simple page ----

void ShopSimple::Show() {
  ShopManager* shop = Shop();
  if (!shop) return;
  const auto& gold = shop->GetGoldPacksStatic().goldStaticItems;
  // Data and widgets are paired by position and the shorter list ends the loop: with four data
  // rows and three widgets, the fourth is not shown. The widgets must therefore stand in the order
  // of the data, here and in the two loops below.
  for (size_t i = 0; i < gold.size() && i < shopGoldItemUIs.size(); ++i)
    if (ShopGoldItemUI* r = shopGoldItemUIs[i].TryGet()) r->Setup(gold[i]);
  const auto& chests = shop->GetChestStatic().chestStaticItems;
  for (size_t i = 0; i < chests.size() && i < shopChestItemUIs.size(); ++i)
    if (ShopChestItemUI* r = shopChestItemUIs[i].TryGet()) r->Setup(chests[i]);
  const auto& gems = shop->GetGemDataStatic().gemPackItems;
  for (size_t i = 0; i < gems.size() && i < shopGemItemUIs.size(); ++i)
    if (ShopGemItemUI* r = shopGemItemUIs[i].TryGet()) r->Setup(gems[i]);
}

lb::SceneObject* ShopSimple::TutorialShopChest() const {
  if (shopChestItemUIs.empty()) return nullptr;
  // Null when the list is empty or the first row is gone, so callers have to check.
  ShopChestItemUI* r = shopChestItemUIs[0].TryGet();
  return r ? r->gobOpen.TryGet() : nullptr;
}

// ---- Pack page ----

namespace {
std::string Times(int n) { return "x" + std::to_string(n); }
std::string RealPrice(PackGem p, double factor = 1) {
  ShopManager* shop = Shop();
  // An empty set of links stands in when there is no shop, so the price is still built from its
  // fallback values. The reference below points to it, which is why it lives outside the
  // expression.
  ShopLinks none;
  const ShopLinks& l = shop ? shop->links : none;
  return PriceText(l.LocalizedPriceDecimal(p) * factor, l.IsoCode(p));
}
void BuyProduct(PackGem p) {
  // Does nothing when there is no shop or no purchase function is set.
  if (ShopManager* s = Shop(); s && s->links.buyProduct) s->links.buyProduct(p);
}
}  // namespace

void ShopPack::Show() {
  ShowStarterPack();
  ShowBoosterPack();
  ShowCardPack();
}

void ShopPack::ShowStarterPack() {
  // A recorded purchase hides the offer on each later show of the page.
  if (StaticVariable::GetPlayerPref(StaticVariable::buyStarterPack) == 1) {
    HiddenStarterPack();
    return;
  }
  // The namespace is spelled out because inside this class a plain Show finds the member without
  // parameters.
  ShopFaces::Show(starterPackDialog, true);
  StarterPackPopup::FillAmounts(starterPack, {&tmeshAutotap, &tmeshGoldbags, &tmeshGems, &tmeshEnergy, &tmeshSpeeds},
                                "x");
  SetText(tmeshCostReal, RealPrice(PackGem::starterpack));
  // The comparison price is computed, not stored: twice the real one, so 4.99 gives 9.98.
  SetText(tmeshCostVirtual, RealPrice(PackGem::starterpack, 2));
}

void ShopPack::HiddenStarterPack() { ShopFaces::Show(starterPackDialog, false); }

void ShopPack::ShowBoosterPack() {
  SetText(tmeshAutotap2, Times(autotapTime));
  SetText(tmeshGoldbags2, Times(goldbagsTime));
  SetText(tmeshSpeeds2, Times(speedTime));
  SetText(tmeshFrenzys, Times(frenzyTime));
  SetText(tmeshCostReal2, RealPrice(PackGem::boosterpack));
}

void ShopPack::ShowCardPack() {
  // Also starts the new week's count, so the badge is right before the texts are filled.
  CheckSoldOutCardPack();
  SetText(tmeshGems2, Times(gemsTime));
  SetText(tmeshHeroCard2, Times(heroCardNumber));
  SetText(tmeshCostReal3, RealPrice(PackGem::cardpack));
}

// Weeks start on Monday, and week 1 runs from January 1 to the day before the next one. If January
// 1 is a Wednesday, firstMonday is (1 - 3 + 7) % 7 = 5: January 5 is still in week 1, and January
// 6 gives 2 + 0 = 2.
int ShopPack::WeekOfYear(const lb::LocalDateTime& day) {
  int sinceJan1 = day.DayOfYear() - 1;
  // The weekday of January 1, found by counting back from today. The extra + 7 and % 7 keep it
  // from going negative: a Monday 5 days into the year gives -4, then 3, a Wednesday.
  int jan1 = ((day.DayOfWeek() - sinceJan1) % 7 + 7) % 7;  // 0 = Sunday
  int firstMonday = (1 - jan1 + 7) % 7;
  // When January 1 is itself a Monday, the next one is meant. With 0 the year would start in week
  // 2.
  if (firstMonday == 0) firstMonday = 7;
  return sinceJan1 < firstMonday ? 1 : 2 + (sinceJan1 - firstMonday) / 7;
}

void ShopPack::CheckSoldOutCardPack() {
  int week = WeekOfYear(lb::LocalClock::Now());
  // Any change of the week number starts a new count, the turn of the year included: with 12
  // stored and week 13 now, 13 is saved and the count drops to 0. This must come before the count
  // is read for the badge.
  if (StaticVariable::GetPlayerPref(kLastWeekKey) != week) {
    StaticVariable::SavePlayerPref(kLastWeekKey, week);
    StaticVariable::SavePlayerPref(kBuyTimeKey, 0);
  }
  ShopFaces::Show(gobSoldOut, StaticVariable::GetPlayerPref(kBuyTimeKey) >= kCardPacksAWeek);
}

void ShopPack::BuyStarterPack() { BuyProduct(PackGem::starterpack); }
void ShopPack::BuyBoosterPack() { BuyProduct(PackGem::boosterpack); }
void ShopPack::BuyCardPack() { BuyProduct(PackGem::cardpack); }

// ---- the tab ----

void ShopUITabControll::OnCreate() {
  // Events report only later changes, so the dot's first state is set by hand.
  DoCheckRedNotiChest();
  chestDot_ = EventManager::AddListener(GameEvent::CHANGE_CHEST_WOOD, {this, &ShopUITabControll::DoCheckRedNotiChest});
  // The chest count changing also reruns the lock: below stage 50 that would
  // lock a machine already unlocked, so an unlocked machine stays unlocked.
  chestUnlock_ = EventManager::AddListener(GameEvent::CHANGE_CHEST_WOOD, {this, &ShopUITabControll::CheckUnlockSpin});
  if (StaticVariable::HasPlayerPref(kSpinKey)) {
    Show(buttonLock, false);
    Show(buttonPlay, true);
  } else {
    // Subscribed before the first check, so a check that unlocks at once can drop the listener
    // again. A machine unlocked earlier never needs it.
    stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &ShopUITabControll::CheckUnlockSpin});
    CheckUnlockSpin();
  }
  energyListener_ = EventManager::AddListener(GameEvent::CHANGE_ENERGY, {this, &ShopUITabControll::LoadEnergyTotal});
}

void ShopUITabControll::OnDestroy() { stageListener_.Reset(); }

void ShopUITabControll::CheckUnlockSpin() {
  if (StaticVariable::HasPlayerPref(kSpinKey)) return;
  ShopManager* shop = Shop();
  // Without a shop the stage counts as 0, so the machine stays locked for now and nothing is
  // saved.
  int stage = shop ? shop->links.StageCurrent() : 0;
  bool locked = stage < kSpinUnlockStage;
  Show(buttonLock, locked);
  Show(buttonPlay, !locked);
  if (locked) return;
  // The saved key makes the unlock permanent: later calls return at the top, whatever the stage
  // is.
  StaticVariable::SavePlayerPref(kSpinKey, 1);
  stageListener_.Reset();
}

void ShopUITabControll::OnShow() { OpenTab(); }

void ShopUITabControll::OnHide() {
  // With a flag left at 1, OpenTab would take its page for open already and show nothing on the
  // next visit.
  toggleSpinOn = togglePackOn = toggleSimpleOn = 0;
  Show(dialogSpin, false);
  Show(dialogPack, false);
  Show(dialogShopSimple, false);
  if (!corTimeCountDown.IsEmpty()) StopRoutine(corTimeCountDown);
}

// Adds 0.1 a frame, so a full fade takes about ten frames whatever their length. The reference is
// passed by value because the routine outlives the call, and it is tested again after each frame,
// so a destroyed group ends the fade.
lb::Routine ShopUITabControll::FadeIn(lb::Ref<lb::CanvasGroup> group) {
  while (group && group->alpha < 1) {
    group->alpha = std::min(1.0f, group->alpha + 0.1f);
    co_await lb::NextFrame();
  }
}

void ShopUITabControll::OpenTab() {
  auto on = [](const lb::Ref<lb::Toggle>& t) { return t && t->IsOn(); };
  // A toggle that is on while its flag is 0 marks a page just chosen; choosing the open page again
  // matches no branch. Going from spin to pack takes the second branch, which sets the pack flag,
  // then clears the spin flag and its alpha, so that spin can fade in from 0 next time.
  if (on(toggleSpin) && toggleSpinOn == 0) {
    tabShopOpened = TabShop::SPIN;
    Play(Sound::TAB_CLICK);
    toggleSpinOn = 1;
    StartRoutine(FadeIn(canvasSpin));
    if (togglePackOn == 1) togglePackOn = 0, SetAlpha(canvasPack, 0);
    else if (toggleSimpleOn == 1) toggleSimpleOn = 0, SetAlpha(canvasSimple, 0);
    OpenDialogSpin();
  } else if (on(togglePack) && togglePackOn == 0) {
    tabShopOpened = TabShop::PACK;
    Play(Sound::TAB_CLICK);
    togglePackOn = 1;
    StartRoutine(FadeIn(canvasPack));
    if (toggleSpinOn == 1) toggleSpinOn = 0, SetAlpha(canvasSpin, 0);
    else if (toggleSimpleOn == 1) toggleSimpleOn = 0, SetAlpha(canvasSimple, 0);
    OpenDialogPack();
  } else if (on(toggleSimple) && toggleSimpleOn == 0) {
    tabShopOpened = TabShop::SIMPLE;
    Play(Sound::TAB_CLICK);
    toggleSimpleOn = 1;
    StartRoutine(FadeIn(canvasSimple));
    if (toggleSpinOn == 1) toggleSpinOn = 0, SetAlpha(canvasSpin, 0);
    else if (togglePackOn == 1) togglePackOn = 0, SetAlpha(canvasPack, 0);
    OpenDialogSimple();
  }
}

void ShopUITabControll::Tint(lb::Image* active) {
  for (const auto* icon : {&rimageIconSpin, &rimageIconDeal, &rimageIconSimple})
    if (lb::Image* i = icon->TryGet()) i->color = i == active ? colorActive : colorDeActive;
}

// Only the page that opens is shown: the others were hidden by the switch
// that closed them or never opened.
void ShopUITabControll::OpenDialogSimple() {
  Tint(rimageIconSimple.TryGet());
  ListTop(rectScrollViewSimple);
  ToEnd(dialogShopSimple);
  Show(dialogSpin, false);
  Show(dialogPack, false);
  // The rows are filled before the page is shown, so old contents do not appear first.
  if (ShopSimple* s = shopSimple.TryGet()) s->Show();
  Show(dialogShopSimple, true);
}

void ShopUITabControll::OpenDialogPack() {
  Tint(rimageIconDeal.TryGet());
  ListTop(rectScrollViewPack);
  ToEnd(dialogPack);
  Show(dialogSpin, false);
  Show(dialogShopSimple, false);
  Show(dialogPack, true);
  if (ShopPack* p = shopPack.TryGet()) p->Show();
}

void ShopUITabControll::OpenDialogSpin() {
  Tint(rimageIconSpin.TryGet());
  ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
  // The recovery plan is brought up to date first, since LoadCountDown reads its remaining
  // seconds.
  energy.SetRecovery();
  LoadCountDown();
  LoadEnergyTotal();
  ListTop(rectScrollViewSpin);
  ToEnd(dialogSpin);
  Show(dialogPack, false);
  Show(dialogShopSimple, false);
  Show(dialogSpin, true);
  // The energy rows are created on the first opening; later ones just redraw them, so no
  // duplicates pile up.
  if (firstOpenSpinDialog == 0) {
    if (lb::SceneObject* list = spinItemParent.TryGet(); list && spinItemBuy && Shop()) {
      for (const ItemShopSpinStatic& row : Shop()->GetShopSpinStatic().itemShopSpinStatics) {
        lb::SceneObject* o = spinItemBuy->Instantiate(list);
        o->SetActive(true);
        // The template must carry a ShopSpinItem, as the result is used unchecked.
        auto* item = o->GetComponent<ShopSpinItem>();
        item->Setup(row);
        shopSpinItem.emplace_back(item);
      }
    }
    firstOpenSpinDialog = 1;
  } else {
    for (auto& r : shopSpinItem)
      if (ShopSpinItem* i = r.TryGet()) i->Reload();
  }
  // Reads the remaining time again now that the page is shown. A routine started by the call above
  // is stopped before its replacement starts, so two do not tick together.
  LoadCountDown();
}

void ShopUITabControll::OpenTabSimple() {
  // An open page is left as it is, its scroll position included.
  if (toggleSimpleOn == 1) return;
  Show(dialogSpin, false);
  Show(dialogPack, false);
  Show(dialogShopSimple, false);
  OpenDialogSimple();
  if (toggleSpinOn == 1) {
    // Toggles are switched without notifying their listeners, since this method sets the flags,
    // alphas and page itself.
    if (lb::Toggle* t = toggleSpin.TryGet()) t->SetIsOnWithoutNotify(false);
    SetAlpha(canvasSpin, 0);
    toggleSpinOn = 0;
  } else if (togglePackOn == 1) {
    if (lb::Toggle* t = togglePack.TryGet()) t->SetIsOnWithoutNotify(false);
    SetAlpha(canvasPack, 0);
    togglePackOn = 0;
  }
  if (lb::Toggle* t = toggleSimple.TryGet()) t->SetIsOnWithoutNotify(true);
  // Full alpha at once, with neither the fade nor the tab sound of OpenTab.
  SetAlpha(canvasSimple, 1);
  tabShopOpened = TabShop::SIMPLE;
  toggleSimpleOn = 1;
}

void ShopUITabControll::OpenTabGem() {
  // Comes first because opening the page resets the list to the top, which would undo the scroll.
  OpenTabSimple();
  if (lb::RectTransform* r = rectScrollViewSimple.TryGet()) lb::UiTween::AnchorPosY(r, gemPacksScrollY, 0.5f);
}

void ShopUITabControll::ReloadButtonChestAds() {
  if (shopChestItemUIs.empty()) return;
  // Relies on the common chest being the first row.
  if (ShopChestItemUI* r = shopChestItemUIs[0].TryGet()) {
    r->ReloadButtonChestCommon();
    r->ReloadBuyButtonChest();
  }
}

lb::SceneObject* ShopUITabControll::GetButtonOpenChestforTut() const {
  ShopSimple* s = shopSimple.TryGet();
  return s ? s->TutorialShopChest() : nullptr;
}

void ShopUITabControll::OpenSpin() {
  // Pending escape actions are dropped before the game state changes.
  if (EscapeControl* esc = EscapeControl::Instance().TryGet()) esc->PopAllActions();
  Play(Sound::BUTTON_CLICK);
  if (GameManager* gm = GameManager::Instance().TryGet()) gm->ChangeState(GameState::EFFECT_UI, EffectPopup::SLOT_MACHINE);
}

void ShopUITabControll::ShowCountdownBox(bool on) {
  // The box is the text's parent object, so moving the text elsewhere in the hierarchy changes
  // what is hidden.
  if (lb::Text* t = tmeshCountdownFreeSpin.TryGet())
    if (lb::SceneObject* box = t->Owner().Parent()) box->SetActive(on);
}

void ShopUITabControll::LoadCountDown() {
  ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
  int s = energy.GetSecondRecover();
  if (s <= 0) {
    ShowCountdownBox(false);
    // The wait is over and a plan existed, so its energy is credited before SetRecovery replaces
    // that plan.
    if (energy.recoverSpin.time > 0) {
      energy.AddEneryFromFree();
      energy.SetRecovery();
    }
    // A new plan starts counting at once.
    s = energy.GetSecondRecover();
    // Still no time left means no recovery is running, and the box stays hidden.
    if (s <= 0) return;
  }
  ShowCountdownBox(true);
  SetText(tmeshCountdownFreeSpin, StaticVariable::ConverSecondToHour(s));
  if (!corTimeCountDown.IsEmpty()) StopRoutine(corTimeCountDown);
  // Routines are started only while the tab is shown; otherwise just the text is set, and the next
  // opening of the spin page starts the ticking.
  if (IsShown()) corTimeCountDown = StartRoutine(CountDown(s));
}

lb::Routine ShopUITabControll::CountDown(int seconds) {
  while (seconds >= 0) {
    // The wait comes before the subtraction: from 3 the text changes to 2 and 1 after a second
    // each, and the third second ends the countdown.
    co_await WaitForSecondCache::GetWFSCache(1);
    seconds -= 1;
    ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
    // Saves on every tenth value, such as 20, 10 and 0, not on each tick.
    if (seconds % 10 == 0) ShopRecords::SaveDataUserShopSpin();
    if (seconds <= 0) {
      energy.AddEneryFromFree();
      energy.SetRecovery();
      ShowCountdownBox(false);
      // This starts the next countdown and overwrites the handle of the current one, so nothing
      // but the return may follow.
      LoadCountDown();
      co_return;
    }
    SetText(tmeshCountdownFreeSpin, StaticVariable::ConverSecondToHour(seconds));
  }
}

void ShopUITabControll::LoadEnergyTotal() {
  SetText(txtEnergyTotal, std::to_string(ShopRecords::ShopSpin().GetEnergyTotal().ToInt()));
}

void ShopUITabControll::DoCheckRedNotiChest() {
  lb::CanvasGroup* dot = imageRedNotiSimple.TryGet();
  if (!dot) return;
  // One unopened common chest is enough to light the dot; at 0 it fades out.
  bool owned = ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total > BigNumber(0);
  lb::UiTween::Fade(dot, owned ? 1.0f : 0.0f, 0.2f);
}
