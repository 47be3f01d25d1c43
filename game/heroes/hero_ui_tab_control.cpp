/*
 * Redraws the weapon panel, the add-hero area and the menu badge from the player's gold. While the
 * tab is shown, CHANGE_GOLD runs CheckEnoughGold, which prices the weapon upgrade for the current
 * mode, keeps the result in upgradeWeaponData and restyles the buttons. LevelUpWeapon later spends
 * that stored count and total, so it relies on CheckEnoughGold having run. The upgrade mode is one
 * static value shared by the tab and both mode switches, and a switch writes it before asking the
 * tab to refresh. The badge works out its own answer and does not need the tab.
 */
#include "game/heroes/hero_ui_tab_control.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/wallet/coin_system.h"

namespace {
// With no wallet the balance counts as zero, so any price above zero reads as not affordable.
BigNumber Gold() {
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  return wallet ? wallet->gold : BigNumber::ZERO;
}

// Prices the slot after the ones already owned: with slotCount 2 it asks the formula for hero 3.
// Without a manager it prices hero 1.
BigNumber NextHeroPrice() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  return Formulas::CoinBuyAddHero((manager ? manager->slotCount : 0) + 1);
}

// Like the setters below, does nothing when the reference leads to no object, so callers can pass
// optional widgets without checking them.
void SetText(const lb::Ref<lb::Text>& t, std::string value) {
  if (lb::Text* text = t.TryGet()) text->SetText(std::move(value));
}

void SetColor(const lb::Ref<lb::Text>& t, lb::Color c) {
  if (lb::Text* text = t.TryGet()) text->color = c;
}

void SetAlpha(const lb::Ref<lb::CanvasGroup>& g, float a) {
  if (lb::CanvasGroup* group = g.TryGet()) group->alpha = a;
}

void SetSprite(const lb::Ref<lb::Image>& i, const std::string& sprite) {
  if (lb::Image* img = i.TryGet()) img->sprite = sprite;
}

void SetActive(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* obj = o.TryGet()) obj->SetActive(on);
}

// True for 9, 19, 29 and so on up to 79, the levels whose next single upgrade is shown as an
// evolution. 89 fails the second test and keeps the ordinary look.
bool IsEvolveLevel(int level) { return level % 10 == 9 && level < 80; }
}  // namespace

// ---- Lifecycle ------------------------------------------------------------

void HeroUITabControl::OnCreate() {
  // Called for its side effect of caching the weapon. If none is found yet, later calls search
  // again.
  Weapon();
  // The mode is static and outlives this component, so it is put back to single upgrades here.
  StaticVariable::UpgradeTime() = UpgradeMode::ONE_TIME;
  // The saved pref makes the unlock permanent: once set, the stage is no longer consulted. The
  // first unlock needs stage 13 or higher, or at least one prestige; stage 12 without a prestige
  // shows nothing.
  if (StaticVariable::GetPlayerPref(kActiveButtonHero) == 1) {
    ShowButtonBuyHero();
  } else if (links.StageNow() > kAddHeroStage || StaticVariable::prestigeCount() > 0) {
    ShowButtonBuyHero();
    StaticVariable::SavePlayerPref(kActiveButtonHero, 1);
  }
}

void HeroUITabControl::OnShow() {
  // Goes first because it sets isFullHero, which CheckEnoughGold reads to decide whether the
  // add-hero badge may light.
  ShowAddHeroBtn();
  CheckEnoughGold();
  if (HeroListUI* list = heroListUI.TryGet()) list->ReloadUIHero();
  if (WeaponManager* w = Weapon()) SetupWeaponUI(*w, w->costLevelUp);
  // A subscription that is still held is kept, so showing the tab twice in a row does not register
  // a second handler.
  if (!goldListener_)
    goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &HeroUITabControl::CheckEnoughGold});
}

void HeroUITabControl::OnHide() {
  goldListener_.Reset();
}

// Looks in three places: the cached reference, the weapon object held by the hero manager, then
// the WeaponManager singleton. What it finds is cached for the next call. The result can be null,
// and callers must check it.
WeaponManager* HeroUITabControl::Weapon() {
  if (WeaponManager* w = weapon.TryGet()) return w;
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (manager)
    if (lb::SceneObject* dragon = manager->weapon.TryGet())
      if (auto* w = dragon->GetComponent<WeaponManager>()) weapon = lb::Ref<WeaponManager>(w);
  if (weapon.IsEmpty())
    if (lb::Ref<WeaponManager> w = WeaponManager::Instance()) weapon = w;
  return weapon.TryGet();
}

// ---- Add-hero area --------------------------------------------------------

