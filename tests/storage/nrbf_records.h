/*
 * Holds a save built of scalars, enums, nested structs, lists, dictionaries, arrays and owned
 * pointers, and the function that fills it. Each record passes its field names and fields to a
 * visitor through NrbfMembers, and its type name comes from an NrbfInfo. The fuzz test writes
 * MakeExpected() as its seed; the interop tests write it too, and compare with it what they read.
 * The values must stay equal to those in the C# mirror.
 */
#pragma once
// Record shapes the save files use, declared for the NRBF tests. The C#
// mirror in nrbf_interop.cs declares the same types with the same values.
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/nrbf.h"

namespace lb::test {

inline constexpr const char* kLibrary = "LanternBrawl, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class Tier : int32_t { Low = 0, Mid = 3, High = 7 };
// An enum cannot carry a static member as the structs do, so its info comes from an overload
// picked by the argument's type; the value is not used.
constexpr NrbfInfo NrbfInfoOf(Tier) { return {.name = "Tier"}; }
enum class Small : uint8_t { One = 1, Two = 2 };
constexpr NrbfInfo NrbfInfoOf(Small) { return {.name = "Small"}; }

struct BigNumber {
  static constexpr NrbfInfo nrbf{.name = "BigNumber", .form = NrbfForm::Struct};
  double v = 0;
  int32_t m = 0;
  // self is a template parameter, so the same list can work on a const object and on a mutable
  // one. Here m is the visitor and the field of that name is self.m.
  static void NrbfMembers(auto& m, auto& self) {
    m("v", self.v);
    m("m", self.m);
  }
  bool operator==(const BigNumber&) const = default;
};

struct InteropSave {
  static constexpr NrbfInfo nrbf{.name = "InteropSave"};

  struct Stats {
    // In .NET type names a plus sign joins a nested type to its outer one.
    static constexpr NrbfInfo nrbf{.name = "InteropSave+Stats", .form = NrbfForm::Struct};
    int32_t level = 0;
    float speed = 0;
    Tier tier = Tier::Low;
    BigNumber power;
    static void NrbfMembers(auto& m, auto& self) {
      m("level", self.level);
      m("speed", self.speed);
      m("tier", self.tier);
      m("power", self.power);
    }
    bool operator==(const Stats&) const = default;
  };

  struct Hero {
    static constexpr NrbfInfo nrbf{.name = "InteropSave+Hero"};
    int32_t id = 0;
    std::string name;
    Stats stats;
    std::vector<int32_t> items;
    // Owning the buddy makes Hero move-only, so heroes are moved into their lists with push_back
    // and cannot be copied from a braced list.
    std::unique_ptr<Hero> buddy;
    static void NrbfMembers(auto& m, auto& self) {
      m("id", self.id);
      m("name", self.name);
      m("stats", self.stats);
      m("items", self.items);
      m("buddy", self.buddy);
    }
  };

  bool flag = false;
  uint8_t b = 0;
  int32_t i = 0;
  uint32_t u = 0;
  int64_t l = 0;
  float f = 0;
  double d = 0;
  std::string s;
  std::string empty;
  NrbfDateTime when;
  Tier tier = Tier::Low;
  BigNumber gold;
  Stats stats;
  StableList<Hero> heroes;
  StableList<Hero> noHeroes;
  std::vector<Stats> statList;
  std::vector<std::string> names;
  std::vector<int32_t> ints;
  std::vector<Tier> tiers;
  OrderedMap<Tier, int32_t> byTier;
  OrderedMap<Tier, BigNumber> goldByTier;
  OrderedMap<std::string, int32_t> counts;
  OrderedMap<int32_t, std::string> never;
  OrderedMap<Small, int32_t> bySmall;
  OrderedMap<int32_t, int32_t> many;
  NrbfArray<int32_t> arr;
  NrbfArray<std::string> strs;
  NrbfArray<double> ds;
  NrbfArray<std::unique_ptr<Hero>> heroArr;
  NrbfArray<Stats> statArr;
  std::unique_ptr<Hero> nobody;
  Hero chief;

