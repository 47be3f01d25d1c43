// A hero's fight: attack timing, where bullets leave, extra targets, damage
// taken with its reductions, death and revival, healing and drains.
#include "game/battle/heroes/health_bar.h"
#include "game/battle/heroes/hero_attached.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

using S = Entity::EntityState;

// Counts the death and revival events. The subscriptions are kept as members, next to the counters
// their callbacks change.
class HeroEvents_ : public lb::Component {
 public:
  int died = 0, revived = 0;
  Subscription dieListener, revivalListener;
  void Died(Hero* const&) { ++died; }
  void Revived(Hero* const&) { ++revived; }
};

// A hero without an aiming bone, so its bullets leave from WeaponPos.
Hero& WithoutAim(Hero& h) {
  if (auto* aim = h.Owner().GetComponent<SetEnemyDirect>()) lb::Destroy(aim);
  // The hook is a field of the hero itself, so destroying the component is not enough to leave it
  // empty.
  h.SetTargetDirectFunc = nullptr;
  return h;
}

TEST_F(HeroTest, AttackCycleFollowsClipDelayAndCooldown) {
  // s = 1, c = 0.6, d = 0.2, T = 1: bullet at 0.4 s, idle at 0.6 s, next attack at 1.6 s.
  Hero& hero = WithoutAim(MakeHero(HeroName::ARCHER, {-1.5f, 0}, 1, 0.2f));
  // The long cooldown keeps the hero from attacking while the enemy is placed. Setting it to 0
  // afterwards starts the attack on a known frame, from which the times below are measured.
  hero.SetAttackTimeCooldown(1000);
  driver->Step();
  MakeEnemy();
  hero.SetAttackTimeCooldown(0);
  driver->Step();
  ASSERT_EQ(hero.state, S::ATTACK);
  // The cooldown covers the clip as well as the pause: 0.6 + 1 = 1.6 s.
  EXPECT_NEAR(hero.timeCooldownAttack, 1.6f, 0.02f);
  // The two steps end at 0.37 s and 0.43 s, on either side of the shot at 0.4 s.
  driver->StepSeconds(0.37f);
  EXPECT_TRUE(ActiveBullets().empty());
  driver->StepSeconds(0.06f);
  ASSERT_EQ(ActiveBullets().size(), 1u);
  driver->StepSeconds(0.2f);
  EXPECT_EQ(hero.state, S::IDLE);
  driver->StepSeconds(0.9f);  // 1.53 s after the start
  EXPECT_EQ(hero.state, S::IDLE);
  driver->StepSeconds(0.1f);
  EXPECT_EQ(hero.state, S::ATTACK) << "the next attack starts 1.6 s after the first";
}

TEST_F(HeroTest, BulletLeavesFromWeaponPointOrAimingBone) {
  Enemy& enemy = MakeEnemy({1.5f, 0});
  Hero& plain = WithoutAim(MakeHero(HeroName::ARCHER, {-2, 0}));
  plain.mainTarget = lb::Ref<Entity>(&enemy);
  plain.StartRoutine(plain.InstanteBullet(plain.mainTarget, 0, true));
  driver->Step(2);
  ASSERT_EQ(ActiveBullets().size(), 1u);
  EXPECT_EQ(ActiveBullets()[0]->_fromPos, plain.weaponPos->Position());
  EXPECT_EQ(ActiveBullets()[0]->_targetPos, enemy.GetHeadPos());
  EXPECT_EQ(ActiveBullets()[0]->GetHeroFireBullet(), HeroName::ARCHER);
  // Hides the first hero's bullet, so that index 0 below can only be the second hero's.
  ActiveBullets()[0]->Owner().SetActive(false);

  Hero& aiming = MakeHero(HeroName::GUNNER, {-1, 0});
  ASSERT_TRUE(aiming.SetTargetDirectFunc) << "the builder adds the aiming component";
  // With the child moved to the hero's origin, the two possible starting points differ, and the
  // last check can tell which one was used.
  aiming.Owner().Find("WeaponPos")->SetLocalPosition({0, 0});  // away from the bone
  aiming.mainTarget = lb::Ref<Entity>(&enemy);
  aiming.StartRoutine(aiming.InstanteBullet(aiming.mainTarget, 0, true));
  driver->Step(2);
  ASSERT_EQ(ActiveBullets().size(), 1u);
  EXPECT_EQ(ActiveBullets()[0]->_fromPos, aiming.GetWeaponPos());
  EXPECT_NE(ActiveBullets()[0]->_fromPos, aiming.weaponPos->Position());
}

