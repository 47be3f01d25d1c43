/*
 * Pins down the event bus in its parameterless and payload forms: call order, token ownership,
 * changes made during a raise, failing listeners and destroyed targets. Listeners append their
 * tags to one shared list, and a test compares that list with the expected calls after each raise.
 * The fixture supplies an engine, four listening components and a token for each. The bus is
 * reached through static calls and is not part of the fixture, so entries have to come off through
 * their tokens or through Clear.
 */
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
// The record of calls in the order they happened. Raise() empties it first; a test that uses
// CallEvent directly has to clear it by hand, or tags of an earlier raise stay in front.
std::vector<std::string> g_heard;

// A listener whose reaction to a raise can be scripted per test.
class Ear : public Component {
 public:
  explicit Ear(std::string tag) : tag(std::move(tag)) {}
  std::string tag;
  // Runs after the tag is recorded, so tags from a nested raise come after the tag of the listener
  // that started it. When empty, the listener only records.
  std::function<void()> then;

  void Hear() {
    g_heard.push_back(tag);
    if (then) then();
  }
  // A second method on the same target, to show that entries are told apart by method as well as
  // by object.
  void HearOther() { g_heard.push_back(tag + "'"); }
  void HearBool(bool v) {
    g_heard.push_back(tag + (v ? "+" : "-"));
    if (then) then();
  }
  // The x value is cut to a whole number, so {7, 2} heard by D gives "D@7".
  void HearVec(const lb::Vec2& p) { g_heard.push_back(tag + "@" + std::to_string(static_cast<int>(p.x))); }

  // Each call builds a new action, yet two made for the same ear count as equal on the payload
  // bus, which is how its duplicate check can be tested.
  EventManager::Action A() { return {this, &Ear::Hear}; }
  EventManagerWithParam<bool>::Action B() { return {this, &Ear::HearBool}; }
};

// A listener without a target object.
void FreeListener() { g_heard.push_back("free"); }

// The event used for the parameterless tests; payload tests raise NEXT_STAGE_ACTION or PICK_BOX.
constexpr GameEvent E = GameEvent::CHANGE_GOLD;

class EventBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    g_heard.clear();
    engine.Scenes().Register(0, "s", [](lb::Scene&) {});
    // The empty scene is loaded before the objects are created, so that they have a scene to live
    // in.
    engine.Scenes().LoadNow(0);
    // Index and tag go together: ear 0 is A, 1 is B, 2 is C and 3 is D.
    for (const char* t : {"A", "B", "C", "D"}) ears.push_back(SceneObject::Create(t)->AddComponent<Ear>(t));
  }

 public:
  // Ear i listens on E; the fixture keeps the token, so the ear's own
  // lifetime is still told by its Ref.
  void Listen(int i) { tokens[i] = EventManager::AddListener(E, ear(i).A()); }
  // Returns a copy, so a result stays valid when the next raise empties the list.
  std::vector<std::string> Raise() {
    g_heard.clear();
    EventManager::CallEvent(E);
    return g_heard;
  }
  Ear& ear(int i) { return *ears[static_cast<size_t>(i)]; }

  // Declared first and so destroyed last: the tokens below end while the engine and its objects
  // still exist.
  lb::Engine engine;
  std::vector<Ear*> ears;
  // One slot per ear. Listening again with the same ear assigns over its slot, which ends the
  // entry held there before.
  Subscription tokens[4];
};

using Calls = std::vector<std::string>;
}  // namespace

TEST(GameEventTest, NumbersAndNames) {
  struct Row {
    GameEvent e;
    int number;
    const char* name;
  };
  // Pins chosen numbers, so that inserting or reordering an event shows up here even if every name
  // is still right.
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
  // 29 is the highest number in the table above; the one after it gives an empty name and no
  // failure.
  EXPECT_TRUE(ToString(static_cast<GameEvent>(30)).empty());
}

