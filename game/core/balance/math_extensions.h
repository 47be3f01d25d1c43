#pragma once
// The percentage roll through which every chance of the game is drawn, and
// random integers that avoid listed values. Draws come from the game's seeded
// stream (lb::Random::Game()).
#include <vector>

class MathExtensions {
 public:
  // True when (int)(ratio x 100) is at least a random integer in [0, 100);
  // chances are fractions (0.02 is 2 %). A ratio of 0 or less never passes.
  // Exactly one draw is taken per roll, whatever the ratio.
  static bool RandomProbability(float ratio);

  // Sorts `reqs` ascending in place, then draws integers in [from, to) until
  // one is not listed, at most 100 draws; after 100 collisions logs
  // "Can't random new value" and returns -1.
  static int RandomIntegerHaveReq(int from, int to, std::vector<int>& reqs);
};
