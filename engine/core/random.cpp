/*
 * Generates a repeatable number stream and maps it to floats, ranges and points. Each draw
 * advances the state, so an added or reordered call shifts the later results of that generator.
 */
#include "engine/core/random.h"

#include <cmath>

namespace lb {

// PCG32 (XSH RR).
void Rng::Seed(uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the full period.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Rng::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask avoids an undefined shift by 32 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Rng::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Scales without modulo: for Range(0, 10), a draw of 0x80000000 gives 5.
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Rng::InsideUnitCircle() {
  float angle = Value() * 2.0f * kPi;
  // The square root spreads points evenly over the area.
  float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Rng& Random::Game() {
  static Rng rng(1);
  return rng;
}
Rng& Random::Cosmetic() {
  static Rng rng(2);
  return rng;
}

}  // namespace lb
