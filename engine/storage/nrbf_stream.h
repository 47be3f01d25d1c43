#pragma once
// The byte level of MS-NRBF: an encoder for records and a parser that turns a
// stream into a graph of objects. nrbf.h maps declared types onto both.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lb {

// A stream that cannot be read (or a value that cannot be written): what went
// wrong, and where (a byte offset or a member path).
class NrbfError : public std::runtime_error {
 public:
  NrbfError(const std::string& what, const std::string& where)
      : std::runtime_error(what + " (" + where + ")"), what_(what), where_(where) {}
  const std::string& problem() const { return what_; }
  const std::string& where() const { return where_; }

 private:
  std::string what_, where_;
};

enum class NrbfPrim : uint8_t {
  None = 0, Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9,
  SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16,
  Null = 17, String = 18,
};
const char* NrbfPrimName(NrbfPrim p);  // "System.Int32", ...

enum class NrbfBin : uint8_t {
  Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5, StringArray = 6,
  PrimitiveArray = 7,
};

inline constexpr std::string_view kNrbfMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// How a member or array element type is told in the stream.
struct NrbfTypeRef {
  NrbfBin bin = NrbfBin::Primitive;
  NrbfPrim prim = NrbfPrim::None;  // Primitive, PrimitiveArray
  std::string name;                // the .NET type name ("System.Int32", "Outer+Inner[]")
  std::string library;             // Class only; empty for the standard library

  // "Name, Assembly" as written inside generic type names.
  std::string Qualified() const;
  bool operator==(const NrbfTypeRef&) const = default;
};

struct NrbfShape {
  std::string name;
  std::string library;  // empty: a standard-library (system) class
  std::vector<std::string> members;
  std::vector<NrbfTypeRef> types;
  bool operator==(const NrbfShape&) const = default;
};

// Writes records in the order the standard formatter does: the root, then
// referenced objects first in, first out; structs, enums and strings inline.
class NrbfEncoder {
 public:
  NrbfEncoder();
  std::vector<uint8_t> Finish();

  int32_t NewId() { return next_id_++; }
  void Header(int32_t root_id);

  void U8(uint8_t v) { out_.push_back(v); }
  void I32(int32_t v);
  void I64(int64_t v);
  void F32(float v);
  void F64(double v);
  void Text(std::string_view s);  // length-prefixed UTF-8

  // ClassWithMembersAndTypes, SystemClassWithMembersAndTypes or, when a class
  // of the same name and members was written before, ClassWithId. Returns
  // the id of the record that holds the class's members.
  int32_t ClassRecord(int32_t id, const NrbfShape& shape);
  // The same for the class of a writer's type key (one number per type whose
  // shape is fixed), with the shape made only the first time: a record of a
  // class written before, and not replaced since, is a ClassWithId at once.
  template <class MakeShape>
  void ClassRecordOf(int32_t id, size_t typeKey, MakeShape&& make) {
    if (typeKey < known_.size() && known_[typeKey].meta && known_[typeKey].replaced == replaced_) {
      U8(1);
      I32(id);
      I32(known_[typeKey].meta);
      return;
    }
    int32_t meta = ClassRecord(id, make());
    if (typeKey >= known_.size()) known_.resize(typeKey + 1);
    known_[typeKey] = {meta, replaced_};
  }
  void ObjectString(std::string_view s) { U8(6); I32(NewId()); Text(s); }
  void MemberReference(int32_t id) { U8(9); I32(id); }
  void Nulls(int64_t count);  // ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple
  void ArrayPrimitive(int32_t id, int32_t length, NrbfPrim prim);
  void ArrayString(int32_t id, int32_t length);
  void ArrayOf(int32_t id, int32_t length, const NrbfTypeRef& element);  // BinaryArray, single

  // Objects written after the current one (referenced by id meanwhile).
  void Defer(std::function<void()> write) { queue_.push_back({nullptr, nullptr, 0, nullptr, std::move(write)}); }
  // The same for one object written by a plain function (most of them), which
  // needs no wrapper made for it.
  using ObjectWriter = void (*)(void* ctx, int32_t id, const void* object);
  void DeferObject(ObjectWriter write, void* ctx, int32_t id, const void* object) {
    queue_.push_back({write, ctx, id, object, {}});
  }
  void Drain();
  // One object shared by all that use the same key (the standard library's
  // empty arrays and default comparers are singletons).
  std::optional<int32_t> Shared(const std::string& key) const;
  void Share(const std::string& key, int32_t id) { shared_[key] = id; }

 private:
  int32_t LibraryId(const std::string& library);
  void TypeInfo(const NrbfTypeRef& t);
  void TypeExtra(const NrbfTypeRef& t);

  std::vector<uint8_t> out_;
  int32_t next_id_ = 1;
  std::map<std::string, int32_t> libraries_;
  struct Meta { int32_t id; NrbfShape shape; };
  std::map<std::string, Meta> metas_;
  // Classes by type key; an entry holds while no class of its name was
  // written again with other members (`replaced_` counts those).
  struct Known { int32_t meta = 0; uint64_t replaced = 0; };
  std::vector<Known> known_;
  uint64_t replaced_ = 0;
  std::map<std::string, int32_t> shared_;
  struct Pending {
    ObjectWriter object = nullptr;  // else `other`
    void* ctx;
    int32_t id;
    const void* target;
    std::function<void()> other;
  };
  std::deque<Pending> queue_;
};

// --- reading ---------------------------------------------------------------

struct NrbfValue {
  enum class Kind : uint8_t { Null, NullRun, Primitive, Ref };
  Kind kind = Kind::Null;
  NrbfPrim prim = NrbfPrim::None;
  int32_t ref = 0;    // Ref
  int64_t count = 0;  // NullRun
  uint64_t bits = 0;  // Primitive: integers sign- or zero-extended, floats by bit pattern
};

struct NrbfClassMeta {
  std::string name;
  int32_t library_id = 0;  // 0 for system classes
  std::vector<std::string> members;
  std::vector<NrbfBin> bins;
  std::vector<NrbfPrim> prims;
  std::vector<std::string> type_names;
  int Find(std::string_view member) const;  // -1 when absent
};

struct NrbfObject {
  enum class Kind : uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  size_t offset = 0;  // where its record starts
  std::shared_ptr<const NrbfClassMeta> meta;  // Class
  std::string text;                           // String
  std::vector<NrbfValue> values;  // Class: one per member; Array: elements (null runs kept)
  int64_t length = 0;             // Array: element count
  int32_t rank = 1;
  NrbfBin element_bin = NrbfBin::Object;
  NrbfPrim element_prim = NrbfPrim::None;
  std::string element_name;
};

// A parsed stream. Parsing checks every count against the bytes left, so
// garbage fails with an NrbfError and never allocates beyond the input's size.
class NrbfDocument {
 public:
  static NrbfDocument Parse(std::span<const uint8_t> bytes);
  int32_t root_id() const { return root_id_; }
  const NrbfObject* Find(int32_t id) const;
  size_t input_size() const { return input_size_; }

 private:
  friend class NrbfParser;
  int32_t root_id_ = 0;
  size_t input_size_ = 0;
  std::unordered_map<int32_t, NrbfObject> objects_;
};

}  // namespace lb
