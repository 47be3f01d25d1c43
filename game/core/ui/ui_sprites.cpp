#include "game/core/ui/ui_sprites.h"

#include "engine/core/shape.h"
#include "engine/render/renderer.h"

namespace UiSprites {
namespace {
using lb::Color;
using lb::Shape;
using lb::ShapeKind;
using lb::SpriteDef;
using lb::Vec2;

Shape RoundRect(Vec2 size, float corner, Color fill, Vec2 offset = {}) {
  Shape s;
  s.kind = ShapeKind::Rect;
  s.size = size;
  s.corner = corner;
  s.fill = fill;
  s.offset = offset;
  return s;
}

// A sliced panel of 1 x 1 units: a rounded body with an inner border line.
SpriteDef PanelSprite(const char* name, Color fill, Color border, float corner) {
  SpriteDef d;
  d.name = name;
  d.size = {1, 1};
  d.border = corner + 0.04f;
  Shape outer = RoundRect({1, 1}, corner, border);
  Shape inner = RoundRect({1 - 0.08f, 1 - 0.08f}, corner - 0.04f, fill);
  d.shapes = {outer, inner};
  return d;
}

// A button with a darker bottom edge.
SpriteDef ButtonSprite(const char* name, Color face, Color edge) {
  SpriteDef d;
  d.name = name;
  d.size = {1, 1};
  d.border = 0.3f;
  Shape bottom = RoundRect({1, 1}, 0.26f, edge);
  Shape top = RoundRect({1, 0.9f}, 0.26f, face, {0, 0.05f});
  top.gradient = true;
  top.fillBottom = Color::Lerp(face, edge, 0.25f);
  d.shapes = {bottom, top};
  return d;
}

SpriteDef Capsule(const char* name, Color fill, Color outline) {
  SpriteDef d;
  d.name = name;
  d.size = {1, 0.4f};
  d.border = 0.2f;
  Shape s = RoundRect({1, 0.4f}, 0.2f, fill);
  s.outline = outline;
  s.outlineWidth = outline.a > 0 ? 0.04f : 0;
  d.shapes = {s};
  return d;
}

SpriteDef Coin() {
  SpriteDef d;
  d.name = IconGold;
  Shape rim;
  rim.kind = ShapeKind::Ellipse;
  rim.fill = Color::Rgb(0xC98A12);
  Shape face = rim;
  face.size = {0.8f, 0.8f};
  face.fill = UiPalette::Gold;
  face.gradient = true;
  face.fillBottom = Color::Rgb(0xF0A820);
  Shape mark;
  mark.kind = ShapeKind::Star;
  mark.size = {0.42f, 0.42f};
  mark.fill = Color::Rgb(0xFFF1B8);
  d.shapes = {rim, face, mark};
  return d;
}

SpriteDef GemIcon(const char* name, Color color) {
  SpriteDef d;
  d.name = name;
  Shape body;
  body.kind = ShapeKind::Polygon;
  body.points = {{-0.45f, 0.15f}, {-0.25f, 0.42f}, {0.25f, 0.42f}, {0.45f, 0.15f}, {0, -0.45f}};
  body.fill = color;
  body.outline = Color::Lerp(color, Color::Black(), 0.45f);
  body.outlineWidth = 0.05f;
  Shape shine;
  shine.kind = ShapeKind::Polygon;
  shine.points = {{-0.25f, 0.15f}, {-0.12f, 0.36f}, {0.05f, 0.36f}, {-0.05f, 0.15f}};
  shine.fill = Color::Lerp(color, Color::White(), 0.6f);
  d.shapes = {body, shine};
  return d;
}

SpriteDef EnergyIcon() {
  SpriteDef d;
  d.name = IconEnergy;
  Shape bolt;
  bolt.kind = ShapeKind::Polygon;
  bolt.points = {{0.1f, 0.48f}, {-0.3f, -0.04f}, {-0.02f, -0.04f}, {-0.12f, -0.48f}, {0.3f, 0.08f}, {0.02f, 0.08f}};
  bolt.fill = UiPalette::Energy;
  bolt.outline = Color::Rgb(0x1A6F94);
  bolt.outlineWidth = 0.05f;
  d.shapes = {bolt};
  return d;
}

SpriteDef LanternEmblem() {
  SpriteDef d;
  d.name = Lantern;
  d.size = {1, 1.3f};
  Shape glow;
  glow.kind = ShapeKind::Ellipse;
  glow.size = {1.0f, 1.0f};
  glow.fill = Color::Rgb(0xFFC83D, 0.25f);
  glow.offset = {0, -0.05f};
  Shape ring;
  ring.kind = ShapeKind::Ring;
  ring.size = {0.3f, 0.3f};
  ring.thickness = 0.06f;
  ring.fill = Color::Rgb(0x34497A);
  ring.offset = {0, 0.5f};
  Shape cap = RoundRect({0.56f, 0.14f}, 0.05f, Color::Rgb(0x34497A), {0, 0.34f});
  Shape body = RoundRect({0.46f, 0.6f}, 0.12f, Color::Rgb(0xFFE08A), {0, -0.02f});
  body.gradient = true;
  body.fillBottom = UiPalette::Gold;
  body.outline = Color::Rgb(0x34497A);
  body.outlineWidth = 0.05f;
  Shape flame;
  flame.kind = ShapeKind::Ellipse;
  flame.size = {0.16f, 0.28f};
  flame.fill = Color::Rgb(0xFF7A1A);
  flame.offset = {0, -0.04f};
  Shape base = RoundRect({0.56f, 0.12f}, 0.05f, Color::Rgb(0x34497A), {0, -0.36f});
  d.shapes = {glow, ring, cap, body, flame, base};
  return d;
}

SpriteDef Disc() {
  SpriteDef d;
  d.name = Round;
  Shape s;
  s.kind = ShapeKind::Ellipse;
  d.shapes = {s};
  return d;
}
}  // namespace

void RegisterAll() {
  if (lb::Sprites::Has(Panel)) return;
  lb::Sprites::Register(PanelSprite(Panel, UiPalette::PanelBackground, UiPalette::PanelBorder, 0.16f));
  lb::Sprites::Register(PanelSprite(Row, UiPalette::RowBackground, UiPalette::PanelBorder, 0.12f));
  lb::Sprites::Register(ButtonSprite(ButtonPrimary, UiPalette::Primary, UiPalette::PrimaryEdge));
  lb::Sprites::Register(ButtonSprite(ButtonSecondary, UiPalette::Secondary, UiPalette::SecondaryEdge));
  lb::Sprites::Register(ButtonSprite(ButtonDisabled, UiPalette::Disabled, Color::Rgb(0x454A57)));
  lb::Sprites::Register(Capsule(BarBack, Color::Rgb(0x10182A), UiPalette::PanelBorder));
  lb::Sprites::Register(Capsule(BarFill, Color::White(), Color::Clear()));
  lb::Sprites::Register(Disc());
  lb::Sprites::Register(LanternEmblem());
  lb::Sprites::Register(Coin());
  lb::Sprites::Register(GemIcon(IconGem, UiPalette::Gem));
  lb::Sprites::Register(GemIcon(IconCrystal, UiPalette::Crystal));
  lb::Sprites::Register(EnergyIcon());
}

}  // namespace UiSprites
