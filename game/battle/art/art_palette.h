#pragma once
// Every colour the battle's art uses, in one place. The shared values come
// from the style sheet; the rest are chosen so each hero kind, enemy and
// theme reads at a glance against its backdrop.
#include "engine/core/math.h"

namespace ArtPalette {
using lb::Color;

// Shared with the UI.
inline constexpr Color Ink = Color::Rgb(0x10182A);  // outlines and text outlines
inline constexpr Color Gold = Color::Rgb(0xFFC83D);
inline constexpr Color GoldDark = Color::Rgb(0xE09A1A);
inline constexpr Color GoldLight = Color::Rgb(0xFFE9A0);
inline constexpr Color Gem = Color::Rgb(0xE05CFF);
inline constexpr Color Crystal = Color::Rgb(0x3DE08A);
inline constexpr Color Energy = Color::Rgb(0x3DC8FF);
inline constexpr Color Warning = Color::Rgb(0xE52828);
inline constexpr Color White = Color::Rgb(0xFFFFFF);

// Outline at the highest star: stars lift the ink towards it.
inline constexpr Color StarOutline = Color::Rgb(0xFFE27A);

// Skin and common details.
inline constexpr Color Skin = Color::Rgb(0xF2C9A0);
inline constexpr Color SkinShade = Color::Rgb(0xD9A77C);
inline constexpr Color PaleSkin = Color::Rgb(0xE8E4F0);
inline constexpr Color Eye = Color::Rgb(0x10182A);
inline constexpr Color Wood = Color::Rgb(0x8B5A2B);
inline constexpr Color WoodDark = Color::Rgb(0x5E3A1A);
inline constexpr Color Steel = Color::Rgb(0xD8DEE8);
inline constexpr Color SteelDark = Color::Rgb(0x8C97AB);
inline constexpr Color Boot = Color::Rgb(0x3A2E2A);

// Hero kinds: main colour, its darker shade, an accent.
inline constexpr Color ArcherMain = Color::Rgb(0x3FA34D), ArcherDark = Color::Rgb(0x2A7336),
                       ArcherAccent = Color::Rgb(0xA8E06A);
inline constexpr Color AssassinMain = Color::Rgb(0x5B2A86), AssassinDark = Color::Rgb(0x3A1A58),
                       AssassinAccent = Color::Rgb(0xC07CFF);
inline constexpr Color CyborgMain = Color::Rgb(0x4F7FB5), CyborgDark = Color::Rgb(0x34577F),
                       CyborgAccent = Color::Rgb(0x46F0FF);
inline constexpr Color GunnerMain = Color::Rgb(0xC8602A), GunnerDark = Color::Rgb(0x8E3F17),
                       GunnerAccent = Color::Rgb(0xF2C14E);
inline constexpr Color MageMain = Color::Rgb(0x2F55D4), MageDark = Color::Rgb(0x1F3794),
                       MageAccent = Color::Rgb(0xFFD34D);
inline constexpr Color SummonerMain = Color::Rgb(0x1FA39A), SummonerDark = Color::Rgb(0x14716B),
                       SummonerAccent = Color::Rgb(0xB8FFF4);
inline constexpr Color ZeusMain = Color::Rgb(0xF4F6FB), ZeusDark = Color::Rgb(0xC9D0DE),
                       ZeusAccent = Color::Rgb(0xFFC83D);
inline constexpr Color VampireMain = Color::Rgb(0xB3122E), VampireDark = Color::Rgb(0x1C1420),
                       VampireAccent = Color::Rgb(0xFF4D6A);
inline constexpr Color MonkMain = Color::Rgb(0xF49B1A), MonkDark = Color::Rgb(0xC06F0A),
                       MonkAccent = Color::Rgb(0xB33A1F);
inline constexpr Color ThorMain = Color::Rgb(0x5FB4F0), ThorDark = Color::Rgb(0x3A82BF),
                       ThorAccent = Color::Rgb(0xD8322E);
inline constexpr Color SantaMain = Color::Rgb(0xD92B2B), SantaDark = Color::Rgb(0x9C1A1A),
                       SantaAccent = Color::Rgb(0xFFFFFF);
inline constexpr Color NunMain = Color::Rgb(0xF6F4FA), NunDark = Color::Rgb(0x33307A),
                       NunAccent = Color::Rgb(0x4B45B8);

// Health bars.
inline constexpr Color BarBack = Color::Rgb(0x1A2236);
inline constexpr Color BarHero = Color::Rgb(0x4CD964), BarHeroDark = Color::Rgb(0x2E9E45);
inline constexpr Color BarEnemy = Color::Rgb(0xFF4A3D), BarEnemyDark = Color::Rgb(0xB8261C);

// Status effects.
inline constexpr Color Ice = Color::Rgb(0x9FE6FF), IceDark = Color::Rgb(0x3DA8E0);
inline constexpr Color Flame = Color::Rgb(0xFF9A1F), FlameCore = Color::Rgb(0xFFE14D),
                       FlameDark = Color::Rgb(0xE5411E);
inline constexpr Color Spark = Color::Rgb(0xFFF3B0);
inline constexpr Color Puff = Color::Rgb(0xE8E6F2), PuffShade = Color::Rgb(0xA9A6BD);
inline constexpr Color LevelUp = Color::Rgb(0x5DFF7A), LevelUpDark = Color::Rgb(0x1FA33A);
inline constexpr Color Poison = Color::Rgb(0x9BE33D);

}  // namespace ArtPalette
