#pragma once
// The tutorial's code conditions: when a head's sequence may start, which
// sequences, steps and quests are already satisfied, and what the game does
// as a step is shown or pressed (close panels, pause the boss countdown,
// give the free energy, unlock a shortcut, arm the fixed chest item). They
// are bound into the authored data once per start of the runner, by
// LoadException, LoadRequired and LoadPass in that order; the component
// also builds the stage quest of head 8 and forces the stage-179 mystery box
// once per installation.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/subscription.h"
#include "game/core/ui/tabs/tab_types.h"
#include "game/goals/tutorial/tutorial_records.h"
#include "game/goals/tutorial/tutorial_seams.h"

namespace lb {
class SceneObject;
}

// What the conditions ask of the game. Bound by the scene composition; an
// unbound member answers as if the thing were absent (no panel open, no
// gold, no hero, stage 0) and an unbound action does nothing.
struct TutorialConditionLinks {
  // ---- the bottom panels (TabMenuControl) ----
  // tabDetailCurrent.
  std::function<TabType()> openPanel;
  // openType is FULLSCREEN.
  std::function<bool()> panelsFullscreen;
  // isOpening: a panel is sliding.
  std::function<bool()> panelSliding;
  std::function<void()> turnOffTabsAndPopups;
  std::function<void()> closeAllPopup;
  // Closes the panels and leaves the popups.
  std::function<void()> turnOffTabs;

  // ---- the hero tab ----
  // The image of the expand button (HeroUITabControl::btnExpand) receives
  // touches (true), or no longer receives them for the tutorial's sake
  // (false: back to what it was before the true).
  std::function<void(bool pressable)> setExpandPressable;
  // The hero list's content is not at its top (anchored y not 0).
  std::function<bool()> heroListOffTop;
  // Tweens the hero list's content back to its top (0.3 s,
  // ScrollControl::ResetContentPosLinear).
  std::function<void()> resetHeroListScroll;
  // HeroUITabControl::ShowButtonBuyHero.
  std::function<void()> showButtonBuyHero;

  // ---- the battle ----
  // TimerBossControl::updateTime.
  std::function<void(bool running)> setBossCountdown;
  std::function<BigNumber()> gold;
  // WeaponManager::costLevelUp.
  std::function<BigNumber()> weaponLevelUpCost;
  // HeroManager::GetCoinBuyNextHero.
  std::function<BigNumber()> nextHeroCost;
  std::function<int()> weaponLevel;
  // Some hero of HeroManager::heroDieList is the ARCHER.
  std::function<bool()> archerDead;
  // HeroManager::heros count.
  std::function<int()> heroesOnField;
  std::function<int()> stage;
  // The archer's level; 0 without an archer.
  std::function<int()> archerLevel;
  // SkillUI::ActiveSkillForTut on SkillUIManager::GetSkillArcher.
  std::function<void()> readyArcherSkill;
  // GameManager::state is PLAYING (no cinematic, no prestige running).
  std::function<bool()> playing;

  // ---- the screens ----
  // ScrollFunctionPanel::SetTheFirstTimeShow, then ShowScrollPanel.
  std::function<void()> showSidePanelFirstTime;
  // The bought-milestone list of MileStoneRuntime is not empty.
  std::function<bool()> milestoneBought;
  // QuestTabControl::questOpening is MILESTONE.
  std::function<bool()> questWindowOnMilestones;
  // ShopUITabControll::tabShopOpened is PACK / SIMPLE.
  std::function<bool()> shopOnPack;
  std::function<bool()> shopOnSimple;
  // HeroDetailUI::isItemTab.
  std::function<bool()> heroDetailOnItemTab;
  // GameManager::LoadEffectCamScene with no popup and no camera switch.
  std::function<void()> loadEffectCamQuietly;
  // ShopSpinDataRuntime::AddEneryFromFree.
  std::function<void(int energy)> addFreeEnergy;
  // SpinUIManager::spinPlay of the slot-machine canvas, and that canvas's
  // parent; null while the effect-camera scene is not loaded.
  std::function<lb::SceneObject*()> slotPlayControl;
  std::function<lb::SceneObject*()> slotCanvasParent;
  // EquipmentManager::SetItemSpecialForTut.
  std::function<void()> armTutorialChestItem;
  // The common chests owned, and one more credited through the wallet.
  std::function<int()> commonChestsOwned;
  std::function<void()> giveCommonChest;
  // PersistantArtifactData::GetArtifactTime.
  std::function<int()> artifactsOwned;
  // MysteryManager::ForceApperFlyBox.
  std::function<void()> forceFlyBox;

