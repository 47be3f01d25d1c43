/*
 * Tests the achievement manager from its authored data to the saved record. The fixture loads the
 * data, and Start creates a manager with recording links and runs frames until the record is
 * loaded. Tests then send reports, claims or stage events, and compare three things: the live
 * record, the record read back from its file, and the calls the links noted, such as dots, tabs
 * and redrawn rows. The live record is static and shared by the manager and the tests, so the
 * helpers that touch it need a finished load. ClearSeen is called before the step under test to
 * drop what earlier steps noted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/goals/archiment_manager.h"
#include "tests/game_battle/goals/goals_fixture.h"

namespace goals_test {
namespace {

using T = ArchimentType;
using L = ArchimentLevel;
// A tier goes from running to claimable when a report brings it to its target, and to claimed when
// its gems are paid. Reports move running tiers only.
constexpr int kRunning = ArchimentUserData::kRunning;
constexpr int kClaimable = ArchimentUserData::kClaimable;
constexpr int kClaimed = ArchimentUserData::kClaimed;

class ArchimentTest : public GoalsTest {
 public:
  void SetUp() override {
    GoalsTest::SetUp();
    data = std::make_shared<ArchimentDataStatic>(ArchimentDataStatic::LoadFile(DataFile(ArchimentDataStatic::kFile)));
  }
  // The manager's start and its 2 s wait.
  ArchimentManager& Start(bool waitForLoad = true) {
    manager = lb::SceneObject::Create("ArchimentManager")->AddComponent<ArchimentManager>();
    // Data and links are set before the first frame runs, so the manager has both from its first
    // update on.
    manager->archimentDataStatic = data;
    manager->links = RecordingLinks();
    // Two seconds are 120 frames at 60 a second, and 2 more carry it past the load. With false a
    // single frame runs and the record is still absent.
    engine.RunFrames(waitForLoad ? 2 * 60 + 2 : 1);
    return *manager;
  }
  void Unlock() { StaticVariable::SavePlayerPref(StaticVariable::ARCHIMENT, 1); }
  // Dereferences the shared pointer, so a test may call this only once a record is loaded or put
  // in place.
  ArchimentUserDataRuntime& Record() { return *ArchimentStorage::archimentUserDataRuntime(); }
  ArchimentUserData Tier(T t, L l) { return Record().GetAllLevelByIdAndLevel(t, l); }
  int Target(T t, L l) { return data->GetByType({t, l})->target; }
  // Writes the live record directly, past the manager's rules and without saving, so a test can
  // place a tier just short of its target or in any status.
  void SetTier(T t, L l, int progress, int status = kRunning) { Record().SetValuebyKey({t, l}, {t, l, progress, status}); }
  // Reads the file anew, so a change that stayed in memory shows up as a difference from Tier.
  ArchimentUserDataRuntime Saved() {
    return FileRecord<ArchimentUserDataRuntime>(DataPersistantType::ARCHIMENT_DATA);
  }

  std::shared_ptr<ArchimentDataStatic> data;
  ArchimentManager* manager = nullptr;
};

TEST_F(ArchimentTest, TheAuthoredDataHasEveryKindAndTierWithTargetsAndGemRewards) {
  ASSERT_GE(data->listArchimentData.size(), 36u);
  for (const auto& [name, type] : kArchimentKindNames)
    for (const auto& [tierName, tier] : kArchimentTierNames) {
      SCOPED_TRACE(std::string(name) + " " + std::string(tierName));
      const ArchimentData* row = data->GetByType({type, tier});
      // The fields are read through this pointer below, so a missing row has to end the test here.
      ASSERT_NE(row, nullptr);
      EXPECT_GE(row->target, 1);
      EXPECT_GT(row->rewardValue, 0);
      EXPECT_FALSE(row->title.empty());
    }
  // Stage progress comes in fives, so its targets are multiples of 5.
  for (L l : {L::first, L::second, L::max}) EXPECT_EQ(Target(T::PASS_LEVEL, l) % 5, 0);
}

TEST_F(ArchimentTest, BadDataNamesTheFieldAndTheProblem) {
  std::ifstream in(DataFile(ArchimentDataStatic::kFile));
  std::stringstream ss;
  ss << in.rdbuf();
  struct Row {
    const char* what;
    std::function<void(lb::Json&)> spoil;
    std::string field;
  };
  // Each row damages good data in one place and gives the field path the error must carry. Index
  // 35 is the last of 36 rows, so erasing it leaves one too few, and that is reported on the list
  // as a whole. A repeated tier is reported at the later row. The tier "all" is fine in a report
  // but not as a row of data.
  const std::vector<Row> rows = {
      {"35 rows", [](lb::Json& d) { d["listArchimentData"].erase(35); }, "listArchimentData"},
      {"a tier twice", [](lb::Json& d) { d["listArchimentData"][1]["archimentLevel"] = "first"; },
       "listArchimentData[1].archimentLevel"},
      {"the report-only tier", [](lb::Json& d) { d["listArchimentData"][2]["archimentLevel"] = "all"; },
       "listArchimentData[2].archimentLevel"},
      {"target 0", [](lb::Json& d) { d["listArchimentData"][4]["target"] = 0; }, "listArchimentData[4].target"},
      {"unknown kind", [](lb::Json& d) { d["listArchimentData"][0]["archimentType"] = "NONE"; },
       "listArchimentData[0].archimentType"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Parsed again from the text for each row, so the damage done by one does not reach the next.
    lb::Json d = lb::JsonParse(ss.str(), "achievements.json");
    r.spoil(d);
    try {
      ArchimentDataStatic::Load(lb::DataNode(d, "achievements.json"));
      // Notes the failure without ending the test, so the remaining rows still run.
      ADD_FAILURE() << "accepted";
    } catch (const lb::DataError& e) {
      ASSERT_FALSE(e.Problems().empty());
      EXPECT_EQ(e.Problems()[0].file, "achievements.json");
      EXPECT_EQ(e.Problems()[0].field, r.field) << e.what();
    }
  }
}

TEST_F(ArchimentTest, TheRecordLoadsTwoSecondsAfterStartAndIsSeededWithEveryTier) {
  Start(false);
  // Nothing to report into yet.
  manager->UpdateArchiment(T::PASS_LEVEL, L::all, 5);
  // With no record loaded, a query answers false and a report is dropped; neither may touch the
  // missing record.
  EXPECT_FALSE(manager->GetArchimentStatus(T::PASS_LEVEL, L::first));
  EXPECT_FALSE(ArchimentStorage::IsLoaded());
  // Closes in on the wait: 1 + 118 = 119 frames are still too few, and 3 more, 122 in all, are
  // enough.
  engine.RunFrames(2 * 60 - 2);
  EXPECT_FALSE(ArchimentStorage::IsLoaded());
  engine.RunFrames(3);
  ASSERT_TRUE(ArchimentStorage::IsLoaded());
  ArchimentUserDataRuntime saved = Saved();
  ASSERT_EQ(saved.dictArchimentUserDataRuntime.size(), 36u);
  size_t i = 0;
  for (const auto& [key, state] : saved.dictArchimentUserDataRuntime) {
    // The index walks the authored rows in step with the dictionary, so this also checks that
    // seeding keeps the order of the data.
    const ArchimentData& row = data->listArchimentData[i++];
    EXPECT_EQ(key, (ArchimentTypeAndLevel{row.archimentType, row.archimentLevel}));
    EXPECT_EQ(state, (ArchimentUserData{row.archimentType, row.archimentLevel, 0, kRunning}));
  }
  // The dropped report left no trace.
  EXPECT_EQ(Tier(T::PASS_LEVEL, L::first).progress, 0);
  // Locked below stage 160.
  EXPECT_EQ(tabs, (std::vector<std::pair<int, bool>>{{2, false}}));
}

TEST_F(ArchimentTest, ARecordWithAnyEntryIsNotSeededAgain) {
  ArchimentUserDataRuntime one;
  one.SetValuebyKey({T::MERCHANT_ITEM, L::max}, {T::MERCHANT_ITEM, L::max, 7, kRunning});
  // Saved before Start so that the manager's load finds it. One entry is enough to prevent
  // seeding, and the record stays at 1 entry instead of growing to 36.
  RuntimeStorage::SaveData(DataPersistantType::ARCHIMENT_DATA, one);
  Start();
  EXPECT_EQ(Record().dictArchimentUserDataRuntime.size(), 1u);
  EXPECT_EQ(Tier(T::MERCHANT_ITEM, L::max).progress, 7);
  // A tier the record lacks answers "not finished" and takes no report.
  EXPECT_FALSE(manager->GetArchimentStatus(T::HERO_UP_LEVEL, L::first));
  manager->UpdateArchiment(T::HERO_UP_LEVEL, L::all, 5);
  EXPECT_EQ(Record().dictArchimentUserDataRuntime.size(), 1u);
  // Looking up a missing key gives a blank entry rather than an error, and the type NONE marks it
  // as no real tier.
  EXPECT_EQ(Record().GetArchimentById({T::HERO_UP_LEVEL, L::first}),
            (ArchimentUserData{T::NONE, L::all, 0, 0}));
}

TEST_F(ArchimentTest, ReportsMoveTheTiersTheirRulesSay) {
  struct Tiers {
    int first, second, max;
  };
  // A row first runs before on a fresh record, then sends the same report the given number of
  // times. The two Tiers hold the expected progress and status of the reported kind.
  struct Row {
    const char* what;
    std::function<void(ArchimentTest&)> before;
    T type;
    L level;
    int amount;
    int times;
    Tiers progress;
    Tiers status;
  };
  // The inner lambda copies its arguments, because it runs long after at has returned.
  auto at = [](T t, L l, int p, int s = kRunning) { return [=](ArchimentTest& f) { f.SetTier(t, l, p, s); }; };
  auto none = [](ArchimentTest&) {};
  // A report to one tier adds 1 whatever the amount. Three reports to the second WEAPON_SKILLS
  // tier still end at 1, because the first makes it claimable and the other two are ignored. A
  // report to all adds the full amount to each running tier with no cap: 498 + 5 gives 503 on the
  // first DEFEAT_ENEMIES tier, while the other two go from 0 to 5.
  const std::vector<Row> rows = {
      {"a single tier gains 1 whatever the amount", none, T::HERO_EVOLVE, L::second, 7, 1, {0, 1, 0}, {kRunning, kRunning, kRunning}},
      {"all adds the full amount, uncapped", at(T::DEFEAT_ENEMIES, L::first, 498), T::DEFEAT_ENEMIES, L::all, 5, 1,
       {503, 5, 5}, {kClaimable, kRunning, kRunning}},
      {"a single tier stops at its target", none, T::WEAPON_SKILLS, L::second, 1, 3, {0, 1, 0}, {kRunning, kClaimable, kRunning}},
      {"a claimable tier ignores reports", at(T::HERO_UP_LEVEL, L::first, 100, kClaimable), T::HERO_UP_LEVEL, L::all, 10, 1,
       {100, 10, 10}, {kClaimable, kRunning, kRunning}},
      {"a claimed tier ignores reports", at(T::WEAPON_SKILLS, L::max, 1, kClaimed), T::WEAPON_SKILLS, L::max, 1, 1,
       {0, 0, 1}, {kRunning, kRunning, kClaimed}},
      {"kills in fives finish on exactly the hundredth report", none, T::DEFEAT_ENEMIES, L::all, 5, 100,
       {500, 500, 500}, {kClaimable, kRunning, kRunning}},
      {"99 reports of five kills are not enough", none, T::DEFEAT_ENEMIES, L::all, 5, 99, {495, 495, 495},
       {kRunning, kRunning, kRunning}},
      {"taps in fifties finish on exactly the twentieth report", none, T::WEAPON_TAP_TAP, L::all, 50, 20,
       {1000, 1000, 1000}, {kClaimable, kRunning, kRunning}},
      {"stages in fives", none, T::PASS_LEVEL, L::all, 5, 10, {50, 50, 50}, {kClaimable, kRunning, kRunning}},
      {"a tier value outside the enum changes nothing", none, T::PASS_LEVEL, static_cast<L>(7), 5, 1, {0, 0, 0},
       {kRunning, kRunning, kRunning}},
  };
  Start();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ArchimentStorage::LoadDataUserArchiment();
    // Emptied first because CheckCreateNewArchiment seeds only an empty record. Each row thus
    // starts with every tier at 0 and running, though all rows share one manager.
    Record().dictArchimentUserDataRuntime.clear();
    manager->CheckCreateNewArchiment();
    r.before(*this);
    // Some rows change no tier and so cause no save. Without this one, the file would lack the
    // state set by before, and the comparison with Saved below would fail.
    ArchimentStorage::SaveDataUserArchiment();
    ClearSeen();
    for (int i = 0; i < r.times; ++i) manager->UpdateArchiment(r.type, r.level, r.amount);
    const L tiers[] = {L::first, L::second, L::max};
    const int progress[] = {r.progress.first, r.progress.second, r.progress.max};
    const int status[] = {r.status.first, r.status.second, r.status.max};
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(Tier(r.type, tiers[t]).progress, progress[t]) << "tier " << t;
      EXPECT_EQ(Tier(r.type, tiers[t]).status, status[t]) << "tier " << t;
      EXPECT_EQ(Saved().GetArchimentById({r.type, tiers[t]}), Tier(r.type, tiers[t])) << "tier " << t;
    }
    // Every report refreshes the dot to the true state and redraws the kind's row.
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back(), std::make_pair(RedDotNotiType::ARCHIMENT, Record().CheckArchimentComplete()));
    // Equal to the number of reports, so those that changed no tier count here as well.
    EXPECT_EQ(rowsRedrawn.size(), static_cast<size_t>(r.times));
  }
}

TEST_F(ArchimentTest, AReportThatChangesNoTierWritesNothing) {
  Start();
  for (L l : {L::first, L::second, L::max}) SetTier(T::ARTIFACT_COLLECTION, l, 1, kClaimed);
  // With the file gone, a save would have to create it again, so its absence after the report
  // proves that nothing was written.
  std::filesystem::remove(RuntimeStorage::GetPath(DataPersistantType::ARCHIMENT_DATA));
  ClearSeen();
  manager->UpdateArchiment(T::ARTIFACT_COLLECTION, L::all, 1);
  EXPECT_FALSE(manager->isNeedSave);
  EXPECT_FALSE(std::filesystem::exists(RuntimeStorage::GetPath(DataPersistantType::ARCHIMENT_DATA)));
  EXPECT_EQ(rowsRedrawn, std::vector<ArchimentType>{T::ARTIFACT_COLLECTION});
  // True with all three tiers claimed; the other kind still has its seeded, running tiers.
  EXPECT_TRUE(manager->IsAllTierFinished(T::ARTIFACT_COLLECTION));
  EXPECT_FALSE(manager->IsAllTierFinished(T::ARTIFACT_UNLOCK));
}

TEST_F(ArchimentTest, ATierThatBecomesClaimableMovesToTheFrontAndLightsBothDots) {
  Start();
  ClearSeen();
  // One report of 1 is enough for the first tier of this kind, while the second stays running.
  manager->UpdateArchiment(T::MERCHANT_ITEM, L::all, 1);
  const auto& dict = Record().dictArchimentUserDataRuntime;
  EXPECT_EQ(dict.begin()->first, (ArchimentTypeAndLevel{T::MERCHANT_ITEM, L::first}));
  EXPECT_EQ(Saved().dictArchimentUserDataRuntime.begin()->first, (ArchimentTypeAndLevel{T::MERCHANT_ITEM, L::first}));
  // The rest keep their order: the seed's first tier is now second.
  EXPECT_EQ(std::next(dict.begin())->first, (ArchimentTypeAndLevel{T::HERO_UP_LEVEL, L::first}));
  // Still 36, so the tier was moved to the front and not added a second time.
  EXPECT_EQ(dict.size(), 36u);
  EXPECT_EQ(tabDots, std::vector<bool>{true});
  EXPECT_EQ(dots.back(), std::make_pair(RedDotNotiType::ARCHIMENT, true));
  EXPECT_TRUE(manager->GetArchimentStatus(T::MERCHANT_ITEM, L::first));
  EXPECT_FALSE(manager->GetArchimentStatus(T::MERCHANT_ITEM, L::second));
}

TEST_F(ArchimentTest, AClaimPaysGemsAndSavesTheTierAndTheGemsAtOnce) {
  Start();
  wallet->gem = 10;
  // Both tiers are put 5 short of their targets, so the single report of 5 below makes them
  // claimable together and lands exactly on the target. Having two lets the test see the dot stay
  // on after the first claim and go off after the second.
  SetTier(T::PASS_LEVEL, L::second, Target(T::PASS_LEVEL, L::second) - 5);
  SetTier(T::PASS_LEVEL, L::first, Target(T::PASS_LEVEL, L::first) - 5);
  manager->UpdateArchiment(T::PASS_LEVEL, L::all, 5);
  ASSERT_EQ(Tier(T::PASS_LEVEL, L::second).status, kClaimable);
  int reward = data->GetByType({T::PASS_LEVEL, L::second})->rewardValue;
  ClearSeen();
  ArchimentUserData after = manager->ClaimArchiment({T::PASS_LEVEL, L::second});
  EXPECT_EQ(after.status, kClaimed);
  EXPECT_EQ(after.progress, Target(T::PASS_LEVEL, L::second));
  EXPECT_EQ(wallet->gem, 10 + reward);
  // No frame runs between the claim and these reads, so the claim itself must have saved both the
  // gems and the tier.
  EXPECT_EQ(SavedGems(), 10 + reward);
  EXPECT_EQ(Saved().GetArchimentById({T::PASS_LEVEL, L::second}).status, kClaimed);
  EXPECT_EQ(flown, std::vector<int>{reward});
  EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::ARCHIMENT, true}}));
  auto flows = CashFlows();
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(Param(flows[0], "sourceID"), "archiment_PASS_LEVEL_second");
  EXPECT_EQ(Param(flows[0], "value"), std::to_string(reward));

  // The last claimable tier: the dot goes off. A second claim pays nothing.
  dots.clear();
  manager->ClaimArchiment({T::PASS_LEVEL, L::first});
  EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::ARCHIMENT, false}}));
  int gems = wallet->gem;
  // A claim on a tier that is already claimed, or still running, pays nothing and returns the tier
  // as it stands. The two cash flows counted below are those of the two claims that paid.
  EXPECT_EQ(manager->ClaimArchiment({T::PASS_LEVEL, L::first}).status, kClaimed);
  EXPECT_EQ(manager->ClaimArchiment({T::PASS_LEVEL, L::max}).status, kRunning);
  EXPECT_EQ(wallet->gem, gems);
  EXPECT_EQ(CashFlows().size(), 2u);
}

TEST_F(ArchimentTest, TheFirstUnlockAtStage160ShowsTheDotAndTheKeyKeepsItUnlocked) {
  stage = 159;
  Start();
  // One stage short of 160, the event must leave the key unset.
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_FALSE(StaticVariable::HasPlayerPref(StaticVariable::ARCHIMENT));
  stage = 160;
  ClearSeen();
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::ARCHIMENT), 1);
  EXPECT_EQ(tabs, (std::vector<std::pair<int, bool>>{{2, true}}));
  // No tier is claimable, and the dot is shown all the same.
  EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::ARCHIMENT, true}}));
  ClearSeen();
  // The key now exists, so the same event at the same stage does not announce the unlock again.
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_TRUE(tabs.empty());
  // A later report sets the true state.
  manager->UpdateArchiment(T::HERO_UP_LEVEL, L::all, 1);
  EXPECT_EQ(dots.back(), std::make_pair(RedDotNotiType::ARCHIMENT, false));

  // The next start, after a prestige back to stage 3.
  stage = 3;
  engine.Scenes().LoadNow(1);
  // The new scene needs its own CoinSystem before the manager starts, and the fixture's wallet
  // pointer must follow it.
  wallet = lb::SceneObject::Create("CoinSystem")->AddComponent<CoinSystem>();
  ClearSeen();
  Start();
  // Stage 3 is far below 160, so only the saved key can have unlocked the tab.
  EXPECT_EQ(tabs, (std::vector<std::pair<int, bool>>{{2, true}}));
  EXPECT_EQ(Tier(T::HERO_UP_LEVEL, L::first).progress, 1);
}

TEST_F(ArchimentTest, AClaimableTierAtStartLightsTheDot) {
  Start();
  manager->UpdateArchiment(T::ARTIFACT_UNLOCK, L::all, 1);
  // The next start of the game: only the files are kept.
  NewEngine();
  // Called by hand because the new engine needs the fixture's objects and data built again.
  // ClearSeen then drops what was noted so far.
  SetUp();
  ClearSeen();
  Start();
  // No report is sent after the restart, so the loaded record alone has to light the dot.
  EXPECT_EQ(dots, (std::vector<std::pair<RedDotNotiType, bool>>{{RedDotNotiType::ARCHIMENT, true}}));
}

TEST_F(ArchimentTest, TheRecordRoundTripsWithItsOrderAndBytes) {
  ArchimentUserDataRuntime r;
  r.SetValuebyKey({T::HERO_UP_LEVEL, L::first}, {T::HERO_UP_LEVEL, L::first, 40, kRunning});
  r.SetValuebyKey({T::PASS_LEVEL, L::max}, {T::PASS_LEVEL, L::max, 600, kClaimable});
  r.SetValuebyKey({T::MERCHANT_ITEM, L::second}, {T::MERCHANT_ITEM, L::second, 10, kClaimed});
  r.SortWithKeyFirst({T::PASS_LEVEL, L::max});
  // Puts the record straight into the shared storage, which owns it from here on, so the round
  // trip needs no manager.
  ArchimentStorage::archimentUserDataRuntime() = std::make_unique<ArchimentUserDataRuntime>(std::move(r));
  ArchimentStorage::SaveDataUserArchiment();
  // Kept to compare with a second save made after loading. Equal bytes mean that neither the
  // entries nor their order changed on the way through the file.
  std::vector<uint8_t> first = FileBytes(DataPersistantType::ARCHIMENT_DATA);
  ArchimentStorage::LoadDataUserArchiment();
  std::vector<ArchimentTypeAndLevel> order;
  for (const auto& [key, state] : Record().dictArchimentUserDataRuntime) order.push_back(key);
  EXPECT_EQ(order, (std::vector<ArchimentTypeAndLevel>{
                       {T::PASS_LEVEL, L::max}, {T::HERO_UP_LEVEL, L::first}, {T::MERCHANT_ITEM, L::second}}));
  EXPECT_EQ(Tier(T::PASS_LEVEL, L::max), (ArchimentUserData{T::PASS_LEVEL, L::max, 600, kClaimable}));
  EXPECT_EQ(Tier(T::MERCHANT_ITEM, L::second), (ArchimentUserData{T::MERCHANT_ITEM, L::second, 10, kClaimed}));
  ArchimentStorage::SaveDataUserArchiment();
  EXPECT_EQ(FileBytes(DataPersistantType::ARCHIMENT_DATA), first);
}

TEST_F(ArchimentTest, TheCashFlowSourceSpellsTheEnums) {
  // The same text goes out as the sourceID of a claim's cash flow. Kind names contain underscores
  // themselves, as in WEAPON_TAP_TAP, so the tier is what follows the last underscore.
  EXPECT_EQ(ArchimentManager::CashFlowSource({T::HERO_EVOLVE, L::max}), "archiment_HERO_EVOLVE_max");
  EXPECT_EQ(ArchimentManager::CashFlowSource({T::WEAPON_TAP_TAP, L::first}), "archiment_WEAPON_TAP_TAP_first");
}

}  // namespace
}  // namespace goals_test
