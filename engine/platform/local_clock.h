#pragma once
// The device's local clock. The system clock by default; tests and the
// headless driver inject a clock they set, advance and set back.
#include <cstdint>
#include <string>

namespace lb {

// A local wall-clock date and time (no zone: what the device shows).
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Whole seconds since 1970-01-01 00:00:00 of the same wall clock (64 bits).
  int64_t SecondsSince1970() const;
  static LocalDateTime FromSecondsSince1970(int64_t seconds, int millisecond = 0);
  // .NET DateTime ticks: 100 ns units since 0001-01-01 00:00:00.
  int64_t Ticks() const;
  static LocalDateTime FromTicks(int64_t ticks);

  LocalDateTime AddSeconds(int64_t seconds) const;
  int DayOfYear() const;  // 1..366
  int DayOfWeek() const;  // 0 = Sunday
  // Same calendar day.
  bool SameDate(const LocalDateTime& o) const { return year == o.year && month == o.month && day == o.day; }
  // "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;
  // Throws std::invalid_argument when a field is out of its range.
  void Validate() const;

  auto operator<=>(const LocalDateTime&) const = default;
};

// Days in a month of a year of the proleptic Gregorian calendar.
int DaysInMonth(int year, int month);

class LocalClock {
 public:
  static LocalDateTime Now();

  // From here on Now() reads this time (set it back to jump back)...
  static void Set(const LocalDateTime& now);
  // ...moved by whole seconds (negative: back).
  static void Advance(int64_t seconds);
  // When on, an injected clock also moves with the engine's unscaled time,
  // as a real clock would while frames run.
  static void FollowEngineTime(bool follow);
  static bool IsInjected();
  static void UseSystemClock();
};

}  // namespace lb
