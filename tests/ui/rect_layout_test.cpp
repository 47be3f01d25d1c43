#include <functional>

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_points.h"
#include "ui_fixture.h"

using namespace lb;
using lb::testing_ui::UiTest;

namespace {
void ExpectRect(const Rect& r, Rect want, const std::string& what) {
  EXPECT_NEAR(r.x, want.x, 1e-3) << what;
  EXPECT_NEAR(r.y, want.y, 1e-3) << what;
  EXPECT_NEAR(r.w, want.w, 1e-3) << what;
  EXPECT_NEAR(r.h, want.h, 1e-3) << what;
}
}  // namespace

TEST_F(UiTest, AnchorsPivotsAndStretchGiveTheRect) {
  // A 1000 x 500 panel centred on the screen: its world rect (screen-space
  // canvas: reference pixels, y up) is x 40..1040, y 710..1210.
  SceneObject* panel = CreateUiObject("Panel", &canvas->Owner());
  RectOf(*panel).Place({0.5f, 0.5f}, {0, 0}, {1000, 500});
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect world;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {500, 955, 100, 50}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {45, 1155, 100, 50}},
      {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 100}, {840, 710, 200, 100}},
      {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-20, -40}, {55, 725, 980, 460}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {40, 1130, 1000, 80}},
  };
  for (const Case& c : cases) {
    SceneObject* o = CreateUiObject(c.name, panel);
    RectTransform& rt = RectOf(*o);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.position);
    ExpectRect(rt.WorldRect(), c.world, c.name);
  }

  // Stretch helper and offsets: the insets hold when the parent grows.
  SceneObject* fill = CreateUiObject("Fill", panel);
  RectTransform& f = RectOf(*fill);
  f.Stretch({0, 0}, {1, 1}, 10, 20, 30, 40);
  ExpectRect(f.WorldRect(), {50, 730, 960, 440}, "insets");
  RectOf(*panel).SetSizeDelta({600, 300});
  ExpectRect(f.WorldRect(), {250, 830, 560, 240}, "insets after the parent shrank");
  EXPECT_EQ(f.OffsetMin(), Vec2(10, 20));
  EXPECT_EQ(f.OffsetMax(), Vec2(-30, -40));

  // Moving the object directly moves its anchored position with it.
  fill->SetPosition(fill->Position() + Vec2{7, -3});
  EXPECT_EQ(f.AnchoredPosition(), Vec2(-3, -13));
}

// The frame's rect pass lines up only trees that moved or whose parent rect
// changed; each of these changes must still show after a frame.
TEST_F(UiTest, FramePassLinesUpChangedTreesOnly) {
  SceneObject* panel = CreateUiObject("Panel", &canvas->Owner());
  RectOf(*panel).Place({0.5f, 0.5f}, {0, 0}, {400, 200});
  SceneObject* right = CreateUiObject("Right", &canvas->Owner());
  RectOf(*right).Place({0.5f, 0.5f}, {300, 0}, {200, 200});  // x 740..940
  SceneObject* hidden = CreateUiObject("Hidden", panel);
  hidden->SetActive(false);
  RectOf(*hidden).SetPivot({0, 0});  // x 540..640, y 960..1060
  // Made under a hidden parent, so never created: only the frame pass
  // centres it in its parent.
  SceneObject* corner = CreateUiObject("Corner", hidden);
  SceneObject* leaf = CreateUiObject("Leaf", corner);
  RectOf(*leaf).Place({1, 1}, {0, 0}, {10, 10});  // on the corner's top-right
  engine.RunFrame();
  ExpectRect(RectOf(*leaf).WorldRect(), {635, 1055, 10, 10}, "under a hidden parent");

  // A world move stays where it was put.
  hidden->SetActive(true);
  RectOf(*corner).Stretch({0, 0}, {1, 1}, 0, 0, 40, 0);  // 60 x 100
  corner->SetPosition(corner->Position() + Vec2{0, -50});
  engine.RunFrame();
  ExpectRect(RectOf(*leaf).WorldRect(), {595, 1005, 10, 10}, "after the move");

  // Reparented keeping its world point: it takes its size from the new
  // parent (160 x 200) around the same centre, and the leaf follows.
  corner->SetParent(right, true);
  engine.RunFrame();
  ExpectRect(RectOf(*corner).WorldRect(), {490, 860, 160, 200}, "reparented");
  ExpectRect(RectOf(*leaf).WorldRect(), {645, 1055, 10, 10}, "the leaf on the reparented corner");
  EXPECT_EQ(RectOf(*corner).OffsetMax(), Vec2(-290, 0)) << "the move became its anchored position";
  engine.RunFrame();
  ExpectRect(RectOf(*leaf).WorldRect(), {645, 1055, 10, 10}, "a frame with no change");
}