TEST_F(EventBusTest, ATokenTakesOffItsOwnEntryWhenResetOrDestroyed) {
  EXPECT_TRUE(Raise().empty());
  Subscription never;
  never.Reset();  // holds nothing: nothing happens
  EXPECT_FALSE(never);

  Subscription a = EventManager::AddListener(E, ear(0).A());
  Subscription other = EventManager::AddListener(E, {&ear(0), &Ear::HearOther});
  EXPECT_TRUE(a);
  {
    // Lives only in this block; its destructor takes B off without a Reset.
    Subscription b = EventManager::AddListener(E, ear(1).A());
    EXPECT_EQ(Raise(), (Calls{"A", "A'", "B"}));
  }
  EXPECT_EQ(Raise(), (Calls{"A", "A'"})) << "the token's end took B off";
  other.Reset();
  EXPECT_FALSE(other);
  EXPECT_EQ(Raise(), Calls{"A"}) << "same target, other method: only that one";

  // Moving hands the entry on; assigning over a token ends the old entry.
  Subscription moved = std::move(a);
  // The moved-from token is empty, so the Reset that follows must not touch the entry now held by
  // the other token.
  EXPECT_FALSE(a);
  a.Reset();
  EXPECT_EQ(Raise(), Calls{"A"});
  // The new entry is added first, then the assignment ends the old one. A is gone and only C is
  // heard.
  moved = EventManager::AddListener(E, ear(2).A());
  EXPECT_EQ(Raise(), Calls{"C"});
  moved.Reset();
  // A second Reset on an emptied token does nothing.
  moved.Reset();
  EXPECT_TRUE(Raise().empty());
  EXPECT_EQ(EventManager::ListenerCount(E), 0u);
}

TEST_F(EventBusTest, DoubleAddOnEachBusKind) {
  // Parameterless bus: every add is an entry of its own, and each token
  // takes off its own one, told apart by position.
  struct Case {
    const char* what;
    int reset;  // which of the three tokens (A, B, A) ends
    Calls after;
  };
  // The full order is A, B, A. Ending token 0 leaves B, A; ending token 1 leaves A, A; ending
  // token 2 leaves A, B. Removing by equality alone could not tell the first case from the third.
  for (Case c : {Case{"the first A", 0, {"B", "A"}}, Case{"B", 1, {"A", "A"}}, Case{"the second A", 2, {"A", "B"}}}) {
    SCOPED_TRACE(c.what);
    // These tokens end with each pass of the loop, so the next case starts from an empty bus.
    Subscription t[3] = {EventManager::AddListener(E, ear(0).A()), EventManager::AddListener(E, ear(1).A()),
                         EventManager::AddListener(E, ear(0).A())};
    EXPECT_EQ(Raise(), (Calls{"A", "B", "A"}));
    t[c.reset].Reset();
    EXPECT_EQ(Raise(), c.after);
  }
  Subscription f1 = EventManager::AddListener(E, &FreeListener), f2 = EventManager::AddListener(E, &FreeListener);
  EXPECT_EQ(Raise(), (Calls{"free", "free"}));
  f2.Reset();
  EXPECT_EQ(Raise(), Calls{"free"});

  // Payload bus: the second add of an equal action is ignored and its token
  // is empty; the first add's token still owns the entry.
  using Bools = EventManagerWithParam<bool>;
  Subscription first = Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(0).B());
  Subscription again = Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(0).B());
  Subscription other = Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(1).B());
  EXPECT_FALSE(again);
  // Resetting the empty token must not take off the entry that the equal first add still owns; the
  // raise below still reaches A.
  again.Reset();
  g_heard.clear();
  Bools::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
  EXPECT_EQ(g_heard, (Calls{"A+", "B+"}));
  // There was one entry for A, so this single Reset silences it.
  first.Reset();
  g_heard.clear();
  Bools::CallEvent(GameEvent::NEXT_STAGE_ACTION, false);
  EXPECT_EQ(g_heard, Calls{"B-"});
  EXPECT_EQ(Bools::ListenerCount(GameEvent::NEXT_STAGE_ACTION), 1u);
}

