#include "engine/core/time.h"

namespace lb {

Time::Snapshot& Time::Current() {
  static Snapshot snapshot;
  return snapshot;
}

float Time::DeltaTime() {
  const auto& s = Current();
  if (s.inFixedStep) return FixedDeltaTime();
  return static_cast<float>(s.scaledDeltaMicros / 1e6);
}
float Time::TimeSinceStart() { return static_cast<float>(Current().scaledMicros / 1e6); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Current().unscaledDeltaMicros / 1e6); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Current().unscaledMicros / 1e6); }
float Time::TimeScale() { return Current().timeScale; }
void Time::SetTimeScale(float scale) { Current().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::FrameCount() { return Current().frameCount; }
bool Time::InFixedStep() { return Current().inFixedStep; }
int64_t Time::ScaledMicros() { return Current().scaledMicros; }
int64_t Time::UnscaledMicros() { return Current().unscaledMicros; }

}  // namespace lb
