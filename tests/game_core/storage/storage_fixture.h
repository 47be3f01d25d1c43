#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_id.h"
#include "engine/platform/local_clock.h"
#include "engine/storage/atomic_file.h"
#include "game/core/storage/runtime_storage.h"

namespace storage_test {

namespace fs = std::filesystem;

// An empty data folder of its own, a fixed device id and clock, and an engine
// of its own, so the save layer starts as a fresh process finds it.
class StorageTest : public ::testing::Test {
 protected:
  StorageTest() {
    dir = fs::temp_directory_path() / ("lb-storage-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    lb::DataFolder::SetPath(dir);
    setenv("LANTERNBRAWL_DEVICE_ID", "test-device", 1);
    lb::DeviceId::Reset();
    lb::LocalClock::Set({2024, 5, 1, 10, 0, 0});
    lb::Log::SetEcho(false);
    lb::Log::Clear();
  }
  ~StorageTest() override {
    unsetenv("LANTERNBRAWL_DEVICE_ID");
    lb::DeviceId::Reset();
    lb::DataFolder::Reset();
    lb::LocalClock::UseSystemClock();
    fs::remove_all(dir);
  }

  static std::vector<uint8_t> FileBytes(DataPersistantType type) {
    auto bytes = lb::ReadFile(RuntimeStorage::GetPath(type));
    return bytes ? *bytes : std::vector<uint8_t>{};
  }
  template <class T>
  static T FileRecord(DataPersistantType type) {
    return lb::NrbfRead<T>(FileBytes(type));
  }
  template <class T>
  static std::vector<uint8_t> Bytes(const T& record) {
    return lb::NrbfWrite(record, RuntimeStorage::kLibrary);
  }
  // Files of the folder other than the device id file.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename() != "device_id") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // Ends the engine and starts another: the game as the next start of the
  // process finds it, with only the files kept.
  void NewEngine() {
    engineSlot.reset();
    engineSlot.emplace();
  }

  std::optional<lb::Engine> engineSlot{std::in_place};
  lb::Engine& engine = *engineSlot;
  fs::path dir;
};

}  // namespace storage_test
