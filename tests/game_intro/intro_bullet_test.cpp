// The intro's projectile on its own: the control points of each curve, the
// parameter each flight uses, the floor rule, the lifetime and the single
// return to the intro pool, and the hit on the boss.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/physics2d/collider.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/texts/text_damage.h"
#include "game/battle/texts/text_templates.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/shared_constants.h"
#include "game/intro/age_manager.h"
#include "game/intro/intro_bullet.h"
#include "game/intro/intro_templates.h"
#include "tools/driver/driver.h"

namespace {
using lb::Vec2;

// Each test fires into a bare scene: Fire builds a template and one projectile from it, Step moves
// time on, and the pool is read back through Queued. The disabled manager still serves as the
// pool.
class IntroBulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = std::make_unique<lb::Driver>();
    // The accessor hands out a reference, so this assignment moves the floor itself, and the floor
    // cases can be placed relative to kFloor.
    DefaultValue::Y_FLOOR_ONE() = kFloor;
    driver->Scenes().Register(0, "AgeScene", [](lb::Scene& s) {
      auto* m = s.CreateObject("AgeManager")->AddComponent<AgeManager>();
      m->txtDamage = TextTemplates::Damage();
      m->SetEnabled(false);  // no set-up routine: these tests bring their own objects
    });
    driver->Boot(0);
  }
  void TearDown() override { driver.reset(); }

  // The control point test repeats hDiff as its own h = 2, so the two have to change together.
  static std::shared_ptr<BulletDataAsset> Data(BallisticType type, float timelife = 3, float speed = 2) {
    auto d = std::make_shared<BulletDataAsset>();
    d->key = "test";
    d->ballistic = type;
    d->hDiff = 2;
    d->speed = speed;
    d->timelife = timelife;
    d->rotateByDirect = true;
    return d;
  }
  IntroBullet& Fire(std::shared_ptr<BulletDataAsset> data, Vec2 from, Vec2 target) {
    // A fresh object each time: a pooled one keeps the data it was built with.
    templ = IntroTemplates::Bullet(HeroName::ARCHER, std::move(data));
    lb::SceneObject* o = templ->Instantiate(nullptr);
    o->SetPosition(from);
    IntroBullet& b = *o->GetComponent<IntroBullet>();
    b.Setup(BigNumber(10), BigNumber(1000), from, target, 1);
    return b;
  }
  AgeManager& Manager() { return AgeManager::Instance().Get(); }
  // Pools are keyed by template name, and templ is replaced by each Fire, so this looks up the
  // queue of the latest projectile's template.
  size_t Queued() { return Manager().pools[templ->Name()].size(); }
  // Looks at root objects only and skips inactive ones, so an object that has gone back to a pool
  // is not counted.
  int Showing(const char* name) {
    int n = 0;
    for (lb::SceneObject* o : Objects())
      if (o->Name() == name && o->ActiveSelf()) ++n;
    return n;
  }
  std::vector<lb::SceneObject*> Objects() {
    std::vector<lb::SceneObject*> out;
    for (auto& r : driver->Scenes().Active()->Roots()) out.push_back(r.get());
    return out;
  }

  static constexpr float kFloor = -0.6f;
  std::unique_ptr<lb::Driver> driver;
  lb::TemplatePtr templ;
};

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST_F(IntroBulletTest, ControlPointsFollowTheBallisticType) {
  const Vec2 from{-1, 0}, target{2, 0.6f};
  const Vec2 d = target - from, c = (from + target) / 2.0f;
  const float m = d.Length(), h = 2;
  // The flight turned a quarter counter-clockwise and scaled to length 1. Here d = (3, 0.6), so n
  // * m is (-0.6, 3), which makes the expected points easy to work out by hand.
  const Vec2 n = Vec2{-d.y, d.x} / m;
  {
    IntroBullet& b = Fire(Data(BallisticType::BEZIER_3), from, target);
    EXPECT_FLOAT_EQ(b._distance, m / 5);
    // With h = 2 the offset is m / 1, the full length of the flight: (0.5, 0.3) + (-0.6, 3) =
    // (-0.1, 3.3). The second point starts from two thirds of the sum, not from the middle, and
    // goes to the other side: (0.667, 0.4) - (-0.6, 3) = (1.267, -2.6).
    ExpectNear(b.posMid1, c + n * (m / (0.5f * h)), "cubic first point");
    ExpectNear(b.posMid2, (from + target) * 2.0f / 3.0f - n * (m / (0.5f * h)), "cubic second point");
  }
  {
    IntroBullet& b = Fire(Data(BallisticType::TWISTED), from, target);
    // Half a flight length off the middle gives (0.2, 1.8). Adding 1.1 d puts this point at (3.5,
    // 2.46), beyond the target, while the second lands at (-4.3, 0.9), behind the start.
    ExpectNear(b.posMid1, c + n * (m / h) + d * 1.1f, "twisted first point");
    ExpectNear(b.posMid2, c + n * (m / h) - d * 1.5f, "twisted second point");
  }
  {
    // Quadratic: on the normal through the middle, m / r away, r in [0.4 h, 4 h].
    IntroBullet& b = Fire(Data(BallisticType::BEZIER_2), from, target);
    // r differs from one Setup to the next, so the range is sampled fifty times. With h = 2, r
    // runs from 0.8 to 8 and the offset from m / 8 to m / 0.8, about 0.38 to 3.82.
    for (int i = 0; i < 50; ++i) {
      b.Setup(BigNumber(1), BigNumber(1), from, target, 1);
      const Vec2 off = b.posMid1 - c;
      EXPECT_NEAR(off.x * d.x + off.y * d.y, 0, 1e-4f) << "perpendicular to the flight";
      EXPECT_GT(off.x * n.x + off.y * n.y, 0) << "on the normal's side";
      EXPECT_GE(off.Length(), m / (4 * h) - 1e-4f);
      EXPECT_LE(off.Length(), m / (0.4f * h) + 1e-4f);
    }
  }
}

