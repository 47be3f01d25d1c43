#pragma once
// Shared waits: one wait object per distinct duration, so timed routines do
// not make a new one at every step. A wait holds only its duration, so any
// number of routines can await the same object at once:
//
//   co_await WaitForSecondCache::GetWFSCache(0.35f);
//   co_await WaitForSecondCache::WAIT_TIME_HAFT;
#include "engine/routine/routine.h"

class WaitForSecondCache {
 public:
  // Separate objects from the map's entries; each waits its named time.
  inline static const lb::WaitSeconds WAIT_TIME_MIN{0.05f};
  inline static const lb::WaitSeconds WAIT_TIME_ZERO_POINT_ONE{0.1f};
  inline static const lb::WaitSeconds WAIT_TIME_QUARTER{0.25f};
  inline static const lb::WaitSeconds WAIT_TIME_ZERO_POINT_THIRTY_FIVE{0.35f};
  inline static const lb::WaitSeconds WAIT_TIME_HAFT{0.5f};
  inline static const lb::WaitSeconds WAIT_TIME_ONE{1.0f};
  inline static const lb::WaitSeconds WAIT_TIME_ONE_POINT_FIVE{1.5f};
  inline static const lb::WaitSeconds WAIT_TIME_TWO{2.0f};
  inline static const lb::WaitSeconds WAIT_TIME_THREE{3.0f};
  inline static const lb::WaitSeconds WAIT_TIME_FOUR{4.0f};
  inline static const lb::WaitSeconds WAIT_TIME_FIVE{5.0f};
  inline static const lb::WaitSeconds WAIT_TIME_EIGHT{8.0f};

  // The shared wait for exactly this duration (floats compared exactly),
  // made on first request. The reference stays valid for the whole run.
  static const lb::WaitSeconds& GetWFSCache(float key);
};
