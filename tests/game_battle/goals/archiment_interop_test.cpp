/*
 * Checks the achievement record's file format against Mono's binary formatter in both directions.
 * SetUp compiles a C# program into a temporary folder, and each test runs it in read or write mode
 * on a file there. In one test it prints what our save holds; in the other our reader takes its
 * file and must produce the same bytes again. Without mcs and mono the tests are skipped.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/atomic_file.h"
#include "tests/support/run_command.h"
#include "game/core/storage/runtime_storage.h"
#include "game/goals/archiment_data.h"

namespace {

namespace fs = std::filesystem;

using test_support::Quote;
using test_support::RunCommand;

// The achievement record is a dictionary keyed by a struct, which no other
// record has: the standard binary formatter must read ours and we theirs.
class ArchimentInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string out;
    if (RunCommand("command -v mcs && command -v mono", out) != 0)
      GTEST_SKIP() << "mcs and mono (Mono's C# compiler and runtime) are not installed";
    // The process id keeps test runs going at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("lb-archiment-interop-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path source = fs::path(LB_SOURCE_DIR) / "tests/game_battle/goals/archiment_interop.cs";
    // The output name also becomes the assembly name, which the binary formatter writes into its
    // files. The byte comparison with kLibrary depends on it.
    ASSERT_EQ(RunCommand("mcs -nologo -out:" + Quote(dir / "LanternBrawl.exe") + " " + Quote(source), out), 0) << out;
  }
  void TearDown() override {
    // TearDown runs after a skip too, and dir is then still empty.
    if (!dir.empty()) fs::remove_all(dir);
  }
  int Mono(const std::string& mode, const fs::path& file, std::string& out) {
    return RunCommand("mono " + Quote(dir / "LanternBrawl.exe") + " " + mode + " " + Quote(file), out);
  }
  fs::path dir;
};

using T = ArchimentType;
using L = ArchimentLevel;

TEST_F(ArchimentInterop, TheBinaryFormatterReadsOurRecordInOrder) {
  ArchimentUserDataRuntime r;
  r.SetValuebyKey({T::HERO_UP_LEVEL, L::first}, {T::HERO_UP_LEVEL, L::first, 40, 0});
  r.SetValuebyKey({T::PASS_LEVEL, L::max}, {T::PASS_LEVEL, L::max, 600, -1});
  r.SetValuebyKey({T::MERCHANT_ITEM, L::second}, {T::MERCHANT_ITEM, L::second, 10, 1});
  // Moves the second entry to the front, so the printed order differs from the order of insertion
  // and shows that the file keeps it.
  r.SortWithKeyFirst({T::PASS_LEVEL, L::max});
  RuntimeStorage::SaveData((dir / "ours.bin").string(), r);
  std::string out;
  ASSERT_EQ(Mono("read", dir / "ours.bin", out), 0) << out;
  EXPECT_EQ(out, "PASS_LEVEL max 600 -1\nHERO_UP_LEVEL first 40 0\nMERCHANT_ITEM second 10 1\n");
}

TEST_F(ArchimentInterop, WeReadTheBinaryFormattersRecordAndWriteItAgainByteForByte) {
  std::string out;
  ASSERT_EQ(Mono("write", dir / "theirs.bin", out), 0) << out;
  auto theirs = lb::ReadFile(dir / "theirs.bin");
  ASSERT_TRUE(theirs.has_value());
  ArchimentUserDataRuntime r = lb::NrbfRead<ArchimentUserDataRuntime>(*theirs);
  ASSERT_EQ(r.dictArchimentUserDataRuntime.size(), 2u);
  EXPECT_EQ(r.dictArchimentUserDataRuntime.begin()->first, (ArchimentTypeAndLevel{T::WEAPON_TAP_TAP, L::second}));
  EXPECT_EQ(r.GetArchimentById({T::WEAPON_TAP_TAP, L::second}), (ArchimentUserData{T::WEAPON_TAP_TAP, L::second, 1250, 0}));
  EXPECT_EQ(r.GetArchimentById({T::HERO_EVOLVE, L::max}), (ArchimentUserData{T::HERO_EVOLVE, L::max, 1, -1}));
  EXPECT_EQ(lb::NrbfWrite(r, RuntimeStorage::kLibrary), *theirs);
}

}  // namespace
