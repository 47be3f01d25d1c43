#pragma once
// Save records in MS-NRBF, the .NET binary formatter's stream format. A record
// type declares its members once, in declaration order, with their exact
// .NET names; writing and reading are both driven by that declaration.
//
//   enum class Tier : int32_t { Low = 0, High = 3 };     // C# `enum Tier`
//   constexpr lb::NrbfInfo NrbfInfoOf(Tier) { return {.name = "Tier"}; }   // found by ADL
//
//   struct BigNumber {                                    // C# struct
//     static constexpr lb::NrbfInfo nrbf{.name = "BigNumber", .form = lb::NrbfForm::Struct};
//     double v = 0; int32_t m = 0;
//     static void NrbfMembers(auto& m, auto& self) { m("v", self.v); m("m", self.m); }
//   };
//
//   struct Save {                                         // C# class (the default form)
//     struct Hero {                                       // nested: "Save+Hero"
//       static constexpr lb::NrbfInfo nrbf{.name = "Save+Hero"};
//       int32_t id = 0; std::string name;
//       static void NrbfMembers(auto& m, auto& self) { m("id", self.id); m("name", self.name); }
//     };
//     static constexpr lb::NrbfInfo nrbf{.name = "Save"};
//     lb::StableList<Hero> heroes;                        // List<Save.Hero>
//     lb::OrderedMap<Tier, BigNumber> gold;               // Dictionary<Tier, BigNumber>
//     lb::NrbfArray<int32_t> slots;                       // int[]
//     std::unique_ptr<Hero> leader;                       // Hero (may be null)
//     lb::NrbfDateTime lastSeen;                          // DateTime
//     static void NrbfMembers(auto& m, auto& self) {
//       m("heroes", self.heroes); m("gold", self.gold); m("slots", self.slots);
//       m("leader", self.leader); m("lastSeen", self.lastSeen);
//     }
//   };
//
//   std::vector<uint8_t> bytes = lb::NrbfWrite(save, "MyGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
//   Save back = lb::NrbfRead<Save>(bytes);
//
// Member types: bool, int8/16/32/64, uint8/16/32/64, float (Single), double,
// std::string (null reads as empty), NrbfDateTime, declared enums, structs and
// classes; a class held by value is a reference that is never written null,
// std::unique_ptr<Class> may be null. std::vector<T> and StableList<T> are
// List`1 (class records go in a StableList or as unique_ptrs, never by value
// in a vector), NrbfArray<T> is T[], OrderedMap<K, V> is Dictionary`2 with
// primitive, string, enum or struct keys (a struct key needs std::hash).
// `.library` in NrbfInfo overrides the library given to NrbfWrite for one type.
//
// Reading maps members by name: members the stream lacks keep their defaults,
// members the declaration lacks are skipped. A stream that is damaged,
// truncated or holds other types fails with NrbfError, never more.
#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/type_slot.h"
#include "engine/storage/nrbf_containers.h"
#include "engine/storage/nrbf_stream.h"

namespace lb {

enum class NrbfForm : uint8_t { Class, Struct };

struct NrbfInfo {
  const char* name = "";
  NrbfForm form = NrbfForm::Class;
  const char* library = nullptr;  // null: the library given to NrbfWrite
};

enum class NrbfDateKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// System.DateTime: 100 ns ticks since 0001-01-01 (in the kind's time zone).
struct NrbfDateTime {
  static constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
  int64_t ticks = 0;
  NrbfDateKind kind = NrbfDateKind::Local;

