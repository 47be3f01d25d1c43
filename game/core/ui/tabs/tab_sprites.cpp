/*
 * Draws the art of the menu bar and the bottom panels in code: small builders return a SpriteDef,
 * a name plus a list of shapes, and RegisterAll hands them to lb::Sprites. Shapes are placed
 * around a centre of (0, 0) and a later one covers an earlier one, so the order in each list is
 * part of the picture. The normal and selected icon of a button share their geometry and differ in
 * one colour and a glow. RegisterAll has to run before the names are used by an image.
 */
#include "game/core/ui/tabs/tab_sprites.h"

#include "engine/render/renderer.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace TabSprites {
namespace {
using namespace ShapeKit;
using lb::SpriteDef;

constexpr Color kInk = Palette::Ink;

// A menu button frame: a sliced tile; the selected one has a gold lip on top.
SpriteDef Frame(const char* name, Color face, Color border, Color lip) {
  SpriteDef d;
  d.name = name;
  d.size = {1, 1};
  d.border = 0.2f;
  // The face is 0.92 wide inside a border shape 1 wide, which leaves a rim of 0.04 on each side.
  // Both corner radii are below the 0.2 slice border, so the corners keep their shape when the
  // tile is stretched.
  Shape outer = RoundRect({}, {1, 1}, border, 0.16f);
  Shape inner = RoundRect({}, {0.92f, 0.92f}, face, 0.13f);
  inner.gradient = true;
  inner.fillBottom = Color::Lerp(face, kInk, 0.35f);
  d.shapes = {outer, inner};
  // A lip with alpha 0 means no lip, as the normal and locked frames ask for. The strip spans y
  // 0.36 to 0.44, inside the top slice that starts at 0.3, so it does not thicken on a tall
  // button.
  if (lip.a > 0) d.shapes.push_back(RoundRect({0, 0.4f}, {0.7f, 0.08f}, lip, 0.04f));
  return d;
}

// The bar's strip: the panel colour with a lighter line along its top.
SpriteDef BarBack() {
  SpriteDef d;
  d.name = MenuBarBack;
  d.size = {1, 1};
  d.border = 0.1f;
  Shape body = RoundRect({}, {1, 1}, Palette::PanelBackground);
  body.gradient = true;
  body.fillBottom = Palette::MenuBarShade;
  // Spans y 0.45 to 0.5, the very top of the tile and within the 0.1 slice border, so the line
  // keeps its thickness at other bar heights.
  Shape line = RoundRect({0, 0.475f}, {1, 0.05f}, Palette::PanelBorder);
  d.shapes = {body, line};
  return d;
}

// A panel: rounded top corners, square foot (it runs under the bar).
SpriteDef Panel() {
  SpriteDef d;
  d.name = PanelBack;
  d.size = {1, 1};
  d.border = 0.22f;
  Shape outer = RoundRect({}, {1, 1}, Palette::PanelBorder, 0.18f);
  // Covers y -0.5 to 0 and so fills the two rounded bottom corners of the outer shape. It must
  // come before the inner shapes, or the border colour would hide the lower half of the panel.
  Shape foot = RoundRect({0, -0.25f}, {1, 0.5f}, Palette::PanelBorder);
  // Shifted down by 0.03, so it runs from y -0.5 to 0.44: a rim of 0.06 on top, 0.03 at the sides
  // and none at the foot.
  Shape inner = RoundRect({0, -0.03f}, {0.94f, 0.94f}, Palette::PanelBackground, 0.15f);
  Shape innerFoot = RoundRect({0, -0.25f}, {0.94f, 0.5f}, Palette::PanelBackground);
  d.shapes = {outer, foot, inner, innerFoot};
  return d;
}

// The handle strip at a panel's top, with a grip line.
SpriteDef HandleStrip() {
  SpriteDef d;
  d.name = Handle;
  d.size = {1, 1};
  d.border = 0.3f;
  Shape body = RoundRect({}, {1, 1}, Palette::RowSelected, 0.3f);
  body.gradient = true;
  body.fillBottom = Palette::RowBackground;
  d.shapes = {body};
  return d;
}

SpriteDef ArrowUp() {
  SpriteDef d;
  d.name = Arrow;
  // Drawn pointing up; a downward arrow is the same sprite on an object with its y scale set to
  // -1.
  d.shapes = {Stroke({{-0.36f, -0.14f}, {0, 0.2f}, {0.36f, -0.14f}}, 0.16f, Palette::White, Ink::None())};
  return d;
}

SpriteDef Lock() {
  SpriteDef d;
  d.name = Padlock;
  // Listed first so the body hides its lower end: the ring reaches down to y -0.12, the body's top
  // is at 0.11.
  Shape shackle = RingShape({0, 0.16f}, {0.5f, 0.56f}, 0.1f, Palette::PadlockShackle, Ink::None());
  shackle.thickness = 0.1f;
  Shape body = Outlined(RoundRect({0, -0.16f}, {0.72f, 0.54f}, Palette::DisabledText, 0.1f), {kInk, 0.045f});
  body.gradient = true;
  body.fillBottom = Palette::LockedText;
  Shape hole = Disc({0, -0.1f}, {0.14f, 0.14f}, kInk);
  // Overlaps the round hole (slot top -0.14, hole bottom -0.17), so the two read as one keyhole.
  Shape slot = RoundRect({0, -0.22f}, {0.06f, 0.16f}, kInk);
  d.shapes = {shackle, body, hole, slot};
  return d;
}

// A soft glow behind the selected icons.
Shape Glow() {
  Shape g = Disc({}, {1.0f, 1.0f}, Palette::Gold.WithAlpha(0.28f));
  return g;
}

// Heroes: a kite shield with a sword across it.
std::vector<Shape> HeroShapes(bool on) {
  Color shield = on ? Palette::ShieldLit : Palette::Secondary;
  Shape body = Poly({}, {{-0.34f, 0.34f}, {0.34f, 0.34f}, {0.3f, -0.06f}, {0, -0.4f}, {-0.3f, -0.06f}}, shield, {kInk,
      0.045f});
  // Ends at y -0.36, short of the shield's tip at -0.4, so the outline stays visible below it.
  Shape band = Poly({}, {{-0.06f, 0.34f}, {0.06f, 0.34f}, {0.06f, -0.3f}, {0, -0.36f}, {-0.06f, -0.3f}},
      Palette::LanternGlass, Ink::None());
  Shape blade = Outlined(RoundRect({0.04f, 0.06f}, {0.1f, 0.78f}, Palette::Blade), {kInk, 0.035f});
  // Blade, guard and grip share this angle, and their centres are set along the slanted line it
  // gives. Changing the angle means moving the centres as well.
  blade.rotation = -40;
  Shape guard = Outlined(RoundRect({-0.2f, -0.18f}, {0.34f, 0.08f}, Palette::Gold, 0.03f), {kInk, 0.03f});
  guard.rotation = -40;
  Shape grip = RoundRect({-0.3f, -0.3f}, {0.07f, 0.18f}, Palette::Wood);
  grip.rotation = -40;
  return {body, band, blade, guard, grip};
}

// Quests: a scroll with ticked lines.
std::vector<Shape> QuestShapes(bool on) {
  Color paper = on ? Palette::PaperLit : Palette::Paper;
  Shape sheet = Outlined(RoundRect({}, {0.56f, 0.7f}, paper, 0.04f), {kInk, 0.045f});
  Shape top = Pill({0, 0.36f}, {0.7f, 0.14f}, Palette::PaperRoll, {kInk, 0.045f});
  Shape bottom = Pill({0, -0.36f}, {0.7f, 0.14f}, Palette::PaperRoll, {kInk, 0.045f});
  std::vector<Shape> s{sheet, top, bottom};
  for (int i = 0; i < 3; ++i) {
    // Rows at y 0.16, 0 and -0.16, which stay between the two rolls (their inner edges are at 0.29
    // and -0.29).
    float y = 0.16f - i * 0.16f;
    s.push_back(Stroke({{-0.17f, y}, {-0.12f, y - 0.05f}, {-0.04f, y + 0.05f}}, 0.05f, Palette::PrimaryEdge,
        Ink::None()));
    s.push_back(RoundRect({0.1f, y}, {0.2f, 0.05f}, Palette::PaperInk, 0.02f));
  }
  return s;
}

// Merchant: a money bag with a coin on it.
std::vector<Shape> MerchantShapes(bool on) {
  Color cloth = on ? Palette::ClothLit : Palette::Cloth;
  Shape bag = Outlined(Disc({0, -0.12f}, {0.74f, 0.62f}, cloth), {kInk, 0.045f});
  Shape neck = Poly({}, {{-0.14f, 0.16f}, {0.14f, 0.16f}, {0.26f, 0.38f}, {-0.26f, 0.38f}}, cloth, {kInk, 0.045f});
  // Hides the seam where the neck's lower edge (y 0.16) runs into the top of the bag (0.19).
  Shape tie = Outlined(RoundRect({0, 0.17f}, {0.34f, 0.08f}, Palette::ClothTie, 0.03f), {kInk, 0.03f});
  Shape coin = Outlined(Disc({0, -0.14f}, {0.3f, 0.3f}, Palette::Gold), {Palette::CoinRim, 0.045f});
  Shape mark = StarShape({0, -0.14f}, 0.16f, 5, 0.5f, Palette::PaleGold, Ink::None());
  return {bag, neck, tie, coin, mark};
}

// Artifacts: a crystal set in a gold amulet.
std::vector<Shape> ArtifactShapes(bool on) {
  Shape chain = RingShape({0, 0.2f}, {0.6f, 0.46f}, 0.1f, Palette::CoinRim, Ink::None());
  chain.thickness = 0.05f;
  Shape setting = Outlined(Disc({0, -0.1f}, {0.66f, 0.66f}, Palette::Gold), {Palette::GoldEdge, 0.045f});
  Color gem = on ? Palette::CrystalLit : Palette::Crystal;
  Shape stone = Poly({}, {{0, 0.2f}, {0.2f, -0.1f}, {0, -0.4f}, {-0.2f, -0.1f}}, gem, {Palette::CrystalEdge, 0.045f});
  Shape shine = Poly({}, {{0, 0.13f}, {0.08f, -0.02f}, {0, -0.06f}, {-0.1f, -0.08f}}, Palette::CrystalShine,
      Ink::None());
  return {chain, setting, stone, shine};
}

// Shop: a treasure chest.
std::vector<Shape> ShopShapes(bool on) {
  Color wood = on ? Palette::WoodLit : Palette::Wood;
  Shape lid = Outlined(RoundRect({0, 0.16f}, {0.8f, 0.3f}, wood, 0.12f), {kInk, 0.045f});
  Shape body = Outlined(RoundRect({0, -0.18f}, {0.8f, 0.42f}, wood, 0.04f), {kInk, 0.045f});
  // Each band is one piece from y -0.38 to 0.32, across body and lid, so it has to follow both in
  // the list.
  Shape bandL = RoundRect({-0.24f, -0.03f}, {0.08f, 0.7f}, Palette::Gold);
  Shape bandR = RoundRect({0.24f, -0.03f}, {0.08f, 0.7f}, Palette::Gold);
  // Covers the strip from y 0.01 to 0.03 where lid and body overlap.
  Shape rim = RoundRect({0, 0.02f}, {0.8f, 0.06f}, Palette::ChestRim);
  Shape lockPlate = Outlined(RoundRect({0, -0.02f}, {0.16f, 0.18f}, Palette::Gold, 0.03f), {Palette::GoldEdge, 0.03f});
  Shape hole = Disc({0, -0.02f}, {0.05f, 0.05f}, kInk);
  return {lid, body, bandL, bandR, rim, lockPlate, hole};
}

// Indexed by menu button, in the same order as kOn and the cases of IconShapes; a reordering has
// to touch all three.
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

// The index is used on the name tables unchecked, so it must be 0 to 4.
SpriteDef Icon(int index, bool on) {
  SpriteDef d;
  d.name = on ? kOn[index] : kOff[index];
  // Goes in before the icon's own shapes, which puts it behind them.
  if (on) d.shapes.push_back(Glow());
  for (Shape& s : IconShapes(index, on)) d.shapes.push_back(s);
  return d;
}
}  // namespace

