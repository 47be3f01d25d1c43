// The starter-quest panel: every kind of goal completes at its target and
// pays its reward once, the texts it shows, the claim by hand and by itself,
// what a restart keeps, and hand-overs that come twice.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "game/core/wallet/shop_records.h"
#include "tests/game_battle/goals/tutorial/starter_milestone_fixture.h"

namespace starter_milestone_test {
namespace {

using S = StarterMilestoneID;
using E = GameEvent;

// A quest is looked up here by kind and target together, so a test that hands one over without a
// text of its own needs a matching row. TAP_TAP 7 and PASS_STAGE 46 are left out on purpose: two
// tests need them missing. A PASS_STAGE target is one above the stage in its text, since stage 11
// is passed on reaching 12.
const char* kRows = R"(
  {"milestoneID":"TAP_TAP","target":5,"Description":"Tap the field 5 times"},
  {"milestoneID":"TAP_TAP","target":20,"Description":"Tap the field 20 times"},
  {"milestoneID":"TAP_TAP","target":22,"Description":"Tap the field 22 times"},
  {"milestoneID":"KILL_BOSS","target":1,"Description":"Beat a boss"},
  {"milestoneID":"KILL_BOSS_60","target":1,"Description":"Beat the boss of stage 60"},
  {"milestoneID":"KILL_BOSS_10","target":1,"Description":"Beat the boss of stage 10"},
  {"milestoneID":"UPGRADE_DRAGON","target":5,"Description":"Raise the dragon to level 5"},
  {"milestoneID":"PASS_STAGE","target":12,"Description":"Pass stage 11"},
  {"milestoneID":"PASS_STAGE","target":81,"Description":"Pass stage 80"},
  {"milestoneID":"REACH_STAGE","target":12,"Description":"Reach stage 12"},
  {"milestoneID":"REACH_STAGE","target":175,"Description":"Reach stage 175"},
  {"milestoneID":"LEVEL_UP_HERO","target":10,"Description":"Raise the archer to level 10"},
  {"milestoneID":"COLLECT_GOLD","target":1000,"Description":"Hold 1,000 gold"},
  {"milestoneID":"KILL_ENERMY","target":12,"Description":"Defeat 12 enemies"},
  {"milestoneID":"KILL_ENERMY_10_2","target":10,"Description":"Defeat 10 enemies"})";

class StarterMilestoneTest : public PanelTest {
 protected:
  // Start can be called again inside a test to play a restart: it replaces the driver and the
  // panel but keeps the data folder, and the fixture's stage, levels, gold value and report count
  // carry over.
  void SetUp() override {
    GameTest::SetUp();
    Start(Table(kRows));
  }
  // Sets the amount outright instead of adding to it, and raises the event after the write so that
  // a listener reading the wallet finds the new amount.
  void SetGold(int gold) {
    Wallet().gold = BigNumber(gold);
    Raise(E::CHANGE_GOLD);
  }
  // Steps past the auto-claim and the panel's fade-out.
  void WaitPastClaim() { driver->StepSeconds(StarterMilestone::kAutoClaimSeconds + 1); }
};

// All eleven quests run one after another on the same panel, so each case also shows that the
// panel can take a new quest after a claim.
TEST_F(StarterMilestoneTest, EveryKindCompletesAtItsTargetAndPaysOnce) {
  // oneShort brings the goal to just below its target and meet completes it. meet runs a second
  // time after the claim, so it has to be repeatable.
  struct Case {
    const char* name;
    S kind;
    int target;
    int rewardType;  // 0 gold, 2 crystals
    std::function<void()> oneShort;
    const char* shortText;
    std::function<void()> meet;
  };
  // Worked through for the taps: three by hand and one automatic give "4 / 5", and one more
  // completes the quest. The boss cases use the stage instead: a boss beaten at stage 59 leaves "0
  // / 1", one beaten at stage 60 counts.
  const Case cases[] = {
      {"taps, by hand and automatic", S::TAP_TAP, 5, 0, [&] { Raise(E::TAP_TAP, 3), Raise(E::TAP_TAP_AUTO); },
       "4 / 5", [&] { Raise(E::TAP_TAP); }},
      {"a boss", S::KILL_BOSS, 1, 2, [] {}, "0 / 1", [&] { Raise(E::KILL_BOSS); }},
      {"a boss from stage 60", S::KILL_BOSS_60, 1, 0, [&] { stage = 59, Raise(E::KILL_BOSS); }, "0 / 1",
       [&] { stage = 60, Raise(E::KILL_BOSS); }},
      {"a boss past stage 9", S::KILL_BOSS_10, 1, 2, [&] { stage = 9, Raise(E::KILL_BOSS); }, "0 / 1",
       [&] { stage = 10, Raise(E::KILL_BOSS); }},
      {"the dragon's level", S::UPGRADE_DRAGON, 5, 0, [&] { weapon = 4, Raise(E::UPGRADE_DRAGON); }, "4 / 5",
       [&] { weapon = 5, Raise(E::UPGRADE_DRAGON); }},
      {"stages passed", S::PASS_STAGE, 12, 2, [&] { NextStage(11); }, "10 / 11", [&] { NextStage(12); }},
      {"a stage reached", S::REACH_STAGE, 12, 0, [&] { NextStage(11); }, "11 / 12", [&] { NextStage(12); }},
      {"the archer's level", S::LEVEL_UP_HERO, 10, 2, [&] { archer = 9, Raise(E::LEVEL_UP_HERO); }, "9 / 10",
       [&] { archer = 10, Raise(E::LEVEL_UP_HERO); }},
      {"gold held", S::COLLECT_GOLD, 1000, 0, [&] { SetGold(500); }, "50%", [&] { SetGold(1000); }},
      // Twelve kills: a twelfth added up twelve times in floats stays below 1.
      {"kills", S::KILL_ENERMY, 12, 2, [&] { Raise(E::DIE_ENEMY, 11); }, "11 / 12", [&] { Raise(E::DIE_ENEMY); }},
      {"kills of the second kind", S::KILL_ENERMY_10_2, 10, 0, [&] { Raise(E::DIE_ENEMY, 9); }, "9 / 10",
       [&] { Raise(E::DIE_ENEMY); }},
  };
  int claims = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back before the hand-over because a goal already met completes at once: stage 12 left
    // over from the passed-stages case would finish the reached-stage quest before its oneShort
    // ran.
    stage = weapon = archer = 1;
    // Without this the gold quest could start complete: the four gold rewards paid before it, 300
    // each, would add up to 1,200 against a target of 1,000.
    Wallet().gold = BigNumber::ZERO;
    HandOver(Quest(c.kind, c.target, c.rewardType, 7, 2));
    c.oneShort();
    driver->Step(2);
    EXPECT_FALSE(Done()) << "one short of the target";
    EXPECT_EQ(Panel().processText->text, c.shortText);
    c.meet();
    driver->Step(2);
    ASSERT_TRUE(Done());
    // Read after meet, because the gold case sets the wallet itself, and before the auto-claim, so
    // that the only change left to see is the reward.
    const BigNumber gold = Wallet().gold, crystal = Wallet().crystal;
    // Gold is the stage's gold value times the multiplier, 150 x 2 = 300. Crystals are the quest's
    // fixed 7, and the multiplier does not touch them.
    const BigNumber reward = c.rewardType == 0 ? goldValue * BigNumber(2) : BigNumber(7);
    // The gold text has a space before its sprite tag and the crystal text has none.
    EXPECT_EQ(Panel().rewardText->text, reward.ToString() + (c.rewardType == 0 ? " <sprite=0>" : "<sprite=2>"));
    WaitPastClaim();
    EXPECT_EQ(Wallet().gold, c.rewardType == 0 ? gold + reward : gold);
    EXPECT_EQ(Wallet().crystal, c.rewardType == 2 ? crystal + reward : crystal);
    EXPECT_FALSE(Panel().isQuestRunning) << "the panel has faded out";
    c.meet();
    WaitPastClaim();
    // isClaiming is false only while a reward waits for its claim, so true here means that nothing
    // is on offer.
    EXPECT_TRUE(Panel().isClaiming) << "met again, nothing more to claim";
    // The report count is never reset between cases, so it is compared with a running total.
    EXPECT_EQ(reports, ++claims) << "the runner is told once";
  }
}