void HeroUITabControl::ShowAddHeroBtn() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  // Five heroes fill the roster. The flag is only recomputed here, so this method has to run again
  // after the hero count changes.
  isFullHero = manager && manager->heroNumber > 4;
  if (!isFullHero) {
    SetActive(showHeroContainer, false);
    SetActive(buyHeroContainer, true);
    CheckEnoughCoinAddHero();
  } else {
    SetActive(showHeroContainer, true);
    SetActive(buyHeroContainer, false);
    // A full roster has nothing left to buy, so the button takes its "full" face and the badge
    // goes dark whatever the gold.
    SetSprite(addHeroBtt, btnImgs[1]);
    SetAlpha(addHeroNoti, 0);
  }
}

void HeroUITabControl::SetAddHeroTextCoin() {
  SetText(coinBuyHeroText, NextHeroPrice().ToString() + DefaultValue::GOLD_ICON);
}

void HeroUITabControl::ShowButtonBuyHero() {
  lb::CanvasGroup* group = buyHeroGroup.TryGet();
  // Zero alpha marks the area as still hidden. Once it has begun to appear, further calls return
  // here and do not restart the fade.
  if (!group || group->alpha != 0) return;
  lb::UiTween::Fade(group, 1, 0.2f);
  // Input is enabled at once, while the 0.2 second fade is still running.
  group->blocksRaycasts = true;
  group->interactable = true;
}

void HeroUITabControl::CheckEnoughCoinAddHero() {
  // Having exactly the price counts as enough.
  if (Gold() >= NextHeroPrice()) EnoughCoinAddHero();
  else NotEnoughCoinAddHero();
}

void HeroUITabControl::EnoughCoinAddHero() {
  SetSprite(addHeroBtt, btnImgs[0]);
  SetColor(coinBuyHeroText, lb::Color::White());
  SetAlpha(addHeroNoti, 1);
}

void HeroUITabControl::NotEnoughCoinAddHero() {
  SetSprite(addHeroBtt, btnImgs[2]);
  SetColor(coinBuyHeroText, DefaultValue::NOT_ENOUGH_COLOR);
  SetAlpha(addHeroNoti, 0);
}

void HeroUITabControl::ShowSelectHeroUI() {
  if (lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance())
    popups->ShowPopup(PopupType::SELECT_HERO_POPUP);
}

void HeroUITabControl::EventLineUp() {
  links.OpenLineUp();
}

void HeroUITabControl::SetupListHero() {
  if (HeroListUI* list = heroListUI.TryGet()) list->ReloadUIHero();
}

void HeroUITabControl::SetHeightBackground(float height) {
  // The bar has to be active for the resized background to be seen, so it is switched on even when
  // there is no background to resize.
  if (lb::SceneObject* bar = heroBar.TryGet(); bar && !bar->ActiveSelf()) bar->SetActive(true);
  if (imgBackgrounds.empty()) return;
  if (lb::RectTransform* r = imgBackgrounds.front().TryGet()) {
    lb::Vec2 size = r->SizeDelta();
    // The height is added to the current size, not set. Two calls with 100 on a background 400
    // high leave it at 600, and a negative value shrinks it.
    r->SetSizeDelta({size.x, size.y + height});
  }
}

// ---- Weapon panel ---------------------------------------------------------

void HeroUITabControl::SetupWeaponUI(WeaponManager& w, const BigNumber& cost) {
  SetupWeaponUI(w.level, w.critChance, w.damage, cost);
}

void HeroUITabControl::SetupWeaponUI(int level, float crit, const BigNumber& damage, const BigNumber& cost) {
  SetText(levelWeaponText, DefaultValue::LEVEL_TEXT + std::to_string(level));
  // The fraction becomes a whole percentage by truncation: 0.25 shows as 25%, and 0.125 shows as
  // 12%.
  SetText(critWeaponText, "Crit " + std::to_string(static_cast<int>(crit * 100)) + "%");
  SetText(dpsWeaponText, "Tap Dmg " + damage.ToString());
  SetText(goldUpgradeWeaponText, cost.ToString() + DefaultValue::GOLD_ICON);
  // The icon follows the live weapon's evolution, not the arguments, so without a weapon the
  // previous picture stays.
  if (WeaponManager* w = Weapon()) SetWeaponIcon(w->evolutionLevel);
}

void HeroUITabControl::SetWeaponIcon(int evolution) {
  lb::RawImage* icon = weaponIcon.TryGet();
  // An evolution with no matching picture leaves the current texture in place instead of indexing
  // past the list.
  if (!icon || evolution < 0 || static_cast<size_t>(evolution) >= weaponIconImgs.size()) return;
  icon->texture = weaponIconImgs[evolution];
}

void HeroUITabControl::ShowSkillIconWeapon() {
  WeaponManager* w = Weapon();
  const int selected = w ? w->skillSelectIndex : 0;
  // The selected index counts from 1 and the icons from 0, so index 2 shows icon 1 and hides the
  // rest. Index 0, also used when there is no weapon, hides them all.
  for (size_t i = 0; i < skillWeaponIcon.size(); ++i)
    SetActive(skillWeaponIcon[i], selected == static_cast<int>(i) + 1);
}