  // ---- later features ----
  // ShotcutManager::ShowShotcutGoldBag / ShowButtonShotcutAutoTap /
  // ShowShotcutSpin / SetKeyChestShotcut (each does nothing once its key
  // exists).
  std::function<void()> showShotcutGoldBag;
  std::function<void()> showShotcutAutoTap;
  std::function<void()> showShotcutSpin;
  std::function<void()> setKeyChestShotcut;
  // StarterPackChecker::CallShowFirstTime.
  std::function<void()> offerStarterPack;

  TabType OpenPanel() const { return openPanel ? openPanel() : TabType::NULL_; }
  bool PanelsFullscreen() const { return panelsFullscreen && panelsFullscreen(); }
  bool PanelSliding() const { return panelSliding && panelSliding(); }
  bool HeroListOffTop() const { return heroListOffTop && heroListOffTop(); }
  // A big-number comparison; false while either side is unknown.
  bool GoldAtLeast(const std::function<BigNumber()>& price) const {
    return gold && price && gold() >= price();
  }
  static int Read(const std::function<int()>& f) { return f ? f() : 0; }
  static bool Ask(const std::function<bool()>& f) { return f && f(); }
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }
};

class TutorialConditions : public lb::Component {
 public:
  static constexpr const char* kTargetQuest82 = "target_quest_8_2";
  static constexpr const char* kSpinFreeTutorial = "spin_free_tutorial";
  static constexpr const char* kChestFreeTutorial = "chest_free_tutorial";
  static constexpr const char* kActiveButtonHero = "active_button_hero";
  // Stored by the inventory at the first item put into an empty slot, and
  // by the skill-tree screen at the first skill levelled.
  static constexpr const char* kFirstEquipItem = "_first_equip_item";
  static constexpr const char* kSkillPoint = "_skill_point";
  static constexpr int kFlyBoxStage = 179;
  static constexpr int kFreeEnergy = 4;

  TutorialConditionLinks links;

  // The three binding passes, in the order the runner's start calls them.
  void LoadException(TutorialSO& data, const TutorialRunnerHooks& runner);
  void LoadRequired(TutorialSO& data);
  void LoadPass(TutorialSO& data);
  // All three, then the stage-179 box starts listening to NEXT_STAGE.
  void Bind(TutorialSO& data, const TutorialRunnerHooks& runner);

  // The NEXT_STAGE listener of the stage-179 box.
  void LoadFlyBox();
  // The stage quest that replaces head 8's register 2 (true when replaced).
  bool ReplaceQuest(int head, int index, StarterMilestoneRegister& reg, std::string& description);
  // After a head's quest is completed: head 8's stage quest unlocks the
  // auto-tap shortcut.
  void EventAfterCompleteMileStone(int head, int index);

  // The hooks the runner calls, bound to this component (they do nothing
  // once it is gone).
  TutorialConditionHooks Hooks();

 protected:
  void OnDestroy() override;

 private:
  // The recurring actions.
  void CloseAllButHeroTab();  // (A)
  void CloseAll();  // (B)
  void ResetHeroListScroll();  // (S)
  void CloseAllUnless(TabType keep);
  // Head 0: the first tap on the battlefield ends the step.
  void ListenFirstTap();
  void OnFirstTap();
  void PointAtSlotPlay();
  void GiveFreeEnergyOnce();
  void GiveFreeChestOnce();

  TutorialRunnerHooks runner_;
  Subscription tapListener_;
  Subscription flyBoxListener_;
};
