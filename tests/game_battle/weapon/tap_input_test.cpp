// Taps on the battlefield, the UI press that keeps a tap from the field, the
// tap achievement, the auto-shoot switch and the weapon panel.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "tests/game_battle/weapon/weapon_fixture.h"

namespace weapon_test {
namespace {

struct BusCounts {
  int taps = 0;
  int picks = 0;
  lb::Vec2 lastPick;
};
// The listeners are plain functions and can capture nothing, so they reach the running test's
// counts through this pointer.
BusCounts* counts = nullptr;
void CountTap() { ++counts->taps; }
void CountPick(const lb::Vec2& p) {
  ++counts->picks;
  counts->lastPick = p;
}

class TapInput : public WeaponFixture {
 protected:
  // The pointer is set before the listeners are added, so an event can't reach them while it is
  // null.
  void SetUp() override {
    WeaponFixture::SetUp();
    counts = &bus;
    tapped = EventManager::AddListener(GameEvent::TAP_TAP, &CountTap);
    picked = EventManagerWithParam<lb::Vec2>::AddListener(GameEvent::PICK_BOX, &CountPick);
  }
  // The reverse order of SetUp: the subscriptions go first, since an event raised after the
  // pointer is null would make a listener write through it.
  void TearDown() override {
    tapped.Reset();
    picked.Reset();
    counts = nullptr;
    WeaponFixture::TearDown();
  }
  BusCounts bus;
  Subscription tapped, picked;
};

TEST_F(TapInput, ATapWithNoEnemyFiresAtTheDefaultPointAndStillRaisesTheEvents) {
  Ready(1);
  driver->Tap(Screen({0.8f, -0.4f}));
  driver->StepSeconds(0.4f);
  EXPECT_EQ(tap->tapOnStage, 1);
  ASSERT_EQ(shots.size(), 1u);
  // The fixture's nearest is empty, so the enemy links answer null and the shot falls back to the
  // default point.
  EXPECT_EQ(shots[0].shot.target, weapon->defaultTapPos);
  EXPECT_EQ(bus.taps, 1);
  EXPECT_EQ(bus.picks, 1);
  // PICK_BOX carries the world point, not the pixels: 0.8 goes to the screen and back, hence the
  // tolerance.
  EXPECT_NEAR(bus.lastPick.x, 0.8f, 0.01f);
  EXPECT_NEAR(bus.lastPick.y, -0.4f, 0.01f);
}

TEST_F(TapInput, TapsOutsidePlayingAreIgnored) {
  Ready(1);
  for (GameState s : {GameState::EFFECT_UI, GameState::PRESTIGE}) {
    gm->state = s;
    driver->Tap(Screen({0.5f, 0}));
    driver->StepSeconds(0.4f);
  }
  EXPECT_EQ(tap->tapOnStage, 0);
  EXPECT_FALSE(weapon->isTaping);
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(bus.taps, 0);
  EXPECT_EQ(bus.picks, 0);
  // The same tap now counts, which shows that the zeros above came from the state and not from a
  // tap that missed.
  gm->state = GameState::PLAYING;
  driver->Tap(Screen({0.5f, 0}));
  driver->StepSeconds(0.4f);
  EXPECT_EQ(tap->tapOnStage, 1);
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(TapInput, TapsBeforeTheManagersExistAreIgnored) {
  bool goalsReady = false;
  // Replaces the fixture's link, which answers true from the start, with one the test can switch.
  weapon->links.archimentManagerReady = [&goalsReady] { return goalsReady; };
  lb::SceneObject* o = lb::SceneObject::Create("LateTap");
  // A new receiver is needed because the fixture's own was booted while the managers counted as
  // ready.
  auto* late = o->AddComponent<TapTapScript>();
  driver->Step(3);
  late->Tap(Screen({0.5f, 0}));
  EXPECT_EQ(late->tapOnStage, 0);
  goalsReady = true;
  driver->Step(2);
  EXPECT_TRUE(late->isTaptapReady);
  late->Tap(Screen({0.5f, 0}));
  EXPECT_EQ(late->tapOnStage, 1);
}

TEST_F(TapInput, ATapDuringTheSlowMotionFiresButCountsForNothing) {
  Ready(1);
  gm->IsSlowmotionEff = true;
  // 60 is more than the 50 taps that bring a report, so the empty report list means something; had
  // they counted, the counter would stand at 10. No frame passes between the taps, and they end in
  // a single shot.
  for (int i = 0; i < 60; ++i) tap->Tap(Screen({0.5f, 0}));
  driver->StepSeconds(0.4f);
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_EQ(bus.taps, 0);
  EXPECT_EQ(bus.picks, 0);
  EXPECT_EQ(tap->counter, 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(TapInput, EveryFiftiethTapReportsUntilTheTiersAreComplete) {
  Ready(1);
  // Tap is called directly, without the driver's input, so many taps can be made without stepping
  // a frame.
  for (int i = 0; i < 49; ++i) tap->Tap(Screen({0.5f, 0}));
  EXPECT_TRUE(reports.empty());
  tap->Tap(Screen({0.5f, 0}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].goal, WeaponGoal::WEAPON_TAP_TAP);
  EXPECT_EQ(reports[0].tier, GoalTier::all);
  EXPECT_EQ(reports[0].amount, 50);
  EXPECT_EQ(tap->counter, 0);
  // Makes the fixture's status link answer that this goal is complete. The 150 taps that follow
  // would otherwise bring three more reports.
  completeGoal = WeaponGoal::WEAPON_TAP_TAP;
  for (int i = 0; i < 150; ++i) tap->Tap(Screen({0.5f, 0}));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(tap->updateAchievementState);
  EXPECT_EQ(tap->counter, 0);
}

TEST_F(TapInput, NextStageClearsTheStageTapCount) {
  Ready(1);
  tap->Tap(Screen({0.5f, 0}));
  tap->Tap(Screen({0.5f, 0}));
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(tap->tapOnStage, 0);
}

// A UI button over part of the field takes its presses; the rest fall
// through to the tap receiver, and so does everything once the canvas's
// raycaster is off.
TEST_F(TapInput, APressTheUiTakesNeverReachesTheField) {
  Ready(1);
  lb::SceneObject* canvasObj = driver->Scenes().Active()->CreateObject("Canvas");
  auto* canvas = canvasObj->AddComponent<lb::Canvas>();
  canvas->renderMode = lb::CanvasRenderMode::CameraSpace;
  canvas->worldCamera = gm->mainCam;
  auto* raycaster = canvasObj->AddComponent<lb::UiRaycaster>();
  lb::SceneObject* btnObj = lb::CreateUiObject("Button", canvasObj);
  // A 300 by 300 square around the canvas centre, so {540, 960} hits it and {100, 400} is well
  // clear of it.
  lb::RectOf(*btnObj).Place({0.5f, 0.5f}, {0, 0}, {300, 300});
  btnObj->AddComponent<lb::Image>();
  auto* button = btnObj->AddComponent<lb::Button>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  driver->Step();

  // Clicks and taps are running totals, not counts for the row, so the order of the rows matters:
  // the last row's 2 taps are its own and the one beside the button.
  struct Case {
    const char* name;
    lb::Vec2 screen;
    bool raycasterOn;
    int clicks, taps;
  };
  const Case cases[] = {
      {"on the button", {540, 960}, true, 1, 0},
      {"beside the button", {100, 400}, true, 1, 1},
      {"raycaster off", {540, 960}, false, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raycaster->SetEnabled(c.raycasterOn);
    driver->Tap(c.screen);
    driver->Step();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(tap->tapOnStage, c.taps);
  }
}

// ---- The auto-shoot switch ----

TEST_F(TapInput, TheAutoShootSwitchIsLockedBelowStage50) {
  Ready(1);
  std::vector<std::string> popups;
  // Text and button label are joined with a bar, so one comparison checks both.
  weapon->links.showOopsPopup = [&popups](const std::string& text, const std::string& button) {
    popups.push_back(text + "|" + button);
  };
  lb::SceneObject* canvasObj = driver->Scenes().Active()->CreateObject("Canvas");
  canvasObj->AddComponent<lb::Canvas>();
  GameDamageInfoUI* info = WeaponSceneBuilder::BuildAutoShootToggle(*canvasObj);
  driver->Step();

  // One short of the limit. The preference has to be set before the switch is touched, as the
  // handler reads it then.
  StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 49);
  info->toggleAutoShoot->SetIsOn(true);
  // The handler puts the switch back itself. The single popup checked next shows that this
  // switching back doesn't raise a second one.
  EXPECT_FALSE(info->toggleAutoShoot->IsOn());
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0], "You need to reach Stage 50 to unlock this function!|OK");
  // The refusal must leave no entry behind, not even a 0.
  EXPECT_FALSE(StaticVariable::HasPlayerPref(StaticVariable::DRAGON_AUTOSHOOT));

  StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 50);
  info->toggleAutoShoot->SetIsOn(true);
  driver->Step();
  // The preference holds the choice as 1 or 0, and after a step the dragon follows it.
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::DRAGON_AUTOSHOOT), 1);
  EXPECT_TRUE(weapon->IsAutoShooting());
  info->toggleAutoShoot->SetIsOn(false);
  driver->Step();
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::DRAGON_AUTOSHOOT), 0);
  EXPECT_FALSE(weapon->IsAutoShooting());
  EXPECT_EQ(popups.size(), 1u);
}

