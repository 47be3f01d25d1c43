#include <string>
#include <vector>

#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

using namespace lb;
using lb::testing_ui::UiTest;

namespace {

std::vector<std::string> g_log;

class WorldTap : public Component, public WorldPointerReceiver, public PointerDownHandler {
 public:
  explicit WorldTap(std::string tag) : tag_(std::move(tag)) {}
  void OnPointerDown(PointerEventData&) override { g_log.push_back(tag_); }

 private:
  std::string tag_;
};

class HitTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    g_log.clear();
  }
  Button* AddButton(SceneObject* parent, const std::string& name, Vec2 center, Vec2 size = {200, 200}) {
    Image* img = ImageBox(name, parent, center, size);
    auto* b = img->Owner().AddComponent<Button>();
    std::string tag = name;
    b->onClick.AddListener([tag] { g_log.push_back(tag + ".click"); });
    return b;
  }
};

}  // namespace

TEST_F(HitTest, TopmostBySortOrderOverrideSortingThenHierarchy) {
  // Three root canvases and a nested one, all covering the point (500, 500).
  Canvas* high = MakeCanvas("High", 5);
  Canvas* low = MakeCanvas("Low", -1);
  AddButton(&canvas->Owner(), "Base", {500, 500});
  AddButton(&low->Owner(), "Below", {500, 500});
  AddButton(&high->Owner(), "High", {500, 500});
  EXPECT_EQ(HitAt({500, 500})->Name(), "High");

  // A nested canvas draws with its parent unless it overrides sorting.
  Canvas* nested = MakeCanvas("Nested", 10, &low->Owner());
  RectOf(*nested).Stretch();
  AddButton(&nested->Owner(), "NestedButton", {500, 500});
  EXPECT_EQ(HitAt({500, 500})->Name(), "High") << "without override the nested canvas sorts at -1";
  nested->overrideSorting = true;
  EXPECT_EQ(HitAt({500, 500})->Name(), "NestedButton");

  // Inside one canvas the later sibling is on top.
  AddButton(&canvas->Owner(), "Later", {900, 900});
  AddButton(&canvas->Owner(), "Latest", {900, 900});
  EXPECT_EQ(HitAt({900, 900})->Name(), "Latest");

  Press({500, 500});
  Press({900, 900});
  EXPECT_EQ(g_log, (std::vector<std::string>{"NestedButton.click", "Latest.click"}));

  // The renderer draws in the same order as hits are taken: back to front.
  engine.RunFrame();
  std::vector<int> orders;
  for (auto& item : Renderer::Get().LastFrame().DrawOrder())
    if (item.bounds.Contains({500, 500})) orders.push_back(item.command->key.order);
  EXPECT_EQ(orders, (std::vector<int>{-1, 0, 5, 10}));
}

TEST_F(HitTest, CanvasGroupsAndRaycastTargetsDecideWhatBlocks) {
  Canvas* popup = MakeCanvas("Popup", 3);
  AddButton(&canvas->Owner(), "Under", {500, 500});
  SceneObject* panel = CreateUiObject("Panel", &popup->Owner());
  RectOf(*panel).Stretch();
  auto* group = panel->AddComponent<CanvasGroup>();
  AddButton(panel, "Over", {500, 500});
  EXPECT_EQ(HitAt({500, 500})->Name(), "Over");

  group->blocksRaycasts = false;
  EXPECT_EQ(HitAt({500, 500})->Name(), "Under") << "a group that does not block lets presses through";

  group->blocksRaycasts = true;
  group->interactable = false;
  Press({500, 500});
  EXPECT_TRUE(g_log.empty()) << "a non-interactable group still blocks, and its button does not click";

  // A graphic that is not a raycast target is pressed through.
  group->interactable = true;
  panel->Find("Over")->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(HitAt({500, 500})->Name(), "Under");
  // A label child with a raycast target presses its parent button.
  SceneObject* label = CreateUiObject("Label", panel->Find("Over"));
  RectOf(*label).Stretch();
  label->AddComponent<Image>();
  Press({500, 500});
  EXPECT_EQ(g_log, (std::vector<std::string>{"Over.click"}));
}

// A button answers for the groups above it as they are now: one added
// above it, one it is moved under, one disabled, removed or switched.
TEST_F(HitTest, InteractableFollowsTheGroupsAboveAsTheyChange) {
  SceneObject* outer = CreateUiObject("Outer", &canvas->Owner());
  SceneObject* inner = CreateUiObject("Inner", outer);
  Button* b = AddButton(inner, "B", {500, 500});
  EXPECT_TRUE(b->IsInteractable());

  auto* added = outer->AddComponent<CanvasGroup>();
  added->interactable = false;
  EXPECT_FALSE(b->IsInteractable()) << "a group added to an ancestor";
  added->SetEnabled(false);
  EXPECT_TRUE(b->IsInteractable()) << "a disabled group";
  added->SetEnabled(true);
  added->interactable = true;
  EXPECT_TRUE(b->IsInteractable());

  SceneObject* locked = CreateUiObject("Locked", &canvas->Owner());
  locked->AddComponent<CanvasGroup>()->interactable = false;
  inner->SetParent(locked, false);
  EXPECT_FALSE(b->IsInteractable()) << "moved under a locked group";
  inner->SetParent(outer, false);
  EXPECT_TRUE(b->IsInteractable()) << "moved out again";

  added->interactable = false;
  EXPECT_FALSE(b->IsInteractable());
  Destroy(added);
  engine.RunFrame();
  EXPECT_TRUE(b->IsInteractable()) << "the group destroyed";
}

