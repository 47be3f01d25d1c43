#include <gtest/gtest.h>

#include "game/core/balance/formulas.h"
#include "game/core/game_manager.h"
#include "game/core/prestige_pending.h"
#include "game/core/wallet/coin_system.h"
#include "tests/support/game_harness.h"

namespace fs = std::filesystem;

TEST(PrestigeStartStage, IsTheStageTimesItsShareCappedAtHalf) {
  const std::pair<int, int> cases[] = {{200, 15}, {251, 25}, {1000, 398}, {1255, 627}, {2000, 1000}, {0, 0}};
  for (auto [stage, start] : cases) EXPECT_EQ(GameManager::StartStageAfterPrestige(stage), start) << stage;
}

namespace {
constexpr int kStage = 400;

class PrestigeTest : public game_test::GameTest {
 protected:
  // A fresh process on the same data folder, in the main scene at kStage.
  void Start() {
    driver.reset();
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kMain);
    driver->Step(2);
    // The run has reached kStage (the stage loop's reader, replaced).
    FormulaSources::Install().stageCurrent = [] { return kStage; };
  }
  CoinSystem& Wallet() { return *CoinSystem::Instance(); }
};
}  // namespace

TEST_F(PrestigeTest, BelowTheUnlockStageNothingHappens) {
  Start();
  FormulaSources::Install().stageCurrent = [] { return 199; };
  GameManager::Instance()->PrestigeActionUI(false);
  driver->StepSeconds(1);
  EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
  EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path()));
}

TEST_F(PrestigeTest, SequencePaysOnceResetsTheRunAndReloads) {
  Start();
  Wallet().ChangeCrystal(BigNumber(50));
  Wallet().ChangeMoney(Currency::GOLD, BigNumber(123456));
  BigNumber reward = BigNumber(Formulas::PrestigeCrystal());
  int start = GameManager::StartStageAfterPrestige(kStage);
  BigNumber gold = Formulas::GoldAfterPrestige(start);
  lb::Ref<GameManager> before = GameManager::Instance();

  before->PrestigeActionUI(false);
  driver->Step(2);
  EXPECT_EQ(before->state, GameState::PRESTIGE);
  ASSERT_TRUE(driver->StepUntil([&] { return before.IsEmpty(); }, 60 * 12)) << "the scene is reloaded";
  driver->Step(3);

  EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
  EXPECT_EQ(Wallet().crystal, BigNumber(50) + reward);
  EXPECT_EQ(RuntimeStorage::persistantCoinPrestigeData.greenCrystal, BigNumber(50) + reward);
  EXPECT_EQ(Wallet().gold, gold);
  const PersistantLevelData& level = *RuntimeStorage::persistantLevelData;
  EXPECT_EQ(level.GetStage(), start);
  EXPECT_EQ(level.GetCoinTotal(), gold);
  // The highest stage of the old run is gone; the progress save that every
  // gold change schedules already counts the new run's start stage.
  EXPECT_LE(level.GetMaxStageReached(), start);
  EXPECT_EQ(level.GetWeaponData()._level, 1);
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::START_STAGE), start);
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT), 1);
  EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path())) << "removed after the reload";
}

// A kill at any moment of the sequence, then a start, ends in the same
// post-prestige state with the crystals paid once.
TEST_F(PrestigeTest, KilledAtAnyStepTheNextStartFinishesIt) {
  BigNumber reward;
  int start = GameManager::StartStageAfterPrestige(kStage);
  int interrupted = 0;
  for (int killAt = 30; killAt <= 60 * 11; killAt += 45) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    Start();
    Wallet().ChangeCrystal(BigNumber(50));
    reward = BigNumber(Formulas::PrestigeCrystal());
    GameManager::Instance()->PrestigeActionUI(false);
    driver->Step(killAt);
    // The kill: nothing more runs and nothing unflushed reaches the disk.
    Start();
    SCOPED_TRACE("killed after " + std::to_string(killAt) + " frames");
    bool begun = RuntimeStorage::persistantCoinPrestigeData.greenCrystal != BigNumber(50);
    if (!begun) continue;  // killed before the first change: no prestige happened
    ++interrupted;
    EXPECT_EQ(Wallet().crystal, BigNumber(50) + reward);
    EXPECT_EQ(RuntimeStorage::persistantLevelData->GetStage(), start);
    EXPECT_EQ(Wallet().gold, Formulas::GoldAfterPrestige(start));
    EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT), 1);
    EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path()));
  }
  EXPECT_GE(interrupted, 12) << "most kills land inside the sequence";
}
