#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
  std::uniform_int_distribution<int> delay_us(0, 4000);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      SaveForever(reported + 1, fds[1]);
    }
    close(fds[1]);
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
  EXPECT_GT(reported, 0) << "no save completed in any round";
}

}  // namespace
}  // namespace storage_test
