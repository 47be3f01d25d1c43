// Gold a player picked up just before closing the game, or just before it
// went to the background and was killed there, is still there on the next
// start: the timed progress save may be up to 20 s away.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/battle/level/level_manager.h"
#include "game/core/wallet/coin_system.h"
#include "tests/support/game_harness.h"

namespace flow_test {
namespace {

constexpr int kFps = 60;

class QuitProgress : public game_test::GameTest {
 protected:
  bool StartMain() {
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kMain);
    return driver->StepUntil(
        [] { return StaticVariable::isSceneAvailble() && LevelManager::Instance() && CoinSystem::Instance(); },
        10 * kFps);
  }
};

struct WayOut {
  const char* name;
  std::function<void(lb::Driver&)> leave;
};

TEST_F(QuitProgress, GoldOfTheLastSecondsSurvivesClosingAndTheBackground) {
  const WayOut ways[] = {
      {"closing the window", [](lb::Driver& d) { d.Quit(); }},
      {"going to the background", [](lb::Driver& d) { d.SetBackground(true); }},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(StartMain());
    driver->StepSeconds(2);  // past the timed save of the start
    const BigNumber before = CoinSystem::Instance()->gold;
    CoinSystem::Instance()->AddGoldFromCoin(BigNumber(1234));  // a coin lands
    driver->StepSeconds(1);
    way.leave(*driver);
    driver.reset();  // killed: nothing runs after the report

    ASSERT_TRUE(StartMain());
    EXPECT_EQ(CoinSystem::Instance()->gold, before + BigNumber(1234));
    driver.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
}

}  // namespace
}  // namespace flow_test
