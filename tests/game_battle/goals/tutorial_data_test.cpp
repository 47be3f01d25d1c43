// The authored tutorial: it loads, every code condition finds the record it
// is bound to, every quest has its text and can finish by itself, and the
// heads open in the game's order.
#include <set>
#include <utility>

#include "tests/game_battle/goals/tutorial_fixture.h"

namespace tutorial_test {
namespace {

using Pair = std::pair<StarterMilestoneID, int>;

std::set<Pair> AuthoredQuestTexts() {
  const std::string path = DataFile("tutorial/starter_milestones.json");
  const lb::Json json = lb::ReadDataFile(path);
  lb::DataNode root(json, path);
  std::set<Pair> rows;
  for (const lb::DataNode& r : root.Array("starterMilestones", 1)) {
    EXPECT_FALSE(r.String("Description").empty());
    rows.insert({r.Enum("milestoneID", kStarterMilestoneIdNames), r.Int("target")});
  }
  return rows;
}

// The kinds whose panel listens for something: any other kind never
// finishes and would hold its head for good.
bool FinishesByItself(StarterMilestoneID kind) {
  switch (kind) {
    case StarterMilestoneID::BUY_HERO:
    case StarterMilestoneID::UPGRADE_DRAGON_6:
    case StarterMilestoneID::REACH_STAGE_40:
    case StarterMilestoneID::REACH_STAGE_60:
    case StarterMilestoneID::REACH_STAGE_115: return false;
    default: return true;
  }
}

TEST_F(TutorialConditionsTest, TheAuthoredDataTakesEveryBinding) {
  ASSERT_EQ(data.HeadCount(), 14);
  EXPECT_NO_THROW(Bind());
}

TEST(TutorialData, EveryQuestHasItsTextAndFinishesByItself) {
  const TutorialSO data = LoadAuthoredTutorial();
  const std::set<Pair> rows = AuthoredQuestTexts();
  for (int h = 0; h < data.HeadCount(); ++h)
    for (size_t r = 0; r < data.tutorialHeads[h].milestoneRegisters.size(); ++r) {
      const StarterMilestoneRegister& reg = data.tutorialHeads[h].milestoneRegisters[r];
      const std::string where = "head " + std::to_string(h) + ", quest " + std::to_string(r);
      EXPECT_TRUE(FinishesByItself(reg.starterMilestoneID)) << where;
      EXPECT_TRUE(reg.rewardType == 0 || reg.rewardType == 2) << where;
      // Head 8's stage quest is built in code with its own text.
      if (h == 8 && r == 2) continue;
      EXPECT_TRUE(rows.count({reg.starterMilestoneID, reg.target})) << where << " has no text row";
    }
  // The dragon targets two quests switch to.
  EXPECT_TRUE(rows.count({StarterMilestoneID::UPGRADE_DRAGON, 15}));
  EXPECT_TRUE(rows.count({StarterMilestoneID::UPGRADE_DRAGON, 18}));
}

TEST(TutorialData, HeadsOpenInOrderAndThePrestigeIsTaughtBeforeItIsNeeded) {
  const TutorialSO data = LoadAuthoredTutorial();
  int lastPrestige = 0, lastStage = 0;
  int prestigeTaughtAt = -1;
  for (int h = 0; h < data.HeadCount(); ++h) {
    const TutorialHead& head = data.tutorialHeads[h];
    if (head.prestigeTime != lastPrestige) {
      EXPECT_EQ(head.prestigeTime, lastPrestige + 1) << "head " << h;
      lastPrestige = head.prestigeTime;
      lastStage = 0;
    }
    EXPECT_GE(head.stage, lastStage) << "head " << h << " opens below the head before it";
    lastStage = head.stage;
    for (const FollowIndex& f : head.followIndexs)
      for (const FollowStep& s : f.FollowSteps) {
        if (s.targetGO == FollowButton::PRESTIGE_ACCEPT && head.prestigeTime == 0) prestigeTaughtAt = h;
        // Only head 0's tap ends a step with no button.
        if (s.targetGO == FollowButton::NO_BUTTON) {
          EXPECT_EQ(h, 0);
        }
        EXPECT_FALSE(s.txtdes.empty()) << "head " << h << " has a step without a text";
      }
  }
  EXPECT_EQ(data.tutorialHeads[12].prestigeTime, 1);
  EXPECT_EQ(data.tutorialHeads[13].prestigeTime, 1);
  EXPECT_GE(prestigeTaughtAt, 0) << "no head before the first prestige teaches it";
}

}  // namespace
}  // namespace tutorial_test
