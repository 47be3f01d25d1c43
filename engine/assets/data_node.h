#pragma once
// Reading and checking data assets. A DataNode is a JSON value with the file
// it came from and its field path ("heroes[2].hp"); every read checks the
// value and fails with a DataError naming the file, the field and what is
// wrong, so a loader is a short list of reads:
//
//   HeroData LoadHero(const DataNode& n) {
//     return {n.String("name"), n.Int("hp", 1), n.Enum("kind", kHeroKinds)};
//   }
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/storage/json.h"

namespace lb {

struct DataProblem {
  std::string file;
  std::string field;  // "" for the file as a whole
  std::string problem;
  // "<file>: <field>: <problem>".
  std::string ToString() const;
};

// Bad data. The game does not start on it.
class DataError : public std::runtime_error {
 public:
  explicit DataError(std::vector<DataProblem> problems);
  const std::vector<DataProblem>& Problems() const { return problems_; }

 private:
  std::vector<DataProblem> problems_;
};

class DataNode {
 public:
  static constexpr float kNoMin = -std::numeric_limits<float>::infinity();
  static constexpr float kNoMax = std::numeric_limits<float>::infinity();

  DataNode(const Json& value, std::string file, std::string field = "");

  const Json& Value() const { return *value_; }
  const std::string& File() const { return file_; }
  const std::string& Field() const { return field_; }

  bool Has(std::string_view key) const;
  // A required member; fails when missing or when this is not an object.
  DataNode operator[](std::string_view key) const;
  std::optional<DataNode> Optional(std::string_view key) const;

  // This value read as a type.
  std::string AsString(bool allowEmpty = false) const;
  int AsInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
  int64_t AsInt64(int64_t min = std::numeric_limits<int64_t>::min(),
                  int64_t max = std::numeric_limits<int64_t>::max()) const;
  float AsFloat(float min = kNoMin, float max = kNoMax) const;
  bool AsBool() const;
  std::vector<DataNode> AsArray(size_t minSize = 0, size_t maxSize = std::numeric_limits<size_t>::max()) const;
  // By a name of the table (engine/core/enum_names.h), letter for letter.
  template <class E, size_t N>
  E AsEnum(const EnumNames<E, N>& names) const {
    std::string name = AsString();
    if (std::optional<E> v = names.Parse(name)) return *v;
    Fail("unknown value '" + name + "' (expected one of " + JoinNames(names) + ")");
  }

  // Required members read as a type.
  std::string String(std::string_view key, bool allowEmpty = false) const { return (*this)[key].AsString(allowEmpty); }
  int Int(std::string_view key, int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const {
    return (*this)[key].AsInt(min, max);
  }
  int64_t Int64(std::string_view key, int64_t min = std::numeric_limits<int64_t>::min(),
                int64_t max = std::numeric_limits<int64_t>::max()) const {
    return (*this)[key].AsInt64(min, max);
  }
  float Float(std::string_view key, float min = kNoMin, float max = kNoMax) const { return (*this)[key].AsFloat(min, max); }
  bool Bool(std::string_view key) const { return (*this)[key].AsBool(); }
  std::vector<DataNode> Array(std::string_view key, size_t minSize = 0,
                              size_t maxSize = std::numeric_limits<size_t>::max()) const {
    return (*this)[key].AsArray(minSize, maxSize);
  }
  template <class E, size_t N>
  E Enum(std::string_view key, const EnumNames<E, N>& names) const {
    return (*this)[key].AsEnum(names);
  }

  // Optional members: the default when missing, checked when present.
  std::string StringOr(std::string_view key, std::string fallback) const;
  int IntOr(std::string_view key, int fallback, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
  float FloatOr(std::string_view key, float fallback, float min = kNoMin, float max = kNoMax) const;
  bool BoolOr(std::string_view key, bool fallback) const;

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  template <class E, size_t N>
  static std::string JoinNames(const EnumNames<E, N>& names) {
    std::string s;
    for (const auto& [n, v] : names) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
  }
  std::string TypeName() const;

  const Json* value_;
  std::string file_;
  std::string field_;
};

// Fails on the second use of an id: "duplicate id 'x' (first at heroes[0].id)".
class UniqueIds {
 public:
  void Add(const DataNode& at, const std::string& id);

 private:
  std::map<std::string, std::string> seen_;
};

}  // namespace lb
