// The fighter base: clip speed by state, the return to idle, and the status
// effects a fighter carries.
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

using S = Entity::EntityState;

// One row of the table below: the side and speed set on the fighter, the state asked for, and the
// clip speed and length in seconds it must give.
struct ClipCase {
  bool hero;
  float speed;
  S state;
  float timeScale;
  float length;
};

TEST_F(HeroTest, ClipSpeedFollowsStateAndSide) {
  Hero& hero = MakeHero();
  Enemy& enemy = MakeEnemy();
  // An attack at speed 2 lasts 0.6 / 2 = 0.3 s, while a skill stays at normal speed. Speed 0
  // freezes the attack and yields 10 s instead of a division by zero. Enemies are the reverse:
  // idle stretches to 1.0 / 0.5 = 2 s, but their attack and death ignore the speed.
  const ClipCase cases[] = {
      {true, 2, S::ATTACK, 2, kAttackClip / 2},  {true, 2, S::IDLE, 1, 1.0f},
      {true, 2, S::USING_SKILL, 1, kSkillClip},  {true, 0, S::ATTACK, 0, 10},
      {false, 0.5f, S::IDLE, 0.5f, 2.0f},        {false, 0.5f, S::MOVE, 0.5f, 1.0f},
      {false, 0.5f, S::ATTACK, 1, kAttackClip},  {false, 0.5f, S::DIE, 1, 0.5f},
  };
  for (const auto& c : cases) {
    Entity& e = c.hero ? static_cast<Entity&>(hero) : enemy;
    e.speedMiddleware = c.speed;
    const float length = e.SetAnimationToSkeleton(c.state);
    EXPECT_FLOAT_EQ(length, c.length) << "hero " << c.hero << " state " << static_cast<int>(c.state);
    EXPECT_FLOAT_EQ(e.GetAnim().timeScale, c.timeScale) << "hero " << c.hero << " state " << static_cast<int>(c.state);
  }
}

TEST_F(HeroTest, ReturnToIdleNeverCutsAnActiveSkillOrLeavesDeath) {
  Hero& hero = MakeHero();
  hero.SetState(S::ATTACK);
  hero.StartRoutine(hero.ResetToIdleAnim(0.5f, false));
  driver->StepSeconds(0.2f);
  hero.SetState(S::USING_SKILL);
  // The attack's return falls due at 0.5 s and the skill's at 1.2 s. The checks at 0.7 s and 1.3 s
  // therefore see one return each.
  hero.StartRoutine(hero.ResetToIdleAnim(1.0f, true));
  driver->StepSeconds(0.5f);
  EXPECT_EQ(hero.state, S::USING_SKILL) << "the attack's return must not end the skill";
  driver->StepSeconds(0.6f);
  EXPECT_EQ(hero.state, S::IDLE);

  hero.DamagedAction(hero.hpBase * 2, TypyTextDamage::SMALL);
  // Even a return that may end a skill must leave a dead hero alone.
  hero.StartRoutine(hero.ResetToIdleAnim(0.1f, true));
  driver->StepSeconds(0.3f);
  EXPECT_EQ(hero.state, S::DIE);
}

TEST_F(HeroTest, SecondBurnMergesIntoTheFirst) {
  Enemy& enemy = MakeEnemy();
  lb::SceneObject* first = enemy.AddEffect(EffectAttach::BURN, 2, BigNumber(5));
  ASSERT_NE(first, nullptr);
  // A merge creates no new object, hence the null. The longer duration (4) and the higher damage
  // (5) survive, though they come from different calls.
  EXPECT_EQ(enemy.AddEffect(EffectAttach::BURN, 4, BigNumber(3)), nullptr);
  AEffect* burn = enemy._effDictionary.Get(EffectAttach::BURN);
  ASSERT_NE(burn, nullptr);
  EXPECT_FLOAT_EQ(burn->_duration, 4);
  EXPECT_EQ(burn->_damage, BigNumber(5));
  EXPECT_EQ(first->Parent(), &enemy.Owner());
}

TEST_F(HeroTest, EffectLookIsDoubledOnABoss) {
  Enemy& normal = MakeEnemy({1, 0});
  Enemy& boss = MakeEnemy({2, 0}, true);
  lb::SceneObject* small = normal.AddEffect(EffectAttach::POISONED, 2, BigNumber(1));
  lb::SceneObject* big = boss.AddEffect(EffectAttach::POISONED, 2, BigNumber(1));
  // Child 0 is the "Look" object that the fixture's effect template adds.
  EXPECT_EQ(small->Child(0)->LocalScale(), (lb::Vec2{1, 1}));
  EXPECT_EQ(big->Child(0)->LocalScale(), (lb::Vec2{2, 2}));
}

TEST_F(HeroTest, HidingAFighterEndsItsEffects) {
  Enemy& enemy = MakeEnemy();
  enemy.AddEffect(EffectAttach::BURN, 5, BigNumber(1));
  enemy.AddEffect(EffectAttach::POISONED, 5, BigNumber(1));
  // No frame is stepped before the checks, so the effects must be gone by the time this call
  // returns.
  enemy.Owner().SetActive(false);
  EXPECT_EQ(enemy._effDictionary.Get(EffectAttach::BURN), nullptr);
  EXPECT_EQ(enemy._effDictionary.Get(EffectAttach::POISONED), nullptr);
}

}  // namespace
}  // namespace heroes_test
