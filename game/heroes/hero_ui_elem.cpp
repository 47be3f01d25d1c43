/*
 * Drives one row of the hero list through its states, which LoadData picks afresh from the roster:
 * on the field, bought but waiting, or not bought. Showing the row loads it, and CHANGE_GOLD
 * listeners then keep price, buttons and dot current until it hides. For a fighting hero the price
 * lands in upgradeData, which the labels, the buttons and the dot read and which UpLevelHero
 * spends. Hiring and levelling both end in LoadData, so the row settles into its new state. The
 * notices at the end explain the ZEUS and VAMPIRE gates in a popup.
 */
#include "game/heroes/hero_ui_elem.h"

#include "engine/core/log.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/heroes/hero_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/wallet/coin_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"

namespace {
constexpr const char* kDailyLoginDay = "dailylogin_Day";
constexpr int kMonkStage = 400;
constexpr int kThorStage = 600;
// A kind missing from the name table shows as its number.
std::string KindName(HeroName kind) {
  if (kHeroNames.Has(kind)) return std::string(kHeroNames.Name(kind));
  return std::to_string(static_cast<int>(kind));
}

// Without a wallet the gold reads as zero, so any positive price counts as not affordable.
BigNumber Gold() {
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  return wallet ? wallet->gold : BigNumber::ZERO;
}

// This and the next two helpers do nothing when the reference yields no object, so a row with only
// some of its widgets wired still works.
void SetActive(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* obj = o.TryGet()) obj->SetActive(on);
}

void SetAlpha(const lb::Ref<lb::CanvasGroup>& g, float a) {
  if (lb::CanvasGroup* group = g.TryGet()) group->alpha = a;
}

void SetText(const lb::Ref<lb::Text>& t, std::string value) {
  if (lb::Text* text = t.TryGet()) text->SetText(std::move(value));
}

void PlaySound(Sound s) {
  if (lb::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOnShot(s);
}

}  // namespace

// ---- Gates and prices -----------------------------------------------------

bool HeroUIElem::IsHireable(HeroName kind) {
  // The stage gates include their bound: a saved maximum of 400 opens MONK, 399 does not. Kinds
  // without a case of their own have no gate.
  switch (kind) {
    case HeroName::ZEUS: return StaticVariable::GetPlayerPref(kDailyLoginDay) != 0;
    case HeroName::VAMPIRE: return StaticVariable::GetPlayerPref(StaticVariable::buyStarterPack) != 0;
    case HeroName::MONK: return StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE) >= kMonkStage;
    case HeroName::THOR: return StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE) >= kThorStage;
    default: return true;
  }
}

int HeroUIElem::HireStar(HeroName kind) { return kind == HeroName::VAMPIRE ? 2 : 0; }

PurchaseTriple HeroUIElem::MaxCanUpgradeTimeHero(const Hero& hero, UpgradeMode mode) {
  const int level = hero.GetLevel();
  const BigNumber gold = Gold();
  const BigNumber first = Formulas::FormulaCostPerLevelUpHero(level);
  // When even one level costs more than the gold, every mode falls back to a single level marked
  // not affordable, so the row still has a price to show. Past this line at least one level is
  // affordable.
  if (mode == UpgradeMode::ONE_TIME || first > gold) return {1, first, !(first > gold)};
  // On a row TEN_TIME buys as many levels as the gold pays for, like
  // MAX_TIME. The levels are priced one by one, as single presses would pay
  // them: the closed-form total rounds apart from that sum, and where it
  // came out above it the row offered a level less than the gold pays for.
  int count = 0;
  BigNumber total = BigNumber::ZERO;
  // With 100 gold and levels costing 30, 40 and 50, the total goes 30, then 70, and 120 stops the
  // loop: two levels for 70. A sum equal to the gold still buys. The loop relies on level costs
  // being positive to come to an end.
  for (;;) {
    const BigNumber next = total + Formulas::FormulaCostPerLevelUpHero(level + count);
    if (next > gold) break;
    total = next;
    ++count;
  }
  return {count, total, true};
}