TEST_F(UiTest, CameraSpaceCanvasRectsAreWorldPositionsOfItsCamera) {
  SceneObject* camObj = SceneObject::Create("UICamera");
  camObj->SetPosition({1, 2});
  auto* cam = camObj->AddComponent<Camera>();
  Canvas* world = MakeCanvas("WorldCanvas", 0);
  world->renderMode = CanvasRenderMode::CameraSpace;
  world->worldCamera = cam;
  world->UpdateRootTransform();
  // A slot rect at the screen point (270, 480) sits where the camera shows that point.
  Image* slot = ImageBox("Slot", &world->Owner(), {270, 480}, {40, 40});
  Vec2 expected = cam->ScreenToWorld({270, 480});
  EXPECT_NEAR(slot->Rect().WorldCenter().x, expected.x, 1e-4);
  EXPECT_NEAR(slot->Rect().WorldCenter().y, expected.y, 1e-4);
  EXPECT_NEAR(ScreenCenter(slot->Rect()).x, 270, 1e-3);
  EXPECT_NEAR(ScreenCenter(slot->Rect()).y, 480, 1e-3);
  // A world point converts to the rect's local space and back to the screen.
  Vec2 local = WorldToLocalPoint(slot->Rect(), cam->ScreenToWorld({280, 470}));
  EXPECT_NEAR(local.x, 10, 1e-3);
  EXPECT_NEAR(local.y, 10, 1e-3);
}

TEST_F(UiTest, LinearLayoutGroupsPlaceChildrenWithPaddingSpacingAndAlignment) {
  SceneObject* list = Box("List", &canvas->Owner(), {540, 960}, {400, 600});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  v->padding = {10, 20, 30, 40};
  v->spacing = 5;
  v->childControlWidth = true;
  v->childForceExpandWidth = true;
  v->childAlignment = TextAnchor::UpperCenter;
  std::vector<RectTransform*> rows;
  for (float h : {100.0f, 50.0f}) {
    SceneObject* r = CreateUiObject("Row", list);
    RectOf(*r).SetSizeDelta({80, h});
    rows.push_back(&RectOf(*r));
  }
  SceneObject* hidden = CreateUiObject("Hidden", list);
  hidden->SetActive(false);
  UiSystem::Get().Refresh();
  // List spans x 340..740, y (up) 660..1260. Rows: widths controlled (400 - 30),
  // heights their own, from the top padding down.
  ExpectRect(rows[0]->WorldRect(), {350, 1130, 370, 100}, "first row");
  ExpectRect(rows[1]->WorldRect(), {350, 1075, 370, 50}, "second row");

  SceneObject* bar = Box("Bar", &canvas->Owner(), {540, 300}, {500, 100});
  auto* h = bar->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childAlignment = TextAnchor::MiddleRight;
  std::vector<RectTransform*> icons;
  for (int i = 0; i < 3; ++i) {
    SceneObject* icon = CreateUiObject("Icon", bar);
    RectOf(*icon).SetSizeDelta({60, 40});
    icons.push_back(&RectOf(*icon));
  }
  UiSystem::Get().Refresh();
  // Bar spans x 290..790, y 1570..1670; 200 wide of icons pushed right, centred vertically.
  ExpectRect(icons[0]->WorldRect(), {590, 1600, 60, 40}, "first icon");
  ExpectRect(icons[2]->WorldRect(), {730, 1600, 60, 40}, "last icon");
}

TEST_F(UiTest, GridAndContentSizeFitter) {
  SceneObject* grid = Box("Grid", &canvas->Owner(), {540, 960}, {0, 0});
  RectOf(*grid).SetPivot({0.5f, 1});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 20};
  g->padding = {5, 5, 5, 5};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  auto* fit = grid->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
  fit->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&RectOf(*CreateUiObject("Cell", grid)));
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*grid));
  // 3 columns x 2 rows: 5 + 3*100 + 2*10 + 5 wide, 5 + 2*50 + 20 + 5 high.
  EXPECT_EQ(RectOf(*grid).Size(), Vec2(330, 130));
  Rect gr = RectOf(*grid).WorldRect();
  ExpectRect(cells[0]->WorldRect(), {gr.x + 5, gr.y + gr.h - 55, 100, 50}, "first cell");
  ExpectRect(cells[4]->WorldRect(), {gr.x + 115, gr.y + gr.h - 125, 100, 50}, "fifth cell, second row");

  // A fitter on a text sizes it to its measured text.
  SceneObject* label = Box("Label", &canvas->Owner(), {540, 200}, {10, 10});
  auto* t = label->AddComponent<Text>();
  t->text = "Gold";
  t->wrap = false;
  auto* tf = label->AddComponent<ContentSizeFitter>();
  tf->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
  tf->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  engine.RunFrame();
  TextMetrics m = MeasureText("Gold", t->fontSize, false);
  EXPECT_NEAR(RectOf(*label).Size().x, m.width, 1e-3);
  EXPECT_NEAR(RectOf(*label).Size().y, m.height, 1e-3);
}

