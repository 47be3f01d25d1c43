#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

using namespace lb;

namespace {

// Shared by all recorders, so their events fall into one sequence. SetUp empties it before each
// test; tests with two halves clear it between them.
std::vector<std::string> g_events;

// Records every pointer event it gets, prefixed with its tag.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void OnPointerDown(PointerEventData&) override { g_events.push_back(tag_ + ".down"); }
  void OnPointerUp(PointerEventData&) override { g_events.push_back(tag_ + ".up"); }
  void OnPointerClick(PointerEventData&) override { g_events.push_back(tag_ + ".click"); }

 protected:
  std::string tag_;
};

class DragRecorder : public Recorder, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  using Recorder::Recorder;
  void OnBeginDrag(PointerEventData&) override { g_events.push_back(tag_ + ".begin"); }
  void OnDrag(PointerEventData& e) override {
    g_events.push_back(tag_ + ".drag");
    // Keeps the latest delta, which a test compares with the last two pointer positions.
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData&) override { g_events.push_back(tag_ + ".end"); }
  Vec2 lastDelta;
};

// WorldPointerReceiver is what lets a component hear presses the UI leaves alone; a plain Recorder
// gets none of them.
class TapReceiver : public Recorder, public WorldPointerReceiver {
 public:
  TapReceiver() : Recorder("tap") {}
};
class DragPanel : public DragRecorder, public WorldPointerReceiver {
 public:
  DragPanel() : DragRecorder("panel") {}
};

// Stands in for the UI: hits `target` inside a box, nothing elsewhere.
class BoxRaycaster : public PointerRaycaster {
 public:
  // {100, 100} lies in the box and {500, 900} outside it. An empty `target` makes a point inside
  // the box miss too.
  SceneObject* RaycastPointer(Vec2 p) override {
    return box.Contains(p) ? target.TryGet() : nullptr;
  }
  Rect box{0, 0, 200, 200};
  Ref<SceneObject> target;
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    // One test throws from a listener on purpose; this keeps the logged error off the console.
    Log::SetEcho(false);
    // SceneObject::Create needs a loaded scene, so an empty one is registered and loaded first.
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    input = &Input::Get();
    input->SetUiRaycaster(&ui);
  }
  // Takes a position in reference coordinates. The events queued before one Frame are handled in
  // it, in order, so a whole tap fits in a single frame.
  void Pointer(PointerPhase phase, Vec2 p, int id = 0) { input->QueuePointerReference(id, phase, p); }
  void Frame() { engine.RunFrame(); }

  Engine engine;
  Input* input = nullptr;
  BoxRaycaster ui;
};

}  // namespace

TEST_F(InputTest, PressOutsideTheUiReachesEveryWorldReceiver) {
  SceneObject::Create("Tap")->AddComponent<TapReceiver>();
  SceneObject::Create("Panel")->AddComponent<DragPanel>();
  SceneObject* button = SceneObject::Create("Button");
  button->AddComponent<Recorder>("button");
  ui.target = button;

  Pointer(PointerPhase::Down, {500, 900});
  Pointer(PointerPhase::Up, {500, 900});
  Frame();
  // Every receiver hears one kind of event before the next kind starts, and the receivers are told
  // in the order they were created.
  EXPECT_EQ(g_events, (std::vector<std::string>{"tap.down", "panel.down", "tap.up", "panel.up", "tap.click", "panel.click"}));

  g_events.clear();
  Pointer(PointerPhase::Down, {100, 100});
  Pointer(PointerPhase::Up, {100, 100});
  Frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"button.down", "button.up", "button.click"}))
      << "a press the UI takes does not reach the world";
}

TEST_F(InputTest, HiddenOrDisabledWorldReceiversGetNothing) {
  SceneObject* tap = SceneObject::Create("Tap");
  // Two ways of being out of play: here the component is disabled, below its whole object is
  // inactive.
  tap->AddComponent<TapReceiver>()->SetEnabled(false);
  SceneObject* panel = SceneObject::Create("Panel");
  panel->AddComponent<DragPanel>();
  panel->SetActive(false);
  Pointer(PointerPhase::Down, {500, 900});
  Pointer(PointerPhase::Up, {500, 900});
  Frame();
  EXPECT_TRUE(g_events.empty());
}

