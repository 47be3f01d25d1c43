/*
 * Loads, adds, reloads and unloads scenes made by registered builder functions, then checks which
 * objects, references and routines are left. LoadNow acts within the call, while LoadAsync,
 * UnloadAsync and ReloadActive only take effect in the next RunFrame, so tests look at both sides
 * of that frame. The last tests leave scene changes aside and follow world positions, rotations
 * and scales through parents that move, turn and scale.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"

using namespace lb;

namespace {
// Empty; it exists so that FindComponent and references have a component type to look for.
struct Marker : Component {};

// Counts once when started and once for each frame after; it has no end of its own, so it stops
// only when something outside ends it.
Routine CountFrames(int* counter) {
  while (true) {
    ++*counter;
    co_await NextFrame();
  }
}

class SceneTest : public ::testing::Test {
 protected:
  // Registers the builders but loads nothing; each test picks its own first scene.
  void SetUp() override {
    Log::SetEcho(false);
    engine.Scenes().Register(0, "boot", [](Scene& s) { s.CreateObject("Loader")->AddComponent<Marker>(); });
    engine.Scenes().Register(1, "main", [](Scene& s) { s.CreateObject("Main")->AddComponent<Marker>(); });
    engine.Scenes().Register(2, "fx", [](Scene& s) { s.CreateObject("Fx"); });
  }
  Engine engine;
};
}  // namespace

TEST_F(SceneTest, SingleLoadReplacesScenesAtTheFrameBoundary) {
  engine.Scenes().LoadNow(0);
  Ref<Marker> loader(engine.Scenes().FindComponent<Marker>());
  auto op = engine.Scenes().LoadAsync(1);
  // The request is only queued so far, so the old scene and its objects still work.
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(loader);
  engine.RunFrame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_FALSE(loader) << "a reference into an unloaded scene reads empty";
  EXPECT_EQ(engine.Scenes().Active()->BuildIndex(), 1);
  EXPECT_NE(engine.Scenes().Active()->Find("Main"), nullptr);
}

TEST_F(SceneTest, SurvivorsAndGlobalRoutinesOutliveLoads) {
  engine.Scenes().LoadNow(0);
  SceneObject* loader = engine.Scenes().Active()->Find("Loader");
  // Has to come before the load, which would otherwise destroy the object along with its scene.
  engine.Scenes().SurviveLoads(loader);
  int global = 0, owned = 0;
  engine.Routines().StartGlobal(CountFrames(&global));
  // Created in the active scene, so the load takes the object and its routine away.
  SceneObject::Create("Doomed")->AddComponent<Marker>()->StartRoutine(CountFrames(&owned));
  engine.Scenes().LoadAsync(1);
  engine.RunFrames(3);
  // One count from the start and one for each of the three frames.
  EXPECT_EQ(global, 4);
  // Only the count from the start: the scene is gone before routines are resumed in the next
  // frame.
  EXPECT_EQ(owned, 1) << "the owner's routine died with its scene";
  EXPECT_NE(engine.Scenes().FindComponent<Marker>(), nullptr);
  // The very same object, moved to the persistent scene and not copied.
  EXPECT_EQ(engine.Scenes().Persistent().Find("Loader"), loader);
}

TEST_F(SceneTest, AdditiveLoadUnloadAndMove) {
  engine.Scenes().LoadNow(1);
  engine.Scenes().LoadAsync(2, LoadMode::Additive);
  engine.RunFrame();
  ASSERT_EQ(engine.Scenes().Loaded().size(), 2u);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(engine.Scenes().Active()->BuildIndex(), 1);
  Scene* fx = engine.Scenes().ByBuildIndex(2);
  SceneObject* moved = fx->Find("Fx");
  // Moved before the unload is asked for, so the object no longer belongs to the scene that goes
  // away.
  engine.Scenes().MoveObjectToScene(moved, *engine.Scenes().Active());
  Ref<SceneObject> keep(moved);
  engine.Scenes().UnloadAsync(2);
  engine.RunFrame();
  EXPECT_EQ(engine.Scenes().ByBuildIndex(2), nullptr);
  EXPECT_TRUE(keep) << "moved out before the unload";
}

TEST_F(SceneTest, ReloadActiveRebuilds) {
  engine.Scenes().LoadNow(1);
  Ref<Marker> before(engine.Scenes().FindComponent<Marker>());
  engine.Scenes().ReloadActive();
  engine.RunFrame();
  // A reload builds new objects; references to the old ones read empty even though the scene is
  // the same.
  EXPECT_FALSE(before);
  EXPECT_NE(engine.Scenes().FindComponent<Marker>(), nullptr);
}

TEST(TransformTest, WorldAndLocalPointsRoundTrip) {
  Engine engine;
  engine.Scenes().Register(0, "s", [](Scene&) {});
  engine.Scenes().LoadNow(0);
  SceneObject* parent = SceneObject::Create("p");
  parent->SetLocalPosition({1, 2});
  parent->SetLocalRotation(90);
  parent->SetLocalScale(2);
  SceneObject* child = SceneObject::Create("c", parent);
  child->SetLocalPosition({1, 0});
  // Scale, then turn, then move: (1, 0) times 2 is (2, 0), turned by 90 degrees (0, 2), plus (1,
  // 2) gives (1, 4).
  EXPECT_NEAR(child->Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child->Position().y, 4.0f, 1e-5f);
  // The world point is turned back into a local one: (5, 5) less (1, 2) is (4, 3), turned back (3,
  // -4), halved (1.5, -2).
  child->SetPosition({5, 5});
  EXPECT_NEAR(child->Position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(child->Position().y, 5.0f, 1e-5f);
  // With true the world pose is kept, so the local position becomes (5, 5) and the parent's scale
  // of 2 passes to the child.
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->LocalPosition().x, 5.0f, 1e-5f);
  EXPECT_NEAR(child->LossyScale().x, 2.0f, 1e-5f);
  EXPECT_EQ(parent->Find("c"), nullptr);
}

// World poses are kept between reads: every kind of change above an object
// (its own, a parent's, a grandparent's, a new parent) shows in the next read.
TEST(TransformTest, AKeptWorldPoseFollowsEveryChangeAboveIt) {
  Engine engine;
  engine.Scenes().Register(0, "s", [](Scene&) {});
  engine.Scenes().LoadNow(0);
  SceneObject* top = SceneObject::Create("top");
  SceneObject* mid = SceneObject::Create("mid", top);
  SceneObject* leaf = SceneObject::Create("leaf", mid);
  SceneObject* other = SceneObject::Create("other");
  leaf->SetLocalPosition({1, 0});
  auto expectPose = [&](Vec2 position, float rotation, Vec2 scale, const char* after) {
    SCOPED_TRACE(after);
    EXPECT_NEAR(leaf->Position().x, position.x, 1e-4f);
    EXPECT_NEAR(leaf->Position().y, position.y, 1e-4f);
    EXPECT_NEAR(leaf->Rotation(), rotation, 1e-4f);
    EXPECT_NEAR(leaf->LossyScale().x, scale.x, 1e-4f);
    EXPECT_NEAR(leaf->LossyScale().y, scale.y, 1e-4f);
  };
  // This read fills the kept pose; without it the checks below could not catch a stale one.
  expectPose({1, 0}, 0, {1, 1}, "first read");
  top->SetLocalPosition({10, 0});
  // Each step builds on the one before: 10 + 1 here, 10 + 3 x 1 once the parent is scaled, and
  // (10, 0) + (0, 3) once the top is turned.
  expectPose({11, 0}, 0, {1, 1}, "the grandparent moved");
  mid->SetLocalScale(3);
  expectPose({13, 0}, 0, {3, 3}, "the parent scaled");
  top->SetLocalRotation(90);
  expectPose({10, 3}, 90, {3, 3}, "the grandparent turned");
  // Sets the world rotation, so the local one becomes -90 to cancel the grandparent's turn.
  mid->SetRotation(0);
  expectPose({13, 0}, 0, {3, 3}, "the parent turned back in world terms");
  other->SetLocalPosition({0, 5});
  // Without the second argument the local pose is kept: (1, 0) under (0, 5) gives (1, 5), and the
  // scale of 3 is left behind.
  leaf->SetParent(other);
  expectPose({1, 5}, 0, {1, 1}, "a new parent");
  // The parent stands at (10, 0) with scale 3, so keeping the world pose needs the local position
  // (-3, 5/3) and a local scale of 1/3.
  leaf->SetParent(mid, true);
  expectPose({1, 5}, 0, {1, 1}, "back under the old parent, keeping the world pose");
}