// The frame's layout pass picks up every kind of change a layout reads:
// each change below shows after one frame (the rects' cached sizes must not
// hide it), laying out again at once then moves nothing, and the next frame
// keeps it.
TEST_F(UiTest, FrameLayoutPassSeesEveryChangeItReads) {
  SceneObject* panel = Box("Panel", &canvas->Owner(), {540, 960}, {600, 1000});
  SceneObject* list = CreateUiObject("List", panel);
  RectOf(*list).Stretch({0, 1}, {1, 1});
  RectOf(*list).SetPivot({0.5f, 1});
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  column->spacing = 10;
  column->childControlWidth = true;
  column->childControlHeight = true;
  column->childForceExpandWidth = true;
  list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  std::vector<SceneObject*> rows;
  std::vector<Text*> texts;
  std::vector<LayoutElement*> elements;
  for (const char* word : {"Gold", "Gems", "Keys"}) {
    SceneObject* row = CreateUiObject(word, list);
    auto* text = row->AddComponent<Text>();
    text->text = word;
    rows.push_back(row);
    texts.push_back(text);
    elements.push_back(row->AddComponent<LayoutElement>());
  }
  SceneObject* bar = CreateUiObject("Bar", list);
  auto* across = bar->AddComponent<HorizontalLayoutGroup>();
  across->childControlHeight = true;
  SceneObject* icon = CreateUiObject("Icon", bar);
  RectOf(*icon).SetSizeDelta({40, 40});
  auto* iconSize = icon->AddComponent<LayoutElement>();
  iconSize->preferredHeight = 40;

  SceneObject* added = nullptr;
  auto rects = [&] {
    std::vector<Rect> out;
    for (SceneObject* o : {list, rows[0], rows[1], rows[2], bar, icon}) out.push_back(RectOf(*o).WorldRect());
    return out;
  };
  struct Change {
    const char* name;
    std::function<void()> apply;
    bool moves = true;  // else the pass puts everything back
  } changes[] = {
      {"spacing", [&] { column->spacing = 30; }},
      {"padding", [&] { column->padding = {5, 5, 20, 0}; }},
      {"alignment of a nested group", [&] { across->childAlignment = TextAnchor::UpperRight; }},
      {"a text", [&] { texts[1]->text = "Gems<br>and more gems"; }},
      {"a font size", [&] { texts[0]->fontSize = 60; }},
      {"a preferred height", [&] { elements[2]->preferredHeight = 120; }},
      {"a nested child's height", [&] { iconSize->preferredHeight = 90; }},
      {"a row ignored", [&] { elements[0]->ignoreLayout = true; }},
      {"a row hidden", [&] { rows[1]->SetActive(false); }},
      {"a row shown again", [&] { rows[1]->SetActive(true); }},
      {"the order", [&] { rows[2]->SetAsFirstSibling(); }},
      {"a row moved by hand", [&] { rows[2]->SetPosition(rows[2]->Position() + Vec2{0, 300}); }, false},
      {"a row added",
       [&] {
         added = CreateUiObject("New", list);
         added->AddComponent<LayoutElement>()->preferredHeight = 70;
       }},
      {"a text turned off", [&] { texts[1]->SetEnabled(false); }},
      {"a row destroyed",
       [&] {
         Destroy(added);
         engine.RunFrame();  // it goes at the end of the frame
       }},
      {"the fitter to the least size", [&] { list->GetComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::MinSize; }},
      {"the parent's width", [&] { RectOf(*panel).SetSizeDelta({800, 1000}); }},
      {"the group off", [&] { column->SetEnabled(false); RectOf(*rows[0]).SetSizeDelta({10, 10}); }},
  };
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  for (const Change& c : changes) {
    std::vector<Rect> before = rects();
    c.apply();
    engine.RunFrame();
    std::vector<Rect> shown = rects();
    if (c.moves) EXPECT_NE(shown, before) << c.name << ": the change moves nothing, so it shows nothing";
    else EXPECT_EQ(shown, before) << c.name;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*list));
    EXPECT_EQ(rects(), shown) << c.name;
    engine.RunFrame();  // and the next frame keeps it
    EXPECT_EQ(rects(), shown) << c.name;
    // A frame in which nothing changed is not laid out again.
    uint64_t runs = UiSystem::Get().Layout().Runs();
    engine.RunFrame();
    EXPECT_EQ(UiSystem::Get().Layout().Runs(), runs) << c.name;
    EXPECT_EQ(rects(), shown) << c.name;
  }
}
