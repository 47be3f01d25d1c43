// The tutorial's code conditions, bound into the authored data: the waits,
// the skips and the actions of the steps, head 8's stage quest and the
// stage-179 mystery box.
#include <functional>

#include "game/core/events/event_manager.h"
#include "tests/game_battle/goals/tutorial_fixture.h"

namespace tutorial_test {
namespace {

// ---- Skips -------------------------------------------------------------------------

struct PassCase {
  // Printed with a failed check, because the rows share one loop and the line of the check alone
  // would not tell which row failed.
  const char* name;
  // Takes the data as an argument, so the table can be static while the record is looked up in the
  // fixture's own loaded and bound copy.
  std::function<bool(TutorialSO&)> pass;  // the predicate under test
  // Writes only the field its row is about. The rows run on one shared FakeGame and what an
  // earlier row wrote stays there, so a row has to set its own field in both lambdas and cannot
  // count on the defaults.
  std::function<void(FakeGame&)> meet;  // the game state that satisfies it
  std::function<void(FakeGame&)> miss;  // the nearest state that does not
};

// Numeric rows sit on the two sides of a threshold, which pins down whether the comparison
// includes it: head 3 quest 0 fails at stage 10 and holds at 11, while head 7 quest 0 fails at 59
// and already holds at 60 itself.
const PassCase kPasses[] = {
    {"head 3 quest 0: past the first boss", [](TutorialSO& d) { return d.Register(3, 0).Pass(); },
     [](FakeGame& g) { g.stage = 11; }, [](FakeGame& g) { g.stage = 10; }},
    {"head 3 quest 3: a second hero", [](TutorialSO& d) { return d.Register(3, 3).Pass(); },
     [](FakeGame& g) { g.heroes = 2; }, [](FakeGame& g) { g.heroes = 1; }},
    {"head 3 sequence 4: a second hero", [](TutorialSO& d) { return d.Follow(3, 4).Pass(); },
     [](FakeGame& g) { g.heroes = 2; }, [](FakeGame& g) { g.heroes = 1; }},
    {"head 3 quest 4: a second hero", [](TutorialSO& d) { return d.Register(3, 4).Pass(); },
     [](FakeGame& g) { g.heroes = 2; }, [](FakeGame& g) { g.heroes = 1; }},
    {"head 1 step 1: panels full screen", [](TutorialSO& d) { return d.Step(1, 1, 1).Pass(); },
     [](FakeGame& g) { g.fullscreen = true; }, [](FakeGame& g) { g.fullscreen = false; }},
    {"head 3 step 0: hero tab open", [](TutorialSO& d) { return d.Step(3, 0, 0).Pass(); },
     [](FakeGame& g) { g.panel = TabType::HERO_TAB; }, [](FakeGame& g) { g.panel = TabType::SHOP_TAB; }},
    {"head 6 sequence 0: a milestone bought", [](TutorialSO& d) { return d.Follow(6, 0).Pass(); },
     [](FakeGame& g) { g.milestoneBought = true; }, [](FakeGame& g) { g.milestoneBought = false; }},
    {"head 6 step 0: quest panel open", [](TutorialSO& d) { return d.Step(6, 0, 0).Pass(); },
     [](FakeGame& g) { g.panel = TabType::QUEST_TAB; }, [](FakeGame& g) { g.panel = TabType::HERO_TAB; }},
    {"head 6 step 1: milestone page", [](TutorialSO& d) { return d.Step(6, 0, 1).Pass(); },
     [](FakeGame& g) { g.questOnMilestones = true; }, [](FakeGame& g) { g.questOnMilestones = false; }},
    {"head 6 quest 2: archer above level 9", [](TutorialSO& d) { return d.Register(6, 2).Pass(); },
     [](FakeGame& g) { g.archerLevel = 10; }, [](FakeGame& g) { g.archerLevel = 9; }},
    {"head 7 quest 0: stage 60", [](TutorialSO& d) { return d.Register(7, 0).Pass(); },
     [](FakeGame& g) { g.stage = 60; }, [](FakeGame& g) { g.stage = 59; }},
    {"head 9 quest 4: past stage 114", [](TutorialSO& d) { return d.Register(9, 4).Pass(); },
     [](FakeGame& g) { g.stage = 115; }, [](FakeGame& g) { g.stage = 114; }},
    {"head 10 step 1: the pack page", [](TutorialSO& d) { return d.Step(10, 0, 1).Pass(); },
     [](FakeGame& g) { g.shopOnPack = true; }, [](FakeGame& g) { g.shopOnPack = false; }},
    {"head 10 step 3 of sequence 5: item tab", [](TutorialSO& d) { return d.Step(10, 5, 3).Pass(); },
     [](FakeGame& g) { g.itemTab = true; }, [](FakeGame& g) { g.itemTab = false; }},
    {"head 10 quest 5: stage 150", [](TutorialSO& d) { return d.Register(10, 5).Pass(); },
     [](FakeGame& g) { g.stage = 150; }, [](FakeGame& g) { g.stage = 149; }},
    {"head 10 quest 8: past stage 165", [](TutorialSO& d) { return d.Register(10, 8).Pass(); },
     [](FakeGame& g) { g.stage = 166; }, [](FakeGame& g) { g.stage = 165; }},
    {"head 11 step 1: the simple page", [](TutorialSO& d) { return d.Step(11, 0, 1).Pass(); },
     [](FakeGame& g) { g.shopOnSimple = true; }, [](FakeGame& g) { g.shopOnSimple = false; }},
    {"head 12 step 0: merchant open", [](TutorialSO& d) { return d.Step(12, 0, 0).Pass(); },
     [](FakeGame& g) { g.panel = TabType::MERCHANT_TAB; }, [](FakeGame& g) { g.panel = TabType::NULL_; }},
    {"head 13 sequence 0: an artifact owned", [](TutorialSO& d) { return d.Follow(13, 0).Pass(); },
     [](FakeGame& g) { g.artifacts = 1; }, [](FakeGame& g) { g.artifacts = 0; }},
};

TEST_F(TutorialConditionsTest, SkipConditionsHoldExactlyWhenTheGameIsThere) {
  Bind();
  for (const PassCase& c : kPasses) {
    // The miss goes first: a predicate that always holds fails the first check, and one that never
    // holds fails the second. Asking twice after a single Bind also shows that the answer is read
    // from the game at the call and not fixed while binding.
    c.miss(game);
    EXPECT_FALSE(c.pass(data)) << c.name;
    c.meet(game);
    EXPECT_TRUE(c.pass(data)) << c.name;
  }
}

// The three skips read keys other screens store.
TEST_F(TutorialConditionsTest, SkipsByStoredKeys) {
  Bind();
  // The lambdas reach the data through the fixture, so they ask the records that Bind has just
  // filled in.
  struct KeyCase {
    const char* key;
    std::function<bool()> pass;
  } cases[] = {
      {TutorialConditions::kSkillPoint, [this] { return data.Follow(9, 0).Pass(); }},
      {TutorialConditions::kFirstEquipItem, [this] { return data.Follow(11, 1).Pass(); }},
      {StaticVariable::PRESTIGE_COUNT, [this] { return data.Follow(12, 0).Pass(); }},
  };
  for (const KeyCase& c : cases) {
    // Keys saved by earlier rows are still stored here, so this also shows that the skips do not
    // share a key: with the first key at 1, the skip of head 11 sequence 1 must still be false.
    EXPECT_FALSE(c.pass()) << c.key;
    StaticVariable::SavePlayerPref(c.key, 1);
    EXPECT_TRUE(c.pass()) << c.key;
  }
}

// ---- Head 3: the dragon's first level --------------------------------------------

TEST_F(TutorialConditionsTest, TheDragonSequenceWaitsForGoldAndHoldsTheBossCountdown) {
  Bind();
  // A reference into the data, so it sees what Bind installed. It would have to be taken again
  // after a Restart, which loads the data anew.
  FollowIndex& dragon = data.Follow(3, 0);
  // The fake's weapon cost is 8, so 7.5 falls short and exactly 8 is enough.
  game.gold = BigNumber(7.5);
  EXPECT_FALSE(dragon.Required()) << "not enough gold for the level yet";
  game.gold = BigNumber(8);
  EXPECT_TRUE(dragon.Required());
  EXPECT_FALSE(dragon.Pass());
  // The fake starts at weapon level 1, which does not pass, so level 2 is the first that skips the
  // sequence.
  game.weapon = 2;
  EXPECT_TRUE(dragon.Pass()) << "a dragon already levelled skips the sequence";

  // A panel other than the hero tab is needed here: with the hero tab open there would be nothing
  // for the step to close.
  game.panel = TabType::SHOP_TAB;
  data.Step(3, 0, 0).RunException();
  // The fake starts with the countdown running, so false can only come from the step just run.
  EXPECT_FALSE(game.bossCountdown) << "the countdown waits while the player reads";
  EXPECT_EQ(game.Count("turnOffTabsAndPopups"), 1) << "everything but the hero tab closes";
  // The next step's button is what lets the countdown run again. The callback is called directly,
  // as no runner or real button exists in this fixture.
  data.Step(3, 0, 1).callbackButton();
  EXPECT_TRUE(game.bossCountdown);
}

TEST_F(TutorialConditionsTest, HiringWaitsForTheNextHerosPriceAndTheSkillForALiveArcher) {
  Bind();
  // The fake's next hero costs 75: 74 is one short and 75 is just enough.
  game.gold = BigNumber(74);
  EXPECT_FALSE(data.Follow(3, 4).Required());
  game.gold = BigNumber(75);
  EXPECT_TRUE(data.Follow(3, 4).Required());

  // Only the archer's state changes between these two checks, so the gold set above has no part in
  // the answer.
  game.archerDead = true;
  EXPECT_FALSE(data.Follow(3, 1).Required());
  game.archerDead = false;
  EXPECT_TRUE(data.Follow(3, 1).Required());
  game.panel = TabType::HERO_TAB;
  data.Step(3, 1, 0).RunException();
  // Unlike the expand steps, this one closes the panel even though it is the hero tab. Count
  // compares whole names, so a call of turnOffTabsAndPopups would not be counted here.
  EXPECT_EQ(game.Count("turnOffTabs"), 1);
  EXPECT_EQ(game.Count("readyArcherSkill"), 1);
}

// ---- The recurring actions ---------------------------------------------------------

TEST_F(TutorialConditionsTest, TheHeroTabStepsCloseTheRestAndTheExpandButtonOpensOnlyForItsStep) {
  Bind();
  // Head 1's first step keeps an open hero tab and brings its list to the top.
  game.panel = TabType::HERO_TAB;
  // The recorder for the scroll reset does not clear this flag, so the list still counts as off
  // the top in the sliding case below, and the count has to stay at 1 there because of the
  // sliding.
  game.listOffTop = true;
  data.Step(1, 1, 0).RunException();
  EXPECT_EQ(game.Count("turnOffTabsAndPopups"), 0);
  EXPECT_EQ(game.Count("closeAllPopup"), 1);
  EXPECT_EQ(game.Count("resetHeroListScroll"), 1);
  EXPECT_EQ(game.Count("showButtonBuyHero"), 1);
  // The step also leaves a stored key behind, which a restart on the same folder would find.
  EXPECT_EQ(StaticVariable::GetPlayerPref(TutorialConditions::kActiveButtonHero), 1);

  // While a panel slides the list is left where it is.
  game.sliding = true;
  data.Step(3, 4, 1).RunException();
  EXPECT_TRUE(game.expandPressable);
  EXPECT_EQ(game.Count("resetHeroListScroll"), 1);
  // The step opened the expand button when it was run, and its own callback closes it again, so
  // the button is pressable for the length of that step alone.
  data.Step(3, 4, 1).callbackButton();
  EXPECT_FALSE(game.expandPressable);

  // Another panel is closed with the popups.
  game.sliding = false;
  game.panel = TabType::MERCHANT_TAB;
  // The earlier steps found the hero tab open and left this count at 0, so the 1 below belongs to
  // this call. The fake clears its panel when told to close, which is why the panel can be checked
  // too.
  data.Step(10, 5, 0).RunException();
  EXPECT_EQ(game.Count("turnOffTabsAndPopups"), 1);
  EXPECT_EQ(game.panel, TabType::NULL_);
}

// ---- Head 0: the first tap ----------------------------------------------------------

TEST_F(TutorialConditionsTest, TheFirstTapOnTheBattlefieldEndsTheTapStepOnce) {
  Bind();
  data.Step(0, 0, 0).RunException();
  ASSERT_EQ(masks.size(), 1u);
  // The pair is what setMask was given: whether the main area swallows touches, then whether the
  // bottom bar does.
  EXPECT_EQ(masks[0], std::make_pair(false, true)) << "the battlefield takes the tap, the menu bar does not";
  EXPECT_EQ(stepsFinished, 0);
  // The event is raised twice with no frame in between, so the step has to stop reacting within
  // the first call. A second finishStep would end whatever step came next.
  EventManager::CallEvent(GameEvent::TAP_TAP);
  EventManager::CallEvent(GameEvent::TAP_TAP);
  EXPECT_EQ(stepsFinished, 1);
}

// ---- Head 8: the stage quest ---------------------------------------------------------

TEST_F(TutorialConditionsTest, TheStageQuestOfHead8IsFixedTheFirstTimeItIsGiven) {
  // n is the stage named in the description. Stages 63 and 79 both give 80, while 80 gives 85 and
  // 120 gives 125, so a player already at 80 is sent five stages further.
  struct Case {
    int stage;
    int n;
  } cases[] = {{63, 80}, {79, 80}, {80, 85}, {120, 125}};
  for (const Case& c : cases) {
    // The chosen stage is stored under this key and used again while it exists, so without the
    // delete the first row's 80 would answer the later rows too.
    StaticVariable::DeletePlayerPref(TutorialConditions::kTargetQuest82);
    game.stage = c.stage;
    // A copy, so the hook rewrites this local record and the authored one stays as loaded. Bind is
    // not called in this test: the hook answers without it.
    StarterMilestoneRegister reg = data.Register(8, 2);
    std::string description;
    ASSERT_TRUE(conditions->Hooks().replaceQuest(8, 2, reg, description));
    EXPECT_EQ(reg.starterMilestoneID, StarterMilestoneID::PASS_STAGE);
    // The target is one above the stage in the text, since stage 80 is passed on arriving at 81.
    EXPECT_EQ(reg.target, c.n + 1) << "given at stage " << c.stage;
    EXPECT_EQ(reg.rewardType, 0);
    EXPECT_EQ(reg.multiplyReward, 2);
    EXPECT_FALSE(reg.Pass());
    EXPECT_EQ(description, "Pass stage " + std::to_string(c.n) + " to get free AUTO TAP!");
  }

  // A restart uses the stored stage, wherever the player is now.
  Restart();
  // The last row stored 125, so the target stays 126. Working it out again from stage 200 would
  // give a higher one.
  game.stage = 200;
  // Starts from an empty record, so the target checked below must come from the hook and not from
  // the authored data.
  StarterMilestoneRegister reg;
  std::string description;
  ASSERT_TRUE(conditions->Hooks().replaceQuest(8, 2, reg, description));
  EXPECT_EQ(reg.target, 126);

  // No other quest is replaced.
  EXPECT_FALSE(conditions->Hooks().replaceQuest(8, 1, reg, description));
  // Each of the two refused pairs shares one number with (8, 2), so a check of the head alone or
  // of the quest index alone would be caught.
  EXPECT_FALSE(conditions->Hooks().replaceQuest(9, 2, reg, description));
}

// The two wrong pairs come first and must leave the count at 0, so the final 1 can only come from
// (8, 2).
TEST_F(TutorialConditionsTest, OnlyHead8sStageQuestUnlocksTheAutoTap) {
  conditions->Hooks().afterQuestCompleted(8, 1);
  conditions->Hooks().afterQuestCompleted(9, 2);
  EXPECT_EQ(game.Count("showShotcutAutoTap"), 0);
  conditions->Hooks().afterQuestCompleted(8, 2);
  EXPECT_EQ(game.Count("showShotcutAutoTap"), 1);
}

// The rows stand on both sides of each switch: head 8 keeps 10 at weapon 11 and moves to 15 at
// weapon 12, and head 9 keeps 14 at weapon 14 and moves to 18 at weapon 15.
TEST_F(TutorialConditionsTest, ADragonAlreadyPastItsQuestRaisesTheTarget) {
  struct Case {
    int head, reg, weapon, target;
  } cases[] = {{8, 1, 11, 10}, {8, 1, 12, 15}, {9, 3, 14, 14}, {9, 3, 15, 18}};
  for (const Case& c : cases) {
    // A raised target is written into the loaded record, so each row starts from newly loaded
    // data, which then has to be bound again.
    data = LoadAuthoredTutorial();
    Bind();
    game.weapon = c.weapon;
    // The weapon is set after Bind, so the target is settled when Pass is asked. Pass therefore
    // has to be called before the target is read on the next line.
    EXPECT_FALSE(data.Register(c.head, c.reg).Pass()) << "the quest is always given";
    EXPECT_EQ(data.Register(c.head, c.reg).target, c.target) << "head " << c.head << ", weapon " << c.weapon;
  }
}

// ---- Head 10: the shop and the slot machine ------------------------------------------

TEST_F(TutorialConditionsTest, TheShopStepGivesTheFreeEnergyOncePerInstallation) {
  Bind();
  game.panel = TabType::HERO_TAB;
  data.Step(10, 0, 0).RunException();
  // The fake adds up what it is given, so a second gift would show as twice this amount in the
  // check after the restart.
  EXPECT_EQ(game.freeEnergy, TutorialConditions::kFreeEnergy);
  EXPECT_EQ(game.Count("turnOffTabsAndPopups"), 1);
  EXPECT_EQ(game.Count("loadEffectCamQuietly"), 1);
  EXPECT_EQ(game.Count("showShotcutSpin"), 1);
  EXPECT_EQ(game.Count("setKeyChestShotcut"), 1);

  Restart();
  // Restart loads the data again without its conditions, so they must be bound anew. The fake game
  // is kept, and with it the energy already given.
  Bind();
  data.Step(10, 0, 0).RunException();
  EXPECT_EQ(game.freeEnergy, TutorialConditions::kFreeEnergy) << "the step reached again gives no more";
}

// The chest lesson's open button is the owned chest's: without one the lesson
// opened nothing, and the item lesson after it waited for good for an item.
TEST_F(TutorialConditionsTest, TheChestLessonGivesAChestOnlyToAPlayerWithoutOneAndOnlyOnce) {
  Bind();
  data.Step(11, 0, 0).RunException();
  EXPECT_EQ(game.commonChests, 1);
  EXPECT_EQ(game.Count("armTutorialChestItem"), 1);
  // Emptying the count makes the player look like one without a chest again, so only the stored
  // key can hold back a second gift.
  game.commonChests = 0;  // opened
  Restart();
  Bind();
  data.Step(11, 0, 0).RunException();
  EXPECT_EQ(game.commonChests, 0) << "the lesson reached again after a restart gives no more";

  Restart();
  // With the key gone the gift would be due again, so the chests already owned are the only reason
  // left for the count to stay at 2.
  StaticVariable::DeletePlayerPref(TutorialConditions::kChestFreeTutorial);
  game.commonChests = 2;
  Bind();
  data.Step(11, 0, 0).RunException();
  EXPECT_EQ(game.commonChests, 2) << "a player with a chest opens that one";
}

TEST_F(TutorialConditionsTest, ThePlayStepPointsAtTheSlotMachineAndDrawsTheOverlayAboveIt) {
  Bind();
  lb::SceneObject* parent = lb::SceneObject::Create("EffectCanvases");
  lb::SceneObject* play = lb::SceneObject::Create("SpinPlay", parent);
  game.slotPlay = play;
  // Two links answer for two objects: the play control is what the hand will point at, and the
  // parent is where the overlay is moved to.
  game.slotParent = parent;
  data.Step(10, 0, 4).RunException();
  // The play control is published through the static holder, which was created in SetUp, so the
  // test reads it back from there.
  EXPECT_EQ(StaticVariable::Instance()->btnSpinPlay.TryGet(), play);
  EXPECT_EQ(overlayParent, parent);
  EXPECT_EQ(game.Count("offerStarterPack"), 1);
}

// ---- The stage-179 box ----------------------------------------------------------------

TEST_F(TutorialConditionsTest, TheStage179BoxIsForcedOncePerInstallation) {
  Bind();
  // One stage below shows that the wave event alone does not force the box.
  game.stage = 178;
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(game.Count("forceFlyBox"), 0);
  game.stage = 179;
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(game.Count("forceFlyBox"), 1);
  EXPECT_TRUE(flyBoxForTutorial);
  // The same event at the same stage again must leave the count alone, still within one run.
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(game.Count("forceFlyBox"), 1);

  // Stage 179 again after a prestige (a new start of the scene).
  Restart();
  // Restart does not reset the fixture's own records, so the flag is cleared by hand. The list of
  // actions is kept, which is why the count below is still 1 and not 0.
  flyBoxForTutorial = false;
  Bind();
  game.stage = 179;
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(game.Count("forceFlyBox"), 1);
  EXPECT_FALSE(flyBoxForTutorial);
}

// ---- The rest of the actions -----------------------------------------------------------

TEST_F(TutorialConditionsTest, TheOtherHeadsActions) {
  Bind();
  game.panel = TabType::HERO_TAB;
  EXPECT_FALSE(data.Step(3, 6, 0).Pass()) << "the gold-bag step is always shown";
  // Asking Pass is itself what shows the shortcut: the count is already 1 before the step is run.
  // An extra call of Pass would therefore be recorded as another action.
  EXPECT_EQ(game.Count("showShotcutGoldBag"), 1);
  data.Step(3, 6, 0).RunException();
  EXPECT_EQ(game.panel, TabType::NULL_);

  EXPECT_TRUE(data.Follow(5, 0).Required());
  // Here too the question has an effect, as Required is the only thing called on head 5 before
  // this check.
  EXPECT_EQ(game.Count("showSidePanelFirstTime"), 1);
  data.Step(5, 0, 0).RunException();
  EXPECT_EQ(masks.back(), std::make_pair(true, true));

  data.Step(11, 0, 0).RunException();
  EXPECT_EQ(game.Count("armTutorialChestItem"), 1);

  for (int head : {10, 11, 12, 13}) {
    // The fake plays by default, so this has to be turned off for each head, and back on to show
    // that nothing else was holding the sequence.
    game.playing = false;
    EXPECT_FALSE(data.Follow(head, 0).Required()) << "head " << head << " waits for a cinematic to end";
    game.playing = true;
    EXPECT_TRUE(data.Follow(head, 0).Required());
  }
}

}  // namespace
}  // namespace tutorial_test
