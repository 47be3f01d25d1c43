#include "game/core/balance/big_number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

const std::array<const char*, 38> BigNumber::sRank = {
    "",   "K",  "M",  "B",  "T",  "Q",  "A",  "S",  "C",  "O",  "N",  "D",  "AA",
    "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK", "AL", "AM", "AN",
    "AO", "AP", "AQ", "AR", "AS", "AT", "AU", "AV", "AW", "AX", "AY", "AZ"};

namespace {

constexpr const char* kInfinity = "\xE2\x88\x9E";  // ∞
constexpr const char* kNegativeInfinity = "-\xE2\x88\x9E";

std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "NaN";
  return v > 0 ? kInfinity : kNegativeInfinity;
}

// Round half to even on the whole number.
double RoundHalfEven(double x) {
  double r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
  return r;
}

// Rounding to a number of decimals the way the original number library does:
// scale by a power of ten, round half to even, scale back; values of 1e16 and
// more are already whole and left alone.
double RoundDecimals(double value, int digits) {
  static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (std::fabs(value) < 1e16) {
    double p = kPower10[std::clamp(digits, 0, 15)];
    value *= p;
    value = RoundHalfEven(value);
    value /= p;
  }
  return value;
}

template <class I>
I SaturatingInteger(double x) {
  constexpr double kTop = -static_cast<double>(std::numeric_limits<I>::min());  // 2^(bits-1)
  if (std::isnan(x)) return 0;
  if (x >= kTop) return std::numeric_limits<I>::max();
  if (x <= -kTop - 1.0) return std::numeric_limits<I>::min();
  if (x < -kTop) return std::numeric_limits<I>::min();
  return static_cast<I>(x);
}

