/*
 * Draws the popups' own sprites from simple shapes and builds the shared panel, button and label
 * objects. MakeFrame registers the sprites, creates the root with its panel and content area, adds
 * a title and a close button on request, and returns the pieces in a PopupFrame with the root
 * switched off. The caller then adds its popup component to the root, fills the content area and
 * connects the buttons, as no click listener is added here. MakeButton and the title both get
 * their text from MakeLabel and then adjust its colour, outline and size limits.
 */
#include "game/core/ui/popups/popup_frame.h"

#include <algorithm>

#include "engine/core/shape.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/ui_sprites.h"

namespace PopupLook {
namespace {
using lb::Color;
using lb::Shape;
using lb::ShapeKind;
using lb::SpriteDef;

// A red disc with a white ring and a white cross.
SpriteDef CloseCross() {
  SpriteDef d;
  d.name = CloseSprite;
  Shape ring;
  ring.kind = ShapeKind::Ellipse;
  ring.fill = Color::White();
  // Starts as a copy of the ring and is shrunk to 0.84, so the white left showing around it forms
  // the rim.
  Shape disc = ring;
  disc.size = {0.84f, 0.84f};
  disc.fill = Color::Rgb(0xE0463C);
  disc.gradient = true;
  disc.fillBottom = Color::Rgb(0xB8302A);
  Shape a;
  a.kind = ShapeKind::Rect;
  a.size = {0.5f, 0.12f};
  a.corner = 0.05f;
  a.rotation = 45;
  a.fill = Color::White();
  Shape b = a;
  b.rotation = -45;
  // Listed from back to front: a ring placed after the disc would cover it.
  d.shapes = {ring, disc, a, b};
  return d;
}

// A video screen with a play mark, struck through: no video to show.
SpriteDef NoVideo() {
  SpriteDef d;
  d.name = IconNoVideo;
  d.size = {1.2f, 1};
  Shape screen;
  screen.kind = ShapeKind::Rect;
  screen.size = {1.1f, 0.78f};
  screen.corner = 0.12f;
  screen.fill = UiPalette::Secondary;
  screen.gradient = true;
  screen.fillBottom = UiPalette::SecondaryEdge;
  screen.outline = Color::White();
  screen.outlineWidth = 0.05f;
  Shape play;
  play.kind = ShapeKind::Polygon;
  // The tip reaches further right (0.22) than the base does left (0.14), which puts the centroid
  // at (-0.14 - 0.14 + 0.22) / 3 = -0.02, so the mark looks centred on the screen.
  play.points = {{-0.14f, 0.2f}, {-0.14f, -0.2f}, {0.22f, 0}};
  play.fill = Color::White();
  Shape slash;
  slash.kind = ShapeKind::Rect;
  // Turned by 35 degrees, a 1.3 by 0.11 bar spans about 1.13 by 0.84, which stays inside the 1.2
  // by 1 sprite. A longer bar or another angle needs that sum again.
  slash.size = {1.3f, 0.11f};
  slash.corner = 0.05f;
  slash.rotation = -35;
  slash.fill = UiPalette::Warning;
  slash.outline = Color::White();
  slash.outlineWidth = 0.03f;
  d.shapes = {screen, play, slash};
  return d;
}

// A warning triangle with an exclamation mark.
SpriteDef WarningSign() {
  SpriteDef d;
  d.name = IconWarning;
  Shape tri;
  tri.kind = ShapeKind::Polygon;
  tri.points = {{-0.5f, -0.42f}, {0.5f, -0.42f}, {0, 0.46f}};
  tri.fill = UiPalette::Gold;
  tri.outline = Color::Rgb(0x8A5A00);
  tri.outlineWidth = 0.05f;
  Shape mark;
  mark.kind = ShapeKind::Glyph;
  mark.text = "!";
  mark.size = {0.5f, 0.5f};
  // Lowered towards the triangle's centroid, at about -0.13, because the shape is widest near its
  // base.
  mark.offset = {0, -0.1f};
  mark.fill = UiPalette::TextOutline;
  d.shapes = {tri, mark};
  return d;
}
}  // namespace

void RegisterSprites() {
  UiSprites::RegisterAll();
  // The three sprites are registered together, so finding the close cross means the other two are
  // present as well. This lets MakeFrame call the function for each popup.
  if (lb::Sprites::Has(CloseSprite)) return;
  lb::Sprites::Register(CloseCross());
  lb::Sprites::Register(NoVideo());
  lb::Sprites::Register(WarningSign());
}

lb::Text* MakeLabel(lb::SceneObject* parent, const std::string& name, const std::string& text, float size, bool bold,
                    lb::TextAnchor align, lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 rectSize) {
  lb::SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Place(anchor, position, rectSize);
  auto* t = o->AddComponent<lb::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->bold = bold;
  t->alignment = align;
  t->color = Color::White();
  // Text takes no clicks, so a caption does not get in the way of the button or panel behind it.
  t->raycastTarget = false;
  return t;
}

lb::Button* MakeButton(lb::SceneObject* parent, const std::string& name, const std::string& caption,
                       lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 size, const char* sprite,
                       lb::Text** captionOut) {
  lb::SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Place(anchor, position, size);
  auto* img = o->AddComponent<lb::Image>();
  img->sprite = sprite;
  img->type = lb::ImageType::Sliced;
  auto* b = o->AddComponent<lb::Button>();
  b->targetGraphic = lb::Ref<lb::Graphic>(img);
  b->pressScale = 0.95f;
  // The caption is inset from the button's size: a 400 by 124 button leaves it 376 by 108. Longer
  // captions shrink from kButtonTextSize down to 24 to fit.
  lb::Text* t = MakeLabel(o, "Content", caption, kButtonTextSize, true, lb::TextAnchor::MiddleCenter, {0.5f, 0.5f},
                          {0, 4}, {size.x - 24, size.y - 16});
  t->autoSize = true;
  t->maxFontSize = kButtonTextSize;
  t->minFontSize = 24;
  t->outlineColor = UiPalette::TextOutline.WithAlpha(0.6f);
  t->outlineWidth = 2;
  if (captionOut) *captionOut = t;
  return b;
}

PopupFrame MakeFrame(lb::SceneObject* canvas, const std::string& name, lb::Vec2 size, const std::string& title,
                     bool withClose) {
  RegisterSprites();
  // Clamped before anything is derived from it. A requested width of 1100 becomes 960, the title
  // band 960 - 64 = 896 and the title text 696; the height is taken as given.
  size.x = std::min(size.x, kMaxWidth);
  PopupFrame f;
  f.root = lb::CreateUiObject(name, canvas);
  lb::RectOf(*f.root).Place({0.5f, 0.5f}, {0, 0}, size);
  // PopupUIComponent::OnCreate looks for this group on the root; without it a popup neither fades
  // nor stops taking input while it closes.
  f.root->AddComponent<lb::CanvasGroup>();

  // This name and "Main" below are part of the paths that OopsPopup::FindReferences searches, so
  // renaming either means changing those too.
  f.panel = lb::CreateUiObject("ComonPopup", f.root);
  lb::RectOf(*f.panel).Stretch();
  auto* panel = f.panel->AddComponent<lb::Image>();
  panel->sprite = UiSprites::Panel;
  panel->type = lb::ImageType::Sliced;
  panel->pixelsPerUnit = 160;  // rounder corners on big panels

  f.main = lb::CreateUiObject("Main", f.panel);
  lb::RectOf(*f.main).Stretch({0, 0}, {1, 1}, kMargin, kMargin, kMargin, kMargin);

  if (!title.empty()) {
    // A darker band behind the title ties it to the panel's top edge.
    lb::SceneObject* band = lb::CreateUiObject("TitleBand", f.main);
    lb::RectOf(*band).Place({0.5f, 1}, {0, -kTitleHeight / 2}, {size.x - 2 * kMargin, kTitleHeight});
    auto* bandImg = band->AddComponent<lb::Image>();
    bandImg->sprite = UiSprites::Row;
    bandImg->type = lb::ImageType::Sliced;
    bandImg->raycastTarget = false;
    // Created after the band so that it is drawn over it. The 200 taken off the width leaves 100
    // on each side, which keeps a centred title clear of the close button.
    f.title = MakeLabel(f.main, "TextTitle", title, kTitleSize, true, lb::TextAnchor::MiddleCenter, {0.5f, 1},
                        {0, -kTitleHeight / 2}, {size.x - 2 * kMargin - 200, kTitleHeight});
    f.title->autoSize = true;
    f.title->maxFontSize = kTitleSize;
    f.title->minFontSize = 36;
    f.title->color = UiPalette::Gold;
    f.title->outlineColor = UiPalette::TextOutline;
    f.title->outlineWidth = 3;
  }
  if (withClose) {
    // A child of the panel, not of Main, so it sits at the panel's outer corner instead of inside
    // the margins.
    lb::SceneObject* c = lb::CreateUiObject("ButtonClose", f.panel);
    lb::RectOf(*c).Place({1, 1}, {-18, -18}, {104, 104});
    auto* img = c->AddComponent<lb::Image>();
    img->sprite = CloseSprite;
    f.close = c->AddComponent<lb::Button>();
    f.close->targetGraphic = lb::Ref<lb::Graphic>(img);
    f.close->pressScale = 0.9f;
  }
  // Switching the root on is what opens a popup, so it has to be off before the caller adds the
  // popup component.
  f.root->SetActive(false);
  return f;
}

}  // namespace PopupLook