// Changes made by listeners during a raise, tokens reset from inside it
// among them. Mended: removing an entry never makes another entry miss the
// raise.
TEST_F(EventBusTest, ChangesDuringARaise) {
  struct Case {
    const char* what;
    std::function<void(EventBusTest&)> script;  // sets up A's reaction
    // The first list is what the raise in progress delivers while the change happens; the second
    // is what the next raise delivers with the change settled.
    Calls first, second;
  };
  std::vector<Case> cases = {
      {"A removes itself", [](EventBusTest& t) { t.ear(0).then = [&t] { t.tokens[0].Reset(); }; },
       {"A", "B", "C"}, {"B", "C"}},
      {"A removes B before its turn",
       [](EventBusTest& t) { t.ear(0).then = [&t] { t.tokens[1].Reset(); }; },
       {"A", "C"}, {"A", "C"}},
      {"B removes A after its turn",
       [](EventBusTest& t) { t.ear(1).then = [&t] { t.tokens[0].Reset(); }; },
       {"A", "B", "C"}, {"B", "C"}},
      {"A adds D",
       [](EventBusTest& t) {
         // D joins at the end of the list while the raise is running, and the same raise still
         // reaches it.
         t.ear(0).then = [&t] {
           t.Listen(3);
           t.ear(0).then = nullptr;
         };
       },
       {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {"A removes itself and adds it back",
       [](EventBusTest& t) {
         // The new entry goes to the end. A is therefore heard twice in the first raise, at its
         // old place and at its new one, and last in the second.
         t.ear(0).then = [&t] {
           t.ear(0).then = nullptr;
           t.tokens[0].Reset();
           t.Listen(0);
         };
       },
       {"A", "B", "C", "A"}, {"B", "C", "A"}},
      {"A replaces its token", [](EventBusTest& t) {
         // Here the add comes before the removal, the reverse of the case above, and the calls
         // come out the same.
         t.ear(0).then = [&t] {
           t.ear(0).then = nullptr;
           t.Listen(0);  // the new entry goes on, the token's old one comes off
         };
       },
       {"A", "B", "C", "A"}, {"B", "C", "A"}},
      {"A clears the bus", [](EventBusTest& t) { t.ear(0).then = [] { EventManager::Clear(); }; }, {"A"}, {}},
      {"A clears the bus, then C's token ends",
       [](EventBusTest& t) {
         // The token still refers to an entry that Clear has dropped. Ending it while the raise is
         // still running must neither fail nor bring C back.
         t.ear(0).then = [&t] {
           EventManager::Clear();
           t.tokens[2].Reset();
         };
       },
       {"A"}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops entries left from the previous case. The fixture's tokens still hold those old
    // entries, and Listen assigns over them without harm to the new ones.
    EventManager::Clear();
    for (int i = 0; i < 4; ++i) ear(i).then = nullptr;
    for (int i = 0; i < 3; ++i) Listen(i);
    c.script(*this);
    EXPECT_EQ(Raise(), c.first);
    EXPECT_EQ(Raise(), c.second);
  }
}

TEST_F(EventBusTest, NestedRaiseKeepsRemovalsUntilTheOuterRaiseEnds) {
  bool nested = false;
  // The flag limits the nesting to one level; without it A would raise the same event again
  // without end.
  ear(0).then = [&] {
    if (nested) return;
    nested = true;
    EventManager::CallEvent(E);
  };
  // Runs in the inner raise while the outer one is still at A. The outer raise must then pass over
  // B and still find C at its place.
  ear(1).then = [&] { tokens[1].Reset(); };
  for (int i = 0; i < 3; ++i) Listen(i);
  // Outer: A (inner: A, B removes itself, C), then B is skipped, C.
  EXPECT_EQ(Raise(), (Calls{"A", "A", "B", "C", "C"}));
  EXPECT_EQ(Raise(), (Calls{"A", "C"}));
}

TEST_F(EventBusTest, AFailingListenerEndsTheRaiseAndReachesTheRaiser) {
  ear(1).then = [&] {
    // A has already been heard, so this removal shows only in the next raise. The exception then
    // keeps C from being called in this one.
    tokens[0].Reset();
    throw std::runtime_error("listener broke");
  };
  for (int i = 0; i < 3; ++i) Listen(i);
  g_heard.clear();
  EXPECT_THROW(EventManager::CallEvent(E), std::runtime_error);
  EXPECT_EQ(g_heard, (Calls{"A", "B"}));
  // The bus is left consistent: the removal made before the failure holds.
  ear(1).then = nullptr;
  // C is heard again, so the broken raise left nothing behind that blocks later ones.
  EXPECT_EQ(Raise(), (Calls{"B", "C"}));

  using Bools = EventManagerWithParam<bool>;
  ear(2).then = [] { throw std::logic_error("payload listener broke"); };
  Subscription c = Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(2).B());
  Subscription d = Bools::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(3).B());
  g_heard.clear();
  EXPECT_THROW(Bools::CallEvent(GameEvent::NEXT_STAGE_ACTION, true), std::logic_error);
  // D was added after C and is not reached, just as on the parameterless bus.
  EXPECT_EQ(g_heard, Calls{"C+"});
}

TEST_F(EventBusTest, ListenersWhoseTargetIsGoneAreSkipped) {
  for (int i = 0; i < 3; ++i) Listen(i);
  Subscription b = EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(1).B());
  lb::Destroy(&ear(1).Owner());
  EXPECT_EQ(Raise(), (Calls{"A", "B", "C"})) << "a destroyed object works until the end of the frame";
  engine.RunFrame();
  EXPECT_EQ(Raise(), (Calls{"A", "C"}));
  g_heard.clear();
  // B was the only payload listener, so nothing at all is heard.
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
  EXPECT_TRUE(g_heard.empty());

  // A listener destroyed by an earlier listener of the same raise is not called.
  ear(0).then = [&] { engine.DestroyNow(&ear(2).Owner()); };
  // DestroyNow takes effect at once, so C is gone before its turn; B was already gone from the
  // step above.
  EXPECT_EQ(Raise(), Calls{"A"});
}