// The shortest text that reads back as x, without an exponent.
std::string ShortestPlain(double x) {
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

// Trims the shortest form of a rounded mantissa to `afterPointLimit`
// characters when its point stands within the first three, else to three.
std::string CutMantissa(double r, size_t afterPointLimit) {
  std::string t = ShortestPlain(r);
  size_t dot = t.find('.');
  size_t limit = (dot == std::string::npos || dot >= 3) ? 3 : afterPointLimit;
  if (t.size() > limit) t.resize(limit);
  return t;
}

// A negative exponent stands for a fraction of one; the text forms show that
// fraction as a plain number.
void ToPlainExponent(double& v, int32_t& m) {
  for (; m < 0 && v != 0.0 && std::isfinite(v); ++m) v /= 1000.0;
  m = std::max(m, int32_t{0});
}

// Rounding a mantissa may reach 1000; that amount belongs to the next suffix.
void CarryRounded(double& r, int32_t& m) {
  if (r >= 1000.0 && std::isfinite(r)) {
    r /= 1000.0;
    ++m;
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

void BigNumber::NormalizeSlow(double& v, int32_t& m) {
  while (m > 0 && v < 1.0) {
    // Zero and minus infinity stay what they are at every scale; the loop
    // would only count the exponent down to 0.
    if (v == 0.0 || std::isinf(v)) {
      m = 0;
      break;
    }
    v *= 1000.0;
    --m;
  }
  while (v >= 1000.0 && std::isfinite(v) && m < INT32_MAX) {
    v /= 1000.0;
    ++m;
  }
}

namespace {

// Divides s by 1000 `steps` times, one step at a time, as the alignment of two
// operands does. Stops early once further steps cannot change the outcome:
// s is 0 or not finite, or (when `other` is given) s has fallen below half an
// ulp of `other`, so adding it to `other` leaves `other` as it is.
double AlignDown(double s, int64_t steps, double other, bool& negligible) {
  const double limit = std::fabs(other) * 0x1p-55;
  negligible = false;
  for (; steps > 0; --steps) {
    s /= 1000.0;
    if (std::fabs(s) < limit) {
      negligible = true;
      break;
    }
    if (s == 0.0 || !std::isfinite(s)) break;
  }
  return s;
}

double AlignDown(double s, int64_t steps) {
  for (; steps > 0 && s != 0.0 && std::isfinite(s); --steps) s /= 1000.0;
  return s;
}

}  // namespace

BigNumber BigNumber::AddAligned(const BigNumber& a, const BigNumber& b, bool subtract) {
  bool negligible = false;
  if (a.m > b.m) {
    double bv = AlignDown(b.v, static_cast<int64_t>(a.m) - b.m, a.v, negligible);
    if (negligible) return Normalized(a.v, a.m);
    return Normalized(subtract ? a.v - bv : a.v + bv, a.m);
  }
  double av = AlignDown(a.v, static_cast<int64_t>(b.m) - a.m, b.v, negligible);
  if (negligible) return Normalized(subtract ? -b.v : b.v, b.m);
  return Normalized(subtract ? av - b.v : av + b.v, b.m);
}

BigNumber BigNumber::DivideAligned(const BigNumber& a, const BigNumber& b) {
  double av = a.v, bv = b.v;
  if (a.m > b.m)
    bv = AlignDown(bv, static_cast<int64_t>(a.m) - b.m);
  else
    av = AlignDown(av, static_cast<int64_t>(b.m) - a.m);
  return Normalized(av / bv, 0);
}

int BigNumber::CompareValues(const BigNumber& a, const BigNumber& b) {
  double av = a.v, bv = b.v;
  int32_t am = a.m, bm = b.m;
  NormalizeInPlace(av, am);
  NormalizeInPlace(bv, bm);
  if (std::isnan(av) || std::isnan(bv)) return 2;
  if (am != bm) {
    // In normal form the operand with the larger exponent, when that exponent
    // is positive, is at least 1 and the other one aligns below 1.
    if (std::isfinite(av) && std::isfinite(bv) && std::max(am, bm) > 0) return am > bm ? 1 : -1;
    if (am > bm)
      bv = AlignDown(bv, static_cast<int64_t>(am) - bm);
    else
      av = AlignDown(av, static_cast<int64_t>(bm) - am);
  }
  return av < bv ? -1 : (av > bv ? 1 : 0);
}

double BigNumber::ToDouble() const {
  double x = v;
  for (int32_t i = 0; i < m && x != 0.0 && std::isfinite(x); ++i) x *= 1000.0;
  return x;
}

int32_t BigNumber::ToInt() const { return SaturatingInteger<int32_t>(ToDouble()); }
int64_t BigNumber::ToLong() const { return SaturatingInteger<int64_t>(ToDouble()); }

BigNumber BigNumber::RoundToInt() const { return BigNumber(RoundDecimals(v, 3 * std::clamp(m, 0, 5)), m); }

BigNumber BigNumber::add(const BigNumber& amount, bool) const { return *this + amount; }
BigNumber BigNumber::subtract(const BigNumber& amount, bool) const { return *this - amount; }
BigNumber BigNumber::multiply(const BigNumber& amount, bool) const { return *this * amount; }
BigNumber BigNumber::divide(const BigNumber& amount, bool) const { return *this / amount; }

BigNumber BigNumber::pow(int exp) const {
  if (exp <= 0) return BigNumber(1.0, 0);
  if (v == 0.0 && m == 0) return *this;
  if (exp == 1) return Normalize();
  // The stored mantissa is multiplied in, not a normalised one.
  double r = v;
  int64_t k = m;
  for (int i = 1; i < exp; ++i) {
    r *= v;
    k += m;
    while (r >= 1000.0 && std::isfinite(r)) {
      r /= 1000.0;
      ++k;
    }
  }
  k = std::clamp<int64_t>(k, INT32_MIN, INT32_MAX);
  return Normalized(r, static_cast<int32_t>(k));
}

BigNumber BigNumber::sqrt() const {
  if (m % 2 != 0) return BigNumber(std::sqrt(v * 1000.0), (m - 1) / 2);
  return BigNumber(std::sqrt(v), m / 2);
}

BigNumber BigNumber::max(const BigNumber& bi) const { return *this > bi ? *this : bi; }
BigNumber BigNumber::min(const BigNumber& bi) const { return *this < bi ? *this : bi; }

BigNumber BigNumber::Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}

size_t BigNumber::GetHashCode() const { return std::hash<std::string>{}(ToString()); }

std::string BigNumber::Suffix(int exponent) {
  if (exponent >= 0 && exponent < static_cast<int>(sRank.size())) return sRank[exponent];
  if (exponent < 0) return "";
  return "e" + std::to_string(3 * static_cast<int64_t>(exponent));
}

namespace {

constexpr uint64_t kPow10[] = {1ULL,
                               10ULL,
                               100ULL,
                               1000ULL,
                               10000ULL,
                               100000ULL,
                               1000000ULL,
                               10000000ULL,
                               100000000ULL,
                               1000000000ULL,
                               10000000000ULL,
                               100000000000ULL,
                               1000000000000ULL,
                               10000000000000ULL,
                               100000000000000ULL,
                               1000000000000000ULL,
                               10000000000000000ULL,
                               100000000000000000ULL};

// Division by 10^n as a multiply and shift (round-up reciprocal): exact for
// every x below 2^57, which covers all the digit counts formed here.
struct Reciprocal {
  uint64_t multiplier;
  int shift;
};

constexpr Reciprocal MakeReciprocal(uint64_t d) {
  int l = 0;
  while ((static_cast<unsigned __int128>(1) << l) < d) ++l;
  const int shift = 57 + l;
  const unsigned __int128 p = static_cast<unsigned __int128>(1) << shift;
  return {static_cast<uint64_t>(p / d + (p % d != 0)), shift};
}

template <size_t... I>
constexpr std::array<Reciprocal, sizeof...(I)> MakeReciprocals(std::index_sequence<I...>) {
  return {MakeReciprocal(kPow10[I])...};
}

constexpr auto kReciprocal10 = MakeReciprocals(std::make_index_sequence<18>());

inline void DivModPow10(uint64_t x, int n, uint64_t& q, uint64_t& r) {
  const Reciprocal rc = kReciprocal10[n];
  q = static_cast<uint64_t>((static_cast<unsigned __int128>(x) * rc.multiplier) >> rc.shift);
  r = x - q * kPow10[n];
}

// "N0" to "N2" for 1 <= |value| < 1e15, the range every suffixed mantissa and
// most plain amounts fall in, by exact integer arithmetic: the same digits as
// the general path below, several times faster. Writes from `out` (at least
// 32 characters) and returns the length, or 0 outside that range. Amounts are
// formatted all the time by the UI, so the common shapes avoid branches that
// depend on the digits.
size_t FormatNumberFast(double value, int decimals, char* out) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1.0 && magnitude < 1e15) || decimals < 0 || decimals > 2) return 0;
  static constexpr double kPow10Double[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
  int e10 = 0;
#pragma GCC unroll 14
  for (int i = 0; i < 14; ++i) e10 += magnitude >= kPow10Double[i];
  // magnitude = mant x 2^exp2 exactly, mant a 53-bit integer.
  uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const uint64_t mant = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int exp2 = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
  // The 15 significant digits: magnitude x 10^k rounded half to even, k = 14 - e10.
  static constexpr uint64_t kPow5[] = {1ULL,         5ULL,          25ULL,          125ULL,
                                       625ULL,       3125ULL,       15625ULL,       78125ULL,
                                       390625ULL,    1953125ULL,    9765625ULL,     48828125ULL,
                                       244140625ULL, 1220703125ULL, 6103515625ULL};
  const int k = 14 - e10;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mant) * kPow5[k];
  const int shift = -(k + exp2);  // positive for every magnitude below 2^50
  if (shift <= 0 || shift >= 120) return 0;
  const unsigned __int128 one = static_cast<unsigned __int128>(1) << shift;
  uint64_t digits15 = static_cast<uint64_t>(scaled >> shift);
  const unsigned __int128 rem = scaled & (one - 1);
  const unsigned __int128 half = one >> 1;
  digits15 += (rem > half) | ((rem == half) & (digits15 & 1));
  // A round-up to 10^15 keeps its value with one decimal place fewer.
  const bool carried = digits15 >= kPow10[15];
  digits15 = carried ? kPow10[14] : digits15;
  const int places = k - carried;
  // Half away from zero to `decimals`, on the 15-digit form.
  uint64_t units = 0;
  const int drop = places - decimals;
  if (drop > 0) {
    uint64_t kept = 0, dropped = 0;
    DivModPow10(digits15, drop, kept, dropped);
    units = kept + (dropped >= kPow10[drop] / 2);
  } else {
    units = digits15 * kPow10[-drop];
  }
  uint64_t whole = 0, fraction = 0;
  DivModPow10(units, decimals, whole, fraction);

  char* p = out;
  *p = '-';
  p += value < 0;
  if (whole < 1000) {
    // Up to three digits: the three characters are packed into one word and
    // shifted so that the significant ones come first, then stored at once.
    const int digits = 1 + (whole >= 10) + (whole >= 100);
    uint32_t word = static_cast<uint32_t>('0' + whole / 100) | static_cast<uint32_t>('0' + whole / 10 % 10) << 8 |
                    static_cast<uint32_t>('0' + whole % 10) << 16;
    word >>= 8 * (3 - digits);
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(p, &word, 4);
    } else {
      for (int i = 0; i < 3; ++i) p[i] = static_cast<char>(word >> (8 * i));
    }
    p += digits;
  } else {
    char tmp[24];
    char* t = tmp + sizeof tmp;
    int group = 0;
    while (whole > 0) {
      if (group == 3) {
        *--t = ',';
        group = 0;
      }
      *--t = static_cast<char>('0' + whole % 10);
      whole /= 10;
      ++group;
    }
    const size_t n = static_cast<size_t>(tmp + sizeof tmp - t);
    std::memcpy(p, t, n);
    p += n;
  }
  // ".d" or ".dd", written in full and kept as far as `decimals` asks.
  p[0] = '.';
  p[1] = static_cast<char>('0' + (decimals == 2 ? fraction / 10 : fraction));
  p[2] = static_cast<char>('0' + fraction % 10);
  p += decimals + (decimals > 0);
  return static_cast<size_t>(p - out);
}

