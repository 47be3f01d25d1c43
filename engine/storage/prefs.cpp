/*
 * Loads the whole prefs table into a map when the store opens, so reads and sets work on memory
 * and never touch SQLite. Sets and deletes also note their key in a dirty map, and a flag stands
 * for deleting everything. Flush replays both inside one transaction and forgets them only after
 * the commit. Failures in SQL surface as PrefsError carrying the connection's message.
 */
#include "engine/storage/prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace lb {
namespace {

// These numbers are stored in the kind column, so renumbering them would make existing rows load
// as the wrong type.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// Owns one prepared statement and finalizes it on scope exit, also when an exception unwinds. A
// failed prepare leaves it null, so check ok() before stepping.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  int Step() { return sqlite3_step(stmt_); }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

Preferences::Preferences(const std::filesystem::path& path) : path_(path) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, so the message is read first and the
    // handle then closed.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw PrefsError("cannot open preferences " + path.string() + ": " + message);
  }
  try {
    // Set first, so that the statements below can wait up to 2000 ms for another connection's
    // lock.
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    Load();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connection has to be closed
    // here.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

Preferences::~Preferences() { sqlite3_close(db_); }

void Preferences::Fail(const std::string& what) const {
  throw PrefsError("preferences " + path_.string() + ": " + what + ": " + sqlite3_errmsg(db_));
}

void Preferences::Exec(const char* sql) {
  Statement st(db_, sql);
  if (!st.ok()) Fail(std::string("cannot prepare ") + sql);
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) Fail(std::string("cannot run ") + sql);
}

void Preferences::Load() {
  Statement st(db_, "SELECT key, kind, value FROM prefs");
  if (!st.ok()) Fail("cannot read");
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    auto text = [&](int col) {
      const unsigned char* p = sqlite3_column_text(st.get(), col);
      // The byte count keeps text with embedded NULs whole; a NULL column gives an empty string.
      return std::string(p ? reinterpret_cast<const char*>(p) : "", static_cast<size_t>(sqlite3_column_bytes(st.get(), col)));
    };
    std::string key = text(0);
    switch (sqlite3_column_int(st.get(), 1)) {
      case kInt: values_[key] = static_cast<int64_t>(sqlite3_column_int64(st.get(), 2)); break;
      case kFloat:
        // SQLite stores a NaN as NULL.
        values_[key] = sqlite3_column_type(st.get(), 2) == SQLITE_NULL
                           ? std::numeric_limits<float>::quiet_NaN()
                           : static_cast<float>(sqlite3_column_double(st.get(), 2));
        break;
      case kString: values_[key] = text(2); break;
      default: break;  // a kind this build does not know: leave it alone
    }
  }
  if (rc != SQLITE_DONE) Fail("cannot read");
}

bool Preferences::Has(const std::string& key) const { return values_.count(key) != 0; }

int64_t Preferences::GetInt(const std::string& key, int64_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int64_t* v = std::get_if<int64_t>(&it->second);
  return v ? *v : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // No conversion between types: after SetInt(key, 3) this returns the fallback, not 3.0f.
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void Preferences::SetInt(const std::string& key, int64_t value) {
  values_[key] = value;
  dirty_[key] = true;
}
void Preferences::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_[key] = true;
}
void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_[key] = true;
}

void Preferences::DeleteKey(const std::string& key) {
  // A key absent from memory may still have a row, since Load skips unknown kinds, so its delete
  // is recorded anyway. After DeleteAll that is needless, as the flush empties the table first.
  if (values_.erase(key) || !cleared_) dirty_[key] = false;
}

void Preferences::DeleteAll() {
  values_.clear();
  dirty_.clear();
  cleared_ = true;
}

void Preferences::Flush() {
  if (dirty_.empty() && !cleared_) return;
  // Takes the write lock up front, and outside the try because a failed BEGIN leaves nothing to
  // roll back.
  Exec("BEGIN IMMEDIATE");
  try {
    // Must precede the per-key writes: DeleteAll then SetInt("b", 2) leaves just the row for b.
    if (cleared_) Exec("DELETE FROM prefs");
    Statement put(db_, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!put.ok() || !del.ok()) Fail("cannot prepare the flush");
    for (const auto& [key, present] : dirty_) {
      Statement& st = present ? put : del;
      sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (present) {
        // A true dirty entry implies the key is in values_, because both deletes update the two
        // maps together.
        const Value& v = values_.at(key);
        if (const int64_t* i = std::get_if<int64_t>(&v)) {
          sqlite3_bind_int(st.get(), 2, kInt);
          sqlite3_bind_int64(st.get(), 3, *i);
        } else if (const float* f = std::get_if<float>(&v)) {
          sqlite3_bind_int(st.get(), 2, kFloat);
          sqlite3_bind_double(st.get(), 3, static_cast<double>(*f));
        } else {
          const std::string& s = std::get<std::string>(v);
          sqlite3_bind_int(st.get(), 2, kString);
          sqlite3_bind_text(st.get(), 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
      }
      if (st.Step() != SQLITE_DONE) Fail("cannot write " + key);
      // Without the reset, binding the next key to the same statement would be refused.
      st.Reset();
    }
    Exec("COMMIT");
  } catch (...) {
    // Unwinding has already finalized both statements. The raw call ignores its own failure, so
    // the original exception is the one rethrown, with the dirty state intact for another Flush.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  dirty_.clear();
  cleared_ = false;
}

}  // namespace lb
