#pragma once
// Keyframes shared by skeleton clips and timelines, the 2D affine matrix of
// posed bones, and the rule for when timed events fire.
//
// A key's curve shapes the segment from that key to the next one: linear,
// stepped (hold the key's value until the next key) or a cubic Bezier over
// the segment's normalised time, given as its two control points
// (x1, y1, x2, y2) like a CSS cubic-bezier. Before the first key a track
// holds the first value, after the last key the last value.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lb {

enum class CurveKind { Linear, Stepped, Bezier };

struct Curve {
  CurveKind kind = CurveKind::Linear;
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

  static constexpr Curve Linear() { return {}; }
  static constexpr Curve Stepped() { return {CurveKind::Stepped}; }
  static constexpr Curve Bezier(float x1, float y1, float x2, float y2) { return {CurveKind::Bezier, x1, y1, x2, y2}; }
  // The eased fraction for a linear fraction t in [0, 1].
  float Apply(float t) const;
};

struct FloatKey {
  float time = 0;
  float value = 0;
  Curve curve{};
};

struct Vec2Key {
  float time = 0;
  Vec2 value{};
  Curve curve{};
};

struct ColorKey {
  float time = 0;
  Color value{};
  Curve curve{};
};

// A named moment of a clip.
struct AnimationEvent {
  float time = 0;
  std::string name;
};

// Samples a track at `time`; an empty track gives `fallback`.
float Sample(const std::vector<FloatKey>& keys, float time, float fallback = 0);
Vec2 Sample(const std::vector<Vec2Key>& keys, float time, Vec2 fallback = {});
Color Sample(const std::vector<ColorKey>& keys, float time, Color fallback = {});

// Seconds to whole microseconds: clip time is counted like engine time, in
// integers, so an event at 0.5 s fires in exactly the 30th 1/60 s frame.
inline int64_t ToMicros(float seconds) { return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6)); }
inline float ToSeconds(int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

// Walks what happens while a clip's time moves from `from` to `to`
// (microseconds since the clip started; `from` may be negative while the
// clip waits for its delay). An event at time e fires when the time passes
// from below e to e or beyond; the first advance of a clip also takes events
// at exactly its start. A looping clip fires its events once per pass and
// completes at every multiple of its duration; a one-shot clip completes
// once, at its duration. `eventTimes` is sorted; `onEvent(i)` gets the
// index into it. Either callback returns false to stop the walk (a callback
// that replaced the clip). Returns false when stopped.
// The callbacks are taken as they are, not wrapped: every playing clip walks
// its time every frame.
template <class OnEvent, class OnComplete>
bool WalkClipTime(int64_t from, int64_t to, bool firstAdvance, int64_t duration, bool loop,
                  const std::vector<int64_t>& eventTimes, OnEvent&& onEvent, OnComplete&& onComplete) {
  if (to < from || to < 0) return true;
  auto reached = [&](int64_t t) { return (firstAdvance ? t >= from : t > from) && t <= to; };
  auto pass = [&](int64_t base, int64_t length) {
    for (size_t i = 0; i < eventTimes.size(); ++i) {
      if (eventTimes[i] > length) break;
      if (reached(base + eventTimes[i]) && !onEvent(i)) return false;
    }
    if (reached(base + length) && !onComplete()) return false;
    return true;
  };
  if (duration <= 0) return pass(0, 0);
  if (!loop) return pass(0, duration);
  int64_t first = from <= 0 ? 0 : from / duration;
  // A frame's step mostly ends in the pass it starts in or the next: one
  // division, not two (a division costs more than the rest of the walk).
  const int64_t rest = to - first * duration;
  int64_t last = rest < duration ? first : rest < 2 * duration ? first + 1 : to / duration;
  // A tiny looping clip under a huge step would spin here; the passes
  // nobody could have watched are skipped.
  constexpr int64_t kMaxPasses = 1000;
  if (last - first > kMaxPasses) first = last - kMaxPasses;
  for (int64_t k = first; k <= last; ++k)
    if (!pass(k * duration, duration)) return false;
  return true;
}

// World = M * local, with M = [a c tx; b d ty].
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate, then rotate (degrees, counter-clockwise), then scale: the
  // same order as a scene object's transform.
  static Affine2 FromTRS(Vec2 position, float rotation, Vec2 scale);
  Affine2 operator*(const Affine2& o) const;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // A singular matrix (a part scaled to zero) inverts only its translation.
  Affine2 Inverse() const;
  Vec2 Position() const { return {tx, ty}; }
  // Rotation of the x axis, in degrees.
  float Rotation() const;
  // Length of the x axis, and the y extent perpendicular to it (negative
  // when mirrored).
  Vec2 Scale() const;
  bool operator==(const Affine2&) const = default;
};

}  // namespace lb
