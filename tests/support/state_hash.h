#pragma once
// FNV-1a over the fields that make up the game's state, for comparing runs.
#include <cstddef>
#include <cstdint>

#include "game/core/balance/big_number.h"

namespace game_test {

class StateHash {
 public:
  void Add(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
      h_ ^= p[i];
      h_ *= 1099511628211ull;
    }
  }
  template <class T>
  void Add(const T& v) {
    Add(&v, sizeof v);
  }
  void Add(const BigNumber& b) {  // its fields in normal form, not the padding
    const BigNumber n = BigNumber(b).Normalize();
    Add(n.v);
    Add(n.m);
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

}  // namespace game_test
