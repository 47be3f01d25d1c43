/*
 * Damages a valid stream 4000 times, with one to four pseudo-random edits each, and hands the
 * result to the fuzz entry. A standard exception that escapes the entry fails the test and names
 * the round, which can be repeated because the generator starts from a fixed state.
 */
#include <gtest/gtest.h>

#include "fuzz/nrbf_fuzz_target.h"

namespace lb::test {
namespace {

// The fuzz entry on deterministic mutations of a valid file, so every build
// runs it without libFuzzer.
TEST(NrbfFuzz, MutationsOfAValidFileReadOrFailCleanly) {
  const std::vector<uint8_t> seed = NrbfWrite(MakeExpected(), kLibrary);
  // Must not be zero: the shifts and xors below would then give zero forever.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int round = 0; round < 4000; ++round) {
    std::vector<uint8_t> m = seed;
    int edits = 1 + static_cast<int>(next() % 4);
    // A cut at 0 empties the buffer, and next() % 0 would be undefined, so editing stops there.
    for (int e = 0; e < edits && !m.empty(); ++e) {
      size_t at = next() % m.size();
      switch (next() % 6) {
        case 0: m[at] ^= static_cast<uint8_t>(1u << (next() % 8)); break;
        case 1: m[at] = static_cast<uint8_t>(next()); break;
        case 2: m[at] = (next() & 1) ? 0xff : 0x00; break;
        case 3: m.insert(m.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(next())); break;
        case 4: m.erase(m.begin() + static_cast<std::ptrdiff_t>(at)); break;
        case 5: m.resize(at); break;
      }
    }
    try {
      fuzz::NrbfFuzzOne(m.data(), m.size());
    } catch (const std::exception& ex) {
      FAIL() << "round " << round << ": " << ex.what();
    }
  }
}

}  // namespace
}  // namespace lb::test
