#include "engine/storage/nrbf_stream.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/storage/nrbf_containers.h"

namespace lb {

namespace nrbf_detail {

int32_t DictionaryPrime(int32_t min) {
  static constexpr int32_t kPrimes[] = {
      3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239, 293, 353, 431, 521, 631, 761, 919,
      1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103, 12143, 14591, 17519,
      21023, 25229, 30293, 36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437, 187751, 225307,
      270371, 324449, 389357, 467237, 560689, 672827, 807403, 968897, 1162687, 1395263, 1674319, 2009191,
      2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
  for (int32_t p : kPrimes) {
    if (p >= min) return p;
  }
  auto is_prime = [](int64_t c) {
    if ((c & 1) == 0) return c == 2;
    for (int64_t d = 3; d * d <= c; d += 2) {
      if (c % d == 0) return false;
    }
    return true;
  };
  for (int64_t c = min | 1; c < std::numeric_limits<int32_t>::max(); c += 2) {
    if (is_prime(c) && (c - 1) % 101 != 0) return static_cast<int32_t>(c);
  }
  return min;
}

}  // namespace nrbf_detail

const char* NrbfPrimName(NrbfPrim p) {
  switch (p) {
    case NrbfPrim::Boolean: return "System.Boolean";
    case NrbfPrim::Byte: return "System.Byte";
    case NrbfPrim::Char: return "System.Char";
    case NrbfPrim::Decimal: return "System.Decimal";
    case NrbfPrim::Double: return "System.Double";
    case NrbfPrim::Int16: return "System.Int16";
    case NrbfPrim::Int32: return "System.Int32";
    case NrbfPrim::Int64: return "System.Int64";
    case NrbfPrim::SByte: return "System.SByte";
    case NrbfPrim::Single: return "System.Single";
    case NrbfPrim::TimeSpan: return "System.TimeSpan";
    case NrbfPrim::DateTime: return "System.DateTime";
    case NrbfPrim::UInt16: return "System.UInt16";
    case NrbfPrim::UInt32: return "System.UInt32";
    case NrbfPrim::UInt64: return "System.UInt64";
    case NrbfPrim::String: return "System.String";
    default: return "(no type)";
  }
}

std::string NrbfTypeRef::Qualified() const {
  return name + ", " + (library.empty() ? std::string(kNrbfMscorlib) : library);
}

// --- encoder -----------------------------------------------------------------

NrbfEncoder::NrbfEncoder() { out_.reserve(4096); }

std::vector<uint8_t> NrbfEncoder::Finish() {
  Drain();
  U8(11);  // MessageEnd
  return std::move(out_);
}

void NrbfEncoder::Header(int32_t root_id) {
  U8(0);
  I32(root_id);
  I32(-1);
  I32(1);
  I32(0);
}

void NrbfEncoder::I32(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
void NrbfEncoder::I64(int64_t v) {
  auto u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
void NrbfEncoder::F32(float v) { I32(std::bit_cast<int32_t>(v)); }
void NrbfEncoder::F64(double v) { I64(std::bit_cast<int64_t>(v)); }

void NrbfEncoder::Text(std::string_view s) {
  if (s.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw NrbfError("string too long to write", std::to_string(s.size()) + " bytes");
  }
  auto n = static_cast<uint32_t>(s.size());
  do {
    uint8_t b = n & 0x7f;
    n >>= 7;
    out_.push_back(n ? (b | 0x80) : b);
  } while (n);
  out_.insert(out_.end(), s.begin(), s.end());
}

int32_t NrbfEncoder::LibraryId(const std::string& library) {
  auto it = libraries_.find(library);
  if (it != libraries_.end()) return it->second;
  int32_t id = NewId();
  libraries_.emplace(library, id);
  U8(12);
  I32(id);
  Text(library);
  return id;
}

void NrbfEncoder::TypeExtra(const NrbfTypeRef& t) {
  switch (t.bin) {
    case NrbfBin::Primitive:
    case NrbfBin::PrimitiveArray: U8(static_cast<uint8_t>(t.prim)); break;
    case NrbfBin::SystemClass: Text(t.name); break;
    case NrbfBin::Class: Text(t.name); I32(LibraryId(t.library)); break;
    default: break;
  }
}

int32_t NrbfEncoder::ClassRecord(int32_t id, const NrbfShape& shape) {
  std::string key = shape.name + '\n' + shape.library;
  auto it = metas_.find(key);
  if (it != metas_.end() && it->second.shape == shape) {
    U8(1);
    I32(id);
    I32(it->second.id);
    return it->second.id;
  }
  if (it != metas_.end()) ++replaced_;
  // Libraries go before the first record that names them.
  int32_t lib = shape.library.empty() ? 0 : LibraryId(shape.library);
  for (const NrbfTypeRef& t : shape.types) {
    if (t.bin == NrbfBin::Class) LibraryId(t.library);
  }
  U8(lib ? 5 : 4);
  I32(id);
  Text(shape.name);
  I32(static_cast<int32_t>(shape.members.size()));
  for (const std::string& m : shape.members) Text(m);
  for (const NrbfTypeRef& t : shape.types) U8(static_cast<uint8_t>(t.bin));
  for (const NrbfTypeRef& t : shape.types) TypeExtra(t);
  if (lib) I32(lib);
  metas_[key] = Meta{id, shape};
  return id;
}

void NrbfEncoder::Nulls(int64_t count) {
  while (count > 0) {
    if (count == 1) {
      U8(10);
      return;
    }
    if (count < 256) {
      U8(13);
      U8(static_cast<uint8_t>(count));
      return;
    }
    int64_t n = std::min<int64_t>(count, std::numeric_limits<int32_t>::max());
    U8(14);
    I32(static_cast<int32_t>(n));
    count -= n;
  }
}

void NrbfEncoder::ArrayPrimitive(int32_t id, int32_t length, NrbfPrim prim) {
  U8(15);
  I32(id);
  I32(length);
  U8(static_cast<uint8_t>(prim));
}

void NrbfEncoder::ArrayString(int32_t id, int32_t length) {
  U8(17);
  I32(id);
  I32(length);
}

void NrbfEncoder::ArrayOf(int32_t id, int32_t length, const NrbfTypeRef& element) {
  if (element.bin == NrbfBin::Class) LibraryId(element.library);
  U8(7);
  I32(id);
  U8(0);  // single-dimensional
  I32(1);
  I32(length);
  U8(static_cast<uint8_t>(element.bin));
  TypeExtra(element);
}

void NrbfEncoder::Drain() {
  while (!queue_.empty()) {
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    if (next.object) next.object(next.ctx, next.id, next.target);
    else next.other();
  }
}

std::optional<int32_t> NrbfEncoder::Shared(const std::string& key) const {
  auto it = shared_.find(key);
  if (it == shared_.end()) return std::nullopt;
  return it->second;
}

// --- parser ------------------------------------------------------------------

int NrbfClassMeta::Find(std::string_view member) const {
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i] == member) return static_cast<int>(i);
  }
  return -1;
}

class NrbfParser {
 public:
  NrbfParser(std::span<const uint8_t> in, NrbfDocument& doc) : in_(in), doc_(doc) {}

