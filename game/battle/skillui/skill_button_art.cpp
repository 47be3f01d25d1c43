/*
 * Draws the artwork of the battle buttons from simple shapes and registers it as named sprites.
 * RegisterAll goes through the hero roster, and for each kind Face takes three colours from Of,
 * lays down the disc and puts the shapes from Emblem on top. The pieces shared by the buttons are
 * built in place and go through Add. Shapes are listed from back to front, so their order matters.
 * A face or shared piece whose name is already registered is left alone.
 */
#include "game/battle/skillui/skill_button_art.h"

#include <vector>

#include "engine/render/renderer.h"
#include "game/battle/heroes/hero_data.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace SkillButtonArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;

// Faces are 1 x 1: a disc of radius 0.5 in the kind's colours with its
// emblem drawn over it in a fine ink line.
const Ink kInk{P::Ink, 0.03f};
// The finer line for small parts; kInk outlines the larger bodies.
const Ink kThin{P::Ink, 0.02f};

// main fills the disc, dark gives its rim and gradient, and accent marks the emblem's key parts.
struct Colours {
  Color main, dark, accent;
};

Colours Of(HeroName kind) {
  switch (kind) {
    case HeroName::ARCHER: return {P::ArcherMain, P::ArcherDark, P::ArcherAccent};
    case HeroName::ASSASSIN: return {P::AssassinMain, P::AssassinDark, P::AssassinAccent};
    case HeroName::CYBORG: return {P::CyborgMain, P::CyborgDark, P::CyborgAccent};
    case HeroName::GUNNER: return {P::GunnerMain, P::GunnerDark, P::GunnerAccent};
    case HeroName::MAGE: return {P::MageMain, P::MageDark, P::MageAccent};
    case HeroName::SUMMONER: return {P::SummonerMain, P::SummonerDark, P::SummonerAccent};
    case HeroName::ZEUS: return {P::ZeusMain, P::ZeusDark, P::ZeusAccent};
    case HeroName::VAMPIRE: return {P::VampireMain, P::VampireDark, P::VampireAccent};
    case HeroName::MONK: return {P::MonkMain, P::MonkDark, P::MonkAccent};
    case HeroName::THOR: return {P::ThorMain, P::ThorDark, P::ThorAccent};
    case HeroName::SANTA: return {P::SantaMain, P::SantaDark, P::SantaAccent};
    // The order is turned round here: the disc takes NunAccent and the cross NunMain.
    case HeroName::NUN: return {P::NunAccent, P::NunDark, P::NunMain};
    default: return {P::SteelDark, P::Ink, P::Steel};
  }
}

