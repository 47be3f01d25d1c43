#include "game/heroes/hero_portraits.h"

#include <string>

#include "engine/core/shape.h"
#include "engine/render/renderer.h"
#include "game/battle/art/art_palette.h"
#include "game/battle/art/hero_art.h"

namespace HeroPortraits {
namespace {
using lb::Color;
using lb::Shape;
using lb::ShapeKind;

struct Look {
  HeroName kind;
  Color main, second;
  const char* emblem;
};

// Each kind by its main colour, a second colour and the letter on its chest
// (the same letter the fighter wears in battle, where it wears one).
constexpr Look kLooks[] = {
    {HeroName::ARCHER, ArtPalette::ArcherMain, ArtPalette::ArcherDark, "A"},  // the fighter's green hood
    {HeroName::ASSASSIN, Color::Rgb(0x5B3A8C), Color::Rgb(0x2A1E40), "X"},
    {HeroName::CYBORG, Color::Rgb(0x5A7FA8), Color::Rgb(0x9FD8FF), "C"},
    {HeroName::GUNNER, Color::Rgb(0xB8612E), Color::Rgb(0x4A3A2E), "G"},
    {HeroName::MAGE, Color::Rgb(0x2F4DB8), Color::Rgb(0x9FC4FF), "M"},
    {HeroName::SUMMONER, Color::Rgb(0x2A9D99), Color::Rgb(0xC8FFF4), "\xCE\xA9"},
    {HeroName::ZEUS, Color::Rgb(0xE8E4D8), Color::Rgb(0xF2B824), "Z"},
    {HeroName::VAMPIRE, Color::Rgb(0xA3172C), Color::Rgb(0x1A1014), "V"},
    {HeroName::MONK, Color::Rgb(0xE89A1E), Color::Rgb(0x8A4B14), "O"},
    {HeroName::THOR, Color::Rgb(0x5AB0E8), Color::Rgb(0xC8282E), "T"},
    {HeroName::SANTA, Color::Rgb(0xD42A2A), Color::Rgb(0xFFFFFF), "S"},
    {HeroName::NUN, Color::Rgb(0x3A3F9E), Color::Rgb(0xF4F4FA), "U"},
};

Shape Make(ShapeKind kind, lb::Vec2 size, Color fill, lb::Vec2 offset = {}) {
  Shape s;
  s.kind = kind;
  s.size = size;
  s.fill = fill;
  s.offset = offset;
  return s;
}

lb::SpriteDef Portrait(const Look& look, int star) {
  lb::SpriteDef d;
  d.name = std::string("hero_icon_") + HeroArt::HeroKey(look.kind) + "_" + std::to_string(star);
  d.size = {1, 1};
  Shape frame = Make(ShapeKind::Rect, {1, 1}, HeroArt::OutlineForStar(star));
  frame.corner = 0.16f;
  Shape back = Make(ShapeKind::Rect, {0.88f, 0.88f}, Color::Lerp(look.main, Color::White(), 0.35f));
  back.corner = 0.12f;
  back.gradient = true;
  back.fillBottom = Color::Lerp(look.main, Color::Black(), 0.35f);
  Shape bust = Make(ShapeKind::Ellipse, {0.74f, 0.5f}, look.main, {0, -0.3f});
  bust.outline = Color::Rgb(0x10182A);
  bust.outlineWidth = 0.03f;
  Shape head = Make(ShapeKind::Ellipse, {0.36f, 0.38f}, Color::Rgb(0xF1C9A0), {0, 0.1f});
  head.outline = Color::Rgb(0x10182A);
  head.outlineWidth = 0.03f;
  Shape hood = Make(ShapeKind::Ellipse, {0.42f, 0.22f}, look.second, {0, 0.25f});
  Shape emblem = Make(ShapeKind::Glyph, {0.2f, 0.2f}, look.second, {0, -0.3f});
  emblem.text = look.emblem;
  d.shapes = {frame, back, bust, head, hood, emblem};
  return d;
}
}  // namespace

void RegisterAll() {
  if (lb::Sprites::Has("hero_icon_archer_0")) return;
  for (const Look& look : kLooks)
    for (int star = 0; star <= 5; ++star) lb::Sprites::Register(Portrait(look, star));
}

}  // namespace HeroPortraits
