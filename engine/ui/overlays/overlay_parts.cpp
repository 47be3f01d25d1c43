/*
 * Draws the overlays' artwork from vector shapes and builds the scene objects that show it.
 * CreateRoot registers the sprites before it makes the canvas, because AddImage later looks up a
 * sprite's border to choose how to draw it. Place gives an object its rect, and AddButton combines
 * Place, AddImage and AddLabel into one control. The back key functions are a pair: the id from
 * TakeBackKey must go back through ReleaseBackKey when the overlay ends.
 */
#include "engine/ui/overlays/overlay_parts.h"

#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace lb::overlay {
namespace {

const Color kInk = Color::Rgb(0x10182A);
const Color kPanel = Color::Rgb(0x1E2A44);
const Color kPanelBorder = Color::Rgb(0x34497A);
const Color kRow = Color::Rgb(0x27375A);

// Offsets run from the sprite's centre with y up, in the sprite's own units: in the 16 x 9 sky the
// upper half sits at y 2.25.
Shape Make(ShapeKind kind, Vec2 offset, Vec2 size, Color fill) {
  Shape s;
  s.kind = kind;
  s.offset = offset;
  s.size = size;
  s.fill = fill;
  return s;
}

// This and the next two helpers take a shape by value and return the changed copy, so calls can be
// nested around Make without touching a shared shape.
Shape Outlined(Shape s, float width, Color outline = kInk) {
  s.outline = outline;
  s.outlineWidth = width;
  return s;
}

// The shape's own fill becomes the top colour; `bottom` is the other end of the gradient.
Shape Graded(Shape s, Color bottom) {
  s.gradient = true;
  s.fillBottom = bottom;
  return s;
}

Shape Rounded(Shape s, float corner) {
  s.corner = corner;
  return s;
}

// A border of 0 leaves the sprite unsliced in AddImage; a larger one makes its corners keep their
// shape when it is stretched.
void Add(std::string name, Vec2 size, std::vector<Shape> shapes, float border = 0) {
  SpriteDef d;
  d.name = std::move(name);
  d.size = size;
  d.shapes = std::move(shapes);
  d.border = border;
  Sprites::Register(std::move(d));
}

// The edge spans y -0.5 to 0.46 and the face, listed after it, -0.42 to 0.5, so a strip 0.08 high
// of the edge colour shows along the bottom. The border of 0.3 is wider than the corner of 0.24,
// which keeps the rounding out of the stretched middle.
void ButtonFace(std::string name, Color face, Color edge) {
  Add(std::move(name), {1, 1},
      {Rounded(Make(ShapeKind::Rect, {0, -0.02f}, {1, 0.96f}, edge), 0.24f),
       Rounded(Make(ShapeKind::Rect, {0, 0.04f}, {1, 0.92f}, face), 0.24f)},
      0.3f);
}

void VideoSprites() {
  // Dusk sky: deep blue above, a warm glow along the horizon.
  Add("overlay.video.sky", {16, 9},
      {Graded(Make(ShapeKind::Rect, {0, 2.25f}, {16, 4.5f}, Color::Rgb(0x0E1838)), Color::Rgb(0x33306A)),
       Graded(Make(ShapeKind::Rect, {0, -2.25f}, {16, 4.5f}, Color::Rgb(0x33306A)), Color::Rgb(0xC8607A))});
  // A faint halo comes first, then the disc and two darker spots; the order matters, since later
  // shapes lie over earlier ones.
  Add("overlay.video.moon", {1, 1},
      {Make(ShapeKind::Ellipse, {0, 0}, {1, 1}, Color::Rgb(0xFFF1C9, 0.18f)),
       Make(ShapeKind::Ellipse, {0, 0}, {0.62f, 0.62f}, Color::Rgb(0xFFF1C9)),
       Make(ShapeKind::Ellipse, {-0.1f, 0.08f}, {0.14f, 0.12f}, Color::Rgb(0xE8D6A8)),
       Make(ShapeKind::Ellipse, {0.12f, -0.1f}, {0.1f, 0.09f}, Color::Rgb(0xE8D6A8))});
  Shape star = Make(ShapeKind::Star, {0, 0}, {1, 1}, Color::White());
  star.count = 4;
  star.inner = 0.35f;
  Add("overlay.video.star", {1, 1}, {star});
  // Two rows of hills in silhouette and the dark ground they stand on.
  Add("overlay.video.hills", {16, 3},
      {Make(ShapeKind::Ellipse, {-5.5f, -0.2f}, {9, 3.2f}, Color::Rgb(0x2A2452)),
       Make(ShapeKind::Ellipse, {4.5f, -0.4f}, {11, 2.8f}, Color::Rgb(0x2A2452)),
       Make(ShapeKind::Ellipse, {-1.5f, -1.2f}, {12, 2.2f}, Color::Rgb(0x1B1838)),
       Make(ShapeKind::Ellipse, {6.5f, -1.1f}, {7, 2.0f}, Color::Rgb(0x1B1838)),
       Make(ShapeKind::Rect, {0, -1.3f}, {16, 0.4f}, Color::Rgb(0x1B1838))});
  // A paper lantern: soft glow, warm body with ribs, dark caps, a tassel.
  Shape body = Outlined(Graded(Make(ShapeKind::Ellipse, {0, 0}, {0.62f, 0.74f}, Color::Rgb(0xFFD36B)),
                               Color::Rgb(0xE8742A)),
                        0.035f);
  // The clear fill leaves only the outline visible. Being narrower than the body (0.3 against
  // 0.62), it reads as two curved ribs.
  Shape rib = Make(ShapeKind::Ellipse, {0, 0}, {0.3f, 0.72f}, Color::Clear());
  rib = Outlined(rib, 0.025f, Color::Rgb(0xC9561F));
  // The size of 1 x 1.4 is the aspect VideoOverlay gives its lantern rects; change both together
  // or the lanterns are distorted.
  Add("overlay.video.lantern", {1, 1.4f},
      {Make(ShapeKind::Ellipse, {0, 0}, {1, 1.2f}, Color::Rgb(0xFFC83D, 0.16f)),
       Make(ShapeKind::Ellipse, {0, 0}, {0.8f, 0.95f}, Color::Rgb(0xFFC83D, 0.22f)), body, rib,
       Make(ShapeKind::Ellipse, {0, -0.06f}, {0.16f, 0.24f}, Color::Rgb(0xFFF4C2)),
       Outlined(Rounded(Make(ShapeKind::Rect, {0, 0.39f}, {0.3f, 0.09f}, Color::Rgb(0x3A2A40)), 0.03f), 0.02f),
       Outlined(Rounded(Make(ShapeKind::Rect, {0, -0.39f}, {0.3f, 0.09f}, Color::Rgb(0x3A2A40)), 0.03f), 0.02f),
       Make(ShapeKind::Capsule, {0, -0.53f}, {0.05f, 0.18f}, Color::Rgb(0xC9561F))});
}

void ControlSprites() {
  Add("overlay.panel", {1, 1},
      {Outlined(Rounded(Make(ShapeKind::Rect, {0, 0}, {0.96f, 0.96f}, kPanel), 0.25f), 0.04f, kPanelBorder)}, 0.3f);
  Add("overlay.row", {1, 1}, {Rounded(Make(ShapeKind::Rect, {0, 0}, {1, 1}, kRow), 0.2f)}, 0.25f);
  // Corner and border are both half the sprite, so the ends are full half circles and only the
  // middle line stretches.
  Add("overlay.pill", {1, 1}, {Rounded(Make(ShapeKind::Rect, {0, 0}, {1, 1}, kInk.WithAlpha(0.8f)), 0.5f)}, 0.5f);
  ButtonFace("overlay.button.primary", Color::Rgb(0x3CB371), Color::Rgb(0x2A8552));
  ButtonFace("overlay.button.secondary", Color::Rgb(0x3A7BD5), Color::Rgb(0x2B5DA3));
  // The close button: a dark disc with a white ring and a cross of two bars.
  Shape ring = Make(ShapeKind::Ring, {0, 0}, {0.9f, 0.9f}, Color::White());
  ring.thickness = 0.07f;
  // One bar of the cross; the other is a copy turned the opposite way.
  Shape a = Make(ShapeKind::Capsule, {0, 0}, {0.1f, 0.46f}, Color::White());
  a.rotation = 45;
  Shape b = a;
  b.rotation = -45;
  Add("overlay.close", {1, 1}, {Make(ShapeKind::Ellipse, {0, 0}, {0.96f, 0.96f}, kInk.WithAlpha(0.85f)), ring, a, b});
  // The progress bar of a 1000 x 14 rect: a sprite of the same aspect keeps
  // its rounded ends round.
  constexpr float kBarAspect = 1000.0f / 14;
  // No border is passed, so AddImage does not slice it and the video overlay can set its fill to
  // the Filled type.
  Add("overlay.bar", {kBarAspect, 1}, {Rounded(Make(ShapeKind::Rect, {0, 0}, {kBarAspect, 1}, Color::White()), 0.5f)});
}

}  // namespace

