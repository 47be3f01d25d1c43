/*
 * Checks how projectiles fly along their different paths, how they take their look from their
 * data, and what ends them: an enemy, the floor, their lifetime or a shield. Make builds a
 * projectile around its own data, and the tests then step the engine and compare positions or
 * count active explosion objects. Several tests run in rounds and must clear the projectile and
 * its explosion before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/effects/shields.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "tests/game_battle/enemies/battle_fixture.h"

namespace {
class ProjectileTest : public BattleFixture {
 protected:
  // A projectile of its own kind, made like a pooled one: taken (shown)
  // first, then set up.
  Bullet& Make(BallisticType path, float speed, lb::Vec2 from, lb::Vec2 to, const char* tag = "BulletHero",
               float hDiff = 3, bool rotate = false) {
    // Fresh data for each projectile, so changing the path or speed for one cannot affect another.
    auto data = std::make_shared<BulletDataAsset>();
    data->bulletName = PoolName::BULLET_MAGE;
    data->ballistic = path;
    data->speed = speed;
    data->hDiff = hDiff;
    data->timelife = 30;
    data->rotateByDirect = rotate;
    lb::SceneObject* o = scene->CreateObject("Shot");
    o->tag = tag;
    o->SetActive(false);
    o->AddComponent<lb::Collider>()->SetCircle(0.1f);
    auto* b = o->AddComponent<Bullet>();
    b->_bulletData = data;
    // Wrapped in std::string because comparing two const char* would compare addresses, not text.
    // The owner has to agree with the tag set above.
    b->_bulletOf = std::string(tag) == "BulletHero" ? Bullet::BulletOf::HERO : Bullet::BulletOf::ENEMY;
    b->_exploseNameEff = PoolName::EXPLOSE_EFF;
    o->SetActive(true);
    o->SetPosition(from);
    b->Setup(HeroName::ARCHER, BigNumber(1), false, BigNumber(50), EffectSend::NULL_, from, to, -1, 1);
    return *b;
  }
  int Explosions() { return CountActiveNamed("ExploseEffect"); }
  int CountActiveNamed(const std::string& name) {
    int n = 0;
    // Ended explosions stay in the scene as inactive pooled objects, so they are left out of the
    // count.
    for (auto& r : scene->Roots()) n += r->Name() == name && r->ActiveSelf() ? 1 : 0;
    return n;
  }
};
}  // namespace

TEST_F(ProjectileTest, LineReachesTargetAfterDistanceOverSpeedAndFliesOn) {
  Bullet& b = Make(BallisticType::LINE, 1, {0, 0}, {5, 0});
  EXPECT_FLOAT_EQ(b._distance, 1);
  StepSeconds(1);
  EXPECT_NEAR(b.Owner().Position().x, 5, 0.1f);
  // The target is no end point: the path of 5 units takes 1 s, and after another second the
  // projectile is at 10.
  StepSeconds(1);
  EXPECT_NEAR(b.Owner().Position().x, 10, 0.1f);
}

TEST_F(ProjectileTest, CubicReachesTargetAfterOneOverSpeedWhateverTheDistance) {
  // At speed 2 the flight lasts 1 / 2 = 0.5 s for a path of 1 unit as well as for one of about 6.3
  // units.
  for (lb::Vec2 to : {lb::Vec2{1, 0}, lb::Vec2{-6, 2}}) {
    Bullet& b = Make(BallisticType::BEZIER_3, 2, {0, 0}, to);
    StepSeconds(0.5f);
    EXPECT_NEAR(b.Owner().Position().x, to.x, 0.15f);
    EXPECT_NEAR(b.Owner().Position().y, to.y, 0.15f);
  }
}

TEST_F(ProjectileTest, QuadraticArcsDifferShotToShot) {
  Bullet& a = Make(BallisticType::BEZIER_2, 1, {0, 0}, {4, 0});
  Bullet& b = Make(BallisticType::BEZIER_2, 1, {0, 0}, {4, 0});
  EXPECT_NE(a.posMid1, b.posMid1);
  // The path runs along x from 0 to 4, so the middle point varies in y alone and x stays at 2.
  EXPECT_FLOAT_EQ(a.posMid1.x, 2);  // on the perpendicular through the middle
}

TEST_F(ProjectileTest, TurnsAlongItsFlightWhenAsked) {
  Bullet& b = Make(BallisticType::BEZIER_2, 1, {0, 0}, {4, 0}, "BulletHero", 3, true);
  for (int i = 0; i < 20; ++i) {
    const lb::Vec2 before = b.Owner().Position();
    Step();
    const lb::Vec2 d = b.Owner().Position() - before;
    // The expected angle comes from the movement of this very frame. A nearly zero movement has no
    // usable direction and is skipped.
    if (d.Length() > 1e-4f) { EXPECT_NEAR(b.Owner().Rotation(), std::atan2(d.y, d.x) * lb::kRad2Deg, 0.01f); }
  }
}

TEST_F(ProjectileTest, EnemyProjectileDressesFromItsKind) {
  auto rock = catalog->FindEnemy("enemy_rock");
  auto pawn = catalog->FindEnemy("enemy_pawn");
  struct Row {
    std::shared_ptr<const BulletEnemySO> kind;
    float size;
    bool spins;
  };
  // The second row would show a scale multiplied onto the previous one instead of set anew, and
  // the last one a spin left on from the rock, if the pool lends the same object again.
  for (Row r : {Row{rock, 1, true}, Row{rock, 2, true}, Row{pawn, 1, false}}) {
    auto* b = pools->PopPoolWithComponent<EnemyBullet>(PoolName::ENEMY_BULLET_ARCHETYPE, {1, 0}, 0);
    b->SetupDataEnemyBullet(r.kind, r.size, PoolName::ENEMY_BULLET_ARCHETYPE);
    EXPECT_FLOAT_EQ(b->Owner().LocalScale().x, r.kind->size.x * r.size);
    EXPECT_EQ(b->rotateModeComponent->Enabled(), r.spins);
    EXPECT_EQ(b->GetComponent<lb::SpriteRenderer>()->sprite, lb::Sprites::Find(r.kind->bulletSprite));
    EXPECT_FLOAT_EQ(b->GetComponent<lb::Collider>()->radius, r.kind->radiusCollider);
    b->Inactive();
  }
}

TEST_F(ProjectileTest, HeroProjectileExplodesOnlyOnEnemiesOnScreen) {
  struct Row {
    float x;
    int explosions;
  };
  for (Row r : {Row{3.2f, 0}, Row{3.0f, 1}}) {
    lb::SceneObject* enemy = scene->CreateObject("EnemyDummy");
    // The tag and a collider are enough for the projectile to treat this as an enemy; no Enemy
    // component is involved.
    enemy->tag = "Enemy";
    enemy->SetPosition({r.x, 0});
    enemy->AddComponent<lb::Collider>()->SetBox({0.5f, 0.5f});
    Bullet& b = Make(BallisticType::SPIRAL, 1, {r.x, 0}, {r.x, 0});
    Step(3);
    EXPECT_EQ(Explosions(), r.explosions) << r.x;
    lb::Destroy(enemy);
    lb::Destroy(&b.Owner());
    // Gives the explosion time to go back to its pool, so the next row counts from zero.
    StepSeconds(0.5f);
  }
}

TEST_F(ProjectileTest, FloorEndsAProjectileQuietlyOffScreen) {
  DefaultValue::Y_FLOOR_ONE() = -0.5f;
  struct Row {
    float x;
    int explosions;
  };
  for (Row r : {Row{3.5f, 0}, Row{1.0f, 1}}) {
    Bullet& b = Make(BallisticType::LINE, 1, {r.x, 0}, {r.x, -2});
    // The path drops 2 units in 1 s, so after 0.3 s it would be at -0.6, just past the floor at
    // -0.5, and the explosion is still showing.
    StepSeconds(0.3f);
    EXPECT_FALSE(b.Owner().ActiveSelf());
    EXPECT_EQ(Explosions(), r.explosions) << r.x;
    StepSeconds(0.5f);
  }
}

TEST_F(ProjectileTest, LifetimeEndsAProjectile) {
  Bullet& b = Make(BallisticType::SPIRAL, 1, {0, 0}, {0, 0});
  // Replaces the 30 s taken from the data, so it has to be set after Make has finished the setup.
  b._timelife = 0.2f;
  // 9 frames are 0.15 s, short of the limit; the 6 frames below bring it to 0.25 s, past it.
  StepSeconds(0.15f);
  EXPECT_TRUE(b.Owner().ActiveSelf());
  StepSeconds(0.1f);
  EXPECT_FALSE(b.Owner().ActiveSelf());
}

TEST_F(ProjectileTest, ShieldsWeakenOrDestroyEnemyProjectiles) {
  lb::SceneObject* zeus = scene->CreateObject("ZeusShield");
  zeus->AddComponent<lb::Collider>()->SetBox({0.5f, 3});
  zeus->AddComponent<ShieldZeus>()->SetReduceDamage(1);
  Bullet& weakened = Make(BallisticType::SPIRAL, 1, {0, 0}, {0, 0}, "BulletEnemy");
  Step(3);
  // A reduction of 1 takes away the whole damage, but the projectile itself remains.
  EXPECT_EQ(weakened.GetDamage(), BigNumber(0));
  EXPECT_TRUE(weakened.Owner().ActiveSelf());  // it flies on
  // Removed first, so that what happens to the next projectiles is the work of the second shield
  // alone.
  lb::Destroy(zeus);
  lb::Destroy(&weakened.Owner());
  Step();

  lb::SceneObject* wall = scene->CreateObject("Shield");
  wall->AddComponent<lb::Collider>()->SetBox({0.5f, 3});
  wall->AddComponent<ShieldControl>();
  Bullet& destroyed = Make(BallisticType::SPIRAL, 1, {0, 0}, {0, 0}, "BulletEnemy");
  // Overlaps the same shield as the enemy projectile, to show that hero projectiles pass through.
  // The single explosion below then belongs to the destroyed one.
  Bullet& heroShot = Make(BallisticType::SPIRAL, 1, {0, 0.2f}, {0, 0.2f}, "BulletHero");
  Step(3);
  EXPECT_FALSE(destroyed.Owner().ActiveSelf());
  EXPECT_TRUE(heroShot.Owner().ActiveSelf());
  EXPECT_EQ(Explosions(), 1);
}

TEST(BezierLogicTest, PathWithFixedStepHasEveryPointAndTheTarget) {
  auto path = BezierLogic::BezierPath2({0, 0}, {4, 0}, {2, 2}, 0.25f);
  // A step of 0.25 gives points at 0, 0.25, 0.5, 0.75 and 1, and the target is added once more at
  // the end, which makes 6.
  ASSERT_EQ(path.size(), 6u);
  EXPECT_EQ(path.front(), (lb::Vec2{0, 0}));
  EXPECT_EQ(path[2], Curves::Quadratic({0, 0}, {4, 0}, {2, 2}, 0.5f));
  // At the middle of the curve the control point counts for 2 * 0.5 * 0.5 = 0.5, so its height of
  // 2 gives 1.
  EXPECT_FLOAT_EQ(path[2].y, 1);
  EXPECT_EQ(path.back(), (lb::Vec2{4, 0}));
}
