/*
 * Describes projectiles as lists of flat shapes and turns them into named sprite definitions. The
 * shape functions pick the drawing for a hero kind or a pack theme; the public builders pair the
 * list with a name and a size, and RegisterAll hands the results to the sprite registry. Shapes
 * are listed back to front and drawn flying along +x, so tails lie at negative x. Unknown kinds,
 * themes and forms throw std::invalid_argument instead of giving a blank sprite.
 */
#include "game/battle/art/bullet_art.h"

#include <stdexcept>

#include "engine/render/renderer.h"
#include "game/battle/art/dragon_art.h"
#include "game/battle/art/hero_art.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace BulletArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
using BattleArt::PackTheme;

// One fixed width for small and large shots alike: 0.016 is about a sixth of a core 0.1 across.
const Ink kInk{P::Ink, 0.016f};

// A glowing ball with a tapering tail behind it.
std::vector<Shape> Comet(float r, Color core, Color glow, Color tail) {
  // The tail's tip lies 3.2 r behind the centre and its base is 1.8 r high, narrower than the
  // core's 2 r, so the core hides where the tail begins. With r = 0.05 the core is 0.1 across, the
  // glow 0.14 and the tip sits at x = -0.16. The white highlight comes last, or the core would
  // cover it.
  return {Poly({0, 0}, {{0, r * 0.9f}, {-r * 3.2f, 0}, {0, -r * 0.9f}}, tail, Ink::None()),
          Oval({0, 0}, {r * 2.8f, r * 2.8f}, glow, Ink::None()), Oval({0, 0}, {r * 2, r * 2}, core, kInk),
          Oval({r * 0.25f, r * 0.3f}, {r * 0.7f, r * 0.6f}, P::White, Ink::None())};
}