TEST_F(HeroTest, ExtraTargetsAndMissingTargetAim) {
  struct Case {
    float targetCount;
    float moreShot;
    size_t bullets;
  };
  // The first bullet is the plain shot. A TARGET_COUNT of 0.5 still adds a whole bullet, and 2
  // together with MORE_SHOT 1 makes five in all. One enemy is enough for this: extra bullets do
  // not need extra enemies.
  for (const Case c : {Case{0, 0, 1}, Case{0.5f, 0, 2}, Case{2, 1, 5}}) {
    Hero& hero = WithoutAim(MakeHero());
    MakeEnemy();
    hero.SkillRef(InfoChange::TARGET_COUNT) = c.targetCount;
    hero.ItemAffects[ItemAffect::MORE_SHOT] = {c.moreShot, 0};
    if (c.moreShot > 0) hero.AddTargetByItem();  // this attack's roll
    hero.SetState(S::ATTACK);
    hero.timeAnimAttackBase = 0.3f;
    hero.CreateBullet();
    driver->StepSeconds(0.3f);
    EXPECT_EQ(ActiveBullets().size(), c.bullets) << "TARGET_COUNT " << c.targetCount << " MORE_SHOT " << c.moreShot;
    // The fixture's bullets are slow and live for 30 s, so those left active would be counted in
    // the next case.
    for (Bullet* b : ActiveBullets()) b->Owner().SetActive(false);
    lb::Destroy(&hero.Owner());
    // The old enemy object stays in the scene. Emptying the list makes the next case's enemy the
    // only one the heroes can find.
    enemyManager->enemies.clear();
    driver->Step();
  }
  // A target gone before the shot: the bullet flies 5 units right of the weapon point.
  Hero& hero = WithoutAim(MakeHero());
  // The empty reference stands for a target that vanished between the start of the attack and the
  // shot.
  hero.StartRoutine(hero.InstanteBullet(lb::Ref<Entity>(), 0, true));
  driver->Step(2);
  ASSERT_EQ(ActiveBullets().size(), 1u);
  EXPECT_EQ(ActiveBullets()[0]->_targetPos, (hero.weaponPos->Position() + lb::Vec2{5, 0}));
}

TEST_F(HeroTest, DeadHeroFiresNoPendingBullet) {
  Hero& hero = WithoutAim(MakeHero());
  MakeEnemy();
  // The shot is due after 0.3 s and the hero dies before that. A missing target alone would not
  // stop a bullet, as the test above shows, so an empty field here is down to the death.
  hero.StartRoutine(hero.InstanteBullet(hero.mainTarget, 0.3f, true));
  hero.DamagedAction(hero.hpBase * 2, TypyTextDamage::SMALL);
  driver->StepSeconds(0.5f);
  EXPECT_TRUE(ActiveBullets().empty());
}

TEST_F(HeroTest, DeathReviveCountdownAndRevival) {
  Hero& hero = MakeHero();
  auto* events = hero.Owner().AddComponent<HeroEvents_>();
  events->dieListener = HeroEvents::AddListener(GameEvent::DIE_HERO, {events, &HeroEvents_::Died});
  events->revivalListener = HeroEvents::AddListener(GameEvent::REVIVAL_HERO, {events, &HeroEvents_::Revived});
  hero.SkillRef(InfoChange::TIME_REVIVE) = 5;
  hero.ItemAffects[ItemAffect::DECREASE_REVIVE_HERO_TIME] = {0.1f, 0};
  ArtifactStruct art;
  art.hero_time_revive = 0.2f;
  // The reader hands out a reference to the local art, so it may only be called while this test
  // body runs.
  FormulaSources::Install().artifactRuntimeData = [&art]() -> const ArtifactStruct& { return art; };

  hero.DamagedAction(hero.hpBase * 2, TypyTextDamage::SMALL);
  EXPECT_EQ(hero.state, S::DIE);
  EXPECT_EQ(hero.hpCurrent, BigNumber(0));
  // The item's 0.1 and the artifact's 0.2 are added before they are applied: 25 x (1 - 0.3) = 17.5
  // s. Applied one after the other they would give 25 x 0.9 x 0.8 = 18 s.
  EXPECT_NEAR(hero.GetTimeDie(), 17.5f, 1e-4f);  // (30 - 5) x 0.7
  EXPECT_FALSE(hero.coll->Enabled());
  EXPECT_FALSE(hero.healthBar->Owner().ActiveSelf());
  // A hit on a dead hero must not raise the death event again.
  hero.DamagedAction(hero.hpBase, TypyTextDamage::SMALL);  // a second hit on the dead
  EXPECT_EQ(events->died, 1);

  // Nothing but revival leaves DIE.
  EXPECT_FLOAT_EQ(hero.SetState(S::IDLE), 0);
  EXPECT_FALSE(hero.TrySetLiveState(S::USING_SKILL));
  // Healing is refused too, or the hero would have HP while still counted as dead.
  hero.RestoreHealth(BigNumber(50));
  EXPECT_EQ(hero.state, S::DIE);
  EXPECT_EQ(hero.hpCurrent, BigNumber(0));

  // The steps stop at 17.3 s and 17.7 s, either side of the 17.5 s countdown.
  driver->StepSeconds(17.3f);
  EXPECT_EQ(hero.state, S::DIE);
  driver->StepSeconds(0.4f);
  EXPECT_EQ(hero.state, S::IDLE);
  EXPECT_EQ(hero.hpCurrent, hero.hpBase);
  EXPECT_TRUE(hero.coll->Enabled());
  EXPECT_TRUE(hero.healthBar->Owner().ActiveSelf());
  EXPECT_EQ(events->revived, 1);
}