  // The stored form: ticks with the kind in the top two bits.
  uint64_t Raw() const { return (static_cast<uint64_t>(ticks) & kTicksMask) | (static_cast<uint64_t>(kind) << 62); }
  static NrbfDateTime FromRaw(uint64_t raw) {
    uint64_t k = raw >> 62;  // 3 is a local time in a repeated daylight-saving hour
    return {static_cast<int64_t>(raw & kTicksMask), k == 0 ? NrbfDateKind::Unspecified : k == 1 ? NrbfDateKind::Utc : NrbfDateKind::Local};
  }
  bool operator==(const NrbfDateTime&) const = default;
};

namespace nrbf_detail {

template <class T> struct IsUnique : std::false_type {};
template <class T> struct IsUnique<std::unique_ptr<T>> : std::true_type { using Elem = T; };
template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<std::vector<T>> : std::true_type { using Elem = T; };
template <class T> struct IsList<StableList<T>> : std::true_type { using Elem = T; };
template <class T> struct IsVectorOfClass : std::false_type {};
template <class T> struct IsVectorOfClass<std::vector<T>> : std::bool_constant<requires { requires T::nrbf.form == NrbfForm::Class; }> {};
template <class T> struct IsArray : std::false_type {};
template <class T> struct IsArray<NrbfArray<T>> : std::true_type { using Elem = T; };
template <class T> struct IsMap : std::false_type {};
template <class K, class V> struct IsMap<OrderedMap<K, V>> : std::true_type { using Key = K; using Value = V; };

template <class T>
concept Primitive = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
                    std::same_as<T, int8_t> || std::same_as<T, uint8_t> || std::same_as<T, int16_t> ||
                    std::same_as<T, uint16_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
                    std::same_as<T, long> || std::same_as<T, unsigned long> || std::same_as<T, long long> ||
                    std::same_as<T, unsigned long long>;
template <class T>
concept Record = requires { { T::nrbf } -> std::convertible_to<const NrbfInfo&>; };
template <class T>
concept StructRecord = Record<T> && (T::nrbf.form == NrbfForm::Struct);
template <class T>
concept ClassRecord = Record<T> && (T::nrbf.form == NrbfForm::Class);
template <class T>
concept Enum = std::is_enum_v<T> && requires(T e) { { NrbfInfoOf(e) } -> std::convertible_to<NrbfInfo>; };
// Written in place (value types) rather than as a reference.
template <class T>
concept Inline = Enum<T> || StructRecord<T>;

template <Primitive T>
constexpr NrbfPrim PrimOf() {
  if constexpr (std::same_as<T, bool>) return NrbfPrim::Boolean;
  else if constexpr (std::same_as<T, float>) return NrbfPrim::Single;
  else if constexpr (std::same_as<T, double>) return NrbfPrim::Double;
  else if constexpr (std::is_signed_v<T>) {
    return sizeof(T) == 1 ? NrbfPrim::SByte : sizeof(T) == 2 ? NrbfPrim::Int16 : sizeof(T) == 4 ? NrbfPrim::Int32 : NrbfPrim::Int64;
  } else {
    return sizeof(T) == 1 ? NrbfPrim::Byte : sizeof(T) == 2 ? NrbfPrim::UInt16 : sizeof(T) == 4 ? NrbfPrim::UInt32 : NrbfPrim::UInt64;
  }
}

template <class T>
NrbfInfo InfoOf() {
  if constexpr (Enum<T>) return NrbfInfoOf(T{});
  else return T::nrbf;
}
template <class T>
std::string LibraryOf(const std::string& fallback) {
  NrbfInfo info = InfoOf<T>();
  return info.library ? std::string(info.library) : fallback;
}

template <class T> NrbfTypeRef ArrayTypeOf(const std::string& lib);

template <class T>
NrbfTypeRef TypeOf(const std::string& lib) {
  if constexpr (Primitive<T>) {
    return {NrbfBin::Primitive, PrimOf<T>(), NrbfPrimName(PrimOf<T>()), {}};
  } else if constexpr (std::same_as<T, std::string>) {
    return {NrbfBin::String, NrbfPrim::None, "System.String", {}};
  } else if constexpr (std::same_as<T, NrbfDateTime>) {
    return {NrbfBin::Primitive, NrbfPrim::DateTime, "System.DateTime", {}};
  } else if constexpr (Enum<T> || Record<T>) {
    return {NrbfBin::Class, NrbfPrim::None, InfoOf<T>().name, LibraryOf<T>(lib)};
  } else if constexpr (IsUnique<T>::value) {
    static_assert(ClassRecord<typename IsUnique<T>::Elem>, "unique_ptr members must point to class records");
    return TypeOf<typename IsUnique<T>::Elem>(lib);
  } else if constexpr (IsList<T>::value) {
    static_assert(!IsVectorOfClass<T>::value, "hold class records in a StableList, so they keep their address");
    return {NrbfBin::SystemClass, NrbfPrim::None,
            "System.Collections.Generic.List`1[[" + TypeOf<typename IsList<T>::Elem>(lib).Qualified() + "]]", {}};
  } else if constexpr (IsArray<T>::value) {
    static_assert(!ClassRecord<typename IsArray<T>::Elem>, "hold class records by unique_ptr, so they keep their address");
    return ArrayTypeOf<typename IsArray<T>::Elem>(lib);
  } else if constexpr (IsMap<T>::value) {
    using K = typename IsMap<T>::Key;
    static_assert(Primitive<K> || std::same_as<K, std::string> || Enum<K> || StructRecord<K>,
                  "dictionary keys are primitives, strings, enums or structs");
    return {NrbfBin::SystemClass, NrbfPrim::None,
            "System.Collections.Generic.Dictionary`2[[" + TypeOf<K>(lib).Qualified() + "],[" +
                TypeOf<typename IsMap<T>::Value>(lib).Qualified() + "]]",
            {}};
  } else {
    static_assert(sizeof(T) == 0, "this type has no NRBF form: declare it (nrbf + NrbfMembers, or NrbfInfoOf for enums)");
  }
}

template <class T>
NrbfTypeRef ArrayTypeOf(const std::string& lib) {
  static_assert(!IsArray<T>::value, "arrays of arrays are not supported");
  NrbfTypeRef e = TypeOf<T>(lib);
  if (e.bin == NrbfBin::Primitive) return {NrbfBin::PrimitiveArray, e.prim, e.name + "[]", {}};
  if (e.bin == NrbfBin::String) return {NrbfBin::StringArray, NrbfPrim::None, "System.String[]", {}};
  return {e.bin, NrbfPrim::None, e.name + "[]", e.library};
}

template <class K>
std::string ComparerName(const std::string& lib) {
  std::string arg = "[[" + TypeOf<K>(lib).Qualified() + "]]";
  if constexpr (Enum<K>) {
    // The standard formatter keeps the enum comparer only for Int32 enums.
    using U = std::underlying_type_t<K>;
    if (std::is_signed_v<U> && sizeof(U) == 4) return "System.Collections.Generic.EnumEqualityComparer`1" + arg;
    return "System.Collections.Generic.ObjectEqualityComparer`1" + arg;
  } else if constexpr (StructRecord<K>) {
    // A struct key that does not implement IEquatable gets the object comparer.
    return "System.Collections.Generic.ObjectEqualityComparer`1" + arg;
  } else {
    return "System.Collections.Generic.GenericEqualityComparer`1" + arg;
  }
}

// --- writing -----------------------------------------------------------------

struct WriteCtx {
  NrbfEncoder enc;
  std::string library;
  std::vector<std::shared_ptr<void>> keep;  // defaults written as array padding
};

template <class T> void WriteValue(WriteCtx& c, const T& v);
template <class T> void WriteObject(WriteCtx& c, int32_t id, const T& v);

template <class T>
void WriteRef(WriteCtx& c, const T& v) {
  int32_t id = c.enc.NewId();
  c.enc.DeferObject(
      [](void* ctx, int32_t at, const void* p) { WriteObject(*static_cast<WriteCtx*>(ctx), at, *static_cast<const T*>(p)); },
      &c, id, &v);
  c.enc.MemberReference(id);
}

struct ShapeCollector {
  const std::string& library;
  NrbfShape& shape;
  template <class F>
  void operator()(std::string_view name, const F&) {
    shape.members.emplace_back(name);
    shape.types.push_back(TypeOf<F>(library));
  }
};

struct MemberWriter {
  WriteCtx& c;
  template <class F>
  void operator()(std::string_view, const F& v) { WriteValue(c, v); }
};

// One number per written type whose class shape is fixed (a save holds
// thousands of records of a few classes).
template <class T>
size_t ShapeKey() {
  return TypeSlot<NrbfEncoder>::Of<T>();
}
template <class K, class V>
struct PairShape {};

template <class T>
void WriteRecord(WriteCtx& c, int32_t id, const T& v) {
  c.enc.ClassRecordOf(id, ShapeKey<T>(), [&] {
    NrbfShape shape{T::nrbf.name, LibraryOf<T>(c.library), {}, {}};
    ShapeCollector collect{c.library, shape};
    T::NrbfMembers(collect, v);
    return shape;
  });
  MemberWriter write{c};
  T::NrbfMembers(write, v);
}

template <class T>
void WritePrimitive(WriteCtx& c, T v) {
  if constexpr (std::same_as<T, bool>) c.enc.U8(v ? 1 : 0);
  else if constexpr (std::same_as<T, float>) c.enc.F32(v);
  else if constexpr (std::same_as<T, double>) c.enc.F64(v);
  else if constexpr (std::same_as<T, NrbfDateTime>) c.enc.I64(static_cast<int64_t>(v.Raw()));
  else {
    auto u = static_cast<uint64_t>(v);
    for (size_t i = 0; i < sizeof(T); ++i) c.enc.U8(static_cast<uint8_t>(u >> (8 * i)));
  }
}

template <class E>
void WriteEnum(WriteCtx& c, int32_t id, E v) {
  using U = std::underlying_type_t<E>;
  static_assert(Primitive<U> && !std::same_as<U, bool>, "enums need an integer underlying type");
  c.enc.ClassRecordOf(id, ShapeKey<E>(), [&] {
    return NrbfShape{InfoOf<E>().name, LibraryOf<E>(c.library), {"value__"}, {TypeOf<U>(c.library)}};
  });
  WritePrimitive(c, static_cast<U>(v));
}

template <class T>
void WriteValue(WriteCtx& c, const T& v) {
  if constexpr (Primitive<T> || std::same_as<T, NrbfDateTime>) {
    WritePrimitive(c, v);
  } else if constexpr (std::same_as<T, std::string>) {
    c.enc.ObjectString(v);
  } else if constexpr (Enum<T>) {
    WriteEnum(c, -c.enc.NewId(), v);
  } else if constexpr (StructRecord<T>) {
    WriteRecord(c, -c.enc.NewId(), v);
  } else if constexpr (IsUnique<T>::value) {
    (void)TypeOf<T>(c.library);  // checks what it points to
    if (!v) c.enc.Nulls(1);
    else WriteRef(c, *v);
  } else {
    (void)TypeOf<T>(c.library);
    WriteRef(c, v);
  }
}

inline int32_t CheckedCount(size_t n) {
  if (n > static_cast<size_t>(INT32_MAX)) throw NrbfError("too many elements to write", std::to_string(n));
  return static_cast<int32_t>(n);
}

// `items` fills the first slots of an array of `length`; the rest hold the
// element type's default (null for references), as in a List's spare room.
template <class E, class Range>
void WriteArray(WriteCtx& c, int32_t id, const Range& items, int32_t length) {
  int32_t n = CheckedCount(items.size());
  if constexpr (Primitive<E> || std::same_as<E, NrbfDateTime>) {
    c.enc.ArrayPrimitive(id, length, std::same_as<E, NrbfDateTime> ? NrbfPrim::DateTime : PrimOf<E>());
    for (const E& e : items) WritePrimitive(c, e);
    for (int32_t i = n; i < length; ++i) WritePrimitive(c, E{});
  } else if constexpr (std::same_as<E, std::string>) {
    c.enc.ArrayString(id, length);
    for (const std::string& e : items) c.enc.ObjectString(e);
    c.enc.Nulls(length - n);
  } else if constexpr (Inline<E>) {
    c.enc.ArrayOf(id, length, TypeOf<E>(c.library));
    for (const E& e : items) WriteValue(c, e);
    if (n < length) {
      auto pad = std::make_shared<E>();
      c.keep.push_back(pad);
      for (int32_t i = n; i < length; ++i) WriteValue(c, *pad);
    }
  } else {
    c.enc.ArrayOf(id, length, TypeOf<E>(c.library));
    int64_t nulls = 0;
    for (const auto& e : items) {
      if constexpr (IsUnique<E>::value) {
        if (!e) {
          ++nulls;
          continue;
        }
        c.enc.Nulls(nulls);
        nulls = 0;
        WriteRef(c, *e);
      } else {
        c.enc.Nulls(nulls);
        nulls = 0;
        WriteRef(c, e);
      }
    }
    c.enc.Nulls(nulls + (length - n));
  }
}

template <class E, class L>
void WriteList(WriteCtx& c, int32_t id, const L& list) {
  c.enc.ClassRecordOf(id, ShapeKey<L>(), [&] {
    NrbfTypeRef i32 = TypeOf<int32_t>(c.library);
    return NrbfShape{TypeOf<L>(c.library).name, {}, {"_items", "_size", "_version"}, {ArrayTypeOf<E>(c.library), i32, i32}};
  });
  int32_t n = CheckedCount(list.size());
  if (n == 0) {
    // An empty list holds its type's one shared empty array.
    std::string key = "empty " + ArrayTypeOf<E>(c.library).Qualified();
    if (auto shared = c.enc.Shared(key)) {
      c.enc.MemberReference(*shared);
    } else {
      int32_t aid = c.enc.NewId();
      c.enc.Share(key, aid);
      c.enc.Defer([&c, aid, &list] { WriteArray<E>(c, aid, list, 0); });
      c.enc.MemberReference(aid);
    }
  } else {
    // The capacity a list reaches by adding one element at a time.
    int64_t capacity = 4;
    while (capacity < n) capacity *= 2;
    auto length = static_cast<int32_t>(std::min<int64_t>(capacity, INT32_MAX));
    int32_t aid = c.enc.NewId();
    c.enc.Defer([&c, aid, &list, length] { WriteArray<E>(c, aid, list, length); });
    c.enc.MemberReference(aid);
  }
  c.enc.I32(n);
  c.enc.I32(n);  // _version: as if each element was added once
}

template <class K, class V>
void WriteDictionary(WriteCtx& c, int32_t id, const OrderedMap<K, V>& map) {
  std::string comparer = ComparerName<K>(c.library);
  std::string pair = "System.Collections.Generic.KeyValuePair`2[[" + TypeOf<K>(c.library).Qualified() + "],[" +
                     TypeOf<V>(c.library).Qualified() + "]]";
  NrbfTypeRef i32 = TypeOf<int32_t>(c.library);
  NrbfShape shape{TypeOf<OrderedMap<K, V>>(c.library).name, {}, {"Version", "Comparer", "HashSize"},
                  {i32, {NrbfBin::SystemClass, NrbfPrim::None, comparer, {}}, i32}};
  bool filled = map.bucket_count() > 0;  // a dictionary never filled has no pairs member
  if (filled) {
    shape.members.emplace_back("KeyValuePairs");
    shape.types.push_back({NrbfBin::SystemClass, NrbfPrim::None, pair + "[]", {}});
  }
  c.enc.ClassRecord(id, shape);
  c.enc.I32(map.version());
  if (auto shared = c.enc.Shared(comparer)) {
    c.enc.MemberReference(*shared);
  } else {
    int32_t cid = c.enc.NewId();
    c.enc.Share(comparer, cid);
    c.enc.Defer([&c, cid, comparer] { c.enc.ClassRecord(cid, NrbfShape{comparer, {}, {}, {}}); });
    c.enc.MemberReference(cid);
  }
  c.enc.I32(map.bucket_count());
  if (!filled) return;
  int32_t aid = c.enc.NewId();
  c.enc.Defer([&c, aid, &map, pair] {
    c.enc.ArrayOf(aid, CheckedCount(map.size()), {NrbfBin::SystemClass, NrbfPrim::None, pair, {}});
    auto kv = [&] { return NrbfShape{pair, {}, {"key", "value"}, {TypeOf<K>(c.library), TypeOf<V>(c.library)}}; };
    for (const auto& [key, value] : map) {
      c.enc.ClassRecordOf(-c.enc.NewId(), ShapeKey<PairShape<K, V>>(), kv);
      WriteValue(c, key);
      WriteValue(c, value);
    }
  });
  c.enc.MemberReference(aid);
}

template <class T>
void WriteObject(WriteCtx& c, int32_t id, const T& v) {
  if constexpr (ClassRecord<T>) WriteRecord(c, id, v);
  else if constexpr (IsList<T>::value) WriteList<typename IsList<T>::Elem>(c, id, v);
  else if constexpr (IsArray<T>::value) WriteArray<typename IsArray<T>::Elem>(c, id, v, CheckedCount(v.size()));
  else if constexpr (IsMap<T>::value) WriteDictionary(c, id, v);
  else static_assert(sizeof(T) == 0, "not a reference type");
}

// --- reading -----------------------------------------------------------------

struct Path {
  const Path* parent = nullptr;
  std::string_view member;
  int64_t index = -1;
  std::string Format() const;
};

struct ReadCtx {
  const NrbfDocument& doc;
  int64_t budget;  // values left to map: shared references cannot blow up a small file
  int depth = 0;
};

[[noreturn]] void Fail(const Path& at, const std::string& what);
void Spend(ReadCtx& c, int64_t units, const Path& at);
const NrbfObject& Resolve(ReadCtx& c, const NrbfValue& v, const Path& at);
// The class object a value refers to; its type name must be `name`, or start
// with `name` followed by generic arguments when `generic`.
const NrbfObject& ResolveClass(ReadCtx& c, const NrbfValue& v, std::string_view name, bool generic, const Path& at);
const NrbfObject& ResolveArray(ReadCtx& c, const NrbfValue& v, const Path& at);
const NrbfValue* Member(const NrbfObject& obj, std::string_view name);
uint64_t PrimitiveBits(const NrbfValue& v, NrbfPrim want, const Path& at);
int32_t ReadInt32Member(ReadCtx& c, const NrbfObject& obj, std::string_view name, bool required, const Path& at);

struct DepthGuard {
  ReadCtx& c;
  DepthGuard(ReadCtx& ctx, const Path& at);
  ~DepthGuard() { --c.depth; }
};

template <class T> void ReadValue(ReadCtx& c, const NrbfValue& v, T& out, const Path& at);

struct MemberReader {
  ReadCtx& c;
  const NrbfObject& obj;
  const Path& at;
  template <class F>
  void operator()(std::string_view name, F& field) {
    if (const NrbfValue* v = Member(obj, name)) ReadValue(c, *v, field, Path{&at, name});
  }
};

template <class T>
void ReadMembers(ReadCtx& c, const NrbfObject& obj, T& out, const Path& at) {
  MemberReader reader{c, obj, at};
  T::NrbfMembers(reader, out);
}

template <class C>
void ReadAppend(ReadCtx& c, C& out, const NrbfValue& e, const Path& at) {
  using E = typename C::value_type;
  if constexpr (std::same_as<E, bool>) {  // vector<bool> hands out proxies
    bool b = false;
    ReadValue(c, e, b, at);
    out.push_back(b);
  } else {
    out.emplace_back();
    ReadValue(c, e, out.back(), at);
  }
}

// Calls fn(element) for the first `limit` elements, runs of nulls unrolled.
template <class Fn>
void ForEachElement(const NrbfObject& arr, int64_t limit, Fn&& fn) {
  int64_t index = 0;
  static const NrbfValue kNull{};
  for (const NrbfValue& v : arr.values) {
    if (index >= limit) return;
    if (v.kind == NrbfValue::Kind::NullRun) {
      for (int64_t k = 0; k < v.count && index < limit; ++k) fn(index++, kNull);
    } else {
      fn(index++, v);
    }
  }
}

template <class T>
void ReadValue(ReadCtx& c, const NrbfValue& v, T& out, const Path& at) {
  Spend(c, 1, at);
  using NV = NrbfValue::Kind;
  if constexpr (Primitive<T>) {
    uint64_t bits = PrimitiveBits(v, PrimOf<T>(), at);
    if constexpr (std::same_as<T, bool>) out = bits != 0;
    else if constexpr (std::same_as<T, float>) out = std::bit_cast<float>(static_cast<uint32_t>(bits));
    else if constexpr (std::same_as<T, double>) out = std::bit_cast<double>(bits);
    else out = static_cast<T>(bits);
  } else if constexpr (std::same_as<T, NrbfDateTime>) {
    out = NrbfDateTime::FromRaw(PrimitiveBits(v, NrbfPrim::DateTime, at));
  } else if constexpr (std::same_as<T, std::string>) {
    if (v.kind == NV::Null) {
      out.clear();
      return;
    }
    const NrbfObject& obj = Resolve(c, v, at);
    if (obj.kind != NrbfObject::Kind::String) Fail(at, "expected a string");
    Spend(c, static_cast<int64_t>(obj.text.size() / 8), at);
    out = obj.text;
  } else if constexpr (Enum<T>) {
    using U = std::underlying_type_t<T>;
    U raw{};
    if (v.kind == NV::Primitive) {
      ReadValue(c, v, raw, at);
    } else {
      DepthGuard guard(c, at);
      const NrbfObject& obj = ResolveClass(c, v, InfoOf<T>().name, false, at);
      const NrbfValue* value = Member(obj, "value__");
      if (!value) Fail(at, "enum without value__");
      ReadValue(c, *value, raw, Path{&at, "value__"});
    }
    out = static_cast<T>(raw);
  } else if constexpr (Record<T>) {
    if (v.kind == NV::Null) return;  // keeps the defaults
    DepthGuard guard(c, at);
    ReadMembers(c, ResolveClass(c, v, T::nrbf.name, false, at), out, at);
  } else if constexpr (IsUnique<T>::value) {
    if (v.kind == NV::Null) {
      out.reset();
      return;
    }
    auto p = std::make_unique<typename IsUnique<T>::Elem>();
    ReadValue(c, v, *p, at);
    out = std::move(p);
  } else if constexpr (IsList<T>::value) {
    out.clear();
    if (v.kind == NV::Null) return;
    DepthGuard guard(c, at);
    const NrbfObject& list = ResolveClass(c, v, "System.Collections.Generic.List`1", true, at);
    int32_t size = ReadInt32Member(c, list, "_size", true, at);
    const NrbfValue* items = Member(list, "_items");
    if (!items) Fail(at, "list without _items");
    Path items_at{&at, "_items"};
    const NrbfObject& arr = ResolveArray(c, *items, items_at);
    if (size < 0 || size > arr.length) Fail(at, "list size " + std::to_string(size) + " outside its array");
    ForEachElement(arr, size, [&](int64_t i, const NrbfValue& e) {
      ReadAppend(c, out, e, Path{&at, {}, i});
    });
  } else if constexpr (IsArray<T>::value) {
    out.clear();
    if (v.kind == NV::Null) return;
    DepthGuard guard(c, at);
    const NrbfObject& arr = ResolveArray(c, v, at);
    ForEachElement(arr, arr.length, [&](int64_t i, const NrbfValue& e) {
      ReadAppend(c, out, e, Path{&at, {}, i});
    });
  } else if constexpr (IsMap<T>::value) {
    out = T();
    if (v.kind == NV::Null) return;
    DepthGuard guard(c, at);
    const NrbfObject& dict = ResolveClass(c, v, "System.Collections.Generic.Dictionary`2", true, at);
    int32_t version = ReadInt32Member(c, dict, "Version", false, at);
    int32_t buckets = ReadInt32Member(c, dict, "HashSize", false, at);
    out.restore_shape(0, buckets);
    const NrbfValue* pairs = Member(dict, "KeyValuePairs");
    if (pairs && pairs->kind != NV::Null) {
      Path pairs_at{&at, "KeyValuePairs"};
      const NrbfObject& arr = ResolveArray(c, *pairs, pairs_at);
      ForEachElement(arr, arr.length, [&](int64_t i, const NrbfValue& e) {
        Path pair_at{&pairs_at, {}, i};
        DepthGuard pair_guard(c, pair_at);
        const NrbfObject& kv = ResolveClass(c, e, "System.Collections.Generic.KeyValuePair`2", true, pair_at);
        const NrbfValue* key = Member(kv, "key");
        const NrbfValue* value = Member(kv, "value");
        if (!key || !value) Fail(pair_at, "pair without key or value");
        typename IsMap<T>::Key k{};
        ReadValue(c, *key, k, Path{&pair_at, "key"});
        if (out.contains(k)) Fail(pair_at, "the same key twice");
        ReadValue(c, *value, out.try_emplace(k), Path{&pair_at, "value"});
      });
    }
    out.restore_shape(version, 0);
  } else {
    static_assert(sizeof(T) == 0, "this type has no NRBF form");
  }
}

int64_t ReadBudget(const NrbfDocument& doc);
const NrbfObject& RootObject(ReadCtx& c, std::string_view name, const Path& at);

}  // namespace nrbf_detail

// Writes `root` (a declared class or struct) as one stream; `library` is the
// assembly name of the declared types.
template <class T>
std::vector<uint8_t> NrbfWrite(const T& root, std::string_view library) {
  static_assert(nrbf_detail::Record<T>, "the root must be a declared class or struct");
  nrbf_detail::WriteCtx c{NrbfEncoder(), std::string(library), {}};
  int32_t id = c.enc.NewId();
  c.enc.Header(id);
  nrbf_detail::WriteRecord(c, id, root);
  return c.enc.Finish();
}

// Reads a stream whose root is a `T`; throws NrbfError when it is not.
template <class T>
T NrbfRead(std::span<const uint8_t> bytes) {
  static_assert(nrbf_detail::Record<T>, "the root must be a declared class or struct");
  NrbfDocument doc = NrbfDocument::Parse(bytes);
  nrbf_detail::ReadCtx c{doc, nrbf_detail::ReadBudget(doc)};
  nrbf_detail::Path at{nullptr, T::nrbf.name};
  T out{};
  nrbf_detail::ReadMembers(c, nrbf_detail::RootObject(c, T::nrbf.name, at), out, at);
  return out;
}

}  // namespace lb
