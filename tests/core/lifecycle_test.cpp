/*
 * Runs scene objects and components through whole engine frames and compares what happened with
 * exact expected sequences. A probe component writes its create, show, start, hide and destroy
 * steps to one file-wide list, while its updates are only counted. The fixture empties that list
 * and loads an empty scene first, so objects made in a test have a scene to live in. Effects that
 * come at once are checked right after the call; start, update and destruction only show after
 * RunFrame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using namespace lb;

namespace {
// Outlives every fixture, so entries of one test would show up in the next if SetUp did not clear
// it.
std::vector<std::string> g_calls;

class Probe : public Component {
 public:
  explicit Probe(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  // Lower values go first: the batch test gives -100 to an object created second and expects it
  // ahead of those at 0.
  int ExecutionOrder() const override { return order_; }
  bool failUpdate = false;
  int updates = 0;

 protected:
  void OnCreate() override { g_calls.push_back(tag_ + ".create"); }
  void OnShow() override { g_calls.push_back(tag_ + ".show"); }
  void OnStart() override { g_calls.push_back(tag_ + ".start"); }
  void OnUpdate() override {
    // Counted before the throw, so a failed update still shows that the component was called in
    // that frame.
    ++updates;
    if (failUpdate) throw std::runtime_error("boom");
  }
  void OnHide() override { g_calls.push_back(tag_ + ".hide"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
  int order_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    Log::SetEcho(false);
    // The log is shared by the whole program; a message left by an earlier test could satisfy
    // Log::Contains in this one.
    Log::Clear();
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
  }
  Engine engine;
};
}  // namespace

TEST_F(LifecycleTest, StepsRunInOrderAndStartOnlyOnce) {
  SceneObject* o = SceneObject::Create("a");
  o->AddComponent<Probe>("a");
  // On an active object AddComponent runs create and show before it returns; start waits for the
  // next frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.show"}));
  engine.RunFrame();
  o->SetActive(false);
  o->SetActive(true);
  engine.RunFrame();
  // Hiding and showing again adds one more hide and show but no second start.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.show", "a.start", "a.hide", "a.show"}));
  Destroy(o);
  EXPECT_EQ(g_calls.size(), 5u) << "destruction waits for the end of the frame";
  engine.RunFrame();
  EXPECT_EQ(g_calls.back(), "a.destroy");
  // Destroying a visible object hides it first, so hide is the last entry but one.
  EXPECT_EQ(g_calls[g_calls.size() - 2], "a.hide");
}

// The engine keeps its update lists short (components whose type has no
// update leave them, hidden ones are passed over): the order of the others
// stays their order of creation, through hiding and showing.
class Quiet : public Component {};

TEST_F(LifecycleTest, UpdatesKeepCreationOrderThroughHideAndShow) {
  struct Tagged : Component {
    explicit Tagged(std::string t) : tag(std::move(t)) {}
    std::string tag;
    void OnUpdate() override { g_calls.push_back(tag); }
  };
  std::vector<SceneObject*> objs;
  for (const char* tag : {"a", "b", "c"}) {
    objs.push_back(SceneObject::Create(tag));
    // Gives each object an entry without an update of its own between the ones that are checked.
    objs.back()->AddComponent<Quiet>();
    objs.back()->AddComponent<Tagged>(tag);
  }
  engine.RunFrame();
  g_calls.clear();
  // Two ways to hide are mixed here: "b" through its whole object, "a" through its component
  // alone.
  objs[1]->SetActive(false);
  objs[0]->GetComponent<Tagged>()->SetEnabled(false);
  engine.RunFrame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c"}));
  objs[0]->GetComponent<Tagged>()->SetEnabled(true);
  objs[1]->SetActive(true);
  g_calls.clear();
  engine.RunFrames(2);
  // Shown again in the opposite order to their creation, "a" and "b" still run ahead of "c", in
  // both frames.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
  Destroy(objs[1]);
  // Destruction waits for the end of this frame, so "b" may still update in it; only the frame
  // after is compared.
  engine.RunFrame();
  g_calls.clear();
  engine.RunFrame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "c"}));
}

// A pool keeps thousands of hidden components in the lists: the few shown
// ones among them, far apart, each update once a frame, in order, and one
// shown again is found where it stands.
TEST_F(LifecycleTest, TheFewShownAmongThousandsOfHiddenUpdateInOrder) {
  struct Counted : Component {
    explicit Counted(int i) : index(i) {}
    int index;
    void OnUpdate() override { g_calls.push_back(std::to_string(index)); }
  };
  constexpr int kCount = 9000;  // more than 64 x 64 entries
  std::vector<SceneObject*> objs;
  for (int i = 0; i < kCount; ++i) {
    objs.push_back(SceneObject::Create("o"));
    objs.back()->AddComponent<Counted>(i);
  }
  engine.RunFrame();
  // The first and last entries, plus neighbours on both sides of the edges at 64 and at 64 x 64 =
  // 4096; 4160 is 4096 + 64.
  const std::vector<int> shown = {0, 63, 64, 4095, 4096, 4160, 8999};
  for (int i = 0; i < kCount; ++i)
    if (std::find(shown.begin(), shown.end(), i) == shown.end()) objs[i]->SetActive(false);
  g_calls.clear();
  engine.RunFrame();
  std::vector<std::string> want;
  for (int i : shown) want.push_back(std::to_string(i));
  EXPECT_EQ(g_calls, want);
  // One entry joins and one leaves far from the ends of the list: 5000 must turn up between 4160
  // and 8999, and 4096 must be gone.
  objs[5000]->SetActive(true);
  objs[4096]->SetActive(false);
  g_calls.clear();
  engine.RunFrame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"0", "63", "64", "4095", "4160", "5000", "8999"}));
}

TEST_F(LifecycleTest, ActivatedAndDeactivatedInOneStepNeverStarts) {
  SceneObject* o = SceneObject::Create("a");
  // Must come before AddComponent, which would otherwise run create and show at once.
  o->SetActive(false);
  auto* p = o->AddComponent<Probe>("a");
  EXPECT_TRUE(g_calls.empty()) << "creation waits for the first activation";
  o->SetActive(true);
  o->SetActive(false);
  engine.RunFrames(3);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.show", "a.hide"}));
  EXPECT_FALSE(p->HasStarted());
  EXPECT_EQ(p->updates, 0);
  // A later activation that lasts into a frame gives both the start and the first update in that
  // same frame.
  o->SetActive(true);
  engine.RunFrame();
  EXPECT_TRUE(p->HasStarted());
  EXPECT_EQ(p->updates, 1);
}

TEST_F(LifecycleTest, InactiveParentHoldsBackChildren) {
  SceneObject* parent = SceneObject::Create("p");
  parent->SetActive(false);
  // The child is active in itself; only its parent keeps it from being active in the hierarchy.
  SceneObject* child = SceneObject::Create("c", parent);
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.create", "c.show"}));
  // Detached before the parent is hidden, so the hiding no longer reaches the child.
  child->SetParent(nullptr);
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(LifecycleTest, BatchCreatesInExecutionOrderThenHierarchyOrder) {
  // Creation has to wait until this builder returns: run at once, x.create would come before
  // manager.create. Each component then gets create and show together, and "x" and "y", equal at
  // 0, keep the order they were added in.
  engine.Scenes().Register(1, "ordered", [](Scene& s) {
    s.CreateObject("x")->AddComponent<Probe>("x");
    s.CreateObject("manager")->AddComponent<Probe>("manager", -100);
    s.CreateObject("y")->AddComponent<Probe>("y");
  });
  g_calls.clear();
  engine.Scenes().LoadNow(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"manager.create", "manager.show", "x.create", "x.show", "y.create",
                                               "y.show"}));
}

TEST_F(LifecycleTest, FailingUpdateIsLoggedAndTheFrameGoesOn) {
  // Created first, so its exception comes before the update of "good" in the frame.
  auto* bad = SceneObject::Create("bad")->AddComponent<Probe>("bad");
  auto* good = SceneObject::Create("good")->AddComponent<Probe>("good");
  bad->failUpdate = true;
  engine.RunFrames(2);
  EXPECT_EQ(good->updates, 2);
  // A throwing component stays in the update list and is called again in the second frame.
  EXPECT_EQ(bad->updates, 2);
  EXPECT_TRUE(Log::Contains("update of 'bad' failed: boom", LogLevel::Error));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestructionAndThrows) {
  SceneObject* o = SceneObject::Create("a");
  Ref<Probe> ref(o->AddComponent<Probe>("a"));
  Ref<SceneObject> oref(o);
  Destroy(o);
  EXPECT_TRUE(ref) << "the object works until the end of the frame";
  engine.RunFrame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(oref);
  EXPECT_TRUE(ref == nullptr);
  // Access through an empty reference throws instead of touching the destroyed component.
  EXPECT_THROW((void)ref->updates, MissingObjectError);
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotShown) {
  SceneObject* o = SceneObject::Create("a");
  o->SetActive(false);
  auto* p = o->AddComponent<Probe>("a");
  p->SetEnabled(false);
  o->SetActive(true);
  // Activating the object creates even a disabled component; show is held back until
  // SetEnabled(true).
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create"}));
  p->SetEnabled(true);
  EXPECT_EQ(g_calls.back(), "a.show");
}

TEST_F(LifecycleTest, AHookRemovedOrAddedWhileHooksRunKeepsTheOthersRunning) {
  std::vector<std::string> ran;
  // Declared ahead of the hooks because they capture these by reference and read them only when
  // they run; 0 stands for "no hook yet".
  Engine::HookId second = 0, added = 0;
  // The first removes itself and the second, and adds one of its phase
  // after the third; the third must not be skipped for the removals.
  Engine::HookId first = engine.AddHook(Phase::Update, [&] {
    ran.push_back("first");
    engine.RemoveHook(first);
    engine.RemoveHook(second);
    // Order 5 lies past the third hook's 3, so the new hook still gets its turn in the frame that
    // adds it.
    if (!added) added = engine.AddHook(Phase::Update, [&] { ran.push_back("added"); }, 5);
  }, 1);
  second = engine.AddHook(Phase::Update, [&] { ran.push_back("second"); }, 2);
  engine.AddHook(Phase::Update, [&] { ran.push_back("third"); }, 3);
  engine.AddHook(Phase::Routines, [&] { ran.push_back("routines"); });
  engine.RunFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "added", "routines"}));
  ran.clear();
  engine.RunFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"third", "added", "routines"}));
}
