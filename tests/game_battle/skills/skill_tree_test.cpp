// The skill-tree base: levels from saves, the point budget, timers, the
// common crit rule, guarded callbacks and the sound ducking of skills.
#include "game/core/audio/sound_manager.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

// Levels from a save pass through SetupSkillTree, which forces them into range before anything
// else reads them.
TEST_F(HeroTest, SavedLevelsAreClampedAndTheBudgetCounted) {
  Hero& hero = MakeHero(HeroName::MAGE);
  SkillTree& tree = hero.skillTree.Get();
  for (int i = 0; i < 7; ++i) tree.InfoByIndex(i).skill = MakeSkill({0.1f, 0.2f, 0.3f});
  tree.SetupSkillTree({1, 0, 0, 0, 0, 0, 0});
  // Seven skills of three levels make 21 points, and one is already spent: 21 - 1 = 20.
  EXPECT_EQ(tree.GetSkillPointMiss(), 20);
  // The 9 drops to 3, the -2 rises to 0, and the eighth entry is cut because the tree has seven
  // skills.
  tree.SetupSkillTree({9, -2, 3, 3, 3, 3, 3, 8});  // a damaged save
  EXPECT_EQ(tree.GetSkillTree(), (std::vector<int>{3, 0, 3, 3, 3, 3, 3}));
  EXPECT_TRUE(driver->LogContains("out of range"));
  EXPECT_EQ(tree.GetSkillValueByIndex(1), 0) << "a skill at level 0 has no value";
  // Levels count from 1 and values from index 0, so level 3 reads the third value, 0.3.
  EXPECT_FLOAT_EQ(tree.GetSkillValueByIndex(2), 0.3f);
  tree.SetFullFeatureSkillTree();
  hero.skillPoint = 0;
  EXPECT_EQ(tree.GetSkillPointMiss(), 0);
}

TEST_F(HeroTest, TimerCountdownLeavesTheRunningMarker) {
  MakeHero();
  // One timer for each case: the marker, one already due, and one still counting. Thirty steps of
  // 1/60 s take 0.5 s off the last.
  float running = SkillTree::kTimerRunning, due = 0, counting = 1;
  for (int i = 0; i < 30; ++i) {
    driver->Step();
    SkillTree::CheckTimeCooldown(running);
    SkillTree::CheckTimeCooldown(due);
    SkillTree::CheckTimeCooldown(counting);
  }
  // Compared exactly, because a marker that drifted by even one step would no longer be
  // recognised.
  EXPECT_EQ(running, SkillTree::kTimerRunning);
  EXPECT_EQ(due, 0);
  EXPECT_NEAR(counting, 0.5f, 0.02f);
}

TEST_F(HeroTest, CommonCritRuleActsAsAChance) {
  Hero& hero = MakeHero();
  Enemy& enemy = MakeEnemy();
  Enemy& boss = MakeEnemy({2, 0}, true);
  SkillTree& tree = hero.skillTree.Get();
  struct Case {
    float item, bossItem, skill;
    bool onBoss, withSkill;
    int crits;  // of 200 hits
  };
  const Case cases[] = {
      {0, 0, 0, false, true, 0},      {1, 0, 0, false, true, 200},  {0, 0, 1, false, false, 0},
      {0, 0, 1, false, true, 200},    {0, 1, 0, false, true, 0},    {0, 1, 0, true, true, 200},
  };
  // Chances of only 0 or 1 make 200 random rolls give a fixed count, so no seed is needed.
  for (const auto& c : cases) {
    hero.ItemAffects[ItemAffect::CRIT_DAMAGE] = {c.item, 0};
    hero.ItemAffects[ItemAffect::CRIT_DAMAGE_WITH_BOSS] = {c.bossItem, 0};
    hero.SkillRef(InfoChange::CRIT_DAMAGE) = c.skill;
    int crits = 0;
    for (int i = 0; i < 200; ++i) crits += tree.RollCommonCrit(c.onBoss ? boss : enemy, c.withSkill) ? 1 : 0;
    EXPECT_EQ(crits, c.crits) << c.item << " " << c.bossItem << " " << c.skill << " boss " << c.onBoss;
  }
  // The last case leaves the boss chance at 1, which does not matter here because this enemy is no
  // boss.
  hero.ItemAffects[ItemAffect::CRIT_DAMAGE] = {1, 0};
  const DamageResult hit = tree.CalculatorDamageRuntime(enemy);
  EXPECT_TRUE(hit.isCrit);
  EXPECT_EQ(hit.damage, hero.dpsBase * 2) << "a crit doubles, never more";
}

TEST_F(HeroTest, CallbacksOfADestroyedTreeDoNothingAndUnregister) {
  Hero& hero = MakeHero();
  SkillTree& tree = hero.skillTree.Get();
  int calls = 0, unregistered = 0;
  std::function<void()> action = tree.GuardedAction([&calls](SkillTree&) { ++calls; });
  tree.OnDestroyed([&unregistered] { ++unregistered; });
  action();
  EXPECT_EQ(calls, 1);
  // From here on the tree reference must not be used; only the wrapped action and the local
  // counters are.
  lb::Destroy(&hero.Owner());
  driver->Step();
  action();
  EXPECT_EQ(calls, 1) << "a callback must not reach a destroyed tree";
  EXPECT_EQ(unregistered, 1);
}

TEST_F(HeroTest, ActiveCastHoldsBulletsAndReturnsToIdle) {
  Hero& hero = MakeHero(HeroName::GUNNER);
  MakeEnemy();
  hero.SetAttackTimeCooldown(100);
  hero.mainTarget = lb::Ref<Entity>(enemyManager->enemies[0]);
  // Started by hand with a 0.3 s delay, so the cast finds a bullet still pending.
  hero.spawnBulletRoutine = hero.StartRoutine(hero.InstanteBullet(hero.mainTarget, 0.3f, true));
  hero.skillTree->UsingSkill();
  EXPECT_EQ(hero.state, Entity::EntityState::USING_SKILL);
  // Longer than the 0.3 s delay: a bullet that was not held would be out by now.
  driver->StepSeconds(0.5f);
  EXPECT_TRUE(ActiveBullets().empty()) << "the pending main bullet is held for the skill";
  hero.SetAttackTimeCooldown(0);  // attacks wait for the skill to end
  driver->Step();
  EXPECT_EQ(hero.state, Entity::EntityState::USING_SKILL);
  // Raised again so that a due attack cannot replace the idle state checked next.
  hero.SetAttackTimeCooldown(100);
  driver->StepSeconds(0.6f);
  EXPECT_EQ(hero.state, Entity::EntityState::IDLE);
}

TEST_F(HeroTest, DuckedSoundIsRestoredWhenTheTreeStops) {
  Hero& hero = MakeHero();
  SkillTree& tree = hero.skillTree.Get();
  lb::SceneObject::Create("Sound")->AddComponent<SoundManager>();
  tree.DuckSound(0.35f);
  ASSERT_TRUE(tree.IsSoundDucked());
  // No step follows, so the sound must be given back within SetActive itself.
  hero.Owner().SetActive(false);  // the tree stops with its skill half done
  EXPECT_FALSE(tree.IsSoundDucked());
}

}  // namespace
}  // namespace heroes_test
