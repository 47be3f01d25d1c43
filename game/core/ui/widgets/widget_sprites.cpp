#include "game/core/ui/widgets/widget_sprites.h"

#include "engine/core/shape.h"
#include "engine/render/renderer.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/ui_sprites.h"

namespace WidgetSprites {
namespace {
using lb::Color;
using lb::Shape;
using lb::ShapeKind;
using lb::SpriteDef;
using lb::Vec2;

Shape Make(ShapeKind kind, Vec2 size, Color fill, Vec2 offset = {}) {
  Shape s;
  s.kind = kind;
  s.size = size;
  s.fill = fill;
  s.offset = offset;
  return s;
}

SpriteDef Star(const char* name, Color fill, Color outline) {
  SpriteDef d;
  d.name = name;
  Shape s = Make(ShapeKind::Star, {1, 1}, fill);
  s.inner = 0.48f;
  s.outline = outline;
  s.outlineWidth = 0.07f;
  if (fill.a > 0) {
    s.gradient = true;
    s.fillBottom = Color::Lerp(fill, Color::Rgb(0xF0A820), 0.7f);
  }
  d.shapes = {s};
  return d;
}

// A button face like the shared ones: body with a darker bottom edge.
SpriteDef Face(const char* name, Color face, Color edge) {
  SpriteDef d;
  d.name = name;
  d.border = 0.3f;
  Shape bottom = Make(ShapeKind::Rect, {1, 1}, edge);
  bottom.corner = 0.26f;
  Shape top = Make(ShapeKind::Rect, {1, 0.9f}, face, {0, 0.05f});
  top.corner = 0.26f;
  top.gradient = true;
  top.fillBottom = Color::Lerp(face, edge, 0.25f);
  d.shapes = {bottom, top};
  return d;
}

SpriteDef Track() {
  SpriteDef d;
  d.name = SwitchTrack;
  d.size = {1, 0.5f};
  d.border = 0.25f;
  Shape s = Make(ShapeKind::Rect, {1, 0.5f}, Color::Rgb(0x10182A));
  s.corner = 0.25f;
  s.outline = UiPalette::PanelBorder;
  s.outlineWidth = 0.04f;
  d.shapes = {s};
  return d;
}

SpriteDef Knob() {
  SpriteDef d;
  d.name = SwitchKnob;
  Shape rim = Make(ShapeKind::Ellipse, {1, 1}, Color::Rgb(0xD8DCE6));
  Shape face = Make(ShapeKind::Ellipse, {0.84f, 0.84f}, Color::White(), {0, 0.03f});
  d.shapes = {rim, face};
  return d;
}

// A calendar leaf with a "7": the daily login.
SpriteDef Calendar() {
  SpriteDef d;
  d.name = IconDailyLogin;
  Shape page = Make(ShapeKind::Rect, {0.84f, 0.8f}, Color::White(), {0, -0.06f});
  page.corner = 0.1f;
  page.outline = UiPalette::PanelBorder;
  page.outlineWidth = 0.05f;
  Shape band = Make(ShapeKind::Rect, {0.84f, 0.22f}, UiPalette::Warning, {0, 0.26f});
  band.corner = 0.08f;
  Shape ringL = Make(ShapeKind::Rect, {0.08f, 0.2f}, UiPalette::PanelBorder, {-0.22f, 0.38f});
  ringL.corner = 0.04f;
  Shape ringR = ringL;
  ringR.offset = {0.22f, 0.38f};
  Shape day = Make(ShapeKind::Glyph, {0.5f, 0.46f}, UiPalette::PanelBackground, {0, -0.14f});
  day.text = "7";
  d.shapes = {page, band, ringL, ringR, day};
  return d;
}

// A wrapped gift: the starter pack.
SpriteDef Gift() {
  SpriteDef d;
  d.name = IconStarterPack;
  Shape box = Make(ShapeKind::Rect, {0.76f, 0.56f}, UiPalette::Gem, {0, -0.16f});
  box.corner = 0.06f;
  box.outline = Color::Lerp(UiPalette::Gem, Color::Black(), 0.45f);
  box.outlineWidth = 0.05f;
  Shape lid = Make(ShapeKind::Rect, {0.88f, 0.2f}, Color::Lerp(UiPalette::Gem, Color::White(), 0.2f), {0, 0.18f});
  lid.corner = 0.05f;
  lid.outline = box.outline;
  lid.outlineWidth = 0.05f;
  Shape ribbonV = Make(ShapeKind::Rect, {0.14f, 0.78f}, UiPalette::Gold, {0, -0.06f});
  Shape bowL = Make(ShapeKind::Ellipse, {0.3f, 0.2f}, UiPalette::Gold, {-0.14f, 0.36f});
  bowL.rotation = 25;
  Shape bowR = bowL;
  bowR.offset = {0.14f, 0.36f};
  bowR.rotation = -25;
  d.shapes = {box, lid, ribbonV, bowL, bowR};
  return d;
}

// A chevron pointing down (rotation 0) or up (180).
SpriteDef Chevron(const char* name, float rotation) {
  SpriteDef d;
  d.name = name;
  Shape c;
  c.kind = ShapeKind::Polygon;
  c.points = {{-0.4f, 0.2f}, {-0.24f, 0.34f}, {0, 0.08f}, {0.24f, 0.34f}, {0.4f, 0.2f}, {0, -0.24f}};
  if (rotation != 0)
    for (Vec2& p : c.points) p = p.Rotated(rotation);
  c.fill = Color::White();
  c.outline = UiPalette::TextOutline;
  c.outlineWidth = 0.05f;
  d.shapes = {c};
  return d;
}

// An upward arrow (white, tinted by colour fields) for level-ups.
SpriteDef Arrow(const char* name, Color color) {
  SpriteDef d;
  d.name = name;
  Shape a;
  a.kind = ShapeKind::Polygon;
  a.points = {{0, 0.48f}, {-0.4f, 0.04f}, {-0.16f, 0.04f}, {-0.16f, -0.46f}, {0.16f, -0.46f}, {0.16f, 0.04f},
              {0.4f, 0.04f}};
  a.fill = color;
  a.gradient = true;
  a.fillBottom = Color::Lerp(color, Color::White(), 0.45f);
  a.outline = UiPalette::TextOutline;
  a.outlineWidth = 0.05f;
  d.shapes = {a};
  return d;
}
}  // namespace

void RegisterAll() {
  UiSprites::RegisterAll();
  if (lb::Sprites::Has(StarOn)) return;
  lb::Sprites::Register(Star(StarOn, UiPalette::Gold, Color::Rgb(0x8A5A00)));
  lb::Sprites::Register(Star(StarOff, Color::Rgb(0x3A4660), Color::Rgb(0x10182A)));
  lb::Sprites::Register(Track());
  lb::Sprites::Register(Knob());
  lb::Sprites::Register(Face(ButtonMax, Color::Rgb(0x34497A), Color::Rgb(0x23325A)));
  lb::Sprites::Register(Face(ButtonEvolve, Color::Rgb(0xF08A24), Color::Rgb(0xB5621A)));
  lb::Sprites::Register(Calendar());
  lb::Sprites::Register(Gift());
  lb::Sprites::Register(Chevron(ArrowExpand, 0));
  lb::Sprites::Register(Chevron(ArrowCollapse, 180));
  lb::Sprites::Register(Arrow(LevelUpArrowHero, DefaultValue::HERO_UI_COLOR));
  lb::Sprites::Register(Arrow(LevelUpArrowWeapon, DefaultValue::WEAPON_UI_COLOR));
}

}  // namespace WidgetSprites