// A kind without a case ends at the throw below, so a new kind in HeroArt::kHeroes needs a drawing
// here before RegisterAll can finish.
std::vector<Shape> HeroShapes(HeroName hero) {
  switch (hero) {
    case HeroName::ARCHER:
      return {Stroke({{-0.18f, 0}, {0.12f, 0}}, 0.022f, P::Wood, kInk),
              Poly({0.12f, 0}, {{0, 0.035f}, {0.07f, 0}, {0, -0.035f}}, P::Steel, kInk),
              Poly({-0.16f, 0}, {{0, 0}, {-0.05f, 0.05f}, {0.04f, 0.0f}, {-0.05f, -0.05f}}, P::ArcherAccent, kInk)};
    case HeroName::ASSASSIN:
      return {Rotated(StarShape({0, 0}, 0.2f, 4, 0.3f, P::Steel, kInk), 20), Oval({0, 0}, {0.04f, 0.04f}, P::AssassinMain, Ink::None())};
    case HeroName::CYBORG:
      return {Pill({-0.05f, 0}, {0.34f, 0.1f}, P::CyborgAccent.WithAlpha(0.35f), Ink::None()),
              Pill({-0.04f, 0}, {0.3f, 0.05f}, P::CyborgAccent, kInk), Pill({-0.02f, 0}, {0.22f, 0.02f}, P::White, Ink::None())};
    case HeroName::GUNNER:
      return {Poly({0, 0}, {{0.0f, 0.03f}, {-0.22f, 0.015f}, {-0.22f, -0.015f}, {0.0f, -0.03f}}, P::LanternGlass.WithAlpha(0.6f), Ink::None()),
              Pill({0.02f, 0}, {0.1f, 0.055f}, P::GunnerAccent, kInk)};
    case HeroName::MAGE: {  // an arcane orb with a four-point glint
      std::vector<Shape> s = Comet(0.05f, P::ArcaneOrb, P::ArcaneGlow.WithAlpha(0.4f), P::MageMain.WithAlpha(0.55f));
      s.push_back(StarShape({0, 0}, 0.09f, 4, 0.25f, P::White.WithAlpha(0.9f), Ink::None()));
      return s;
    }
    case HeroName::SUMMONER:  // a floating soul: a wisp with a wavy tail and two eyes
      // The tail's blunt front ends at x = 0.02, the centre of the face, so the face drawn after
      // it hides the seam.
      return {Poly({0, 0}, {{0.02f, 0.05f}, {-0.08f, 0.045f}, {-0.13f, 0.015f}, {-0.19f, 0.03f}, {-0.15f, -0.005f},
                            {-0.2f, -0.035f}, {-0.09f, -0.04f}, {0.02f, -0.05f}},
                   P::SoulWisp.WithAlpha(0.55f), Ink::None()),
              Oval({0.02f, 0}, {0.11f, 0.1f}, P::SoulFace, {P::SummonerDark, 0.012f}),
              Oval({0.04f, 0.012f}, {0.016f, 0.026f}, P::SummonerDark, Ink::None()),
              Oval({0.01f, 0.012f}, {0.016f, 0.026f}, P::SummonerDark, Ink::None())};
    case HeroName::ZEUS:
      return {Poly({0, 0}, {{-0.2f, 0.02f}, {-0.06f, 0.06f}, {-0.08f, 0.01f}, {0.14f, 0.02f}, {0.0f, -0.05f}, {0.02f, -0.01f}, {-0.2f, -0.03f}},
                   P::Gold, kInk)};
    case HeroName::VAMPIRE:  // a crimson bat, wings spread, flying head first
      // The wings mirror each other across the x axis: each y of the second, its pivot included,
      // is the first's with the sign turned. Change one and the other has to follow, or the bat
      // flies lopsided.
      return {Poly({0, 0.01f}, {{0.0f, 0.0f}, {-0.05f, 0.09f}, {-0.09f, 0.05f}, {-0.13f, 0.075f}, {-0.14f, 0.02f}, {-0.06f, -0.01f}},
                   P::VampireMain, kInk),
              Poly({0, -0.01f}, {{0.0f, 0.0f}, {-0.05f, -0.09f}, {-0.09f, -0.05f}, {-0.13f, -0.075f}, {-0.14f, -0.02f}, {-0.06f, 0.01f}},
                   P::VampireMain, kInk),
              Oval({-0.005f, 0}, {0.1f, 0.05f}, P::VampireDark, kInk),
              Poly({0.04f, 0}, {{0, 0.025f}, {0.015f, 0.04f}, {0.012f, 0.012f}}, P::VampireDark, Ink::None()),
              Oval({0.03f, 0.008f}, {0.012f, 0.012f}, P::VampireAccent, Ink::None()),
              Oval({0.03f, -0.008f}, {0.012f, 0.012f}, P::VampireAccent, Ink::None())};
    case HeroName::MONK:
      return {RingShape({0, 0}, {0.16f, 0.16f}, 0.03f, P::MageAccent, kInk), Oval({0, 0}, {0.08f, 0.08f}, P::MonkHalo.WithAlpha(0.8f), Ink::None())};
    case HeroName::THOR:
      // The handle is drawn upright and then turned a quarter turn, so that it lies along the
      // flight line.
      return {Rotated(Stroke({{0, -0.02f}, {0, -0.14f}}, 0.03f, P::Wood, kInk), -90),
              Graded(Box({0.0f, 0}, {0.12f, 0.18f}, P::Steel, 0.02f, kInk), P::SteelDark),
              Stroke({{-0.2f, 0.06f}, {-0.08f, 0.06f}}, 0.015f, P::Ice.WithAlpha(0.8f), Ink::None()),
              Stroke({{-0.22f, -0.05f}, {-0.08f, -0.05f}}, 0.015f, P::Ice.WithAlpha(0.8f), Ink::None())};
    case HeroName::SANTA:
      // The present's top edge is at y = 0.07 and the bow loops reach down to 0.085 - 0.02 =
      // 0.065, so they touch the box instead of floating above it.
      return {Box({0, 0}, {0.16f, 0.14f}, P::Primary, 0.02f, kInk), Box({0, 0}, {0.035f, 0.14f}, P::Warning, 0, Ink::None()),
              Box({0, 0}, {0.16f, 0.035f}, P::Warning, 0, Ink::None()),
              Oval({-0.03f, 0.085f}, {0.06f, 0.04f}, P::Warning, kInk), Oval({0.03f, 0.085f}, {0.06f, 0.04f}, P::Warning, kInk)};
    case HeroName::NUN:
      return {Oval({0, 0}, {0.2f, 0.2f}, P::GoldLight.WithAlpha(0.35f), Ink::None()),
              Box({0, 0}, {0.035f, 0.13f}, P::Gold, 0.008f, kInk), Box({0.0f, 0.02f}, {0.1f, 0.035f}, P::Gold, 0.008f, kInk)};
    default: break;
  }
  throw std::invalid_argument("no hero kind " + std::to_string(static_cast<int>(hero)));
}