// Suffix texts padded to two characters, and their lengths.
struct PackedSuffix {
  char text[2];
  uint8_t length;
};

constexpr std::array<PackedSuffix, 38> PackSuffixes() {
  std::array<PackedSuffix, 38> packed{};
  for (size_t e = 0; e < BigNumber::sRank.size(); ++e) {
    const char* t = BigNumber::sRank[e];
    uint8_t n = 0;
    while (t[n] != 0) {
      packed[e].text[n] = t[n];
      ++n;
    }
    packed[e].length = n;
  }
  return packed;
}

// A number form followed by the exponent's suffix, built in one buffer.
std::string NumberWithSuffix(double value, int decimals, int exponent) {
  static const std::array<PackedSuffix, 38> kSuffixes = PackSuffixes();
  char buf[40];
  size_t n = 0;
  if (exponent >= 0 && exponent < static_cast<int>(kSuffixes.size()) && (n = FormatNumberFast(value, decimals, buf)) > 0) {
    const PackedSuffix& suffix = kSuffixes[static_cast<size_t>(exponent)];
    std::memcpy(buf + n, suffix.text, 2);
    return std::string(buf, n + suffix.length);
  }
  std::string text = BigNumber::FormatNumber(value, decimals);
  text += BigNumber::Suffix(exponent);
  return text;
}

}  // namespace

