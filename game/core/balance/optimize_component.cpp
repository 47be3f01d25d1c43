/*
 * Joins a list of strings in a static buffer that is cleared first, and returns a copy.
 */
#include "game/core/balance/optimize_component.h"

std::string& OptimizeComponent::Builder() {
  static std::string builder;
  return builder;
}

std::string OptimizeComponent::GetStringOptimize(const std::vector<std::string>& stringArr) {
  std::string& b = Builder();
  b.clear();
  for (const std::string& s : stringArr) b.append(s);
  return b;
}
