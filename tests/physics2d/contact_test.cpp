/*
 * Checks collider shapes, the enter, stay and exit calls of touching pairs, the order in which the
 * parties are told, and the overlap queries. Box and Circle build objects that carry a Listener, a
 * physics pass comes from Physics().Step() or from an engine frame, and the listeners write what
 * they hear into g_heard. Take hands over that log and empties it, so an expectation covers just
 * what was heard since the last Take. Contacts follow from comparing one pass with the one before,
 * so moving or disabling a collider tells nobody until the next pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/physics2d.h"

using namespace lb;

namespace {
std::vector<std::string> g_heard;

class Listener : public Component {
 public:
  explicit Listener(std::string label = "") : label_(std::move(label)) {}
  // Optional extra action on enter. It runs after the event is noted, so a handler that throws or
  // deactivates its object still leaves its entry.
  std::function<void(Collider&)> onEnter;

 protected:
  void OnContactEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnContactStay(Collider& other) override { Note("stay", other); }
  void OnContactExit(Collider& other) override { Note("exit", other); }

 private:
  // Writes hearer, label, kind and other party: "second#off enter first". The label tells apart
  // two listeners on one object.
  void Note(const char* what, Collider& other) {
    g_heard.push_back(Owner().Name() + label_ + " " + what + " " + other.Owner().Name());
  }
  std::string label_;
};

class ContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_heard.clear();
    Log::SetEcho(false);
    // Clears messages of earlier tests, since one test searches the log for an error.
    Log::Clear();
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
  }
  // `size` is the full extent, so the default box reaches 0.5 from its centre on each side.
  Collider* Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
    SceneObject* o = SceneObject::Create(name);
    o->SetPosition(at);
    auto* c = o->AddComponent<Collider>();
    c->SetBox(size);
    o->AddComponent<Listener>();
    return c;
  }
  // Starts as a box to get the same object and Listener, then swaps the shape before any pass has
  // seen it.
  Collider* Circle(const std::string& name, Vec2 at, float radius = 0.5f) {
    Collider* c = Box(name, at);
    c->SetCircle(radius);
    return c;
  }
  Physics2D& Physics() { return engine.Service<Physics2D>(); }
  std::vector<std::string> Take() { return std::exchange(g_heard, {}); }

  Engine engine;
};

using Heard = std::vector<std::string>;

TEST_F(ContactTest, EnterStayExitAfterFixedSteps) {
  Collider* a = Box("a", {0, 0});
  Collider* b = Circle("b", {3, 0});
  engine.RunFrames(3);
  EXPECT_TRUE(Take().empty());
  // Each of the next three frames runs one fixed step.
  b->Owner().SetPosition({0.9f, 0.2f});
  engine.RunFrame();
  // The nearest point of the box is (0.5, 0.2), 0.4 from the circle's centre and within its radius
  // of 0.5. Each party hears of the other.
  EXPECT_EQ(Take(), (Heard{"a enter b", "b enter a"}));
  engine.RunFrame();
  EXPECT_EQ(Take(), (Heard{"a stay b", "b stay a"}));
  // The gap from the box edge is now 1.2 - 0.5 = 0.7, more than the radius.
  b->Owner().SetPosition({1.2f, 0});
  engine.RunFrame();
  EXPECT_EQ(Take(), (Heard{"a exit b", "b exit a"}));
  EXPECT_EQ(Physics().ContactCount(), 0u);
  (void)a;
}

TEST_F(ContactTest, ShapesFollowTheirTransform) {
  struct Case {
    const char* what;
    std::function<void(Collider&, SceneObject&)> setup;  // of the probe box at the origin
    Vec2 point;
    bool inside;
  };
  const Case cases[] = {
      {"box edge counts", [](Collider&, SceneObject&) {}, {0.5f, 0.5f}, true},
      {"box outside", [](Collider&, SceneObject&) {}, {0.51f, 0}, false},
      {"offset",
       [](Collider& c, SceneObject&) {
         // The box now spans 1.5 to 2.5 in x.
         c.offset = {2, 0};
       },
       {2.4f, 0},
       true},
      {"scaled",
       [](Collider&, SceneObject& o) {
         // Half the width becomes 0.5 * 3 = 1.5.
         o.SetLocalScale(Vec2{3, 1});
       },
       {1.4f, 0},
       true},
      {"flipped offset",
       [](Collider& c, SceneObject& o) {
         // The negative scale mirrors the offset as well, putting the centre at x = -2.
         c.offset = {2, 0};
         o.SetLocalScale(Vec2{-1, 1});
       },
       {-2, 0},
       true},
      {"rotated box",
       [](Collider& c, SceneObject& o) {
         // Turned upright, the box reaches 2 in y but 0.1 in x. The next case tries the same shape
         // along x, where 1.9 is far outside.
         c.size = {4, 0.2f};
         o.SetRotation(90);
       },
       {0, 1.9f},
       true},
      {"rotated box long side",
       [](Collider& c, SceneObject& o) {
         c.size = {4, 0.2f};
         o.SetRotation(90);
       },
       {1.9f, 0},
       false},
      {"circle", [](Collider& c, SceneObject&) { c.SetCircle(1); }, {0.7f, 0.7f}, true},
      {"circle corner", [](Collider& c, SceneObject&) { c.SetCircle(1); }, {0.75f, 0.75f}, false},
      {"circle scaled by larger axis",
       [](Collider& c, SceneObject& o) {
         // The larger scale by absolute value counts, so the radius is 2 and the sign of -2 does
         // not matter.
         c.SetCircle(1);
         o.SetLocalScale(Vec2{0.5f, -2});
       },
       {1.9f, 0},
       true},
      {"parented",
       [](Collider&, SceneObject& o) {
         // World position is the parent's (5, 5) plus the local (1, 0).
         SceneObject* p = SceneObject::Create("parent");
         p->SetPosition({5, 5});
         o.SetParent(p);
         o.SetLocalPosition({1, 0});
       },
       {6, 5},
       true},
  };
  for (const Case& c : cases) {
    SceneObject* o = SceneObject::Create("probe");
    auto* col = o->AddComponent<Collider>();
    c.setup(*col, *o);
    // The collider's own test and the query over the whole world must agree.
    EXPECT_EQ(col->OverlapPoint(c.point), c.inside) << c.what;
    EXPECT_EQ(Physics2D::OverlapPoint(c.point).size(), c.inside ? 1u : 0u) << c.what;
    // Takes the probe out of later queries, which expect a count of 1 or 0 for their own probe
    // alone.
    o->SetActive(false);
  }
}

// A placer tried at a point gives, bit for bit, the shape the collider has
// once its object is moved there: under a turned, scaled and moved parent,
// for a turned box with an offset and for a circle.
TEST_F(ContactTest, APlacerPlacesTheShapeAsAMoveWould) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->SetPosition({5, 3});
  parent->SetRotation(30);
  parent->SetLocalScale(Vec2{2, -1});
  for (bool circle : {false, true}) {
    SceneObject* o = SceneObject::Create(circle ? "circle" : "box");
    o->SetParent(parent);
    o->SetLocalRotation(15);
    auto* c = o->AddComponent<Collider>();
    if (circle) c->SetCircle(0.7f, {0.5f, 0.25f});
    else c->SetBox({1, 2}, {0.5f, 0.25f});
    // Made once and used for all three points while the object itself moves between them, so its
    // answers must not depend on where the collider stands.
    const Collider::Placer place(*c);
    for (Vec2 q : {Vec2{0.3f, -1.7f}, Vec2{-4.1f, 2.9f}, Vec2{12.25f, 0.1f}}) {
      // The trip into the parent's space and back gives q the rounding that a position held
      // relative to the parent would have; the plain q could differ in the last bits.
      const WorldShape tried = place.At(parent->TransformPoint(parent->InverseTransformPoint(q)));
      o->SetPosition(q);
      const WorldShape moved = c->Shape();
      // Lists the fields so they compare with exact float equality, without tolerance. The list
      // covers the bounds as well as the shape itself.
      const auto bits = [](const WorldShape& w) {
        return std::vector<float>{w.center.x, w.center.y, w.half.x, w.half.y, w.radius, w.cos,
                                  w.sin,      w.min.x,    w.min.y,  w.max.x,  w.max.y};
      };
      EXPECT_EQ(tried.kind, moved.kind);
      EXPECT_EQ(bits(tried), bits(moved)) << (circle ? "circle at " : "box at ") << q.x << "," << q.y;
    }
  }
}

TEST_F(ContactTest, PairsOfShapesTouch) {
  struct Case {
    const char* what;
    bool circleA, circleB;
    Vec2 bAt;
    float bRotation;
    bool touch;
  };
  // Boxes have half size 0.5 and circles that radius. For the box turned by 45 degrees, reach
  // along the diagonal is 0.707 for the corner plus 0.5 for the face, 1.207: centres at 0.8 are
  // 1.13 apart and touch, at 1.1 they are 1.56 apart and miss although their bounds overlap. The
  // circle at 0.85 is 0.495 from the corner, at 0.9 it is 0.566. Circles at 0.7 are 0.99 apart, at
  // 0.71 just over 1.
  const Case cases[] = {
      {"boxes apart", false, false, {1.01f, 0}, 0, false},
      {"boxes touching edges", false, false, {1, 0}, 0, true},
      {"rotated box reaches the corner", false, false, {0.8f, 0.8f}, 45, true},
      {"rotated box misses inside the bounds", false, false, {1.1f, 1.1f}, 45, false},
      {"circle near box corner", true, false, {0.85f, 0.85f}, 0, true},
      {"circle off box corner", true, false, {0.9f, 0.9f}, 0, false},
      {"circles", true, true, {0.7f, 0.7f}, 0, true},
      {"circles apart", true, true, {0.71f, 0.71f}, 0, false},
  };
  for (const Case& c : cases) {
    Collider* a = Box("a", {0, 0});
    Collider* b = Box("b", c.bAt);
    if (c.circleA) a->SetCircle(0.5f);
    if (c.circleB) b->SetCircle(0.5f);
    b->Owner().SetRotation(c.bRotation);
    Physics().Step();
    EXPECT_EQ(Physics().ContactCount(), c.touch ? 1u : 0u) << c.what;
    a->Owner().SetActive(false);
    b->Owner().SetActive(false);
    // This pass ends the row's contact, so the next row counts from zero.
    Physics().Step();
  }
}

TEST_F(ContactTest, HigherPriorityIsToldFirstAndCanDeactivateItself) {
  Collider* enemy = Box("enemy", {0, 0});
  Collider* shot = Circle("shot", {0.2f, 0});
  // Without it the enemy, created earlier, would be told first.
  shot->contactPriority = 10;
  shot->Owner().AddComponent<Listener>("#2");
  // GetComponent gives the first Listener, the one without a label. It switches the shot off while
  // "#2" is still waiting for its turn.
  shot->Owner().GetComponent<Listener>()->onEnter = [shot](Collider&) { shot->Owner().SetActive(false); };
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"shot enter enemy", "enemy enter shot"}))
      << "the shot's second listener is not told once the shot is inactive";
  Physics().Step();
  // The shot is inactive and hears nothing, but the enemy still learns that the contact ended.
  EXPECT_EQ(Take(), (Heard{"enemy exit shot"}));
  (void)enemy;
}

TEST_F(ContactTest, EqualPriorityTellsTheOlderColliderFirstAndEveryComponentHears) {
  Collider* first = Box("first", {0, 0});
  Collider* second = Box("second", {0.5f, 0});
  auto* quiet = second->Owner().AddComponent<Listener>("#off");
  quiet->SetEnabled(false);
  // It overlaps `second` too, which makes a contact of its own.
  first->Owner().AddComponent<Collider>();  // a second collider of the same object never touches the first
  Physics().Step();
  Heard heard = Take();
  // Each contact is heard by three listeners, one on `first` and two on `second`: 2 x 3 = 6.
  ASSERT_EQ(heard.size(), 6u) << "two contacts, one per collider of `first`";
  EXPECT_EQ(Heard(heard.begin(), heard.begin() + 3),
            (Heard{"first enter second", "second enter first", "second#off enter first"}))
      << "disabled components hear contacts too";
  EXPECT_EQ(Physics().ContactCount(), 2u);
}

// Hears the stays only; the enters and exits reach the defaults.
class StayOnly : public Component {
 public:
  void OnContactStay(Collider& other) override { g_heard.push_back(Owner().Name() + "~ stay " + other.Owner().Name()); }
};

// The physics module stops telling a component the kinds of contact it does
// not hear; the kinds it hears, and its neighbours, go on as before.
TEST_F(ContactTest, AComponentGoesOnHearingTheKindsItHears) {
  Collider* a = Box("a", {0, 0});
  Collider* b = Box("b", {0.5f, 0});
  b->Owner().AddComponent<StayOnly>();
  // The first pass gives the enters, the other two the stays.
  for (int pass = 0; pass < 3; ++pass) Physics().Step();
  EXPECT_EQ(Take(), (Heard{"a enter b", "b enter a", "a stay b", "b stay a", "b~ stay a", "a stay b", "b stay a",
                           "b~ stay a"}));
  b->Owner().SetPosition({3, 0});
  Physics().Step();
  a->Owner().SetPosition({3, 0});
  Physics().Step();
  Physics().Step();
  // After an exit and a new enter that StayOnly does not handle, it must still get its stay.
  EXPECT_EQ(Take(), (Heard{"a exit b", "b exit a", "a enter b", "b enter a", "a stay b", "b stay a", "b~ stay a"}));
}

// Takes no contacts at all: its defaults are reached.
class Deaf : public Component {};

// An object whose components all turned out deaf hears again once one that
// listens joins it, and goes quiet when that one is gone.
TEST_F(ContactTest, AJoiningComponentHearsWhatTheOthersDoNot) {
  Box("a", {0, 0});
  SceneObject* b = SceneObject::Create("b");
  b->AddComponent<Collider>()->SetBox({1, 1});
  b->AddComponent<Deaf>();
  Physics().Step();
  Physics().Step();
  // One enter and one stay, both heard by `a`; nothing on `b` listens yet.
  EXPECT_EQ(Take(), (Heard{"a enter b", "a stay b"}));
  // Joins in the middle of a contact, so the first thing it hears is a stay.
  auto* stays = b->AddComponent<StayOnly>();
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"a stay b", "b~ stay a"}));
  Destroy(stays);
  engine.RunFrame();  // the destruction lands; that frame's fixed step may run a pass
  Take();
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"a stay b"}));
}

TEST_F(ContactTest, LeavingWhileTouchingEndsTheContactAtTheNextPass) {
  Collider* a = Box("a", {0, 0});
  Collider* b = Box("b", {0.5f, 0});
  Physics().Step();
  // Drops the enters, which are not the point here.
  Take();

  // Disables the collider alone; its object and Listener stay active.
  b->SetEnabled(false);
  EXPECT_TRUE(Take().empty()) << "nothing from inside the disabling call";
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"a exit b", "b exit a"})) << "only the collider is off: its object still hears";
  b->SetEnabled(true);
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"a enter b", "b enter a"}));

  b->Owner().SetActive(false);
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"a exit b"})) << "an inactive object hears nothing";
  b->Owner().SetActive(true);
  Physics().Step();
  Take();

  // Off and on again between two passes. The colliders overlap at both passes, yet the old contact
  // ends and a new one begins, so one pass tells both.
  b->Owner().SetActive(false);
  b->Owner().SetActive(true);
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"a exit b", "b exit a", "a enter b", "b enter a"})) << "hidden and shown again";

  Destroy(&b->Owner());
  engine.RunFrames(3);
  EXPECT_EQ(Take(), (Heard{})) << "a destroyed collider is passed to nobody";
  EXPECT_EQ(Physics().ContactCount(), 0u);
  // Only `a` is left registered.
  EXPECT_EQ(Physics().ColliderCount(), 1u);
  (void)a;
}

TEST_F(ContactTest, ColliderLeavingBeforeItsEnterIsNeverEntered) {
  Collider* hub = Box("hub", {0, 0});
  Collider* near = Box("near", {0.5f, 0});
  // Touches the hub, 0.6 away, but not `near`, 1.1 away, so the hub is in two pairs.
  Collider* far = Box("far", {-0.6f, 0});
  // Hides `far` while the same pass still has the hub's enter with it to tell. That enter must
  // then be dropped for both sides.
  hub->Owner().GetComponent<Listener>()->onEnter = [far](Collider& other) {
    if (other.Owner().Name() == "near") far->Owner().SetActive(false);
  };
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"hub enter near", "near enter hub"}));
  Physics().Step();
  EXPECT_EQ(Take(), (Heard{"hub stay near", "near stay hub"})) << "and no exit for the pair never entered";
  far->Owner().SetActive(true);
  Physics().Step();
  // Once shown again, `far` is met as a new contact beside the continuing one.
  EXPECT_EQ(Take(), (Heard{"hub stay near", "near stay hub", "hub enter far", "far enter hub"}));
  (void)near;
}

TEST_F(ContactTest, FailingHandlerIsLoggedAndTheOtherPartyStillHears) {
  Collider* a = Box("a", {0, 0});
  Box("b", {0.5f, 0});
  a->Owner().GetComponent<Listener>()->onEnter = [](Collider&) { throw std::runtime_error("bad contact"); };
  Physics().Step();
  // The first entry is there because the Listener notes the event before its handler throws.
  EXPECT_EQ(Take(), (Heard{"a enter b", "b enter a"}));
  EXPECT_TRUE(Log::Contains("contact enter of 'a' failed: bad contact", LogLevel::Error));
}

TEST_F(ContactTest, QueriesFilterByLayerAndSkipWhatDoesNotTakePart) {
  Collider* ground = Box("ground", {0, 0}, {4, 1});
  Collider* hero = Circle("hero", {1, 0});
  Collider* off = Box("off", {0, 0});
  hero->Owner().layer = 8;
  off->SetEnabled(false);
  // Results come in the order the colliders were created.
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), (std::vector<Collider*>{ground, hero}));
  // The layer number becomes a bit of a mask, which picks the hero on layer 8 and leaves out the
  // ground.
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}, Physics2D::LayerBit(8)), (std::vector<Collider*>{hero}));
  EXPECT_TRUE(Physics2D::OverlapPoint({1, 0}, Physics2D::LayerBit(3)).empty());
  // The ground's top at 0.5 is 0.7 below the centre, within 0.75; the hero is 1.2 away, within
  // 0.75 + 0.5.
  EXPECT_EQ(Physics2D::OverlapCircle({1, 1.2f}, 0.75f), (std::vector<Collider*>{ground, hero}));
  // The ground ends at x = 2, a gap of 1 and within 1.1; the hero is 2 away, beyond 1.1 + 0.5.
  EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 1.1f), (std::vector<Collider*>{ground}));
  hero->Owner().SetPosition({10, 10});
  EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), (std::vector<Collider*>{hero})) << "queries read the transform now";
}

TEST_F(ContactTest, ManyMovingCollidersKeepOneContactPerPair) {
  // A row of 100 boxes, each touching only its neighbours.
  std::vector<Collider*> row;
  // At 0.9 apart, boxes of width 1 touch the next one but not the one after it, 1.8 away, so 100
  // boxes make 99 pairs.
  for (int i = 0; i < 100; ++i) row.push_back(Box("c" + std::to_string(i), {i * 0.9f, 0}));
  Physics().Step();
  EXPECT_EQ(Physics().ContactCount(), 99u);
  Take();
  // Doubling the positions spaces the boxes 1.8 apart and parts every pair at once.
  for (Collider* c : row) c->Owner().SetPosition(c->Owner().Position() * 2.0f);
  Physics().Step();
  Heard heard = Take();
  // 99 exits, each heard by both parties; the count of exits below shows that nothing else was
  // told.
  EXPECT_EQ(heard.size(), 198u);
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                          [](const std::string& s) { return s.find(" exit ") != std::string::npos; }),
            198);
  EXPECT_EQ(Physics().ContactCount(), 0u);
}

}  // namespace
