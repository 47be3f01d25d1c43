// The engine's rules for component types, checked in builds with the engine
// rule checks (debug builds, and the default preset for its tests).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

using namespace lb;

namespace {

// Counts its updates, so a test can compare the number with the frames run.
class Counter : public Component {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
};

// An override that does its own work and then calls its base's step: fine,
// the base is a real step.
class CounterTwice : public Counter {
 public:
  int extra = 0;

 protected:
  void OnUpdate() override {
    ++extra;
    Counter::OnUpdate();
  }
};

// Reaches the engine's default step from an override.
class UpdateCallsDefault : public Component {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override {
    ++updates;
    Component::OnUpdate();
  }
};

class LateCallsDefault : public Component {
 protected:
  void OnLateUpdate() override { Component::OnLateUpdate(); }
};

struct Mixin {
  virtual ~Mixin() = default;
  int mixed = 0;
};
// Component itself is an ordinary base here, so the compile-time check lets the type through. The
// virtual base Mixin is caught later, when a lookup meets the component.
class WithVirtualBase : public Component, public virtual Mixin {};

// C++ doesn't allow a static_cast from a virtual base down to the derived class.
class ComponentOnAVirtualBase : public virtual Component {};

static_assert(NonVirtualComponent<Counter>);
static_assert(NonVirtualComponent<WithVirtualBase>);
static_assert(!NonVirtualComponent<ComponentOnAVirtualBase>, "AddComponent refuses it at compile time");
static_assert(!NonVirtualComponent<Mixin>);

class ComponentRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if !LB_ENGINE_CHECKS
    // GTEST_SKIP returns from SetUp and the test body is not run, so the death tests don't wait
    // for failures that this build can't produce.
    GTEST_SKIP() << "built without the engine rule checks";
#endif
    // In this style a death test runs the program again in a child process, up to the statement
    // that should die.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
  }
  Engine engine;
};

TEST_F(ComponentRulesTest, StepsWithoutOverridesAndOverridesOfRealStepsPass) {
  SceneObject* o = SceneObject::Create("ok");
  auto* twice = o->AddComponent<CounterTwice>();
  o->AddComponent<Counter>();
  auto* none = SceneObject::Create("none")->AddComponent<Component>();
  engine.RunFrames(3);
  EXPECT_EQ(twice->updates, 3);
  EXPECT_EQ(twice->extra, 3);
  EXPECT_EQ(o->GetComponent<CounterTwice>(), twice);
  EXPECT_NE(none, nullptr);
}

TEST_F(ComponentRulesTest, AnOverrideThatCallsTheDefaultStepFailsWithItsTypeName) {
  SceneObject* a = SceneObject::Create("a");
  a->AddComponent<UpdateCallsDefault>();
  // The death happens in the child process. The engine and the object a live on in this one.
  EXPECT_DEATH(engine.RunFrames(2), "UpdateCallsDefault::OnUpdate calls Component::OnUpdate");
  // Without this, the first component would fail the next run too, and the message could name the
  // wrong type.
  a->SetActive(false);
  SceneObject::Create("b")->AddComponent<LateCallsDefault>();
  EXPECT_DEATH(engine.RunFrames(2), "LateCallsDefault::OnLateUpdate calls Component::OnLateUpdate");
}

TEST_F(ComponentRulesTest, ALookupOfATypeWithAVirtualBaseFailsWithItsName) {
  SceneObject* o = SceneObject::Create("v");
  o->AddComponent<WithVirtualBase>();
  // No Counter is on the object. The lookup fails because of the component it has to examine on
  // the way.
  EXPECT_DEATH(o->GetComponent<Counter>(), "WithVirtualBase has a virtual base");
}

}  // namespace
