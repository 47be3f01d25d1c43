#pragma once
// The per-frame time snapshot. Time is counted in 64-bit microseconds and
// never accumulated in float; the float values are derived from the counts.
#include <cstdint>

namespace lb {

class Time {
 public:
  static constexpr int64_t kFixedStepMicros = 20000;  // 0.02 s
  static constexpr int kMaxFixedStepsPerFrame = 5;

  // Scaled: 0 while paused by timeScale 0. Inside a fixed step DeltaTime is
  // the fixed step.
  static float DeltaTime();
  static float TimeSinceStart();  // scaled seconds ("time")
  static float UnscaledDeltaTime();
  static float RealtimeSinceStartup();
  static float FixedDeltaTime() { return kFixedStepMicros / 1e6f; }
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int64_t FrameCount();
  static bool InFixedStep();

  static int64_t ScaledMicros();
  static int64_t UnscaledMicros();

  // The frame loop alone writes the snapshot.
  struct Snapshot {
    int64_t scaledMicros = 0;
    int64_t unscaledMicros = 0;
    int64_t scaledDeltaMicros = 0;
    int64_t unscaledDeltaMicros = 0;
    int64_t frameCount = 0;
    float timeScale = 1.0f;
    bool inFixedStep = false;
  };
  // Read by nearly every step of a frame, so kept where a read is one load.
  static Snapshot& Current() { return snapshot_; }

 private:
  static Snapshot snapshot_;
};

inline Time::Snapshot Time::snapshot_{};

inline float Time::DeltaTime() {
  const Snapshot& s = snapshot_;
  if (s.inFixedStep) return FixedDeltaTime();
  return static_cast<float>(s.scaledDeltaMicros / 1e6);
}
inline float Time::TimeScale() { return snapshot_.timeScale; }
inline int64_t Time::FrameCount() { return snapshot_.frameCount; }
inline bool Time::InFixedStep() { return snapshot_.inFixedStep; }
inline int64_t Time::ScaledMicros() { return snapshot_.scaledMicros; }
inline int64_t Time::UnscaledMicros() { return snapshot_.unscaledMicros; }

// Where the frame loop gets the unscaled time of a new frame.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Unscaled microseconds since start for the frame about to run.
  virtual int64_t NextFrameMicros() = 0;
};

// Exactly 1/60 s per frame (frame n is at n * 1e6 / 60 microseconds).
class HeadlessFrameClock : public FrameClock {
 public:
  int64_t NextFrameMicros() override { return ++frames_ * 1000000 / 60; }

 private:
  int64_t frames_ = 0;
};

}  // namespace lb