// Works from current state alone, which lets the gold event, OnShow, the mode switches and a
// refused purchase all call it.
void HeroUITabControl::CheckEnoughGold() {
  const UpgradeMode mode = StaticVariable::UpgradeTime();
  WeaponManager* w = Weapon();
  const int level = w ? w->level : 1;
  // Kept in a member because LevelUpWeapon buys exactly this count for this total, matching the
  // price on the button.
  upgradeWeaponData = WeaponManager::PriceOfMode(mode);
  SetText(goldUpgradeWeaponText, upgradeWeaponData.total.ToString() + DefaultValue::GOLD_ICON);
  // The evolve look belongs to single upgrades only. At level 19 the ONE_TIME button says evolve,
  // while the other modes keep the upgrade look.
  const bool evolveLook = mode == UpgradeMode::ONE_TIME && IsEvolveLevel(level);
  if (upgradeWeaponData.affordable) {
    SetColor(goldUpgradeWeaponText, lb::Color::White());
    SetAlpha(weaponNoti, 1);
    if (mode != UpgradeMode::ONE_TIME) {
      if (upgradeWeaponData.count > 1)
        SetText(upgradeWeaponText, std::string(DefaultValue::UPGRADE_TEXT) + " x" +
                                       std::to_string(upgradeWeaponData.count));
      SetSprite(weaponUpgradeBtn, imgs[1]);
    } else if (evolveLook) {
      SetSprite(weaponUpgradeBtn, imgs[2]);
      SetText(upgradeWeaponText, DefaultValue::EVOLVE_TEXT);
    } else {
      SetSprite(weaponUpgradeBtn, imgs[1]);
      SetText(upgradeWeaponText, DefaultValue::UPGRADE_TEXT);
    }
  } else {
    SetText(upgradeWeaponText, evolveLook ? DefaultValue::EVOLVE_TEXT : DefaultValue::UPGRADE_TEXT);
    SetColor(goldUpgradeWeaponText, DefaultValue::NOT_ENOUGH_COLOR);
    SetSprite(weaponUpgradeBtn, imgs[0]);
    SetAlpha(weaponNoti, 0);
  }
  // A full roster keeps its badge dark; otherwise a change in gold may also have changed whether
  // the next hero is affordable.
  if (isFullHero) SetAlpha(addHeroNoti, 0);
  else CheckEnoughCoinAddHero();
}

