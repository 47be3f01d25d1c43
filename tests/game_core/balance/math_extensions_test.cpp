#include "game/core/balance/math_extensions.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/balance/optimize_component.h"

namespace {

TEST(RandomProbability, PassesWhenThePercentIsAtLeastTheDraw) {
  int zeroDraws = 0;
  for (uint64_t seed = 0; seed < 3000; ++seed) {
    lb::Rng probe(seed);
    const int draw = probe.Range(0, 100);
    zeroDraws += draw == 0;
    struct Case {
      float ratio;
      bool passes;
    };
    for (Case c : {Case{0.02f, draw <= 2}, Case{0.5f, draw <= 50}, Case{1.0f, true}, Case{7.0f, true},
                   // A chance of nothing never passes, not even on a draw of 0.
                   Case{0.0f, false}, Case{-0.5f, false}, Case{0.004f, draw == 0}}) {
      lb::Random::Seed(seed);
      EXPECT_EQ(MathExtensions::RandomProbability(c.ratio), c.passes) << "ratio " << c.ratio << " draw " << draw;
      // One draw per roll whatever the ratio, so later draws do not shift.
      EXPECT_EQ(lb::Random::Game().State(), probe.State());
    }
  }
  ASSERT_GT(zeroDraws, 0);  // the seeds do reach the draw that a 0 chance used to pass
}

TEST(RandomIntegerHaveReq, SortsTheListAndNeverReturnsAListedValue) {
  std::set<int> seen;
  for (uint64_t seed = 0; seed < 500; ++seed) {
    lb::Random::Seed(seed);
    std::vector<int> reqs{4, 1};
    const int value = MathExtensions::RandomIntegerHaveReq(0, 5, reqs);
    EXPECT_EQ(reqs, (std::vector<int>{1, 4}));
    EXPECT_TRUE(value == 0 || value == 2 || value == 3) << value;
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 2, 3}));
}

TEST(RandomIntegerHaveReq, GivesUpWhenEveryValueIsListed) {
  lb::Log::Clear();
  std::vector<int> reqs{2, 0, 1};
  EXPECT_EQ(MathExtensions::RandomIntegerHaveReq(0, 3, reqs), -1);
  EXPECT_TRUE(lb::Log::Contains("Can't random new value", lb::LogLevel::Error));
}

TEST(OptimizeComponent, JoinsPiecesByTheirTextForms) {
  EXPECT_EQ(OptimizeComponent::GetStringOptimize("LV ", 12, " ", BigNumber(1.56, 1), std::string("/"), 0.5f), "LV 12 1.6K/0.5");
  EXPECT_EQ(OptimizeComponent::GetStringOptimize(std::vector<std::string>{"a", "b", "c"}), "abc");
  // The shared buffer is reused, not appended to.
  EXPECT_EQ(OptimizeComponent::GetStringOptimize("x"), "x");
}

}  // namespace
