#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>

#include "tests/game_core/storage/storage_fixture.h"

namespace storage_test {
namespace {

using DT = DataPersistantType;

// Saves the level record and then the wallet with the value v, v + 1, ...
// and reports each v whose two saves are done; never returns.
[[noreturn]] void SaveForever(int32_t v, int report) {
  try {
    PersistantLevelData level;
    PrestigeCoinData coin;
    for (;; ++v) {
      level.SetupData(v, BigNumber(v), static_cast<float>(v));
      RuntimeStorage::SaveData(DT::LEVEL_DATA, level);
      coin.SetupData(BigNumber(v), v);
      RuntimeStorage::SaveData(DT::PRESTIGE_DATA, coin);
      if (write(report, &v, sizeof v) != sizeof v) _exit(2);
    }
  } catch (...) {
    _exit(1);
  }
}

// The last value reported before the pipe closed, or `last` when none.
int32_t LastReported(int fd, int32_t last) {
  int32_t v;
  ssize_t n;
  while ((n = read(fd, &v, sizeof v)) == sizeof v || (n < 0 && errno == EINTR))
    if (n == sizeof v) last = v;
  return last;
}

TEST_F(StorageTest, EveryFileStaysReadableAndCurrentWhenTheProcessIsKilledMidSave) {
  PersistantLevelData level;
  RuntimeStorage::SaveData(DT::LEVEL_DATA, level);
  RuntimeStorage::SaveData(DT::PRESTIGE_DATA, PrestigeCoinData());
  int32_t reported = 0;
  std::mt19937 rng(20240501);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      SaveForever(reported + 1, fds[1]);
    }
    close(fds[1]);
    // Wait for the first save of the round, then kill within about two more,
    // however fast this machine (or a sanitizer build) saves.
    int32_t first = 0;
    ssize_t got;
    do got = read(fds[0], &first, sizeof first);
    while (got < 0 && errno == EINTR);
    if (got == sizeof first) reported = first;
    auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::uniform_int_distribution<int64_t> delay_us(0, 2 * cycle.count());
    usleep(static_cast<useconds_t>(delay_us(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
    reported = LastReported(fds[0], reported);
    close(fds[0]);

    // Through the save layer: an unreadable file would be set aside and
    // reset, which the values and the log would show.
    PersistantLevelData l = RuntimeStorage::ReadData<PersistantLevelData>(DT::LEVEL_DATA);
    PrestigeCoinData c = RuntimeStorage::ReadData<PrestigeCoinData>(DT::PRESTIGE_DATA);
    // At least the last reported value; at most the one being saved.
    EXPECT_GE(l.GetStage(), reported);
    EXPECT_LE(l.GetStage(), reported + 1);
    EXPECT_GE(c.GetGemData(), reported);
    EXPECT_LE(c.GetGemData(), reported + 1);
    EXPECT_EQ(l.GetTimeplayed(), static_cast<float>(l.GetStage()));
    ASSERT_FALSE(lb::Log::Contains("unreadable"));
    if (HasFailure()) break;
  }
  EXPECT_GE(reported, 200) << "a round ended without a completed save";
}

}  // namespace
}  // namespace storage_test
