// Every hero kind fights with its own shot. Hired the way the hire row does
// it into the composed main scene, a kind's shots come from the pool its
// hero data names, carry its projectile kind from the data file and fly
// that kind's curve; the first one to land takes the hero's damage off an
// enemy and bursts into the kind's hit effect where it landed; and the
// kind keeps attacking (Thor only once his hammer is back).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/battle/effects/timed_effects.h"
#include "game/battle/heroes/hero_attached.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/battle/projectiles/bullet_templates.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

bool InFlight(const Bullet& b) {
  const auto* hammer = dynamic_cast<const ThorBullet*>(&b);
  return !hammer || !hammer->isTrigger;  // a hammer on its way back follows a tween
}

class HeroKindsFight : public ::testing::TestWithParam<HeroName> {};

TEST_P(HeroKindsFight, OwnShotFliesItsCurveHitsForTheHeroDamageAndBursts) {
  const HeroName kind = GetParam();
  Session s(FreshDir("k"));
  ASSERT_TRUE(s.ready);
  s.Wallet().ChangeMoney(Currency::GOLD, s.Heroes().GetHeroCost(kind));
  ASSERT_TRUE(s.Hire(kind));
  ASSERT_TRUE(s.driver->StepUntil([&] { return s.Heroes().FindHero(kind) != nullptr; }, 5 * kFramesPerSecond));
  Hero* hero = s.Heroes().FindHero(kind);
  const auto kindData = BulletCatalog::Current().Find(BulletTemplates::HeroShotKey(kind));
  ASSERT_NE(kindData, nullptr);
  EXPECT_EQ(kindData->GetName(), hero->heroData->GetAttackBaseWeapon()) << "the hero fires from its shot's own pool";
  const PoolName hitPool = BulletTemplates::HeroHitPool(kind);

  std::set<std::pair<const Bullet*, float>> shots;
  int checked = 0, offCurve = 0;
  bool hit = false, burst = false;
  for (int frame = 0; frame < 30 * kFramesPerSecond && !(hit && burst && shots.size() >= 2); ++frame) {
    std::map<Enemy*, BigNumber> hpBefore;
    for (Enemy* e : s.LiveEnemies()) hpBefore[e] = e->hpCurrent;
    // The Monk's own shots deal half his damage, the Nun's twice hers.
    const float ratio = kind == HeroName::MONK ? 0.5f : kind == HeroName::NUN ? 2.0f : 1.0f;
    const BigNumber damage = hero->dpsBase * BigNumber(ratio);
    s.driver->Step();

    for (Bullet* b : s.Bullets()) {
      if (b->heroName != kind) continue;
      if (shots.insert({b, b->_timeStart}).second) {
        EXPECT_EQ(b->_bulletData, kindData);
        EXPECT_EQ(b->Owner().tag, "BulletHero");
        continue;  // its first frame may precede its first move
      }
      if (!InFlight(*b)) continue;
      ++checked;
      if ((b->Owner().Position() - OnCurve(*b)).Length() > 1e-3f) ++offCurve;
    }

    for (const auto& [e, before] : hpBefore) {
      if (hit || !(e->hpCurrent < before)) continue;
      hit = true;
      Bullet* by = e->bulletFromHero.TryGet();
      ASSERT_NE(by, nullptr);
      EXPECT_EQ(by->heroName, kind);
      const double expected = before > damage ? (before - damage).ToDouble() : 0.0;
      EXPECT_NEAR(e->hpCurrent.ToDouble(), expected, before.ToDouble() * 1e-6) << "one shot, the hero's damage";
      // The burst is taken where the shot touched the enemy, from the kind's hit pool.
      for (InactiveOnTime* fx : s.driver->Scenes().FindComponents<InactiveOnTime>())
        if (fx->nameTemplate == hitPool && (fx->Owner().Position() - by->Owner().Position()).Length() < 0.5f) burst = true;
    }
  }
  EXPECT_TRUE(hit) << "a shot of the kind lands on an enemy";
  EXPECT_TRUE(burst) << "the hit bursts into " << ToString(hitPool);
  EXPECT_GE(shots.size(), 2u) << "the kind attacks again";
  EXPECT_GE(checked, 2) << "shots seen in flight";
  EXPECT_EQ(offCurve, 0) << "shots follow the curve of " << kindData->key;
  for (const std::string& line : s.driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HeroKindsFight, ::testing::ValuesIn(BulletTemplates::kHeroKinds),
                         [](const ::testing::TestParamInfo<HeroName>& info) {
                           return std::string(BulletTemplates::HeroShotKey(info.param));
                         });

}  // namespace
}  // namespace battle_it
