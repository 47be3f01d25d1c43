#pragma once
// The free common chest's videos of the day, kept in three preference keys
// that the shop's chest row and the battle screen's free-chest shortcut
// share. Every reader first runs the day reset, so a new day starts at zero
// videos and no wait. After the n-th video of a day the next one waits
// n x 15 minutes.
#include <cstdint>

class FreeChest {
 public:
  static constexpr const char* kDayStatus = "chest_DayStatus";      // day number of the last reset
  static constexpr const char* kValueStatus = "chest_ValueStatus";  // videos on that day
  static constexpr const char* kNextTime = "chest_NextTime";        // seconds since 1970: no video before
  static constexpr int kMinutesPerVideo = 15;
  // The shortcut's own daily limit; the shop row takes its data row's.
  static constexpr int kShortcutLimit = 3;

  // A new day (by the local clock's day number): count and wait back to 0.
  static void CheckDayReset();
  static int VideosToday();
  static int64_t NextTime();
  // Seconds until a video may be offered again; 0 when it may now.
  static int64_t SecondsToWait();
  // A video may be offered: under the limit and past the wait.
  static bool CanWatch(int limit);
  // One more video of the day: the count rises and the wait grows.
  static void CountVideo();
};