// Positions are measured from the centre of the face with y pointing up, and a Poly's points are
// offsets from its first argument. An emblem should keep within about 0.45 of the centre to stay
// on the coloured disc: the bolt's top at (0.06, 0.36) is about 0.365 away.
std::vector<Shape> Emblem(HeroName kind, const Colours& c) {
  switch (kind) {
    case HeroName::ARCHER:  // a drawn bow with its arrow
      return {Stroke(Arc({0.1f, 0}, {0.26f, 0.34f}, 100, 260, 14), 0.07f, P::Wood, kThin),
              Stroke({{-0.06f, 0.33f}, {-0.06f, -0.33f}}, 0.025f, P::White, Ink::None()),
              Stroke({{-0.3f, 0}, {0.22f, 0}}, 0.05f, c.accent, kThin),
              Poly({0.3f, 0}, {{-0.1f, 0.09f}, {0.08f, 0}, {-0.1f, -0.09f}}, P::Steel, kThin),
              Poly({-0.3f, 0}, {{-0.06f, 0.07f}, {0.04f, 0}, {-0.06f, -0.07f}}, c.accent, kThin)};
    case HeroName::ASSASSIN:  // twin crossed blades
      // One blade outline is used twice, turned 35 degrees each way. The guards come last so that
      // neither blade covers them.
      return {Rotated(Poly({0, 0}, {{-0.04f, -0.3f}, {0.04f, -0.3f}, {0.03f, 0.24f}, {0, 0.36f}, {-0.03f, 0.24f}},
                           c.accent, kThin), 35),
              Rotated(Poly({0, 0}, {{-0.04f, -0.3f}, {0.04f, -0.3f}, {0.03f, 0.24f}, {0, 0.36f}, {-0.03f, 0.24f}},
                           c.accent, kThin), -35),
              Rotated(Box({0, -0.16f}, {0.2f, 0.05f}, P::Ink, 0.02f, Ink::None()), 35),
              Rotated(Box({0, -0.16f}, {0.2f, 0.05f}, P::Ink, 0.02f, Ink::None()), -35)};
    case HeroName::CYBORG:  // a steel head with its glowing visor
      // The white glint spans y 0.03 to 0.07 and has to stay inside the visor, which spans -0.04
      // to 0.1.
      return {Oval({0, 0}, {0.5f, 0.56f}, P::Steel, kInk),
              Box({0, 0.03f}, {0.46f, 0.14f}, c.accent, 0.06f, kThin),
              Box({-0.1f, 0.05f}, {0.1f, 0.04f}, P::White, 0.02f, Ink::None()),
              Box({0, -0.17f}, {0.2f, 0.05f}, P::SteelDark, 0.02f, Ink::None())};
    case HeroName::GUNNER:  // a long barrel with its muzzle flash
      // The flash is listed first so that the barrel lies over it; its centre at x = 0.28 is just
      // past the barrel's end at 0.25.
      return {StarShape({0.28f, 0.06f}, 0.26f, 7, 0.45f, c.accent, Ink::None()),
              Box({0.0f, 0.06f}, {0.5f, 0.09f}, P::SteelDark, 0.02f, kThin),
              Box({-0.2f, -0.06f}, {0.18f, 0.2f}, P::Wood, 0.04f, kThin),
              Box({-0.08f, -0.05f}, {0.06f, 0.1f}, P::Ink, 0.02f, Ink::None())};
    case HeroName::MAGE:  // a staff with its orb
      // The orb follows the staff because it hides the staff's upper end at (0.08, 0.16).
      return {Stroke({{-0.14f, -0.34f}, {0.08f, 0.16f}}, 0.06f, P::Wood, kThin),
              Oval({0.12f, 0.22f}, {0.24f, 0.24f}, c.accent, kInk),
              Oval({0.08f, 0.26f}, {0.08f, 0.08f}, P::White, Ink::None()),
              StarShape({-0.2f, 0.2f}, 0.12f, 4, 0.35f, P::Spark, Ink::None())};
    case HeroName::SUMMONER: {  // three floating souls
      std::vector<Shape> s;
      // Each soul is the same three shapes moved to its anchor. The middle one at (0.02, 0.16)
      // gets its eyes at (-0.01, 0.18) and (0.05, 0.18).
      const Vec2 at[3] = {{-0.2f, -0.06f}, {0.02f, 0.16f}, {0.2f, -0.1f}};
      for (Vec2 p : at) {
        s.push_back(Poly(p, {{-0.09f, 0}, {0, 0.11f}, {0.09f, 0}, {0.03f, -0.14f}, {-0.03f, -0.1f}}, c.accent, kThin));
        s.push_back(Oval(p + Vec2{-0.03f, 0.02f}, {0.03f, 0.04f}, P::Ink, Ink::None()));
        s.push_back(Oval(p + Vec2{0.03f, 0.02f}, {0.03f, 0.04f}, P::Ink, Ink::None()));
      }
      return s;
    }
    case HeroName::ZEUS:  // a lightning bolt
      // One closed outline, walked from the upper tip down the left side to the lower tip and back
      // up the right.
      return {Poly({0, 0}, {{0.06f, 0.36f}, {-0.18f, -0.02f}, {-0.02f, -0.02f}, {-0.1f, -0.36f}, {0.18f, 0.06f},
                            {0.02f, 0.06f}},
                   c.accent, kInk)};
    case HeroName::VAMPIRE:  // a black cape collar with two fangs
      // Both fangs share the same points and differ only in their anchor: the left one runs from x
      // = -0.09 to -0.03 and ends in a tip at (-0.06, -0.17).
      return {Poly({0, 0.02f}, {{-0.34f, 0.2f}, {0, 0.02f}, {0.34f, 0.2f}, {0.22f, -0.22f}, {0, -0.3f}, {-0.22f, -0.22f}},
                   c.dark, kThin),
              Oval({0, -0.06f}, {0.3f, 0.2f}, P::PaleSkin, kThin),
              Poly({-0.06f, -0.08f}, {{-0.03f, 0}, {0.03f, 0}, {0, -0.09f}}, P::White, kThin),
              Poly({0.06f, -0.08f}, {{-0.03f, 0}, {0.03f, 0}, {0, -0.09f}}, P::White, kThin),
              Oval({0, 0.22f}, {0.1f, 0.06f}, c.accent, Ink::None())};
    case HeroName::MONK:  // a banded staff across a prayer bead
      // The gold bands sit on the staff's line, which climbs 0.26 over 0.3 and so reaches about y
      // = 0.173 at x = 0.2. If the staff moves, both bands must move with it.
      return {Oval({0, 0}, {0.3f, 0.3f}, c.accent, kInk),
              Stroke({{-0.3f, -0.26f}, {0.3f, 0.26f}}, 0.07f, P::Wood, kThin),
              Rotated(Box({-0.2f, -0.17f}, {0.05f, 0.11f}, P::Gold, 0.01f, kThin), -49),
              Rotated(Box({0.2f, 0.17f}, {0.05f, 0.11f}, P::Gold, 0.01f, kThin), -49)};
    case HeroName::THOR:  // a red cape behind the hammer
      // The handle reaches up to y = 0.06 and the head starts at 0.04, so the overlap leaves no
      // gap between them.
      return {Poly({0, 0}, {{-0.3f, 0.22f}, {0.3f, 0.22f}, {0.2f, -0.3f}, {-0.2f, -0.3f}}, c.accent.WithAlpha(0.9f),
                   Ink::None()),
              Box({0, -0.12f}, {0.07f, 0.36f}, P::Wood, 0.02f, kThin),
              Box({0, 0.14f}, {0.44f, 0.2f}, P::Steel, 0.04f, kInk),
              Box({0, 0.14f}, {0.08f, 0.2f}, P::SteelDark, 0.01f, Ink::None())};
    case HeroName::SANTA:  // a full sack tied with a ribbon
      // The sack's top at y = 0.17 runs into the neck, which starts at 0.16, and the ribbon from
      // 0.125 to 0.175 covers the join.
      return {Oval({0, -0.06f}, {0.5f, 0.46f}, P::White, kInk), Poly({0, 0.22f}, {{-0.1f, -0.06f}, {0.1f, -0.06f}, {0.14f, 0.08f}, {-0.14f, 0.08f}}, P::White, kThin),
              Box({0, 0.15f}, {0.2f, 0.05f}, c.main, 0.02f, kThin),
              StarShape({0.06f, -0.08f}, 0.16f, 5, 0.45f, P::Gold, Ink::None())};
    case HeroName::NUN:  // a halo over a cross
      // The upright ends at y = 0.13, just under the halo's lower edge at about 0.15, so the two
      // stay apart.
      return {RingShape({0, 0.22f}, {0.42f, 0.14f}, 0.04f, P::Gold, Ink::None()),
              Box({0, -0.08f}, {0.09f, 0.42f}, c.accent, 0.02f, kThin),
              Box({0, 0.02f}, {0.3f, 0.09f}, c.accent, 0.02f, kThin)};
    // An empty list is a valid emblem: the face is then the bare disc.
    default:
      return {};
  }
}

