#pragma once
// Small 2D value types shared by every engine module.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace lb {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Cosine and sine of an angle in degrees. Most things stand upright: at zero
// no sine is worked out (cos 0 is 1 and the sine of a zero is that zero, so
// these are the very bits std::cos and std::sin would give).
struct CosSin {
  float cos, sin;
};
inline CosSin CosSinDegrees(float degrees) {
  if (degrees == 0) return {1.0f, degrees};
  float r = degrees * kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float l = d.Length();
    if (l <= maxStep || l == 0.0f) return to;
    return from + d / l * maxStep;
  }
  // Rotates by degrees, counter-clockwise.
  Vec2 Rotated(float degrees) const {
    const CosSin t = CosSinDegrees(degrees);
    return {x * t.cos - y * t.sin, x * t.sin + y * t.cos};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); a malformed text gives white.
  static Color Hex(const std::string& hex);
  static constexpr Color Rgb(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color Lerp(Color x, Color y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x, y is the lower-left corner in world units
// (y grows upwards), or the top-left in screen pixels (y grows downwards).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

// Bit for bit: a zero of the other sign (or another NaN) is a different
// value, for telling whether anything at all changed.
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
inline bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
inline bool SameBits(const Rect& a, const Rect& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.w, b.w) && SameBits(a.h, b.h);
}

namespace mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float cur, float target, float step) {
  if (std::fabs(target - cur) <= step) return target;
  return cur + (target > cur ? step : -step);
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
}  // namespace mathf

}  // namespace lb
