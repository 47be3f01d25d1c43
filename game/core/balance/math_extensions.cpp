#include "game/core/balance/math_extensions.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

bool MathExtensions::RandomProbability(float ratio) {
  const int draw = lb::Random::Range(0, 100);
  // A chance of nothing must never pass; the plain rule lets 0 through when
  // the draw is 0. NaN fails here too.
  if (!(ratio > 0.0f)) return false;
  const float percent = ratio * 100.0f;
  // Any ratio of 1 or more passes; this also keeps the int conversion in range.
  if (percent >= 100.0f) return true;
  return static_cast<int>(percent) >= draw;
}

int MathExtensions::RandomIntegerHaveReq(int from, int to, std::vector<int>& reqs) {
  std::sort(reqs.begin(), reqs.end());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int value = lb::Random::Range(from, to);
    if (!std::binary_search(reqs.begin(), reqs.end(), value)) return value;
  }
  lb::Log::Error("Can't random new value");
  return -1;
}
