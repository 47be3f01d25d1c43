/*
 * Holds the untemplated half of the record reader: it follows references in a parsed document,
 * checks that each object is of the kind and type asked for, and limits the work done. ReadValue
 * in the header calls these helpers as it descends, passing a Path that links back to its
 * caller's, so that a failure can name the exact spot.
 */
#include "engine/storage/nrbf.h"

namespace lb::nrbf_detail {

// Walks from the innermost step to the root, then prints in reverse, giving for example
// "Save.heroes[2].id". The parents are plain pointers and must still be alive.
std::string Path::Format() const {
  std::vector<const Path*> chain;
  for (const Path* p = this; p; p = p->parent) chain.push_back(p);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Path& p = **it;
    if (p.index >= 0) {
      out += "[" + std::to_string(p.index) + "]";
    } else {
      if (!out.empty()) out += '.';
      out += p.member;
    }
  }
  return out;
}

void Fail(const Path& at, const std::string& what) { throw NrbfError(what, "at " + at.Format()); }

// Counts down one allowance for the whole read, so many references to one large object cannot
// multiply the work without limit.
void Spend(ReadCtx& c, int64_t units, const Path& at) {
  c.budget -= units;
  if (c.budget < 0) Fail(at, "the stream expands far beyond its size (shared references)");
}

DepthGuard::DepthGuard(ReadCtx& ctx, const Path& at) : c(ctx) {
  if (++c.depth > 64) {
    // Undone by hand: a constructor that throws never gets its destructor run.
    --c.depth;
    Fail(at, "objects nested too deeply (a reference cycle?)");
  }
}

static std::string Found(const NrbfValue& v) {
  switch (v.kind) {
    case NrbfValue::Kind::Null: return "null";
    case NrbfValue::Kind::NullRun: return "a run of nulls";
    case NrbfValue::Kind::Ref: return "an object";
    default: return NrbfPrimName(v.prim);
  }
}

// Null is refused too, so callers that accept null must test for it first.
const NrbfObject& Resolve(ReadCtx& c, const NrbfValue& v, const Path& at) {
  if (v.kind != NrbfValue::Kind::Ref) Fail(at, "expected an object, found " + Found(v));
  const NrbfObject* obj = c.doc.Find(v.ref);
  if (!obj) Fail(at, "reference to missing object " + std::to_string(v.ref));
  return *obj;
}

static const char* KindName(const NrbfObject& obj) {
  switch (obj.kind) {
    case NrbfObject::Kind::String: return "a string";
    case NrbfObject::Kind::Array: return "an array";
    default: return "a class";
  }
}

const NrbfObject& ResolveClass(ReadCtx& c, const NrbfValue& v, std::string_view name, bool generic, const Path& at) {
  const NrbfObject& obj = Resolve(c, v, at);
  if (obj.kind != NrbfObject::Kind::Class) Fail(at, "expected " + std::string(name) + ", found " + KindName(obj));
  std::string_view found = obj.meta->name;
  // Requiring "[[" right after the name stops a mere prefix from matching: "List`1" accepts
  // "List`1[[X]]" but not "List`10[[X]]".
  bool ok = generic ? found.size() >= name.size() + 2 && found.substr(0, name.size()) == name &&
                          found.substr(name.size(), 2) == "[["
                    : found == name;
  if (!ok) Fail(at, "expected " + std::string(name) + ", found " + std::string(found));
  return obj;
}

const NrbfObject& ResolveArray(ReadCtx& c, const NrbfValue& v, const Path& at) {
  const NrbfObject& obj = Resolve(c, v, at);
  if (obj.kind != NrbfObject::Kind::Array) Fail(at, std::string("expected an array, found ") + KindName(obj));
  if (obj.rank != 1) Fail(at, "expected a one-dimensional array");
  return obj;
}

const NrbfValue* Member(const NrbfObject& obj, std::string_view name) {
  int i = obj.meta->Find(name);
  // Values sit in the same order as the member names, so the name's index picks the value.
  return i < 0 ? nullptr : &obj.values[static_cast<size_t>(i)];
}

// The type must match exactly; an Int32 is not widened for an Int64 member.
uint64_t PrimitiveBits(const NrbfValue& v, NrbfPrim want, const Path& at) {
  if (v.kind != NrbfValue::Kind::Primitive || v.prim != want) {
    Fail(at, std::string("expected ") + NrbfPrimName(want) + ", found " + Found(v));
  }
  return v.bits;
}

// An absent optional member reads as 0, but one that is present with another type still fails.
int32_t ReadInt32Member(ReadCtx& c, const NrbfObject& obj, std::string_view name, bool required, const Path& at) {
  const NrbfValue* v = Member(obj, name);
  if (!v) {
    if (required) Fail(at, "missing " + std::string(name));
    return 0;
  }
  int32_t out = 0;
  ReadValue(c, *v, out, Path{&at, name});
  return out;
}

// Grows with the input: 1,000 bytes allow 65,536 + 16,000 = 81,536 units.
int64_t ReadBudget(const NrbfDocument& doc) { return 65536 + 16 * static_cast<int64_t>(doc.input_size()); }

// Wraps the root id in a reference value, so the root passes the same checks as any other object.
const NrbfObject& RootObject(ReadCtx& c, std::string_view name, const Path& at) {
  NrbfValue root;
  root.kind = NrbfValue::Kind::Ref;
  root.ref = c.doc.root_id();
  return ResolveClass(c, root, name, false, at);
}

}  // namespace lb::nrbf_detail
