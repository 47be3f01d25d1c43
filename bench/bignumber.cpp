// Big-number arithmetic, comparison and display on a fixed mix of amounts.
// bench/bignumber/compare.sh runs the same mix with break_infinity.js and
// prints both times side by side.
//
// The mix: 4096 pairs (a, b) from a xorshift32 stream (seed 0x9E3779B9);
// a's exponent is 0 to 12 (up to "D"), b's is 0 to 3 below a's (as gold and
// a price, or a hit and an HP bar), mantissas 1.000 to 999.999. The same
// generator is in bench/bignumber/peer.js.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/balance/big_number.h"

namespace {

constexpr int kPairs = 4096;

struct Mix {
  std::vector<BigNumber> a, b;
};

const Mix& TheMix() {
  static const Mix mix = [] {
    Mix m;
    uint32_t x = 0x9E3779B9u;
    auto next = [&x] {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      return x;
    };
    for (int i = 0; i < kPairs; ++i) {
      const int ea = static_cast<int>(next() % 13);
      const double ma = 1.0 + (next() % 999000) / 1000.0;
      const int eb = std::max(0, ea - static_cast<int>(next() % 4));
      const double mb = 1.0 + (next() % 999000) / 1000.0;
      m.a.emplace_back(ma, ea);
      m.b.emplace_back(mb, eb);
    }
    return m;
  }();
  return mix;
}

void PerOp(benchmark::State& state) {
  state.counters["ns_per_op"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPairs,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class Op>
void RunBinary(benchmark::State& state, Op op) {
  const Mix& mix = TheMix();
  for (auto _ : state) {
    for (int i = 0; i < kPairs; ++i) {
      auto r = op(mix.a[i], mix.b[i]);
      benchmark::DoNotOptimize(r);
    }
  }
  PerOp(state);
}

void BM_Add(benchmark::State& s) { RunBinary(s, [](const BigNumber& a, const BigNumber& b) { return a + b; }); }
void BM_Subtract(benchmark::State& s) { RunBinary(s, [](const BigNumber& a, const BigNumber& b) { return a - b; }); }
void BM_Multiply(benchmark::State& s) { RunBinary(s, [](const BigNumber& a, const BigNumber& b) { return a * b; }); }
void BM_Divide(benchmark::State& s) { RunBinary(s, [](const BigNumber& a, const BigNumber& b) { return a / b; }); }
void BM_Compare(benchmark::State& s) { RunBinary(s, [](const BigNumber& a, const BigNumber& b) { return a < b; }); }

void BM_ToString(benchmark::State& state) {
  const Mix& mix = TheMix();
  for (auto _ : state) {
    for (int i = 0; i < kPairs; ++i) {
      std::string text = mix.a[i].ToString();
      benchmark::DoNotOptimize(text);
    }
  }
  PerOp(state);
}

BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_Divide);
BENCHMARK(BM_Compare);
BENCHMARK(BM_ToString);

}  // namespace

BENCHMARK_MAIN();