// An index out of range falls back to the hero icon, so the result is always a usable name and not
// null.
const char* IconOff(int index) { return index >= 0 && index < 5 ? kOff[index] : kOff[0]; }
const char* IconOn(int index) { return index >= 0 && index < 5 ? kOn[index] : kOn[0]; }

void RegisterAll() {
  UiSprites::RegisterAll();
  // FrameNormal is the first sprite registered below, so finding it means an earlier call has
  // already been here. The shared UI sprites are requested on every call, before this check.
  if (lb::Sprites::Has(FrameNormal)) return;
  lb::Sprites::Register(Frame(FrameNormal, Palette::RowBackground, Palette::PanelBorder, Color::Clear()));
  lb::Sprites::Register(Frame(FrameSelected, Palette::RowSelected, Palette::FrameSelectedBorder, Palette::Gold));
  lb::Sprites::Register(Frame(FrameLocked, Palette::LockedFace, Palette::LockedBorder, Color::Clear()));
  lb::Sprites::Register(BarBack());
  lb::Sprites::Register(Panel());
  lb::Sprites::Register(HandleStrip());
  lb::Sprites::Register(ArrowUp());
  lb::Sprites::Register(Lock());
  for (int i = 0; i < 5; ++i) {
    lb::Sprites::Register(Icon(i, false));
    lb::Sprites::Register(Icon(i, true));
  }
}
}  // namespace TabSprites
