/*
 * Checks writing and reading whole files in a fresh temporary folder per test. The first test
 * overwrites one file with shorter, empty and large contents and reads each back; the second makes
 * the write fail in two ways and checks the error and what is left on disk. Counting the folder's
 * entries shows whether a temporary was left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "engine/storage/atomic_file.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the created name in place of the X's.
    char tmpl[] = "/tmp/lb_atomic_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST_F(AtomicFile, WritesReplacesAndLeavesNoTemporaries) {
  fs::path file = dir_ / "progress.dat";
  EXPECT_FALSE(ReadFile(file).has_value());
  WriteFileAtomic(file, Bytes("first version"));
  EXPECT_EQ(ReadFile(file), Bytes("first version"));
  WriteFileAtomic(file, Bytes("2"));
  EXPECT_EQ(ReadFile(file), Bytes("2"));
  WriteFileAtomic(file, {});
  // An empty file reads as an empty vector, unlike the missing one above, which gives no value.
  EXPECT_EQ(ReadFile(file), std::vector<uint8_t>{});
  std::vector<uint8_t> big(300000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  WriteFileAtomic(file, big);
  EXPECT_EQ(ReadFile(file), big);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFile, FailuresNameThePathAndKeepTheOldFile) {
  fs::path missing = dir_ / "no_such_dir" / "save.dat";
  try {
    WriteFileAtomic(missing, Bytes("x"));
    FAIL() << "no error";
  } catch (const std::system_error& e) {
    EXPECT_NE(std::string(e.what()).find("no_such_dir"), std::string::npos) << e.what();
    EXPECT_EQ(e.code().value(), ENOENT);
  }
  // Renaming a file over a folder fails: the folder stays and no temporary remains.
  fs::create_directory(dir_ / "taken");
  fs::create_directory(dir_ / "taken" / "inside");
  EXPECT_THROW(WriteFileAtomic(dir_ / "taken", Bytes("x")), std::system_error);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  // The one entry is "taken"; the failed write into no_such_dir must not have created that folder
  // either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  EXPECT_THROW(ReadFile(dir_ / "taken"), std::system_error);
}

}  // namespace
}  // namespace lb