void RegisterSprites() {
  // One name stands for the whole set, because both groups are registered together below. A sprite
  // added later needs no check of its own.
  if (Sprites::Has("overlay.panel")) return;
  ControlSprites();
  VideoSprites();
}

SceneObject* CreateRoot(Engine& engine, std::string name, Color backdrop) {
  // Must come before any AddImage call, which would otherwise find no definition and leave a
  // bordered sprite unsliced.
  RegisterSprites();
  // Made straight in the scene that survives loads: a load while it is up
  // must not take the overlay (and the answer it owes) away.
  SceneObject* root = engine.Scenes().Persistent().CreateObject(std::move(name));
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = CanvasRenderMode::ScreenSpace;
  canvas->sortingOrder = kSortingOrder;
  root->AddComponent<UiRaycaster>();
  // Made first, so the panels and buttons that callers add to the root come after it and are not
  // covered by it.
  SceneObject* back = SceneObject::Create("Backdrop", root);
  back->AddComponent<RectTransform>()->Stretch();
  Image* image = back->AddComponent<Image>();
  image->color = backdrop;
  image->raycastTarget = true;
  return root;
}

SceneObject* Place(std::string name, SceneObject* parent, Vec2 center, Vec2 size) {
  SceneObject* o = SceneObject::Create(std::move(name), parent);
  // The anchor is the parent's top-left corner, where y grows upward, so the downward y is
  // negated: a centre of {540, 960} becomes {540, -960}.
  o->AddComponent<RectTransform>()->Place({0, 1}, {center.x, -center.y}, size);
  return o;
}