  void Run() {
    if (in_.empty() || in_[0] != 0) Fail("not an MS-NRBF stream (no serialization header)");
    pos_ = 1;
    doc_.root_id_ = I32();
    I32();  // header id
    int32_t major = I32();
    int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
      if (pos_ >= in_.size()) Fail("truncated stream (no MessageEnd record)");
      size_t at = pos_;
      uint8_t rt = U8();
      if (rt == 11) break;
      switch (rt) {
        case 12: Library(); break;
        case 1: case 2: case 3: case 4: case 5: Class(rt, at, 0); break;
        case 6: String(at); break;
        case 7: case 15: case 16: case 17: Array(rt, at, 0); break;
        default: FailAt(at, "unexpected record type " + std::to_string(rt) + " at top level");
      }
    }
    if (!doc_.Find(doc_.root_id_)) Fail("the root object " + std::to_string(doc_.root_id_) + " is missing");
  }

 private:
  static constexpr int kMaxDepth = 100;

  [[noreturn]] void FailAt(size_t at, const std::string& what) { throw NrbfError(what, "at byte " + std::to_string(at)); }
  [[noreturn]] void Fail(const std::string& what) { FailAt(pos_, what); }
  size_t Left() const { return in_.size() - pos_; }
  void Need(size_t n) {
    if (Left() < n) Fail("truncated stream");
  }
  uint8_t U8() {
    Need(1);
    return in_[pos_++];
  }
  uint64_t Raw(int n) {
    Need(static_cast<size_t>(n));
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(in_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(n);
    return v;
  }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
  int32_t Count(const char* what, size_t min_bytes_each) {
    size_t at = pos_;
    int32_t n = I32();
    if (n < 0) FailAt(at, std::string("negative ") + what);
    if (min_bytes_each && static_cast<size_t>(n) > Left() / min_bytes_each) FailAt(at, std::string(what) + " exceeds the bytes left");
    return n;
  }
  std::string Text() {
    size_t at = pos_;
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) FailAt(at, "bad string length");
      uint8_t b = U8();
      n |= static_cast<uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (n > Left()) FailAt(at, "string length exceeds the bytes left");
    std::string s(reinterpret_cast<const char*>(in_.data() + pos_), n);
    pos_ += n;
    return s;
  }

  void Register(int32_t id, NrbfObject obj) {
    size_t at = obj.offset;
    if (!doc_.objects_.emplace(id, std::move(obj)).second) FailAt(at, "object id " + std::to_string(id) + " is defined twice");
  }

