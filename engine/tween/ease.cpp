/*
 * Maps a curve and a normalised time to progress. EaseValue settles both ends before its switch,
 * so the formulas see only times strictly between 0 and 1 and need not hit the ends exactly.
 * In-out forms other than the sine split at the half, with an in curve first and an out curve
 * after it. No state is kept between calls.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace lb {
namespace {
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
// Elastic period as a fraction of the duration; the in-out form stretches it.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;

// Four parabolas of equal steepness, k = 2.75 * 2.75. The first climbs from 0 to 1 at t = 1/2.75;
// each later one starts at 1, dips to its added constant and climbs back to 1, so the pieces meet
// without a jump. The second is lowest at t = 1.5/2.75, where it gives 0.75.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float InElastic(float t, float p) {
  float s = p / 4;
  float u = t - 1;
  // At t = 1 the sine is -1 and the result 1.
  return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
}
float OutElastic(float t, float p) {
  float s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also NaN
  // The out elastic formula would give about 1.0005 here. The exact 1 also lets SpinApply detect
  // the end with a plain comparison.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u;
      // The second half continues from 0.5: t = 0.75 gives u = 0.5 and a result of 0.875.
      u -= 1;
      return -0.5f * (u * (u - 2) - 1);
    }
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u;
      u -= 2;
      return 0.5f * (u * u * u + 2);
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return -(u * u * u * u - 1);
    }
    case Ease::InOutQuart: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u * u;
      u -= 2;
      return -0.5f * (u * u * u * u - 2);
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u * u * u;
      u -= 2;
      return 0.5f * (u * u * u * u * u + 2);
    }
    case Ease::InBack: {
      constexpr float s = kBackOvershoot;
      // Negative until t is about 0.63, with a low near -0.1, so users of the result must accept
      // values outside 0..1.
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      constexpr float s = kBackOvershoot;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      constexpr float s = kBackOvershoot * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InElastic:
      return InElastic(t, kElasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, kElasticPeriod);
    case Ease::InOutElastic: {
      float u = t * 2;
      if (u < 1) return 0.5f * InElastic(u, kElasticPeriodInOut);
      return 0.5f * OutElastic(u - 1, kElasticPeriodInOut) + 0.5f;
    }
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return InBounce(t * 2) * 0.5f;
      return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
  }
  // Reached only by a value that is none of the enumerators, which then runs linear.
  return t;
}

}  // namespace lb
