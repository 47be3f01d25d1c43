/*
 * Checks Preferences against real database files in a temporary folder. Sets and deletes change
 * memory at once and reach the file only at Flush, so tests often write through one store, let its
 * scope end, and read through a second one on the same path. Two tests also open the file with
 * sqlite3 directly, one to read its journal mode and one to hold a lock against a flush.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/storage/prefs.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so this must be a writable array and not a pointer to
    // a literal.
    char tmpl[] = "/tmp/lb_prefs_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ / "prefs.db";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_, path_;
};

TEST_F(PrefsTest, ValuesSurviveReopenOnlyAfterFlush) {
  {
    Preferences p(path_);
    p.SetInt("coins", 5);
    p.SetFloat("volume", 0.5f);
    p.SetString("name", "Ann");
    EXPECT_EQ(p.GetInt("coins"), 5);  // memory sees a set at once
  }
  {
    // The store above was destroyed without a flush, and its destructor must not have written the
    // values.
    Preferences p(path_);
    EXPECT_FALSE(p.Has("coins"));
    EXPECT_FALSE(p.Has("volume"));
    EXPECT_FALSE(p.Has("name"));
    p.SetInt("coins", 5);
    p.SetFloat("volume", 0.5f);
    p.SetString("name", "Ann");
    p.Flush();
  }
  Preferences p(path_);
  EXPECT_EQ(p.GetInt("coins"), 5);
  EXPECT_EQ(p.GetFloat("volume"), 0.5f);
  EXPECT_EQ(p.GetString("name"), "Ann");
}

TEST_F(PrefsTest, MissingKeysAndWrongTypesGiveTheDefault) {
  Preferences p(path_);
  EXPECT_EQ(p.GetInt("none", 7), 7);
  EXPECT_EQ(p.GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(p.GetString("none", "dflt"), "dflt");
  EXPECT_FALSE(p.Has("none"));  // reading does not create
  p.SetInt("k", 3);
  // Values are not converted: an existing int read as another type gives the caller's default.
  EXPECT_EQ(p.GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(p.GetString("k", "s"), "s");
  p.SetString("k", "now text");  // a set of another type replaces the value
  EXPECT_EQ(p.GetInt("k", -1), -1);
  p.Flush();
  Preferences again(path_);
  EXPECT_EQ(again.GetString("k"), "now text");
  EXPECT_EQ(again.GetInt("k", -1), -1);
}

TEST_F(PrefsTest, ExtremeValuesRoundTrip) {
  // The explicit length keeps the zero byte in the middle. The literal has 13 characters, so 14
  // takes in its terminator as well.
  const std::string odd("zero\0byte \xE2\x86\x92", 14);
  {
    Preferences p(path_);
    p.SetInt("max", std::numeric_limits<int64_t>::max());
    p.SetInt("min", std::numeric_limits<int64_t>::min());
    p.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    p.SetFloat("inf", -std::numeric_limits<float>::infinity());
    p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    p.SetString("odd", odd);
    // The quote in this key would break a statement put together by joining strings.
    p.SetString("'; DROP TABLE prefs; --", "quoted");
    p.Flush();
  }
  Preferences p(path_);
  EXPECT_EQ(p.GetInt("max"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(p.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(p.GetFloat("inf"), -std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so EXPECT_EQ cannot check it. The default of 0 makes a missing value
  // fail.
  EXPECT_TRUE(std::isnan(p.GetFloat("nan", 0.0f)));
  EXPECT_EQ(p.GetString("odd"), odd);
  EXPECT_EQ(p.GetString("'; DROP TABLE prefs; --"), "quoted");
}

TEST_F(PrefsTest, DeletesReachTheFileAtFlush) {
  {
    Preferences p(path_);
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    p.SetInt("c", 3);
    p.Flush();
    p.DeleteKey("a");
    EXPECT_FALSE(p.Has("a"));
    p.Flush();
  }
  {
    Preferences p(path_);
    EXPECT_FALSE(p.Has("a"));
    EXPECT_TRUE(p.Has("b"));
    // b and c were loaded from the file, so the next flush has to remove them there and not just
    // from memory.
    p.DeleteAll();
    EXPECT_FALSE(p.Has("b"));
    p.SetInt("d", 4);  // set after a delete-all survives it
    p.Flush();
  }
  Preferences p(path_);
  EXPECT_FALSE(p.Has("b"));
  EXPECT_FALSE(p.Has("c"));
  EXPECT_EQ(p.GetInt("d"), 4);
}

// A flush writes only what this store changed, so keys another writer put
// in the file meanwhile stay.
TEST_F(PrefsTest, FlushWritesOnlyChangedKeys) {
  Preferences a(path_);
  a.SetInt("mine", 1);
  a.Flush();
  {
    Preferences b(path_);
    b.SetInt("theirs", 2);
    b.Flush();
  }
  // a was opened before theirs was written and does not know it; a flush that rewrote the whole
  // table from memory would drop it.
  a.SetInt("mine", 3);
  a.Flush();
  Preferences c(path_);
  EXPECT_EQ(c.GetInt("mine"), 3);
  EXPECT_EQ(c.GetInt("theirs"), 2);
}

TEST_F(PrefsTest, UsesWriteAheadLog) {
  { Preferences p(path_); }
  // Write-ahead mode is stored in the database file, so a plain connection reports what
  // Preferences chose.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(PrefsTest, FailedFlushKeepsChangesPending) {
  Preferences p(path_);
  p.SetInt("gems", 10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // EXCLUSIVE takes the write lock at once, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_THROW(p.Flush(), PrefsError);  // the file is locked by the other writer
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set between the two flushes, so gems can only arrive if the failed one kept it
  // pending.
  p.Flush();
  Preferences again(path_);
  EXPECT_EQ(again.GetInt("gems"), 10);
}

TEST_F(PrefsTest, OpenErrorsNameThePathAndCause) {
  // bad and causes go together by index. SQLite can open the garbage file without complaint, as it
  // reads the header only on first access, so the constructor has to touch the database to find
  // out.
  const fs::path bad[] = {dir_ / "missing_dir" / "prefs.db", dir_ / "garbage.db"};
  std::ofstream(bad[1]) << std::string(4096, 'x');
  const char* causes[] = {"unable to open", "not a database"};
  for (int i = 0; i < 2; ++i) {
    try {
      Preferences p(bad[i]);
      // ADD_FAILURE does not leave the test, so the other case still runs.
      ADD_FAILURE() << "opened " << bad[i];
    } catch (const PrefsError& e) {
      EXPECT_NE(std::string(e.what()).find(bad[i].string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(causes[i]), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb
