#pragma once
// A fresh start of the game for tests: what a new process would have. The
// game keeps its save records, preference store, flags and listeners in the
// game session of its engine, so each new driver (and its engine) starts a
// new game; only the data folder is carried over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/goals/archiment_data.h"
#include "game/scenes/game_scenes.h"
#include "tools/driver/driver.h"

namespace game_test {

// Where a boot from the boot scene goes: to the main scene as a player who
// has finished the intro ("ageScene" = 1, what almost every test wants), or
// wherever the stored preferences say (a new folder plays the intro).
enum class FirstScene { Main, AsSaved };

// A driver on `dataDir` (kept between restarts) with the game's scenes.
// Unless asked for, the guided tutorial counts as finished, as the intro
// does: its mask and pointer would take the presses a test plays.
inline std::unique_ptr<lb::Driver> StartGame(const std::filesystem::path& dataDir, uint64_t seed = 7,
                                             FirstScene first = FirstScene::Main, bool tutorial = false) {
  lb::DriverOptions options;
  options.dataDir = dataDir;
  options.seed = seed;
  auto driver = std::make_unique<lb::Driver>(options);
  GamePrefs::UseFolder(dataDir);
  if (first == FirstScene::Main) StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, 1);
  if (!tutorial && !GamePrefs::Store().Has("tutIndex")) StaticVariable::SavePlayerPref("tutIndex", 14);
  GameScenes::Register(driver->Scenes());
  return driver;
}

// A fresh data folder per test (named after it) and the driver on it.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("lb-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    driver.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<lb::Driver> driver;
};

}  // namespace game_test