TEST_F(InputTest, WorldDragGivesNoClick) {
  SceneObject::Create("Tap")->AddComponent<TapReceiver>();
  auto* panel = SceneObject::Create("Panel")->AddComponent<DragPanel>();
  Pointer(PointerPhase::Down, {500, 900});
  Frame();
  Pointer(PointerPhase::Move, {505, 900});  // under the threshold: no drag yet
  Frame();
  // 60 from the press, past the threshold, so begin and the first drag come in the same frame.
  Pointer(PointerPhase::Move, {560, 900});
  Frame();
  Pointer(PointerPhase::Up, {560, 900});
  Frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"tap.down", "panel.down", "panel.begin", "panel.drag", "tap.up",
                                                "panel.up", "panel.end"}));
  // Measured from the previous move, 560 - 505 = 55, not from the press at 500.
  EXPECT_EQ(panel->lastDelta, Vec2(55, 0));
}

TEST_F(InputTest, UiEventsBubbleToTheNearestHandler) {
  // List (drag handler) > Row (press and click handler) > Label (no handler, hit).
  SceneObject* list = SceneObject::Create("List");
  list->AddComponent<DragRecorder>("list");
  SceneObject* row = SceneObject::Create("Row", list);
  row->AddComponent<Recorder>("row");
  ui.target = SceneObject::Create("Label", row);

  Pointer(PointerPhase::Down, {50, 50});
  // Released 10 away from the press with no move between, which still counts as a click. The hit
  // Label has no handler, so its parent Row gets the events.
  Pointer(PointerPhase::Up, {60, 50});
  Frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"row.down", "row.up", "row.click"}));

  g_events.clear();
  Pointer(PointerPhase::Down, {50, 50});
  // 70 from the press starts the drag. Row handles no drags, so the search goes on up to List; the
  // second move adds just another drag.
  Pointer(PointerPhase::Move, {50, 120});
  Pointer(PointerPhase::Move, {50, 150});
  Pointer(PointerPhase::Up, {50, 150});
  Frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"row.down", "row.up", "list.begin", "list.drag", "list.drag", "list.end"}))
      << "the row lets go when its list starts dragging, and no click follows the drag";
}

TEST_F(InputTest, ReleaseOverAnotherObjectGivesNoClick) {
  SceneObject* a = SceneObject::Create("A");
  a->AddComponent<Recorder>("a");
  ui.target = a;
  Pointer(PointerPhase::Down, {50, 50});
  Frame();
  ui.target = Ref<SceneObject>();  // the button moved away under the finger
  Pointer(PointerPhase::Up, {50, 50});
  Frame();
  // The release still goes to the object that was pressed, but a click needs that object to be
  // under the pointer at release.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.down", "a.up"}));
}

TEST_F(InputTest, BackListenersRunInOrderAndMayRemoveThemselves) {
  std::vector<int> calls;
  Input::ListenerId first = 0;
  // `first` is captured by reference because its id is known only after AddBackListener returns.
  // The listener removes itself while the list is being run, and the next one must still be
  // called.
  first = input->AddBackListener([&] {
    calls.push_back(1);
    input->RemoveBackListener(first);
  });
  Input::ListenerId second = input->AddBackListener([&] { calls.push_back(2); });
  input->AddBackListener([&] {
    calls.push_back(3);
    throw std::runtime_error("handler failed");
  });
  input->AddBackListener([&] { calls.push_back(4); });
  input->QueueBack();
  Frame();
  input->RemoveBackListener(second);
  input->QueueBack();
  Frame();
  // The first back runs 1, 2, 3 and 4. By the second, 1 has removed itself and 2 was removed from
  // outside, leaving 3, which throws again, and 4.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 3, 4})) << "a failing listener does not stop the others";
}

TEST_F(InputTest, WindowPixelsMapToTheFittedReferenceFrame) {
  EXPECT_EQ(input->WindowToReference({270, 480}), Vec2(540, 960));
  // The height decides the scale, 960 / 1920 = 0.5, so the frame is 540 wide and each bar is (1000
  // - 540) / 2 = 230.
  input->SetWindowSize({1000, 960});  // wider than the reference: bars left and right
  EXPECT_EQ(input->WindowToReference({230, 0}), Vec2(0, 0));
  EXPECT_EQ(input->ReferenceToWindow({1080, 1920}), Vec2(770, 960));
  // Window pixels are mapped on the way in: (500 - 230) / 0.5 = 540 and 480 / 0.5 = 960.
  input->QueuePointer(0, PointerPhase::Down, {500, 480});
  Frame();
  EXPECT_EQ(input->LastPointerPosition(), Vec2(540, 960));
  EXPECT_TRUE(input->IsPointerDown(0));
}
