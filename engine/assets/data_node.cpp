/*
 * Checks JSON values as they are read and turns a bad one into a DataError that names file, field
 * path and problem. A loader goes down from a root node through operator[], Optional and AsArray,
 * which extend the path, and ends in an As... call that tests kind and range before it returns a
 * value. A failed check throws at once, so one read reports one problem; DataError can still carry
 * a longer list.
 */
#include "engine/assets/data_node.h"

#include <cmath>

namespace lb {
namespace {

std::string Join(const std::vector<DataProblem>& problems) {
  std::string s = problems.size() == 1 ? "bad data: " : "bad data (" + std::to_string(problems.size()) + " problems):";
  for (const DataProblem& p : problems) s += (problems.size() == 1 ? "" : "\n  ") + p.ToString();
  return s;
}

// Cuts the padding of std::to_string: 2.500000 becomes 2.5 and 100.000000 becomes 100, since
// cutting ends at the dot.
std::string Num(double v) {
  std::string s = std::to_string(v);
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    bool dot = s.back() == '.';
    s.pop_back();
    if (dot) break;
  }
  return s;
}

}  // namespace

std::string DataProblem::ToString() const {
  return field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem;
}

// The base class is built first, so Join reads the list before it is moved into problems_.
DataError::DataError(std::vector<DataProblem> problems) : std::runtime_error(Join(problems)), problems_(std::move(problems)) {}

// Keeps a pointer to the JSON value, so the document must outlive this node and those made from
// it.
DataNode::DataNode(const Json& value, std::string file, std::string field)
    : value_(&value), file_(std::move(file)), field_(std::move(field)) {}

void DataNode::Fail(const std::string& problem) const { throw DataError({DataProblem{file_, field_, problem}}); }

std::string DataNode::TypeName() const { return value_->is_null() ? "null" : value_->type_name(); }

bool DataNode::Has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

DataNode DataNode::operator[](std::string_view key) const {
  if (!value_->is_object()) Fail("must be an object (is " + TypeName() + ")");
  auto it = value_->find(key);
  std::string field = field_.empty() ? std::string(key) : field_ + "." + std::string(key);
  // Thrown directly because Fail would name the parent; the error has to show the missing member's
  // own path, such as heroes[2].hp.
  if (it == value_->end()) throw DataError({DataProblem{file_, field, "missing"}});
  return DataNode(*it, file_, std::move(field));
}

std::optional<DataNode> DataNode::Optional(std::string_view key) const {
  // A member holding null counts as present, so it goes on to the type check instead of giving the
  // default.
  if (!Has(key)) {
    if (!value_->is_object()) Fail("must be an object (is " + TypeName() + ")");
    return std::nullopt;
  }
  return (*this)[key];
}

std::string DataNode::AsString(bool allowEmpty) const {
  if (!value_->is_string()) Fail("must be a string (is " + TypeName() + ")");
  const std::string& s = value_->get_ref<const std::string&>();
  if (s.empty() && !allowEmpty) Fail("must not be empty");
  return s;
}

int64_t DataNode::AsInt64(int64_t min, int64_t max) const {
  if (!value_->is_number_integer()) Fail("must be a whole number (is " + TypeName() + ")");
  // Beyond the int64 range the read below would wrap, 9223372036854775808 turning negative, so
  // such a value is refused first.
  if (value_->is_number_unsigned() && value_->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    Fail("must be at most " + std::to_string(max));
  int64_t v = value_->get<int64_t>();
  if (v < min) Fail("must be at least " + std::to_string(min) + " (is " + std::to_string(v) + ")");
  if (v > max) Fail("must be at most " + std::to_string(max) + " (is " + std::to_string(v) + ")");
  return v;
}

int DataNode::AsInt(int min, int max) const { return static_cast<int>(AsInt64(min, max)); }

float DataNode::AsFloat(float min, float max) const {
  if (!value_->is_number()) Fail("must be a number (is " + TypeName() + ")");
  double d = value_->get<double>();
  // Narrowed before the checks so that they see what the caller gets: 1e39 fits a double but is
  // infinite as a float and fails.
  float v = static_cast<float>(d);
  if (!std::isfinite(v)) Fail("number out of range (is " + Num(d) + ")");
  if (v < min) Fail("must be at least " + Num(min) + " (is " + Num(d) + ")");
  if (v > max) Fail("must be at most " + Num(max) + " (is " + Num(d) + ")");
  return v;
}

bool DataNode::AsBool() const {
  if (!value_->is_boolean()) Fail("must be true or false (is " + TypeName() + ")");
  return value_->get<bool>();
}

std::vector<DataNode> DataNode::AsArray(size_t minSize, size_t maxSize) const {
  if (!value_->is_array()) Fail("must be an array (is " + TypeName() + ")");
  size_t n = value_->size();
  if (n < minSize) Fail("must have at least " + std::to_string(minSize) + " entries (has " + std::to_string(n) + ")");
  if (n > maxSize) Fail("must have at most " + std::to_string(maxSize) + " entries (has " + std::to_string(n) + ")");
  std::vector<DataNode> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.emplace_back((*value_)[i], file_, field_ + "[" + std::to_string(i) + "]");
  return out;
}

std::string DataNode::StringOr(std::string_view key, std::string fallback) const {
  auto n = Optional(key);
  // An empty string in the data is a value here and does not give the fallback.
  return n ? n->AsString(true) : std::move(fallback);
}

int DataNode::IntOr(std::string_view key, int fallback, int min, int max) const {
  auto n = Optional(key);
  return n ? n->AsInt(min, max) : fallback;
}

float DataNode::FloatOr(std::string_view key, float fallback, float min, float max) const {
  auto n = Optional(key);
  return n ? n->AsFloat(min, max) : fallback;
}

bool DataNode::BoolOr(std::string_view key, bool fallback) const {
  auto n = Optional(key);
  return n ? n->AsBool() : fallback;
}

void UniqueIds::Add(const DataNode& at, const std::string& id) {
  // emplace leaves an existing entry alone, so the message points to the first use.
  auto [it, fresh] = seen_.emplace(id, at.Field());
  if (!fresh) at.Fail("duplicate id '" + id + "' (first at " + it->second + ")");
}

}  // namespace lb