  // A new field needs a line here as well as in the struct and in the mirror; its declaration
  // alone does not show it to the visitor.
  static void NrbfMembers(auto& m, auto& self) {
    m("flag", self.flag);
    m("b", self.b);
    m("i", self.i);
    m("u", self.u);
    m("l", self.l);
    m("f", self.f);
    m("d", self.d);
    m("s", self.s);
    m("empty", self.empty);
    m("when", self.when);
    m("tier", self.tier);
    m("gold", self.gold);
    m("stats", self.stats);
    m("heroes", self.heroes);
    m("noHeroes", self.noHeroes);
    m("statList", self.statList);
    m("names", self.names);
    m("ints", self.ints);
    m("tiers", self.tiers);
    m("byTier", self.byTier);
    m("goldByTier", self.goldByTier);
    m("counts", self.counts);
    m("never", self.never);
    m("bySmall", self.bySmall);
    m("many", self.many);
    m("arr", self.arr);
    m("strs", self.strs);
    m("ds", self.ds);
    m("heroArr", self.heroArr);
    m("statArr", self.statArr);
    m("nobody", self.nobody);
    m("chief", self.chief);
  }
};

inline InteropSave::Hero MakeHero(int32_t k) {
  InteropSave::Hero h;
  h.id = k;
  h.name = "hero " + std::to_string(k);
  // For k = 7: level 70, speed 3.5, High because 7 is odd, power {7.0e6, 7}, and below, items {7,
  // 14}.
  h.stats = {k * 10, 0.5f * static_cast<float>(k), k % 2 ? Tier::High : Tier::Mid, {1.0e6 * k, k}};
  h.items = {k, k * 2};
  return h;
}

// The values nrbf_interop.cs builds in Expected(), by the same operations
// (dictionary versions and bucket counts follow from them).
inline InteropSave MakeExpected() {
  InteropSave s;
  s.flag = true;
  s.b = 200;
  s.i = -123456;
  // Above the largest int32_t, 2147483647, so reading it as signed would turn it negative.
  s.u = 4000000000u;
  s.l = -9000000000000;
  s.f = 1.25f;
  s.d = -2.5e300;
  // UTF-8 with characters of two and three bytes, so a length in characters and one in bytes
  // differ.
  s.s = "h\xC3\xA9llo \xE2\x86\x92 w\xC3\xB6rld";
  s.when = {638505760890000000, NrbfDateKind::Local};
  s.tier = Tier::High;
  s.gold = {1.5e12, 3};
  s.stats = {12, 0.75f, Tier::Mid, {2.5, 1}};
  for (int32_t k = 0; k < 5; ++k) s.heroes.push_back(MakeHero(k));
  s.heroes[0].buddy = std::make_unique<InteropSave::Hero>(MakeHero(99));
  s.statList = {{1, 1.5f, Tier::High, {3, 4}}, {2, 2.5f, Tier::Low, {5, 6}}};
  s.names = {"a", "", "c"};
  s.tiers = {Tier::Low, Tier::High};
  // Ends as High 10 and Low 2. The detour over Mid and the overwrite must stay, because the tests
  // compare the dictionary's version and not just its contents.
  s.byTier.try_emplace(Tier::High, 1);
  s.byTier.try_emplace(Tier::Mid, 5);
  s.byTier.erase(Tier::Mid);
  s.byTier.try_emplace(Tier::Low, 2);
  s.byTier.insert_or_assign(Tier::High, 10);
  s.goldByTier.try_emplace(Tier::Low, BigNumber{1, 0});
  s.goldByTier.try_emplace(Tier::High, BigNumber{2.5, 2});
  s.counts.try_emplace("x", 1);
  // Empty again but once used, unlike never, which has no insert at all.
  s.counts.erase("x");
  s.bySmall.try_emplace(Small::Two, 2);
  for (int32_t k = 0; k < 10; ++k) s.many.insert_or_assign(k, k * k);
  s.arr = {3, 1, 4, 1, 5};
  s.strs = {"x", "y"};
  s.ds = {0.5, 1e-300};
  s.heroArr.push_back(std::make_unique<InteropSave::Hero>(MakeHero(7)));
  // Two nulls in a row between heroes 7 and 8, four slots in all; the format has a record for a
  // run of nulls.
  s.heroArr.emplace_back();
  s.heroArr.emplace_back();
  s.heroArr.push_back(std::make_unique<InteropSave::Hero>(MakeHero(8)));
  s.statArr = {{3, 3.5f, Tier::Mid, {7, 8}}};
  s.chief = MakeHero(42);
  return s;
}

}  // namespace lb::test
