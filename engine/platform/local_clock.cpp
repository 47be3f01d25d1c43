/*
 * Converts between wall-clock fields and counts of days, seconds, milliseconds or ticks, and
 * serves either the system's local time or an injected one. Fields become numbers through
 * DaysFromCivil and come back through CivilFromDays, while FloorDiv keeps the remainders
 * non-negative for times before 1970. The injected clock is one process-wide record holding a base
 * time and the engine time at which that base was set. Set, Advance and FollowEngineTime rewrite
 * both together through SetInjectedMillis, and Now reads them back.
 */
#include "engine/platform/local_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/core/time.h"

namespace lb {
namespace {

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, so a leap day is the last day of
  // its year and shifts no month after it. For 2024-03-01 the year stays 2024, era is 5, yoe 24,
  // doy 0 and doe 8766, which gives day 19783.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: it works in the same March-based years, and the last line moves
// January and February back into the next civil year.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// Rounds towards minus infinity, where plain division rounds towards zero: FloorDiv(-1, 1000) is
// -1, so the remainder is 999 and not -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Ticks of 1970-01-01 00:00:00.
constexpr int64_t kTicksAt1970 = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;

struct Injected {
  bool on = false;
  bool follow = false;
  int64_t millis = 0;        // injected time in ms since 1970
  int64_t anchorMicros = 0;  // engine unscaled time when last set
};
Injected& State() {
  static Injected s;
  return s;
}

int64_t InjectedMillis() {
  Injected& s = State();
  if (!s.follow) return s.millis;
  return s.millis + FloorDiv(Time::UnscaledMicros() - s.anchorMicros, 1000);
}

// Base and anchor must change together; a new base with an old anchor would count the engine time
// since that anchor a second time when following.
void SetInjectedMillis(int64_t millis) {
  Injected& s = State();
  s.on = true;
  s.millis = millis;
  s.anchorMicros = Time::UnscaledMicros();
}

int64_t ToMillis(const LocalDateTime& t) { return t.SecondsSince1970() * 1000 + t.millisecond; }

LocalDateTime FromMillis(int64_t ms) {
  return LocalDateTime::FromSecondsSince1970(FloorDiv(ms, 1000), static_cast<int>(ms - FloorDiv(ms, 1000) * 1000));
}

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The bool adds 1 for February of a leap year: 2000 gives 29, 1900 gives 28.
  return kDays[month - 1] + (month == 2 && leap);
}

void LocalDateTime::Validate() const {
  // The month is tested before DaysInMonth is asked, and the year range keeps the text form at
  // four digits.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    throw std::invalid_argument("not a valid date and time: " + ToString());
}

int64_t LocalDateTime::SecondsSince1970() const {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSecondsSince1970(int64_t seconds, int millisecond) {
  LocalDateTime t;
  int64_t days = FloorDiv(seconds, 86400);
  int64_t rest = seconds - days * 86400;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  t.millisecond = millisecond;
  return t;
}

int64_t LocalDateTime::Ticks() const {
  return kTicksAt1970 + SecondsSince1970() * kTicksPerSecond + static_cast<int64_t>(millisecond) * 10000;
}

LocalDateTime LocalDateTime::FromTicks(int64_t ticks) {
  int64_t since = ticks - kTicksAt1970;
  int64_t seconds = FloorDiv(since, kTicksPerSecond);
  // Ticks below a whole millisecond are dropped, so a value that passes through LocalDateTime can
  // come back up to 9999 ticks smaller.
  int ms = static_cast<int>((since - seconds * kTicksPerSecond) / 10000);
  return FromSecondsSince1970(seconds, ms);
}

LocalDateTime LocalDateTime::AddSeconds(int64_t seconds) const {
  return FromSecondsSince1970(SecondsSince1970() + seconds, millisecond);
}

int LocalDateTime::DayOfYear() const {
  return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

int LocalDateTime::DayOfWeek() const {
  int64_t days = DaysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
  // days % 7 lies in -6..6, and adding 11 makes it positive and sets the Thursday offset: day 0
  // gives 11 % 7 = 4, day -1 gives 10 % 7 = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 11) % 7);
}

std::string LocalDateTime::ToString() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

LocalDateTime LocalClock::Now() {
  if (State().on) return FromMillis(InjectedMillis());
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(FloorDiv(ms, 1000));
  std::tm local{};
  localtime_r(&secs, &local);
  LocalDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = std::min(local.tm_sec, 59);  // a leap second reads as :59
  t.millisecond = static_cast<int>(ms - FloorDiv(ms, 1000) * 1000);
  return t;
}

void LocalClock::Set(const LocalDateTime& now) {
  // Throws before the state is touched, so a refused time leaves the clock as it was.
  now.Validate();
  SetInjectedMillis(ToMillis(now));
}

void LocalClock::Advance(int64_t seconds) {
  // Without an injected clock this starts from the system's local time and leaves the clock
  // injected from then on.
  int64_t base = State().on ? InjectedMillis() : ToMillis(Now());
  SetInjectedMillis(base + seconds * 1000);
}

void LocalClock::FollowEngineTime(bool follow) {
  // Rebases at the current reading before the mode changes. Otherwise switching on five engine
  // seconds after Set would jump the clock by five seconds, and switching off would drop the time
  // gained while following.
  if (State().on) SetInjectedMillis(InjectedMillis());
  State().follow = follow;
}

bool LocalClock::IsInjected() { return State().on; }

// Clears the follow flag as well, so it has to be switched on again for a later injected clock.
void LocalClock::UseSystemClock() { State() = Injected{}; }

}  // namespace lb
