// The dragon in the composed main scene: taps at enemies' screen points,
// its crit, auto-shoot, and its levels through the five forms.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/battle/projectiles/bullet_data.h"
#include "game/core/prefs/static_variable.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

class DragonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Session>(FreshDir("d"));
    ASSERT_TRUE(s->ready);
  }
  void TearDown() override {
    for (const std::string& line : s->driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
    s.reset();
  }
  // A wave of five tough enemies standing on the field (no hero fights, so
  // every hit is the dragon's).
  void StandingWave() {
    ASSERT_TRUE(s->JumpTo(37));
    ASSERT_TRUE(s->driver->StepUntil([this] { return s->AllOnScreen(); }, 10 * kFramesPerSecond));
  }
  // The dragon's shots that appeared while stepping `frames`.
  std::vector<Bullet*> NewDragonShots(int frames) {
    std::set<std::pair<Bullet*, float>> before;
    for (Bullet* b : s->Bullets())
      if (b->IsWeaponBullet) before.insert({b, b->_timeStart});
    std::vector<Bullet*> out;
    for (int i = 0; i < frames; ++i) {
      s->driver->Step();
      for (Bullet* b : s->Bullets())
        if (b->IsWeaponBullet && before.insert({b, b->_timeStart}).second) out.push_back(b);
    }
    return out;
  }
  std::unique_ptr<Session> s;
};

TEST_F(DragonTest, ATapAimsAtTheEnemyUnderTheFingerAndSomeShotsCrit) {
  StandingWave();
  ASSERT_TRUE(s->driver->StepUntil(
      [this] {
        for (Enemy* e : s->LiveEnemies())
          if (e->state == Entity::EntityState::MOVE) return false;
        return true;
      },
      10 * kFramesPerSecond));
  // Each enemy in turn: the dragon aims at the one under the finger.
  for (Enemy* e : s->LiveEnemies()) {
    s->TapAt(*e);
    EXPECT_EQ(s->Weapon().enemyTarget.TryGet(), e);
    std::vector<Bullet*> shots = NewDragonShots(20);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_LT((shots[0]->_targetPos - e->GetBodyPos()).Length(), 0.05f) << "at its body (it bobs while it stands)";
  }
  s->driver->Step(kFramesPerSecond);

  // Taps on the nearest enemy: every hit is the dragon's damage or, on a
  // crit, twice it.
  const BigNumber damage = s->Weapon().damage;
  EXPECT_EQ(damage, Formulas::DpsWeapon(1));
  auto totalHp = [this] {
    BigNumber t = BigNumber::ZERO;
    for (Enemy* e : s->LiveEnemies()) t = t + e->hpCurrent;
    return t;
  };
  int hits = 0, crits = 0, odd = 0;
  const int taps = 150;
  const int onStage = s->driver->FindComponent<TapTapScript>()->tapOnStage;
  for (int i = 0; i < taps; ++i) {
    Enemy* target = s->NearestEnemy();
    ASSERT_NE(target, nullptr);
    const BigNumber before = totalHp();
    const size_t alive = s->LiveEnemies().size();
    s->TapAt(*target);
    s->driver->Step(39);  // the shot leaves after 0.25 s and lands
    if (s->LiveEnemies().size() != alive) continue;  // a killing hit takes only what is left
    const BigNumber lost = before - totalHp();
    if (lost == BigNumber::ZERO) continue;
    ++hits;
    const double ratio = lost.ToDouble() / damage.ToDouble();
    if (std::abs(ratio - 2) < 1e-3) ++crits;
    else if (std::abs(ratio - 1) >= 1e-3) ++odd;
  }
  EXPECT_GE(hits, taps - 10);
  EXPECT_EQ(odd, 0);
  // Crit chance 10 % at level 1: 150 shots give a handful.
  EXPECT_GE(crits, 3);
  EXPECT_LE(crits, 35);
  EXPECT_EQ(s->driver->FindComponent<TapTapScript>()->tapOnStage, onStage + taps);
}

TEST_F(DragonTest, AutoShootFiresTwiceASecondUntilSwitchedOff) {
  StandingWave();
  EXPECT_TRUE(NewDragonShots(3 * kFramesPerSecond).empty()) << "no taps, no shots";
  StaticVariable::SavePlayerPref(StaticVariable::DRAGON_AUTOSHOOT, 1);
  s->Weapon().TurnAutoShoot();
  const size_t shots = NewDragonShots(5 * kFramesPerSecond).size();
  EXPECT_GE(shots, 9u);
  EXPECT_LE(shots, 10u);
  StaticVariable::SavePlayerPref(StaticVariable::DRAGON_AUTOSHOOT, 0);
  s->Weapon().TurnAutoShoot();
  NewDragonShots(kFramesPerSecond / 2);  // a shot already aimed may still leave
  EXPECT_TRUE(NewDragonShots(3 * kFramesPerSecond).empty());
}

TEST_F(DragonTest, LevelsUpAndEvolvesThroughItsFiveForms) {
  StandingWave();
  std::set<const lb::SkeletonData*> skeletons{s->Weapon().skeletonCurrent.get()};
  struct Step {
    int level, form;
  };
  for (Step step : {Step{9, 0}, Step{10, 1}, Step{20, 2}, Step{30, 3}, Step{40, 4}}) {
    SCOPED_TRACE("level " + std::to_string(step.level));
    const BigNumber gold = s->Wallet().gold;
    s->RaiseWeaponTo(step.level);
    EXPECT_EQ(s->Wallet().gold, gold) << "the levels cost exactly their prices";
    EXPECT_EQ(s->Weapon().IsEvolving(), step.form > 0);
    ASSERT_TRUE(s->driver->StepUntil([this] { return !s->Weapon().IsEvolving(); }, 10 * kFramesPerSecond));
    EXPECT_FLOAT_EQ(lb::Time::TimeScale(), 1.0f) << "the slow motion ends";
    EXPECT_EQ(s->Weapon().level, step.level);
    EXPECT_EQ(s->Weapon().evolutionLevel, step.form);
    // The damage is priced at the level-up, before the new form doubles
    // it; the doubling shows from the next level on.
    if (step.form == 0) { EXPECT_EQ(s->Weapon().damage, Formulas::DpsWeapon(step.level)); }
    EXPECT_EQ(s->SavedLevel().GetWeaponData()._level, step.level);
    // Its shot is the form's.
    if (s->LiveEnemies().empty()) { ASSERT_TRUE(s->JumpTo(37)); }
    s->driver->StepUntil([this] { return s->AllOnScreen(); }, 10 * kFramesPerSecond);
    Enemy* target = s->NearestEnemy();
    ASSERT_NE(target, nullptr);
    s->TapAt(*target);
    std::vector<Bullet*> shots = NewDragonShots(30);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->_bulletData->bulletName, WeaponManager::BulletOfBand(step.form));
    skeletons.insert(s->Weapon().skeletonCurrent.get());
  }
  EXPECT_EQ(skeletons.size(), 5u) << "each form has its own skeleton";
}

}  // namespace
}  // namespace battle_it