Image* AddImage(SceneObject* object, const std::string& sprite, Color color) {
  Image* image = object->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  // The sprite's registered border decides the type, so callers need not know which sprites are
  // sliced. A caller that wants another type sets it after this call.
  const SpriteDef* def = image->SpriteDefinition();
  if (def && def->border > 0) image->type = ImageType::Sliced;
  return image;
}

// The label fills its parent, so its position and room come from the parent's rect; callers that
// need a fixed place make a parent with Place first.
Text* AddLabel(std::string name, SceneObject* parent, std::string text, float size, bool bold, Color color,
               TextAnchor alignment) {
  SceneObject* o = SceneObject::Create(std::move(name), parent);
  o->AddComponent<RectTransform>()->Stretch();
  Text* t = o->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->bold = bold;
  t->color = color;
  t->alignment = alignment;
  t->wrap = false;
  // Long texts (a product title) shrink to fit rather than overflow.
  t->autoSize = true;
  // The requested size is the upper limit and half of it the lower: a label of 56 may shrink to
  // 28. With wrapping off, shrinking is the only way to gain room.
  t->maxFontSize = size;
  t->minFontSize = size * 0.5f;
  // A press on the text must reach the button or panel behind it.
  t->raycastTarget = false;
  return t;
}

Button* AddButton(std::string name, SceneObject* parent, const std::string& sprite, std::string label, Vec2 center,
                  Vec2 size) {
  SceneObject* o = Place(std::move(name), parent, center, size);
  AddImage(o, sprite);
  auto* button = o->AddComponent<Button>();
  button->pressScale = 0.96f;
  // An empty label makes no text object at all, as for the close button, whose cross is part of
  // its sprite.
  if (!label.empty()) {
    Text* t = AddLabel("Label", o, std::move(label), 44, true, Color::White());
    t->outlineColor = kInk;
    t->outlineWidth = 3;
    // The face's lighter part sits a little above the darker bottom edge.
    RectOf(*t).Stretch({0, 0}, {1, 1}, 16, 8, 16, 0);
  }
  return button;
}

}  // namespace lb::overlay

namespace lb::overlay {

// Registers `close` as a consumer of the back key. The caller's function must cope with its
// overlay being gone, since it stays registered until ReleaseBackKey; both overlays capture a Ref
// and test it.
Input::ListenerId TakeBackKey(Engine& engine, std::function<void()> close) {
  Input* input = engine.TryService<Input>();
  if (!input) return 0;
  return input->AddBackConsumer([close = std::move(close)] {
    close();
    // True marks the press as used, so it goes no further.
    return true;
  });
}

// Accepts the 0 that TakeBackKey may return. The engine is looked up instead of passed in, because
// overlays call this while being destroyed, when the engine or its input service may no longer be
// there.
void ReleaseBackKey(Input::ListenerId id) {
  if (id == 0) return;
  Engine* engine = Engine::TryCurrent();
  if (Input* input = engine ? engine->TryService<Input>() : nullptr) input->RemoveBackListener(id);
}

}  // namespace lb::overlay