// ---- Lifecycle ------------------------------------------------------------

void HeroUIElem::OnCreate() { SetNotiHero(); }

void HeroUIElem::OnShow() {
  // Registered ahead of the listeners LoadData adds: ReloadCost refreshes upgradeData, which the
  // button refresh compares with the gold.
  Listen(listenReloadCost_, reloadCostListener_, &HeroUIElem::ReloadCost);
  LoadData();
}

// Drops all four gold listeners, so a hidden row does no work on gold changes; the next OnShow
// reads everything anew.
void HeroUIElem::OnHide() {
  Unlisten(isRegisterEventChangeGold, upgradeListener_);
  Unlisten(listenNoti_, notiListener_);
  Unlisten(listenHire_, hireListener_);
  Unlisten(listenReloadCost_, reloadCostListener_);
}

// Does nothing when the flag is already up, so LoadData can run again after each purchase without
// registering twice. Flag and token have to change together, as they do here and in Unlisten.
void HeroUIElem::Listen(bool& flag, Subscription& listener, void (HeroUIElem::*method)()) {
  if (flag) return;
  listener = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, method});
  flag = true;
}

void HeroUIElem::Unlisten(bool& flag, Subscription& listener) {
  listener.Reset();
  flag = false;
}

// Sets only the kind and its name. The kind has to be set before LoadData runs, since the roster
// lookups go by it.
void HeroUIElem::SetUp(HeroName name) {
  heroName = name;
  SetText(nameText, KindName(name));
}

const HeroData* HeroUIElem::Data() const {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (!manager) return nullptr;
  // An entry of the right kind but without data is skipped. The result is null when nothing
  // matches, so callers test it before use.
  for (const HeroDataCombine& c : manager->heroDataCombines)
    if (c.name == heroName && c.heroData) return c.heroData.get();
  return nullptr;
}

// Null both without a roster and for a hero off the field; the level-up code treats the two alike.
Hero* HeroUIElem::Fighter() const {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  return manager ? manager->GetHeroBattleByID(heroName) : nullptr;
}

void HeroUIElem::ShowIcon(int star) {
  const HeroData* data = Data();
  if (lb::RawImage* icon = imgIcon.TryGet(); icon && data) icon->texture = data->GetIconName(star);
}

void HeroUIElem::HideAllLocks() {
  for (const lb::Ref<lb::SceneObject>* lock : {&btnLockZeus, &btnLockVampire, &btnLockMonk, &btnLockThor})
    SetActive(*lock, false);
}

lb::Ref<lb::SceneObject> HeroUIElem::LockButtonOf(HeroName kind) const {
  switch (kind) {
    case HeroName::ZEUS: return btnLockZeus;
    case HeroName::VAMPIRE: return btnLockVampire;
    case HeroName::MONK: return btnLockMonk;
    case HeroName::THOR: return btnLockThor;
    // The empty reference makes SetActive a no-op, so callers need not ask first whether a kind is
    // gated.
    default: return {};
  }
}

// ---- Row states -----------------------------------------------------------

void HeroUIElem::LoadData() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (!manager) return;
  // The field is asked before the bought records, so a hero found in both shows as fighting.
  if (Hero* hero = manager->GetHeroBattleByID(heroName)) {
    SetActive(btnQueue, false);
    SetActive(imageLock, false);
    // A fighting hero's row offers no hire: a second hire of a kind on the
    // field would only be a second price for nothing.
    SetActive(btnHire, false);
    HideAllLocks();
    Unlisten(listenHire_, hireListener_);
    // Has to come before the button refresh: its ReloadCost fills upgradeData, and the button is
    // chosen by comparing the gold with that total. In the other order the row would choose by a
    // stale price.
    SetHeroInfoWhenUserBattle(*hero);
    ReLoadButtonUpgradeWhenChangeGold();
    Listen(isRegisterEventChangeGold, upgradeListener_, &HeroUIElem::ReLoadButtonUpgradeWhenChangeGold);
    CheckNotiUpgrade();
    Listen(listenNoti_, notiListener_, &HeroUIElem::CheckNotiUpgrade);
    return;
  }
  if (HeroDataStruct* record = manager->GetHeroBuyedByName(heroName)) {
    Unlisten(isRegisterEventChangeGold, upgradeListener_);
    Unlisten(listenHire_, hireListener_);
    SetHeroInfoWhenUserNotBattle(*record);
    return;
  }
  SetHeroNotBuy();
}

