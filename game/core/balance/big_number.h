#pragma once
// The number type of every amount that can outgrow a machine integer: gold,
// crystal, energy, hit points, damage, prices. A double mantissa v and an
// exponent of 1000, value v x 1000^m.
//
// Normal form: m >= 0; 1 <= v < 1000 when m > 0; when m = 0, v < 1000 and may
// be below 1 or negative (a negative amount always has m = 0). Values built
// from plain numbers keep m = 0 until an operator normalises them.
//
// Where this type differs from a plain reading of its rules, on purpose:
// - Comparisons (== included) compare values, not stored fields: 1000 with
//   m = 0 equals 1 with m = 1. Both sides are normalised first, then aligned.
// - A non-finite mantissa stops normalising: infinity keeps its exponent, and
//   every text form shows it as "∞" (or "-∞", "NaN") without a suffix.
// - Past "AZ" (exponent 37) the suffix is the power of ten, "e114" for
//   exponent 38; a negative exponent is shown as the plain value it stands for.
// - ParseFromCharacterFormat reads the longest suffix at the end of the text,
//   so two-letter suffixes ("AA") are not mistaken for one-letter ones ("A").
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/nrbf.h"

class BigNumber {
 public:
  double v = 0.0;
  int32_t m = 0;

  // Saved as a .NET struct of its two fields, mantissa first.
  static constexpr lb::NrbfInfo nrbf{.name = "BigNumber", .form = lb::NrbfForm::Struct};
  static void NrbfMembers(auto& f, auto& self) {
    f("v", self.v);
    f("m", self.m);
  }

  // Suffixes by exponent, "" for 0, "K" for 1 ... "AZ" for 37.
  static const std::array<const char*, 38> sRank;
  static const BigNumber ZERO;

  constexpr BigNumber() = default;
  // From any plain number: v = the number as a double, m = 0 (not normalised).
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  constexpr BigNumber(T value) : v(static_cast<double>(value)), m(0) {}
  constexpr BigNumber(double _v, int _m) : v(_v), m(_m) {}
  explicit BigNumber(std::string_view value) : BigNumber(ParseFromCharacterFormat(value)) {}
  BigNumber(std::string_view value, int radix) : BigNumber(ParseFromCharacterFormat(value)) {}

  static BigNumber ParseFromDouble(double value) { return BigNumber(value, 0); }
  static BigNumber ParseFromFloat(float value) { return BigNumber(static_cast<double>(value), 0); }
  static BigNumber Init(uint64_t value) { return BigNumber(static_cast<double>(value), 0); }
  BigNumber& CopyData(const BigNumber& val) {
    *this = val;
    return *this;
  }

  // Conversions: v times 1000 once per unit of a positive m (a zero or
  // negative m leaves v as it is). Integers saturate; NaN gives 0.
  int32_t ToInt() const;
  int64_t ToLong() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  double ToDouble() const;
  // v rounded to 3 x min(m, 5) decimals, ties to even; m unchanged.
  BigNumber RoundToInt() const;

  // The normal form of this value; the receiver is unchanged.
  BigNumber Normalize() const {
    BigNumber r = *this;
    NormalizeInPlace(r.v, r.m);
    return r;
  }