TEST_F(HitTest, PressesNoUiTakesReachBothWorldReceivers) {
  SceneObject::Create("TapReceiver")->AddComponent<WorldTap>("tap");
  SceneObject::Create("DragPanel")->AddComponent<WorldTap>("drag");
  AddButton(&canvas->Owner(), "Menu", {500, 1800});
  Press({500, 900});
  Press({500, 1800});
  EXPECT_EQ(g_log, (std::vector<std::string>{"tap", "drag", "Menu.click"}));

  // With its raycaster disabled the canvas no longer blocks the world.
  g_log.clear();
  canvas->Owner().GetComponent<UiRaycaster>()->SetEnabled(false);
  Press({500, 1800});
  EXPECT_EQ(g_log, (std::vector<std::string>{"tap", "drag"}));
}

TEST_F(HitTest, ButtonInAScrollViewDoesNotClickAfterADrag) {
  SceneObject* view = Box("Scroll", &canvas->Owner(), {540, 960}, {600, 400});
  view->AddComponent<Image>();
  view->AddComponent<RectMask>();
  auto* scroll = view->AddComponent<ScrollView>();
  SceneObject* content = CreateUiObject("Content", view);
  RectOf(*content).Place({0.5f, 1}, {0, 0}, {600, 1200});
  RectOf(*content).SetPivot({0.5f, 1});
  scroll->content = &RectOf(*content);
  scroll->movementType = ScrollView::Movement::Clamped;
  scroll->inertia = false;
  AddButton(content, "Row", {300, 50}, {600, 100});
  // The row sits at the top of the view: screen y 760..860.
  Press({540, 800});
  EXPECT_EQ(g_log, (std::vector<std::string>{"Row.click"}));

  g_log.clear();
  Input& in = Input::Get();
  in.QueuePointerReference(0, PointerPhase::Down, {540, 800});
  engine.RunFrame();
  in.QueuePointerReference(0, PointerPhase::Move, {540, 700});
  engine.RunFrame();
  in.QueuePointerReference(0, PointerPhase::Up, {540, 700});
  engine.RunFrame();
  EXPECT_TRUE(g_log.empty()) << "no click once the drag began";
  EXPECT_NEAR(RectOf(*content).AnchoredPosition().y, 100, 1e-3) << "the list followed the finger up";
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 100.0f / 800, 1e-4);

  // Items scrolled out of the masked view are neither hit nor pressed.
  EXPECT_EQ(HitAt({540, 740}), nullptr);
  // A clamped list stops at its end.
  in.QueuePointerReference(0, PointerPhase::Down, {540, 1000});
  in.QueuePointerReference(0, PointerPhase::Move, {540, 1100});
  in.QueuePointerReference(0, PointerPhase::Move, {540, 1400});
  in.QueuePointerReference(0, PointerPhase::Up, {540, 1400});
  engine.RunFrame();
  EXPECT_NEAR(RectOf(*content).AnchoredPosition().y, 0, 1e-3);
}

TEST_F(HitTest, ButtonListenersCanBeRemovedAndReplaced) {
  struct Counter : Component {
    int n = 0;
    void Hit() { ++n; }
  };
  auto* counter = SceneObject::Create("Counter")->AddComponent<Counter>();
  Button* b = AddButton(&canvas->Owner(), "B", {500, 500});
  b->onClick.AddListener(counter, &Counter::Hit);
  b->onClick.AddListener(counter, &Counter::Hit);
  Press({500, 500});
  EXPECT_EQ(counter->n, 2);
  b->onClick.RemoveListener(counter, &Counter::Hit);
  Press({500, 500});
  EXPECT_EQ(counter->n, 3) << "one removal removes one entry";
  b->onClick.SetListener([] { g_log.push_back("replaced"); });
  Press({500, 500});
  EXPECT_EQ(counter->n, 3);
  EXPECT_EQ(g_log.back(), "replaced");
  b->interactable = false;
  size_t before = g_log.size();
  Press({500, 500});
  EXPECT_EQ(g_log.size(), before) << "a non-interactable button does not click";
}

// An object with no control of its own takes clicks through an event
// trigger's entries; an entry removed by its id is not called again.
TEST_F(HitTest, AnEventTriggerCallsItsClickEntriesUntilTheyAreRemoved) {
  Image* face = ImageBox("Face", &canvas->Owner(), {500, 500}, {200, 200});
  auto* trigger = face->Owner().AddComponent<EventTrigger>();
  UiEvent<>::Id first = trigger->pointerClick.AddListener([] { g_log.push_back("first"); });
  trigger->pointerClick.AddListener([] { g_log.push_back("second"); });
  Press({500, 500});
  EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second"}));

  trigger->pointerClick.RemoveListener(first);
  Press({500, 500});
  EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second", "second"}));

  trigger->SetEnabled(false);
  Press({500, 500});
  EXPECT_EQ(g_log.size(), 3u) << "a disabled trigger calls nothing";
}
