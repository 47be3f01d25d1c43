// The dragon: firing at the tapped enemy with the crit roll, auto-shoot,
// the damage meter, level-ups paid exactly, and evolution across the forms.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/random.h"
#include "engine/physics2d/collider.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/balance/math_extensions.h"
#include "tests/game_battle/weapon/weapon_fixture.h"

namespace weapon_test {
namespace {

using State = Entity::EntityState;

// Thirty rounds of tap and shot run on one dragon. In each round the crit result is worked out
// beforehand and then compared with the shot, so the test holds for any random seed as long as
// both outcomes turn up.
TEST_F(WeaponFixture, TapAimsAtTheNearestEnemyAndFiresItsBodyAfterACritRoll) {
  Ready(1);
  StandInEnemy* far = AddEnemy({2.4f, -0.2f});
  StandInEnemy* near = AddEnemy({1.0f, 0.0f});
  (void)far;
  // The answer to the nearest-enemy query is set by hand. The test therefore checks which point is
  // asked about and how the answer is used, not a distance search.
  nearest = lb::Ref<Entity>(near);
  int crits = 0, plain = 0;
  for (int i = 0; i < 30; ++i) {
    shots.clear();
    askedNear.clear();
    const lb::Vec2 world{1.1f, 0.2f};
    tap->Tap(Screen(world));
    ASSERT_EQ(askedNear.size(), 1u);
    EXPECT_NEAR(askedNear[0].x, world.x, 1e-3f);
    EXPECT_NEAR(askedNear[0].y, world.y, 1e-3f);
    EXPECT_EQ(weapon->enemyTarget.TryGet(), near);
    // The roll happens in the frame the dragon fires; predict it from a copy.
    lb::Rng copy = lb::Random::Game();
    // The cast drops the fraction of the percentage and the comparison includes the bound: a
    // chance of 0.25 gives 25, and a roll of exactly 25 still crits. The prediction holds only if
    // nothing else draws from the game generator before the shot does.
    const bool expectCrit = static_cast<int>(weapon->critChance * 100) >= copy.Range(0, 100);
    driver->StepSeconds(0.3f);
    ASSERT_EQ(shots.size(), 1u) << "tap " << i;
    const WeaponShot& s = shots[0].shot;
    EXPECT_EQ(s.isCrit, expectCrit);
    EXPECT_EQ(s.damage, expectCrit ? weapon->damage * 2 : weapon->damage);
    EXPECT_EQ(s.damageBase, weapon->damage);
    EXPECT_EQ(s.target, near->GetBodyPos());
    EXPECT_EQ(s.from, weapon->weaponPos);
    EXPECT_EQ(s.bulletLevel, -1);
    // Asking for the damage after the shot must give that shot's value. A fresh roll here could
    // disagree with it.
    EXPECT_EQ(weapon->CalculatorDamage().damage, s.damage);
    (expectCrit ? crits : plain)++;
  }
  // Both counters must move, otherwise one side of the crit expectation was never exercised.
  EXPECT_GT(crits, 0);
  EXPECT_GT(plain, 0);
}

// A walking enemy is led by half a unit: with its owner at x 1.5 the shot goes to x 1.0. A
// standing one is hit at its body position, and with no enemy the shot goes to the default tap
// position.
TEST_F(WeaponFixture, ShotEndPointByTarget) {
  Ready(1);
  struct Case {
    const char* name;
    bool hasEnemy;
    State state;
  };
  for (const Case& c : {Case{"walking", true, State::MOVE}, Case{"standing", true, State::ATTACK},
                        Case{"none", false, State::IDLE}}) {
    SCOPED_TRACE(c.name);
    StandInEnemy* e = c.hasEnemy ? AddEnemy({1.5f, -0.3f}, c.state) : nullptr;
    nearest = lb::Ref<Entity>(e);
    shots.clear();
    tap->Tap(Screen({1.5f, 0}));
    driver->StepSeconds(0.3f);
    ASSERT_EQ(shots.size(), 1u);
    lb::Vec2 expected = !e ? weapon->defaultTapPos
                        : c.state == State::MOVE ? e->Owner().Position() + lb::Vec2{-0.5f, 0}
                                                 : e->GetBodyPos();
    EXPECT_EQ(shots[0].shot.target, expected);
    // Each row brings its own enemy, so the old one is destroyed and a frame run before the next
    // row starts.
    if (e) lb::Destroy(&e->Owner());
    driver->Step();
  }
}

// A frame can carry the shot further than an enemy is thick: it stops where
// it first meets one on its way, and a contact pass then sees the touch.
TEST_F(WeaponFixture, AShotStopsAtAThinEnemyItsFrameWouldCarryItAcross) {
  Ready(1);
  StandInEnemy* target = AddEnemy({2.2f, -0.3f});
  nearest = lb::Ref<Entity>(target);
  // An enemy's box far off the way stays gathered all along.
  lb::SceneObject* aside = driver->Scenes().Active()->CreateObject("Aside");
  aside->tag = TagManager::ENEMY;
  aside->SetPosition({0.4f, -3.0f});
  aside->AddComponent<lb::Collider>()->SetBox({0.2f, 0.2f});
  constexpr float kWallX = 0.4f, kThin = 0.005f;
  struct Flight {
    float longestStep = 0, shotWidth = 0;
    bool metWall = false, pastWall = false;
  };
  // Fires one shot and follows it for up to 90 frames, or until it is past the wall position. With
  // a null wall it only measures the free flight; with a wall it also records whether the two
  // shapes ever overlapped.
  auto fly = [&](const lb::Collider* wall) {
    Flight f;
    shots.clear();
    tap->Tap(Screen({2.2f, 0}));
    Bullet* shot = nullptr;
    std::optional<lb::Vec2> last;
    for (int i = 0; i < 90 && !f.pastWall; ++i) {
      driver->Step();
      // The bullet is searched for until an active weapon bullet turns up. After that the same
      // pointer is followed, so an older bullet still in flight would be mistaken for the new one.
      if (!shot)
        for (Bullet* b : driver->Scenes().FindComponents<Bullet>())
          if (b->IsWeaponBullet && b->Owner().ActiveInHierarchy()) shot = b;
      if (!shot) continue;
      const lb::WorldShape s = shot->Owner().GetComponent<lb::Collider>()->Shape();
      const lb::Vec2 at = shot->Owner().Position();
      // A step needs two positions, so the first frame in which the shot is seen adds none.
      if (last) f.longestStep = std::max(f.longestStep, at.x - last->x);
      last = at;
      f.shotWidth = s.max.x - s.min.x;
      if (wall && s.Overlaps(wall->Shape())) f.metWall = true;
      // The left edge must be beyond 0.4 + 0.005 = 0.405, which puts the whole shot clear of the
      // wall.
      f.pastWall = s.min.x > kWallX + kThin;
    }
    return f;
  };
  const Flight free = fly(nullptr);
  ASSERT_TRUE(free.pastWall);
  // This is what gives the second flight its meaning. If a step were shorter than the shot's width
  // plus the wall's thickness, some frame would show an overlap even without any stopping.
  ASSERT_GT(free.longestStep, free.shotWidth + kThin) << "a frame's move must be able to jump the wall";
  // One second for the first shot to finish, so that the next search finds the new one.
  driver->Step(60);

  lb::SceneObject* wallObj = driver->Scenes().Active()->CreateObject("Wall");
  wallObj->tag = TagManager::ENEMY;
  wallObj->SetPosition({kWallX, 0});
  auto* wall = wallObj->AddComponent<lb::Collider>();
  // The wall is thin along the flight and very tall across it, so the shot meets it whatever its
  // exact height.
  wall->SetBox({kThin, 10.0f});
  driver->Step();
  const Flight blocked = fly(wall);
  EXPECT_TRUE(blocked.metWall) << "the shot jumped over the enemy";
}

// No frame runs between the taps, so the dragon gets them together and fires once, while the tap
// counter still counts all four.
TEST_F(WeaponFixture, SeveralTapsInOneFrameMakeOneShot) {
  Ready(1);
  for (int i = 0; i < 4; ++i) tap->Tap(Screen({0.5f, 0}));
  driver->StepSeconds(0.4f);
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_EQ(tap->tapOnStage, 4);
}

TEST_F(WeaponFixture, ASavedLevelOf95CritsEveryShot) {
  Ready(95);
  // A chance of 1 puts the threshold at 100, which no roll from this range exceeds, so no
  // prediction is needed here.
  EXPECT_FLOAT_EQ(weapon->critChance, 1.0f);
  for (int i = 0; i < 5; ++i) {
    tap->Tap(Screen({0.5f, 0}));
    driver->StepSeconds(0.3f);
  }
  ASSERT_EQ(shots.size(), 5u);
  for (const Shot& s : shots) EXPECT_TRUE(s.shot.isCrit);
}

TEST_F(WeaponFixture, AutoShootIntervalFollowsTheBooster) {
  Ready(1);
  // The setting has to be in place before TurnAutoShoot, which starts or stops the routine
  // according to it.
  StaticVariable::SavePlayerPref(StaticVariable::DRAGON_AUTOSHOOT, 1);
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "booster" : "plain");
    if (fast) weapon->TurnOnAutoTapMode();
    else weapon->TurnOffAutoTapMode();
    weapon->TurnAutoShoot();
    driver->StepSeconds(1.0f);  // let the first wait of the new mode pass
    shots.clear();
    driver->StepSeconds(3.0f);
    ASSERT_GE(shots.size(), 4u);
    // Three seconds hold about twelve shots with the booster and six without, both above the
    // minimum of four. The tolerance of 1.5 / 60 s is a frame and a half, because a wait can end
    // only on a frame.
    const float interval = fast ? 0.25f : 0.5f;
    for (size_t i = 1; i < shots.size(); ++i)
      EXPECT_NEAR(shots[i].time - shots[i - 1].time, interval, 1.5f / 60) << "shot " << i;
    StaticVariable::SavePlayerPref(StaticVariable::DRAGON_AUTOSHOOT, 0);
    weapon->TurnAutoShoot();  // stops every auto-shoot routine
    EXPECT_FALSE(weapon->IsAutoShooting());
    StaticVariable::SavePlayerPref(StaticVariable::DRAGON_AUTOSHOOT, 1);
  }
  // The setting is back at 1 by now, but TurnAutoShoot has not been called again, so the setting
  // alone must not restart the fire.
  shots.clear();
  driver->StepSeconds(1.5f);
  EXPECT_TRUE(shots.size() <= 1u);  // at most the shot of an attack already fired
}

