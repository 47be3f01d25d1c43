/*
 * Steps time-driven effects frame by frame and compares them with positions, angles and colours
 * computed in the test. The driver advances 1/60 s a frame, so frame counts stand for exact times:
 * 30 frames are half a second. Most objects are created inactive, given their fields and then
 * switched on, because the effects take their starting values when shown. Several tests hide and
 * show an object again, or call Reset, to prove that no state or timer of the earlier showing
 * survives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "game/core/balance/default_value.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/ui/widgets/motion_effects.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/core/ui/widgets/widget_sprites.h"
#include "widgets_fixture.h"

using widgets_test::WidgetTest;

namespace {
lb::SceneObject* Point(const char* name, lb::Vec2 p) {
  lb::SceneObject* o = lb::SceneObject::Create(name);
  o->SetPosition(p);
  return o;
}

// Reference cubic Bezier curve, a and b being the ends and c1 and c2 the controls. The weights at
// t = 0.5 are 1/8, 3/8, 3/8, 1/8, so (0,0), (0,2), (4,2), (4,0) give (2, 1.5). It does not clamp
// t, which the check beyond the end relies on.
lb::Vec2 Cubic(lb::Vec2 a, lb::Vec2 c1, lb::Vec2 c2, lb::Vec2 b, float t) {
  float u = 1 - t;
  return a * (u * u * u) + c1 * (3 * t * u * u) + c2 * (3 * t * t * u) + b * (t * t * t);
}

void ExpectNear(lb::Vec2 a, lb::Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

// An effect object with a Motivation over the four points, shown at once.
struct Path {
  lb::SceneObject *start, *c1, *end, *c2, *fx;
  Motivation* m;
  // Builds the four points and shows the effect at once, so the controls are read here. A test
  // that moves a control afterwards has to call Reset for it to count.
  Path(float speed, bool rotate = false, lb::TemplatePtr trail = nullptr) {
    start = Point("P0", {0, 0});
    c1 = Point("P1", {0, 2});
    end = Point("P2", {4, 0});
    c2 = Point("P3", {4, 2});
    fx = lb::SceneObject::Create("Fx");
    fx->SetActive(false);
    m = fx->AddComponent<Motivation>();
    // The order is start, first control, end, second control: the end sits at index 2, not last.
    m->P = {start, c1, end, c2};
    m->speed = speed;
    m->isRotate = rotate;
    m->isRender = trail != nullptr;
    m->renderObj = trail;
    fx->SetActive(true);
  }
};
}  // namespace

TEST_F(WidgetTest, MotivationFollowsItsCubicCurve) {
  // With speed 0 the curve parameter does not advance and the object stays on its start point.
  Path still(0);
  Path moving(1);
  driver->Step(30);  // 0.5 s
  ExpectNear(still.fx->Position(), {0, 0});
  ExpectNear(moving.fx->Position(), Cubic({0, 0}, {0, 2}, {4, 2}, {4, 0}, 0.5f));

  // The ends are read every frame; the controls only when shown.
  moving.end->SetPosition({8, 0});
  // Moved in mid-flight, this control must not bend the running curve, so the next two checks
  // still use (4, 2) for it.
  moving.c2->SetPosition({100, 100});
  driver->Step(15);
  ExpectNear(moving.fx->Position(), Cubic({0, 0}, {0, 2}, {4, 2}, {8, 0}, 0.75f));
  driver->Step(30);  // t = 1.25: on the curve's extension, not clamped
  ExpectNear(moving.fx->Position(), Cubic({0, 0}, {0, 2}, {4, 2}, {8, 0}, 1.25f));

  // Shown again: starts over from P[0] with the controls read anew.
  moving.m->Reset();
  driver->Step(30);
  ExpectNear(moving.fx->Position(), Cubic({0, 0}, {0, 2}, {100, 100}, {8, 0}, 0.5f));
}

TEST_F(WidgetTest, MotivationTurnsAlongItsPathAndDropsATrail) {
  int pieces = 0;
  auto trail = std::make_shared<const lb::Template>("Trail", [&pieces](lb::SceneObject* parent) {
    ++pieces;
    return lb::SceneObject::Create("TrailPiece", parent);
  });
  Path p(1, true, trail);
  // Straight up the first control, so the start of the path heads up.
  p.c1->SetPosition({0, 4});
  // The constructor has already shown the effect with the old control at (0, 2); Reset makes it
  // read the new one.
  p.m->Reset();
  driver->Step(2);
  EXPECT_NEAR(p.fx->Rotation(), 90, 5) << "heading up";
  driver->Step(58);  // near the end the path comes down to P[2]
  // Adding 360 before the remainder brings -90 and 270 to the same value, so either form of the
  // downward angle passes.
  EXPECT_NEAR(std::fmod(p.fx->Rotation() + 360, 360), 270, 12) << "heading down";
  // Started twice (shown, then Reset) at 2 + 58 frames: one piece per 0.1 s
  // of the last showing.
  EXPECT_EQ(pieces, 10);
  auto* piece = driver->Find("TrailPiece");
  ASSERT_NE(piece, nullptr);
  // The object itself has turned by now, but a dropped piece keeps its own rotation of 0.
  EXPECT_EQ(piece->Rotation(), 0);
}

TEST_F(WidgetTest, ParticleDrivePullsAgedParticlesIntoTheTarget) {
  lb::SceneObject* target = Point("Target", {10, 0});
  lb::SceneObject* fx = lb::SceneObject::Create("Burst");
  fx->SetActive(false);
  auto* ps = fx->AddComponent<lb::ParticleSystem>();
  // Nothing is emitted, so the particles set below are the whole population and their indices can
  // be compared.
  ps->rateOverTime = 0;
  ps->loop = true;
  ps->duration = 100;
  auto* drive = fx->AddComponent<CustomeParticleDrive>();
  drive->Target = target;
  fx->SetActive(true);

  std::vector<lb::Particle> set(12);
  for (size_t i = 0; i < set.size(); ++i) {
    set[i].position = {0, static_cast<float>(i)};
    set[i].startLifetime = 1000;  // ages little over the test
    // Half the lifetime is left, which is where the factor 0.5 in the expected position comes
    // from.
    set[i].remainingLifetime = 500;
  }
  ps->SetParticles(set);
  driver->Step(CustomeParticleDrive::kStartFrame - 1);
  for (size_t i = 0; i < set.size(); ++i) {
    SCOPED_TRACE("untouched before the 50th frame");
    ExpectNear(ps->Particles()[i].position, set[i].position);
  }

  driver->Step(1);
  const auto& now = ps->Particles();
  ASSERT_EQ(now.size(), set.size()) << "particles past the steered ten live on";
  for (size_t i = 0; i < set.size(); ++i) {
    // A steered particle ends up halfway to the target: one at (0, 2) moves to (5, 1). Those from
    // kBufferSize onwards stay where they were.
    lb::Vec2 expected = i < CustomeParticleDrive::kBufferSize
                            ? lb::Vec2{10, 0} - (lb::Vec2{10, 0} - set[i].position) * 0.5f
                            : set[i].position;
    ExpectNear(now[i].position, expected, 0.05f);
  }

  // Shown again: the count starts over.
  fx->SetActive(false);
  fx->SetActive(true);
  // The set is put in again so that the positions are the starting ones; a frame count carried
  // over from the first showing would steer them too early.
  ps->SetParticles(set);
  driver->Step(CustomeParticleDrive::kStartFrame - 1);
  ExpectNear(ps->Particles()[0].position, set[0].position);

  lb::SceneObject* bare = lb::SceneObject::Create("NoSystem");
  auto* lonely = bare->AddComponent<CustomeParticleDrive>();
  driver->Step(1);
  EXPECT_FALSE(lonely->Enabled()) << "without a particle system it switches itself off";
}

TEST_F(WidgetTest, BobbingAndOrbitTiming) {
  lb::SceneObject* bob = Box("Bob", {200, 200}, {50, 50});
  bob->SetActive(false);
  auto* around = bob->AddComponent<MoveAround>();
  around->_distance = 30;
  around->_moveTime = 0.5f;
  around->timeDelay = -1;  // a first wait of 0 s
  float y0 = lb::RectOf(*bob).AnchoredPosition().y;
  bob->SetActive(true);

  lb::SceneObject* orbit = Box("Orbit", {0, 0}, {20, 20});
  orbit->SetActive(false);
  auto* circle = orbit->AddComponent<MoveAroundAPointUI>();
  circle->_center = {500, -500};
  circle->_radius = 100;
  circle->_timeMove = 2;
  circle->_isRotate = true;
  orbit->SetActive(true);
  // The orbit stands at the top, one radius above its centre, as soon as it is shown and before a
  // frame has run.
  ExpectNear(lb::RectOf(*orbit).AnchoredPosition(), {500, -400});

  // The bobbing spends this frame on its wait, while the orbit already moves. That is why the
  // orbit is one frame ahead of the 90 counted by stepTo.
  driver->Step(1);  // the first wait
  float tBob = 0;
  auto stepTo = [&](float t) {
    // The small margin keeps rounding in the summed frame times from adding an extra step.
    while (tBob + 1e-4f < t) {
      driver->Step(1);
      tBob += 1.0f / 60;
    }
  };
  stepTo(0.5f);
  EXPECT_NEAR(lb::RectOf(*bob).AnchoredPosition().y, y0 + 30, 0.5f) << "up in _moveTime";
  stepTo(1.0f);
  EXPECT_NEAR(lb::RectOf(*bob).AnchoredPosition().y, y0, 0.5f) << "back in _moveTime";
  stepTo(1.5f);
  EXPECT_NEAR(lb::RectOf(*bob).AnchoredPosition().y, y0 + 30, 0.5f) << "and again";

  // The orbit has run 91 frames at 180° a second: clockwise from the top.
  float a = 91.0f / 60 * 180 * lb::kDeg2Rad;
  lb::Vec2 pos = lb::RectOf(*orbit).AnchoredPosition();
  ExpectNear(pos, lb::Vec2{500, -500} + lb::Vec2{100 * std::sin(a), 100 * std::cos(a)}, 0.5f);
  EXPECT_LT(pos.x, 500) << "three quarters round: on the left";

  // Quarter turn exactly: at the right, facing down (the tangent).
  orbit->SetActive(false);
  // Showing it again puts the angle back to the top, so 30 frames are exactly 90°.
  orbit->SetActive(true);
  driver->Step(30);
  ExpectNear(lb::RectOf(*orbit).AnchoredPosition(), {600, -500}, 0.01f);
  EXPECT_NEAR(orbit->LocalRotation(), 0, 0.01f) << "perpendicular of (1, 0) is up";
  driver->Step(30);
  ExpectNear(lb::RectOf(*orbit).AnchoredPosition(), {500, -600}, 0.01f);
  EXPECT_NEAR(orbit->LocalRotation(), -90, 0.01f) << "perpendicular of (0, -1) is (1, 0)";
}

TEST_F(WidgetTest, LevelUpArrowRisesFadesAndGoesBackToItsPool) {
  lb::SceneObject* poolsObj = lb::SceneObject::Create("Pools");
  // The pool manager stays inactive until its effect list is filled, so that it starts with the
  // entry in place.
  poolsObj->SetActive(false);
  auto* pools = poolsObj->AddComponent<PoolManager>();
  pools->effectPool.push_back({PoolName::LEVEL_UP_EFF_UI, WidgetBuilders::LevelUpArrowTemplate()});
  poolsObj->SetActive(true);
  lb::SceneObject* row = Box("Row", {540, 900}, {600, 150});

  lb::SceneObject* o = pools->PopPool(PoolName::LEVEL_UP_EFF_UI, {0, 0}, 0);
  o->SetParent(row);
  auto* arrow = o->GetComponent<MoveLevelUpArrow>();
  ASSERT_NE(arrow, nullptr);
  arrow->SetupArrow(ArrowEffType::WEAPON_EFF);
  EXPECT_EQ(arrow->_img->texture, WidgetSprites::LevelUpArrowWeapon);
  EXPECT_EQ(arrow->_subImg[0]->texture, WidgetSprites::LevelUpArrowWeapon);
  lb::RectOf(*o).SetAnchoredPosition({20, 10});

  // The height gained is the speed times the rising time plus a fixed 50; the start height of 10
  // is added in the check.
  float rise = arrow->_direct.y * arrow->_timeInside + 50;
  int riseFrames = static_cast<int>(std::lround(arrow->_timeInside * 60));
  driver->Step(riseFrames - 1);
  EXPECT_EQ(arrow->_img->color.a, 1) << "opaque while rising";
  driver->Step(1);
  EXPECT_NEAR(lb::RectOf(*o).AnchoredPosition().y, 10 + rise, 0.01f);
  EXPECT_FLOAT_EQ(lb::RectOf(*o).AnchoredPosition().x, 20);
  driver->Step(6);  // into the fade
  EXPECT_GT(arrow->_img->color.a, 0);
  EXPECT_LT(arrow->_img->color.a, 1);

  // Shown again while fading: opaque, rising again from where it started.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(arrow->_img->color, lb::Color::White());
  EXPECT_EQ(arrow->_subImg[0]->color, lb::Color::White());
  // The second showing begins at the start height of the first, not at the height reached in it.
  // Otherwise a reused arrow would climb further each time.
  EXPECT_NEAR(lb::RectOf(*o).AnchoredPosition().y, 10, 0.01f);
  driver->StepSeconds(arrow->_timeInside * 0.5f);
  // The timer of the first showing would have run out by now, so a timer left alive would have
  // hidden the arrow halfway through its second rise.
  EXPECT_TRUE(o->ActiveSelf()) << "the first showing's return to the pool is void";
  driver->StepSeconds(arrow->_timeInside * 0.5f + MoveLevelUpArrow::FADE_TIME + 0.02f);
  EXPECT_FALSE(o->ActiveSelf());
  EXPECT_EQ(arrow->_img->color.a, 0);
  // Getting the same pointer back shows that the arrow was returned and not merely hidden.
  EXPECT_EQ(pools->PopPool(PoolName::LEVEL_UP_EFF_UI, {0, 0}, 0), o) << "back in its pool";
}

TEST_F(WidgetTest, FollowMoveAndSpin) {
  lb::SceneObject* leader = Point("Leader", {5, 5});
  lb::SceneObject* follower = Point("Follower", {3, 4});
  auto* follow = follower->AddComponent<FollowAObject>();
  follow->Setup(leader);
  leader->SetPosition({10, 0});
  driver->Step(1);
  // Setup keeps the offset (3, 4) - (5, 5) = (-2, -1), so a leader at (10, 0) puts the follower at
  // (8, -1).
  ExpectNear(follower->Position(), {8, -1});
  leader->SetActive(false);
  leader->SetPosition({0, 0});
  driver->Step(1);
  ExpectNear(follower->Position(), {8, -1});  // an inactive leader is not followed

  lb::SceneObject* mover = Point("Mover", {0, 0});
  mover->SetRotation(90);
  auto* move = mover->AddComponent<MoveByDirect>();
  move->_direct = {1, 0};
  move->_speed = 3;
  driver->Step(60);
  // The direction is in the object's own axes: turned by 90°, (1, 0) points up, and 3 units a
  // second for 60 frames reach (0, 3).
  ExpectNear(mover->Position(), {0, 3}, 1e-3f);

  lb::SceneObject* spinner = Point("Spinner", {0, 0});
  spinner->SetActive(false);
  auto* spin = spinner->AddComponent<RotateRandomAround>();
  spin->_rotateSpeed = 4;
  spinner->SetActive(true);
  // The rate is drawn at random when the object is shown, so the test reads it back and can fix
  // only its bound.
  float rate = spin->_rotateSR;
  EXPECT_LE(std::abs(rate), 4);
  driver->Step(10);
  EXPECT_NEAR(spinner->LocalRotation(), 10 * rate, 1e-3f) << "a per-frame amount";
}