void HeroUITabControl::LevelUpWeapon() {
  WeaponManager* w = Weapon();
  if (!w) return;
  // Tests the price of a single level first, so a press that cannot buy even one only refreshes
  // the panel.
  if (Gold() < w->costLevelUp) {
    CheckEnoughGold();
    return;
  }
  // The dragon pays first and refuses what the wallet cannot cover.
  if (!w->LevelUp(upgradeWeaponData.count, upgradeWeaponData.total)) {
    CheckEnoughGold();
    return;
  }
  SetupWeaponUI(*w, w->costLevelUp);
  if (lb::Text* level = levelWeaponText.TryGet())
    if (lb::SceneObject* parent = weaponContainer.TryGet())
      links.LevelUpArrow(*parent, level->Owner().Position(), ArrowEffType::HERO_EFF);
  if (lb::RawImage* light = lightPointWeapon.TryGet()) {
    // Quick presses would otherwise leave two sequences driving the same colour. The flash runs
    // 0.35 seconds up and 0.35 down, and the new sequence is given the same target so that the
    // next press can stop it.
    lb::Tween::KillTarget(light);
    lb::Sequence s = lb::Tween::NewSequence();
    s.Append(lb::UiTween::Color(light, DefaultValue::WEAPON_UI_COLOR, 0.35f))
        .Append(lb::UiTween::Color(light, DefaultValue::HIDE_COLOR, 0.35f));
    s.SetTarget(lb::Ref<lb::Object>(light));
  }
  if (lb::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOnShot(Sound::UPGRADE);
  // Sent last, after the level-up has succeeded and the panel shows the new values. Both refusal
  // paths return before it.
  EventManager::CallEvent(GameEvent::UPGRADE_DRAGON);
}

// ---- Tutorial targets -----------------------------------------------------

lb::SceneObject* HeroUITabControl::GetUpgradeWeaponBtn() const {
  lb::Image* b = weaponUpgradeBtn.TryGet();
  return b ? &b->Owner() : nullptr;
}

lb::SceneObject* HeroUITabControl::GetAddHeroBtn() const {
  lb::Image* b = addHeroBtt.TryGet();
  return b ? &b->Owner() : nullptr;
}

lb::SceneObject* HeroUITabControl::GetHeroIconBtn() const {
  lb::SceneObject* c = containerHero.TryGet();
  if (!c || c->ChildCount() == 0) return nullptr;
  // Picks the second child of the first row in the container; an empty container gives null above.
  return c->Child(0)->Child(1);
}

// ---- Mode switches --------------------------------------------------------

void UpgradeModeTab::SelectOne() {
  StaticVariable::UpgradeTime() = UpgradeMode::ONE_TIME;
  RefreshWeaponInfo();
}

void UpgradeModeTab::Select10Time() {
  StaticVariable::UpgradeTime() = UpgradeMode::TEN_TIME;
  if (HeroUITabControl* t = tab.TryGet()) t->links.PressButton("hero_level_up_x10");
  RefreshWeaponInfo();
}

void UpgradeModeTab::SelectMaxTime() {
  StaticVariable::UpgradeTime() = UpgradeMode::MAX_TIME;
  if (HeroUITabControl* t = tab.TryGet()) t->links.PressButton("hero_level_up_xMax");
  RefreshWeaponInfo();
}

void UpgradeModeTab::RefreshWeaponInfo() {
  ShowMode();
  // The stored mode changes what an upgrade costs, so the tab has to price it again.
  if (HeroUITabControl* t = tab.TryGet()) t->CheckEnoughGold();
}

void UpgradeModeTab::ShowMode() {
  const int current = static_cast<int>(StaticVariable::UpgradeTime());
  // The loop index is compared with the enum's numeric value, so modeButtons must be filled in the
  // same order as UpgradeMode.
  for (int i = 0; i < 3; ++i)
    if (lb::Image* img = modeButtons[i].TryGet())
      img->sprite = i == current ? UiSprites::ButtonSecondary : UiSprites::ButtonDisabled;
}

void SelectModeHero::ShowLabel() {
  // Two labels cover three modes: TEN_TIME, which the other switch can set, also reads as MAX.
  if (lb::Text* t = tmeshUpgradeTime.TryGet())
    t->SetText(std::string("BUY") + (StaticVariable::UpgradeTime() == UpgradeMode::ONE_TIME ? " x1" : " MAX"));
}

void SelectModeHero::EventChangeUpgradeTime() {
  // Any mode other than ONE_TIME goes back to ONE_TIME, so a press while TEN_TIME is set leads to
  // x1, not to MAX.
  StaticVariable::UpgradeTime() =
      StaticVariable::UpgradeTime() == UpgradeMode::ONE_TIME ? UpgradeMode::MAX_TIME : UpgradeMode::ONE_TIME;
  ShowLabel();
  if (HeroUITabControl* t = tab.TryGet()) {
    if (HeroListUI* list = t->heroListUI.TryGet()) list->ReloadUIHero();
    t->CheckEnoughGold();
  }
}

// ---- Tab badge ------------------------------------------------------------

void HeroTabNotification::OnStart() { StartRoutine(WaitForManagers()); }

lb::Routine HeroTabNotification::WaitForManagers() {
  auto ready = [] { return CoinSystem::HasInstance() && HeroManager::HasInstance() && WeaponManager::HasInstance(); };
  // The badge needs all three managers, and this start-up may run before they exist. The routine
  // suspends until they do, then draws the badge once without waiting for a change in gold.
  if (!ready()) co_await lb::WaitUntil(ready);
  SetNotiHeroTab();
}

void HeroTabNotification::OnShow() {
  if (goldListener_) return;
  goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &HeroTabNotification::SetNotiHeroTab});
}

void HeroTabNotification::OnHide() {
  goldListener_.Reset();
}

void HeroTabNotification::SetNotiHeroTab() {
  // The gold event can arrive while the routine above is still waiting, so the managers are
  // checked here again.
  if (!CoinSystem::HasInstance() || !HeroManager::HasInstance() || !WeaponManager::HasInstance()) return;
  try {
    const BigNumber gold = CoinSystem::Instance()->gold;
    HeroManager& manager = HeroManager::Instance().Get();
    bool on = gold >= WeaponManager::Instance()->costLevelUp;
    // Later tests run only while nothing affordable has been found. A new hero counts only with a
    // free place in the roster, the add-hero area unlocked and enough gold for the next slot.
    if (!on)
      on = manager.heroNumber <= 4 && StaticVariable::HasPlayerPref(HeroUITabControl::kActiveButtonHero) &&
           gold >= Formulas::CoinBuyAddHero(manager.slotCount + 1);
    if (!on) on = manager.GetHeroUpgradeLevelAvailble();
    SetAlpha(heroTabNoti, on ? 1.0f : 0.0f);
  } catch (const std::exception&) {
    // An exception leaves the badge at its last alpha and does not travel on into the event call
    // or the routine.
    lb::Log::Error("null");
  }
}