// Has no default case, so a compiler that warns about unhandled enum values can point at a theme
// without a drawing. ThemeKey answers "unknown" for a stray value; the throw here keeps a shot of
// that name from being built.
std::vector<Shape> EnemyShapes(PackTheme theme) {
  switch (theme) {
    case PackTheme::NORMAL:  // a spore
      return {Oval({0, 0}, {0.16f, 0.16f}, P::Spore.WithAlpha(0.3f), Ink::None()), Oval({0, 0}, {0.1f, 0.1f}, P::SporeCore, kInk),
              Oval({0.015f, 0.02f}, {0.03f, 0.03f}, P::White, Ink::None())};
    case PackTheme::EGYPT:  // a cursed scarab flame
      return Comet(0.045f, P::ScarabFlame, P::ScarabFlame.WithAlpha(0.3f), P::ScarabTail.WithAlpha(0.5f));
    case PackTheme::PIRATE:  // a cannonball
      return {Poly({0, 0}, {{0, 0.05f}, {-0.16f, 0}, {0, -0.05f}}, P::CannonSmoke.WithAlpha(0.5f), Ink::None()),
              Oval({0, 0}, {0.12f, 0.12f}, P::Cannonball, kInk), Oval({0.02f, 0.02f}, {0.03f, 0.03f}, P::CannonballShine, Ink::None())};
    case PackTheme::CHESS:  // a tumbling red disc
      return {Oval({0, 0}, {0.13f, 0.13f}, P::ChessDisc, kInk), RingShape({0, 0}, {0.08f, 0.08f}, 0.015f, P::ChessDiscRing, Ink::None())};
    case PackTheme::MARVAL:  // a laser bolt
      return {Pill({0, 0}, {0.26f, 0.08f}, P::LaserGlow.WithAlpha(0.35f), Ink::None()), Pill({0, 0}, {0.22f, 0.045f}, P::Laser, kInk),
              Pill({0.01f, 0}, {0.14f, 0.015f}, P::White, Ink::None())};
    case PackTheme::PREHISTORIC:  // a thrown rock
      return {Poly({0, 0}, {{-0.06f, -0.05f}, {0.05f, -0.06f}, {0.07f, 0.02f}, {0.01f, 0.07f}, {-0.07f, 0.03f}}, P::Rock, kInk),
              Oval({0.01f, 0.02f}, {0.04f, 0.025f}, P::RockShine, Ink::None())};
    case PackTheme::ALIEN:  // a green plasma ring
      return {Oval({0, 0}, {0.18f, 0.18f}, P::Plasma.WithAlpha(0.3f), Ink::None()), RingShape({0, 0}, {0.13f, 0.13f}, 0.035f, P::Plasma, kInk),
              Oval({0, 0}, {0.05f, 0.05f}, P::White, Ink::None())};
    case PackTheme::POOL_PARTY:  // a water squirt
      return {Poly({0, 0}, {{0.05f, 0.045f}, {-0.18f, 0.0f}, {0.05f, -0.045f}}, P::Squirt.WithAlpha(0.6f), Ink::None()),
              Oval({0.03f, 0}, {0.1f, 0.09f}, P::SquirtDrop, kInk), Oval({0.045f, 0.02f}, {0.03f, 0.025f}, P::White, Ink::None())};
  }
  throw std::invalid_argument("no pack theme " + std::to_string(static_cast<int>(theme)));
}

}  // namespace

