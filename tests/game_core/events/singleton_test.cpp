/*
 * Checks how a singleton component is registered, found and forgotten as objects and scenes come
 * and go. Registration happens in the component's creation step, and Instance() falls back to a
 * search of live components when none is registered. HasInstance() reports the registration alone,
 * so the order in which a test asks the two matters. The engine offers an empty scene 0 and a
 * scene 1 that holds one manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/events/singleton.h"

using lb::SceneObject;

namespace {
class TestManager : public Singleton<TestManager> {
 public:
  bool ownCreateRan = false;

 protected:
  // The base step does the registering, so an override has to call it; the flag shows that the
  // derived part ran too.
  void OnCreate() override {
    Singleton<TestManager>::OnCreate();
    ownCreateRan = true;
  }
};

// Never created, so it shows whether another type's registration leaks into this one.
class OtherManager : public Singleton<OtherManager> {};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    engine.Scenes().Register(0, "empty", [](lb::Scene&) {});
    engine.Scenes().Register(1, "main", [](lb::Scene& s) { s.CreateObject("Managers")->AddComponent<TestManager>(); });
  }
  lb::Engine engine;
};
}  // namespace

TEST_F(SingletonTest, RegisteredWhenCreatedAndMissingWhenNoneExists) {
  engine.Scenes().LoadNow(0);
  EXPECT_FALSE(TestManager::Instance());
  // Reading through the empty result throws an exception that can be caught.
  EXPECT_THROW((void)TestManager::Instance()->ownCreateRan, lb::MissingObjectError);

  SceneObject* holder = SceneObject::Create("later");
  // Made inactive before the component is added, which puts off the creation step until the holder
  // is activated.
  holder->SetActive(false);
  TestManager* m = holder->AddComponent<TestManager>();
  EXPECT_FALSE(TestManager::Instance()) << "an inactive component is not found";
  holder->SetActive(true);
  EXPECT_TRUE(TestManager::HasInstance()) << "its creation step registered it, no search needed";
  EXPECT_EQ(TestManager::Instance(), m);
  EXPECT_TRUE(m->ownCreateRan);
  EXPECT_FALSE(OtherManager::HasInstance()) << "one registration per type";
}

TEST_F(SingletonTest, StaleAfterTheSceneGoesAndFoundAgainInTheNextOne) {
  engine.Scenes().LoadNow(1);
  lb::Ref<TestManager> first = TestManager::Instance();
  ASSERT_TRUE(first);

  engine.Scenes().LoadAsync(0);
  // The asynchronous load takes effect within this one frame; the old scene's objects are gone
  // after it.
  engine.RunFrame();
  EXPECT_FALSE(first);
  EXPECT_FALSE(TestManager::HasInstance());
  EXPECT_FALSE(TestManager::Instance());

  engine.Scenes().LoadAsync(1);
  engine.RunFrame();
  lb::Ref<TestManager> second = TestManager::Instance();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second, engine.Scenes().FindComponent<TestManager>());
}

TEST_F(SingletonTest, ASecondComponentDoesNotReplaceTheFirst) {
  engine.Scenes().LoadNow(1);
  TestManager* first = engine.Scenes().FindComponent<TestManager>();
  TestManager* second = SceneObject::Create("Second")->AddComponent<TestManager>();
  EXPECT_TRUE(second->ownCreateRan) << "the second one still works";
  EXPECT_EQ(TestManager::Instance(), first);

  lb::Destroy(&second->Owner());
  engine.RunFrame();
  EXPECT_EQ(TestManager::Instance(), first) << "destroying the second leaves the registration";

  // With the first gone, the next read finds another live one.
  TestManager* third = SceneObject::Create("Third")->AddComponent<TestManager>();
  lb::Destroy(&first->Owner());
  engine.RunFrame();
  // Must be asked before Instance(): that call searches, finds the third manager and registers it,
  // after which HasInstance() is true.
  EXPECT_FALSE(TestManager::HasInstance());
  EXPECT_EQ(TestManager::Instance(), third);
  EXPECT_TRUE(TestManager::HasInstance());
}

TEST_F(SingletonTest, FoundOnFirstUseBeforeItsCreationStep) {
  // Another manager's creation step may ask before this one's has run.
  engine.Scenes().LoadNow(0);
  TestManager* m = nullptr;
  {
    // Holds back creation steps until the end of this block, which opens the gap in which only the
    // search can find the manager.
    lb::ActivationBatch batch;
    m = SceneObject::Create("m")->AddComponent<TestManager>();
    EXPECT_FALSE(m->ownCreateRan);
    EXPECT_EQ(TestManager::Instance(), m);
  }
  EXPECT_TRUE(m->ownCreateRan);
  EXPECT_EQ(TestManager::Instance(), m);
}