TEST_F(WeaponFixture, AutoShootHoldsFireOutsidePlaying) {
  Ready(1);
  StaticVariable::SavePlayerPref(StaticVariable::DRAGON_AUTOSHOOT, 1);
  weapon->TurnAutoShoot();
  // The routine is already running when the state changes. It has to hold its shots and take them
  // up again by itself, since TurnAutoShoot is not called a second time.
  gm->state = GameState::EFFECT_UI;
  driver->StepSeconds(2);
  EXPECT_TRUE(shots.empty());
  gm->state = GameState::PLAYING;
  driver->StepSeconds(1);
  EXPECT_FALSE(shots.empty());
}

TEST_F(WeaponFixture, DamageMeterPeaksAtDamageOverIntervalAndFadesInThreeSteps) {
  Ready(1);
  const BigNumber d = weapon->damage;
  for (int i = 0; i < 4; ++i) {
    tap->Tap(Screen({0.5f, 0}));
    driver->StepSeconds(0.1f);
  }
  // Taps 6 frames apart: the last one set the meter to d / 0.1 s.
  const BigNumber peak = weapon->maxDPS;
  EXPECT_NEAR((peak / d).ToDouble(), 10.0, 0.01);
  EXPECT_EQ(weapon->DPS, peak);
  // Shares of the peak left after each wait. A step takes 0.4 of the peak: 1.0, 0.6, 0.2, and the
  // third stops at 0 instead of going to -0.2.
  const double steps[] = {0.6, 0.2, 0.0};
  for (double left : steps) {
    driver->StepSeconds(0.36f);
    EXPECT_NEAR((weapon->DPS / peak).ToDouble(), left, 1e-4);
  }
}