// The chest comes when the goal is met, not with the claim: it is counted before the wait for the
// auto-claim. Stage 176 follows at once to show that a further stage event does not give a second
// one.
TEST_F(StarterMilestoneTest, TheStage175QuestAlsoGivesAWoodenChest) {
  auto woodChests = [] { return ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total; };
  const BigNumber before = woodChests();
  stage = 174;
  HandOver(Quest(S::REACH_STAGE, 175));
  EXPECT_EQ(woodChests(), before);
  NextStage(175);
  NextStage(176);
  EXPECT_EQ(woodChests(), before + BigNumber(1));
  WaitPastClaim();
  EXPECT_EQ(Wallet().gold, goldValue * BigNumber(2)) << "besides its own reward";
}

// Both numbers of the text are one below the raw values: at stage 60 with target 81, 59 stages of
// 80 are passed. Stage 80 therefore still reads "79 / 80", and only stage 81 completes the quest.
TEST_F(StarterMilestoneTest, AStageQuestShowsTheStagesPassedAndEndsWhenItsLastWaveStarts) {
  stage = 60;
  HandOver(Quest(S::PASS_STAGE, 81));
  EXPECT_EQ(Panel().descriptionText->text, "Pass stage 80");
  EXPECT_EQ(Panel().processText->text, "59 / 80");
  NextStage(80);
  EXPECT_EQ(Panel().processText->text, "79 / 80");
  // A finished goal shows its reward a frame later, so the steps come before the negative check
  // too; without them it could pass too early.
  driver->Step(2);
  EXPECT_FALSE(Done());
  NextStage(81);
  driver->Step(2);
  EXPECT_TRUE(Done());
}

