/*
 * Round-trips an InteropSave through NrbfWrite and NrbfRead, comparing values and bytes, and looks
 * inside the written stream through NrbfDocument. Streams of other shapes are built record by
 * record with NrbfEncoder; there the order of calls is the stream itself, and the test must keep
 * the object ids consistent. Read failures go through ReadError, which turns a thrown NrbfError
 * into text to search. The map and list types used by the saved records are also tested on their
 * own, since their counters and order end up in the stream.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/storage/nrbf_records.h"

namespace lb::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Follows a reference member by name to the object it points to. The EXPECTs only record a failure
// and carry on; a negative index becomes huge after the cast, so at() throws instead of reading
// out of range. Callers keep doc alive while they use the result.
const NrbfObject& Member(const NrbfDocument& doc, const NrbfObject& obj, std::string_view name) {
  int i = obj.meta->Find(name);
  EXPECT_GE(i, 0) << name;
  const NrbfValue& v = obj.values.at(static_cast<size_t>(i));
  EXPECT_EQ(v.kind, NrbfValue::Kind::Ref) << name;
  return *doc.Find(v.ref);
}

TEST(Nrbf, RoundTripKeepsValuesAndBytes) {
  InteropSave s = MakeExpected();
  Bytes first = NrbfWrite(s, kLibrary);
  // Writing must be repeatable, or comparing bytes after the round trip would prove nothing.
  EXPECT_EQ(NrbfWrite(s, kLibrary), first);
  InteropSave back = NrbfRead<InteropSave>(first);
  EXPECT_EQ(NrbfWrite(back, kLibrary), first);

  EXPECT_EQ(back.s, s.s);
  // 4000000000 is above the int32_t maximum of 2147483647, so a signed reading would not match.
  EXPECT_EQ(back.u, 4000000000u);
  EXPECT_EQ(back.when, s.when);
  EXPECT_EQ(back.stats, s.stats);
  // ASSERT stops the test here, because the lines below index heroes up to 3.
  ASSERT_EQ(back.heroes.size(), 5u);
  ASSERT_NE(back.heroes[0].buddy, nullptr);
  EXPECT_EQ(back.heroes[0].buddy->name, "hero 99");
  EXPECT_EQ(back.heroes[3].items, (std::vector<int32_t>{3, 6}));
  EXPECT_EQ(back.heroes[1].buddy, nullptr);
  EXPECT_EQ(back.nobody, nullptr);
  ASSERT_EQ(back.heroArr.size(), 4u);
  EXPECT_EQ(back.heroArr[1], nullptr);
  EXPECT_EQ(back.heroArr[3]->id, 8);
  // Copying into a vector makes the comparison depend on iteration order as well as on content.
  std::vector<std::pair<Tier, int32_t>> by_tier(back.byTier.begin(), back.byTier.end());
  EXPECT_EQ(by_tier, (std::vector<std::pair<Tier, int32_t>>{{Tier::High, 10}, {Tier::Low, 2}}));
  // Change counters and table sizes are restored along with the entries.
  EXPECT_EQ(back.many.version(), 10);
  EXPECT_EQ(back.many.bucket_count(), 17);
  EXPECT_EQ(back.counts.bucket_count(), 3);
  EXPECT_EQ(back.never.bucket_count(), 0);
}

// The shapes the standard formatter gives these members.
TEST(Nrbf, StreamHasTheFormattersShapes) {
  Bytes bytes = NrbfWrite(MakeExpected(), kLibrary);
  NrbfDocument doc = NrbfDocument::Parse(bytes);
  const NrbfObject& root = *doc.Find(doc.root_id());
  EXPECT_EQ(root.meta->name, "InteropSave");

  const NrbfObject& heroes = Member(doc, root, "heroes");
  EXPECT_EQ(heroes.meta->members, (std::vector<std::string>{"_items", "_size", "_version"}));
  EXPECT_EQ(Member(doc, heroes, "_items").length, 8);  // 5 elements grow the capacity 4 -> 8
  // rfind with position 0 can only match at the start, so a result of 0 means that the name begins
  // with this text; the rest is left unchecked.
  EXPECT_EQ(heroes.meta->name.rfind("System.Collections.Generic.List`1[[InteropSave+Hero, LanternBrawl, Version=1.0.0.0", 0), 0u);
  // An empty list still refers to an array, of length 0, and not to null.
  EXPECT_EQ(Member(doc, Member(doc, root, "noHeroes"), "_items").length, 0);

  // never has no buckets and is written without KeyValuePairs. counts has 3 buckets and keeps that
  // member, at index 3, although its array is empty.
  const NrbfObject& never = Member(doc, root, "never");
  EXPECT_EQ(never.meta->members, (std::vector<std::string>{"Version", "Comparer", "HashSize"}));
  const NrbfObject& counts = Member(doc, root, "counts");
  EXPECT_EQ(counts.meta->Find("KeyValuePairs"), 3);
  EXPECT_EQ(Member(doc, counts, "KeyValuePairs").length, 0);
  // The comparer class depends on the key type: Tier, Small and string keys each give a different
  // one.
  EXPECT_EQ(Member(doc, Member(doc, root, "byTier"), "Comparer").meta->name.rfind("System.Collections.Generic.EnumEqualityComparer`1[[Tier,", 0), 0u);
  EXPECT_EQ(Member(doc, Member(doc, root, "bySmall"), "Comparer").meta->name.rfind("System.Collections.Generic.ObjectEqualityComparer`1[[Small,", 0), 0u);
  EXPECT_EQ(Member(doc, Member(doc, root, "counts"), "Comparer").meta->name.rfind("System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib", 0), 0u);

  const NrbfObject& tier = Member(doc, root, "tier");  // enums are inline classes with value__
  EXPECT_EQ(tier.meta->members, (std::vector<std::string>{"value__"}));
  EXPECT_EQ(tier.values[0].prim, NrbfPrim::Int32);
  EXPECT_EQ(tier.values[0].bits, 7u);
  // A date is stored inline as a primitive, so Member, which expects a reference, cannot fetch it.
  const NrbfValue& when = root.values[static_cast<size_t>(root.meta->Find("when"))];
  EXPECT_EQ(when.prim, NrbfPrim::DateTime);
  EXPECT_EQ(when.bits >> 62, 2u);  // local kind
  // The kind sits in the top two bits and has to be masked off before the ticks can be compared.
  EXPECT_EQ(when.bits & NrbfDateTime::kTicksMask, 638505760890000000u);
}

// Measured on Mono's dictionary: version after each step, bucket count, order.
TEST(OrderedMapTest, FollowsTheStandardDictionary) {
  OrderedMap<std::string, int> d;
  auto order = [&] {
    std::string out;
    for (const auto& [k, v] : d) out += k + ",";
    return out;
  };
  EXPECT_EQ(d.version(), 0);
  EXPECT_EQ(d.bucket_count(), 0);
  // The first insert creates the table. Overwriting a key counts as a change (version 2), so does
  // a successful erase (3), a failed erase does not, and clear makes it 4.
  d.insert_or_assign("a", 1);
  EXPECT_EQ(std::make_pair(d.version(), d.bucket_count()), std::make_pair(1, 3));
  d.insert_or_assign("a", 2);
  EXPECT_EQ(d.version(), 2);
  EXPECT_TRUE(d.erase("a"));
  EXPECT_FALSE(d.erase("zz"));
  EXPECT_EQ(d.version(), 3);
  d.clear();
  EXPECT_EQ(d.version(), 4);
  d.try_emplace("b", 1);
  d.try_emplace("c", 2);
  d.try_emplace("e", 2);
  EXPECT_EQ(d.version(), 7);
  d.erase("b");
  d.try_emplace("f", 3);  // takes the freed place
  // b was the first entry, so f is visited first although it was inserted last. The erase and the
  // insert took the version from 7 to 9.
  EXPECT_EQ(order(), "f,c,e,");
  EXPECT_EQ(d.version(), 9);
  d.clear();
  EXPECT_EQ(std::make_pair(d.version(), d.bucket_count()), std::make_pair(10, 3));
  // Each count is one more than the previous table holds: the 4th entry outgrows 3 buckets, the
  // 8th outgrows 7, the 18th 17 and the 38th 37.
  const std::pair<int, int> growth[] = {{4, 7}, {8, 17}, {18, 37}, {38, 89}};
  int n = 0;
  for (auto [count, buckets] : growth) {
    // n carries over between rows, so only missing keys are added, and each new key raises the
    // version by one from 10.
    for (; n < count; ++n) d.insert_or_assign("k" + std::to_string(n), n);
    EXPECT_EQ(d.bucket_count(), buckets) << count;
    EXPECT_EQ(d.version(), 10 + count);
  }
  int& value = d.at("k0");
  for (int i = 0; i < 500; ++i) d.try_emplace("m" + std::to_string(i), i);
  EXPECT_EQ(&value, d.find("k0"));  // values keep their address
  // Past the table: the next prime p with (p - 1) % 101 != 0.
  EXPECT_EQ(nrbf_detail::DictionaryPrime(7199370), 7199371);
}

TEST(StableListTest, ElementsKeepTheirAddress) {
  StableList<InteropSave::Hero> list;
  InteropSave::Hero& first = list.push_back(MakeHero(1));
  for (int i = 0; i < 1000; ++i) list.push_back(MakeHero(i));
  // Inserting in front moves first from index 0 to 1 and the erase moves it back; its address must
  // not change with the index.
  list.insert(0, MakeHero(-1));
  EXPECT_EQ(&first, &list[1]);
  list.erase(0);
  EXPECT_EQ(&first, &list[0]);
  EXPECT_EQ(first.id, 1);
}

// SaveV1, SaveV2 and SaveWrongType share the stream name Save, so a stream written from one can be
// offered to another.
struct SaveV1 {
  static constexpr NrbfInfo nrbf{.name = "Save"};
  int32_t kept = 0;
  std::string dropped;
  static void NrbfMembers(auto& m, auto& self) {
    m("kept", self.kept);
    m("dropped", self.dropped);
  }
};
struct SaveV2 {
  static constexpr NrbfInfo nrbf{.name = "Save"};
  // The default is not zero, so a member that the reader cleared would be noticed.
  int32_t added = 77;
  int32_t kept = 0;
  static void NrbfMembers(auto& m, auto& self) {
    m("added", self.added);
    m("kept", self.kept);
  }
};
struct SaveWrongType {
  static constexpr NrbfInfo nrbf{.name = "Save"};
  int64_t kept = 0;
  static void NrbfMembers(auto& m, auto& self) { m("kept", self.kept); }
};

TEST(Nrbf, MapsMembersByName) {
  SaveV1 v1{5, "old"};
  // dropped has no place in SaveV2 and is skipped; added is not in the stream and keeps its 77.
  SaveV2 v2 = NrbfRead<SaveV2>(NrbfWrite(v1, kLibrary));
  EXPECT_EQ(v2.kept, 5);
  EXPECT_EQ(v2.added, 77);
}

// Only NrbfError is turned into text. Another exception type escapes, so the callers also pin down
// the type of the error.
std::string ReadError(std::span<const uint8_t> bytes) {
  try {
    NrbfRead<InteropSave>(bytes);
  } catch (const NrbfError& e) {
    return e.what();
  }
  return "no error";
}

TEST(Nrbf, ForeignAndMistypedStreamsFailClearly) {
  Bytes other = NrbfWrite(SaveV1{5, "x"}, kLibrary);
  EXPECT_NE(ReadError(other).find("expected InteropSave, found Save"), std::string::npos) << ReadError(other);
  try {
    NrbfRead<SaveWrongType>(other);
    FAIL() << "no error";
  } catch (const NrbfError& e) {
    EXPECT_EQ(e.where(), "at Save.kept");
    EXPECT_NE(std::string(e.what()).find("expected System.Int64, found System.Int32"), std::string::npos) << e.what();
  }
}

TEST(Nrbf, GarbageAndTruncatedStreamsFailClearly) {
  Bytes good = NrbfWrite(MakeExpected(), kLibrary);
  // Covers each length from empty to one byte short. ASSERT stops at the first bad prefix instead
  // of reporting them all.
  for (size_t n = 0; n < good.size(); ++n) {
    std::string error = ReadError(std::span(good.data(), n));
    ASSERT_NE(error, "no error") << "prefix " << n;
  }
  EXPECT_NE(ReadError(std::span(good.data(), good.size() - 1)).find("truncated stream (no MessageEnd record)"), std::string::npos);
  // The searched text ends after the 9, so any offset starting with that digit matches.
  EXPECT_NE(ReadError(std::span(good.data(), 100)).find("exceeds the bytes left (at byte 9"), std::string::npos)
      << ReadError(std::span(good.data(), 100));
  const Bytes garbage[] = {{}, {0x42}, Bytes(64, 0xff), {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 2, 0, 0, 0, 0, 0, 0, 0, 11}};
  for (const Bytes& g : garbage) EXPECT_NE(ReadError(g), "no error");
}

// Hand-made streams that claim far more than they hold.
TEST(Nrbf, HostileCountsAreRefused) {
  auto finish = [](NrbfEncoder& e) { return e.Finish(); };
  {
    NrbfEncoder e;  // a primitive array longer than the file
    e.Header(1);
    // At 8 bytes an element this claims about 16 GiB, and no element follows.
    e.ArrayPrimitive(1, 0x7fffffff, NrbfPrim::Int64);
    EXPECT_NE(ReadError(finish(e)).find("array length exceeds the bytes left"), std::string::npos);
  }
  {
    NrbfEncoder e;  // a list whose size is two billion nulls from one record
    e.Header(1);
    NrbfTypeRef items{NrbfBin::Class, NrbfPrim::None, "InteropSave+Hero[]", kLibrary};
    NrbfTypeRef i32{NrbfBin::Primitive, NrbfPrim::Int32, "System.Int32", {}};
    NrbfTypeRef list{NrbfBin::SystemClass, NrbfPrim::None, "System.Collections.Generic.List`1[[InteropSave+Hero, x]]", {}};
    // Values follow their class record in member order: object 1 refers to list 2, whose _items
    // refers to array 3.
    e.ClassRecord(1, {"InteropSave", kLibrary, {"heroes"}, {list}});
    e.MemberReference(2);
    e.ClassRecord(2, {list.name, {}, {"_items", "_size", "_version"}, {items, i32, i32}});
    e.MemberReference(3);
    e.I32(0x7ffffff0);
    e.I32(0);
    e.ArrayOf(3, 0x7ffffff0, {NrbfBin::Class, NrbfPrim::None, "InteropSave+Hero", kLibrary});
    // One short record stands for all 2147483632 elements, so the length cannot be judged by the
    // bytes left, as it is for primitives.
    e.Nulls(0x7ffffff0);
    EXPECT_NE(ReadError(finish(e)).find("expands far beyond its size"), std::string::npos);
  }
  {
    NrbfEncoder e;  // a hero that is its own buddy
    e.Header(1);
    NrbfTypeRef hero{NrbfBin::Class, NrbfPrim::None, "InteropSave+Hero", kLibrary};
    e.ClassRecord(1, {"InteropSave", kLibrary, {"chief"}, {hero}});
    e.MemberReference(2);
    e.ClassRecord(2, {"InteropSave+Hero", kLibrary, {"buddy"}, {hero}});
    // Object 2 refers to itself, so following buddy never reaches an end and only a depth limit
    // stops it.
    e.MemberReference(2);
    EXPECT_NE(ReadError(finish(e)).find("nested too deeply"), std::string::npos);
  }
  {
    NrbfEncoder e;  // inline structs nested without end
    e.Header(1);
    NrbfTypeRef obj{NrbfBin::Object, NrbfPrim::None, {}, {}};
    // Each record is the value of x in the one before it, which gives 200 levels with no innermost
    // value.
    for (int i = 0; i < 200; ++i) e.ClassRecord(i + 1, {"InteropSave", kLibrary, {"x"}, {obj}});
    EXPECT_NE(ReadError(finish(e)).find("nested too deeply"), std::string::npos);
  }
}

// Streams written by others use records our writer does not: forward
// references, untyped members with boxed primitives, null runs.
TEST(Nrbf, ReadsOtherRecordKinds) {
  NrbfEncoder e;
  e.Header(1);
  NrbfTypeRef obj{NrbfBin::Object, NrbfPrim::None, {}, {}};
  NrbfTypeRef strs{NrbfBin::StringArray, NrbfPrim::None, {}, {}};
  e.ClassRecord(1, {"InteropSave", kLibrary, {"i", "s", "strs", "unknown"}, {obj, obj, strs, obj}});
  e.U8(8);  // MemberPrimitiveTyped Int32
  e.U8(8);
  e.I32(-5);
  e.MemberReference(7);  // defined further on
  e.MemberReference(8);
  // The value of unknown must be consumed to its last byte, or the string record after it would be
  // read from the wrong place.
  e.U8(8);
  e.U8(6);
  e.F64(1.0);
  e.U8(6);
  e.I32(7);
  e.Text("forward");
  e.U8(16);  // ArraySingleObject, read into a string array
  e.I32(8);
  e.I32(3);
  // The run fills elements 0 and 1 and the reference fills element 2, which makes up the length of
  // 3. The nulls become empty strings.
  e.Nulls(2);
  e.MemberReference(7);
  InteropSave s = NrbfRead<InteropSave>(e.Finish());
  EXPECT_EQ(s.i, -5);
  EXPECT_EQ(s.s, "forward");
  EXPECT_EQ(s.strs, (NrbfArray<std::string>{"", "", "forward"}));
}

}  // namespace
}  // namespace lb::test
