/*
 * Turns key lists into values at a given time and does the matrix arithmetic for posed bones. The
 * Sample overloads share one path and differ in how they blend: SampleKeys finds the segment, gets
 * the eased fraction from the earlier key's curve and hands both neighbours to the blend. Keys
 * must be in time order, since the search is binary.
 */
#include "engine/anim/keyframes.h"

#include <algorithm>
#include <cmath>

namespace lb {

namespace {

float BezierAxis(float p1, float p2, float s) {
  // Cubic Bezier from 0 to 1 with control values p1 and p2.
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// Index of the last key at or before `time`, or -1 before the first key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
  // Finds the first key later than the time, then steps back one. Of keys that share a time the
  // last wins: for keys at 0, 1, 1, 2 and time 1 the result is index 2.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

// How far along segment i (from key i to key i + 1) the time is, eased.
template <class Key>
float SegmentFraction(const std::vector<Key>& keys, int i, float time) {
  const Key& k0 = keys[i];
  const Key& k1 = keys[i + 1];
  if (k0.curve.kind == CurveKind::Stepped) return 0;
  float span = k1.time - k0.time;
  float t = span > 0 ? (time - k0.time) / span : 1.0f;
  return k0.curve.Apply(std::clamp(t, 0.0f, 1.0f));
}

template <class Key, class V, class Lerp>
V SampleKeys(const std::vector<Key>& keys, float time, V fallback, Lerp lerp) {
  if (keys.empty()) return fallback;
  int i = KeyBefore(keys, time);
  if (i < 0) return keys.front().value;
  // Past this check both i and i + 1 are valid indices, which SegmentFraction relies on.
  if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
  return lerp(keys[i].value, keys[i + 1].value, SegmentFraction(keys, i, time));
}

}  // namespace

float Curve::Apply(float t) const {
  switch (kind) {
    case CurveKind::Linear: return t;
    case CurveKind::Stepped: return 0;
    case CurveKind::Bezier: break;
  }
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // x(s) is monotonic for control x values in [0, 1]; bisect for s.
  float cx1 = std::clamp(x1, 0.0f, 1.0f), cx2 = std::clamp(x2, 0.0f, 1.0f);
  float lo = 0, hi = 1, s = t;
  // Thirty halvings bring s to within about 1e-9. The y values are not clamped as the x values
  // are, so the result may pass 0 or 1 and the blends must not clamp it.
  for (int i = 0; i < 30; ++i) {
    s = (lo + hi) / 2;
    if (BezierAxis(cx1, cx2, s) < t) lo = s;
    else hi = s;
  }
  return BezierAxis(y1, y2, (lo + hi) / 2);
}

float Sample(const std::vector<FloatKey>& keys, float time, float fallback) {
  return SampleKeys(keys, time, fallback, [](float a, float b, float f) { return a + (b - a) * f; });
}

Vec2 Sample(const std::vector<Vec2Key>& keys, float time, Vec2 fallback) {
  return SampleKeys(keys, time, fallback, [](Vec2 a, Vec2 b, float f) { return Vec2::LerpUnclamped(a, b, f); });
}

Color Sample(const std::vector<ColorKey>& keys, float time, Color fallback) {
  return SampleKeys(keys, time, fallback, [](Color a, Color b, float f) {
    return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
  });
}

Affine2 Affine2::FromTRS(Vec2 position, float rotation, Vec2 scale) {
  const CosSin t = CosSinDegrees(rotation);
  return {t.cos * scale.x, t.sin * scale.x, -t.sin * scale.y, t.cos * scale.y, position.x, position.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
  // The right-hand matrix acts first, so a parent's matrix goes on the left of its child's.
  return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
          b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (det == 0) return {1, 0, 0, 1, -tx, -ty};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

float Affine2::Rotation() const { return std::atan2(b, a) * kRad2Deg; }

Vec2 Affine2::Scale() const {
  float sx = std::sqrt(a * a + b * b);
  // Dividing the determinant by the x length puts any mirroring into y: a scale of (-2, 3) without
  // rotation reads back as (2, -3) with a half turn.
  return {sx, sx > 0 ? (a * d - b * c) / sx : 0.0f};
}

}  // namespace lb
