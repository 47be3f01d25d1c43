/*
 * Draws the widgets' sprites from shapes in code and registers them by name. Each builder lists
 * its shapes back to front, in units where a square sprite is 1 by 1, centred on the origin with y
 * pointing up. RegisterAll is the entry point: it sets up the common sprites, then hands each
 * builder's result to lb::Sprites. The builders keep no state, so their order there is free,
 * except that the lit star comes first because its presence marks the set as done.
 */
#include "game/core/ui/widgets/widget_sprites.h"

#include "engine/render/renderer.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace WidgetSprites {
namespace {
using namespace ShapeKit;
using lb::SpriteDef;
namespace P = Palette;

SpriteDef Star(const char* name, Color fill, Color outline) {
  Shape s = StarShape({}, 1, 5, 0.48f, fill, {outline, 0.07f});
  // A fill with zero alpha skips the gradient, which would otherwise blend in a visible shade;
  // only the outline is then left to show.
  if (fill.a > 0) s = Graded(s, Color::Lerp(fill, P::CoinShade, 0.7f));
  return Sprite(name, {1, 1}, {s});
}

SpriteDef Track() {
  // The corner radius 0.25 is half the height 0.5, which makes the ends half circles. Change the
  // two together.
  return Sliced(SwitchTrack, {1, 0.5f}, 0.25f,
                {Box({}, {1, 0.5f}, P::BarTrack, 0.25f, {P::PanelBorder, 0.04f})});
}

SpriteDef Knob() {
  // The white disc is smaller and sits 0.03 higher, so the rim shows 0.05 at the top and 0.11 at
  // the bottom, like a shadow.
  return Sprite(SwitchKnob, {1, 1}, {Disc({}, {1, 1}, P::KnobRim), Disc({0, 0.03f}, {0.84f, 0.84f}, P::White)});
}

// A calendar leaf with a "7": the daily login.
SpriteDef Calendar() {
  Shape ring = RoundRect({-0.22f, 0.38f}, {0.08f, 0.2f}, P::PanelBorder, 0.04f);
  // The second ring is a copy with only its offset mirrored, so a change to the first one's size
  // or colour carries over.
  Shape ringR = ring;
  ringR.offset = {0.22f, 0.38f};
  Shape day = Letter({0, -0.14f}, 0.46f, "7", P::PanelBackground, Ink::None());
  day.size = {0.5f, 0.46f};
  return Sprite(IconDailyLogin, {1, 1},
                {Box({0, -0.06f}, {0.84f, 0.8f}, P::White, 0.1f, {P::PanelBorder, 0.05f}),
                 RoundRect({0, 0.26f}, {0.84f, 0.22f}, P::Warning, 0.08f), ring, ringR, day});
}

// A wrapped gift: the starter pack.
SpriteDef Gift() {
  const Ink edge{Darker(P::Gem, 0.45f), 0.05f};
  // The bows mirror each other: both x and the angle change sign. They come last in the list to
  // lie over the ribbon, which itself must follow the box and the lid to cross both.
  Shape bowL = Rotated(Disc({-0.14f, 0.36f}, {0.3f, 0.2f}, P::Gold), 25);
  Shape bowR = Rotated(Disc({0.14f, 0.36f}, {0.3f, 0.2f}, P::Gold), -25);
  return Sprite(IconStarterPack, {1, 1},
                {Box({0, -0.16f}, {0.76f, 0.56f}, P::Gem, 0.06f, edge),
                 Box({0, 0.18f}, {0.88f, 0.2f}, Lighter(P::Gem, 0.2f), 0.05f, edge),
                 RoundRect({0, -0.06f}, {0.14f, 0.78f}, P::Gold), bowL, bowR});
}

// A chevron pointing down (rotation 0) or up (180).
SpriteDef Chevron(const char* name, float rotation) {
  std::vector<Vec2> points{{-0.4f, 0.2f}, {-0.24f, 0.34f}, {0, 0.08f}, {0.24f, 0.34f}, {0.4f, 0.2f}, {0, -0.24f}};
  // Turning by 180 moves the tip from (0, -0.24) to (0, 0.24), so one point list serves both
  // arrows.
  if (rotation != 0)
    for (Vec2& p : points) p = p.Rotated(rotation);
  return Sprite(name, {1, 1}, {Poly({}, std::move(points), P::White, {P::TextOutline, 0.05f})});
}

// An upward arrow (white, tinted by colour fields) for level-ups.
SpriteDef Arrow(const char* name, Color color) {
  return Sprite(name, {1, 1},
                {Graded(Poly({},
                             {{0, 0.48f}, {-0.4f, 0.04f}, {-0.16f, 0.04f}, {-0.16f, -0.46f}, {0.16f, -0.46f},
                              {0.16f, 0.04f}, {0.4f, 0.04f}},
                             color, {P::TextOutline, 0.05f}),
                        Lighter(color, 0.45f))});
}
}  // namespace

void RegisterAll() {
  UiSprites::RegisterAll();
  // StarOn stands for the whole set, so sprites added below need no check of their own. The common
  // set's call sits above this test and runs every time.
  if (lb::Sprites::Has(StarOn)) return;
  lb::Sprites::Register(Star(StarOn, P::Gold, P::WarningSignEdge));
  lb::Sprites::Register(Star(StarOff, P::StarOff, P::Ink));
  lb::Sprites::Register(Track());
  lb::Sprites::Register(Knob());
  lb::Sprites::Register(UiSprites::ButtonFace(ButtonMax, P::PanelBorder, P::MaxEdge));
  lb::Sprites::Register(UiSprites::ButtonFace(ButtonEvolve, P::Evolve, P::EvolveEdge));
  lb::Sprites::Register(Calendar());
  lb::Sprites::Register(Gift());
  lb::Sprites::Register(Chevron(ArrowExpand, 0));
  lb::Sprites::Register(Chevron(ArrowCollapse, 180));
  lb::Sprites::Register(Arrow(LevelUpArrowHero, DefaultValue::HERO_UI_COLOR));
  lb::Sprites::Register(Arrow(LevelUpArrowWeapon, DefaultValue::WEAPON_UI_COLOR));
}

}  // namespace WidgetSprites