TEST_F(TapInput, ReachingStage50SwitchesAutoShootOnByItself) {
  Ready(1);
  lb::SceneObject* canvasObj = driver->Scenes().Active()->CreateObject("Canvas");
  canvasObj->AddComponent<lb::Canvas>();
  // Written before the switch is built, so it starts out below the limit.
  StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 48);
  GameDamageInfoUI* info = WeaponSceneBuilder::BuildAutoShootToggle(*canvasObj);
  driver->StepSeconds(1.2f);  // its start step waits 1 s, then listens for stages
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_FALSE(info->toggleAutoShoot->IsOn());
  // The event carries no stage number; the handler goes by the preference, which must therefore be
  // written first.
  StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 50);
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  driver->Step();
  EXPECT_TRUE(info->toggleAutoShoot->IsOn());
  EXPECT_TRUE(weapon->IsAutoShooting());
}

// ---- The weapon panel ----

class WeaponPanel : public TapInput {
 protected:
  // Call it after Ready and after setting stage, because Setup takes the dragon's numbers and the
  // button states from them. A later change of stage needs a NEXT_STAGE event to show.
  WeaponUI* Open() {
    lb::SceneObject* canvasObj = driver->Scenes().Active()->CreateObject("Canvas");
    canvasObj->AddComponent<lb::Canvas>();
    WeaponUI* ui = WeaponSceneBuilder::BuildWeaponPanel(*canvasObj);
    ui->Owner().SetActive(true);
    ui->Setup();
    driver->Step();
    return ui;
  }
  // Position i holds the button of skill i + 1: SetupUI takes 1 to 3, while btns starts at 0.
  static std::vector<WeaponUI::StateButton> States(const WeaponUI& ui) {
    return {ui.btns[0].state, ui.btns[1].state, ui.btns[2].state};
  }
};

