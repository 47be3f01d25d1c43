#pragma once
// Seedable random numbers. The game draws from Random::Game(); the engine's
// own cosmetic jitter (particles, shake) from Random::Cosmetic(), so visuals
// never shift the game's draws. Ranges are mapped here, not by <random>'s
// distributions, so results are the same with every standard library.
#include <cstdint>

#include "engine/core/math.h"

namespace lb {

class Rng {
 public:
  explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // [0, 1]
  float Value();
  // [min, max) for ints; min when max <= min.
  int Range(int min, int max);
  // [min, max] for floats.
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  uint64_t State() const { return state_; }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

class Random {
 public:
  static Rng& Game();
  static Rng& Cosmetic();
  static void Seed(uint64_t seed) { Game().Seed(seed); }
  static float Value() { return Game().Value(); }
  static int Range(int min, int max) { return Game().Range(min, max); }
  static float Range(float min, float max) { return Game().Range(min, max); }
};

}  // namespace lb
