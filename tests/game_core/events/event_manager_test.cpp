#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/core/events/event_manager.h"

using lb::Component;
using lb::SceneObject;

namespace {
std::vector<std::string> g_heard;

// A listener whose reaction to a raise can be scripted per test.
class Ear : public Component {
 public:
  explicit Ear(std::string tag) : tag(std::move(tag)) {}
  std::string tag;
  std::function<void()> then;

  void Hear() {
    g_heard.push_back(tag);
    if (then) then();
  }
  void HearOther() { g_heard.push_back(tag + "'"); }
  void HearBool(bool v) {
    g_heard.push_back(tag + (v ? "+" : "-"));
    if (then) then();
  }
  void HearVec(const lb::Vec2& p) { g_heard.push_back(tag + "@" + std::to_string(static_cast<int>(p.x))); }

  EventManager::Action A() { return {this, &Ear::Hear}; }
  EventManagerWithParam<bool>::Action B() { return {this, &Ear::HearBool}; }
};

void FreeListener() { g_heard.push_back("free"); }

constexpr GameEvent E = GameEvent::CHANGE_GOLD;

class EventBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    g_heard.clear();
    engine.Scenes().Register(0, "s", [](lb::Scene&) {});
    engine.Scenes().LoadNow(0);
    for (const char* t : {"A", "B", "C", "D"}) ears.push_back(SceneObject::Create(t)->AddComponent<Ear>(t));
  }

 public:
  std::vector<std::string> Raise() {
    g_heard.clear();
    EventManager::CallEvent(E);
    return g_heard;
  }
  Ear& ear(int i) { return *ears[static_cast<size_t>(i)]; }

  lb::Engine engine;
  std::vector<Ear*> ears;
};

using Calls = std::vector<std::string>;
}  // namespace

TEST(GameEventTest, NumbersAndNames) {
  struct Row {
    GameEvent e;
    int number;
    const char* name;
  };
  for (Row r : {Row{GameEvent::TAP_TAP, 0, "TAP_TAP"}, Row{GameEvent::DIE_ENEMY, 5, "DIE_ENEMY"},
                Row{GameEvent::CHANGE_CRYSTAL, 9, "CHANGE_CRYSTAL"}, Row{GameEvent::NEXT_STAGE, 10, "NEXT_STAGE"},
                Row{GameEvent::NEXT_STAGE_ACTION, 11, "NEXT_STAGE_ACTION"}, Row{GameEvent::CHANGE_GEM, 13, "CHANGE_GEM"},
                Row{GameEvent::CHANGE_GOLD, 15, "CHANGE_GOLD"}, Row{GameEvent::PICK_BOX, 16, "PICK_BOX"},
                Row{GameEvent::CHANGE_ENERGY, 20, "CHANGE_ENERGY"},
                Row{GameEvent::ADD_SKILL_POINT_HERO, 24, "ADD_SKILL_POINT_HERO"},
                Row{GameEvent::UNEQUIP_HERO, 29, "UNEQUIP_HERO"}}) {
    EXPECT_EQ(static_cast<int>(r.e), r.number) << r.name;
    EXPECT_EQ(ToString(r.e), r.name);
  }
  for (int i = 0; i < kGameEventCount; ++i) EXPECT_FALSE(ToString(static_cast<GameEvent>(i)).empty()) << i;
  EXPECT_TRUE(ToString(static_cast<GameEvent>(30)).empty());
}

TEST_F(EventBusTest, NothingListedNothingHappens) {
  EXPECT_TRUE(Raise().empty());
  EventManager::RemoveListener(E, ear(0).A());  // never added
  EventManager::AddListener(E, ear(0).A());
  EventManager::RemoveListener(E, ear(1).A());  // same method, other target
  EventManager::RemoveListener(E, {&ear(0), &Ear::HearOther});  // same target, other method
  EXPECT_EQ(Raise(), Calls{"A"});
  EventManager::RemoveListener(E, ear(0).A());
  EXPECT_TRUE(Raise().empty());
}

TEST_F(EventBusTest, DoubleAddOnEachBusKind) {
  // Parameterless bus: every add counts and each remove takes one off.
  EventManager::AddListener(E, ear(0).A());
  EventManager::AddListener(E, ear(0).A());
  EventManager::AddListener(E, &FreeListener);
  EventManager::AddListener(E, &FreeListener);
  EXPECT_EQ(Raise(), (Calls{"A", "A", "free", "free"}));
  EventManager::RemoveListener(E, ear(0).A());
  EventManager::RemoveListener(E, &FreeListener);
  EXPECT_EQ(Raise(), (Calls{"A", "free"}));

  // Payload bus: the second add of an equal action is ignored.
  using Bools = EventManagerWithParam<bool>;
  Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(0).B());
  Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(0).B());
  Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(1).B());
  g_heard.clear();
  Bools::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
  EXPECT_EQ(g_heard, (Calls{"A+", "B+"}));
  Bools::RemoveListener(GameEvent::NEXT_STAGE_ACTION, ear(0).B());
  g_heard.clear();
  Bools::CallEvent(GameEvent::NEXT_STAGE_ACTION, false);
  EXPECT_EQ(g_heard, Calls{"B-"});
}