TEST_F(HeroTest, DamageTakenAfterReductions) {
  struct Case {
    bool boss;
    float itemBoss, itemNormal, skillNormal;
    double damage;    // of a 100-damage bullet
  };
  // Outside a boss wave the two normal reductions add up: 100 x (1 - 0.2 - 0.1) = 70. In a boss
  // wave only the boss reduction counts, so the 0.9 in the third row is ignored and 75 gets
  // through. A sum above 1 is held at full block.
  const Case cases[] = {
      {false, 0, 0.2f, 0.1f, 70},
      {false, 0, 0.8f, 0.5f, 0},  // past 100 %: blocked, never a heal
      {true, 0.25f, 0.9f, 0, 75},
      {true, 1.5f, 0, 0, 0},      // a boss hit never heals either
  };
  for (const auto& c : cases) {
    bool boss = c.boss;
    FormulaSources::Install().isBossWave = [boss] { return boss; };
    Hero& hero = MakeHero();
    // 500 HP leaves room for the whole 100 damage, so the loss can be read without the hero dying.
    hero.hpCurrent = BigNumber(500);
    hero.ItemAffects[ItemAffect::ITEM_DECREASE_BOSS_DMG] = {c.itemBoss, 0};
    hero.ItemAffects[ItemAffect::ITEM_DECREASE_ENEMY_NORMAL_DMG] = {c.itemNormal, 0};
    hero.ItemAffects[ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG] = {c.skillNormal, 0};
    lb::SceneObject* shot = lb::SceneObject::Create("EnemyShot");
    shot->tag = "BulletEnemy";
    auto* b = shot->AddComponent<Bullet>();
    b->_damage = BigNumber(100);
    // The hit is handed over directly, so no flight or collision has to be timed.
    hero.HitByEnemyBullet(*shot);
    EXPECT_NEAR((BigNumber(500) - hero.hpCurrent).ToDouble(), c.damage, 1e-3) << "boss " << c.boss;
    lb::Destroy(&hero.Owner());
    driver->Step();
  }
}

TEST_F(HeroTest, HealingStopsAtBaseAndDrainsStopAtOne) {
  Hero& hero = MakeHero();
  hero.hpBase = BigNumber(100);
  hero.hpCurrent = BigNumber(90);
  hero.RestoreHealth(BigNumber(50));
  EXPECT_EQ(hero.hpCurrent, BigNumber(100));
  auto* text = driver->GetEngine().Scenes().FindComponent<TextDamageScript>();
  ASSERT_NE(text, nullptr);
  // The text shows the HP really gained, 100 - 90 = 10, not the 50 offered.
  EXPECT_EQ(text->_damageText->text, "10");

  // 100 - 250 would be -150; the floor makes it 1. The same floor holds for a further drain and
  // for setting the HP to 0 outright, and later gains count up from it: 1 + 30 = 31.
  hero.IncreaseOrDecreaseHealthRuntime(BigNumber(-250));
  EXPECT_EQ(hero.hpCurrent, BigNumber(1)) << "a drain wears down but never kills";
  EXPECT_NE(hero.state, S::DIE);
  hero.IncreaseOrDecreaseHealthRuntime(BigNumber(-5));
  EXPECT_EQ(hero.hpCurrent, BigNumber(1));
  hero.SetHealthRuntime(BigNumber(0));
  EXPECT_EQ(hero.hpCurrent, BigNumber(1));
  hero.IncreaseOrDecreaseHealthRuntime(BigNumber(30));
  EXPECT_EQ(hero.hpCurrent, BigNumber(31));
}

}  // namespace
}  // namespace heroes_test