TEST_F(WeaponFixture, InstallsTheFormulaReadersWhileItLives) {
  Ready(23);
  EXPECT_EQ(FormulaSources::WeaponLevel(), 23);
  EXPECT_EQ(FormulaSources::WeaponEvolutionLevel(), 2);
  // Once the dragon is gone the readers must answer 0 and not reach for the destroyed object.
  lb::Destroy(dragonObj);
  driver->Step();
  EXPECT_EQ(FormulaSources::WeaponLevel(), 0);
  EXPECT_EQ(FormulaSources::WeaponEvolutionLevel(), 0);
}

// ---- Level-ups ----

BigNumber PriceSum(int from, int count) {
  // Counts upward from the current level: from 13 with count 3 it adds the prices at 13, 14 and
  // 15. Some tests compare this sum for exact equality, and since the additions round, their order
  // matters.
  BigNumber total = BigNumber::ZERO;
  for (int i = 0; i < count; ++i) total = total + Formulas::UpgradeWeaponCostPerLevel(from + i);
  return total;
}

TEST_F(WeaponFixture, LevelUpByModeBuysAndSpendsExactly) {
  struct Case {
    UpgradeMode mode;
    int startLevel;
    int affordableLevels;  // the gold pays for this many, with a hair to spare
    int expectCount;
  };
  // The ten-level mode buys fewer when the gold runs out (7 from level 12) and stops at ten when
  // there is more. Going from 3 to 13 passes level 10 and starts an evolution, which would reach
  // into the next row without the wait at the end of the loop.
  const Case cases[] = {
      {UpgradeMode::ONE_TIME, 3, 1, 1},  {UpgradeMode::ONE_TIME, 3, 4, 1},  {UpgradeMode::TEN_TIME, 3, 25, 10},
      {UpgradeMode::TEN_TIME, 12, 7, 7}, {UpgradeMode::MAX_TIME, 3, 25, 25}, {UpgradeMode::MAX_TIME, 41, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " from " << c.startLevel);
    weapon->Setup(c.startLevel, 0);
    // Summing the prices level by level rounds; a hair of slack keeps the
    // case about the mode, not about the last digit.
    const BigNumber gold = PriceSum(c.startLevel, c.affordableLevels) * BigNumber(1.000001);
    wallet->gold = gold;
    const BigNumber expectTotal = PriceSum(c.startLevel, c.expectCount);
    // The quote is taken before the purchase, because buying changes both the level and the gold
    // it is based on.
    const WeaponUpgrade u = WeaponManager::PriceOfMode(c.mode);
    EXPECT_EQ(u.count, c.expectCount);
    EXPECT_TRUE(u.affordable);
    ASSERT_TRUE(weapon->LevelUpByMode(c.mode));
    EXPECT_EQ(weapon->level, c.startLevel + c.expectCount);
    // Compared as a ratio, since taking the cost from the wallet rounds in the last digits.
    EXPECT_NEAR(((gold - wallet->gold) / expectTotal).ToDouble(), 1.0, 1e-9);
    EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetWeaponData()._level, weapon->level);
    driver->StepSeconds(6);  // any evolution runs out
  }
}

