// Every tap on an enemy on the field lands: the dragon's shot meets the enemy
// on its way down even when it is below the floor line by the frame it gets
// there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/balance/default_value.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

struct TapCase {
  int stage;
  uint64_t seed;
};

class TapHitTest : public ::testing::TestWithParam<TapCase> {};

BigNumber TotalHp(const Session& s) {
  BigNumber t = BigNumber::ZERO;
  for (Enemy* e : s.LiveEnemies()) t = t + e->hpCurrent;
  return t;
}

std::string Describe(const Enemy& e) {
  const EnemyData& kind = *e.enemyData;
  std::string what = e.IsBoss()                                       ? "boss"
                     : kind.GetEnemyMoveType() == EnemyMoveType::FLY  ? "flyer"
                     : kind.GetEnemyMoveType() == EnemyMoveType::MOVE ? "walker"
                                                                      : "ground";
  return what + " at x " + std::to_string(e.Owner().Position().x);
}

TEST_P(TapHitTest, EveryTapOnAnEnemyOnTheFieldDamagesIt) {
  const TapCase c = GetParam();
  Session s(FreshDir("tap"), c.seed);
  ASSERT_TRUE(s.ready);
  if (c.stage != 1) ASSERT_TRUE(s.JumpTo(c.stage));
  int taps = 0;
  // Several rounds over the wave: each round taps every enemy once it stands
  // at its point on the field (the walking kind too, once it has arrived).
  for (int round = 0; round < 4; ++round) {
    for (Enemy* e : s.LiveEnemies()) {
      ASSERT_TRUE(s.driver->StepUntil(
          [e] { return !e->isMove && e->Owner().Position().x <= DefaultValue::X_POS_START_COLL; },
          10 * kFramesPerSecond));
      if (e->IsDying() || !e->Owner().ActiveInHierarchy()) continue;
      const std::vector<Enemy*> before = s.LiveEnemies();
      const BigNumber totalBefore = TotalHp(s);
      const std::string what = Describe(*e);
      s.TapAt(*e);
      s.driver->Step(39);  // the shot leaves after 0.25 s and lands
      ++taps;
      const bool killed = s.LiveEnemies().size() != before.size();
      // The aimed one, or one standing in the shot's path before it.
      EXPECT_TRUE(killed || TotalHp(s) < totalBefore) << "tap " << taps << " on the " << what << " did nothing";
      if (s.Stage() != c.stage) return;  // the wave is gone
    }
  }
  EXPECT_GT(taps, 0);
}

INSTANTIATE_TEST_SUITE_P(StagesAndSeeds, TapHitTest,
                         ::testing::Values(TapCase{1, 7}, TapCase{1, 29}, TapCase{10, 7}, TapCase{10, 29},
                                           TapCase{11, 7}, TapCase{11, 29}),
                         [](const auto& info) {
                           return "Stage" + std::to_string(info.param.stage) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace battle_it
