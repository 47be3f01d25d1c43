/*
 * Composes the UI sprites from layered shapes and enters them in the sprite registry. The helpers
 * only return a SpriteDef; RegisterAll gives them their names and palette colours and does the
 * registering. Shapes are listed back to front, so a later one covers an earlier one, and they are
 * placed around the centre of the sprite with y pointing up. ButtonFace stands outside the unnamed
 * namespaces because other code may build faces too; what it returns still has to be registered by
 * its caller.
 */
#include "game/core/ui/ui_sprites.h"

#include "engine/render/renderer.h"
#include "game/core/ui/kit/shape_kit.h"

namespace UiSprites {
namespace {
using namespace ShapeKit;
using lb::SpriteDef;
namespace P = Palette;

// A sliced panel of 1 x 1 units: a rounded body with an inner border line.
SpriteDef PanelSprite(const char* name, Color fill, Color border, float corner) {
  // The border is the rim left uncovered by the smaller body: (1 - 0.92) / 2 = 0.04 on each side.
  // The inner corner is 0.04 tighter so that the rim keeps its width round the bend. For a corner
  // of 0.16 the inner one is 0.12 and the slice margin 0.20, which keeps the curve out of the
  // stretched middle.
  return Sliced(name, {1, 1}, corner + 0.04f,
                {RoundRect({}, {1, 1}, border, corner), RoundRect({}, {1 - 0.08f, 1 - 0.08f}, fill, corner - 0.04f)});
}

}  // namespace

SpriteDef ButtonFace(const char* name, Color face, Color edge) {
  // The face is 0.9 high and raised by 0.05, so it spans y -0.4 to 0.5: flush with the top, with
  // 0.1 of the edge colour showing at the bottom.
  return Sliced(name, {1, 1}, 0.3f,
                {RoundRect({}, {1, 1}, edge, 0.26f),
                 Graded(RoundRect({0, 0.05f}, {1, 0.9f}, face, 0.26f), Color::Lerp(face, edge, 0.25f))});
}

namespace {
SpriteDef Capsule(const char* name, Color fill, Color outline) {
  // A fully transparent outline gets width 0, which is how BarFill ends up with no line. The
  // radius of 0.2 is half the height, so the ends are half circles.
  Ink ink{outline, outline.a > 0 ? 0.04f : 0};
  return Sliced(name, {1, 0.4f}, 0.2f, {Outlined(RoundRect({}, {1, 0.4f}, fill, 0.2f), ink)});
}

SpriteDef Coin() {
  // The inner disc of 0.8 leaves a rim 0.1 wide.
  return Sprite(IconGold, {1, 1},
                {Disc({}, {1, 1}, P::CoinRim), Graded(Disc({}, {0.8f, 0.8f}, P::Gold), P::CoinShade),
                 StarShape({}, 0.42f, 5, 0.5f, P::PaleGold, Ink::None())});
}

SpriteDef GemIcon(const char* name, Color color) {
  // Gem and crystal share this cut and differ only in colour; outline and highlight are derived
  // from it, so a new colour needs no further choices.
  return Sprite(name, {1, 1},
                {Poly({}, {{-0.45f, 0.15f}, {-0.25f, 0.42f}, {0.25f, 0.42f}, {0.45f, 0.15f}, {0, -0.45f}}, color,
                      {Darker(color, 0.45f), 0.05f}),
                 Poly({}, {{-0.25f, 0.15f}, {-0.12f, 0.36f}, {0.05f, 0.36f}, {-0.05f, 0.15f}}, Lighter(color, 0.6f),
                      Ink::None())});
}

SpriteDef EnergyIcon() {
  return Sprite(IconEnergy, {1, 1},
                {Poly({},
                      {{0.1f, 0.48f}, {-0.3f, -0.04f}, {-0.02f, -0.04f}, {-0.12f, -0.48f}, {0.3f, 0.08f}, {0.02f,
                          0.08f}},
                      P::Energy, {P::EnergyEdge, 0.05f})});
}

SpriteDef LanternEmblem() {
  Shape body = Graded(Box({0, -0.02f}, {0.46f, 0.6f}, P::LanternGlass, 0.12f, {P::PanelBorder, 0.05f}), P::Gold);
  // The order matters: the glow lies behind everything, the glass covers the lower edge of the
  // cap, and the foot covers the lower edge of the glass. The ring reaches y 0.5 + 0.15 = 0.65,
  // exactly the top of the 1.3 high sprite.
  return Sprite(Lantern, {1, 1.3f},
                {Disc({0, -0.05f}, {1.0f, 1.0f}, P::Gold.WithAlpha(0.25f)),
                 RingShape({0, 0.5f}, {0.3f, 0.3f}, 0.06f, P::PanelBorder, Ink::None()),
                 RoundRect({0, 0.34f}, {0.56f, 0.14f}, P::PanelBorder, 0.05f), body,
                 Disc({0, -0.04f}, {0.16f, 0.28f}, P::LanternFlame),
                 RoundRect({0, -0.36f}, {0.56f, 0.12f}, P::PanelBorder, 0.05f)});
}

// Red with the style sheet's white ring and a small shine.
SpriteDef RedDotSprite() {
  return Sprite(RedDot, {1, 1}, {Disc({}, {1, 1}, P::White), Disc({}, {0.84f, 0.84f}, P::RedDot),
                                   Disc({-0.14f, 0.18f}, {0.26f, 0.16f}, P::RedDotShine)});
}

// A red disc with a white ring and a white cross.
SpriteDef CloseCross() {
  Shape bar = RoundRect({}, {0.5f, 0.12f}, P::White, 0.05f);
  // The white disc shows as a ring 0.08 wide; the cross is one bar drawn twice, turned 45 degrees
  // each way.
  return Sprite(Close, {1, 1},
                {Disc({}, {1, 1}, P::White), Graded(Disc({}, {0.84f, 0.84f}, P::CloseFace), P::CloseFaceDark),
                 Rotated(bar, 45), Rotated(bar, -45)});
}

// A video screen with a play mark, struck through: no video to show.
SpriteDef NoVideo() {
  // The strike is longer than the sprite is wide, but at 35 degrees it covers only about 1.13 of
  // the 1.2 units.
  return Sprite(IconNoVideo, {1.2f, 1},
                {Graded(Box({}, {1.1f, 0.78f}, P::Secondary, 0.12f, {P::White, 0.05f}), P::SecondaryEdge),
                 Poly({}, {{-0.14f, 0.2f}, {-0.14f, -0.2f}, {0.22f, 0}}, P::White, Ink::None()),
                 Rotated(Box({}, {1.3f, 0.11f}, P::Warning, 0.05f, {P::White, 0.03f}), -35)});
}

// A warning triangle with an exclamation mark.
SpriteDef WarningSign() {
  return Sprite(IconWarning, {1, 1},
                {Poly({}, {{-0.5f, -0.42f}, {0.5f, -0.42f}, {0, 0.46f}}, P::Gold, {P::WarningSignEdge, 0.05f}),
                 Letter({0, -0.1f}, 0.5f, "!", P::TextOutline, Ink::None())});
}

SpriteDef DiscSprite() { return Sprite(Round, {1, 1}, {Disc({}, {1, 1}, P::White)}); }
}  // namespace

void RegisterAll() {
  // Panel stands for the whole set: once it is registered, later calls return here. A new sprite
  // belongs below this line, and no other code may register Panel first, or the rest would be
  // skipped.
  if (lb::Sprites::Has(Panel)) return;
  lb::Sprites::Register(PanelSprite(Panel, P::PanelBackground, P::PanelBorder, 0.16f));
  lb::Sprites::Register(PanelSprite(Row, P::RowBackground, P::PanelBorder, 0.12f));
  lb::Sprites::Register(PanelSprite(RowSelected, P::RowSelected, P::PanelBorder, 0.12f));
  lb::Sprites::Register(ButtonFace(ButtonPrimary, P::Primary, P::PrimaryEdge));
  lb::Sprites::Register(ButtonFace(ButtonSecondary, P::Secondary, P::SecondaryEdge));
  lb::Sprites::Register(ButtonFace(ButtonDisabled, P::Disabled, P::DisabledEdge));
  lb::Sprites::Register(Capsule(BarBack, P::BarTrack, P::PanelBorder));
  lb::Sprites::Register(Capsule(BarFill, P::White, Color::Clear()));
  lb::Sprites::Register(DiscSprite());
  lb::Sprites::Register(RedDotSprite());
  lb::Sprites::Register(LanternEmblem());
  lb::Sprites::Register(Coin());
  lb::Sprites::Register(GemIcon(IconGem, P::Gem));
  lb::Sprites::Register(GemIcon(IconCrystal, P::Crystal));
  lb::Sprites::Register(EnergyIcon());
  lb::Sprites::Register(CloseCross());
  lb::Sprites::Register(NoVideo());
  lb::Sprites::Register(WarningSign());
}

}  // namespace UiSprites