// The same table as a hero row's, with the gold exactly the per-level prices
// of some levels: the weapon's x10 stops at 10.
TEST_F(WeaponFixture, WithGoldExactlyForSomeLevelsEachModeBuysThem) {
  struct Case {
    UpgradeMode mode;
    int goldForLevels;
    int expectLevels;
  };
  const Case cases[] = {
      {UpgradeMode::ONE_TIME, 2, 1}, {UpgradeMode::TEN_TIME, 1, 1},  {UpgradeMode::TEN_TIME, 2, 2},
      {UpgradeMode::TEN_TIME, 3, 3}, {UpgradeMode::TEN_TIME, 12, 10}, {UpgradeMode::MAX_TIME, 2, 2},
      {UpgradeMode::MAX_TIME, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", gold for " << c.goldForLevels);
    weapon->Setup(13, 0);
    // No slack this time: the quote must add up to the same number as the per-level sum, or the
    // last level would be refused.
    const BigNumber gold = PriceSum(13, c.goldForLevels);
    wallet->gold = gold;
    const WeaponUpgrade u = WeaponManager::PriceOfMode(c.mode);
    ASSERT_EQ(u.count, c.expectLevels);
    EXPECT_EQ(u.total, PriceSum(13, c.expectLevels));
    ASSERT_TRUE(weapon->LevelUpByMode(c.mode));
    EXPECT_EQ(weapon->level, 13 + c.expectLevels);
    EXPECT_EQ(wallet->gold, gold - u.total);
    driver->StepSeconds(6);  // any evolution runs out
  }
}

