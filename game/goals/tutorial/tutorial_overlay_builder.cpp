/*
 * Builds the tutorial overlay's object tree in code and returns the runner wired to it. Build
 * draws and registers the hand sprite first, because the hand image refers to it by key, then
 * creates the root with its canvas and group, and hangs the mask parts, bubble and hand below it.
 * The runner component comes last and receives references to these pieces. Its TutorialSO and
 * links are left empty here, so the caller has to fill them.
 */
#include "game/goals/tutorial/tutorial_overlay_builder.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/goals/tutorial/tutorial_new.h"

namespace TutorialOverlayBuilder {
namespace {
using namespace ShapeKit;
namespace P = Palette;

constexpr float kMaskAlpha = 0.62f;
// Keeps the sprite's 1 to 1.3 shape (195 / 150 = 1.3); another ratio would distort the hand.
constexpr lb::Vec2 kHandSize{150, 195};
constexpr lb::Vec2 kBubbleSize{920, 220};

// A hand pointing up, in the skin of the heroes, with a blue cuff.
void RegisterHand() {
  // The sprite is registered under a fixed key, so a second Build reuses the one already there.
  if (lb::Sprites::Has(kHandSprite)) return;
  Ink ink{P::Ink, 0.035f};
  lb::Sprites::Register(Sprite(
      kHandSprite, {1, 1.3f},
      {Pill({-0.24f, -0.1f}, {0.18f, 0.42f}, P::Skin, ink, 38),
       Graded(Box({0.08f, -0.2f}, {0.62f, 0.56f}, P::Skin, 0.16f, ink), P::SkinShade),
       Oval({0.23f, -0.01f}, {0.2f, 0.26f}, P::Skin, ink), Oval({0.36f, -0.07f}, {0.18f, 0.24f}, P::Skin, ink),
       Pill({0.0f, 0.27f}, {0.22f, 0.64f}, P::Skin, ink),
       Graded(Box({0.08f, -0.53f}, {0.66f, 0.2f}, P::Secondary, 0.05f, {P::SecondaryEdge, 0.03f}),
              P::SecondaryEdge)},
      {0.5f, 0.5f}));
}

lb::Image* MaskPart(const char* name, lb::SceneObject* parent) {
  lb::SceneObject* o = lb::CreateUiObject(name, parent);
  return UiKit::Image(o, "", {.color = P::PopupVeil.WithAlpha(kMaskAlpha), .raycast = true});
}
}  // namespace

TutorialNew* Build(lb::SceneObject& tutorialCanvas) {
  RegisterHand();
  lb::SceneObject* root = lb::CreateUiObject("TutorialNew", &tutorialCanvas);
  lb::RectOf(*root).Stretch();
  // A canvas of its own: when a step moves the overlay beside another
  // scene's canvas it still draws, and a raised target sorts above it.
  auto* canvas = root->AddComponent<lb::Canvas>();
  canvas->overrideSorting = true;
  // The order is read once, here; a later change of the parent canvas's order does not reach the
  // overlay by itself.
  if (auto* above = tutorialCanvas.GetComponentInParent<lb::Canvas>())
    canvas->sortingOrder = above->SortingCanvas().sortingOrder;
  root->AddComponent<lb::UiRaycaster>();
  auto* group = root->AddComponent<lb::CanvasGroup>();
  group->alpha = 0;
  // Both mask parts are raycast targets from the start, so this flag is what lets touches through
  // while the overlay is invisible; alpha 0 only hides it.
  group->blocksRaycasts = false;

  lb::Image* main = MaskPart("MainBackground", root);
  // The inset equals the height of the bottom part, so the two masks meet at the menu bar's top
  // edge with neither gap nor overlap.
  lb::RectOf(main->Owner()).Stretch({0, 0}, {1, 1}, 0, kMenuBarHeight, 0, 0);
  lb::Image* bottom = MaskPart("BottomBackground", root);
  lb::RectTransform& bottomRect = lb::RectOf(bottom->Owner());
  bottomRect.SetAnchors({0, 0}, {1, 0});
  bottomRect.SetPivot({0.5f, 0});
  bottomRect.SetSizeDelta({0, kMenuBarHeight});
  bottomRect.SetAnchoredPosition({0, 0});

  lb::SceneObject* bubble = UiKit::Place("SubTut", root, {0.5f, 0.5f}, {0, 0}, kBubbleSize);
  UiKit::Image(bubble, UiSprites::Panel, {.sliced = true});
  lb::Text* text = UiKit::Label(bubble, "TextDes", "",
                                {.size = UiKit::TypeSize::Body, .bold = false, .outline = UiKit::Outline::None,
                                 .minSize = UiKit::TypeSize::Small},
                                {0.5f, 0.5f}, {0, 0},
                                {kBubbleSize.x - 2 * UiKit::Margin::Panel, kBubbleSize.y - 2 * UiKit::Margin::Panel});
  bubble->SetActive(false);

  // The finger's pill is centred at y 0.27 and is 0.64 high, so its tip lies at 0.59. Counted from
  // the bottom of the 1.3 high sprite that is 1.24 / 1.3, about 0.954, or 186 of the 195 units.
  // Redrawing the finger means changing the pivot too.
  lb::SceneObject* hand = lb::CreateUiObject("Hand", root);
  lb::RectTransform& handRect = lb::RectOf(*hand);
  handRect.Place({0.5f, 0.5f}, {0, 0}, kHandSize);
  // The fingertip: the top of the finger in the sprite's 1 x 1.3 units.
  handRect.SetPivot({0.5f, (0.27f + 0.32f + 0.65f) / 1.3f});
  UiKit::Image(hand, kHandSprite);
  hand->SetActive(false);

  auto* tutorial = root->AddComponent<TutorialNew>();
  tutorial->canvasGroup = lb::Ref<lb::CanvasGroup>(group);
  tutorial->mainBackground = lb::Ref<lb::Image>(main);
  tutorial->bottomBackground = lb::Ref<lb::Image>(bottom);
  tutorial->subTut = lb::Ref<lb::SceneObject>(bubble);
  tutorial->tmeshDes = lb::Ref<lb::Text>(text);
  tutorial->hand = lb::Ref<lb::SceneObject>(hand);
  return tutorial;
}

}  // namespace TutorialOverlayBuilder
