#include "game/battle/art/bullet_art.h"

#include <stdexcept>

#include "engine/render/renderer.h"
#include "game/battle/art/art_kit.h"
#include "game/battle/art/art_palette.h"
#include "game/battle/art/dragon_art.h"
#include "game/battle/art/hero_art.h"

namespace BulletArt {
namespace {
using namespace ArtKit;
namespace P = ArtPalette;
using BattleArt::PackTheme;

const Ink kInk{P::Ink, 0.016f};

// A glowing ball with a tapering tail behind it.
std::vector<Shape> Comet(float r, Color core, Color glow, Color tail) {
  return {Poly({0, 0}, {{0, r * 0.9f}, {-r * 3.2f, 0}, {0, -r * 0.9f}}, tail, Ink::None()),
          Oval({0, 0}, {r * 2.8f, r * 2.8f}, glow, Ink::None()), Oval({0, 0}, {r * 2, r * 2}, core, kInk),
          Oval({r * 0.25f, r * 0.3f}, {r * 0.7f, r * 0.6f}, P::White, Ink::None())};
}

std::vector<Shape> HeroShapes(HeroName hero) {
  switch (hero) {
    case HeroName::ARCHER:
      return {Stroke({{-0.18f, 0}, {0.12f, 0}}, 0.022f, P::Wood, kInk),
              Poly({0.12f, 0}, {{0, 0.035f}, {0.07f, 0}, {0, -0.035f}}, P::Steel, kInk),
              Poly({-0.16f, 0}, {{0, 0}, {-0.05f, 0.05f}, {0.04f, 0.0f}, {-0.05f, -0.05f}}, P::ArcherAccent, kInk)};
    case HeroName::ASSASSIN:
      return {Rotated(StarShape({0, 0}, 0.2f, 4, 0.3f, P::Steel, kInk), 20), Oval({0, 0}, {0.04f, 0.04f}, P::AssassinMain, Ink::None())};
    case HeroName::CYBORG:
      return {Pill({-0.05f, 0}, {0.34f, 0.1f}, Color::Rgb(0x46F0FF, 0.35f), Ink::None()),
              Pill({-0.04f, 0}, {0.3f, 0.05f}, P::CyborgAccent, kInk), Pill({-0.02f, 0}, {0.22f, 0.02f}, P::White, Ink::None())};
    case HeroName::GUNNER:
      return {Poly({0, 0}, {{0.0f, 0.03f}, {-0.22f, 0.015f}, {-0.22f, -0.015f}, {0.0f, -0.03f}}, Color::Rgb(0xFFE08A, 0.6f), Ink::None()),
              Pill({0.02f, 0}, {0.1f, 0.055f}, P::GunnerAccent, kInk)};
    case HeroName::MAGE: {  // an arcane orb with a four-point glint
      std::vector<Shape> s = Comet(0.05f, Color::Rgb(0x8FA8FF), Color::Rgb(0x5C7BFF, 0.4f), Color::Rgb(0x2F55D4, 0.55f));
      s.push_back(StarShape({0, 0}, 0.09f, 4, 0.25f, P::White.WithAlpha(0.9f), Ink::None()));
      return s;
    }
    case HeroName::SUMMONER:  // a floating soul: a wisp with a wavy tail and two eyes
      return {Poly({0, 0}, {{0.02f, 0.05f}, {-0.08f, 0.045f}, {-0.13f, 0.015f}, {-0.19f, 0.03f}, {-0.15f, -0.005f},
                            {-0.2f, -0.035f}, {-0.09f, -0.04f}, {0.02f, -0.05f}},
                   Color::Rgb(0x8FF5E6, 0.55f), Ink::None()),
              Oval({0.02f, 0}, {0.11f, 0.1f}, Color::Rgb(0xDFFFFA), {P::SummonerDark, 0.012f}),
              Oval({0.04f, 0.012f}, {0.016f, 0.026f}, P::SummonerDark, Ink::None()),
              Oval({0.01f, 0.012f}, {0.016f, 0.026f}, P::SummonerDark, Ink::None())};
    case HeroName::ZEUS:
      return {Poly({0, 0}, {{-0.2f, 0.02f}, {-0.06f, 0.06f}, {-0.08f, 0.01f}, {0.14f, 0.02f}, {0.0f, -0.05f}, {0.02f, -0.01f}, {-0.2f, -0.03f}},
                   P::Gold, kInk)};
    case HeroName::VAMPIRE:  // a crimson bat, wings spread, flying head first
      return {Poly({0, 0.01f}, {{0.0f, 0.0f}, {-0.05f, 0.09f}, {-0.09f, 0.05f}, {-0.13f, 0.075f}, {-0.14f, 0.02f}, {-0.06f, -0.01f}},
                   P::VampireMain, kInk),
              Poly({0, -0.01f}, {{0.0f, 0.0f}, {-0.05f, -0.09f}, {-0.09f, -0.05f}, {-0.13f, -0.075f}, {-0.14f, -0.02f}, {-0.06f, 0.01f}},
                   P::VampireMain, kInk),
              Oval({-0.005f, 0}, {0.1f, 0.05f}, P::VampireDark, kInk),
              Poly({0.04f, 0}, {{0, 0.025f}, {0.015f, 0.04f}, {0.012f, 0.012f}}, P::VampireDark, Ink::None()),
              Oval({0.03f, 0.008f}, {0.012f, 0.012f}, Color::Rgb(0xFF4D6A), Ink::None()),
              Oval({0.03f, -0.008f}, {0.012f, 0.012f}, Color::Rgb(0xFF4D6A), Ink::None())};
    case HeroName::MONK:
      return {RingShape({0, 0}, {0.16f, 0.16f}, 0.03f, Color::Rgb(0xFFD34D), kInk), Oval({0, 0}, {0.08f, 0.08f}, Color::Rgb(0xFFF0B0, 0.8f), Ink::None())};
    case HeroName::THOR:
      return {Rotated(Stroke({{0, -0.02f}, {0, -0.14f}}, 0.03f, P::Wood, kInk), -90),
              Graded(Box({0.0f, 0}, {0.12f, 0.18f}, P::Steel, 0.02f, kInk), P::SteelDark),
              Stroke({{-0.2f, 0.06f}, {-0.08f, 0.06f}}, 0.015f, Color::Rgb(0x9FE6FF, 0.8f), Ink::None()),
              Stroke({{-0.22f, -0.05f}, {-0.08f, -0.05f}}, 0.015f, Color::Rgb(0x9FE6FF, 0.8f), Ink::None())};
    case HeroName::SANTA:
      return {Box({0, 0}, {0.16f, 0.14f}, Color::Rgb(0x3CB371), 0.02f, kInk), Box({0, 0}, {0.035f, 0.14f}, P::Warning, 0, Ink::None()),
              Box({0, 0}, {0.16f, 0.035f}, P::Warning, 0, Ink::None()),
              Oval({-0.03f, 0.085f}, {0.06f, 0.04f}, P::Warning, kInk), Oval({0.03f, 0.085f}, {0.06f, 0.04f}, P::Warning, kInk)};
    case HeroName::NUN:
      return {Oval({0, 0}, {0.2f, 0.2f}, Color::Rgb(0xFFE9A0, 0.35f), Ink::None()),
              Box({0, 0}, {0.035f, 0.13f}, P::Gold, 0.008f, kInk), Box({0.0f, 0.02f}, {0.1f, 0.035f}, P::Gold, 0.008f, kInk)};
    default: break;
  }
  throw std::invalid_argument("no hero kind " + std::to_string(static_cast<int>(hero)));
}

std::vector<Shape> EnemyShapes(PackTheme theme) {
  switch (theme) {
    case PackTheme::NORMAL:  // a spore
      return {Oval({0, 0}, {0.16f, 0.16f}, Color::Rgb(0xC04DE0, 0.3f), Ink::None()), Oval({0, 0}, {0.1f, 0.1f}, Color::Rgb(0xE57CFF), kInk),
              Oval({0.015f, 0.02f}, {0.03f, 0.03f}, P::White, Ink::None())};
    case PackTheme::EGYPT:  // a cursed scarab flame
      return Comet(0.045f, Color::Rgb(0x3DF2FF), Color::Rgb(0x3DF2FF, 0.3f), Color::Rgb(0x1FB5A8, 0.5f));
    case PackTheme::PIRATE:  // a cannonball
      return {Poly({0, 0}, {{0, 0.05f}, {-0.16f, 0}, {0, -0.05f}}, Color::Rgb(0xDDDDDD, 0.5f), Ink::None()),
              Oval({0, 0}, {0.12f, 0.12f}, Color::Rgb(0x2A2A36), kInk), Oval({0.02f, 0.02f}, {0.03f, 0.03f}, Color::Rgb(0x8A8AA0), Ink::None())};
    case PackTheme::CHESS:  // a tumbling red disc
      return {Oval({0, 0}, {0.13f, 0.13f}, Color::Rgb(0xE53935), kInk), RingShape({0, 0}, {0.08f, 0.08f}, 0.015f, Color::Rgb(0xFFB3B3), Ink::None())};
    case PackTheme::MARVAL:  // a laser bolt
      return {Pill({0, 0}, {0.26f, 0.08f}, Color::Rgb(0xFF3D6A, 0.35f), Ink::None()), Pill({0, 0}, {0.22f, 0.045f}, Color::Rgb(0xFF4D8A), kInk),
              Pill({0.01f, 0}, {0.14f, 0.015f}, P::White, Ink::None())};
    case PackTheme::PREHISTORIC:  // a thrown rock
      return {Poly({0, 0}, {{-0.06f, -0.05f}, {0.05f, -0.06f}, {0.07f, 0.02f}, {0.01f, 0.07f}, {-0.07f, 0.03f}}, Color::Rgb(0x8A7A6A), kInk),
              Oval({0.01f, 0.02f}, {0.04f, 0.025f}, Color::Rgb(0xB8A898), Ink::None())};
    case PackTheme::ALIEN:  // a green plasma ring
      return {Oval({0, 0}, {0.18f, 0.18f}, Color::Rgb(0x9BFF4D, 0.3f), Ink::None()), RingShape({0, 0}, {0.13f, 0.13f}, 0.035f, Color::Rgb(0x9BFF4D), kInk),
              Oval({0, 0}, {0.05f, 0.05f}, P::White, Ink::None())};
    case PackTheme::POOL_PARTY:  // a water squirt
      return {Poly({0, 0}, {{0.05f, 0.045f}, {-0.18f, 0.0f}, {0.05f, -0.045f}}, Color::Rgb(0x7FE3FF, 0.6f), Ink::None()),
              Oval({0.03f, 0}, {0.1f, 0.09f}, Color::Rgb(0x4FC3F7), kInk), Oval({0.045f, 0.02f}, {0.03f, 0.025f}, P::White, Ink::None())};
  }
  throw std::invalid_argument("no pack theme " + std::to_string(static_cast<int>(theme)));
}

}  // namespace

std::string HeroBulletName(HeroName hero) { return std::string("bullet_") + HeroArt::HeroKey(hero); }
std::string EnemyBulletName(PackTheme theme) { return std::string("bullet_enemy_") + BattleArt::ThemeKey(theme); }
std::string FireballName(int form) { return "bullet_weapon" + std::to_string(form + 1); }

lb::SpriteDef HeroBullet(HeroName hero) { return Sprite(HeroBulletName(hero), {0.4f, 0.2f}, HeroShapes(hero)); }
lb::SpriteDef EnemyBullet(PackTheme theme) { return Sprite(EnemyBulletName(theme), {0.3f, 0.2f}, EnemyShapes(theme)); }
lb::SpriteDef EnemyDefaultBullet() {
  return Sprite(kEnemyDefault, {0.3f, 0.2f}, Comet(0.045f, Color::Rgb(0xFF5A36), Color::Rgb(0xFF5A36, 0.3f), Color::Rgb(0xE5411E, 0.5f)));
}

lb::SpriteDef Fireball(int form) {
  if (form < 0 || form >= DragonArt::kForms) throw std::invalid_argument("no dragon form " + std::to_string(form));
  // Each form's fire is larger and hotter; the last burns gold.
  static const Color core[] = {Color::Rgb(0xFFE14D), Color::Rgb(0x9FE6FF), Color::Rgb(0xE0A0FF), Color::Rgb(0xFFD03D), Color::Rgb(0xFFF3B0)};
  static const Color glow[] = {Color::Rgb(0xFF9A1F), Color::Rgb(0x3D9BFF), Color::Rgb(0xA356E8), Color::Rgb(0xFF4A1F), P::Gold};
  // Even the first form's fire reads as a fireball beside a hero's arrow.
  float r = 0.09f + 0.015f * static_cast<float>(form);
  std::vector<Shape> s{Poly({0, 0}, {{0, r * 1.2f}, {-r * 4.5f, r * 0.4f}, {-r * 3.2f, 0}, {-r * 4.5f, -r * 0.4f}, {0, -r * 1.2f}},
                            glow[form].WithAlpha(0.55f), Ink::None()),
                       Oval({0, 0}, {r * 3.2f, r * 3.2f}, glow[form].WithAlpha(0.35f), Ink::None()),
                       Oval({0, 0}, {r * 2.2f, r * 2.2f}, glow[form], kInk), Oval({r * 0.2f, 0}, {r * 1.3f, r * 1.3f}, core[form], Ink::None())};
  if (form == 4) s.push_back(StarShape({r * 0.2f, 0}, r * 1.2f, 4, 0.35f, P::White, Ink::None()));
  return Sprite(FireballName(form), {r * 10, r * 4}, s);
}

void RegisterAll() {
  auto reg = [](lb::SpriteDef d) {
    if (!lb::Sprites::Has(d.name)) lb::Sprites::Register(std::move(d));
  };
  for (HeroName h : HeroArt::kHeroes) reg(HeroBullet(h));
  for (PackTheme t : BattleArt::kThemes) reg(EnemyBullet(t));
  reg(EnemyDefaultBullet());
  for (int f = 0; f < DragonArt::kForms; ++f) reg(Fireball(f));
}

}  // namespace BulletArt