std::string BigNumber::FormatNumber(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  char buf[40];
  if (size_t n = FormatNumberFast(value, decimals, buf)) return std::string(buf, n);
  return FormatNumberGeneral(value, decimals);
}

std::string BigNumber::FormatNumberGeneral(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // d.dddddddddddddde+XX: the value to 15 significant digits.
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  char digits[15];
  digits[0] = buf[0];
  std::copy(buf + 2, buf + 16, digits + 1);
  int exp10 = 0;
  std::from_chars(buf + 17 + (buf[17] == '+' ? 1 : 0), res.ptr, exp10);

  // `kept` is the value rounded to `decimals`, as a whole number of
  // 10^-decimals units.
  const int keep = exp10 + 1 + decimals;
  std::string kept;
  if (keep <= 0) {
    kept = (keep == 0 && digits[0] >= '5') ? "1" : "0";
  } else if (keep >= 15) {
    kept.assign(digits, 15);
    kept.append(static_cast<size_t>(keep - 15), '0');
  } else {
    kept.assign(digits, static_cast<size_t>(keep));
    if (digits[keep] >= '5') {  // half away from zero, on the magnitude
      int i = keep - 1;
      for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
      if (i < 0)
        kept.insert(kept.begin(), '1');
      else
        ++kept[i];
    }
  }
  if (kept.size() < static_cast<size_t>(decimals) + 1)
    kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');

  const size_t intLen = kept.size() - static_cast<size_t>(decimals);
  std::string out;
  out.reserve(intLen + intLen / 3 + static_cast<size_t>(decimals) + 3);
  if (value < 0) out.push_back('-');
  for (size_t i = 0; i < intLen; ++i) {
    if (i > 0 && (intLen - i) % 3 == 0) out.push_back(',');
    out.push_back(kept[i]);
  }
  if (decimals > 0) {
    out.push_back('.');
    out.append(kept, intLen, std::string::npos);
  }
  return out;
}

