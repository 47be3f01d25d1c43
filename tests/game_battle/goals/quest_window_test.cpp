// The quest window in the running main scene: which tab it opens on, the
// daily-quest rows' order, and the red dots of the three features on their
// tabs and on the menu's quest button, following reports and claims.
#include <gtest/gtest.h>

#include <string>

#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"
#include "tests/game_battle/milestones/main_scene_fixture.h"

namespace milestones_test {
namespace {

// Shorthands for reaching the window's pages. They look the component up again on each call, which
// matters because a test may start the scene more than once.
class QuestWindowTest : public MainSceneTest {
 protected:
  MenuUIControl& Menu() { return MenuUIControl::Instance().Get(); }
  QuestTabControl& Tabs() { return InWindow<QuestTabControl>(); }
  QuestTabComponentDefault& Daily() { return InWindow<QuestTabComponentDefault>("/PageDaily"); }
  ArchimentTabComponentDefault& Archiments() { return InWindow<ArchimentTabComponentDefault>("/PageArchiment"); }
  // Reports a daily quest up to its target.
  void Finish(QuestId id, int target) { QuestManager::Instance()->UpdateQuest(id, target); }
};

TEST_F(QuestWindowTest, OpensOnTheDailyQuestsOrWhileTheyAreLockedOnTheMilestones) {
  ASSERT_TRUE(Start({MenuUIControl::QUEST}));
  OpenQuestPanel();
  // With no DAILYQUEST key the window falls through to the milestones, and the daily page must
  // stay inactive.
  EXPECT_EQ(Tabs().GetQuestTabOpening(), QUEST_TAB::MILESTONE);
  EXPECT_TRUE(InWindow<MilestoneTabComponent>("/PageMilestone").Owner().ActiveSelf());
  EXPECT_FALSE(Daily().Owner().ActiveSelf());

  // A second start within the same test. References taken before it would belong to the earlier
  // scene, so the pages are looked up anew.
  ASSERT_TRUE(Start({MenuUIControl::QUEST, StaticVariable::DAILYQUEST}));
  OpenQuestPanel();
  EXPECT_EQ(Tabs().GetQuestTabOpening(), QUEST_TAB::DAILY_QUEST);
  EXPECT_TRUE(Daily().Owner().ActiveSelf());
  // Each tab shows its own page; pressing the open one shows it again.
  const std::pair<int, QUEST_TAB> presses[] = {
      {2, QUEST_TAB::ARCHIMENT}, {2, QUEST_TAB::ARCHIMENT}, {1, QUEST_TAB::MILESTONE}, {0, QUEST_TAB::DAILY_QUEST}};
  // Tab 2 is pressed twice in a row to show that pressing the open tab neither closes its page nor
  // changes the selection.
  for (auto [tab, opening] : presses) {
    Tabs().PressTab(tab);
    EXPECT_EQ(Tabs().GetQuestTabOpening(), opening);
    // Counting the active pages catches one that was left on behind the new one, which a check of
    // the pressed page alone would miss.
    int shown = 0;
    for (const TabPair& p : Tabs().tabComponents) shown += p.tabComponent->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one page at a time";
    EXPECT_TRUE(Tabs().tabComponents[static_cast<size_t>(tab)].tabComponent->Owner().ActiveSelf());
  }
}

TEST_F(QuestWindowTest, ClaimedQuestsGoLastAndTheDailyDotFollowsTheClaims) {
  ASSERT_TRUE(Start({MenuUIControl::QUEST, StaticVariable::DAILYQUEST}));
  // Both quests are finished before the window is opened, so the dots must follow the reports
  // without the page being on show.
  Finish(QuestId::WATCH_2_VIDEO, 2);
  Finish(QuestId::HERO_LEVELUP_5_TIME, 5);
  EXPECT_TRUE(Daily().DotShown());
  EXPECT_TRUE(Menu().isNotiQuest) << "the quest button's dot";
  OpenQuestPanel();
  // A reference to the page's own list, which is reordered on each claim. An index therefore means
  // a position on screen, not a fixed quest.
  const std::vector<lb::Ref<DailyQuestComponentControll>>& rows = Daily().DailyQuestsComponent;
  EXPECT_EQ(rows[0]->questId, QuestId::WATCH_2_VIDEO) << "claimable quests first";
  EXPECT_EQ(rows[1]->questId, QuestId::HERO_LEVELUP_5_TIME);

  const int gems = CoinSystem::Instance()->gem;
  // Claims WATCH_2_VIDEO. It drops to the end and HERO_LEVELUP_5_TIME moves up to index 0, so the
  // same expression further down claims a different quest.
  rows[0]->Claim();
  EXPECT_TRUE(Daily().DotShown()) << "one quest still waits";
  rows[0]->Claim();
  EXPECT_FALSE(Daily().DotShown());
  EXPECT_FALSE(Menu().isNotiQuest);
  // The two claimed quests are the last rows, the one claimed last first
  // (it stood first when it was claimed; equal statuses keep their order).
  EXPECT_EQ(rows[5]->questId, QuestId::HERO_LEVELUP_5_TIME);
  // After the first claim the order is HERO, five running quests, WATCH. The second claim marks
  // HERO while it stands at index 0; sorting by status moves the five running rows to 0..4 and
  // keeps HERO ahead of WATCH, at 5 and 6.
  EXPECT_EQ(rows[6]->questId, QuestId::WATCH_2_VIDEO);
  EXPECT_TRUE(rows[6]->gobQuestDone->ActiveSelf());
  EXPECT_FALSE(rows[6]->btnClaim->Owner().ActiveSelf());
  EXPECT_GT(CoinSystem::Instance()->gem, gems);
  EXPECT_EQ(RuntimeStorage::ReadData<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA).gem,
            CoinSystem::Instance()->gem)
      << "the gems are saved as they are credited";
}

TEST_F(QuestWindowTest, AFeaturesDotIsShownNowhereWhileItIsLockedAndOnceUnlockedItShows) {
  ASSERT_TRUE(Start({MenuUIControl::QUEST}));
  QuestUITabControl& hub = InWindow<QuestUITabControl>();
  const RedDotNotiType types[] = {RedDotNotiType::QUEST, RedDotNotiType::ARCHIMENT, RedDotNotiType::MILESTONE};
  // Pushed straight into the hub, without any manager, to show that the lock is respected even
  // when the caller asks for a dot.
  for (RedDotNotiType t : types) hub.PushRedDotNoti(t, true);
  EXPECT_FALSE(Daily().DotShown());
  EXPECT_FALSE(Archiments().DotShown());
  EXPECT_FALSE(InWindow<MilestoneTabComponent>("/PageMilestone").DotShown());
  EXPECT_FALSE(Menu().isNotiQuest || Menu().isNotiArchiment || Menu().isNotiMilestone);

  // Daily quests unlock at stage 60: a quest finished before shows its dot then.
  Finish(QuestId::WATCH_2_VIDEO, 2);
  // The quest has its full count, but its feature is locked, so nothing shows yet.
  EXPECT_FALSE(Daily().DotShown());
  SetStage(60);
  EXPECT_TRUE(StaticVariable::HasPlayerPref(StaticVariable::DAILYQUEST));
  // This report arrives with the feature open, so it makes the quest claimable and pushes the dot
  // by itself.
  Finish(QuestId::HERO_LEVELUP_5_TIME, 5);
  EXPECT_TRUE(Daily().DotShown()) << "hidden only while locked";
  EXPECT_TRUE(Menu().isNotiQuest);
}

TEST_F(QuestWindowTest, TheAchievementDotAndRowFollowTheReportsAndTheClaim) {
  ASSERT_TRUE(Start({MenuUIControl::QUEST, StaticVariable::ARCHIMENT}));
  // Achievement records are not ready right after the start, so the scene is stepped until they
  // are loaded; the rows read below depend on them.
  ASSERT_TRUE(driver->StepUntil([] { return ArchimentStorage::IsLoaded(); }, 300));
  OpenQuestPanel();
  Tabs().PressTab(2);
  // Stays null when no row of this type exists, which the assertion catches before the pointer is
  // used.
  ArchimentComponentControll* row = nullptr;
  for (auto& r : Archiments().archimentComponentControlls)
    if (r->archimentType == ArchimentType::PASS_LEVEL) row = r.TryGet();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->archimentLevel, ArchimentLevel::first);
  EXPECT_FALSE(row->btnClaim->interactable) << "running: the claim is off";
  // Read from the row instead of being written out, so the test holds when the authored tiers
  // change. One report of the whole amount finishes the tier.
  const int target = row->archimentTarget;
  ArchimentManager::Instance()->UpdateArchiment(ArchimentType::PASS_LEVEL, ArchimentLevel::all, target);
  EXPECT_TRUE(Archiments().DotShown());
  EXPECT_TRUE(Menu().isNotiArchiment);
  EXPECT_TRUE(row->btnClaim->interactable);
  EXPECT_EQ(row->txtProgress->text, std::to_string(target) + "/" + std::to_string(target));

