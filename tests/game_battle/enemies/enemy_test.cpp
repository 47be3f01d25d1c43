/*
 * Runs an enemy through its life: walking in, standing, shooting, being hit and dying. Hits arrive
 * either through DamagedAction or as a motionless projectile whose contact the engine delivers,
 * with the damage amounts supplied by the fixture's heroHit and weaponHit. Deaths are followed
 * through the gold and bar callbacks, which fire at the blow, and through two global events
 * recorded in g_events, which come after the death clip.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formulas.h"
#include "tests/game_battle/enemies/battle_fixture.h"

namespace {
// Kept at file level because the listeners are plain functions that carry no fixture pointer.
// SetUp empties it so that events from an earlier test do not count.
std::vector<std::string> g_events;
void OnDieEnemy() { g_events.push_back("DIE_ENEMY"); }
void OnNextStage(const bool& v) { g_events.push_back(v ? "NEXT_STAGE_ACTION(true)" : "NEXT_STAGE_ACTION(false)"); }

class EnemyTest : public BattleFixture {
 protected:
  void SetUp() override {
    // Has to come first: it creates the manager whose links are set below.
    BattleFixture::SetUp();
    g_events.clear();
    died = EventManager::AddListener(GameEvent::DIE_ENEMY, &OnDieEnemy);
    nextStage = EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, &OnNextStage);
    // An empty result means that no hero owns the shot, and the damage then comes from weaponHit:
    // 30 instead of 40.
    manager->links.heroHit = [this](HeroName h, Enemy&) -> std::optional<DamageResult> {
      if (h == HeroName::NULL_) return std::nullopt;
      return heroHit;
    };
    manager->links.weaponHit = [this] { return weaponHit; };
    shotData->bulletName = PoolName::BULLET_GUNNER;
    shotData->ballistic = BallisticType::SPIRAL;
    // Long enough that a shot which hits nothing stays for the whole test, so tests that run in
    // rounds destroy it themselves.
    shotData->timelife = 100;
  }

  // A motionless hero projectile placed on `at`: the physics pass delivers
  // its contact like a flying one.
  Bullet& Shot(lb::Vec2 at, HeroName hero, bool main = true, int hits = 1) {
    lb::SceneObject* o = scene->CreateObject("Shot");
    o->SetActive(false);  // set up like a template before it is shown
    o->tag = "BulletHero";
    o->SetPosition(at);
    o->AddComponent<lb::Collider>()->SetCircle(0.1f);
    auto* b = o->AddComponent<Bullet>();
    b->_bulletData = shotData;
    o->SetActive(true);
    // Start and target are the same point, which is what keeps the shot in place.
    b->Setup(hero, BigNumber(0), false, BigNumber(1), EffectSend::NULL_, at, at, -1, hits);
    b->isMainBullet = main;
    return *b;
  }
  // Enemy positions lie below the body, so shots are placed 0.4 higher to overlap the collider.
  lb::Vec2 Body(Enemy& e) { return e.Owner().Position() + lb::Vec2{0, 0.4f}; }

  std::shared_ptr<BulletDataAsset> shotData = std::make_shared<BulletDataAsset>();
  DamageResult heroHit{BigNumber(40), false, false};
  DamageResult weaponHit{BigNumber(30), false, false};
  // Stored on the fixture so that both subscriptions last as long as the test.
  Subscription died, nextStage;
};
}  // namespace

TEST_F(EnemyTest, WalksInToItsIdlePointThenShootsAtAHero) {
  heroes = {{-1.0f, -0.1f}};
  Enemy& e = Spawn(Walker(), {3.0f, -0.55f}, 1.0f);
  Step(4);
  EXPECT_EQ(e.state, Entity::EntityState::MOVE);
  EXPECT_FALSE(e.canAttack);
  ASSERT_TRUE(StepUntil([&] { return e.state == Entity::EntityState::IDLE; }, 400));
  EXPECT_LE(e.Owner().Position().x, 1.0f);
  // The enemy stops in the first frame at or past its goal, so it may overshoot slightly to the
  // left, but by less than 0.1.
  EXPECT_GT(e.Owner().Position().x, 0.9f);
  EXPECT_LE(e.timeCooldownAttackBase, 1.0f);
  // The cooldown runs out, the attack clip plays and the shot leaves.
  EXPECT_TRUE(StepUntil([&] { return CountActive<EnemyBullet>() > 0; }, 400));
  EnemyBullet* shot = scene->FindComponent<EnemyBullet>();
  EXPECT_EQ(shot->_bulletName, PoolName::ENEMY_BULLET_ARCHETYPE);
  EXPECT_EQ(shot->_targetPos, heroes[0]);
  EXPECT_EQ(shot->_damage, e.damage);
  EXPECT_EQ(shot->heroName, HeroName::NULL_);
}

TEST_F(EnemyTest, NoHeroAliveMeansNoAttack) {
  Enemy& e = Standing();
  StepSeconds(5);
  EXPECT_EQ(CountActive<EnemyBullet>(), 0);
  EXPECT_NE(e.state, Entity::EntityState::ATTACK);
}

TEST_F(EnemyTest, BossShootsEveryHeroNormalEnemyOne) {
  heroes = {{-1.0f, -0.1f}, {-1.7f, 0.5f}, {-2.4f, -0.1f}};
  Enemy& boss = Standing({1.6f, -0.55f}, Boss());
  // The attack is called directly with the cooldown at zero, and 1.5 s leaves time for the attack
  // clip to release its shots.
  boss.timeCooldownAttackBase = 0;
  boss.AttackAction();
  StepSeconds(1.5f);
  std::vector<EnemyBullet*> shots = scene->FindComponents<EnemyBullet>();
  ASSERT_EQ(shots.size(), 3u);
  for (EnemyBullet* s : shots) EXPECT_FLOAT_EQ(s->Owner().LocalScale().x, 2.0f);
  // Handing the boss's three shots back leaves CountActive with just the normal enemy's shot to
  // find.
  for (EnemyBullet* s : shots) pools->PushPool(&s->Owner(), s->_bulletName);

  Enemy& e = Standing({1.0f, -0.55f});
  e.AttackAction();
  StepSeconds(1.5f);
  EXPECT_EQ(CountActive<EnemyBullet>(), 1);
}

TEST_F(EnemyTest, OffScreenEnemyIgnoresHitsAtTheEdgeItIsHit) {
  struct Row {
    float x;
    bool hit;
  };
  // The screen edge is inclusive: at 3.15 the hit counts, at 3.16 it does not.
  for (Row r : {Row{3.16f, false}, Row{3.15f, true}}) {
    Enemy& e = Spawn(Walker(), {r.x, -0.55f}, r.x);
    Step(5);
    // Puts the enemy back on the exact x, since any step taken in the frames above would blur a
    // difference of 0.01.
    e.Owner().SetPosition({r.x, -0.55f});
    const BigNumber before = e.hpCurrent;
    Bullet& b = Shot(Body(e), HeroName::ARCHER);
    Step(3);
    EXPECT_EQ(e.hpCurrent < before, r.hit) << r.x;
    EXPECT_EQ(b.Owner().ActiveSelf(), !r.hit) << r.x;  // one hit: used up
    // An ignored contact must not use up the shot's single hit.
    if (!r.hit) { EXPECT_EQ(b._counterColl, 1); }
    manager->ClearEnemy();
    // The shot ignored in the first row is still in the scene and would otherwise strike the enemy
    // of the next row.
    lb::Destroy(&b.Owner());
    Step();
  }
}

TEST_F(EnemyTest, SideShotsHalfDragonShotsFull) {
  struct Row {
    HeroName hero;
    bool main;
    double lost;
  };
  // A side shot does half of 40, so 20. The last row is also not a main bullet, yet it takes the
  // full 30 because no hero owns it.
  for (Row r : {Row{HeroName::ARCHER, true, 40}, Row{HeroName::ARCHER, false, 20}, Row{HeroName::NULL_, false, 30}}) {
    Enemy& e = Standing();
    const BigNumber before = e.hpCurrent;
    // With five hits allowed the shot survives the contact, and the exact loss shows that staying
    // in touch for three frames still costs one hit.
    Shot(Body(e), r.hero, r.main, 5);
    Step(3);
    EXPECT_DOUBLE_EQ((before - e.hpCurrent).ToDouble(), r.lost);
    manager->ClearEnemy();
    for (Bullet* b : scene->FindComponents<Bullet>()) lb::Destroy(&b->Owner());
    Step();
  }
}

TEST_F(EnemyTest, OverkillShowsFullNumberLowersBarByHpLeftAndKills) {
  Enemy& e = Standing();
  e.hpCurrent = BigNumber(300);
  barLoss = BigNumber(0);
  e.DamagedAction(BigNumber(500), TypyTextDamage::SMALL);
  EXPECT_EQ(scene->FindComponent<WorldText>()->text, "500");
  // The text shows the full 500, but the bar loses just the 300 the enemy still had, so the bar
  // total cannot fall further than the hit points behind it.
  EXPECT_DOUBLE_EQ(barLoss.ToDouble(), 300);
  EXPECT_TRUE(e.IsDying());
  EXPECT_EQ(e.state, Entity::EntityState::DIE);
  // The enemy leaves the registry with the blow itself, while its object is still there to play
  // the death clip.
  EXPECT_FALSE(manager->HaveEnemy());
}

// A second hit on a dying enemy (a lightning chain, a skill walking a copy
// of the list) must not start a second death: one drop, one event.
TEST_F(EnemyTest, DyingEnemyTakesNoMoreDamageAndDropsGoldOnce) {
  // Keeps the registry from becoming empty, so the death of e does not end the stage.
  Enemy& other = Standing({1.7f, 0.05f});
  Enemy& e = Standing();
  e.DamagedAction(e.hpCurrent, TypyTextDamage::SMALL);
  // Taken after the killing blow, so its number is already included. Of the two later hits, the
  // direct one on e must add none and the area hit adds one, for the other enemy.
  const int texts = CountActive<TextDamageScript>();
  e.DamagedAction(BigNumber(10), TypyTextDamage::SMALL);
  manager->TakeDamageAllEnemyHaveVFX(BigNumber(5), PoolName::NULL_);
  EXPECT_EQ(CountActive<TextDamageScript>(), texts + 1);  // only the live one got a number
  StepSeconds(3);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(droppedCount, e.enemyData->GetCoinHolding());
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "DIE_ENEMY"), 1);
  EXPECT_FALSE(canNext);  // the other enemy still stands
  EXPECT_TRUE(other.Owner().ActiveSelf());
}

TEST_F(EnemyTest, LastEnemyEndsTheStageAfterItsDeathClip) {
  Enemy& e = Standing();
  e.DamagedAction(e.hpCurrent, TypyTextDamage::SMALL);
  EXPECT_EQ(drops, 1);  // at once
  EXPECT_TRUE(g_events.empty());
  // Read while the enemy is still in the scene. The added 0.1 s gives a few frames of margin for
  // the events and the return to the pool.
  const float clip = e.GetAnim().Duration("dead");
  StepSeconds(clip + 0.1f);
  // The order matters: the death is announced before the next stage is.
  EXPECT_EQ(g_events, (std::vector<std::string>{"DIE_ENEMY", "NEXT_STAGE_ACTION(true)"}));
  EXPECT_FALSE(e.Owner().ActiveSelf());  // back in its pool
}

TEST_F(EnemyTest, EveryFifthKillReportsFive) {
  for (int i = 1; i <= 6; ++i) {
    Enemy& e = Standing();
    e.DamagedAction(e.hpCurrent, TypyTextDamage::SMALL);
    StepSeconds(2);
    // The report comes with the fifth kill and resets the counter, so the sixth adds no report and
    // leaves the counter at 1. This relies on the counter standing at 0 when the test starts.
    EXPECT_EQ(reported.size(), i >= 5 ? 1u : 0u) << i;
  }
  EXPECT_EQ(reported, std::vector<int>{5});
  EXPECT_EQ(Enemy::counterEnemyDie(), 1);
}

TEST_F(EnemyTest, TwoFirstAidStacksQuarterTheStartHp) {
  // Set before spawning, because the starting hit points are worked out then.
  manager->links.firstAidEffect = [] { return 0.25f; };
  Enemy& e = Standing();
  EXPECT_DOUBLE_EQ((e.hpCurrent / e.hpBase).ToDouble(), 0.25);
  manager->links.firstAidEffect = [] { return 0.5f; };
  // Recalculated from hpBase, not from the reduced value: the result is 0.5 of the base, whereas
  // scaling the current quarter would give 0.125.
  e.ReCalculatorHpAfterFAK();
  EXPECT_DOUBLE_EQ((e.hpCurrent / e.hpBase).ToDouble(), 0.5);
}

TEST_F(EnemyTest, SkillStunWhileWalkingKeepsWalkingThenFightsWhereItStands) {
  heroHit.isStun = true;
  heroHit.damage = BigNumber(1);
  // Starts inside the 3.15 screen edge so that the hit is accepted, with a goal far enough away
  // that arriving cannot be the reason it stops.
  Enemy& e = Spawn(Walker(), {3.1f, -0.55f}, -5.0f);
  Step(5);
  Shot(Body(e), HeroName::ARCHER);
  Step(3);
  // A stun from a hit changes the state to IDLE but leaves isMove set, so the state alone does not
  // tell whether the enemy is still walking.
  EXPECT_EQ(e.state, Entity::EntityState::IDLE);
  EXPECT_FALSE(e.canAttack);
  EXPECT_TRUE(e.isMove);
  const float x = e.Owner().Position().x;
  StepSeconds(2.5f);
  EXPECT_LT(e.Owner().Position().x, x);  // still walking
  StepSeconds(1);
  // Once the stun is over the walk is given up where the enemy is, and attacking is allowed there
  // although the idle point was not reached.
  EXPECT_FALSE(e.isMove);
  EXPECT_TRUE(e.canAttack);
  const float stood = e.Owner().Position().x;
  StepSeconds(1);
  EXPECT_FLOAT_EQ(e.Owner().Position().x, stood);
}

TEST_F(EnemyTest, StatsFollowTheStageFormulasAndGoldBonuses) {
  stage = 7;
  manager->links.heroGoldDropBonus = [] { return 0.5f; };
  Enemy& e = Standing();
  BigNumber hp, gold, dps;
  // The expected values come from the same formula with stage 7, so the test checks that the enemy
  // passes the right stage and applies the bonus: gold * (1 + 0.5).
  Formulas::CalculateEnemyInfo(hp, 7, gold, dps, BigNumber(0));
  EXPECT_EQ(e.hpBase, hp);
  EXPECT_EQ(e.goldDropBase, gold * BigNumber(1.5f));
  EXPECT_EQ(e.GetNameBullet(), PoolName::ENEMY_BULLET_ARCHETYPE);
  // A kind may come without projectile data, so callers have to expect null here.
  EXPECT_EQ(Pack()->enemyWave.idleEnemies[1]->GetBulletData(), nullptr);
}