// The table has no PASS_STAGE row for 46, so the description handed over with the quest is the
// fallback that gets it shown.
TEST_F(StarterMilestoneTest, AStageQuestWithoutATextRowShowsTheTextItIsHanded) {
  stage = 40;
  HandOver(Quest(S::PASS_STAGE, 46), "Pass stage 45");
  EXPECT_EQ(Panel().descriptionText->text, "Pass stage 45");
  EXPECT_EQ(Panel().processText->text, "39 / 45");
  EXPECT_GT(Panel().canvasGroup->alpha, 0.9f) << "the panel is up";
}

TEST_F(StarterMilestoneTest, AQuestWithoutATextRowIsNotShownAndCountsNothing) {
  driver->Step(30);
  // Calls SetMilestoneID directly, since HandOver would fail waiting for a quest that never
  // starts.
  Panel().SetMilestoneID(Quest(S::TAP_TAP, 7), "");
  driver->StepSeconds(1);
  EXPECT_FALSE(Panel().isQuestRunning);
  EXPECT_EQ(Panel().canvasGroup->alpha, 0);
  Raise(E::TAP_TAP, 7);
  // Long enough for an auto-claim to have run, so a quest that counted its seven taps unseen would
  // show up in the reports or the wallet.
  driver->StepSeconds(4);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(Wallet().gold, BigNumber::ZERO);
}

TEST_F(StarterMilestoneTest, WithoutItsTextTableThePanelLogsAnErrorAndStaysEmpty) {
  // Builds the panel anew over the one from SetUp, this time without a table.
  Start(nullptr);
  Panel().SetMilestoneID(Quest(S::TAP_TAP, 5), "");
  driver->StepSeconds(1);
  EXPECT_TRUE(driver->LogContains(StarterMilestoneSO::kFile));
  EXPECT_FALSE(Panel().isQuestRunning);
  EXPECT_EQ(Panel().canvasGroup->alpha, 0);
}