  row->Claim();
  EXPECT_FALSE(Archiments().DotShown());
  EXPECT_FALSE(Menu().isNotiArchiment);
  // The same row object is reused for the next tier. Its button goes off again because the new
  // tier is not finished.
  EXPECT_EQ(row->archimentLevel, ArchimentLevel::second) << "the row moves on to the next tier";
  EXPECT_FALSE(row->btnClaim->interactable);
}

TEST_F(QuestWindowTest, TheMilestoneDotFollowsAffordableRowsAndThePurchase) {
  ASSERT_TRUE(Start({MenuUIControl::QUEST, StaticVariable::MILESTONE}));
  MilestoneTabComponent& page = InWindow<MilestoneTabComponent>("/PageMilestone");
  SetStage(12);
  // Starts from no gold at a fixed stage, so the amount of gold is what changes between the two
  // dot checks.
  SetGold(BigNumber::ZERO);
  EXPECT_FALSE(page.DotShown());
  // Exactly the cost of row 0: being able to pay with nothing left over already counts as
  // affordable.
  SetGold(Row(0).cost);
  EXPECT_TRUE(page.DotShown());
  EXPECT_TRUE(Menu().isNotiMilestone);
  Row(0).Upgrade();
  // The purchase itself must refresh both dots; the test does not push or poll anything in
  // between.
  EXPECT_FALSE(page.DotShown());
  EXPECT_FALSE(Menu().isNotiMilestone);
}

}  // namespace
}  // namespace milestones_test