lb::SpriteDef Face(HeroName kind) {
  const Colours c = Of(kind);
  // The coloured disc is 0.9 wide and raised by 0.02, so the dark rim shows 0.03 at the top and
  // 0.07 at the bottom, like a shaded lower edge. The faint white gloss goes under the emblem.
  std::vector<Shape> s{Oval({0, 0}, {1, 1}, c.dark, Ink::None()),
                       Graded(Oval({0, 0.02f}, {0.9f, 0.9f}, Lighter(c.main, 0.15f), Ink::None()), c.dark),
                       Oval({-0.12f, 0.22f}, {0.42f, 0.22f}, P::White.WithAlpha(0.18f), Ink::None())};
  // The loop keeps the temporary list alive, so its shapes can be moved out instead of copied.
  for (Shape& e : Emblem(kind, c)) s.push_back(std::move(e));
  return Sprite(FaceName(kind), {1, 1}, std::move(s));
}

// The first sprite registered under a name stays; a later one is dropped.
void Add(lb::SpriteDef def) {
  if (!lb::Sprites::Has(def.name)) lb::Sprites::Register(std::move(def));
}
}  // namespace

std::string FaceName(HeroName kind) { return std::string("skill_button_") + HeroAssets::Key(kind); }

void RegisterAll() {
  UiSprites::RegisterAll();
  // The check comes before Face, so a known face is not built again, whereas the pieces below are
  // built first and then dropped by Add.
  for (HeroName kind : HeroAssets::kRosterOrder)
    if (!lb::Sprites::Has(FaceName(kind))) lb::Sprites::Register(Face(kind));

  // A slot with no hero: a sunken grey disc with a padlock.
  Add(Sprite(kLock, {1, 1},
             {Oval({0, 0}, {1, 1}, Darker(Palette::Disabled, 0.35f), Ink::None()),
              Oval({0, 0}, {0.88f, 0.88f}, Palette::Disabled, Ink::None()),
              RingShape({0, 0.08f}, {0.26f, 0.32f}, 0.06f, Palette::DisabledText, kThin),
              Box({0, -0.08f}, {0.38f, 0.28f}, Palette::DisabledText, 0.05f, kThin),
              Oval({0, -0.06f}, {0.07f, 0.07f}, Darker(Palette::Disabled, 0.35f), Ink::None())}));
  // Nothing is filled here, so what lies under the border shows through the middle.
  Add(Sprite(kBorder, {1, 1},
             {RingShape({0, 0}, {0.98f, 0.98f}, 0.07f, Palette::PanelBorder, Ink{P::Ink, 0.015f}),
              RingShape({0, 0}, {0.86f, 0.86f}, 0.015f, P::White.WithAlpha(0.35f), Ink::None())}));
  Add(Sprite(kRing, {1, 1}, {RingShape({0, 0}, {0.96f, 0.96f}, 0.1f, P::White, Ink::None())}));
  // The disc is only a quarter opaque, so what lies under the glow stays visible inside the bright
  // rim.
  Add(Sprite(kGlow, {1, 1},
             {Oval({0, 0}, {1, 1}, P::White.WithAlpha(0.25f), Ink::None()),
              RingShape({0, 0}, {0.94f, 0.94f}, 0.08f, P::White.WithAlpha(0.9f), Ink::None())}));
  // The white core is listed second so that it stays bright over the star.
  Add(Sprite(kCast, {1, 1},
             {StarShape({0, 0}, 1, 10, 0.55f, P::GoldLight.WithAlpha(0.85f), Ink::None()),
              Oval({0, 0}, {0.5f, 0.5f}, P::White.WithAlpha(0.7f), Ink::None())}));
  Add(Sprite(kMarker, {1, 1},
             {Oval({0, 0}, {1, 1}, P::White, Ink{P::Ink, 0.15f}), Oval({0, 0}, {0.4f, 0.4f}, P::Warning, Ink::None())}));
  // The death overlay's sign: a small skull.
  Add(Sprite(kSkull, {1, 1},
             {Oval({0, 0.08f}, {0.7f, 0.62f}, P::White, kInk), Box({0, -0.22f}, {0.36f, 0.22f}, P::White, 0.05f, kInk),
              Oval({-0.14f, 0.06f}, {0.17f, 0.2f}, P::Ink, Ink::None()),
              Oval({0.14f, 0.06f}, {0.17f, 0.2f}, P::Ink, Ink::None()),
              Poly({0, -0.1f}, {{-0.05f, -0.03f}, {0.05f, -0.03f}, {0, 0.05f}}, P::Ink, Ink::None())}));
}

}  // namespace SkillButtonArt
