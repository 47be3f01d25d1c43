// The stage loop in the composed main scene: waves by stage, the boss
// countdown, the setback after a lost boss fight, new packs every 20
// stages, and the progress save after every wave.
#include <gtest/gtest.h>

#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/timer_boss_control.h"
#include "game/core/prefs/static_variable.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

class StageLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Session>(FreshDir("s"));
    ASSERT_TRUE(s->ready);
  }
  void TearDown() override {
    for (const std::string& line : s->driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
    s.reset();
  }
  TimerBossControl& Timer() { return *s->driver->FindComponent<TopUIControl>()->timerBoss; }

  // Steps while counting the packs drawn from the shuffle bag (every draw
  // changes its size: one index out, or a refill).
  int DrawsWhile(const std::function<bool()>& step) {
    int draws = 0;
    size_t bag = s->Level().packRandomList.size();
    bool more = true;
    while (more) {
      more = step();
      if (s->Level().packRandomList.size() != bag) ++draws;
      bag = s->Level().packRandomList.size();
    }
    return draws;
  }
  // Clears the wave and waits for the next one, counting pack draws.
  int DrawsOfClearWave() {
    const int stage = s->Stage();
    bool cleared = false;
    int frames = 0;
    int draws = DrawsWhile([&] {
      if (!cleared && s->AllOnScreen()) {
        s->Enemies().TakeDamageAllEnemyByRatio(1.0f);
        cleared = true;
      }
      s->driver->Step();
      return !(s->Stage() != stage && s->Enemies().HaveEnemy()) && ++frames < 20 * kFramesPerSecond;
    });
    EXPECT_EQ(s->Stage(), stage + 1);
    return draws;
  }

  std::unique_ptr<Session> s;
};

struct WaveCase {
  int stage;
  size_t enemies;
  int flying;
  bool boss;
};

TEST_F(StageLoopTest, WavesHoldTwoThreeOrFiveEnemiesOrTheBossAlone) {
  const WaveCase cases[] = {{1, 2, 0, false}, {5, 2, 0, false}, {6, 3, 1, false}, {9, 3, 1, false},
                            {10, 1, 0, true}, {11, 5, 1, false}, {20, 1, 0, true}, {37, 5, 1, false}};
  for (const WaveCase& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    if (c.stage > 1) { ASSERT_TRUE(s->JumpTo(c.stage)); }
    const std::vector<Enemy*> wave = s->LiveEnemies();
    EXPECT_EQ(wave.size(), c.enemies);
    int flying = 0, bosses = 0;
    for (Enemy* e : wave) {
      flying += e->enemyData->GetEnemyMoveType() == EnemyMoveType::FLY;
      bosses += e->IsBoss();
      // Each starts 2 units right of its point (a flyer at 1.5 times that x).
      if (c.stage == 1) continue;  // the first wave walks while the scene starts
      const lb::Vec2 start = c.boss ? lb::Vec2{4.2f, -0.55f} : e->idleTarget + lb::Vec2{2, 0};
      const float x = e->enemyData->GetEnemyMoveType() == EnemyMoveType::FLY ? start.x * 1.5f : start.x;
      EXPECT_NEAR(e->Owner().Position().x, x, 1e-3f);
      EXPECT_NEAR(e->Owner().Position().y, start.y, 1e-3f);
    }
    EXPECT_EQ(flying, c.flying);
    EXPECT_EQ(bosses, c.boss ? 1 : 0);
    EXPECT_EQ(s->Level().IsBossWave, c.boss);
  }
}

TEST_F(StageLoopTest, EveryWaveAdvancesTheStageAndSavesStageGoldAndTimePlayed) {
  ASSERT_NE(s->HireArcher(), nullptr);
  for (int stage = 1; stage <= 4; ++stage) {
    SCOPED_TRACE("leaving stage " + std::to_string(stage));
    ASSERT_EQ(s->Stage(), stage);
    s->driver->StepSeconds(3);  // time played moves on before the save
    const int before = s->Stage();
    s->driver->StepUntil([this] { return s->AllOnScreen(); }, 10 * kFramesPerSecond);
    s->Enemies().TakeDamageAllEnemyByRatio(1.0f);
    ASSERT_TRUE(s->driver->StepUntil([&] { return s->Stage() != before; }, 10 * kFramesPerSecond));
    // The frame the next wave started in: the record already holds it.
    const PersistantLevelData saved = s->SavedLevel();
    EXPECT_EQ(saved.GetStage(), stage + 1);
    EXPECT_EQ(saved.GetCoinTotal(), s->Wallet().gold);
    EXPECT_NEAR(saved.GetTimeplayed(), s->Level().timeplayed, 2.0f / kFramesPerSecond);
    EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE), stage + 1);
  }
}

TEST_F(StageLoopTest, BossFightRunsAgainstTheCountdownAndAWinGoesOn) {
  ASSERT_TRUE(s->JumpTo(10));
  Enemy* boss = s->LiveEnemies().at(0);
  ASSERT_TRUE(boss->IsBoss());
  TimerBossControl& timer = Timer();
  EXPECT_TRUE(timer.Owner().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(timer.timeDefault, s->Level().timeBossFightDefault);
  const float left = timer.timerBoss;
  s->driver->StepSeconds(2);
  EXPECT_NEAR(timer.timerBoss, left - 2, 0.05f);

  ASSERT_TRUE(s->ClearWave());
  EXPECT_EQ(s->Stage(), 11);
  EXPECT_EQ(s->LiveEnemies().size(), 5u);
  EXPECT_FALSE(timer.Owner().ActiveInHierarchy()) << "the next wave hides the countdown";
}

TEST_F(StageLoopTest, LostBossFightGoesOnFourStagesLowerWithTheSamePack) {
  for (int bossStage : {10, 20}) {
    SCOPED_TRACE("boss of stage " + std::to_string(bossStage));
    ASSERT_TRUE(s->JumpTo(bossStage));
    const int pack = s->Level().packNameCurrent;
    const int maxStage = StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE);
    const float countdown = Timer().timerBoss;
    // Nobody fights: the countdown runs out with the boss alive.
    const int draws = DrawsWhile([&] {
      s->driver->Step();
      return s->Stage() == bossStage && lb::Time::FrameCount() < 100000;
    });
    EXPECT_EQ(s->Stage(), bossStage - 4);
    EXPECT_NEAR(s->Level().timeOnStage, 0, 0.1f);
    EXPECT_GE(countdown, s->Level().timeBossFightDefault - 0.1f);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(s->Level().packNameCurrent, pack);
    EXPECT_FALSE(s->Level().IsBossWave);
    EXPECT_EQ(s->LiveEnemies().size(), bossStage - 4 >= 11 ? 5u : 3u);
    EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE), maxStage) << "the best stage stays";
    EXPECT_EQ(s->SavedLevel().GetStage(), bossStage - 4);
  }
}

TEST_F(StageLoopTest, ANewPackComesOnlyAtStages21_41And61) {
  for (int from : {20, 40, 60}) {
    SCOPED_TRACE("winning stage " + std::to_string(from));
    ASSERT_TRUE(s->JumpTo(from));
    EXPECT_EQ(DrawsOfClearWave(), 1) << "stage " << from + 1 << " draws a pack";
    ASSERT_NE(s->Level().backgroundCurrent, nullptr);
    EXPECT_EQ(DrawsOfClearWave(), 0) << "stage " << from + 2 << " keeps it";
  }
}

}  // namespace
}  // namespace battle_it