  // Named arithmetic; the release flags are accepted and ignored. The
  // Permanent variants overwrite the receiver and return it.
  BigNumber add(const BigNumber& amount, bool isReleaseVal = false) const;
  BigNumber subtract(const BigNumber& amount, bool isRelease = false) const;
  BigNumber multiply(const BigNumber& amount, bool isReleaseVal = false) const;
  BigNumber divide(const BigNumber& amount, bool isReleaseVal = false) const;
  BigNumber pow(int exp) const;
  BigNumber multiplyWithFloat(float f) const { return BigNumber(v * static_cast<double>(f), m); }
  BigNumber multiplyInt(int i) const { return BigNumber(v * i, m); }
  BigNumber sqrt() const;
  BigNumber max(const BigNumber& bi) const;
  BigNumber min(const BigNumber& bi) const;
  static BigNumber Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max);

  BigNumber& addPermanent(const BigNumber& amount, bool isReleaseVal = false) { return CopyData(add(amount)); }
  BigNumber& subtractPermanent(const BigNumber& amount, bool isRelease = false) { return CopyData(subtract(amount)); }
  BigNumber& multiplyPermanent(const BigNumber& amount, bool isReleaseVal = false) { return CopyData(multiply(amount)); }
  BigNumber& dividePermanent(const BigNumber& amount, bool isRelease = false) { return CopyData(divide(amount)); }
  BigNumber& powPernament(int exp) { return CopyData(pow(exp)); }
  BigNumber& multiplyWithFloatPernament(float f) { return CopyData(multiplyWithFloat(f)); }
  BigNumber& multiplyIntPernament(int i, bool isReleaseVal = false) { return CopyData(multiplyInt(i)); }
  BigNumber& sqrtPermanent() {
    v = std::sqrt(v);
    return *this;
  }

  friend BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    if (a.m == b.m) return Normalized(a.v + b.v, a.m);
    return AddAligned(a, b, false);
  }
  friend BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (a.m == b.m) return Normalized(a.v - b.v, a.m);
    return AddAligned(a, b, true);
  }
  friend BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    return Normalized(a.v * b.v, AddExponents(a.m, b.m));
  }
  friend BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (a.m == b.m) return Normalized(a.v / b.v, 0);
    return DivideAligned(a, b);
  }
  BigNumber operator-() const { return Normalized(-v, m); }
  BigNumber& operator+=(const BigNumber& o) { return CopyData(*this + o); }
  BigNumber& operator-=(const BigNumber& o) { return CopyData(*this - o); }
  BigNumber& operator*=(const BigNumber& o) { return CopyData(*this * o); }
  BigNumber& operator/=(const BigNumber& o) { return CopyData(*this / o); }

  // Three-way order of the values: -1, 0, 1, or 2 when either is NaN.
  static int CompareValues(const BigNumber& a, const BigNumber& b);
  // Two values in normal form are ordered by exponent, then mantissa; other
  // forms are normalised and aligned first.
  friend bool operator==(const BigNumber& a, const BigNumber& b) {
    if (BothNormalForm(a, b)) return (a.m == b.m) & (a.v == b.v);
    return CompareValues(a, b) == 0;
  }
  friend bool operator!=(const BigNumber& a, const BigNumber& b) { return !(a == b); }
  friend bool operator<(const BigNumber& a, const BigNumber& b) {
    if (BothNormalForm(a, b)) return (a.m < b.m) | ((a.m == b.m) & (a.v < b.v));
    return CompareValues(a, b) == -1;
  }
  friend bool operator>(const BigNumber& a, const BigNumber& b) { return b < a; }
  friend bool operator<=(const BigNumber& a, const BigNumber& b) {
    if (BothNormalForm(a, b)) return (a.m < b.m) | ((a.m == b.m) & (a.v <= b.v));
    int c = CompareValues(a, b);
    return c == -1 || c == 0;
  }
  friend bool operator>=(const BigNumber& a, const BigNumber& b) { return b <= a; }
  // Agrees with ==, so equal values have equal hashes (the hash of ToString).
  bool Equals(const BigNumber& other) const { return *this == other; }
  size_t GetHashCode() const;

  // Text forms. The first three and ToCharacterFormat work on the normal form.
  std::string ToStringMain() const;   // gold counter, rewards: "1.50K", "123.5M", "999"
  std::string ToString() const;       // prices, stats, damage: "1.6K", "250B"
  std::string ToStringDebug() const;  // always two decimals: "12.00", "1.50K"
  std::string ToString2() const;      // plain digits below 10,000,000, else "12.34M"
  std::string ToCharacterFormat() const;  // "1.5 K"; exponent 0 ends with the space
  static BigNumber ParseFromCharacterFormat(std::string_view s);

  // The suffix of an exponent, with the fallback past "AZ".
  static std::string Suffix(int exponent);
  // "N0", "N1", "N2": 15 significant digits, then rounded half away from zero
  // to `decimals`, thousands grouped with ",".
  static std::string FormatNumber(double value, int decimals);
  // The same by decimal strings, for any magnitude (the fast path's reference).
  static std::string FormatNumberGeneral(double value, int decimals);

 private:
  static BigNumber Normalized(double v, int m) {
    NormalizeInPlace(v, m);
    return BigNumber(v, m);
  }
  static void NormalizeInPlace(double& v, int32_t& m) {
    // Most results are at most one step of 1000 above normal form; take that
    // step without a branch, so random amounts do not stall the pipeline.
    const double down = v / 1000.0;
    const bool step = (v >= 1000.0) & (v < 1000000.0) & (m < INT32_MAX);
    v = step ? down : v;
    m += step;
    if (IsNormalForm(BigNumber(v, m)) | ((m < 0) & !(v >= 1000.0))) return;
    NormalizeSlow(v, m);
  }
  static bool BothNormalForm(const BigNumber& a, const BigNumber& b) {
    return static_cast<int>(IsNormalForm(a)) + static_cast<int>(IsNormalForm(b)) == 2;
  }
  // m > 0 with 1 <= v < 1000, or m = 0 with v < 1000 (not NaN, not +inf).
  static bool IsNormalForm(const BigNumber& x) {
    return (x.v < 1000.0) & ((x.m == 0) | ((x.m > 0) & (x.v >= 1.0)));
  }
  static void NormalizeSlow(double& v, int32_t& m);
  static int32_t AddExponents(int32_t a, int32_t b) {
    int64_t s = static_cast<int64_t>(a) + b;
    if (s > INT32_MAX) return INT32_MAX;
    if (s < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(s);
  }
  static BigNumber AddAligned(const BigNumber& a, const BigNumber& b, bool subtract);
  static BigNumber DivideAligned(const BigNumber& a, const BigNumber& b);
};

inline constexpr BigNumber BigNumber::ZERO{0.0, 0};