// Progress is stored as a fraction of the target, not as a count, so the count has to be worked
// back from it when the quest is handed over again.
TEST_F(StarterMilestoneTest, ACountedQuestContinuesFromTheStoredProgress) {
  // 13 of 22 is stored a hair below 13/22: the count is the nearest whole one.
  const std::pair<int, int> stored[] = {{10, 20}, {13, 22}};
  for (auto [count, target] : stored) {
    SCOPED_TRACE(target);
    GamePrefs::Store().SetFloat(StarterMilestone::kKeyProcess, static_cast<float>(count) / target);
    // The value must be written out before Start opens the folder again for the new panel to read.
    GamePrefs::Flush();
    Start(Table(kRows));
    HandOver(Quest(S::TAP_TAP, target));
    EXPECT_EQ(Panel().processText->text, std::to_string(count) + " / " + std::to_string(target));
    // Stops one tap short: with 13 of 22 stored, eight taps make 21, and the single tap after the
    // check makes 22.
    Raise(E::TAP_TAP, target - count - 1);
    driver->Step(2);
    EXPECT_FALSE(Done());
    Raise(E::TAP_TAP);
    driver->Step(2);
    EXPECT_TRUE(Done());
  }
}

TEST_F(StarterMilestoneTest, AGoalAlreadyMetCompletesAtTheHandOverAndShowsItsRewardTheNextFrame) {
  weapon = 8;
  Panel().SetMilestoneID(Quest(S::UPGRADE_DRAGON, 5, 2, 30), "");
  // HandOver is not used here because its own waiting would step past the two moments under test:
  // the start of the quest and the frame after it.
  driver->StepSeconds(0.25f);
  EXPECT_FALSE(Panel().isQuestRunning) << "0.3 s after the hand-over";
  ASSERT_TRUE(driver->StepUntil([this] { return Panel().isQuestRunning; }, 30));
  EXPECT_GE(Panel().process, 1);
  EXPECT_TRUE(Panel().isClaiming) << "the reward comes the next frame";
  driver->Step();
  EXPECT_FALSE(Panel().isClaiming);
  EXPECT_EQ(Panel().rewardText->text, "30<sprite=2>");
  // The level is shown as it is, not cut down to the target.
  EXPECT_EQ(Panel().processText->text, "8 / 5");
}

TEST_F(StarterMilestoneTest, AClaimByHandCreditsOnceAndCancelsTheAutoClaim) {
  HandOver(Quest(S::KILL_BOSS, 1));
  Raise(E::KILL_BOSS);
  driver->StepSeconds(1);
  ASSERT_TRUE(Done());
  driver->Press("Canvas/StarterMilestone/RewardButton");
  // Checked with no step after the press: the gold is credited by the press itself and does not
  // wait for the fade.
  EXPECT_EQ(Wallet().gold, goldValue * BigNumber(2));
  EXPECT_FALSE(Panel().corClaim.IsRunning());
  // Calls the method directly because the button is hidden by now and could not be pressed.
  Panel().Claim();
  driver->StepSeconds(5);
  EXPECT_EQ(Wallet().gold, goldValue * BigNumber(2)) << "a second press and the cancelled auto-claim pay nothing";
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(Panel().canvasRewardBtn->blocksRaycasts) << "the hidden button takes no presses";
}

TEST_F(StarterMilestoneTest, NothingToClaimBeforeTheGoalIsMet) {
  HandOver(Quest(S::KILL_BOSS, 1));
  // The direct call shows that Claim itself refuses while the goal is open, not merely that its
  // button is hidden.
  Panel().Claim();
  driver->StepSeconds(1);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(Panel().isQuestRunning);
  EXPECT_THROW(driver->Press("Canvas/StarterMilestone/RewardButton"), lb::DriverError) << "hidden, it takes no press";
}

