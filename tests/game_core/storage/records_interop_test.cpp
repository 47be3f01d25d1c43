/*
 * Checks that saves can be exchanged with .NET's BinaryFormatter, which runs under Mono in a
 * process of its own. The suite compiles the C# program once into a temporary folder, and each
 * test then works in a subfolder. One test saves the samples here and lets the program check them;
 * the other lets the program write them, then reads and rewrites its files here and compares
 * bytes. Both walk the table from Exchanges(), so a record is covered once it is added there and
 * in the C# program.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/atomic_file.h"
#include "tests/support/run_command.h"
#include "tests/game_core/storage/record_samples.h"

namespace storage_test {
namespace {

namespace fs = std::filesystem;

using test_support::Quote;
using test_support::RunCommand;

// One file of the exchange: our bytes for the record, and how to read the
// other side's file and write it again.
struct Exchange {
  // Must be the name the C# program uses, as files are matched by name alone.
  std::string file;
  std::function<std::vector<uint8_t>()> ours;
  std::function<void(const std::string&)> save;  // through the save layer
  std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> rewrite;
};

// Adds two entries for a record, the sample first and the default last. The lambdas capture by
// value because the entries outlive this call.
template <class T>
void Add(std::vector<Exchange>& out, const std::string& name, std::function<T()> sample) {
  auto ours = [](const T& r) { return lb::NrbfWrite(r, RuntimeStorage::kLibrary); };
  auto rewrite = [ours](const std::vector<uint8_t>& theirs) { return ours(lb::NrbfRead<T>(theirs)); };
  out.push_back({name + ".bin", [sample, ours] { return ours(sample()); },
                 [sample](const std::string& path) { RuntimeStorage::SaveData(path, sample()); }, rewrite});
  out.push_back({name + ".default.bin", [ours] { return ours(T()); },
                 [](const std::string& path) { RuntimeStorage::SaveData(path, T()); }, rewrite});
}

// A record that takes the clock when made: its sample only.
template <class T>
void AddSample(std::vector<Exchange>& out, const std::string& name, std::function<T()> sample) {
  Add<T>(out, name, sample);
  // Relies on Add putting the default entry last. A default holding the current time would differ
  // between the two processes, so it cannot be compared.
  out.pop_back();
}

std::vector<Exchange> Exchanges() {
  std::vector<Exchange> out;
  Add<PersistantLevelData>(out, "level", SampleLevel);
  Add<PersistantHeroData>(out, "hero", SampleHero);
  Add<PersistantHeroCardData>(out, "herocard", SampleHeroCard);
  Add<PersistentInventoryData>(out, "inventory", SampleInventory);
  Add<PersistantArtifactData>(out, "artifact", SampleArtifact);
  Add<PrestigeCoinData>(out, "prestigecoin", SamplePrestigeCoin);
  Add<PersistentUserQuestDataRuntime>(out, "quest", SampleQuest);
  Add<PersistantOtherData>(out, "other", SampleOther);
  Add<MileStoneRegister>(out, "milestoneregister", SampleMileStoneRegister);
  Add<MileStoneRuntime>(out, "milestone", SampleMileStoneRuntime);
  AddSample<ShopSpinDataRuntime>(out, "shopspin", SampleShopSpin);
  AddSample<ChestRuntime>(out, "shopchest", SampleShopChest);
  AddSample<ShopGemDataRuntime>(out, "shopgem", SampleShopGem);
  AddSample<ShopGoldRuntime>(out, "shopgold", SampleShopGold);
  return out;
}

// Mono's standard binary formatter on the other side, with C# mirrors of the
// records compiled into an assembly named like ours.
class RecordsInterop : public ::testing::Test {
 protected:
  // Only notes how far it got; SetUp turns that into a skip or a failure for each test.
  static void SetUpTestSuite() {
    std::string out;
    have_mcs_ = RunCommand("command -v mcs && command -v mono", out) == 0;
    if (!have_mcs_) return;
    char tmpl[] = "/tmp/lb_records_interop_XXXXXX";
    // Without a folder built_ stays false, so the tests fail instead of being skipped.
    if (!mkdtemp(tmpl)) return;
    dir_ = tmpl;
    fs::path source = fs::path(LB_SOURCE_DIR) / "tests/game_core/storage/records_interop.cs";
    // The assembly takes its name from the output file, and that name is part of how
    // BinaryFormatter finds types, so LanternBrawl.exe cannot be renamed freely.
    built_ = RunCommand("mcs -nologo -out:" + Quote(dir_ / "LanternBrawl.exe") + " " + Quote(source), build_log_) == 0;
  }
  static void TearDownTestSuite() {
    // dir_ is empty when the tools are absent or no folder could be made.
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  void SetUp() override {
    if (!have_mcs_) GTEST_SKIP() << "mcs and mono (Mono's C# compiler and runtime) are not installed";
    ASSERT_TRUE(built_) << build_log_;
    // A folder per test keeps the files we save apart from those the C# program writes.
    files_ = dir_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(files_);
  }
  static int Mono(const std::string& mode, const fs::path& folder, std::string& output) {
    return RunCommand("mono " + Quote(dir_ / "LanternBrawl.exe") + " " + mode + " " + Quote(folder), output);
  }

  static inline bool have_mcs_ = false;
  static inline bool built_ = false;
  static inline fs::path dir_;
  static inline std::string build_log_;
  fs::path files_;
};

TEST_F(RecordsInterop, BinaryFormatterReadsEveryRecordWeSave) {
  for (const Exchange& e : Exchanges()) e.save((files_ / e.file).string());
  std::string out;
  EXPECT_EQ(Mono("check", files_, out), 0) << out;
  // Exit code 0 is not enough: the program must also have reported the match.
  EXPECT_NE(out.find("all records match"), std::string::npos) << out;
}

TEST_F(RecordsInterop, WeReadEveryRecordBinaryFormatterWrites) {
  std::string out;
  // Stops here on failure, since the loop would have no files to read.
  ASSERT_EQ(Mono("write", files_, out), 0) << out;
  for (const Exchange& e : Exchanges()) {
    SCOPED_TRACE(e.file);
    auto theirs = lb::ReadFile(files_ / e.file);
    ASSERT_TRUE(theirs.has_value());
    // Every value, list capacity and dictionary version and bucket count:
    // written again by us, their file gives our stream.
    EXPECT_EQ(e.rewrite(*theirs), e.ours());
  }
}

}  // namespace
}  // namespace storage_test