using SB = WeaponUI::StateButton;

TEST_F(WeaponPanel, ShowsTheDragonsNumbers) {
  Ready(12);
  WeaponUI* ui = Open();
  EXPECT_EQ(ui->levelText->text, "12");
  EXPECT_EQ(ui->damageText->text, weapon->damage.ToString());
  EXPECT_EQ(ui->critChanceText->text, "20%");
  // Compares addresses: the panel must show the very skeleton data the dragon uses now, not an
  // equal copy.
  EXPECT_EQ(ui->dragonSkeleton->DataPtr(), weapon->skeletonCurrent);
}

TEST_F(WeaponPanel, ButtonsBelowTheirStageAreLockedAndDoNothing) {
  Ready(1);
  // One stage below the first skill's. The later skills open at higher stages, so the three are
  // locked together.
  stage = weapon->stageOpenSkill[0] - 1;
  WeaponUI* ui = Open();
  EXPECT_EQ(States(*ui), (std::vector<SB>{SB::BLOCK, SB::BLOCK, SB::BLOCK}));
  // Calls the handler directly, so the refusal has to come from SetupUI itself and not from a
  // button that can't be clicked.
  for (int i = 1; i <= 3; ++i) ui->SetupUI(i);
  // 0 stands for no skill selected; real skills count from 1.
  EXPECT_EQ(weapon->skillSelectIndex, 0);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(ui->btns[0].text->Owner().ActiveSelf());
  EXPECT_TRUE(ui->btns[0].iconBtt->Owner().ActiveSelf());
}

