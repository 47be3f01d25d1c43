/*
 * Runs the stage loop against the fake enemy side and checks which wave each stage sends, when a
 * new pack is loaded, and what gets saved and reported. A test first prepares `side`, because
 * booting loads a pack and sends the first wave straight away. `KillWave` then empties the field
 * and raises the next-stage event, which moves the loop on by one stage. The results are read back
 * from the manager, the spawns and loads recorded by the fake side, the top bar, the stored level
 * record and the analytics events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/core/balance/formula_sources.h"
#include "game/core/prefs/static_variable.h"
#include "tests/game_battle/level/level_fixture.h"

namespace level_test {
namespace {

// Sorted, so a case compares which points were taken and not the order of spawning. A point taken
// twice would show up twice and fail the comparison.
std::vector<int> Points(const std::vector<Spawn>& spawns) {
  std::vector<int> p;
  for (const Spawn& s : spawns) p.push_back(s.point);
  std::sort(p.begin(), p.end());
  return p;
}

// A saved stage of 0 stands for a new game and plays stage 1; the other cases play the saved stage
// itself.
struct WaveCase {
  int savedStage;
  int playedStage;
  std::vector<int> points;  // enemy points taken; -1 is the boss alone
  bool boss;
};

class WaveSizes : public LevelTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveSizes, SavedStageIsReplayedWithItsWave) {
  const WaveCase& c = GetParam();
  Boot(c.savedStage);
  EXPECT_EQ(level->stageCurrent, c.playedStage);
  EXPECT_EQ(FormulaSources::StageCurrent(), c.playedStage);
  EXPECT_EQ(level->IsBossWave, c.boss);
  EXPECT_EQ(FormulaSources::IsBossWave(), c.boss);
  EXPECT_EQ(Points(side.spawns), c.points);
  bool flyAtTwo = std::any_of(side.spawns.begin(), side.spawns.end(),
                              [](const Spawn& s) { return s.point == 2 && s.role == WaveRole::FLY; });
  // Point 2 gets a flyer from stage 6 on, except in boss waves: stage 5 has none, 6 and 11 have
  // one, and 10 has none because 10 % 10 is 0.
  EXPECT_EQ(flyAtTwo, c.playedStage % 10 != 0 && c.playedStage >= 6);
  EXPECT_EQ(side.loads.size(), 1u);
  EXPECT_EQ(bar.topUI->stageText->text, "Stage " + std::to_string(c.playedStage));
}

// The cases sit on both sides of each change: two enemies at stages 1 and 5, three at 6 and 9, a
// lone boss at 10 and 20, five enemies at 11 and 37.
INSTANTIATE_TEST_SUITE_P(Stages, WaveSizes,
                         ::testing::Values(WaveCase{0, 1, {0, 1}, false}, WaveCase{5, 5, {0, 1}, false},
                                           WaveCase{6, 6, {0, 1, 2}, false}, WaveCase{9, 9, {0, 1, 2}, false},
                                           WaveCase{10, 10, {-1}, true}, WaveCase{11, 11, {0, 1, 2, 3, 4}, false},
                                           WaveCase{20, 20, {-1}, true}, WaveCase{37, 37, {0, 1, 2, 3, 4}, false}));

TEST_F(LevelTest, OneKindListsDrawNoKindAndTheWaveStillAdvancesOnWins) {
  // Set before `Boot`, because the fake side copies the template into the pack at the moment it is
  // loaded.
  side.packTemplate.idleCount = 1;
  side.packTemplate.flyCount = 1;
  Boot(6);
  for (const Spawn& s : side.spawns) EXPECT_EQ(s.kind, 0);
  KillWave();
  EXPECT_EQ(level->stageCurrent, 7);
  EXPECT_EQ(Points(side.spawns), (std::vector<int>{0, 1, 2}));
}

TEST_F(LevelTest, SceneIsAvailableHalfASecondAfterTheFirstWave) {
  // The scene is registered by hand because `Boot` returns only once the scene is available, which
  // is too late to note the frame of the first wave.
  PersistantLevelData record;
  RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, record);
  driver->Scenes().Register(1, "level", [this](lb::Scene& scene) {
    level = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->packs = {"a"};
    side.Bind(level->links);
  });
  driver->Boot(1);
  ASSERT_TRUE(driver->StepUntil([this] { return !side.spawns.empty(); }, 30));
  int64_t waveFrame = lb::Time::FrameCount();
  ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble(); }, 120));
  // The flag comes with the first frame at least 0.5 s (30 frames) later.
  EXPECT_GE(lb::Time::FrameCount() - waveFrame, 30);
  EXPECT_LE(lb::Time::FrameCount() - waveFrame, 32);
}

TEST_F(LevelTest, BossEveryTenthStageWithCountdownAndArtifactBonus) {
  ArtifactStruct artifacts;
  artifacts.time_boss_fight = 5;
  FormulaSources::Install().artifactRuntimeData = [&artifacts]() -> const ArtifactStruct& { return artifacts; };
  Boot(9);
  EXPECT_FALSE(bar.timerBoss->Owner().ActiveSelf());
  KillWave();
  ASSERT_EQ(level->stageCurrent, 10);
  EXPECT_TRUE(level->IsBossWave);
  EXPECT_TRUE(bar.timerBoss->Owner().ActiveSelf());
  EXPECT_TRUE(bar.topUI->bossIcon->ActiveSelf());
  // The fixture's default of 30 plus the artifact's 5.
  EXPECT_FLOAT_EQ(bar.timerBoss->timeDefault, 35);
  // Killed in time: the countdown ends with no enemy and nothing is lost.
  KillWave();
  EXPECT_EQ(level->stageCurrent, 11);
  EXPECT_FALSE(level->IsBossWave);
  EXPECT_FALSE(bar.timerBoss->Owner().ActiveSelf());
  EXPECT_FALSE(bar.topUI->bossIcon->ActiveSelf());
  EXPECT_EQ(side.bossReports, 1);
}

TEST_F(LevelTest, LostBossFightGoesOnFourStagesLowerWithTheSamePack) {
  int planes = 0;
  Boot(20);
  bar.timerBoss->links.showFirstAidKit = [&planes] { ++planes; };
  ASSERT_TRUE(level->IsBossWave);
  std::string pack = side.loads.back();
  // 2400 frames are 40 seconds, enough for the 30 second countdown to run out with the boss still
  // alive.
  driver->StepUntil([this] { return level->stageCurrent != 20; }, 60 * 40);
  EXPECT_EQ(level->stageCurrent, 16);
  EXPECT_FALSE(level->IsBossWave);
  EXPECT_EQ(Points(side.spawns), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(side.loads.size(), 1u);  // no new pack
  EXPECT_EQ(side.loads.back(), pack);
  EXPECT_EQ(side.bossReports, 1);  // the lost boss wave still counts
  EXPECT_EQ(planes, 1);
  // The highest stage stays at 20 although the run itself drops to 20 - 4 = 16.
  EXPECT_EQ(GamePrefs::Store().GetInt(StaticVariable::MAX_STAGE), 20);
  auto played = Events("g_gamePlayed");
  ASSERT_FALSE(played.empty());
  const auto& last = played.back();
  EXPECT_EQ(std::get<int64_t>(last.params[1].value), 20);
  EXPECT_EQ(std::get<std::string>(last.params[2].value), "Lose");
  EXPECT_EQ(SavedLevel().GetStage(), 16);
}

TEST_F(LevelTest, FirstAidBoosterKeepsThePlaneAway) {
  int planes = 0;
  Boot(10);
  bar.timerBoss->links.showFirstAidKit = [&planes] { ++planes; };
  // The fight is lost as usual, 10 - 4 = 6; a running booster only suppresses the first-aid plane.
  bar.timerBoss->links.isFirstAidBoosterRunning = [] { return true; };
  driver->StepUntil([this] { return level->stageCurrent != 10; }, 60 * 40);
  EXPECT_EQ(level->stageCurrent, 6);
  EXPECT_EQ(planes, 0);
}

TEST_F(LevelTest, PacksChangeOnlyAtStages21And41And61) {
  Boot(19);
  std::vector<std::pair<int, size_t>> loadsAt;  // stage, loads so far
  while (level->stageCurrent < 62) {
    KillWave();
    loadsAt.push_back({level->stageCurrent, side.loads.size()});
  }
  for (auto [stage, loads] : loadsAt) {
    // Each comparison adds 0 or 1 to the start-up load, so stage 45 expects 1 + 1 + 1 + 0 = 3.
    size_t expected = 1 + (stage >= 21) + (stage >= 41) + (stage >= 61);
    EXPECT_EQ(loads, expected) << "at stage " << stage;
  }
  // Three packs: start-up, 21 and 41 draw each one once.
  std::set<std::string> firstCycle(side.loads.begin(), side.loads.begin() + 3);
  EXPECT_EQ(firstCycle.size(), 3u);
  EXPECT_EQ(level->backgroundCurrent->key, side.loads.back());
}

// A pack whose assets fail to load must not leave the loop waiting for its
// backdrop: at start-up the next pack of the bag is tried, later the pack in
// use goes on. Either way the log says which.
TEST_F(LevelTest, APackThatFailsToLoadIsReplacedAndTheLoopGoesOn) {
  // The order of the bag is not fixed here: "c" may come first or after one or two failures, so
  // the checks below hold for each order.
  side.broken = {"a", "b"};
  Boot(5);  // asserts that the first wave came
  EXPECT_EQ(side.loads.back(), "c");
  EXPECT_EQ(level->backgroundCurrent->key, "c");
  EXPECT_FALSE(side.spawns.empty());
  auto logged = [this](const std::string& text) {
    for (const std::string& line : driver->LogLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  for (const std::string& key : side.loads)
    if (key != "c") EXPECT_TRUE(logged("'" + key + "' could not be loaded; trying the next pack of the bag")) << key;

  // Now the change due at stage 21 finds no pack that loads, and the backdrop must stay "c".
  side.broken = {"a", "b", "c"};
  while (level->stageCurrent < 21) KillWave();
  EXPECT_EQ(level->stageCurrent, 21);
  EXPECT_EQ(level->backgroundCurrent->key, "c");
  EXPECT_FALSE(side.spawns.empty());
  EXPECT_TRUE(logged("could not be loaded; going on with the pack in use"));
  // One more win shows that the failed change left nothing waiting.
  KillWave();
  EXPECT_EQ(level->stageCurrent, 22);
}

TEST_F(LevelTest, EveryWaveSavesStageGoldAndTimePlayed) {
  Boot(3);
  CoinSystem::Instance()->ChangeGold(BigNumber(250));
  float lastTime = 12.0f;
  for (int expected = 4; expected <= 7; ++expected) {
    KillWave();
    PersistantLevelData saved = SavedLevel();
    EXPECT_EQ(saved.GetStage(), expected);
    EXPECT_EQ(saved.GetCoinTotal().ToDouble(), 250);
    // The time must grow with each wave from the 12 seconds of the booted record, yet never run
    // ahead of the live counter.
    EXPECT_GT(saved.GetTimeplayed(), lastTime);
    EXPECT_LE(saved.GetTimeplayed(), level->timeplayed);
    lastTime = saved.GetTimeplayed();
  }
}

TEST_F(LevelTest, WinSendsResultAndProperties) {
  Boot(4);
  // Gives the stage a measurable length; the event's parameter 6 is expected to be at least these
  // 2 seconds.
  driver->StepSeconds(2);
  KillWave();
  auto played = Events("g_gamePlayed");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(std::get<int64_t>(played[0].params[1].value), 4);
  EXPECT_EQ(std::get<std::string>(played[0].params[2].value), "Win");
  EXPECT_GE(std::get<int64_t>(played[0].params[6].value), 2);
  auto& props = driver->GetEngine().Service<lb::Analytics>().UserProperties();
  // The event names the stage that was won, 4, while the user properties already carry the new
  // one.
  EXPECT_EQ(props.at("currentStage"), "5");
  EXPECT_EQ(props.at("maxStage"), "5");
}

TEST_F(LevelTest, StageHealthBarFallsByShareOfWaveHp) {
  Boot(3);  // two enemies of 100 HP
  // The wave holds 2 x 100 HP, so 50 damage leaves 150 / 200 = 0.75. The 500 after it exceeds what
  // is left and must stop at 0, not go negative.
  bar.topUI->InteractWithSlider(BigNumber(50));
  EXPECT_FLOAT_EQ(bar.topUI->healthValue->fillAmount, 0.75f);
  bar.topUI->InteractWithSlider(BigNumber(500));
  EXPECT_FLOAT_EQ(bar.topUI->healthValue->fillAmount, 0.0f);
}

TEST_F(LevelTest, DeveloperJumpPlaysTheStageAfterWithANewPack) {
  Boot(3);
  // The argument is the stage to count as passed, so 50 leads to 51.
  level->StartRoutine(level->SetNextToStageCustom(50));
  driver->StepUntil([this] { return level->stageCurrent == 51; }, 30);
  EXPECT_EQ(level->stageCurrent, 51);
  EXPECT_EQ(side.loads.size(), 2u);
}

TEST_F(LevelTest, DestroyingTheLoopClearsItsReaders) {
  Boot(12);
  EXPECT_EQ(FormulaSources::StageCurrent(), 12);
  lb::Destroy(&level->Owner());
  // The object has to be gone before the check; the stage reader then answers with its default of
  // 1 instead of the 12 of the destroyed manager.
  driver->Step();
  EXPECT_EQ(FormulaSources::StageCurrent(), 1);
}

}  // namespace
}  // namespace level_test
