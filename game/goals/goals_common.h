#pragma once
// Small pieces the quest and achievement managers share: the claim sound,
// the gem cash-flow event, and a progress sum that cannot overflow.
#include <cstdint>
#include <limits>
#include <string>

namespace goals_detail {

// Plays the claim sound when the sound manager exists.
void PlayClaimSound();
// The cash-flow event of gems earned from a claim (through the analytics
// wrapper; nothing is sent while the scene has none).
void SendGemCashFlow(const std::string& sourceId, int value);

// progress + amount, held at the int range (a long game of taps must not wrap).
inline int32_t AddProgress(int32_t progress, int amount) {
  int64_t sum = static_cast<int64_t>(progress) + amount;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace goals_detail