void HeroUIElem::SetHeroInfoWhenUserBattle(Hero& hero) {
  ShowIcon(hero.GetStar());
  SetText(nameText, KindName(heroName));
  SetText(levelText, "LV" + std::to_string(hero.GetLevel()));
  SetText(hpText, hero.GetHealthBase().ToString());
  SetText(dpsText, hero.dpsBase.ToString());
  if (StarSetup* stars = starSetup.TryGet()) stars->SetupStar(hero.GetStar());
  ReloadCost();
}

void HeroUIElem::SetHeroInfoWhenUserNotBattle(const HeroDataStruct& record) {
  // A waiting hero has no live Hero to ask, so health and damage are the kind's base figures,
  // while level and stars come from the record.
  const HeroData* data = Data();
  ShowIcon(record.star);
  SetText(levelText, "LV" + std::to_string(record.level));
  if (data) {
    SetText(hpText, std::to_string(data->hpBase));
    SetText(dpsText, std::to_string(data->damageBase));
  }
  if (StarSetup* stars = starSetup.TryGet()) stars->SetupStar(record.star);
  SetActive(btnQueue, true);
  SetActive(btnHire, false);
  SetActive(btnUpgrade, false);
  SetActive(btnLostMoney, false);
  SetActive(imageLock, false);
  HideAllLocks();
  SetAlpha(btnNoti, 0);
}

void HeroUIElem::SetHeroNotBuy() {
  const HeroData* data = Data();
  // VAMPIRE shows the 2 stars its hire gives; the other kinds show the stars the save returns for
  // them.
  const int star = heroName == HeroName::VAMPIRE ? HireStar(heroName)
                                                  : RuntimeStorage::persistantHeroData().GetStarPrestigeHero(heroName);
  ShowIcon(star);
  SetText(levelText, "LV1");
  if (data) {
    SetText(hpText, std::to_string(data->hpBase));
    SetText(dpsText, std::to_string(data->damageBase));
  }
  if (StarSetup* stars = starSetup.TryGet()) stars->SetupStar(star);
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  const BigNumber price = manager ? manager->GetHeroCost(heroName) : BigNumber::ZERO;
  SetText(coinHireText, "Hire\n" + price.ToString() + DefaultValue::GOLD_ICON);
  const bool open = IsHireable(heroName);
  SetActive(imageLock, !open);
  SetActive(LockButtonOf(heroName), !open);
  // A locked row gets no hire listener. A gate that opens while the row is on screen is noticed at
  // the next LoadData, not at a gold change.
  if (!open) return;
  SetButtonHire();
  Listen(listenHire_, hireListener_, &HeroUIElem::SetButtonHire);
}

void HeroUIElem::SetButtonHire() {
  SetActive(btnHire, true);
  lb::Log::Info(KindName(heroName) + ":SetButtonHire");
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (!manager) return;
  // Runs again on each gold change while the row is hireable. Too little gold leaves the button
  // visible and changes only its sprite and the dot; BuyHero turns the press down.
  const bool affordable = Gold() >= manager->GetHeroCost(heroName);
  if (lb::SceneObject* hire = btnHire.TryGet())
    if (auto* img = hire->GetComponent<lb::Image>()) img->sprite = sprHideButton[affordable ? 1 : 0];
  SetAlpha(btnNoti, affordable ? 1.0f : 0.0f);
}

void HeroUIElem::SetupInfo(const std::string& name, int level, const BigNumber& hp, const BigNumber& dps) {
  SetText(nameText, name);
  SetText(levelText, DefaultValue::LEVEL_TEXT + std::to_string(level));
  SetText(hpText, hp.ToString());
  SetText(dpsText, dps.ToString());
}