TEST_F(EventBusTest, ClearEmptiesEveryBus) {
  Subscription a = EventManager::AddListener(E, ear(0).A());
  Subscription b = EventManager::AddListener(GameEvent::NEXT_STAGE, ear(1).A());
  Subscription c = EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, ear(2).B());
  Subscription d = EventManagerWithParam<lb::Vec2>::AddListener(GameEvent::PICK_BOX, {&ear(3), &Ear::HearVec});
  // One call on the parameterless bus also empties the payload buses, whatever their payload type.
  EventManager::Clear();
  g_heard.clear();
  EventManager::CallEvent(E);
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
  EventManagerWithParam<lb::Vec2>::CallEvent(GameEvent::PICK_BOX, {1, 2});
  EXPECT_TRUE(g_heard.empty());
  // An equal action still listed would have given an empty token, so a filled one proves that the
  // old entry is gone.
  Subscription again = EventManagerWithParam<lb::Vec2>::AddListener(GameEvent::PICK_BOX, {&ear(3), &Ear::HearVec});
  EXPECT_TRUE(again) << "the cleared entry no longer counts as listed";
  EventManagerWithParam<lb::Vec2>::CallEvent(GameEvent::PICK_BOX, {7, 2});
  EXPECT_EQ(g_heard, Calls{"D@7"});

  // The tokens from before the clear belong to the lists that went with it:
  // their end leaves the new entries alone.
  Subscription newA = EventManager::AddListener(E, ear(0).A());
  a.Reset();
  d.Reset();
  EXPECT_EQ(Raise(), Calls{"A"});
  g_heard.clear();
  EventManagerWithParam<lb::Vec2>::CallEvent(GameEvent::PICK_BOX, {8, 2});
  EXPECT_EQ(g_heard, Calls{"D@8"});
}

namespace {
// A component that keeps its listeners in members and has no remove step.
class Keeper : public Component {
 public:
  void Hear() { g_heard.push_back("keeper"); }
  void HearBool(bool) { g_heard.push_back("keeper?"); }
  // Being members, they end together with the component, and that takes both entries off their
  // buses.
  Subscription plain, payload;
};
}  // namespace

TEST_F(EventBusTest, AComponentDestroyedWithoutItsRemoveStepLeavesNoEntry) {
  for (bool duringARaise : {false, true}) {
    SCOPED_TRACE(duringARaise ? "destroyed by a listener" : "destroyed between raises");
    EventManager::Clear();
    // A is listed before the keeper, so in the second pass its reaction destroys the keeper before
    // the keeper's turn.
    Listen(0);
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<Keeper>();
    keeper->plain = EventManager::AddListener(E, {keeper, &Keeper::Hear});
    keeper->payload =
        EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, {keeper, &Keeper::HearBool});
    ASSERT_EQ(EventManager::ListenerCount(E), 2u);
    if (duringARaise) {
      ear(0).then = [&] { engine.DestroyNow(&keeper->Owner()); };
      EXPECT_EQ(Raise(), Calls{"A"});
      // The reaction refers to the destroyed keeper, so it is dropped before the last raise calls
      // A again.
      ear(0).then = nullptr;
    } else {
      lb::Destroy(&keeper->Owner());
      // Destroy takes effect at the end of a frame, so one has to run before the entries are
      // counted.
      engine.RunFrame();
    }
    // The count matters here and not just the calls: a dead target would be skipped in a raise
    // even if its entry were still listed.
    EXPECT_EQ(EventManager::ListenerCount(E), 1u);
    EXPECT_EQ(EventManagerWithParam<bool>::ListenerCount(GameEvent::NEXT_STAGE_ACTION), 0u);
    EXPECT_EQ(Raise(), Calls{"A"});
  }
}
