#pragma once
// A per-install identifier: made once and kept in the data folder's
// "device_id" file; $LANTERNBRAWL_DEVICE_ID overrides it. The save files are
// named after it, so it never changes once made.
#include <string>

namespace lb {

class DeviceId {
 public:
  static std::string Get();
  // Forgets the id read, so the next Get() reads again (tests).
  static void Reset();
};

}  // namespace lb