// Changes made by listeners during a raise. Mended: removing an entry never
// makes another entry miss the raise.
TEST_F(EventBusTest, ChangesDuringARaise) {
  struct Case {
    const char* what;
    std::function<void(EventBusTest&)> script;  // sets up A's reaction
    Calls first, second;
  };
  std::vector<Case> cases = {
      {"A removes itself", [](EventBusTest& t) { t.ear(0).then = [&t] { EventManager::RemoveListener(E, t.ear(0).A()); }; },
       {"A", "B", "C"}, {"B", "C"}},
      {"A removes B before its turn",
       [](EventBusTest& t) { t.ear(0).then = [&t] { EventManager::RemoveListener(E, t.ear(1).A()); }; },
       {"A", "C"}, {"A", "C"}},
      {"B removes A after its turn",
       [](EventBusTest& t) { t.ear(1).then = [&t] { EventManager::RemoveListener(E, t.ear(0).A()); }; },
       {"A", "B", "C"}, {"B", "C"}},
      {"A adds D",
       [](EventBusTest& t) {
         t.ear(0).then = [&t] {
           EventManager::AddListener(E, t.ear(3).A());
           t.ear(0).then = nullptr;
         };
       },
       {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {"A removes itself and adds it back",
       [](EventBusTest& t) {
         t.ear(0).then = [&t] {
           t.ear(0).then = nullptr;
           EventManager::RemoveListener(E, t.ear(0).A());
           EventManager::AddListener(E, t.ear(0).A());
         };
       },
       {"A", "B", "C", "A"}, {"B", "C", "A"}},
      {"A clears the bus", [](EventBusTest& t) { t.ear(0).then = [] { EventManager::Clear(); }; }, {"A"}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventManager::Clear();
    for (int i = 0; i < 4; ++i) ear(i).then = nullptr;
    for (int i = 0; i < 3; ++i) EventManager::AddListener(E, ear(i).A());
    c.script(*this);
    EXPECT_EQ(Raise(), c.first);
    EXPECT_EQ(Raise(), c.second);
  }
}

TEST_F(EventBusTest, NestedRaiseKeepsRemovalsUntilTheOuterRaiseEnds) {
  bool nested = false;
  ear(0).then = [&] {
    if (nested) return;
    nested = true;
    EventManager::CallEvent(E);
  };
  ear(1).then = [&] { EventManager::RemoveListener(E, ear(1).A()); };
  for (int i = 0; i < 3; ++i) EventManager::AddListener(E, ear(i).A());
  // Outer: A (inner: A, B removes itself, C), then B is skipped, C.
  EXPECT_EQ(Raise(), (Calls{"A", "A", "B", "C", "C"}));
  EXPECT_EQ(Raise(), (Calls{"A", "C"}));
}

TEST_F(EventBusTest, AFailingListenerEndsTheRaiseAndReachesTheRaiser) {
  ear(1).then = [&] {
    EventManager::RemoveListener(E, ear(0).A());
    throw std::runtime_error("listener broke");
  };
  for (int i = 0; i < 3; ++i) EventManager::AddListener(E, ear(i).A());
  g_heard.clear();
  EXPECT_THROW(EventManager::CallEvent(E), std::runtime_error);
  EXPECT_EQ(g_heard, (Calls{"A", "B"}));
  // The bus is left consistent: the removal made before the failure holds.
  ear(1).then = nullptr;
  EXPECT_EQ(Raise(), (Calls{"B", "C"}));

  using Bools = EventManagerWithParam<bool>;
  ear(2).then = [] { throw std::logic_error("payload listener broke"); };
  Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(2).B());
  Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(3).B());
  g_heard.clear();
  EXPECT_THROW(Bools::CallEvent(GameEvent::NEXT_STAGE_ACTION, true), std::logic_error);
  EXPECT_EQ(g_heard, Calls{"C+"});
}

TEST_F(EventBusTest, ListenersWhoseTargetIsGoneAreSkipped) {
  for (int i = 0; i < 3; ++i) EventManager::AddListener(E, ear(i).A());
  EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(1).B());
  lb::Destroy(&ear(1).Owner());
  EXPECT_EQ(Raise(), (Calls{"A", "B", "C"})) << "a destroyed object works until the end of the frame";
  engine.RunFrame();
  EXPECT_EQ(Raise(), (Calls{"A", "C"}));
  g_heard.clear();
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
  EXPECT_TRUE(g_heard.empty());

  // A listener destroyed by an earlier listener of the same raise is not called.
  ear(0).then = [&] { engine.DestroyNow(&ear(2).Owner()); };
  EXPECT_EQ(Raise(), Calls{"A"});
}

TEST_F(EventBusTest, ClearEmptiesEveryBus) {
  EventManager::AddListener(E, ear(0).A());
  EventManager::AddListener(GameEvent::NEXT_STAGE, ear(1).A());
  EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(2).B());
  EventManagerWithParam<lb::Vec2>::AddListener(GameEvent::PICK_BOX, {&ear(3), &Ear::HearVec});
  EventManager::Clear();
  g_heard.clear();
  EventManager::CallEvent(E);
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
  EventManagerWithParam<lb::Vec2>::CallEvent(GameEvent::PICK_BOX, {1, 2});
  EXPECT_TRUE(g_heard.empty());
  EventManagerWithParam<lb::Vec2>::AddListener(GameEvent::PICK_BOX, {&ear(3), &Ear::HearVec});
  EventManagerWithParam<lb::Vec2>::CallEvent(GameEvent::PICK_BOX, {7, 2});
  EXPECT_EQ(g_heard, Calls{"D@7"});
}