// ---- Prices and dots ------------------------------------------------------

void HeroUIElem::ReloadMoneyUpgradeWhenChangeButtonUpgrade() {
  // Off the field upgradeData keeps its previous value, since only a fighting hero has a level to
  // price.
  if (Hero* hero = Fighter()) upgradeData = MaxCanUpgradeTimeHero(*hero, StaticVariable::UpgradeTime());
}

void HeroUIElem::ReloadCost() {
  ReloadMoneyUpgradeWhenChangeButtonUpgrade();
  // One level shows the plain label; a count of 3 adds " x3".
  SetText(textUpgrade, upgradeData.count < 2 ? std::string(DefaultValue::UPGRADE_TEXT)
                                             : std::string(DefaultValue::UPGRADE_TEXT) + " x" +
                                                   std::to_string(upgradeData.count));
  SetText(textCoinRequired, upgradeData.total.ToString() + DefaultValue::GOLD_ICON);
  SetNotiHero();
}

void HeroUIElem::ReLoadButtonUpgradeWhenChangeGold() {
  // Exactly one of the two buttons is meant to show. With a total of 70, 70 gold keeps the upgrade
  // button, while 69 swaps in the other one, with the price in red on its first child.
  if (Gold() < upgradeData.total) {
    SetActive(btnLostMoney, true);
    if (lb::SceneObject* label0 = btnLostMoney.TryGet() ? btnLostMoney.TryGet()->Child(0) : nullptr)
      if (auto* label = label0->GetComponent<lb::Text>())
        label->SetText("Upgrade\n<color=red>" + upgradeData.total.ToString() + "</color>" + DefaultValue::GOLD_ICON);
    SetActive(btnUpgrade, false);
  } else {
    SetActive(btnLostMoney, false);
    SetActive(btnUpgrade, true);
  }
}

void HeroUIElem::CheckNotiUpgrade() {
  if (Hero* hero = Fighter()) {
    // Priced afresh here, so the dot does not depend on ReloadCost having run first for the same
    // gold change.
    upgradeData = MaxCanUpgradeTimeHero(*hero, StaticVariable::UpgradeTime());
    SetAlpha(btnNoti, upgradeData.affordable ? 1.0f : 0.0f);
  } else if (!listenHire_) {
    // A hireable row's dot belongs to its hire button.
    SetAlpha(btnNoti, 0);
  }
}

void HeroUIElem::SetNotiHero() {
  Hero* hero = Fighter();
  // An item to equip outranks unspent skill points: a hero with both shows "!" and not the number
  // of points.
  if (hero && hero->CanEqiptItem()) {
    SetAlpha(heroNoti, 1);
    SetText(numberNotiText, "!");
  } else if (hero && hero->GetSkillPoint() > 0) {
    SetAlpha(heroNoti, 1);
    SetText(numberNotiText, std::to_string(hero->GetSkillPoint()));
  } else {
    SetAlpha(heroNoti, 0);
  }
}

// ---- Buttons --------------------------------------------------------------

void HeroUIElem::UpLevelHero() {
  Hero* hero = Fighter();
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  if (!hero || !wallet || upgradeData.count < 1) return;
  // Copied because the spend sets off CHANGE_GOLD, whose listeners rewrite upgradeData for the
  // gold that is left. With 100 gold and two levels bought for 70, the remaining 30 could reprice
  // it to one level, and the hero would gain fewer levels than were paid for.
  const PurchaseTriple purchase = upgradeData;
  // Paid first: a refused spend (it logs "Gold not enough") buys no level.
  if (wallet->gold < purchase.total) {
    wallet->DecreaseGold(purchase.total, SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP);
    LoadData();
    return;
  }
  HeroTabLinks::Of(links).CashFlowGoldSpend("hero_levelup", purchase.total);
  wallet->DecreaseGold(purchase.total, SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP);
  hero->UpLevel(purchase.count);
  // The spend's gold change came before the level rose: every row, dot and
  // the tab badge priced the old level with it.
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  SetupInfo(KindName(heroName), hero->GetLevel(), hero->GetHealthBase(), hero->dpsBase);
  SetNotiHero();
  if (lb::Text* level = levelText.TryGet())
    HeroTabLinks::Of(links).LevelUpArrow(Owner(), level->Owner().Position(), ArrowEffType::WEAPON_EFF);
  PlaySound(Sound::UPGRADE);
  // Picks the button and the dot again for the new level and the remaining gold.
  LoadData();
}

