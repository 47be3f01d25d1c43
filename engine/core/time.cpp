/*
 * Turns the snapshot's 64-bit microsecond counts into float seconds, dividing in double first, and
 * stores the time scale with negatives raised to 0.
 */
#include "engine/core/time.h"

namespace lb {

float Time::TimeSinceStart() { return static_cast<float>(Current().scaledMicros / 1e6); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Current().unscaledDeltaMicros / 1e6); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Current().unscaledMicros / 1e6); }
void Time::SetTimeScale(float scale) { Current().timeScale = scale < 0 ? 0 : scale; }

}  // namespace lb