  void Library() {
    size_t at = pos_;
    int32_t id = I32();
    std::string name = Text();
    if (!libraries_.emplace(id, std::move(name)).second) FailAt(at, "library id " + std::to_string(id) + " is defined twice");
  }

  NrbfPrim PrimType() {
    size_t at = pos_;
    uint8_t p = U8();
    if (p == 0 || p == 4 || p == 17 || p == 18 || p > 18) FailAt(at, "bad primitive type " + std::to_string(p));
    return static_cast<NrbfPrim>(p);
  }

  NrbfValue Primitive(NrbfPrim p) {
    NrbfValue v;
    v.kind = NrbfValue::Kind::Primitive;
    v.prim = p;
    switch (p) {
      case NrbfPrim::Boolean: case NrbfPrim::Byte: v.bits = Raw(1); break;
      case NrbfPrim::SByte: v.bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(Raw(1)))); break;
      case NrbfPrim::Int16: v.bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(Raw(2)))); break;
      case NrbfPrim::UInt16: v.bits = Raw(2); break;
      case NrbfPrim::Int32: v.bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(Raw(4)))); break;
      case NrbfPrim::UInt32: case NrbfPrim::Single: v.bits = Raw(4); break;
      case NrbfPrim::Char: {
        uint8_t lead = U8();
        int extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
        v.bits = lead;
        Raw(extra);
        break;
      }
      case NrbfPrim::Decimal: Text(); break;
      default: v.bits = Raw(8); break;
    }
    return v;
  }

  static size_t MinSize(NrbfPrim p) {
    switch (p) {
      case NrbfPrim::Int16: case NrbfPrim::UInt16: return 2;
      case NrbfPrim::Int32: case NrbfPrim::UInt32: case NrbfPrim::Single: return 4;
      case NrbfPrim::Double: case NrbfPrim::Int64: case NrbfPrim::UInt64: case NrbfPrim::TimeSpan:
      case NrbfPrim::DateTime: return 8;
      default: return 1;
    }
  }

  // The type of one member: its binary type and what follows it.
  void TypeExtra(NrbfClassMeta& m, size_t i) {
    switch (m.bins[i]) {
      case NrbfBin::Primitive: case NrbfBin::PrimitiveArray: m.prims[i] = PrimType(); break;
      case NrbfBin::SystemClass: m.type_names[i] = Text(); break;
      case NrbfBin::Class: m.type_names[i] = Text(); I32(); break;
      default: break;
    }
  }
  NrbfBin Bin() {
    size_t at = pos_;
    uint8_t b = U8();
    if (b > 7) FailAt(at, "bad member type " + std::to_string(b));
    return static_cast<NrbfBin>(b);
  }
  int32_t LibraryRef() {
    size_t at = pos_;
    int32_t id = I32();
    if (!libraries_.count(id)) FailAt(at, "unknown library id " + std::to_string(id));
    return id;
  }

  int32_t Class(uint8_t rt, size_t at, int depth) {
    if (depth > kMaxDepth) FailAt(at, "objects nested too deeply");
    int32_t id = I32();
    std::shared_ptr<const NrbfClassMeta> meta;
    if (rt == 1) {
      size_t mat = pos_;
      int32_t meta_id = I32();
      auto it = metas_.find(meta_id);
      if (it == metas_.end()) FailAt(mat, "ClassWithId refers to unknown metadata " + std::to_string(meta_id));
      meta = it->second;
    } else {
      auto m = std::make_shared<NrbfClassMeta>();
      m->name = Text();
      int32_t n = Count("member count", 1);
      m->members.reserve(static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) m->members.push_back(Text());
      m->bins.assign(static_cast<size_t>(n), NrbfBin::Object);
      m->prims.assign(static_cast<size_t>(n), NrbfPrim::None);
      m->type_names.assign(static_cast<size_t>(n), std::string());
      if (rt == 4 || rt == 5) {
        for (int32_t i = 0; i < n; ++i) m->bins[static_cast<size_t>(i)] = Bin();
        for (int32_t i = 0; i < n; ++i) TypeExtra(*m, static_cast<size_t>(i));
      }
      if (rt == 3 || rt == 5) m->library_id = LibraryRef();
      metas_[id] = m;
      meta = m;
    }
    if (doc_.objects_.count(id)) FailAt(at, "object id " + std::to_string(id) + " is defined twice");
    NrbfObject obj;
    obj.kind = NrbfObject::Kind::Class;
    obj.offset = at;
    obj.meta = meta;
    obj.values.reserve(meta->members.size());
    for (size_t i = 0; i < meta->members.size(); ++i) {
      if (meta->bins[i] == NrbfBin::Primitive) {
        obj.values.push_back(Primitive(meta->prims[i]));
      } else {
        obj.values.push_back(ValueRecord(depth + 1, false));
      }
    }
    Register(id, std::move(obj));
    return id;
  }

  int32_t String(size_t at) {
    int32_t id = I32();
    NrbfObject obj;
    obj.kind = NrbfObject::Kind::String;
    obj.offset = at;
    obj.text = Text();
    Register(id, std::move(obj));
    return id;
  }

  // A value that is a record of its own: an inline object, a reference, a
  // null (or a run of them, in arrays) or a boxed primitive.
  NrbfValue ValueRecord(int depth, bool in_array) {
    for (;;) {
      size_t at = pos_;
      uint8_t rt = U8();
      NrbfValue v;
      switch (rt) {
        case 12: Library(); continue;
        case 1: case 2: case 3: case 4: case 5: v.kind = NrbfValue::Kind::Ref; v.ref = Class(rt, at, depth); return v;
        case 6: v.kind = NrbfValue::Kind::Ref; v.ref = String(at); return v;
        case 7: case 15: case 16: case 17: v.kind = NrbfValue::Kind::Ref; v.ref = Array(rt, at, depth); return v;
        case 8: return Primitive(PrimType());
        case 9: v.kind = NrbfValue::Kind::Ref; v.ref = I32(); return v;
        case 10: return v;
        case 13: case 14: {
          if (!in_array) FailAt(at, "a run of nulls outside an array");
          v.kind = NrbfValue::Kind::NullRun;
          v.count = rt == 13 ? U8() : Count("null count", 0);
          return v;
        }
        default: FailAt(at, "unexpected record type " + std::to_string(rt));
      }
    }
  }

  int32_t Array(uint8_t rt, size_t at, int depth) {
    if (depth > kMaxDepth) FailAt(at, "objects nested too deeply");
    NrbfObject obj;
    obj.kind = NrbfObject::Kind::Array;
    obj.offset = at;
    int32_t id = I32();
    if (rt == 7) {
      size_t tat = pos_;
      uint8_t type = U8();
      if (type > 5) FailAt(tat, "bad array type " + std::to_string(type));
      obj.rank = Count("array rank", 4);
      if (obj.rank < 1 || obj.rank > 32) FailAt(tat, "bad array rank");
      int64_t total = 1;
      for (int32_t i = 0; i < obj.rank; ++i) {
        total *= Count("array length", 0);
        if (total > std::numeric_limits<int32_t>::max()) FailAt(tat, "array too large");
      }
      if (type >= 3) {
        for (int32_t i = 0; i < obj.rank; ++i) I32();
      }
      obj.length = total;
      obj.element_bin = Bin();
      if (obj.element_bin == NrbfBin::Primitive || obj.element_bin == NrbfBin::PrimitiveArray) {
        obj.element_prim = PrimType();
      } else if (obj.element_bin == NrbfBin::SystemClass) {
        obj.element_name = Text();
      } else if (obj.element_bin == NrbfBin::Class) {
        obj.element_name = Text();
        LibraryRef();
      }
    } else {
      obj.length = Count("array length", rt == 15 ? 0 : 1);
      if (rt == 15) {
        obj.element_bin = NrbfBin::Primitive;
        obj.element_prim = PrimType();
      } else {
        obj.element_bin = rt == 16 ? NrbfBin::Object : NrbfBin::String;
      }
    }
    if (doc_.objects_.count(id)) FailAt(at, "object id " + std::to_string(id) + " is defined twice");
    if (obj.element_bin == NrbfBin::Primitive) {
      if (static_cast<uint64_t>(obj.length) > Left() / MinSize(obj.element_prim)) Fail("array length exceeds the bytes left");
      obj.values.reserve(static_cast<size_t>(obj.length));
      for (int64_t i = 0; i < obj.length; ++i) obj.values.push_back(Primitive(obj.element_prim));
    } else {
      int64_t filled = 0;
      while (filled < obj.length) {
        size_t vat = pos_;
        NrbfValue v = ValueRecord(depth + 1, true);
        filled += v.kind == NrbfValue::Kind::NullRun ? v.count : 1;
        if (filled > obj.length) FailAt(vat, "array holds more elements than its length");
        obj.values.push_back(v);
      }
    }
    Register(id, std::move(obj));
    return id;
  }

  std::span<const uint8_t> in_;
  NrbfDocument& doc_;
  size_t pos_ = 0;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, std::shared_ptr<const NrbfClassMeta>> metas_;
};

NrbfDocument NrbfDocument::Parse(std::span<const uint8_t> bytes) {
  NrbfDocument doc;
  doc.input_size_ = bytes.size();
  NrbfParser(bytes, doc).Run();
  return doc;
}

const NrbfObject* NrbfDocument::Find(int32_t id) const {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : &it->second;
}

}  // namespace lb
