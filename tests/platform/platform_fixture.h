/*
 * Gives platform tests a known start: a fixed clock, an engine, and a folder whose name joins
 * process id and test name, so that parallel runs do not share files. The constructor sets the
 * process-wide state and the destructor puts it back, which keeps one test's changes from the
 * next.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_id.h"
#include "engine/platform/local_clock.h"

namespace lb::test {

// A fresh engine and an empty data folder of its own; the environment
// overrides are cleared so tests see the defaults.
class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    unsetenv("LANTERNBRAWL_DATA_DIR");
    unsetenv("LANTERNBRAWL_DEVICE_ID");
    dir = std::filesystem::temp_directory_path() /
          ("lb-platform-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left.
    std::filesystem::remove_all(dir);
    DataFolder::SetPath(dir);
    DeviceId::Reset();
    LocalClock::Set({2024, 5, 1, 10, 0, 0});
  }
  // The members are destroyed after this body, so the engine is still alive while the folder is
  // deleted.
  ~PlatformTest() override {
    LocalClock::UseSystemClock();
    DataFolder::Reset();
    DeviceId::Reset();
    std::filesystem::remove_all(dir);
  }
  static std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::filesystem::path dir;
  Engine engine;
};

}  // namespace lb::test
