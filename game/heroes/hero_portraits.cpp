#include "game/heroes/hero_portraits.h"

#include <string>

#include "engine/render/renderer.h"
#include "game/battle/art/hero_art.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace HeroPortraits {
namespace {
using namespace ShapeKit;
namespace P = Palette;

struct Look {
  HeroName kind;
  Color main, second;  // the body, and the hair, hat or hood over the face
  const char* emblem;
  Color emblemColor;
};

// Each kind by its fighter's main colour, a second colour and the letter on
// its chest (the same letter, in the same colour, the fighter wears in
// battle, where it wears one).
constexpr Look kLooks[] = {
    {HeroName::ARCHER, P::ArcherMain, P::ArcherDark, "A", P::ArcherDark},  // the fighter's green hood
    {HeroName::ASSASSIN, P::AssassinMain, P::AssassinDark, "X", P::AssassinDark},
    {HeroName::CYBORG, P::CyborgMain, P::CyborgAccent, "C", P::CyborgAccent},
    {HeroName::GUNNER, P::GunnerMain, P::GunnerDark, "G", P::GunnerDark},
    {HeroName::MAGE, P::MageMain, P::MageDark, "M", P::MageAccent},  // the fighter's blue hat
    {HeroName::SUMMONER, P::SummonerMain, P::SummonerAccent, "\xCE\xA9", P::SummonerAccent},
    {HeroName::ZEUS, P::ZeusMain, P::ZeusAccent, "Z", P::ZeusAccent},
    {HeroName::VAMPIRE, P::VampireMain, P::VampireDark, "V", P::VampireDark},
    {HeroName::MONK, P::MonkMain, P::MonkDark, "O", P::MonkDark},
    {HeroName::THOR, P::ThorMain, P::ThorAccent, "T", P::ThorAccent},
    {HeroName::SANTA, P::SantaMain, P::SantaAccent, "S", P::SantaAccent},
    {HeroName::NUN, P::NunAccent, P::NunMain, "U", P::NunMain},
};

lb::SpriteDef Portrait(const Look& look, int star) {
  const Ink ink{P::Ink, 0.03f};
  return Sprite(std::string("hero_icon_") + HeroArt::HeroKey(look.kind) + "_" + std::to_string(star), {1, 1},
                {RoundRect({}, {1, 1}, HeroArt::OutlineForStar(star), 0.16f),
                 Graded(RoundRect({}, {0.88f, 0.88f}, Lighter(look.main, 0.35f), 0.12f), Darker(look.main, 0.35f)),
                 Oval({0, -0.3f}, {0.74f, 0.5f}, look.main, ink), Oval({0, 0.1f}, {0.36f, 0.38f}, P::Skin, ink),
                 Disc({0, 0.25f}, {0.42f, 0.22f}, look.second), Letter({0, -0.3f}, 0.2f, look.emblem, look.emblemColor,
                     Ink::None())});
}
}  // namespace

lb::Color MainColour(HeroName kind) {
  for (const Look& look : kLooks)
    if (look.kind == kind) return look.main;
  return P::PanelBorder;
}

void RegisterAll() {
  if (lb::Sprites::Has("hero_icon_archer_0")) return;
  for (const Look& look : kLooks)
    for (int star = 0; star <= 5; ++star) lb::Sprites::Register(Portrait(look, star));
}

}  // namespace HeroPortraits
