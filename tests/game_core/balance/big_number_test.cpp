/*
 * Checks a number type that pairs a mantissa with a power-of-1000 exponent, so that BigNumber(1.5,
 * 1) stands for 1500. The tests write it as text and read it back, calculate with it, turn it into
 * plain numbers and compare it, with zero, negative, infinite and NaN inputs among them.
 * ExpectFields looks at the stored pair, while the type's own operators look at the amount. The
 * constructor stores its arguments as given, so a test can build forms that addition would have
 * changed, such as 5000 with exponent 0.
 */
#include "game/core/balance/big_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const char* const kInfText = "\xE2\x88\x9E";

// Compares the stored pair exactly instead of using BigNumber's ==, which calls 1000 with exponent
// 0 and 1 with exponent 1 equal. A result that is right in amount but in the wrong form therefore
// fails here.
void ExpectFields(const BigNumber& x, double v, int m) {
  EXPECT_EQ(x.v, v);
  EXPECT_EQ(x.m, m);
}

// Every text form of one stored value.
struct TextCase {
  double v;
  int m;
  const char* main;     // ToStringMain
  const char* text;     // ToString
  const char* debug;    // ToStringDebug
  const char* text2;    // ToString2
  const char* charFmt;  // ToCharacterFormat
};

// Row 12345678 shows how the forms differ. As 12.345678 million it becomes 12.35M in ToStringMain
// with two decimals, 12.3M in ToString with one, and 12.34M in ToString2, where the further digits
// are cut. Past the last suffix the exponent is written as a power of ten: 38 x 3 = 114 gives
// 1.5e114.
TEST(BigNumberText, EveryFormMatchesTheRulesToTheCharacter) {
  const std::vector<TextCase> cases = {
      {999, 0, "999", "999", "999.00", "999", "999 "},
      {1.5, 1, "1.50K", "1.5K", "1.50K", "1500", "1.5 K"},
      {123.46, 2, "123.5M", "123M", "123.46M", "123M", "123 M"},
      {1.56, 1, "1.56K", "1.6K", "1.56K", "1560", "1.56 K"},
      {250.4, 3, "250.4B", "250B", "250.40B", "250B", "250 B"},
      {12, 0, "12", "12", "12.00", "12", "12 "},
      // Built from a plain number and never normalised: the texts normalise a copy.
      {5000, 0, "5.00K", "5.0K", "5.00K", "5000", "5 K"},
      {1234567.891, 0, "1.23M", "1.2M", "1.23M", "1234567", "1.23 M"},
      {12345678, 0, "12.35M", "12.3M", "12.35M", "12.34M", "12.3 M"},
      // Zero left with an exponent by a scaling.
      {0, 3, "0", "0", "0.00", "0", "0 "},
      // A negative amount is shown whole, grouped, without suffix.
      {-5, 2, "-5,000,000", "-5,000,000", "-5,000,000.00", "-5000000", "-50 "},
      {-1234567.5, 0, "-1,234,568", "-1,234,568", "-1,234,567.50", "-1234567", "-12 "},
      // The format is chosen before rounding, so rounding can reach 1,000.
      {999.96, 1, "1,000.0K", "1,000K", "999.96K", "999960", "999 K"},
      {999.6, 1, "999.6K", "1,000K", "999.60K", "999600", "999 K"},
      {99.99, 1, "99.99K", "100.0K", "99.99K", "99990", "99.9 K"},
      {100, 1, "100.0K", "100K", "100.00K", "100000", "100 K"},
      // Number formats round the 15-digit decimal form half away from zero;
      // the character forms round the double half to even.
      {1.005, 1, "1.01K", "1.0K", "1.01K", "1004", "1 K"},
      {0.5, 0, "1", "1", "0.50", "0", "0.5 "},
      {2.5, 0, "3", "3", "2.50", "2", "2.5 "},
      // Rounded mantissas that reach 1000 carry into the next suffix.
      {999.999, 1, "1,000.0K", "1,000K", "1,000.00K", "999999", "1 M"},
      {999.9996, 2, "1,000.0M", "1,000M", "1,000.00M", "1B", "1 B"},
      // Suffix table ends and the fallback past it.
      {1, 12, "1.00AA", "1.0AA", "1.00AA", "1AA", "1 AA"},
      {1, 37, "1.00AZ", "1.0AZ", "1.00AZ", "1AZ", "1 AZ"},
      {1.5, 38, "1.50e114", "1.5e114", "1.50e114", "1.5e114", "1.5 e114"},
      // A negative exponent is the plain fraction it stands for.
      {5, -1, "0", "0", "0.01", "5", "0 "},
      {kInf, 4, kInfText, kInfText, kInfText, kInfText, "\xE2\x88\x9E "},
      {std::nan(""), 0, "NaN", "NaN", "NaN", "NaN", "NaN "},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "v=" << c.v << " m=" << c.m);
    const BigNumber x(c.v, c.m);
    EXPECT_EQ(x.ToStringMain(), c.main);
    EXPECT_EQ(x.ToString(), c.text);
    EXPECT_EQ(x.ToStringDebug(), c.debug);
    EXPECT_EQ(x.ToString2(), c.text2);
    EXPECT_EQ(x.ToCharacterFormat(), c.charFmt);
    // The text forms leave the value itself unchanged.
    EXPECT_EQ(x.m, c.m);
  }
}

