/*
 * Checks the daily quests from authored rows through reports, unlocking, the daily reset and
 * claims. Each test loads the real data file in SetUp, sets keys, stage or saved records, and then
 * calls Start, whose single frame lets the manager read them. After that, UpdateQuest and
 * ClaimQuest drive the runtime list, which tests compare with the saved file and with the calls
 * recorded by the fixture. State that Start depends on must therefore be in place before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/game_text_sprites.h"
#include "game/goals/archiment_data.h"
#include "game/goals/quest_manager.h"
#include "tests/game_battle/goals/goals_fixture.h"

namespace goals_test {
namespace {

using Q = QuestId;
constexpr int kRunning = DailyQuestRuntime::kRunning;
constexpr int kClaimable = DailyQuestRuntime::kClaimable;
constexpr int kClaimed = DailyQuestRuntime::kClaimed;

class QuestTest : public GoalsTest {
 protected:
  void SetUp() override {
    GoalsTest::SetUp();
    data = std::make_shared<DailyQuestStatic>(DailyQuestStatic::LoadFile(DataFile(DailyQuestStatic::kFile)));
  }
  // The main scene's start: the manager's first frame.
  QuestManager& Start() {
    // The data and links are assigned between creation and the first frame, because the manager's
    // start already uses both. Running the frame earlier would start it without them.
    manager = lb::SceneObject::Create("QuestManager")->AddComponent<QuestManager>();
    manager->staticDailyQuestData = data;
    manager->links = RecordingLinks();
    engine.RunFrames(1);
    return *manager;
  }
  // Writes the key the manager itself stores on reaching stage 60, so tests can skip that road.
  void Unlock() { StaticVariable::SavePlayerPref(StaticVariable::DAILYQUEST, 1); }
  // Dereferences the looked-up row, so the day's list must exist: call it after Start, or after
  // filling the record by hand.
  DailyQuestRuntime& Quest(QuestId id) { return *RuntimeStorage::dailyQuestRuntime().Get(id); }
  int Target(QuestId id) { return data->GetDailyQuestById(id)->targetValue; }
  // Reads the file each time, so a change that was made in memory but not saved shows up as a
  // difference from Quest.
  PersistentUserQuestDataRuntime Saved() {
    return FileRecord<PersistentUserQuestDataRuntime>(DataPersistantType::QUEST_DATA);
  }

  std::shared_ptr<DailyQuestStatic> data;
  QuestManager* manager = nullptr;
};

TEST_F(QuestTest, TheAuthoredDataHoldsEveryKindOnceWithTargetsAndGemRewards) {
  ASSERT_GE(data->dailyQuests.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    const DailyQuestData& row = data->dailyQuests[i];
    // Rows stand in enum order starting at 1, which also proves that each of the seven kinds
    // occurs once among them.
    EXPECT_EQ(row.id, static_cast<QuestId>(i + 1));
    EXPECT_GE(row.targetValue, 1);
    EXPECT_GT(row.reward, 0);
    EXPECT_FALSE(row.title.empty());
  }
}

// The reward label's "<sprite=N>" indexes the text renderer's icon list,
// whose order is not the currency enum's: each currency shows its own icon.
TEST_F(QuestTest, RewardLabelShowsTheIconOfItsOwnCurrency) {
  struct Case {
    Currency currency;
    const char* icon;
  };
  const Case cases[] = {{Currency::GOLD, UiSprites::IconGold},
                        {Currency::CRYSTAL, UiSprites::IconCrystal},
                        {Currency::ENERGY, UiSprites::IconEnergy},
                        {Currency::GEM, UiSprites::IconGem}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    DailyQuestData row;
    row.reward = 20;
    row.currencyReward = c.currency;
    const int index = row.RewardSpriteIndex();
    // The range is asserted first because the index is used on the icon list two lines below.
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(GameTextSprites::Names().size()));
    EXPECT_STREQ(GameTextSprites::Names()[static_cast<size_t>(index)], c.icon);
    EXPECT_EQ(row.RewardText(), "20<sprite=" + std::to_string(index) + ">");
  }
  // Every authored reward must render with icon 3: a row with reward 20 reads "20<sprite=3>".
  for (const DailyQuestData& row : data->dailyQuests)
    EXPECT_EQ(row.RewardText(), BigNumber(row.reward).ToString() + "<sprite=3>") << ToString(row.id);
}

TEST_F(QuestTest, BadDataNamesTheFileTheFieldAndTheProblem) {
  struct Row {
    const char* what;
    const char* json;
    const char* field;
  };
  const std::string ok = R"({"id":"PRESTIGE_1","title":"t","targetValue":1,"reward":5,"currencyReward":"GEM"})";
  // Builds a quest file from one given row plus the first `copies` of six fixed ones, so copies
  // may be at most 6. PRESTIGE_1 is missing from the fixed ids: with it as the first row, list(ok,
  // 6) would be seven distinct kinds, and each case below departs from that in one point.
  auto list = [&](const std::string& first, int copies) {
    std::string s = "{\"dailyQuests\":[" + first;
    const char* ids[] = {"WATCH_2_VIDEO", "HERO_LEVELUP_5_TIME", "UPGRADE_ARTIFACT_1_TIME", "SPIN_8_TIME",
                         "UPGRADE_4_MILESTONE", "KILL_5_BOSS"};
    for (int i = 0; i < copies; ++i)
      s += R"(,{"id":")" + std::string(ids[i]) + R"(","title":"t","targetValue":2,"reward":5,"currencyReward":"GEM"})";
    return s + "]}";
  };
  // Each pair is a document and the path of its first reported problem. A short list is blamed on
  // the list itself, a bad row on its index and field. With WATCH_2_VIDEO given first, the fixed
  // row at index 1 is the repeat, so the second occurrence is the one named.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {list(ok, 5), "dailyQuests"},  // six rows
      {list(R"({"id":"WATCH_2_VIDEO","title":"t","targetValue":1,"reward":5,"currencyReward":"GEM"})", 6),
       "dailyQuests[1].id"},  // a kind twice
      {list(R"({"id":"PRESTIGE_1","title":"t","targetValue":0,"reward":5,"currencyReward":"GEM"})", 6),
       "dailyQuests[0].targetValue"},
      {list(R"({"id":"None","title":"t","targetValue":1,"reward":5,"currencyReward":"GEM"})", 6),
       "dailyQuests[0].id"},
  };
  for (const auto& [json, field] : rows) {
    lb::Json j = lb::JsonParse(json, "quests.json");
    // Load has to throw. ADD_FAILURE records the failure without throwing, so the remaining cases
    // still run.
    try {
      DailyQuestStatic::Load(lb::DataNode(j, "quests.json"));
      ADD_FAILURE() << "accepted: " << json;
    } catch (const lb::DataError& e) {
      // Asserted before Problems()[0] is read, which would be out of bounds on an empty list.
      ASSERT_FALSE(e.Problems().empty());
      EXPECT_EQ(e.Problems()[0].file, "quests.json");
      EXPECT_EQ(e.Problems()[0].field, field) << e.what();
    }
  }
}

TEST_F(QuestTest, EachKindCountsWholeReportsAndFinishesExactlyOnItsTarget) {
  Unlock();
  Start();
  struct Row {
    QuestId id;
    int amount;
  };
  // One report of 1 at a time, as every reporter but the hero level-up sends;
  // KILL_5_BOSS counts every advance from a boss wave, won or lost.
  const std::vector<Row> rows = {{Q::PRESTIGE_1, 1},          {Q::WATCH_2_VIDEO, 1}, {Q::HERO_LEVELUP_5_TIME, 1},
                                 {Q::UPGRADE_ARTIFACT_1_TIME, 1}, {Q::SPIN_8_TIME, 1},   {Q::UPGRADE_4_MILESTONE, 1},
                                 {Q::KILL_5_BOSS, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(ToString(r.id)));
    int target = Target(r.id);
    // Sends target - 1 reports. For a target of 5 that is four, leaving progress 4 and the quest
    // running; for a target of 1 the loop does nothing and the report below is the first.
    for (int i = 1; i < target; ++i) {
      EXPECT_FALSE(manager->GetDailyQuestStatus(r.id));
      manager->UpdateQuest(r.id, r.amount);
    }
    EXPECT_EQ(Quest(r.id).progress, target - 1);
    EXPECT_EQ(Quest(r.id).status, kRunning);
    // Drops the pushes of earlier reports, so the expectation sees the finishing report alone and
    // requires exactly one push from it.
    dots.clear();
    manager->UpdateQuest(r.id, r.amount);
    EXPECT_EQ(Quest(r.id).progress, target);
    EXPECT_EQ(Quest(r.id).status, kClaimable);
    EXPECT_TRUE(manager->GetDailyQuestStatus(r.id));
    // The dot must be pushed once, by the report that finishes the quest.
    EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::QUEST, true}}));
    // Saved with the report.
    EXPECT_EQ(Saved().Get(r.id)->status, kClaimable);
    EXPECT_EQ(Saved().Get(r.id)->progress, target);
  }
}

TEST_F(QuestTest, AReportPastTheTargetKeepsTheFullSum) {
  Unlock();
  Start();
  // Must stay below the target: a finished quest would ignore the second report. The sum 3 + 10 =
  // 13 is then kept and not cut down to the target.
  manager->UpdateQuest(Q::HERO_LEVELUP_5_TIME, 3);
  manager->UpdateQuest(Q::HERO_LEVELUP_5_TIME, 10);
  EXPECT_EQ(Quest(Q::HERO_LEVELUP_5_TIME).progress, 13);
  EXPECT_EQ(Quest(Q::HERO_LEVELUP_5_TIME).status, kClaimable);
}

TEST_F(QuestTest, AFinishedQuestIgnoresReportsAndWritesNothing) {
  Unlock();
  Start();
  manager->UpdateQuest(Q::PRESTIGE_1, 1);
  // One report of 8 reaches the target at once, so the claim that follows finds the quest
  // claimable. PRESTIGE_1 stays unclaimed, which gives the test one claimable and one claimed
  // quest.
  manager->UpdateQuest(Q::SPIN_8_TIME, 8);
  manager->ClaimQuest(Q::SPIN_8_TIME, BigNumber(20));
  ASSERT_EQ(Quest(Q::SPIN_8_TIME).status, kClaimed);
  // With the file deleted, a save of any kind would create it again. Its absence at the end proves
  // that neither ignored report wrote.
  std::filesystem::remove(RuntimeStorage::GetPath(DataPersistantType::QUEST_DATA));
  manager->UpdateQuest(Q::PRESTIGE_1, 1);
  manager->UpdateQuest(Q::SPIN_8_TIME, 1);
  EXPECT_EQ(Quest(Q::PRESTIGE_1).progress, 1);
  EXPECT_EQ(Quest(Q::SPIN_8_TIME).progress, 8);
  EXPECT_EQ(Quest(Q::SPIN_8_TIME).status, kClaimed);
  EXPECT_FALSE(std::filesystem::exists(RuntimeStorage::GetPath(DataPersistantType::QUEST_DATA)));
}

TEST_F(QuestTest, LockedQuestsCountPastTheTargetAndBecomeClaimableAfterTheUnlockAtStage60) {
  // Set before Start, since the manager looks at the stage on its first frame and reports tab 0 as
  // locked.
  stage = 59;
  Start();
  EXPECT_EQ(tabs, (std::vector<std::pair<int, bool>>{{0, false}}));
  manager->UpdateQuest(Q::WATCH_2_VIDEO, 1);
  manager->UpdateQuest(Q::WATCH_2_VIDEO, 1);
  manager->UpdateQuest(Q::WATCH_2_VIDEO, 1);
  // Three reports are counted although the target is already passed, because a locked quest is not
  // stopped by its target. Its status stays running and no dot is pushed.
  EXPECT_EQ(Quest(Q::WATCH_2_VIDEO).progress, 3);
  EXPECT_EQ(Quest(Q::WATCH_2_VIDEO).status, kRunning);
  EXPECT_TRUE(dots.empty());

  EventManager::CallEvent(GameEvent::NEXT_STAGE);  // still below 60
  EXPECT_FALSE(StaticVariable::HasPlayerPref(StaticVariable::DAILYQUEST));
  // The stage link returns this value when asked, but nothing happens until the NEXT_STAGE event
  // makes the manager look.
  stage = 60;
  ClearSeen();
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::DAILYQUEST), 1);
  // The unlock pushes the quest dot although no quest has turned claimable yet.
  EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::QUEST, true}}));
  EXPECT_EQ(tabs, (std::vector<std::pair<int, bool>>{{0, true}}));
  EXPECT_EQ(Quest(Q::WATCH_2_VIDEO).status, kRunning);  // the unlock changes no status
  // The listener is gone: later stages unlock nothing again.
  ClearSeen();
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_TRUE(tabs.empty());
  // The next report of any amount makes it claimable.
  manager->UpdateQuest(Q::WATCH_2_VIDEO, 1);
  // Progress goes from 3 to 4, and this time the target check runs because the feature is open.
  EXPECT_EQ(Quest(Q::WATCH_2_VIDEO).status, kClaimable);
}

TEST_F(QuestTest, TheStoredKeyKeepsTheFeatureUnlockedBelowStage60) {
  Unlock();
  // The stored key decides, not the current stage: a player who drops back below 60 keeps the
  // feature.
  stage = 5;  // after a prestige
  Start();
  EXPECT_EQ(tabs, (std::vector<std::pair<int, bool>>{{0, true}}));
  EXPECT_TRUE(manager->isUnlockDailyQuest());
}

TEST_F(QuestTest, TheFirstStartMakesTheDaysListAndAClaimableQuestLightsTheMenuDot) {
  Unlock();
  Start();
  // Read from the file, so this also shows that a newly made list is saved during the first frame.
  PersistentUserQuestDataRuntime saved = Saved();
  ASSERT_EQ(saved.listDailyQuestRuntime.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(saved.listDailyQuestRuntime[i].id, static_cast<QuestId>(i + 1));
    EXPECT_EQ(saved.listDailyQuestRuntime[i].progress, 0);
    EXPECT_EQ(saved.listDailyQuestRuntime[i].status, kRunning);
  }
  // Exact equality works because running engine frames does not move the local clock; tests move
  // it with Set or Advance.
  EXPECT_EQ(QuestManager::ToLocal(saved.timeCreate), lb::LocalClock::Now());
  EXPECT_EQ(saved.timeCreate.kind, lb::NrbfDateKind::Local);
  // A new list holds nothing to claim, so the start leaves the menu's dot alone.
  EXPECT_TRUE(menuDots.empty());

  manager->UpdateQuest(Q::PRESTIGE_1, 1);
  // A reload of the main scene later that day.
  lb::LocalClock::Advance(3600);
  engine.Scenes().LoadNow(1);
  // The fixture's pointer belonged to the previous load of the scene. It has to point at a new
  // wallet before anything uses it.
  wallet = lb::SceneObject::Create("CoinSystem")->AddComponent<CoinSystem>();
  // Emptying the list in memory forces the next Start to take it from the file. Without this, the
  // check below could pass on leftover data.
  RuntimeStorage::dailyQuestRuntime() = PersistentUserQuestDataRuntime();  // a fresh process
  menuDots.clear();
  Start();
  EXPECT_EQ(Quest(Q::PRESTIGE_1).status, kClaimable);
  // At start the menu gets its dot through the separate menu link, because a quest finished
  // earlier that day still waits.
  EXPECT_EQ(menuDots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::QUEST, true}}));
}

TEST_F(QuestTest, TheDailyResetComparesTheWholeLocalDate) {
  // One manager serves all rows. The check is called directly for each, with the record and the
  // clock set by hand.
  Start();
  struct Row {
    const char* what;
    lb::LocalDateTime made;
    lb::LocalDateTime now;
    bool empty;
    bool kept;
  };
  // The list is kept when year, month and day all match and it is not empty. One second across
  // midnight is enough for a reset. 2 May 2023 and 1 May 2024 are both day 122 of their year,
  // because 2024 is a leap year, so comparing the day number alone would wrongly keep the list. An
  // earlier date resets too: the dates need only differ.
  const std::vector<Row> rows = {
      {"same day, later", {2024, 5, 1, 0, 0, 1}, {2024, 5, 1, 23, 59, 59}, false, true},
      {"next day", {2024, 5, 1, 23, 59, 59}, {2024, 5, 2, 0, 0, 0}, false, false},
      {"same day of the year, a year later", {2023, 5, 2, 10, 0, 0}, {2024, 5, 1, 10, 0, 0}, false, false},
      {"same date, a year later", {2023, 5, 1, 10, 0, 0}, {2024, 5, 1, 10, 0, 0}, false, false},
      {"new year", {2023, 12, 31, 22, 0, 0}, {2024, 1, 1, 1, 0, 0}, false, false},
      {"clock set back a day", {2024, 5, 2, 10, 0, 0}, {2024, 5, 1, 10, 0, 0}, false, false},
      {"empty list, same day", {2024, 5, 1, 9, 0, 0}, {2024, 5, 1, 10, 0, 0}, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PersistentUserQuestDataRuntime& record = RuntimeStorage::dailyQuestRuntime();
    record.ClearAllQuest();
    // Progress 3 and a claimed first quest are values a new list cannot have, so keeping and
    // remaking are easy to tell apart.
    if (!r.empty)
      for (int i = 1; i <= 7; ++i) record.Add({static_cast<QuestId>(i), 3, i == 1 ? kClaimed : kRunning});
    record.timeCreate = lb::NrbfDateTime{r.made.Ticks(), lb::NrbfDateKind::Local};
    lb::LocalClock::Set(r.now);
    manager->CheckRemakeUserQuest();
    ASSERT_EQ(record.listDailyQuestRuntime.size(), 7u);
    EXPECT_EQ(Quest(Q::PRESTIGE_1).progress, r.kept ? 3 : 0);
    EXPECT_EQ(Quest(Q::PRESTIGE_1).status, r.kept ? kClaimed : kRunning);
    // A kept list keeps its creation stamp; a remade one takes the current time.
    EXPECT_EQ(QuestManager::ToLocal(record.timeCreate), r.kept ? r.made : r.now);
    if (!r.kept) { EXPECT_EQ(Saved().listDailyQuestRuntime[0].progress, 0); }
  }
}

TEST_F(QuestTest, TooFewRowsLogKeepTheOldStampAndSaveNothing) {
  // Works on a copy cut to four rows, fewer than the seven that a full day's list needs.
  auto shortData = std::make_shared<DailyQuestStatic>(*data);
  shortData->dailyQuests.resize(4);
  data = shortData;
  lb::NrbfDateTime old{lb::LocalDateTime{2024, 4, 30, 8, 0, 0}.Ticks(), lb::NrbfDateKind::Local};
  PersistentUserQuestDataRuntime before;
  before.timeCreate = old;
  // Stored before Start so that the manager loads an empty list with an old stamp and has to
  // remake it.
  RuntimeStorage::SaveData(DataPersistantType::QUEST_DATA, before);
  Start();
  // The four rows do reach the list in memory. The stamp and the file stay as they were, so the
  // stored list is still empty, which the daily check treats as due for a remake.
  EXPECT_EQ(RuntimeStorage::dailyQuestRuntime().listDailyQuestRuntime.size(), 4u);
  EXPECT_EQ(RuntimeStorage::dailyQuestRuntime().timeCreate, old);
  EXPECT_TRUE(Saved().listDailyQuestRuntime.empty());
  EXPECT_TRUE(lb::Log::Contains("============: Lỗi: ", lb::LogLevel::Error));
}

TEST_F(QuestTest, AClaimPaysGemsAndSavesTheQuestAndTheGemsAtOnce) {
  Unlock();
  Start();
  wallet->gem = 30;
  manager->UpdateQuest(Q::KILL_5_BOSS, 5);
  // A second finished quest, so that the first claim leaves something to claim and must push the
  // dot as on. Claiming this one later must push it as off.
  manager->UpdateQuest(Q::UPGRADE_ARTIFACT_1_TIME, 1);
  int reward = data->GetDailyQuestById(Q::KILL_5_BOSS)->reward;
  // Removes the dots pushed by the two reports, so the counts below belong to the claim.
  ClearSeen();
  manager->ClaimQuest(Q::KILL_5_BOSS, BigNumber(reward));
  EXPECT_EQ(Quest(Q::KILL_5_BOSS).status, kClaimed);
  // The wallet starts at 30, so this tells adding the reward from overwriting the balance.
  EXPECT_EQ(wallet->gem, 30 + reward);
  // Saved when credited, before any gem has flown.
  EXPECT_EQ(SavedGems(), 30 + reward);
  EXPECT_EQ(Saved().Get(Q::KILL_5_BOSS)->status, kClaimed);
  EXPECT_EQ(flown, std::vector<int>{reward});
  EXPECT_EQ(reloads, 1);
  // Another quest waits, so the dot stays on.
  EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::QUEST, true}}));
  // The reward must be logged as a single earn event whose source names the quest kind.
  auto flows = CashFlows();
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(Param(flows[0], "sourceID"), "daily_quest_kill_5_boss");
  EXPECT_EQ(Param(flows[0], "currency"), "gem");
  EXPECT_EQ(Param(flows[0], "value"), std::to_string(reward));
  EXPECT_EQ(Param(flows[0], "type"), "Earn");

  dots.clear();
  manager->ClaimQuest(Q::UPGRADE_ARTIFACT_1_TIME, BigNumber(20));
  EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::QUEST, false}}));
}

TEST_F(QuestTest, ClaimingARunningOrClaimedQuestPaysNothing) {
  Unlock();
  Start();
  wallet->gem = 30;
  manager->UpdateQuest(Q::PRESTIGE_1, 1);
  manager->ClaimQuest(Q::PRESTIGE_1, BigNumber(50));
  // Clears flown and reloads after the one valid claim, so both must stay empty through the two
  // refused ones. Analytics events are not cleared here, which is why one cash flow is still
  // expected at the end.
  ClearSeen();
  manager->ClaimQuest(Q::PRESTIGE_1, BigNumber(50));  // twice
  manager->ClaimQuest(Q::SPIN_8_TIME, BigNumber(20));  // running
  // 30 + 50, paid once.
  EXPECT_EQ(wallet->gem, 80);
  EXPECT_EQ(Quest(Q::SPIN_8_TIME).status, kRunning);
  EXPECT_TRUE(flown.empty());
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(CashFlows().size(), 1u);
}

TEST_F(QuestTest, WithoutAWalletTheQuestStaysClaimable) {
  Unlock();
  Start();
  manager->UpdateQuest(Q::PRESTIGE_1, 1);
  // The frame after this lets the removal take effect. The fixture's wallet pointer must not be
  // used from here on.
  lb::Destroy(&wallet->Owner());
  engine.RunFrames(1);
  manager->ClaimQuest(Q::PRESTIGE_1, BigNumber(50));
  // With nobody to credit, the claim must leave the status unchanged; marking the quest claimed
  // would lose the reward.
  EXPECT_EQ(Quest(Q::PRESTIGE_1).status, kClaimable);
}

TEST_F(QuestTest, TheCashFlowSourceIsTheLowerCaseKind) {
  EXPECT_EQ(QuestManager::CashFlowSource(Q::PRESTIGE_1), "daily_quest_prestige_1");
  EXPECT_EQ(QuestManager::CashFlowSource(Q::UPGRADE_4_MILESTONE), "daily_quest_upgrade_4_milestone");
}

}  // namespace
}  // namespace goals_test

namespace goals_test {
namespace {

TEST_F(QuestTest, WithoutEditorDataBothManagersUseTheRegisteredAssets) {
  // Both data types are registered before LoadAll reads the authored folder, and the assertions
  // confirm that each can be found before the manager relies on it.
  lb::Assets& assets = engine.Service<lb::Assets>();
  DailyQuestStatic::Register(assets);
  ArchimentDataStatic::Register(assets);
  assets.LoadAll(std::filesystem::path(LB_SOURCE_DIR) / "assets/data");
  ASSERT_NE(ArchimentDataStatic::Find(), nullptr);
  ASSERT_NE(DailyQuestStatic::Find(), nullptr);
  // Start now hands the manager a null pointer, so it has to fetch the registered data itself. The
  // last expectation shows that it keeps what it found in staticDailyQuestData.
  data = nullptr;
  Start();
  EXPECT_EQ(RuntimeStorage::dailyQuestRuntime().listDailyQuestRuntime.size(), 7u);
  EXPECT_EQ(manager->staticDailyQuestData, DailyQuestStatic::Find());
}

}  // namespace
}  // namespace goals_test