TEST_F(WeaponFixture, AGoldSpendIsSavedWithTheProgress) {
  Ready(2);
  // The 5 left over keeps the balance above zero after the purchase, so the saved total has a real
  // amount to match.
  wallet->gold = PriceSum(2, 1) + BigNumber(5);
  ASSERT_TRUE(weapon->LevelUpByMode(UpgradeMode::ONE_TIME));
  driver->Step(2);
  EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetCoinTotal(), wallet->gold);
}

TEST_F(WeaponFixture, ARefusedSpendRaisesNothing) {
  Ready(5);
  const BigNumber price = Formulas::UpgradeWeaponCostPerLevel(5);
  struct Case {
    int count;
    BigNumber gold;
  };
  // One short of a single level, one short of ten levels, and an empty wallet. A refusal must
  // leave level, gold and save as they were, with no part of the ten bought.
  for (const Case& c : {Case{1, price - BigNumber(1)}, Case{10, PriceSum(5, 10) - BigNumber(1)}, Case{1, BigNumber::ZERO}}) {
    wallet->gold = c.gold;
    const BigNumber cost = PriceSum(5, c.count);
    EXPECT_FALSE(weapon->LevelUp(c.count, cost));
    EXPECT_EQ(weapon->level, 5);
    EXPECT_EQ(wallet->gold, c.gold);
    // The save still holds level 1 although the dragon was made ready at 5, so any write by the
    // refused call would show.
    EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetWeaponData()._level, 1);
  }
  wallet->gold = price - BigNumber(1);
  EXPECT_FALSE(WeaponManager::PriceOfMode(UpgradeMode::ONE_TIME).affordable);
  // With less gold than one level costs, the max mode must refuse and not report a purchase of
  // zero levels.
  EXPECT_FALSE(weapon->LevelUpByMode(UpgradeMode::MAX_TIME));
  EXPECT_EQ(weapon->level, 5);
}

TEST_F(WeaponFixture, TheMaxCountNeverCostsMoreThanTheGold) {
  Ready(1);
  // Gold just around the sums of the next levels, and odd amounts between.
  for (int n = 1; n <= 60; ++n) {
    for (double f : {0.999999, 1.0, 1.000001, 1.37}) {
      const BigNumber gold = PriceSum(1, n) * BigNumber(f);
      wallet->gold = gold;
      const WeaponUpgrade u = WeaponManager::PriceOfMode(UpgradeMode::MAX_TIME);
      // With n = 1 and the factor 0.999999 not even one level can be paid for, so there is no
      // count to check.
      if (!u.affordable) continue;
      EXPECT_FALSE(u.total > gold) << n << " levels x " << f;
      EXPECT_EQ(u.total, PriceSum(1, u.count));
      // One less than n is right just below a sum: 0.999999 of the price of ten levels pays for
      // nine. The larger factors may give more.
      EXPECT_GE(u.count, n - 1) << "a whole level short of what the gold pays for";
    }
  }
}

