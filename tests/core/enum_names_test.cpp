/*
 * Checks the tables that MakeEnumNames builds between enum values and their names. Much of it is
 * done by static_assert, so a mistake there stops the build before a test can run. The tests add
 * lookups of unknown text and values, and tables cut down with Without.
 */
#include "engine/core/enum_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

using namespace lb;

namespace {

// The fixed underlying type makes casts such as static_cast<Kind>(7) well defined, which the
// lookup of unknown values below relies on.
enum class Kind : int { None = 0, Melee = 1, Ranged = 2, Boss = 3 };

constexpr auto kKindNames = MakeEnumNames<Kind>({
    {"NONE", Kind::None},
    {"MELEE", Kind::Melee},
    {"RANGED", Kind::Ranged},
    {"BOSS", Kind::Boss},
});
// Both ends of the range are included: NONE to BOSS are four values for four entries.
static_assert(kKindNames.NamesEachOnce(Kind::None, Kind::Boss));
static_assert(kKindNames.Name(Kind::Ranged) == "RANGED");
static_assert(kKindNames.Parse("BOSS") == Kind::Boss);

// What the completeness check refuses.
constexpr auto kGap = MakeEnumNames<Kind>({{"NONE", Kind::None}, {"RANGED", Kind::Ranged}});
constexpr auto kValueTwice = MakeEnumNames<Kind>({{"NONE", Kind::None}, {"MELEE", Kind::None}});
constexpr auto kNameTwice = MakeEnumNames<Kind>({{"NONE", Kind::None}, {"NONE", Kind::Melee}});
static_assert(!kGap.NamesEachOnce(Kind::None, Kind::Ranged));
// Two entries for two values, so the count alone would pass. MELEE is missing and RANGED lies
// outside the range.
static_assert(!kGap.NamesEachOnce(Kind::None, Kind::Melee));
static_assert(!kValueTwice.NamesEachOnce(Kind::None, Kind::Melee));
// Both values are covered, but a name used twice could be parsed back to just one of them.
static_assert(!kNameTwice.NamesEachOnce(Kind::None, Kind::Melee));
static_assert(!kKindNames.NamesEachOnce(Kind::Melee, Kind::Boss), "NONE lies outside the range");

// Out of order, starting at 1: lookups do not rely on the order.
constexpr auto kShuffled = MakeEnumNames<Kind>({{"BOSS", Kind::Boss}, {"MELEE", Kind::Melee}, {"RANGED", Kind::Ranged}});
static_assert(kShuffled.NamesEachOnce(Kind::Melee, Kind::Boss));

TEST(EnumNames, NamesAndParsesByExactLetters) {
  struct Case {
    std::string_view text;
    std::optional<Kind> parsed;
  };
  // Parsing neither ignores case nor trims spaces.
  for (const Case& c : {Case{"MELEE", Kind::Melee}, Case{"NONE", Kind::None}, Case{"melee", std::nullopt},
                        Case{"MELEE ", std::nullopt}, Case{"", std::nullopt}})
    EXPECT_EQ(kKindNames.Parse(c.text), c.parsed) << c.text;
  for (const auto& [name, value] : kShuffled) {
    EXPECT_EQ(kShuffled.Name(value), name);
    EXPECT_EQ(kShuffled.Parse(name), value);
  }
  EXPECT_EQ(kShuffled.Name(Kind::None), "");
  EXPECT_NE(kShuffled.Name(Kind::None).data(), nullptr) << "an empty name is still a C string";
  // Values outside the enumerators, above and below, get an empty name and no error.
  EXPECT_EQ(kKindNames.Name(static_cast<Kind>(7)), "");
  EXPECT_EQ(kKindNames.Name(static_cast<Kind>(-1)), "");
}

TEST(EnumNames, WithoutDropsValuesAndKeepsTheOrder) {
  constexpr auto kinds = kKindNames.Without<Kind::None>();
  // Four entries less one leave three. The check from MELEE to BOSS, which failed on the full
  // table because of NONE, now holds.
  static_assert(kinds.size() == 3 && kinds.NamesEachOnce(Kind::Melee, Kind::Boss));
  EXPECT_FALSE(kinds.Parse("NONE"));
  EXPECT_FALSE(kinds.Has(Kind::None));
  std::vector<std::string_view> names;
  for (const auto& [name, value] : kinds) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"MELEE", "RANGED", "BOSS"}));
  constexpr auto ranged = kKindNames.Without<Kind::None, Kind::Melee, Kind::Boss>();
  EXPECT_EQ(ranged.size(), 1u);
  EXPECT_EQ(ranged.Name(Kind::Ranged), "RANGED");
}

}  // namespace
