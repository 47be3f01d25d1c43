#pragma once
// Every colour on screen, named by its use. The first block is the style
// sheet's table; the others are the shades the sprites and the battle's art
// add around it. A screen or a sprite that needs a new colour adds it here,
// so two screens never drift apart by a hex digit.
#include "engine/core/math.h"

namespace Palette {
using lb::Color;

// ---- The style sheet ------------------------------------------------------
inline constexpr Color PanelBackground = Color::Rgb(0x1E2A44);
inline constexpr Color PanelBorder = Color::Rgb(0x34497A);
inline constexpr Color RowBackground = Color::Rgb(0x27375A);
inline constexpr Color RowSelected = Color::Rgb(0x31487A);
inline constexpr Color Primary = Color::Rgb(0x3CB371);
inline constexpr Color PrimaryEdge = Color::Rgb(0x2A8552);
inline constexpr Color Secondary = Color::Rgb(0x3A7BD5);
inline constexpr Color SecondaryEdge = Color::Rgb(0x2B5DA3);
inline constexpr Color Disabled = Color::Rgb(0x5A6070);
inline constexpr Color DisabledText = Color::Rgb(0xB8BDC8);
inline constexpr Color Warning = Color::Rgb(0xE52828);
inline constexpr Color Gold = Color::Rgb(0xFFC83D);
inline constexpr Color Gem = Color::Rgb(0xE05CFF);
inline constexpr Color Crystal = Color::Rgb(0x3DE08A);
inline constexpr Color Energy = Color::Rgb(0x3DC8FF);
inline constexpr Color Text = Color::Rgb(0xFFFFFF);
inline constexpr Color TextOutline = Color::Rgb(0x10182A);
inline constexpr Color RedDot = Color::Rgb(0xFF3B30);

// ---- UI shades --------------------------------------------------------------
inline constexpr Color White = Color::Rgb(0xFFFFFF);
inline constexpr Color DisabledEdge = Color::Rgb(0x454A57);
inline constexpr Color BarTrack = TextOutline;           // the inside of bars and switches
inline constexpr Color Damage = Color::Rgb(0xFF8A5C);    // damage figures in rows and cards
inline constexpr Color CloseFace = Color::Rgb(0xE0463C); // the popups' close disc
inline constexpr Color CloseFaceDark = Color::Rgb(0xB8302A);
inline constexpr Color WarningSignEdge = Color::Rgb(0x8A5A00);  // and the lit stars' edge
inline constexpr Color LanternFlame = Color::Rgb(0xFF7A1A);
inline constexpr Color LanternGlass = Color::Rgb(0xFFE08A);
inline constexpr Color CoinRim = Color::Rgb(0xC98A12);
inline constexpr Color CoinShade = Color::Rgb(0xF0A820);
inline constexpr Color PaleGold = Color::Rgb(0xFFF1B8);
inline constexpr Color EnergyEdge = Color::Rgb(0x1A6F94);
inline constexpr Color DragonIconHead = Color::Rgb(0xD8452B);
inline constexpr Color DeadVeil{0.16f, 0.04f, 0.06f, 0.72f};  // over a fallen hero's skill button
inline constexpr Color KnobRim = Color::Rgb(0xD8DCE6);
inline constexpr Color StarOff = Color::Rgb(0x3A4660);
inline constexpr Color MaxEdge = Color::Rgb(0x23325A);
inline constexpr Color Evolve = Color::Rgb(0xF08A24);
inline constexpr Color EvolveEdge = Color::Rgb(0xB5621A);
inline constexpr Color RateStarEdge = Color::Rgb(0xB07A10);
// The language flags.
inline constexpr Color FlagRed = Color::Rgb(0xD8262E);
inline constexpr Color FlagBlue = Color::Rgb(0x1F4FA8);
inline constexpr Color FlagGreen = Color::Rgb(0x1E9E4A);
inline constexpr Color FlagBlack = Color::Rgb(0x202020);

// The menu bar and its icons.
inline constexpr Color MenuBarShade = Color::Rgb(0x141D33);
inline constexpr Color FrameSelectedBorder = Color::Rgb(0x4A66A8);
inline constexpr Color LockedFace = Color::Rgb(0x232A3B);
inline constexpr Color LockedBorder = Color::Rgb(0x2E3548);
inline constexpr Color LockedText = Color::Rgb(0x7C8394);
inline constexpr Color PadlockShackle = Color::Rgb(0x9AA1B0);
inline constexpr Color RedDotShine = Color::Rgb(0xFFB0AA);
inline constexpr Color ShieldLit = Color::Rgb(0x4A8BF0);
inline constexpr Color Blade = Color::Rgb(0xE8ECF4);
inline constexpr Color Paper = Color::Rgb(0xF3E3B5);
inline constexpr Color PaperLit = Color::Rgb(0xFFF1C8);
inline constexpr Color PaperRoll = Color::Rgb(0xD9B878);
inline constexpr Color PaperInk = Color::Rgb(0x8A7350);
inline constexpr Color Cloth = Color::Rgb(0xC98A4B);
inline constexpr Color ClothLit = Color::Rgb(0xD89A5B);
inline constexpr Color ClothTie = Color::Rgb(0x7A4A22);
inline constexpr Color GoldEdge = Color::Rgb(0x8A5A0A);
inline constexpr Color CrystalLit = Color::Rgb(0x6DF0A8);
inline constexpr Color CrystalEdge = Color::Rgb(0x1E7A4A);
inline constexpr Color CrystalShine = Color::Rgb(0xC8FFE0);
inline constexpr Color WoodLit = Color::Rgb(0xA86A32);
inline constexpr Color ChestRim = Color::Rgb(0x5A3A1A);

// ---- The battle's art -------------------------------------------------------
// Shared with the UI.
inline constexpr Color Ink = TextOutline;  // outlines and text outlines
inline constexpr Color GoldDark = Color::Rgb(0xE09A1A);
inline constexpr Color GoldLight = Color::Rgb(0xFFE9A0);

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
// Their legs, boots and second robes.
inline constexpr Color HeroBoots = Color::Rgb(0x2A211E);
inline constexpr Color ArcherLegs = Color::Rgb(0x6B4A2A);
inline constexpr Color AssassinLegs = Color::Rgb(0x2B1A3E);
inline constexpr Color AssassinBoots = Color::Rgb(0x181024);
inline constexpr Color CyborgLegs = Color::Rgb(0x3B4A63);
inline constexpr Color CyborgBoots = Color::Rgb(0x242E40);
inline constexpr Color GunnerLegs = Color::Rgb(0x5A4632);
inline constexpr Color ZeusLegs = Color::Rgb(0xDCE1EC);
inline constexpr Color ZeusBoots = Color::Rgb(0xB8862A);
inline constexpr Color VampireCape = Color::Rgb(0x7A0C20);
inline constexpr Color VampireLegs = Color::Rgb(0x1C1420);
inline constexpr Color VampireBoots = Color::Rgb(0x0E0A12);
inline constexpr Color MonkBoots = Color::Rgb(0x7A4A1E);
inline constexpr Color ThorLegs = Color::Rgb(0x4A5468);
inline constexpr Color ThorBoots = Color::Rgb(0x5E3A1A);
inline constexpr Color SantaBoots = Color::Rgb(0x1A1414);
inline constexpr Color NunRobe = Color::Rgb(0xD5D2E6);
inline constexpr Color NunBoots = Color::Rgb(0x1E1C4A);

// The dragon's five forms: green, blue, violet, red, shadow with fire.
inline constexpr Color DragonGreen = Color::Rgb(0x5CCB5F);
inline constexpr Color DragonGreenDark = Color::Rgb(0x3A9A45);
inline constexpr Color DragonGreenBelly = Color::Rgb(0xF6E7A8);
inline constexpr Color DragonGreenWing = Color::Rgb(0xA8E6A0);
inline constexpr Color DragonBlue = Color::Rgb(0x3D9BFF);
inline constexpr Color DragonBlueDark = Color::Rgb(0x2A6FCC);
inline constexpr Color DragonBlueBelly = Color::Rgb(0xCFEFFF);
inline constexpr Color DragonBlueWing = Color::Rgb(0x8FD0FF);
inline constexpr Color DragonViolet = Color::Rgb(0xA356E8);
inline constexpr Color DragonVioletDark = Color::Rgb(0x7236B0);
inline constexpr Color DragonVioletBelly = Color::Rgb(0xF4D8FF);
inline constexpr Color DragonVioletWing = Color::Rgb(0xD0A0FF);
inline constexpr Color DragonRed = Color::Rgb(0xE8432E);
inline constexpr Color DragonRedDark = Color::Rgb(0xA82A1E);
inline constexpr Color DragonRedBelly = Color::Rgb(0xFFD08A);
inline constexpr Color DragonRedWing = Color::Rgb(0xFF9A6A);
inline constexpr Color DragonRedHorn = Color::Rgb(0x2A2030);
inline constexpr Color DragonShadow = Color::Rgb(0x2A2238);
inline constexpr Color DragonShadowDark = Color::Rgb(0x16121E);
inline constexpr Color DragonFire = Color::Rgb(0xFFB03D);
inline constexpr Color DragonFireCore = Color::Rgb(0xFFD03D);
inline constexpr Color DragonCrownEye = Color::Rgb(0xFF3D2E);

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

// Bullets, hits and effects.
inline constexpr Color ArcaneOrb = Color::Rgb(0x8FA8FF);
inline constexpr Color ArcaneGlow = Color::Rgb(0x5C7BFF);
inline constexpr Color SoulWisp = Color::Rgb(0x8FF5E6);
inline constexpr Color SoulFace = Color::Rgb(0xDFFFFA);
// Santa's gift and its blast, the Summoner's swarm of souls.
inline constexpr Color GiftBox = Color::Rgb(0x2FA84F), GiftBoxDark = Color::Rgb(0x1E7436);
inline constexpr Color GiftRibbon = Color::Rgb(0xFFD23D);
inline constexpr Color GiftFlash = Color::Rgb(0xFF3030);
inline constexpr Color GiftBlast = Color::Rgb(0xFFB347), GiftBlastCore = Color::Rgb(0xFFF4C2);
inline constexpr Color SoulSwarm = Color::Rgb(0x5FF0DC);
inline constexpr Color MonkHalo = Color::Rgb(0xFFF0B0);
inline constexpr Color Spore = Color::Rgb(0xC04DE0);
inline constexpr Color SporeCore = Color::Rgb(0xE57CFF);
inline constexpr Color ScarabFlame = Color::Rgb(0x3DF2FF);
inline constexpr Color ScarabTail = Color::Rgb(0x1FB5A8);
inline constexpr Color CannonSmoke = Color::Rgb(0xDDDDDD);
inline constexpr Color Cannonball = Color::Rgb(0x2A2A36);
inline constexpr Color CannonballShine = Color::Rgb(0x8A8AA0);
inline constexpr Color ChessDisc = Color::Rgb(0xE53935);
inline constexpr Color ChessDiscRing = Color::Rgb(0xFFB3B3);
inline constexpr Color Laser = Color::Rgb(0xFF4D8A);
inline constexpr Color LaserGlow = Color::Rgb(0xFF3D6A);
inline constexpr Color Rock = Color::Rgb(0x8A7A6A);
inline constexpr Color RockShine = Color::Rgb(0xB8A898);
inline constexpr Color Plasma = Color::Rgb(0x9BFF4D);
inline constexpr Color Squirt = Color::Rgb(0x7FE3FF);
inline constexpr Color SquirtDrop = Color::Rgb(0x4FC3F7);
inline constexpr Color EnemyShot = Color::Rgb(0xFF5A36);
inline constexpr Color DragonShotViolet = Color::Rgb(0xE0A0FF);
inline constexpr Color DragonShotRed = Color::Rgb(0xFF4A1F);
inline constexpr Color StarShine = Color::Rgb(0xFFF6C0);
inline constexpr Color SlashViolet = Color::Rgb(0xB07CFF);
inline constexpr Color BarTrough = Color::Rgb(0x2E3850);

// The intro's boss: a horned ogre king in violet and crimson, so it stands
// out from the meadow and reads as the biggest thing on the field; its egg.
inline constexpr Color OgreHide = Color::Rgb(0x7B3F98);
inline constexpr Color OgreHideDark = Color::Rgb(0x4E2466);
inline constexpr Color OgreArmour = Color::Rgb(0x3B2557);
inline constexpr Color OgreArmourDark = Color::Rgb(0x22143A);
inline constexpr Color OgreCape = Color::Rgb(0xB3122E);
inline constexpr Color OgreCapeDark = Color::Rgb(0x6E0A1C);
inline constexpr Color EggShell = Color::Rgb(0xFFF1D0);
inline constexpr Color EggShellShade = Color::Rgb(0xF0C98A);

}  // namespace Palette