TEST_F(IntroBulletTest, LineAndQuadraticRunByDistanceTheCubicByTimeAlone) {
  const Vec2 from{-1, 0.5f}, target{2, 1.1f};
  for (BallisticType type : {BallisticType::LINE, BallisticType::BEZIER_2, BallisticType::BEZIER_3}) {
    IntroBullet& b = Fire(Data(type), from, target);
    driver->Step(12);
    // Measured from the bullet's own start time rather than taken as twelve steps, so the expected
    // parameter uses the same clock as the flight.
    const float elapsed = lb::Time::TimeSinceStart() - b._timeStart;
    ASSERT_GT(elapsed, 0);
    Vec2 expected;
    // The control points below are read from the bullet because the quadratic one cannot be
    // predicted.
    if (type == BallisticType::LINE) expected = Curves::Line(from, target, elapsed * b._speed / b._distance);
    else if (type == BallisticType::BEZIER_2) expected = Curves::Quadratic(from, target, b.posMid1, elapsed * b._speed / b._distance);
    else expected = Curves::Cubic(from, target, b.posMid1, b.posMid2, elapsed * b._speed);
    ExpectNear(b.Owner().Position(), expected, "position on the curve");
    b.Remove();
  }
}

TEST_F(IntroBulletTest, AtTheFloorItGoesBackWithAnImpactOnlyOnScreen) {
  struct Case {
    Vec2 at;
    bool removed;
    bool impact;
  };
  // The first case fixes the comparison as inclusive: a projectile exactly at kFloor is already
  // removed.
  const Case cases[] = {
      {{0, kFloor}, true, true},                                       // on the line
      {{1, kFloor - 0.3f}, true, true},                                // below, on screen
      {{DefaultValue::X_POS_SCREEN_OVERFLOW + 0.5f, kFloor - 0.1f}, true, false},  // below, past the edge
      {{0, kFloor + 0.05f}, false, false},                             // above
  };
  for (const Case& c : cases) {
    // The cases share one scene, so an effect from an earlier case may still be showing; only a
    // rise in the count belongs to this one.
    const int impactsBefore = Showing("ExploseEffect");
    // A spiral does not move, so the projectile stays where it is put.
    IntroBullet& b = Fire(Data(BallisticType::SPIRAL), c.at, c.at + Vec2{1, 0});
    driver->Step();
    EXPECT_EQ(b.isRemove, c.removed) << c.at.x << "," << c.at.y;
    EXPECT_EQ(b.Owner().ActiveSelf(), !c.removed);
    EXPECT_EQ(Showing("ExploseEffect") > impactsBefore, c.impact) << c.at.x << "," << c.at.y;
    b.Remove();
  }
}

