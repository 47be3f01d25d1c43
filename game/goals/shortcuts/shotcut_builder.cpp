/*
 * Draws the two icons the shortcut bar owns and builds the bar with its four buttons. Build
 * registers the icons, places a row below the top bar, adds the ShotcutManager to it, then gives
 * the manager each button and binds each press to one of its events. Buttons and dots start
 * inactive, and the manager turns them on later by index and by child position.
 */
#include "game/goals/shortcuts/shotcut_builder.h"

#include "engine/render/renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"

namespace ShotcutBuilder {
namespace {
using namespace ShapeKit;
namespace P = Palette;

constexpr float kButton = 124;
constexpr float kGap = UiKit::Margin::Row;
constexpr float kDot = 44;
const Ink kInk{P::TextOutline, 0.05f};

// The merchant's badge face, so the four buttons read as one set.
Shape Face() { return RoundRect({}, {1, 1}, P::Booster::BadgeFace, 0.18f); }

// A slot machine with three sevens on its reels.
lb::SpriteDef SpinIcon() {
  namespace S = P::Slot;
  // The badge face comes first because it fills the whole sprite and the machine is drawn over it.
  std::vector<Shape> shapes{Face(),
                            Graded(Box({0, -0.04f}, {0.74f, 0.7f}, S::Cabinet, 0.1f, kInk), S::CabinetEdge),
                            Box({0, 0.36f}, {0.5f, 0.14f}, S::CabinetTrim, 0.06f, kInk),
                            Box({0, 0.02f}, {0.6f, 0.3f}, S::ReelFace, 0.04f, {S::CabinetEdge, 0.03f})};
  // The sevens sit 0.19 apart, so their centres stay inside the reel window, which reaches from
  // -0.3 to 0.3.
  for (float x : {-0.19f, 0.0f, 0.19f}) shapes.push_back(Letter({x, 0.02f}, 0.24f, "7", S::PayLine, Ink::None()));
  shapes.push_back(Box({0, -0.26f}, {0.44f, 0.08f}, S::CabinetEdge, 0.04f, Ink::None()));
  shapes.push_back(Stroke({{0.4f, 0.02f}, {0.44f, 0.3f}}, 0.05f, S::LeverRod, Ink::None()));
  shapes.push_back(Disc({0.44f, 0.32f}, {0.12f, 0.12f}, S::LeverKnob));
  return Sprite(kSpinIcon, {1, 1}, std::move(shapes));
}

// A wooden chest with a play mark: a free chest for a video.
lb::SpriteDef ChestIcon() {
  return Sprite(kChestIcon, {1, 1},
                {Face(), Graded(Box({0, -0.14f}, {0.72f, 0.42f}, P::Wood, 0.05f, kInk), P::WoodDark),
                 Graded(Box({0, 0.14f}, {0.76f, 0.26f}, Lighter(P::Wood, 0.15f), 0.1f, kInk), P::Wood),
                 Box({0, 0.01f}, {0.76f, 0.07f}, P::ChestRim, 0.02f, kInk),
                 Box({0, -0.04f}, {0.14f, 0.18f}, P::Gold, 0.03f, kInk),
                 Disc({0.26f, -0.26f}, {0.3f, 0.3f}, P::Primary),
                 Poly({0.28f, -0.26f}, {{-0.05f, 0.08f}, {0.08f, 0}, {-0.05f, -0.08f}}, P::White, Ink::None())});
}

lb::Button* MakeButton(lb::SceneObject& row, const char* name, const std::string& icon) {
  // No position is given because the row's layout group sets it.
  lb::SceneObject* o = UiKit::Place(name, &row, {0, 0.5f}, {}, {kButton, kButton});
  UiKit::Image(o, icon, {.raycast = true});
  // The dot is the button's first child; it shows by its active flag.
  lb::CanvasGroup* dot = UiKit::RedDot(o, "RedDot", {-6, -6}, kDot);
  // Alpha stays at 1 so that the active flag alone decides whether the dot shows. The manager
  // reaches it as Child(0), so no other child may be added before it.
  dot->alpha = 1;
  dot->Owner().SetActive(false);
  auto* button = o->AddComponent<lb::Button>();
  button->pressScale = 0.92f;
  o->SetActive(false);
  return button;
}
}  // namespace

void RegisterIcons() {
  // One icon stands for both, as they are registered together.
  if (lb::Sprites::Has(kSpinIcon)) return;
  lb::Sprites::Register(SpinIcon());
  lb::Sprites::Register(ChestIcon());
}

ShotcutRefs Build(lb::SceneObject& topBar, const std::string& autoTapIcon, const std::string& goldBagsIcon) {
  RegisterIcons();
  ShotcutRefs refs;
  // Room for all four buttons and the three gaps between them, however many are shown.
  lb::SceneObject* root = UiKit::Place("ShotcutManager", &topBar, {0, 0}, {}, {4 * kButton + 3 * kGap, kButton});
  lb::RectTransform& rect = lb::RectOf(*root);
  // With the pivot at the row's top left, the offset below is measured from the top bar's lower
  // left corner to that point, and the row hangs down from there.
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({UiKit::Margin::Panel, -kGap});
  auto* layout = root->AddComponent<lb::HorizontalLayoutGroup>();
  layout->spacing = kGap;
  layout->childAlignment = lb::TextAnchor::MiddleLeft;

  auto* manager = root->AddComponent<ShotcutManager>();
  const std::string icons[ShotcutManager::kShotcutCount] = {autoTapIcon, goldBagsIcon, kSpinIcon, kChestIcon};
  // The position i ties together the name, the icon, the button and the manager's entry, so all of
  // them must follow the order of Shotcut, as must the four listeners below.
  for (int i = 0; i < ShotcutManager::kShotcutCount; ++i) {
    lb::Button* b = MakeButton(*root, kButtonNames[i], icons[i]);
    refs.buttons[i] = b;
    manager->shotcuts[i] = lb::Ref<lb::SceneObject>(&b->Owner());
  }
  refs.buttons[0]->onClick.AddListener(manager, &ShotcutManager::EventAutoTap);
  refs.buttons[1]->onClick.AddListener(manager, &ShotcutManager::EventGoldBag);
  refs.buttons[2]->onClick.AddListener(manager, &ShotcutManager::EventShotcutSpin);
  refs.buttons[3]->onClick.AddListener(manager, &ShotcutManager::EventTapChest);
  refs.root = root;
  refs.manager = manager;
  return refs;
}
}  // namespace ShotcutBuilder