TEST_F(StarterMilestoneTest, AQuitBeforeTheClaimShowsTheSameRewardAtTheNextStartAndClaimsItOnce) {
  const auto quest = Quest(S::COLLECT_GOLD, 1000, 0, 0, 2.5f);
  HandOver(quest);
  SetGold(1200);
  driver->StepSeconds(1);
  ASSERT_TRUE(Done());
  const std::string shown = Panel().rewardText->text;
  const BigNumber reward = Panel().rewardValue;
  // 150 x 2.5 = 375, so the multiplier's fraction has to survive into the reward.
  EXPECT_EQ(reward, goldValue * BigNumber(2.5f));

  // Were the reward worked out again after the restart, it would come from 9,999 instead of 150,
  // and both the text and the payment would differ.
  goldValue = BigNumber(9999);  // the stage moved on meanwhile: the kept reward is paid
  Start(Table(kRows));
  Wallet().gold = BigNumber(1200);
  // HandOver would step a further 0.8 s after the start and use up part of the auto-claim's time,
  // which is measured below.
  Panel().SetMilestoneID(quest, "");
  ASSERT_TRUE(driver->StepUntil([this] { return Panel().isQuestRunning; }, 120));
  driver->Step();
  EXPECT_TRUE(Done()) << "completed at once, no goal counted again";
  EXPECT_EQ(Panel().rewardText->text, shown);
  const BigNumber before = Wallet().gold;
  // Stops 0.2 s short of the auto-claim, and the five seconds after it go well past.
  driver->StepSeconds(StarterMilestone::kAutoClaimSeconds - 0.2f);
  EXPECT_EQ(Wallet().gold, before) << "not before 3 s";
  driver->StepSeconds(5);
  EXPECT_EQ(Wallet().gold, before + reward);
  // The counter belongs to the fixture and outlives the restart, so 1 covers both runs together.
  EXPECT_EQ(reports, 1);
}

TEST_F(StarterMilestoneTest, ARestoredRewardKeepsItsWholeValue) {
  const auto quest = Quest(S::KILL_BOSS, 1, 2, 5);
  HandOver(quest);
  Raise(E::KILL_BOSS);
  // Two steps bring the reward up but stay far below the auto-claim's time, so the restart finds
  // it unclaimed.
  driver->Step(2);
  ASSERT_TRUE(Done());
  Start(Table(kRows));
  HandOver(quest);
  driver->StepSeconds(4);
  EXPECT_EQ(Wallet().crystal, BigNumber(5)) << "5 crystals, not the float's 4.9999998";
}

// The same quest is handed over at the two moments where listeners could be added twice: while the
// first hand-over is still waiting to start, and while the quest runs.
TEST_F(StarterMilestoneTest, ASecondHandOverDoesNotCountEventsTwice) {
  const auto quest = Quest(S::TAP_TAP, 5);
  Panel().SetMilestoneID(quest, "");
  Panel().SetMilestoneID(quest, "");  // before the first has started
  ASSERT_TRUE(driver->StepUntil([this] { return Panel().isQuestRunning; }, 120));
  Panel().SetMilestoneID(quest, "");  // while it runs
  driver->StepSeconds(1);
  EXPECT_EQ(EventManager::ListenerCount(E::TAP_TAP), 1u);
  Raise(E::TAP_TAP, 3);
  // With a doubled listener three taps would count as six and the quest would already be complete.
  EXPECT_EQ(Panel().processText->text, "3 / 5");
  Raise(E::TAP_TAP, 2);
  driver->StepSeconds(5);
  EXPECT_EQ(Wallet().gold, goldValue * BigNumber(2));
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(Panel().isQuestRunning) << "the same quest is not started again after its claim";
}

TEST_F(StarterMilestoneTest, TheTextTableGivesTheFirstRowOfAKindAndTarget) {
  auto table = Table(R"({"milestoneID":"TAP_TAP","target":5,"Description":"first"},
                        {"milestoneID":"TAP_TAP","target":5,"Description":"second"})");
  // Filled with a kind that is not in the table, so that a lookup writing to it without finding a
  // row would be noticed.
  StarterMilestoneBase out(S::KILL_BOSS);
  EXPECT_FALSE(table->GetMilestoneBase(S::TAP_TAP, 6, out));
  EXPECT_EQ(out.milestoneID, S::KILL_BOSS) << "untouched without a row";
  ASSERT_TRUE(table->GetMilestoneBase(S::TAP_TAP, 5, out));
  EXPECT_EQ(out.Description, "first");
  // A kind the loader does not know stops the whole table from loading instead of dropping just
  // that row.
  EXPECT_THROW(Table(R"({"milestoneID":"TAP_TWICE","target":5,"Description":""})"), lb::DataError);
}

}  // namespace
}  // namespace starter_milestone_test