TEST_F(WeaponPanel, SelectingAndClearingASkillIsSavedAndReported) {
  Ready(1);
  // Reaching the second skill's stage opens the first two and leaves the third locked.
  stage = weapon->stageOpenSkill[1];
  WeaponUI* ui = Open();
  EXPECT_EQ(States(*ui), (std::vector<SB>{SB::CAN_USE, SB::CAN_USE, SB::BLOCK}));
  // Skill 2 is btns[1], is stored as index 2 and is reported under the second tier.
  ui->SetupUI(2);
  EXPECT_EQ(States(*ui), (std::vector<SB>{SB::CAN_USE, SB::USED, SB::BLOCK}));
  EXPECT_EQ(weapon->skillSelectIndex, 2);
  EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetWeaponData()._skillUsingIndex, 2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].goal, WeaponGoal::WEAPON_SKILLS);
  EXPECT_EQ(reports[0].tier, GoalTier::second);
  EXPECT_EQ(ui->btns[1].text->text, "Used");
  // Only one skill can be in use, so choosing skill 1 frees skill 2 and its label goes back to
  // "Select".
  ui->SetupUI(1);
  EXPECT_EQ(States(*ui), (std::vector<SB>{SB::USED, SB::CAN_USE, SB::BLOCK}));
  EXPECT_EQ(ui->btns[1].text->text, "Select");
  // Pressing the skill in use clears it, and the saved index has to return to 0 as well, or the
  // old choice would come back on loading.
  ui->SetupUI(1);
  EXPECT_EQ(States(*ui), (std::vector<SB>{SB::CAN_USE, SB::CAN_USE, SB::BLOCK}));
  EXPECT_EQ(weapon->skillSelectIndex, 0);
  EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetWeaponData()._skillUsingIndex, 0);
}

TEST_F(WeaponPanel, AButtonUnlocksWhenItsStageIsReached) {
  Ready(1);
  stage = weapon->stageOpenSkill[0] - 1;
  WeaponUI* ui = Open();
  // Changing the number alone tells the panel nothing; the event makes it look again.
  stage = weapon->stageOpenSkill[0];
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(States(*ui), (std::vector<SB>{SB::CAN_USE, SB::BLOCK, SB::BLOCK}));
  EXPECT_TRUE(ui->notifyUI[0]);
}

// Bought from elsewhere (the hero tab's weapon row), a level that leaves the
// gold below the next price turns the panel's button off in that frame.
TEST_F(WeaponPanel, APurchaseThatLeavesTooLittleGoldTurnsTheButtonOffAtOnce) {
  Ready(4);
  WeaponUI* ui = Open();
  auto* up = ui->Owner().FindDeep("BtnLevelUp")->GetComponent<WeaponLevelUpUI>();
  StaticVariable::UpgradeTime() = UpgradeMode::ONE_TIME;
  const BigNumber price = Formulas::UpgradeWeaponCostPerLevel(4);
  wallet->gold = price + price;  // after the spend: the old price, below the next
  up->Refresh();
  ASSERT_TRUE(up->button->interactable);
  // Bought through the dragon and not through the button, so the panel has to hear of it in
  // another way.
  ASSERT_TRUE(weapon->LevelUpByMode(UpgradeMode::ONE_TIME));
  // Guards the set-up: the test says something only if the price left over is less than the cost
  // at level 5.
  ASSERT_TRUE(wallet->gold < Formulas::UpgradeWeaponCostPerLevel(5));
  // No frame is stepped and no Refresh is called since the purchase.
  EXPECT_FALSE(up->button->interactable);
  EXPECT_EQ(up->priceText->text, Formulas::UpgradeWeaponCostPerLevel(5).ToString() + DefaultValue::GOLD_ICON);
}

TEST_F(WeaponPanel, TheLevelUpButtonBuysWhatItsModeShows) {
  Ready(4);
  WeaponUI* ui = Open();
  auto* up = ui->Owner().FindDeep("BtnLevelUp")->GetComponent<WeaponLevelUpUI>();
  for (UpgradeMode mode : {UpgradeMode::ONE_TIME, UpgradeMode::TEN_TIME, UpgradeMode::MAX_TIME}) {
    StaticVariable::UpgradeTime() = mode;
    const int level = weapon->level;
    wallet->gold = Formulas::UpgradeWeaponCostPerLevel(level) * BigNumber(30);
    // Worked out after the gold is set and before the press, since the purchase changes both the
    // level and the gold it is compared with.
    const WeaponUpgrade u = WeaponManager::PriceOfMode(mode);
    up->Refresh();
    EXPECT_TRUE(up->button->interactable);
    EXPECT_EQ(up->priceText->text, u.total.ToString() + DefaultValue::GOLD_ICON);
    const BigNumber before = wallet->gold;
    ASSERT_TRUE(up->Press());
    EXPECT_EQ(weapon->level, level + u.count);
    EXPECT_EQ(wallet->gold, before - u.total);
    EXPECT_EQ(ui->levelText->text, std::to_string(weapon->level));
    driver->StepSeconds(6);
  }
  wallet->gold = BigNumber::ZERO;
  up->Refresh();
  EXPECT_FALSE(up->button->interactable);
  // Press refuses by itself, not only through the button being greyed out.
  EXPECT_FALSE(up->Press());
}

}  // namespace
}  // namespace weapon_test
