/*
 * Keeps the day's video count and the earliest time for the next one in preferences. The getters
 * go through CheckDayReset, so even a plain read can write and flush when the day number has
 * risen.
 */
#include "game/store/free_chest.h"

#include <algorithm>

#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/game_prefs.h"

void FreeChest::CheckDayReset() {
  lb::Preferences& prefs = GamePrefs::Store();
  int today = CurrentTimeStatic::CurrenTimeInDay();
  // A clock set back keeps the later day: no reset until that day is past.
  if (prefs.GetInt(kDayStatus) >= today) return;
  prefs.SetInt(kValueStatus, 0);
  prefs.SetInt(kNextTime, 0);
  prefs.SetInt(kDayStatus, today);
  GamePrefs::Flush();
}

int FreeChest::VideosToday() {
  CheckDayReset();
  return static_cast<int>(GamePrefs::Store().GetInt(kValueStatus));
}

int64_t FreeChest::NextTime() {
  CheckDayReset();
  return GamePrefs::Store().GetInt(kNextTime);
}

int64_t FreeChest::SecondsToWait() { return std::max<int64_t>(0, NextTime() - CurrentTimeStatic::CurrentTimeInSecond()); }

bool FreeChest::CanWatch(int limit) { return VideosToday() < limit && SecondsToWait() == 0; }

void FreeChest::CountVideo() {
  int n = VideosToday() + 1;
  lb::Preferences& prefs = GamePrefs::Store();
  prefs.SetInt(kValueStatus, n);
  // Uses the count just raised: the third video of a day sets a wait of 3 x 15 x 60 = 2700 seconds
  // from now.
  prefs.SetInt(kNextTime, CurrentTimeStatic::CurrentTimeInSecond() + int64_t{n} * kMinutesPerVideo * 60);
  GamePrefs::Flush();
}