namespace {

std::string WithSuffix(std::string text, int exponent) {
  if (exponent >= 0 && exponent < static_cast<int>(BigNumber::sRank.size()))
    text += BigNumber::sRank[exponent];
  else
    text += BigNumber::Suffix(exponent);
  return text;
}

}  // namespace

std::string BigNumber::ToStringMain() const {
  BigNumber n = Normalize();
  if (!std::isfinite(n.v)) return NonFiniteText(n.v);
  ToPlainExponent(n.v, n.m);
  if (n.m == 0) return FormatNumber(n.v, 0);
  return NumberWithSuffix(n.v, n.v < 100.0 ? 2 : 1, n.m);
}

std::string BigNumber::ToString() const {
  BigNumber n = Normalize();
  if (!std::isfinite(n.v)) return NonFiniteText(n.v);
  ToPlainExponent(n.v, n.m);
  if (n.m == 0) return FormatNumber(n.v, 0);
  return NumberWithSuffix(n.v, n.v < 100.0 ? 1 : 0, n.m);
}

std::string BigNumber::ToStringDebug() const {
  BigNumber n = Normalize();
  if (!std::isfinite(n.v)) return NonFiniteText(n.v);
  ToPlainExponent(n.v, n.m);
  return NumberWithSuffix(n.v, 2, n.m);
}

std::string BigNumber::ToString2() const {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (m >= 1) {
    double p = v;
    bool reached = false;
    for (int32_t i = 0; i < m; ++i) {
      p *= 1000.0;
      if (p >= 10000000.0) {
        reached = true;
        break;
      }
      if (p == 0.0 || !std::isfinite(p)) break;
    }
    if (!reached) return std::to_string(SaturatingInteger<int32_t>(p));
  } else if (m < 0 || v < 10000000.0) {
    return std::to_string(SaturatingInteger<int32_t>(v));
  }
  BigNumber n = Normalize();
  double r = RoundDecimals(n.v, 3);
  CarryRounded(r, n.m);
  return WithSuffix(CutMantissa(r, 5), n.m);
}

std::string BigNumber::ToCharacterFormat() const {
  BigNumber n = Normalize();
  if (!std::isfinite(n.v)) return NonFiniteText(n.v) + " ";
  ToPlainExponent(n.v, n.m);
  double r = RoundDecimals(n.v, 2);
  CarryRounded(r, n.m);
  return WithSuffix(CutMantissa(r, 4) + " ", n.m);
}

BigNumber BigNumber::ParseFromCharacterFormat(std::string_view s) {
  std::string_view t = Trim(s);
  if (t == kInfinity) return BigNumber(HUGE_VAL, 0);
  if (t == kNegativeInfinity) return BigNumber(-HUGE_VAL, 0);
  if (t == "NaN") return BigNumber(std::nan(""), 0);

  int exponent = 0;
  size_t suffixLen = 0;
  for (int e = 1; e < static_cast<int>(sRank.size()); ++e) {
    std::string_view suffix = sRank[e];
    if (suffix.size() > suffixLen && t.size() > suffix.size() && t.ends_with(suffix)) {
      exponent = e;
      suffixLen = suffix.size();
    }
  }
  // The power-of-ten suffix written past "AZ": " e114" and up, in steps of 3.
  size_t ePos = t.rfind('e');
  if (suffixLen == 0 && ePos != std::string_view::npos && ePos > 0 && t[ePos - 1] == ' ') {
    int64_t power = 0;
    auto [p, ec] = std::from_chars(t.data() + ePos + 1, t.data() + t.size(), power);
    if (ec == std::errc() && p == t.data() + t.size() && power % 3 == 0 && power / 3 >= 38 &&
        power / 3 <= INT32_MAX) {
      exponent = static_cast<int>(power / 3);
      suffixLen = t.size() - ePos;
    }
  }
  std::string_view number = Trim(t.substr(0, t.size() - suffixLen));
  double value = 0.0;
  auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || ec != std::errc() || p != number.data() + number.size())
    throw std::invalid_argument("not an amount text: \"" + std::string(s) + "\"");
  return BigNumber(value, exponent);
}
