#pragma once
// The device's local clock as whole seconds and days since 1970-01-01 00:00
// of the same wall clock. Seconds are 64-bit: 32 bits run out in 2038.
#include <cstdint>

class CurrentTimeStatic {
 public:
  static int64_t CurrentTimeInSecond();
  // Now plus `minute` minutes.
  static int64_t CurrentNextTimeInSecond(int minute);
  // Today at 23:59:59.
  static int64_t CurrentTimeDayInSecond();
  // Whole days since 1970: the day number of the daily login and the resets.
  static int CurrenTimeInDay();
  // Seconds since midnight.
  static int CurrentSecondInDay();
  // The preference "dailylogin_DayClaimed" (0 when missing); writing does not
  // flush.
  static int DayClaimed();
  static void SetDayClaimed(int value);
};
