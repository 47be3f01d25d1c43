#pragma once
// Typed key/values kept in one SQLite table. Sets change memory at once; only
// Flush writes, and it writes just the keys changed since the last flush, in
// one transaction, so a flush is all or nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace lb {

class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Preferences {
 public:
  // Opens (creating when missing) the store at `path`; throws PrefsError
  // with the path and SQLite's message when it cannot.
  explicit Preferences(const std::filesystem::path& path);
  ~Preferences();  // does not flush
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool Has(const std::string& key) const;
  // The value, or `fallback` when the key is missing or holds another type.
  int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  // A set replaces the key's value whatever type it had.
  void SetInt(const std::string& key, int64_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the changes; on failure nothing is written, the changes stay
  // pending and PrefsError is thrown.
  void Flush();

  const std::filesystem::path& path() const { return path_; }

 private:
  using Value = std::variant<int64_t, float, std::string>;
  void Exec(const char* sql);
  [[noreturn]] void Fail(const std::string& what) const;
  void Load();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value> values_;
  std::map<std::string, bool> dirty_;  // key -> still present (false: delete)
  bool cleared_ = false;               // DeleteAll since the last flush
};

}  // namespace lb