TEST(BigNumberText, SuffixTableRunsFromKToAz) {
  const char* expected[] = {"", "K", "M", "B", "T", "Q", "A", "S", "C", "O", "N", "D"};
  for (int e = 0; e < 12; ++e) EXPECT_STREQ(BigNumber::sRank[e], expected[e]) << e;
  for (int e = 12; e < 38; ++e) {
    // Braces pick the constructor that takes a list of characters; round brackets would ask for 65
    // copies of the second one. The cast is needed because the sum is an int, which braces refuse
    // to narrow.
    const std::string two{'A', static_cast<char>('A' + e - 12)};
    EXPECT_EQ(BigNumber::sRank[e], two) << e;
  }
}

TEST(BigNumberParse, ReadsCharacterFormatIncludingTwoLetterSuffixes) {
  struct Case {
    const char* text;
    double v;
    int m;
  };
  const std::vector<Case> cases = {
      {"1.5 K", 1.5, 1}, {"12 ", 12, 0},       {" 7.25 B ", 7.25, 3},
      {"3 A", 3, 6},     {"2.5 AA", 2.5, 12}, {"4 AS", 4, 30},  // "AS" is not "S" or "A"
      {"3 AZ", 3, 37},   {"1.5 e114", 1.5, 38}, {"5000", 5000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectFields(BigNumber::ParseFromCharacterFormat(c.text), c.v, c.m);
  }
  EXPECT_EQ(BigNumber::ParseFromCharacterFormat("\xE2\x88\x9E ").v, kInf);
  ExpectFields(BigNumber("1.5 K"), 1.5, 1);
}

TEST(BigNumberParse, RoundTripsWhatToCharacterFormatWrites) {
  // Each value has at most three significant digits, because ToCharacterFormat drops later ones:
  // 1.234567 million is written 1.23 M and could not come back equal. Exponent 14 is written AC,
  // 36 AY and 40 e120.
  for (BigNumber x : {BigNumber(1.5, 1), BigNumber(42.5, 14), BigNumber(7, 0), BigNumber(3.5, 36), BigNumber(2, 40)}) {
    BigNumber back = BigNumber::ParseFromCharacterFormat(x.ToCharacterFormat());
    EXPECT_EQ(back, x) << x.ToCharacterFormat();
  }
}

TEST(BigNumberParse, RejectsTextThatIsNoAmount) {
  for (const char* bad : {"", "K", "abc", "1.5 KK", "1,5 K", "1.5 X"})
    EXPECT_THROW(BigNumber::ParseFromCharacterFormat(bad), std::invalid_argument) << bad;
}

TEST(BigNumberArithmetic, ResultsAreInNormalForm) {
  ExpectFields(BigNumber(5000) + 0, 5, 1);
  ExpectFields(BigNumber(0.0, 3) + 0, 0, 0);
  ExpectFields(BigNumber(1.0, 1) - BigNumber(2.0, 1), -1000, 0);
  ExpectFields(-BigNumber(5.0, 2), -5000000, 0);
  ExpectFields(BigNumber(5.0, 2) / BigNumber(2.0, 1), 2.5, 1);
  ExpectFields(BigNumber(2.0, 3) * BigNumber(600.0, 1), 1.2, 5);
  ExpectFields(BigNumber(500.0, 1) + BigNumber(700.0, 1), 1.2, 2);
  ExpectFields(BigNumber(1.0, 2) + BigNumber(500.0, 1), 1.5, 2);
  // An operand far below the other leaves it unchanged.
  ExpectFields(BigNumber(1.0, 20) + BigNumber(1.0, 0), 1, 20);
  const BigNumber negative = BigNumber(3.0, 0) - BigNumber(2.0, 20);
  EXPECT_EQ(negative.m, 0);
  EXPECT_NEAR(negative.v / -2e60, 1.0, 1e-14);
  // Scalings and sqrt do not normalise.
  ExpectFields(BigNumber(5.0, 2).multiplyWithFloat(0.0f), 0, 2);
  ExpectFields(BigNumber(5.0, 2).multiplyInt(300), 1500, 2);
  // An odd exponent cannot be halved, so one factor of 1000 moves into the mantissa first: 4 at
  // exponent 3 becomes 4000 at exponent 2, whose root is 63.2 at exponent 1.
  ExpectFields(BigNumber(4.0, 3).sqrt(), std::sqrt(4000.0), 1);
  ExpectFields(BigNumber(4.0, 4).sqrt(), 2, 2);
}

// Powers 0 and -2 give 1. Cubing 20 at exponent 2 gives 8000 at exponent 6, stored as 8 at
// exponent 7. A first power still normalises, so 5000 comes back as 5 at exponent 1.
TEST(BigNumberArithmetic, PowFollowsItsSteps) {
  ExpectFields(BigNumber(7.0, 3).pow(0), 1, 0);
  ExpectFields(BigNumber(7.0, 3).pow(-2), 1, 0);
  ExpectFields(BigNumber::ZERO.pow(3), 0, 0);
  ExpectFields(BigNumber(50).pow(2), 2.5, 1);
  ExpectFields(BigNumber(5000).pow(1), 5, 1);
  ExpectFields(BigNumber(2.0, 1).pow(3), 8, 3);
  ExpectFields(BigNumber(20.0, 2).pow(3), 8, 7);
}

TEST(BigNumberArithmetic, NamedAndPermanentVariants) {
  BigNumber a(2.0, 1);
  ExpectFields(a.add(BigNumber(3.0, 1)), 5, 1);
  ExpectFields(a, 2, 1);
  ExpectFields(a.addPermanent(BigNumber(3.0, 1)), 5, 1);
  ExpectFields(a, 5, 1);
  a.multiplyPermanent(BigNumber(300));
  ExpectFields(a, 1.5, 2);
  a.powPernament(2);
  ExpectFields(a, 2.25, 4);
  a.sqrtPermanent();
  ExpectFields(a, 1.5, 4);
  BigNumber c;
  ExpectFields(c.CopyData(a), 1.5, 4);
}

// Amounts outside the integer range end at its limits, as 3e12 does for 32 bits, and NaN becomes
// 0; a bare C++ cast would be undefined for both. Fractions are cut toward zero, -2.7 giving -2.
TEST(BigNumberConversion, MultipliesOutAndSaturates) {
  EXPECT_EQ(BigNumber(3.0, 4).ToInt(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(BigNumber(-3.0, 4).ToInt(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(BigNumber(1.5, 1).ToInt(), 1500);
  EXPECT_EQ(BigNumber(-2.7, 0).ToInt(), -2);
  EXPECT_EQ(BigNumber(std::nan(""), 0).ToInt(), 0);
  EXPECT_EQ(BigNumber(3.0, 4).ToLong(), 3000000000000LL);
  EXPECT_EQ(BigNumber(5.0, -1).ToDouble(), 5.0);  // a negative exponent is left alone
  EXPECT_EQ(BigNumber(1.0, 200).ToDouble(), kInf);
  // Rounds the amount, not the mantissa, to whole units: 1234.5678 becomes 1235, stored as 1.235
  // at exponent 1. Ties go to the even number. At exponent 7 whole units would need 21 decimals,
  // and the expected value shows the rounding held at 15.
  ExpectFields(BigNumber(1.2345678, 1).RoundToInt(), 1.235, 1);
  ExpectFields(BigNumber(2.5, 0).RoundToInt(), 2, 0);
  ExpectFields(BigNumber(3.5, 0).RoundToInt(), 4, 0);
  ExpectFields(BigNumber(1.23456789012345678, 7).RoundToInt(), 1.234567890123457, 7);
}

TEST(BigNumberCompare, ComparesValuesNotStoredForms) {
  // Equal amounts stored in different forms are equal, not unordered.
  const BigNumber a(1000.0, 0), b(1.0, 1);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_FALSE(a > b);
  EXPECT_FALSE(a < b);
  EXPECT_TRUE(a >= b);
  EXPECT_TRUE(a <= b);
  EXPECT_TRUE(a.Equals(b));
  // Equal amounts must hash alike, or a hashed container would file 1000 and 1K as two keys.
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

  struct Order {
    BigNumber lo, hi;
  };
  const std::vector<Order> ordered = {
      {BigNumber(999.0, 1), BigNumber(1.0, 2)},
      {BigNumber(5.0, 0), BigNumber(0.01, 1)},      // 5 < 10, unnormalised right side
      {BigNumber(-5.0, 2), BigNumber(1.0, 0)},      // -5,000,000 < 1
      {BigNumber(-5.0, 3), BigNumber(-4.0, 3)},
      {BigNumber(0.0, 200), BigNumber(1.0, 0)},     // zero with a huge exponent
      {BigNumber(1.0, -1), BigNumber(0.5, 0)},      // 0.001 < 0.5
      {BigNumber(7.0, 30), BigNumber(kInf, 1)},
      {BigNumber(-kInf, 0), BigNumber(-1.0, 40)},
  };
  for (const Order& o : ordered) {
    SCOPED_TRACE(o.lo.ToStringDebug() + " < " + o.hi.ToStringDebug());
    EXPECT_TRUE(o.lo < o.hi);
    EXPECT_TRUE(o.hi > o.lo);
    EXPECT_TRUE(o.lo <= o.hi);
    EXPECT_FALSE(o.lo >= o.hi);
    EXPECT_FALSE(o.lo == o.hi);
  }
  EXPECT_TRUE(BigNumber(0.0, 3) == BigNumber::ZERO);
  EXPECT_TRUE(BigNumber(kInf, 3) == BigNumber(kInf, 9));
}

TEST(BigNumberCompare, NanIsNeverEqualNorOrdered) {
  const BigNumber nan(std::nan(""), 0), one(1);
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < one);
  EXPECT_FALSE(nan > one);
  EXPECT_FALSE(nan <= one);
  EXPECT_FALSE(nan >= one);
}

TEST(BigNumberCompare, MaxAndMinOfEqualValuesReturnTheArgument) {
  // The two hold the same amount in different forms, so the stored pair reveals which one came
  // back.
  const BigNumber receiver(1000.0, 0), argument(1.0, 1);
  ExpectFields(receiver.max(argument), 1, 1);
  ExpectFields(receiver.min(argument), 1, 1);
  ExpectFields(BigNumber(2.0, 1).max(BigNumber(3)), 2, 1);
  ExpectFields(BigNumber(2.0, 1).min(BigNumber(3)), 3, 0);
  ExpectFields(BigNumber::Clamp(BigNumber(5.0, 2), BigNumber(1), BigNumber(2.0, 1)), 2, 1);
  ExpectFields(BigNumber::Clamp(BigNumber(-5), BigNumber(1), BigNumber(2.0, 1)), 1, 0);
}

TEST(BigNumberNonFinite, NormalisingEndsAndInfinityStaysInfinite) {
  // Dividing infinity by 1000 gives infinity again, so a loop that waits for a mantissa below 1000
  // would not end. Negative infinity goes to exponent 0 as other negative amounts do.
  ExpectFields(BigNumber(kInf, 3).Normalize(), kInf, 3);
  ExpectFields(BigNumber(-kInf, 3).Normalize(), -kInf, 0);
  EXPECT_EQ((BigNumber(kInf, 0) + BigNumber(1.0, 5)).v, kInf);
  EXPECT_EQ((BigNumber(kInf, 2) * BigNumber(2)).v, kInf);
  EXPECT_EQ(BigNumber(kInf, 1).pow(3).v, kInf);
  EXPECT_TRUE(std::isnan((BigNumber(kInf, 0) - BigNumber(kInf, 0)).v));
  // Division by zero follows IEEE arithmetic and still ends.
  EXPECT_EQ((BigNumber(1.0, 2) / BigNumber::ZERO).v, kInf);
  // A mantissa that overflows while normalising far exponents.
  ExpectFields(BigNumber(-1.0, 1000000).Normalize(), -kInf, 0);
  ExpectFields(BigNumber(0.0, 2000000000).Normalize(), 0, 0);
}

}  // namespace