TEST_F(IntroBulletTest, LifetimeEndsItAndItReturnsToThePoolOnce) {
  // At y = 1 it hangs well above the floor with nothing to hit, which leaves the lifetime as the
  // one thing that can end it.
  IntroBullet& b = Fire(Data(BallisticType::SPIRAL, 0.5f), {0, 1}, {1, 1});
  // At sixty steps a second 0.5 s is 30 steps. Checking after 29 and after 31 avoids depending on
  // rounding at the exact boundary.
  driver->Step(29);
  EXPECT_FALSE(b.isRemove);
  EXPECT_TRUE(b.Owner().ActiveSelf());
  driver->Step(2);
  EXPECT_TRUE(b.isRemove);
  EXPECT_FALSE(b.Owner().ActiveSelf());
  EXPECT_EQ(Queued(), 1u);
  b.Remove();
  Manager().PoolPutIn(&b.Owner());
  EXPECT_EQ(Queued(), 1u) << "queued once however often it is given back";

  // Taken again it is the same object, with a fresh lifetime.
  lb::SceneObject* again = Manager().PoolPutOut(templ);
  EXPECT_EQ(again, &b.Owner());
  EXPECT_EQ(again->Name(), templ->Name());
  EXPECT_EQ(Queued(), 0u);
  again->SetActive(true);
  b.Setup(BigNumber(1), BigNumber(1), {0, 1}, {1, 1}, 1);
  EXPECT_FALSE(b.isRemove);
  // By now 51 steps have run since the first shot, well past 0.5 s, so the projectile survives
  // only if the second Setup restarted its clock.
  driver->Step(20);
  EXPECT_FALSE(b.isRemove);
}

TEST_F(IntroBulletTest, TouchingTheBossShowsTheBigNumberAndGoesBack) {
  // The hero is the counter-example: same box, same place, and the tag alone decides whether the
  // touch counts.
  for (const char* tag : {TagManager::ENEMY, TagManager::HERO}) {
    lb::SceneObject* target = driver->Scenes().Active()->CreateObject(std::string("Target") + tag);
    target->tag = tag;
    target->AddComponent<lb::Collider>()->SetBox({1, 1});
    target->SetPosition({1, 1});
    const int numbers = Showing("TextDamage");
    // Fired from the centre of the target's box and staying there, so the overlap does not depend
    // on any flight path.
    IntroBullet& b = Fire(Data(BallisticType::SPIRAL), {1, 1}, {2, 1});
    driver->Step(3);
    const bool enemy = std::string(tag) == TagManager::ENEMY;
    EXPECT_EQ(b.isRemove, enemy) << tag;
    if (enemy) {
      EXPECT_EQ(Showing("TextDamage"), numbers + 1);
      bool found = false;
      for (TextDamageScript* t : driver->Scenes().FindComponents<TextDamageScript>())
        found |= t->_damageText->text == IntroBullet::kHitText;
      EXPECT_TRUE(found);
      EXPECT_EQ(Queued(), 1u);
    } else {
      EXPECT_EQ(Showing("TextDamage"), numbers);
    }
    b.Remove();
    // Both targets use the same spot, so the first is destroyed and a step run before the next one
    // is created.
    lb::Destroy(target);
    driver->Step();
  }
}
}  // namespace
