/*
 * Exchanges one save with Mono's BinaryFormatter in both directions. The suite compiles the C#
 * mirror once into a temporary folder, and the tests share that folder and the build's outcome
 * through static fields. One test writes the expected save for the mirror to check; the other
 * reads the mirror's file and compares it with the same expected save.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/atomic_file.h"
#include "tests/support/run_command.h"
#include "tests/storage/nrbf_records.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

using test_support::Quote;
using test_support::RunCommand;

// The standard formatter (Mono's) on the other side: a C# mirror of the
// records, compiled once per run into an assembly named like ours.
class NrbfInterop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string out;
    have_mcs_ = RunCommand("command -v mcs", out) == 0;
    // have_mcs_ stays false, so SetUp skips the tests; a failed mkdtemp or build leaves built_
    // false instead, and they fail.
    if (!have_mcs_) return;
    char tmpl[] = "/tmp/lb_nrbf_interop_XXXXXX";
    if (!mkdtemp(tmpl)) return;
    dir_ = tmpl;
    fs::path source = fs::path(LB_SOURCE_DIR) / "tests/storage/nrbf_interop.cs";
    int rc = RunCommand("mcs -nologo -out:" + Quote(dir_ / "LanternBrawl.exe") + " " + Quote(source), build_log_);
    built_ = rc == 0;
  }
  static void TearDownTestSuite() {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  void SetUp() override {
    if (!have_mcs_) GTEST_SKIP() << "mcs (Mono's C# compiler) is not installed";
    ASSERT_TRUE(built_) << build_log_;
  }
  static int Mono(const std::string& args, std::string& output) {
    return RunCommand("mono " + Quote(dir_ / "LanternBrawl.exe") + " " + args, output);
  }

  static inline bool have_mcs_ = false;
  static inline bool built_ = false;
  static inline fs::path dir_;
  static inline std::string build_log_;
};

TEST_F(NrbfInterop, BinaryFormatterReadsOurFile) {
  fs::path file = dir_ / "ours.bin";
  WriteFileAtomic(file, NrbfWrite(MakeExpected(), kLibrary));
  std::string out;
  EXPECT_EQ(Mono("check " + Quote(file), out), 0) << out;
  EXPECT_NE(out.find("all values match"), std::string::npos) << out;
}

TEST_F(NrbfInterop, WeReadBinaryFormatterFile) {
  fs::path file = dir_ / "theirs.bin";
  std::string out;
  ASSERT_EQ(Mono("write " + Quote(file), out), 0) << out;
  auto bytes = ReadFile(file);
  ASSERT_TRUE(bytes.has_value());
  InteropSave s = NrbfRead<InteropSave>(*bytes);
  InteropSave want = MakeExpected();
  EXPECT_EQ(s.s, want.s);
  EXPECT_EQ(s.when, want.when);
  EXPECT_EQ(s.gold, want.gold);
  EXPECT_EQ(s.stats, want.stats);
  // Fatal on a wrong size, since the lines below index heroes[0] and follow its buddy.
  ASSERT_EQ(s.heroes.size(), 5u);
  ASSERT_NE(s.heroes[0].buddy, nullptr);
  EXPECT_EQ(s.heroes[0].buddy->stats, want.heroes[0].buddy->stats);
  EXPECT_EQ(s.heroArr.size(), 4u);
  EXPECT_EQ(s.byTier.version(), want.byTier.version());
  // Ten inserts grow a .NET dictionary from 3 buckets to 7 at the fourth key and to 17 at the
  // eighth; the map checked next has had no insert, so it has no buckets.
  EXPECT_EQ(s.many.bucket_count(), 17);
  EXPECT_EQ(s.never.bucket_count(), 0);
  // Every value, and the dictionaries' versions and bucket counts: written
  // again by us, both give the same stream.
  EXPECT_EQ(NrbfWrite(s, kLibrary), NrbfWrite(want, kLibrary));
}

}  // namespace
}  // namespace lb::test
