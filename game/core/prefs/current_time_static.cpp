/*
 * Derives whole seconds and day numbers from the local wall clock, and keeps the claimed login day
 * in the preferences. Each call reads the clock afresh.
 */
#include "game/core/prefs/current_time_static.h"

#include "engine/platform/local_clock.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"

int64_t CurrentTimeStatic::CurrentTimeInSecond() { return lb::LocalClock::Now().SecondsSince1970(); }

int64_t CurrentTimeStatic::CurrentNextTimeInSecond(int minute) {
  // Widening before the multiplication keeps a large minute count from overflowing int.
  return lb::LocalClock::Now().AddSeconds(static_cast<int64_t>(minute) * 60).SecondsSince1970();
}

int64_t CurrentTimeStatic::CurrentTimeDayInSecond() {
  lb::LocalDateTime end = lb::LocalClock::Now();
  end.hour = 23;
  end.minute = 59;
  end.second = 59;
  end.millisecond = 0;
  return end.SecondsSince1970();
}

int CurrentTimeStatic::CurrenTimeInDay() {
  // Whole days, truncated toward zero like the span it stands for.
  return static_cast<int>(CurrentTimeInSecond() / 86400);
}

int CurrentTimeStatic::CurrentSecondInDay() {
  lb::LocalDateTime now = lb::LocalClock::Now();
  // For example, 13:05:09 gives 46800 + 300 + 9 = 47109.
  return now.hour * 3600 + now.minute * 60 + now.second;
}

int CurrentTimeStatic::DayClaimed() { return StaticVariable::GetPlayerPref(StaticVariable::dailyloginDayClaimed); }

void CurrentTimeStatic::SetDayClaimed(int value) {
  GamePrefs::Store().SetInt(StaticVariable::dailyloginDayClaimed, value);
}