TEST_F(WeaponFixture, PricesAfterAnEvolutionCarryTheNewBand) {
  Ready(9);
  const BigNumber before = Formulas::UpgradeWeaponCostPerLevel(10);  // cached in band 0
  wallet->gold = Formulas::UpgradeWeaponCostPerLevel(9);
  ASSERT_TRUE(weapon->LevelUp(1, Formulas::UpgradeWeaponCostPerLevel(9)));
  driver->StepSeconds(6);
  ASSERT_EQ(weapon->evolutionLevel, 1);
  wallet->gold = BigNumber(1.0, 10);
  const WeaponUpgrade u = WeaponManager::PriceOfMode(UpgradeMode::ONE_TIME);
  // The price at level 10 doubles in band 1. A value still cached from band 0 would give a ratio
  // of 1.
  EXPECT_NEAR((u.total / before).ToDouble(), 2.0, 1e-6);
  EXPECT_EQ(u.total, Formulas::StaticCalculateCostLevelUpWeapon(10));
}

// ---- Evolution ----

struct EvolveCase {
  int from;
  int increase;
  bool evolves;
  // The evolution level expected at the end, from 0 to 4. It also picks the skeleton's name, such
  // as dragon_2 for band 2.
  int band;
  PoolName bullet;
  // Whether the call itself adds one timed effect object. In the table this is true just for
  // single-level rises that start no evolution.
  bool levelUpEffect;
};

TEST_F(WeaponFixture, EvolvesAtTheRightLevelsAcrossTheFiveForms) {
  // The bands change on reaching 10, 20, 30 and 40. A rise of ten may land past the border, as 15
  // + 10 = 25 does, and beyond 40 the last form stays.
  const EvolveCase cases[] = {
      {5, 1, false, 0, PoolName::BULLET_WEAPON1, true},  {9, 1, true, 1, PoolName::BULLET_WEAPON2, false},
      {19, 1, true, 2, PoolName::BULLET_WEAPON3, false}, {15, 10, true, 2, PoolName::BULLET_WEAPON3, false},
      {29, 1, true, 3, PoolName::BULLET_WEAPON4, false}, {39, 1, true, 4, PoolName::BULLET_WEAPON5, false},
      {91, 10, false, 4, PoolName::BULLET_WEAPON5, false}, {99, 1, false, 4, PoolName::BULLET_WEAPON5, true},
      {41, 5, false, 4, PoolName::BULLET_WEAPON5, false},
  };
  for (const EvolveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " + " << c.increase);
    Ready(c.from);
    const float critBefore = weapon->critChance;
    // Effects from earlier rows may still be in the scene, so the new ones are counted as a
    // difference.
    const size_t effectsBefore = driver->Scenes().FindComponents<InactiveOnTime>().size();
    wallet->gold = PriceSum(c.from, c.increase);
    ASSERT_TRUE(weapon->LevelUp(c.increase, PriceSum(c.from, c.increase)));
    const size_t levelUpEffects = driver->Scenes().FindComponents<InactiveOnTime>().size() - effectsBefore;
    EXPECT_EQ(levelUpEffects, c.levelUpEffect ? 1u : 0u);
    EXPECT_EQ(weapon->IsEvolving(), c.evolves);
    if (c.evolves) {
      EXPECT_FLOAT_EQ(weapon->critChance, WeaponManager::CritChanceOfLevel(weapon->level));
      driver->StepSeconds(1.0f);
      EXPECT_FLOAT_EQ(lb::Time::TimeScale(), 0.025f);
      EXPECT_TRUE(gm->IsSlowmotionEff);
      EXPECT_TRUE(weapon->evolutionEff->ActiveSelf());
      driver->StepSeconds(4.5f);
    } else {
      // Without an evolution the crit chance stays as it was right after the rise; with one it
      // already has the new level's value at this point.
      EXPECT_FLOAT_EQ(weapon->critChance, critBefore);
      driver->Step(2);
    }
    EXPECT_FALSE(weapon->IsEvolving());
    EXPECT_FLOAT_EQ(lb::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(gm->IsSlowmotionEff);
    EXPECT_EQ(weapon->evolutionLevel, c.band);
    EXPECT_EQ(weapon->bulletName, c.bullet);
    ASSERT_TRUE(weapon->skeletonCurrent);
    EXPECT_EQ(weapon->skeletonCurrent->Name(), "dragon_" + std::to_string(c.band));
    driver->StepSeconds(0.5f);
  }
}