std::string HeroBulletName(HeroName hero) { return std::string("bullet_") + HeroArt::HeroKey(hero); }
std::string EnemyBulletName(PackTheme theme) { return std::string("bullet_enemy_") + BattleArt::ThemeKey(theme); }
// Forms count from 0 but the names from 1: form 0 gives bullet_weapon1 and form 4 gives
// bullet_weapon5. The range is checked in Fireball, not here.
std::string FireballName(int form) { return "bullet_weapon" + std::to_string(form + 1); }

lb::SpriteDef HeroBullet(HeroName hero) { return Sprite(HeroBulletName(hero), {0.4f, 0.2f}, HeroShapes(hero)); }
lb::SpriteDef EnemyBullet(PackTheme theme) { return Sprite(EnemyBulletName(theme), {0.3f, 0.2f}, EnemyShapes(theme)); }
// Uses the Egypt shot's measurements with other colours. Its name is a constant because it belongs
// to no theme.
lb::SpriteDef EnemyDefaultBullet() {
  return Sprite(kEnemyDefault, {0.3f, 0.2f}, Comet(0.045f, P::EnemyShot, P::EnemyShot.WithAlpha(0.3f), P::FlameDark.WithAlpha(0.5f)));
}

// The range check has to come before form indexes the two colour tables. Both hold five entries
// and must grow together with DragonArt::kForms, since RegisterAll asks for each form below that
// number.
lb::SpriteDef Fireball(int form) {
  if (form < 0 || form >= DragonArt::kForms) throw std::invalid_argument("no dragon form " + std::to_string(form));
  // Each form's fire is larger and hotter; the last burns gold.
  static const Color core[] = {P::FlameCore, P::Ice, P::DragonShotViolet, P::DragonFireCore, P::Spark};
  static const Color glow[] = {P::Flame, P::DragonBlue, P::DragonViolet, P::DragonShotRed, P::Gold};
  // Even the first form's fire reads as a fireball beside a hero's arrow.
  float r = 0.09f + 0.015f * static_cast<float>(form);
  // Every measure is a multiple of r, so the fireball keeps its proportions as it grows from r =
  // 0.09 for form 0 to 0.15 for form 4. The tail is forked, with tips at -4.5 r and the notch at
  // -3.2 r; the halo, body and core lie over it.
  std::vector<Shape> s{Poly({0, 0}, {{0, r * 1.2f}, {-r * 4.5f, r * 0.4f}, {-r * 3.2f, 0}, {-r * 4.5f, -r * 0.4f}, {0, -r * 1.2f}},
                            glow[form].WithAlpha(0.55f), Ink::None()),
                       Oval({0, 0}, {r * 3.2f, r * 3.2f}, glow[form].WithAlpha(0.35f), Ink::None()),
                       Oval({0, 0}, {r * 2.2f, r * 2.2f}, glow[form], kInk), Oval({r * 0.2f, 0}, {r * 1.3f, r * 1.3f}, core[form], Ink::None())};
  // Only the last form gets the star, added last so it lies over the core it shares its centre
  // with.
  if (form == 4) s.push_back(StarShape({r * 0.2f, 0}, r * 1.2f, 4, 0.35f, P::White, Ink::None()));
  // The sprite grows with r too: 0.9 by 0.36 for form 0 and 1.5 by 0.6 for form 4. The tail tips
  // lie 4.5 r from the origin, within the half width of 5 r.
  return Sprite(FireballName(form), {r * 10, r * 4}, s);
}

void RegisterAll() {
  // Taking the definition by value lets it be moved on into the registry. A name that is already
  // there keeps its first definition, so repeated calls replace nothing.
  auto reg = [](lb::SpriteDef d) {
    if (!lb::Sprites::Has(d.name)) lb::Sprites::Register(std::move(d));
  };
  for (HeroName h : HeroArt::kHeroes) reg(HeroBullet(h));
  for (PackTheme t : BattleArt::kThemes) reg(EnemyBullet(t));
  reg(EnemyDefaultBullet());
  for (int f = 0; f < DragonArt::kForms; ++f) reg(Fireball(f));
}

}  // namespace BulletArt
