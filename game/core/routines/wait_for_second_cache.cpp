#include "game/core/routines/wait_for_second_cache.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

namespace {
// Exact equality as a key: 0 and -0 are one duration, and every NaN is one
// key (a NaN would break an ordered map's comparisons).
uint32_t KeyOf(float seconds) {
  if (seconds == 0.0f) return 0;
  if (std::isnan(seconds)) return 0x7fc00000u;
  return std::bit_cast<uint32_t>(seconds);
}

std::map<uint32_t, lb::WaitSeconds>& Dictionary() {
  static std::map<uint32_t, lb::WaitSeconds> dictionaryWPS;
  return dictionaryWPS;
}
}  // namespace

const lb::WaitSeconds& WaitForSecondCache::GetWFSCache(float key) {
  auto& dict = Dictionary();
  auto it = dict.find(KeyOf(key));
  if (it == dict.end()) it = dict.emplace(KeyOf(key), lb::WaitSeconds(key)).first;
  return it->second;
}
