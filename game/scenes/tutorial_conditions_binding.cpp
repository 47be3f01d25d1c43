/*
 * Connects the tutorial's code conditions to the live game by filling TutorialConditions::links
 * with small functions that read or change screens, managers and stored records.
 * BindTutorialConditions creates the component, has BindTutorialConditionLinks fill its links and
 * then returns its hooks. Screens are captured as handles taken at binding time, while managers
 * are looked up through Instance() on each call, so a manager that appears later is still found.
 * Where a lookup comes back empty, the link does nothing or returns a neutral value such as false,
 * 0 or null.
 */
#include "game/scenes/tutorial_conditions_binding.h"

#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/timer_boss_control.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skillui/skill_ui.h"
#include "game/battle/skillui/skill_ui_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/tabs/scroll_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/ui/widgets/scroll_function_panel.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/quest_window/quest_tab_control.h"
#include "game/goals/shortcuts/shotcut_manager.h"
#include "game/goals/tutorial/tutorial_conditions.h"
#include "game/heroes/detail/hero_detail_ui.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "game/offers/mystery/mystery_manager.h"
#include "game/offers/slot/spin_ui_manager.h"
#include "game/store/shop/shop_tab.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/starter/starter_pack_checker.h"

namespace GameScenes {
namespace {

// The effect-camera scene's root is moved under the game manager once
// loaded; its control knows the slot machine's canvas.
lb::SceneObject* SlotCanvas() {
  // The chain stops at the first missing piece: no game manager, no loaded scene root, no control
  // on it. The slot links built on this then return null, so a null from them can simply mean that
  // the effect-camera scene is not there yet.
  lb::Ref<GameManager> gm = GameManager::Instance();
  lb::SceneObject* root = gm ? gm->effectCam.TryGet() : nullptr;
  auto* control = root ? root->GetComponent<EffectCamControl>() : nullptr;
  return control ? control->_slotMachineCanvas.TryGet() : nullptr;
}

}  // namespace

// The screens must be built before this runs, because their handles are copied out here and a
// handle filled in later is not picked up. The lambdas capture those handles by value and never
// `screens` itself, which holds only references and may be a temporary that is gone when a link is
// called.
void BindTutorialConditionLinks(TutorialConditions& conditions, const TutorialConditionScreens& screens) {
  TutorialConditionLinks& l = conditions.links;
  const lb::Ref<HeroUITabControl> heroTab = screens.heroTab.tab;
  const lb::Ref<TimerBossControl> timerBoss(screens.battle.topBar.timerBoss);
  const lb::Ref<TopUIControl> topUI(screens.battle.topBar.topUI);
  const lb::Ref<QuestTabControl> questTabs = screens.questWindow.tabs;
  const lb::Ref<ShopUITabControll> shopTab(screens.shop.tab);
  const lb::Ref<HeroDetailUI> heroDetail = screens.heroDetail.screen;

  // ---- the bottom panels ----
  l.openPanel = [] {
    lb::Ref<TabMenuControl> tabs = TabMenuControl::Instance();
    return tabs ? tabs->tabDetailCurrent : TabType::NULL_;
  };
  l.panelsFullscreen = [] { return TabMenuControl::openType() == OpenPanelType::FULLSCREEN; };
  l.panelSliding = [] {
    lb::Ref<TabMenuControl> tabs = TabMenuControl::Instance();
    return tabs && tabs->isOpening;
  };
  l.turnOffTabsAndPopups = [] {
    if (lb::Ref<TabMenuControl> tabs = TabMenuControl::Instance()) tabs->TurnOffTabsAndPopups();
  };
  l.closeAllPopup = [] {
    if (lb::Ref<TabMenuControl> tabs = TabMenuControl::Instance()) tabs->CloseAllPopup();
  };
  l.turnOffTabs = [] {
    if (lb::Ref<TabMenuControl> tabs = TabMenuControl::Instance()) tabs->TurnOffTabs();
  };

  // ---- the hero tab ----
  // The expand button is the panel's handle, which takes drags by itself:
  // a step makes sure it can be pressed, and the press gives it back the
  // flag it had, so the handle is not left dead after the tutorial.
  auto expandBefore = std::make_shared<std::optional<bool>>();
  // The remembered flag sits behind a shared_ptr so that this non-mutable lambda can write it and
  // so that copies of the lambda share one memory. With a plain optional captured by value, a copy
  // could set the flag and another copy would not know what to restore.
  l.setExpandPressable = [heroTab, expandBefore](bool pressable) {
    HeroUITabControl* tab = heroTab.TryGet();
    lb::SceneObject* expand = tab ? tab->btnExpand.TryGet() : nullptr;
    auto* image = expand ? expand->GetComponent<lb::Image>() : nullptr;
    if (!image) return;
    if (pressable) {
      // Only the first of several presses in a row records the flag. If it was false, the first
      // call stores false and sets true; a second call must not store that true, or the release
      // would leave the button taking raycasts for good.
      if (!*expandBefore) *expandBefore = image->raycastTarget;
      image->raycastTarget = true;
    } else {
      // Emptying the memory after restoring lets the next step record the flag afresh. A release
      // with nothing remembered turns the flag off, so releasing without an earlier press is not
      // neutral when the flag was on.
      image->raycastTarget = expandBefore->value_or(false);
      expandBefore->reset();
    }
  };
  l.heroListOffTop = [heroTab] {
    HeroUITabControl* tab = heroTab.TryGet();
    lb::ScrollView* list = tab ? tab->scrollTab.TryGet() : nullptr;
    lb::RectTransform* content = list ? list->content.TryGet() : nullptr;
    // An exact comparison: a shift either way counts, so an offset of 0.5 or -0.5 gives true and
    // only 0 is the top. A missing list or content gives false, which reads the same as a list
    // already at the top.
    return content && content->AnchoredPosition().y != 0;
  };
  l.resetHeroListScroll = [heroTab] {
    HeroUITabControl* tab = heroTab.TryGet();
    lb::ScrollView* list = tab ? tab->scrollTab.TryGet() : nullptr;
    // ScrollControl is looked up on the scroll view's own object, not on its children, so it has
    // to sit beside the ScrollView for the reset to do anything.
    if (auto* control = list ? list->GetComponent<ScrollControl>() : nullptr) control->ResetContentPosLinear();
  };
  l.showButtonBuyHero = [heroTab] {
    if (HeroUITabControl* tab = heroTab.TryGet()) tab->ShowButtonBuyHero();
  };

  // ---- the battle ----
  l.setBossCountdown = [timerBoss](bool running) {
    // Only the flag is switched here; the time left is not touched, so pausing and resuming does
    // not itself reset the countdown.
    if (TimerBossControl* t = timerBoss.TryGet()) t->updateTime = running;
  };
  l.gold = [] {
    lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
    // Without a wallet this is a default-built BigNumber, as are the two costs below without their
    // managers. A caller comparing gold with a cost cannot tell a missing manager from a real
    // amount of that value.
    return wallet ? wallet->gold : BigNumber();
  };
  l.weaponLevelUpCost = [] {
    lb::Ref<WeaponManager> weapon = WeaponManager::Instance();
    return weapon ? weapon->costLevelUp : BigNumber();
  };
  l.nextHeroCost = [] {
    lb::Ref<HeroManager> heroes = HeroManager::Instance();
    return heroes ? heroes->GetCoinBuyNextHero() : BigNumber();
  };
  l.weaponLevel = [] {
    lb::Ref<WeaponManager> weapon = WeaponManager::Instance();
    return weapon ? weapon->level : 0;
  };
  l.archerDead = [] {
    lb::Ref<HeroManager> heroes = HeroManager::Instance();
    if (!heroes) return false;
    // Entries whose hero object is gone are skipped. An archer that was never hired is not in this
    // list, so false means "not among the dead" and not "alive".
    for (const lb::Ref<Hero>& h : heroes->heroDieList)
      if (const Hero* hero = h.TryGet(); hero && hero->Kind() == HeroName::ARCHER) return true;
    return false;
  };
  l.heroesOnField = [] {
    lb::Ref<HeroManager> heroes = HeroManager::Instance();
    return heroes ? static_cast<int>(heroes->heros.size()) : 0;
  };
  l.stage = [] {
    lb::Ref<LevelManager> level = LevelManager::Instance();
    return level ? level->stageCurrent : 0;
  };
  l.archerLevel = [] {
    lb::Ref<HeroManager> heroes = HeroManager::Instance();
    const Hero* archer = heroes ? heroes->GetHeroBattleByID(HeroName::ARCHER) : nullptr;
    // Level 0 covers both a missing hero manager and an archer that the battle lookup does not
    // find.
    return archer ? archer->level : 0;
  };
  // The skill manager's handle is made in the capture list because no other link uses it.
  // ActiveSkillForTut is called only when the manager yields an archer skill, so before that the
  // call has no effect.
  l.readyArcherSkill = [skills = lb::Ref<SkillUIManager>(screens.battle.skills.manager)] {
    SkillUIManager* m = skills.TryGet();
    if (SkillUI* archer = m ? m->GetSkillArcher() : nullptr) archer->ActiveSkillForTut();
  };
  l.playing = [] {
    lb::Ref<GameManager> gm = GameManager::Instance();
    return gm && gm->state == GameState::PLAYING;
  };

  // ---- the screens ----
  l.showSidePanelFirstTime = [topUI] {
    TopUIControl* top = topUI.TryGet();
    lb::SceneObject* column = top ? top->scrollFunctionPanel.TryGet() : nullptr;
    if (auto* panel = column ? column->GetComponent<ScrollFunctionPanel>() : nullptr) {
      // The first-time call comes before the panel is shown, so whatever it sets is already in
      // place when ShowScrollPanel runs.
      panel->SetTheFirstTimeShow();
      panel->ShowScrollPanel();
    }
  };
  // The count is read from runtime storage, so this works with the quest window closed: 0 gives
  // false, 1 or more gives true.
  l.milestoneBought = [] { return RuntimeStorage::mileStoneRuntime().GetCurrentMileStone() > 0; };
  l.questWindowOnMilestones = [questTabs] {
    QuestTabControl* q = questTabs.TryGet();
    return q && q->questOpening == QUEST_TAB::MILESTONE;
  };
  l.shopOnPack = [shopTab] {
    ShopUITabControll* s = shopTab.TryGet();
    return s && s->tabShopOpened == TabShop::PACK;
  };
  l.shopOnSimple = [shopTab] {
    ShopUITabControll* s = shopTab.TryGet();
    return s && s->tabShopOpened == TabShop::SIMPLE;
  };
  l.heroDetailOnItemTab = [heroDetail] {
    HeroDetailUI* d = heroDetail.TryGet();
    return d && d->IsItemTab();
  };
  l.loadEffectCamQuietly = [] {
    lb::Ref<GameManager> gm = GameManager::Instance();
    // Loaded once: a second load would bring a second copy of its canvases.
    if (gm && gm->effectCam.IsEmpty()) gm->StartRoutine(gm->LoadEffectCamScene(EffectPopup::NULL_, false));
  };
  l.addFreeEnergy = [](int energy) { ShopRecords::ShopSpin().AddEneryFromFree(energy); };
  l.slotPlayControl = []() -> lb::SceneObject* {
    lb::SceneObject* canvas = SlotCanvas();
    auto* spin = canvas ? canvas->GetComponentInChildren<SpinUIManager>(true) : nullptr;
    return spin ? spin->spinPlay.TryGet() : nullptr;
  };
  l.slotCanvasParent = []() -> lb::SceneObject* {
    lb::SceneObject* canvas = SlotCanvas();
    // Null has two meanings here: the canvas was not found, or it has no parent.
    return canvas ? canvas->Parent() : nullptr;
  };
  l.armTutorialChestItem = [] {
    if (lb::Ref<EquipmentManager> equipment = EquipmentManager::Instance()) equipment->SetItemSpecialForTut();
  };
  l.commonChestsOwned = [] { return ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total.ToInt(); };
  l.giveCommonChest = [] {
    if (lb::Ref<CoinSystem> wallet = CoinSystem::Instance()) wallet->ChangeMoney(Currency::CHESTWOOD, 1);
  };
  l.artifactsOwned = [] { return RuntimeStorage::persistantArtifactData().GetArtifactTime(); };
  l.forceFlyBox = [] {
    if (lb::Ref<MysteryManager> mystery = MysteryManager::Instance()) mystery->ForceApperFlyBox();
  };

  // ---- the shortcut bar ----
  l.showShotcutGoldBag = [] {
    if (lb::Ref<ShotcutManager> bar = ShotcutManager::Instance()) bar->ShowShotcutGoldBag();
  };
  l.showShotcutAutoTap = [] {
    if (lb::Ref<ShotcutManager> bar = ShotcutManager::Instance()) bar->ShowButtonShotcutAutoTap();
  };
  l.showShotcutSpin = [] {
    if (lb::Ref<ShotcutManager> bar = ShotcutManager::Instance()) bar->ShowShotcutSpin();
  };
  l.setKeyChestShotcut = [] {
    if (lb::Ref<ShotcutManager> bar = ShotcutManager::Instance()) bar->SetKeyChestShotcut();
  };
  l.offerStarterPack = [] {
    if (lb::Ref<StarterPackChecker> checker = StarterPackChecker::Instance()) checker->CallShowFirstTime();
  };
}

TutorialConditionHooks BindTutorialConditions(lb::SceneObject& host, const TutorialConditionScreens& screens) {
  auto* conditions = host.AddComponent<TutorialConditions>();
  // The links are bound before the hooks are asked for, so the runner does not receive hooks of a
  // component that is still unwired. The component is added to `host`, and the hooks should not be
  // used after it is gone.
  BindTutorialConditionLinks(*conditions, screens);
  return conditions->Hooks();
}

}  // namespace GameScenes
