#include "game/core/ui/tabs/tab_sprites.h"

#include "engine/core/shape.h"
#include "engine/render/renderer.h"
#include "game/core/ui/ui_sprites.h"

namespace TabSprites {
namespace {
using lb::Color;
using lb::Shape;
using lb::ShapeKind;
using lb::SpriteDef;
using lb::Vec2;

constexpr Color kInk = Color::Rgb(0x10182A);

Shape Make(ShapeKind kind, Vec2 size, Color fill, Vec2 offset = {}) {
  Shape s;
  s.kind = kind;
  s.size = size;
  s.fill = fill;
  s.offset = offset;
  return s;
}
Shape RoundRect(Vec2 size, float corner, Color fill, Vec2 offset = {}) {
  Shape s = Make(ShapeKind::Rect, size, fill, offset);
  s.corner = corner;
  return s;
}
Shape Outlined(Shape s, Color outline = kInk, float width = 0.045f) {
  s.outline = outline;
  s.outlineWidth = width;
  return s;
}
Shape Poly(std::vector<Vec2> points, Color fill) {
  Shape s = Make(ShapeKind::Polygon, {1, 1}, fill);
  s.points = std::move(points);
  return s;
}
Shape Line(std::vector<Vec2> points, float thickness, Color fill) {
  Shape s = Make(ShapeKind::Line, {1, 1}, fill);
  s.points = std::move(points);
  s.thickness = thickness;
  return s;
}

// A menu button frame: a sliced tile; the selected one has a gold lip on top.
SpriteDef Frame(const char* name, Color face, Color border, Color lip) {
  SpriteDef d;
  d.name = name;
  d.size = {1, 1};
  d.border = 0.2f;
  Shape outer = RoundRect({1, 1}, 0.16f, border);
  Shape inner = RoundRect({0.92f, 0.92f}, 0.13f, face);
  inner.gradient = true;
  inner.fillBottom = Color::Lerp(face, kInk, 0.35f);
  d.shapes = {outer, inner};
  if (lip.a > 0) d.shapes.push_back(RoundRect({0.7f, 0.08f}, 0.04f, lip, {0, 0.4f}));
  return d;
}

// The bar's strip: the panel colour with a lighter line along its top.
SpriteDef BarBack() {
  SpriteDef d;
  d.name = MenuBarBack;
  d.size = {1, 1};
  d.border = 0.1f;
  Shape body = Make(ShapeKind::Rect, {1, 1}, UiPalette::PanelBackground);
  body.gradient = true;
  body.fillBottom = Color::Rgb(0x141D33);
  Shape line = Make(ShapeKind::Rect, {1, 0.05f}, UiPalette::PanelBorder, {0, 0.475f});
  d.shapes = {body, line};
  return d;
}

// A panel: rounded top corners, square foot (it runs under the bar).
SpriteDef Panel() {
  SpriteDef d;
  d.name = PanelBack;
  d.size = {1, 1};
  d.border = 0.22f;
  Shape outer = RoundRect({1, 1}, 0.18f, UiPalette::PanelBorder);
  Shape foot = Make(ShapeKind::Rect, {1, 0.5f}, UiPalette::PanelBorder, {0, -0.25f});
  Shape inner = RoundRect({0.94f, 0.94f}, 0.15f, UiPalette::PanelBackground, {0, -0.03f});
  Shape innerFoot = Make(ShapeKind::Rect, {0.94f, 0.5f}, UiPalette::PanelBackground, {0, -0.25f});
  d.shapes = {outer, foot, inner, innerFoot};
  return d;
}

// The handle strip at a panel's top, with a grip line.
SpriteDef HandleStrip() {
  SpriteDef d;
  d.name = Handle;
  d.size = {1, 1};
  d.border = 0.3f;
  Shape body = RoundRect({1, 1}, 0.3f, UiPalette::RowSelected);
  body.gradient = true;
  body.fillBottom = UiPalette::RowBackground;
  d.shapes = {body};
  return d;
}

SpriteDef ArrowUp() {
  SpriteDef d;
  d.name = Arrow;
  d.shapes = {Line({{-0.36f, -0.14f}, {0, 0.2f}, {0.36f, -0.14f}}, 0.16f, Color::White())};
  return d;
}

SpriteDef Lock() {
  SpriteDef d;
  d.name = Padlock;
  Shape shackle = Make(ShapeKind::Ring, {0.5f, 0.56f}, Color::Rgb(0x9AA1B0), {0, 0.16f});
  shackle.thickness = 0.1f;
  Shape body = Outlined(RoundRect({0.72f, 0.54f}, 0.1f, Color::Rgb(0xB8BDC8), {0, -0.16f}));
  body.gradient = true;
  body.fillBottom = Color::Rgb(0x7C8394);
  Shape hole = Make(ShapeKind::Ellipse, {0.14f, 0.14f}, kInk, {0, -0.1f});
  Shape slot = Make(ShapeKind::Rect, {0.06f, 0.16f}, kInk, {0, -0.22f});
  d.shapes = {shackle, body, hole, slot};
  return d;
}

SpriteDef Dot() {
  SpriteDef d;
  d.name = RedDot;
  Shape ring = Make(ShapeKind::Ellipse, {1, 1}, Color::White());
  Shape dot = Make(ShapeKind::Ellipse, {0.78f, 0.78f}, UiPalette::RedDot);
  Shape shine = Make(ShapeKind::Ellipse, {0.26f, 0.16f}, Color::Rgb(0xFFB0AA), {-0.14f, 0.18f});
  d.shapes = {ring, dot, shine};
  return d;
}

SpriteDef BackdropSprite() {
  SpriteDef d;
  d.name = Backdrop;
  d.shapes = {Make(ShapeKind::Rect, {1, 1}, Color::White())};
  return d;
}

// A soft glow behind the selected icons.
Shape Glow() {
  Shape g = Make(ShapeKind::Ellipse, {1.0f, 1.0f}, UiPalette::Gold.WithAlpha(0.28f));
  return g;
}

// Heroes: a kite shield with a sword across it.
std::vector<Shape> HeroShapes(bool on) {
  Color shield = on ? Color::Rgb(0x4A8BF0) : Color::Rgb(0x3A7BD5);
  Shape body = Outlined(Poly({{-0.34f, 0.34f}, {0.34f, 0.34f}, {0.3f, -0.06f}, {0, -0.4f}, {-0.3f, -0.06f}}, shield));
  Shape band = Poly({{-0.06f, 0.34f}, {0.06f, 0.34f}, {0.06f, -0.3f}, {0, -0.36f}, {-0.06f, -0.3f}},
                    Color::Rgb(0xFFE08A));
  Shape blade = Outlined(Make(ShapeKind::Rect, {0.1f, 0.78f}, Color::Rgb(0xE8ECF4), {0.04f, 0.06f}), kInk, 0.035f);
  blade.rotation = -40;
  Shape guard = Outlined(RoundRect({0.34f, 0.08f}, 0.03f, UiPalette::Gold, {-0.2f, -0.18f}), kInk, 0.03f);
  guard.rotation = -40;
  Shape grip = Make(ShapeKind::Rect, {0.07f, 0.18f}, Color::Rgb(0x8B5A2B), {-0.3f, -0.3f});
  grip.rotation = -40;
  return {body, band, blade, guard, grip};
}

// Quests: a scroll with ticked lines.
std::vector<Shape> QuestShapes(bool on) {
  Color paper = on ? Color::Rgb(0xFFF1C8) : Color::Rgb(0xF3E3B5);
  Shape sheet = Outlined(RoundRect({0.56f, 0.7f}, 0.04f, paper));
  Shape top = Outlined(Make(ShapeKind::Capsule, {0.7f, 0.14f}, Color::Rgb(0xD9B878), {0, 0.36f}));
  Shape bottom = Outlined(Make(ShapeKind::Capsule, {0.7f, 0.14f}, Color::Rgb(0xD9B878), {0, -0.36f}));
  std::vector<Shape> s{sheet, top, bottom};
  for (int i = 0; i < 3; ++i) {
    float y = 0.16f - i * 0.16f;
    s.push_back(Line({{-0.17f, y}, {-0.12f, y - 0.05f}, {-0.04f, y + 0.05f}}, 0.05f, UiPalette::PrimaryEdge));
    s.push_back(RoundRect({0.2f, 0.05f}, 0.02f, Color::Rgb(0x8A7350), {0.1f, y}));
  }
  return s;
}

// Merchant: a money bag with a coin on it.
std::vector<Shape> MerchantShapes(bool on) {
  Color cloth = on ? Color::Rgb(0xD89A5B) : Color::Rgb(0xC98A4B);
  Shape bag = Outlined(Make(ShapeKind::Ellipse, {0.74f, 0.62f}, cloth, {0, -0.12f}));
  Shape neck = Outlined(Poly({{-0.14f, 0.16f}, {0.14f, 0.16f}, {0.26f, 0.38f}, {-0.26f, 0.38f}}, cloth));
  Shape tie = Outlined(RoundRect({0.34f, 0.08f}, 0.03f, Color::Rgb(0x7A4A22), {0, 0.17f}), kInk, 0.03f);
  Shape coin = Outlined(Make(ShapeKind::Ellipse, {0.3f, 0.3f}, UiPalette::Gold, {0, -0.14f}), Color::Rgb(0xC98A12));
  Shape mark = Make(ShapeKind::Star, {0.16f, 0.16f}, Color::Rgb(0xFFF1B8), {0, -0.14f});
  return {bag, neck, tie, coin, mark};
}

// Artifacts: a crystal set in a gold amulet.
std::vector<Shape> ArtifactShapes(bool on) {
  Shape chain = Make(ShapeKind::Ring, {0.6f, 0.46f}, Color::Rgb(0xC98A12), {0, 0.2f});
  chain.thickness = 0.05f;
  Shape setting = Outlined(Make(ShapeKind::Ellipse, {0.66f, 0.66f}, UiPalette::Gold, {0, -0.1f}), Color::Rgb(0x8A5A0A));
  Color gem = on ? Color::Rgb(0x6DF0A8) : UiPalette::Crystal;
  Shape stone = Outlined(Poly({{0, 0.2f}, {0.2f, -0.1f}, {0, -0.4f}, {-0.2f, -0.1f}}, gem), Color::Rgb(0x1E7A4A));
  Shape shine = Poly({{0, 0.13f}, {0.08f, -0.02f}, {0, -0.06f}, {-0.1f, -0.08f}}, Color::Rgb(0xC8FFE0));
  return {chain, setting, stone, shine};
}

// Shop: a treasure chest.
std::vector<Shape> ShopShapes(bool on) {
  Color wood = on ? Color::Rgb(0xA86A32) : Color::Rgb(0x8B5A2B);
  Shape lid = Outlined(RoundRect({0.8f, 0.3f}, 0.12f, wood, {0, 0.16f}));
  Shape body = Outlined(RoundRect({0.8f, 0.42f}, 0.04f, wood, {0, -0.18f}));
  Shape bandL = Make(ShapeKind::Rect, {0.08f, 0.7f}, UiPalette::Gold, {-0.24f, -0.03f});
  Shape bandR = Make(ShapeKind::Rect, {0.08f, 0.7f}, UiPalette::Gold, {0.24f, -0.03f});
  Shape rim = Make(ShapeKind::Rect, {0.8f, 0.06f}, Color::Rgb(0x5A3A1A), {0, 0.02f});
  Shape lockPlate = Outlined(RoundRect({0.16f, 0.18f}, 0.03f, UiPalette::Gold, {0, -0.02f}), Color::Rgb(0x8A5A0A), 0.03f);
  Shape hole = Make(ShapeKind::Ellipse, {0.05f, 0.05f}, kInk, {0, -0.02f});
  return {lid, body, bandL, bandR, rim, lockPlate, hole};
}

const char* const kOff[] = {"tabs_icon_hero", "tabs_icon_quest", "tabs_icon_merchant", "tabs_icon_artifact",
                            "tabs_icon_shop"};
const char* const kOn[] = {"tabs_icon_hero_on", "tabs_icon_quest_on", "tabs_icon_merchant_on", "tabs_icon_artifact_on",
                           "tabs_icon_shop_on"};

std::vector<Shape> IconShapes(int index, bool on) {
  switch (index) {
    case 0: return HeroShapes(on);
    case 1: return QuestShapes(on);
    case 2: return MerchantShapes(on);
    case 3: return ArtifactShapes(on);
    default: return ShopShapes(on);
  }
}

SpriteDef Icon(int index, bool on) {
  SpriteDef d;
  d.name = on ? kOn[index] : kOff[index];
  if (on) d.shapes.push_back(Glow());
  for (Shape& s : IconShapes(index, on)) d.shapes.push_back(s);
  return d;
}
}  // namespace

const char* IconOff(int index) { return index >= 0 && index < 5 ? kOff[index] : kOff[0]; }
const char* IconOn(int index) { return index >= 0 && index < 5 ? kOn[index] : kOn[0]; }

void RegisterAll() {
  UiSprites::RegisterAll();
  if (lb::Sprites::Has(FrameNormal)) return;
  lb::Sprites::Register(Frame(FrameNormal, UiPalette::RowBackground, UiPalette::PanelBorder, Color::Clear()));
  lb::Sprites::Register(Frame(FrameSelected, UiPalette::RowSelected, Color::Rgb(0x4A66A8), UiPalette::Gold));
  lb::Sprites::Register(Frame(FrameLocked, Color::Rgb(0x232A3B), Color::Rgb(0x2E3548), Color::Clear()));
  lb::Sprites::Register(BarBack());
  lb::Sprites::Register(Panel());
  lb::Sprites::Register(HandleStrip());
  lb::Sprites::Register(ArrowUp());
  lb::Sprites::Register(Lock());
  lb::Sprites::Register(Dot());
  lb::Sprites::Register(BackdropSprite());
  for (int i = 0; i < 5; ++i) {
    lb::Sprites::Register(Icon(i, false));
    lb::Sprites::Register(Icon(i, true));
  }
}
}  // namespace TabSprites