void HeroUIElem::BuyHero() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  const HeroData* data = Data();
  if (!manager || !wallet || !data) return;
  // Read once, before the hire, so the sum charged below is the sum checked here even if the
  // roster's cost moves when the hero joins.
  const BigNumber price = manager->GetHeroCost(heroName);
  if (wallet->gold < price) return;
  SetActive(btnHire, false);
  manager->AddHeroAction(*data, HireStar(heroName));
  // Has to go before the payment: SetButtonHire switches the hire button on, so a gold change
  // reaching it now would bring back the button just hidden.
  Unlisten(listenHire_, hireListener_);
  wallet->ChangeMoney(Currency::GOLD, -price);
  EventManager::CallEvent(GameEvent::BUY_HERO);
  HeroTabLinks::Of(links).HideAllPopups(*this);
  LoadData();
}

void HeroUIElem::BuyZeusError() { HeroHireTexts::ShowZeusNotice(HeroTabLinks::Of(links)); }

void HeroUIElem::OpenHeroDetailUI() {
  Hero* hero = Fighter();
  if (!hero) return;
  HeroTabLinks::Of(links).OpenHeroDetail(*hero);
}

// ---- The ZEUS notice ------------------------------------------------------

void HeroHireTexts::ShowZeusNotice(const HeroTabLinks& links) {
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  OopsPopup* oops = popups ? popups->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP) : nullptr;
  if (!oops) return;
  // The button may be pressed long after this call returns, so the callback holds a reference it
  // can test for a vanished popup, and its own copy of the links instead of the caller's.
  lb::Ref<OopsPopup> ref(oops);
  oops->SetupWithWarning(true, kZeusNotice, [ref, links] {
    PlaySound(Sound::BUTTON_CLICK);
    OopsPopup* popup = ref.TryGet();
    if (!popup) return;
    // At stage 30 the notice closes and then the daily login opens; at 29 the notice stays and the
    // warning flashes.
    if (links.StageNow() >= kZeusDailyLoginStage) {
      popup->TurnoffPopup();
      links.OpenDailyLogin();
      return;
    }
    lb::Text* warning = popup->GetTextWarning();
    if (!warning) return;
    if (warning->text.empty()) warning->SetText(kZeusWarning);
    // A second press during the fade ends the running tween and restores the colour first, so each
    // flash starts at full strength and two fades never pull on the same label.
    lb::Tween::KillTarget(warning);
    warning->color = Palette::OopsWarningText;
    warning->Owner().SetActive(true);
    // The label can be gone before the 0.6 seconds are over, so the completion step tests it
    // again.
    lb::Ref<lb::Text> label(warning);
    lb::UiTween::Fade(warning, 0, 0.6f).OnComplete([label] {
      if (lb::Text* t = label.TryGet()) {
        t->Owner().SetActive(false);
        // The fade leaves the label transparent; the colour is put back once it is hidden, so the
        // restored text does not flicker into view.
        t->color = Palette::OopsWarningText;
      }
    });
  });
}

// Checks no stage or purchase itself, so the caller decides when the notice applies. Without a
// popup stack, or when the popup is not available, nothing is shown.
void HeroHireTexts::ShowVampireNotice() {
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  if (OopsPopup* oops = popups ? popups->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP) : nullptr)
    oops->Setup(true, kVampireNotice, "OK", [] { PlaySound(Sound::BUTTON_CLICK); });
}