// The tap damage once the evolution is over is the weapon's damage at the
// new level in the new band (at 50 the band stays 4).
TEST_F(WeaponFixture, TheTapDamageAfterAnEvolutionCarriesTheNewBand) {
  struct Case {
    int to;
    int band;
  };
  for (const Case c : {Case{10, 1}, Case{20, 2}, Case{30, 3}, Case{40, 4}, Case{50, 4}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.to);
    Ready(c.to - 1);
    wallet->gold = PriceSum(c.to - 1, 1);
    ASSERT_TRUE(weapon->LevelUp(1, PriceSum(c.to - 1, 1)));
    driver->StepSeconds(6);
    ASSERT_EQ(weapon->evolutionLevel, c.band);
    // Read after the band check, because the formula depends on the band and could give the old
    // one's value any earlier.
    const BigNumber expected = Formulas::DpsWeapon(c.to);
    EXPECT_EQ(weapon->damage, expected);
    shots.clear();
    tap->Tap(Screen({0.5f, 0}));
    driver->StepSeconds(0.3f);
    ASSERT_EQ(shots.size(), 1u);
    // The base damage is compared because the shot may crit, which doubles the other figure.
    EXPECT_EQ(shots[0].shot.damageBase, expected);
    driver->StepSeconds(0.5f);
  }
}

TEST_F(WeaponFixture, TheEvolvedDragonFiresTheNewBandsProjectile) {
  Ready(9);
  wallet->gold = PriceSum(9, 1);
  ASSERT_TRUE(weapon->LevelUp(1, PriceSum(9, 1)));
  driver->StepSeconds(6);
  shots.clear();
  tap->Tap(Screen({0.5f, 0}));
  driver->StepSeconds(0.3f);
  ASSERT_EQ(shots.size(), 1u);
  std::vector<Bullet*> live;
  // Inactive bullets may remain from earlier use, so just the active ones are counted.
  for (Bullet* b : driver->Scenes().FindComponents<Bullet>())
    if (b->Owner().ActiveInHierarchy()) live.push_back(b);
  ASSERT_EQ(live.size(), 1u);
  // Bands count from 0 and projectile names from 1, so band 1 fires BulletWeapon2. It carries the
  // heroes' bullet tag but names no hero.
  EXPECT_EQ(live[0]->Owner().Name(), "BulletWeapon2");
  EXPECT_EQ(live[0]->Owner().tag, "BulletHero");
  EXPECT_EQ(live[0]->GetHeroFireBullet(), HeroName::NULL_);
}

TEST_F(WeaponFixture, ADragonRemovedMidEvolutionGivesBackNormalSpeedAndInput) {
  Ready(9);
  wallet->gold = PriceSum(9, 1);
  ASSERT_TRUE(weapon->LevelUp(1, PriceSum(9, 1)));
  driver->StepSeconds(1);
  ASSERT_FLOAT_EQ(lb::Time::TimeScale(), 0.025f);
  // No frame runs before the checks, so the deactivation itself must restore the speed. Otherwise
  // the whole game would stay at 0.025.
  dragonObj->SetActive(false);
  EXPECT_FLOAT_EQ(lb::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(gm->IsSlowmotionEff);
}

TEST_F(WeaponFixture, LevelUpReportsTheAchievementUntilItsTiersAreComplete) {
  Ready(3);
  wallet->gold = PriceSum(3, 3);
  ASSERT_TRUE(weapon->LevelUpByMode(UpgradeMode::MAX_TIME));
  // Three levels bought at once make one report with the amount 3, not three reports.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].goal, WeaponGoal::WEAPON_LEVEL_UP);
  EXPECT_EQ(reports[0].tier, GoalTier::all);
  EXPECT_EQ(reports[0].amount, 3);
  completeGoal = WeaponGoal::WEAPON_LEVEL_UP;
  // The dragon stands at 6 after the first purchase. The next level is bought as usual, but the
  // goal now counts as complete and the number of reports stays at one.
  wallet->gold = PriceSum(6, 1);
  ASSERT_TRUE(weapon->LevelUpByMode(UpgradeMode::ONE_TIME));
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace weapon_test
