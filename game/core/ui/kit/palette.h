/*
 * Holds colour constants that are fixed at compile time, so drawing code reads them by name with
 * no set-up and no order of calls. Shared colours sit directly in Palette, while nested namespaces
 * group those of one subject, such as the enemies, a backdrop pack or the shop. Most entries are
 * opaque, and those with an alpha carry it in the constant itself. Few entries refer to one
 * another: many equal shades are separate literals, so retinting one leaves its twins alone.
 * Tables for item levels and enemy variants are plain arrays whose operator[] checks nothing, so
 * the caller keeps the index in range.
 */
#pragma once
// Every colour on screen, named by its use. The first block is the style
// sheet's table; the others are the shades the sprites and the battle's art
// add around it. A screen or a sprite that needs a new colour adds it here,
// so two screens never drift apart by a hex digit.
#include <array>

#include "engine/core/math.h"

namespace Palette {
using lb::Color;

// ---- The style sheet ------------------------------------------------------
inline constexpr Color PanelBackground = Color::Rgb(0x1E2A44);
// Panel, row and border climb one blue ramp: the red byte goes from 30 in PanelBackground to 39 in
// RowBackground and 52 here. Keep that order when retinting, or rows stop standing out from the
// panel.
inline constexpr Color PanelBorder = Color::Rgb(0x34497A);
inline constexpr Color RowBackground = Color::Rgb(0x27375A);
// Almost the panel's border colour, 0x31487A against 0x34497A, so a selected row next to the
// border is hard to tell from it by colour alone.
inline constexpr Color RowSelected = Color::Rgb(0x31487A);
inline constexpr Color Primary = Color::Rgb(0x3CB371);
// A button's edge is its face at roughly three quarters of each channel. Here 60, 179 and 113
// become 42, 133 and 82; SecondaryEdge and DisabledEdge keep about the same ratio, so a new button
// colour can be paired the same way.
inline constexpr Color PrimaryEdge = Color::Rgb(0x2A8552);
inline constexpr Color Secondary = Color::Rgb(0x3A7BD5);
inline constexpr Color SecondaryEdge = Color::Rgb(0x2B5DA3);
// The matching edge, DisabledEdge, stands in the next block, so a change of this face has to be
// carried there by hand.
inline constexpr Color Disabled = Color::Rgb(0x5A6070);
inline constexpr Color DisabledText = Color::Rgb(0xB8BDC8);
// The literals pack red in the high byte, then green, then blue: 0xE52828 is red 229, green 40 and
// blue 40.
inline constexpr Color Warning = Color::Rgb(0xE52828);
// The same number is written out again in ZeusAccent, the daily login's ChestBand and TodayFrame,
// the chest's Treasure and the slot machine's CabinetTrim. A new gold for the whole game means
// changing those as well.
inline constexpr Color Gold = Color::Rgb(0xFFC83D);
inline constexpr Color Gem = Color::Rgb(0xE05CFF);
// Slot::CrystalSmall repeats this number, and the lit, edge and shine shades of the crystal icon
// further down are built around it. Retint them together, or the crystal changes its look between
// screens.
inline constexpr Color Crystal = Color::Rgb(0x3DE08A);
// ItemSpeed, Booster::Speed and Alien's CrystalSmall hold the same number as literals of their
// own, and Hero::MageStaffGlow holds it with an alpha.
inline constexpr Color Energy = Color::Rgb(0x3DC8FF);
inline constexpr Color Text = Color::Rgb(0xFFFFFF);
// BarTrack and Ink are initialised from this constant, so it has to stay declared above them, and
// a change here moves bar insides and battle outlines along with the text.
inline constexpr Color TextOutline = Color::Rgb(0x10182A);
inline constexpr Color RedDot = Color::Rgb(0xFF3B30);

// ---- UI shades --------------------------------------------------------------
inline constexpr Color White = Color::Rgb(0xFFFFFF);
inline constexpr Color DisabledEdge = Color::Rgb(0x454A57);
// A copy of the constant and not a repeated number, so it follows TextOutline. Eye and SceneClear
// spell out the same 0x10182A and do not follow.
inline constexpr Color BarTrack = TextOutline;           // the inside of bars and switches
inline constexpr Color Damage = Color::Rgb(0xFF8A5C);    // damage figures in rows and cards
inline constexpr Color CloseFace = Color::Rgb(0xE0463C); // the popups' close disc
inline constexpr Color CloseFaceDark = Color::Rgb(0xB8302A);
// One constant serves two uses, so a shade chosen for the warning sign also has to suit the lit
// stars.
inline constexpr Color WarningSignEdge = Color::Rgb(0x8A5A00);  // and the lit stars' edge
inline constexpr Color LanternFlame = Color::Rgb(0xFF7A1A);
inline constexpr Color LanternGlass = Color::Rgb(0xFFE08A);
inline constexpr Color CoinRim = Color::Rgb(0xC98A12);
inline constexpr Color CoinShade = Color::Rgb(0xF0A820);
inline constexpr Color PaleGold = Color::Rgb(0xFFF1B8);
inline constexpr Color EnergyEdge = Color::Rgb(0x1A6F94);
inline constexpr Color DragonIconHead = Color::Rgb(0xD8452B);
// The brace form gives red, green, blue and alpha as fractions of one, unlike the byte literals
// around it. With ordinary blending an alpha of 0.72 leaves 28% of the button visible: a white
// pixel's red ends at 0.72 x 0.16 + 0.28, about 0.40, so the icon stays readable under the veil.
inline constexpr Color DeadVeil{0.16f, 0.04f, 0.06f, 0.72f};  // over a fallen hero's skill button
inline constexpr Color KnobRim = Color::Rgb(0xD8DCE6);
inline constexpr Color StarOff = Color::Rgb(0x3A4660);
inline constexpr Color MaxEdge = Color::Rgb(0x23325A);
inline constexpr Color Evolve = Color::Rgb(0xF08A24);
inline constexpr Color EvolveEdge = Color::Rgb(0xB5621A);
inline constexpr Color RateStarEdge = Color::Rgb(0xB07A10);
// The alpha of 1 is a placeholder for the popup's own value. Drawn as it stands, this colour would
// hide the whole screen behind the popup.
inline constexpr Color PopupVeil{0, 0, 0, 1};  // behind the popups, at the alpha they ask for
// Full red with no green or blue, so it is brighter and purer than Warning; the two are separate
// on purpose of use and do not follow each other.
inline constexpr Color OopsWarningText{1, 0, 0, 1};  // the line that tells why a hero cannot be had yet
// The language flags.
inline constexpr Color FlagRed = Color::Rgb(0xD8262E);
inline constexpr Color FlagBlue = Color::Rgb(0x1F4FA8);
inline constexpr Color FlagGreen = Color::Rgb(0x1E9E4A);
// A dark grey, 32 of 255 in each channel, so black parts of a flag stay softer than the pure black
// of PopupVeil.
inline constexpr Color FlagBlack = Color::Rgb(0x202020);

// The menu bar and its icons.
inline constexpr Color MenuBarShade = Color::Rgb(0x141D33);
inline constexpr Color FrameSelectedBorder = Color::Rgb(0x4A66A8);
// Locked has its own face, border and text, much darker than the Disabled set: the face's red byte
// is 35 here against 90 there. Something not yet unlocked therefore looks different from a button
// that cannot be pressed now.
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
// The lit side adds about 16 to each channel of Cloth: 201, 138 and 75 become 216, 154 and 91.
inline constexpr Color ClothLit = Color::Rgb(0xD89A5B);
inline constexpr Color ClothTie = Color::Rgb(0x7A4A22);
inline constexpr Color GoldEdge = Color::Rgb(0x8A5A0A);
inline constexpr Color CrystalLit = Color::Rgb(0x6DF0A8);
inline constexpr Color CrystalEdge = Color::Rgb(0x1E7A4A);
inline constexpr Color CrystalShine = Color::Rgb(0xC8FFE0);
// The light partner of Wood and WoodDark, which stand with the battle's common details below. The
// three run from 0xA86A32 through 0x8B5A2B to 0x5E3A1A, so a change of one should keep that order.
inline constexpr Color WoodLit = Color::Rgb(0xA86A32);
inline constexpr Color ChestRim = Color::Rgb(0x5A3A1A);

// Equipment: the item borders by level (plain steel up to gold), the
// families of item effects that colour an item's picture, and the empty slot.
inline constexpr std::array<Color, 5> ItemLevelBorder = {Color::Rgb(0xC9D0DE), Color::Rgb(0x39EC99),
                                                          Color::Rgb(0x00B4FD), Color::Rgb(0x934EF3),
                                                          Color::Rgb(0xF3BE16)};
// The item families have constants apart from the battle's effects, even where the shades meet.
// ItemLife equals BarHero and ItemDamage equals EnemyShot, while ItemPoison, 0x9BE03A, is a hair
// off Poison, 0x9BE33D. Changing an effect in battle therefore does not recolour the equipment
// screen.
inline constexpr Color ItemCrit = Color::Rgb(0xFF3D7F);
inline constexpr Color ItemLife = Color::Rgb(0x4CD964);
inline constexpr Color ItemSpeed = Color::Rgb(0x3DC8FF);
inline constexpr Color ItemPoison = Color::Rgb(0x9BE03A);
inline constexpr Color ItemLightning = Color::Rgb(0xFFE14D);
inline constexpr Color ItemFire = Color::Rgb(0xFF8A1F);
inline constexpr Color ItemDamage = Color::Rgb(0xFF5A36);
inline constexpr Color ItemCooldown = Color::Rgb(0x8C7CFF);
inline constexpr Color ItemGuard = Color::Rgb(0xA8B4C8);
// Slightly darker than PanelBackground, 26, 36 and 64 against 30, 42 and 68, so an empty slot
// looks sunk into the panel. ItemSlotMark has to stay clearly lighter than this to be seen on it.
inline constexpr Color ItemSlotEmpty = Color::Rgb(0x1A2440);
inline constexpr Color ItemSlotMark = Color::Rgb(0x3A4E7E);

// ---- The battle's art -------------------------------------------------------
// Shared with the UI.
inline constexpr Color Ink = TextOutline;  // outlines and text outlines
// GoldDark and GoldLight are the shadow and the highlight of the style sheet's Gold, which lies
// between them. A new Gold needs both moved, or shaded gold loses its depth.
inline constexpr Color GoldDark = Color::Rgb(0xE09A1A);
inline constexpr Color GoldLight = Color::Rgb(0xFFE9A0);

// Outline at the highest star: stars lift the ink towards it.
inline constexpr Color StarOutline = Color::Rgb(0xFFE27A);

// Skin and common details.
inline constexpr Color Skin = Color::Rgb(0xF2C9A0);
// The shade lowers blue most and red least: 242, 201 and 160 become 217, 167 and 124. That keeps
// shadows on skin warm where an even darkening would turn them grey.
inline constexpr Color SkinShade = Color::Rgb(0xD9A77C);
inline constexpr Color PaleSkin = Color::Rgb(0xE8E4F0);
// Equal to Ink today but a literal of its own, so changing the outline colour leaves the eyes as
// they are.
inline constexpr Color Eye = Color::Rgb(0x10182A);
inline constexpr Color Wood = Color::Rgb(0x8B5A2B);
inline constexpr Color WoodDark = Color::Rgb(0x5E3A1A);
inline constexpr Color Steel = Color::Rgb(0xD8DEE8);
// The robot's hand and head shade and the UFO's hull shade repeat this number in the Enemy
// namespace as literals of their own.
inline constexpr Color SteelDark = Color::Rgb(0x8C97AB);
inline constexpr Color Boot = Color::Rgb(0x3A2E2A);

// Hero kinds: main colour, its darker shade, an accent.
inline constexpr Color ArcherMain = Color::Rgb(0x3FA34D), ArcherDark = Color::Rgb(0x2A7336),
                       ArcherAccent = Color::Rgb(0xA8E06A);
// The words inline constexpr Color apply to every name in the comma list, so main, dark and accent
// are three full constants. Twelve kinds have such a trio, one for each HeroName except NULL_, so
// code that picks a trio by kind needs an answer of its own for the empty slot.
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
// The main colour is almost white, so the blue-grey dark shade has to carry the folds and edges of
// the figure.
inline constexpr Color ZeusMain = Color::Rgb(0xF4F6FB), ZeusDark = Color::Rgb(0xC9D0DE),
                       ZeusAccent = Color::Rgb(0xFFC83D);
// The dark shade is not a darkened main colour: main is crimson and dark is nearly black, the same
// number as VampireLegs. Code that works out a shade from the main colour would give a different
// figure.
inline constexpr Color VampireMain = Color::Rgb(0xB3122E), VampireDark = Color::Rgb(0x1C1420),
                       VampireAccent = Color::Rgb(0xFF4D6A);
inline constexpr Color MonkMain = Color::Rgb(0xF49B1A), MonkDark = Color::Rgb(0xC06F0A),
                       MonkAccent = Color::Rgb(0xB33A1F);
inline constexpr Color ThorMain = Color::Rgb(0x5FB4F0), ThorDark = Color::Rgb(0x3A82BF),
                       ThorAccent = Color::Rgb(0xD8322E);
inline constexpr Color SantaMain = Color::Rgb(0xD92B2B), SantaDark = Color::Rgb(0x9C1A1A),
                       SantaAccent = Color::Rgb(0xFFFFFF);
// Main is near white and dark is indigo, so swapping the two changes the habit's look completely,
// and not just its shading.
inline constexpr Color NunMain = Color::Rgb(0xF6F4FA), NunDark = Color::Rgb(0x33307A),
                       NunAccent = Color::Rgb(0x4B45B8);
// The skill objects of Thor, Zeus and the Vampire.
inline constexpr Color ThorBolt = Color::Rgb(0x8FD8FF), ThorBoltCore = Color::Rgb(0xF2FBFF);
inline constexpr Color ZeusThunder = Color::Rgb(0xFFE27A), ZeusShield = Color::Rgb(0x7FD0FF);
// The bat's eye repeats VampireAccent, and Hero::VampireOrbGlow uses the same red at an alpha of
// 0.3. The three are separate literals, so a new accent has to be entered in each.
inline constexpr Color VampireBat = Color::Rgb(0x2A1A30), VampireBatEye = Color::Rgb(0xFF4D6A),
                       VampireSmoke = Color::Rgb(0x6A5A78);
// Their legs, boots and second robes.
inline constexpr Color HeroBoots = Color::Rgb(0x2A211E);
// The list is not the same for each kind. Archer and Gunner have legs but no boots here, Monk and
// Santa have boots but no legs, so a lookup by kind cannot expect both.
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
// The green, blue, violet and red forms share one pattern: body, dark, belly and wing. Red adds a
// horn, and the shadow form has just body and dark beside the fire and the crown's eye, so code
// that treats the five forms alike needs a case for the last one.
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
// Fire and its core differ in green alone, 176 against 208. More green pushes the orange towards
// yellow, which makes the centre look hotter.
inline constexpr Color DragonFire = Color::Rgb(0xFFB03D);
inline constexpr Color DragonFireCore = Color::Rgb(0xFFD03D);
inline constexpr Color DragonCrownEye = Color::Rgb(0xFF3D2E);

// Health bars.
inline constexpr Color BarBack = Color::Rgb(0x1A2236);
// Full and dark shade of the same bar colour; hero bars are green and enemy bars red, and both lie
// over BarBack, which has to stay darker than either pair.
inline constexpr Color BarHero = Color::Rgb(0x4CD964), BarHeroDark = Color::Rgb(0x2E9E45);
inline constexpr Color BarEnemy = Color::Rgb(0xFF4A3D), BarEnemyDark = Color::Rgb(0xB8261C);

// Status effects.
inline constexpr Color Ice = Color::Rgb(0x9FE6FF), IceDark = Color::Rgb(0x3DA8E0);
// Three steps for one flame: yellow core, orange body, red rim. Booster has a Flame and a
// FlameCore with other numbers, and inside that namespace the short names mean those.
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
// Mage, Monk and Nun skill objects.
inline constexpr Color FireBall = Color::Rgb(0xFF8A2A), FireBallCore = Color::Rgb(0xFFE07A);
// The blast is redder than the ball that causes it: red stays at 255 while green drops from 138 to
// 90 and blue from 42 to 31.
inline constexpr Color FireBlast = Color::Rgb(0xFF5A1F);
inline constexpr Color MageHeal = Color::Rgb(0x7DFFB0);
inline constexpr Color MonkLink = Color::Rgb(0xFFC04D);
inline constexpr Color AngelWing = Color::Rgb(0xFFFFFF), AngelGlow = Color::Rgb(0xFFF6C8);
// The same violet as the third entry of Enemy::MushroomCap, so spores match the cap of variant 2
// but not those of variants 0 and 1.
inline constexpr Color Spore = Color::Rgb(0xC04DE0);
inline constexpr Color SporeCore = Color::Rgb(0xE57CFF);
inline constexpr Color ScarabFlame = Color::Rgb(0x3DF2FF);
// Equal to the first entry of Enemy::ScarabShell. The tail is a single colour, so it stays teal
// whichever shell the scarab wears.
inline constexpr Color ScarabTail = Color::Rgb(0x1FB5A8);
inline constexpr Color CannonSmoke = Color::Rgb(0xDDDDDD);
inline constexpr Color Cannonball = Color::Rgb(0x2A2A36);
inline constexpr Color CannonballShine = Color::Rgb(0x8A8AA0);
inline constexpr Color ChessDisc = Color::Rgb(0xE53935);
inline constexpr Color ChessDiscRing = Color::Rgb(0xFFB3B3);
inline constexpr Color Laser = Color::Rgb(0xFF4D8A);
// Opaque, unlike the glows in the Hero namespace that hold their own alpha. A laser glow that
// should let the scene through needs its alpha from the drawing code.
inline constexpr Color LaserGlow = Color::Rgb(0xFF3D6A);
inline constexpr Color Rock = Color::Rgb(0x8A7A6A);
inline constexpr Color RockShine = Color::Rgb(0xB8A898);
inline constexpr Color Plasma = Color::Rgb(0x9BFF4D);
// KidWatergunTank holds the same light blue, so the water in the tank matches the shot. Change the
// two together.
inline constexpr Color Squirt = Color::Rgb(0x7FE3FF);
inline constexpr Color SquirtDrop = Color::Rgb(0x4FC3F7);
inline constexpr Color EnemyShot = Color::Rgb(0xFF5A36);
// Violet and red are the dragon forms with a shot colour of their own here; the shots of other
// forms have to take their colour from elsewhere.
inline constexpr Color DragonShotViolet = Color::Rgb(0xE0A0FF);
inline constexpr Color DragonShotRed = Color::Rgb(0xFF4A1F);
inline constexpr Color StarShine = Color::Rgb(0xFFF6C0);
inline constexpr Color SlashViolet = Color::Rgb(0xB07CFF);
// The lightest of three dark bar tones: BarTrack is 0x10182A, BarBack 0x1A2236 and this one
// 0x2E3850. They are not interchangeable, since a fill chosen for one has a different contrast on
// another.
inline constexpr Color BarTrough = Color::Rgb(0x2E3850);

// The intro's boss: a horned ogre king in violet and crimson, so it stands
// out from the meadow and reads as the biggest thing on the field; its egg.
inline constexpr Color OgreHide = Color::Rgb(0x7B3F98);
// A deeper shadow than the buttons' edges use: 123, 63 and 152 fall to 78, 36 and 102, about three
// fifths, which gives the big figure heavier modelling.
inline constexpr Color OgreHideDark = Color::Rgb(0x4E2466);
inline constexpr Color OgreArmour = Color::Rgb(0x3B2557);
inline constexpr Color OgreArmourDark = Color::Rgb(0x22143A);
inline constexpr Color OgreCape = Color::Rgb(0xB3122E);
inline constexpr Color OgreCapeDark = Color::Rgb(0x6E0A1C);
inline constexpr Color EggShell = Color::Rgb(0xFFF1D0);
inline constexpr Color EggShellShade = Color::Rgb(0xF0C98A);


// The scene behind the field, where no backdrop reaches.
inline constexpr Color SceneClear = Color::Rgb(0x10182A);
// The level curtain's tint once it has faded away.
inline constexpr Color CurtainGone{1, 1, 1, 0};

// ---- The heroes' details ----------------------------------------------------
namespace Hero {
inline constexpr Color ArcherFletching = Color::Rgb(0xE54B4B);
inline constexpr Color CyborgHelmetLight = Color::Rgb(0xFF4D4D);
inline constexpr Color CyborgVisor = Color::Rgb(0x0E2A3A);
inline constexpr Color GunnerHatDark = Color::Rgb(0x6B3E1E);
inline constexpr Color GunnerHat = Color::Rgb(0x8A5128);
inline constexpr Color GunnerGoggleGlass = Color::Rgb(0x9FE6FF);
// The rifle's three greys are about 16 apart in each channel: barrel 90, body 74 and fitting 58 in
// red. The steps are small, so moving one by 16 merges two parts into one.
inline constexpr Color GunnerRifleBody = Color::Rgb(0x4A4F5C);
inline constexpr Color GunnerRifleBarrel = Color::Rgb(0x5A606E);
inline constexpr Color GunnerRifleFitting = Color::Rgb(0x3A3F4A);
inline constexpr Color MageStaffGem = Color::Rgb(0x7FE3FF);
// The second argument is the alpha. At 0.35 over a white pixel the red channel becomes 0.35 x 61 +
// 0.65 x 255, about 187, so the glow tints what lies behind it without covering it.
inline constexpr Color MageStaffGlow = Color::Rgb(0x3DC8FF, 0.35f);
// The Summoner's accent with an alpha. The literal is repeated, so a new accent does not reach the
// lantern by itself.
inline constexpr Color SummonerLanternGlow = Color::Rgb(0xB8FFF4, 0.35f);
inline constexpr Color VampireOrbGlow = Color::Rgb(0xFF4D6A, 0.3f);
inline constexpr Color VampireOrb = Color::Rgb(0xE0203F);
inline constexpr Color VampireOrbShine = Color::Rgb(0xFFB3C0);
inline constexpr Color MonkHeadShine = Color::Rgb(0xFFE6C8);
inline constexpr Color MonkBrow = Color::Rgb(0x6B3E1E);
inline constexpr Color ThorHair = Color::Rgb(0xF2C14E);
inline constexpr Color ThorHammerBand = Color::Rgb(0xB0BACB);
inline constexpr Color SantaSack = Color::Rgb(0xA8743E);
inline constexpr Color SantaSackDark = Color::Rgb(0x7A5028);
inline constexpr Color NunCrossGlow = Color::Rgb(0xFFE9A0, 0.35f);
}  // namespace Hero

// ---- The enemies ------------------------------------------------------------
// A kind's three looks: each enemy of a kind wears one by its variant.
using Variants = std::array<Color, 3>;
namespace Enemy {
// The position in the braces is the variant, 0 to 2. Where a kind has several such tables they are
// read with the same index, so reordering one table alone would mix two looks.
inline constexpr Variants MushroomCap{Color::Rgb(0xE53935), Color::Rgb(0xFF7A1A), Color::Rgb(0xC04DE0)};
// Entries of type Color, in contrast to Variants, are the same for the three looks of a kind; here
// just the cap tells the mushrooms apart.
inline constexpr Color MushroomFoot = Color::Rgb(0x8B5A2B);
inline constexpr Color MushroomFootBack = Color::Rgb(0x6B4420);
inline constexpr Color MushroomStem = Color::Rgb(0xFFF3DC);
inline constexpr Color MushroomStemShade = Color::Rgb(0xE8D2AE);

inline constexpr Variants SlimeBody{Color::Rgb(0xA64DE0), Color::Rgb(0x3DA5FF), Color::Rgb(0xFF5FA2)};

inline constexpr Variants BeeBody{Color::Rgb(0xFFC21A), Color::Rgb(0xFF8A1A), Color::Rgb(0x7CE04D)};
// An alpha of 0.85 lets a little of the background through the wing, so the body has to be drawn
// first if it should show behind it.
inline constexpr Color BeeWing = Color::Rgb(0xE8F7FF, 0.85f);
inline constexpr Color BeeHead = Color::Rgb(0x2A2A3A);
inline constexpr Color BeePupil = Color::Rgb(0xE53935);

inline constexpr Color MummyWrap = Color::Rgb(0xEDE3C8);
inline constexpr Color MummyWrapShade = Color::Rgb(0xC9BC98);
// Wraps and feet are common to the three looks, so this glow alone distinguishes one mummy from
// another.
inline constexpr Variants MummyGlow{Color::Rgb(0x3DF2FF), Color::Rgb(0x7CFF4D), Color::Rgb(0xFF4DDB)};
inline constexpr Color MummyFeet = Color::Rgb(0xB3A57E);
inline constexpr Color MummyEyeSlit = Color::Rgb(0x2A2438);

inline constexpr Variants ScarabShell{Color::Rgb(0x1FB5A8), Color::Rgb(0x2F6BFF), Color::Rgb(0x2FCF4F)};
// The back legs are darker than the front ones, 26 against 42 in red and green, which sets the far
// side of the body behind the near one.
inline constexpr Color ScarabLegBack = Color::Rgb(0x1A1A28);
inline constexpr Color ScarabLeg = Color::Rgb(0x2A2A3A);
inline constexpr Color ScarabHead = Color::Rgb(0x2A2A3A);
inline constexpr Color ScarabEye = Color::Rgb(0xFF4D4D);

inline constexpr Variants VultureBody{Color::Rgb(0x6A3FA0), Color::Rgb(0x3F4A8A), Color::Rgb(0x8A3F5E)};
inline constexpr Color VultureHead = Color::Rgb(0xF08FA0);

// The three stripes repeat the main colours of the Mage, the Summoner and the Vampire. They are
// literals, so recolouring a hero leaves the enemy unchanged.
inline constexpr Variants PharaohStripe{Color::Rgb(0x2F55D4), Color::Rgb(0x1FA39A), Color::Rgb(0xB3122E)};
inline constexpr Color PharaohRobe = Color::Rgb(0xF4F1E6);
inline constexpr Color PharaohRobeShade = Color::Rgb(0xD8D0B8);

inline constexpr Variants PirateBandana{Color::Rgb(0xE53935), Color::Rgb(0x2F55D4), Color::Rgb(0x7A2FD4)};
inline constexpr Color PirateShirtShade = Color::Rgb(0xD6DCEA);
inline constexpr Color PirateSleeve = Color::Rgb(0xE8ECF4);
inline constexpr Color PirateTrousers = Color::Rgb(0x3A3A4A);
inline constexpr Color PirateShirtStripe = Color::Rgb(0x2B4A8A);
inline constexpr Color PirateBeard = Color::Rgb(0x4A2A1A);
inline constexpr Color PiratePistolBarrel = Color::Rgb(0x5A606E);

inline constexpr Variants CrabShell{Color::Rgb(0xFF5A36), Color::Rgb(0xFF9A1F), Color::Rgb(0xE0307A)};

inline constexpr Variants ParrotBody{Color::Rgb(0x2FCF4F), Color::Rgb(0x2F8FFF), Color::Rgb(0xFFB01F)};
// Read with the same index as ParrotBody. Heads 0 and 2 are the same red, so those two looks
// differ by the body alone: green with a red head, blue with a yellow one, orange with a red one.
inline constexpr Variants ParrotHead{Color::Rgb(0xE53935), Color::Rgb(0xFFD34D), Color::Rgb(0xE53935)};
inline constexpr Color ParrotWing = Color::Rgb(0x2F55D4);

inline constexpr Variants CaptainCoat{Color::Rgb(0xC62828), Color::Rgb(0x1F3794), Color::Rgb(0x2E7D32)};
inline constexpr Color CaptainTrousers = Color::Rgb(0x2A2A36);
inline constexpr Color CaptainBeard = Color::Rgb(0x1A1A22);
inline constexpr Color CaptainHat = Color::Rgb(0x1A1A22);

inline constexpr Variants KingPiece{Color::Rgb(0xE02B2B), Color::Rgb(0x7A2FD4), Color::Rgb(0xFF8A1A)};
inline constexpr Variants PawnPiece{Color::Rgb(0xE53935), Color::Rgb(0x3A7BD5), Color::Rgb(0x2FB84F)};

inline constexpr Variants KnightPiece{Color::Rgb(0xFF9A1F), Color::Rgb(0xE05CFF), Color::Rgb(0x1FB5A8)};

// Variant 1 is the same violet as the knight's, so a bishop and a knight of that look are told
// apart by shape and wings and not by body colour.
inline constexpr Variants BishopPiece{Color::Rgb(0x1FB5A8), Color::Rgb(0xE05CFF), Color::Rgb(0xFFC21A)};
inline constexpr Color BishopWingBack = Color::Rgb(0x241A3A);
inline constexpr Color BishopWing = Color::Rgb(0x4A3A70);

inline constexpr Variants MechBody{Color::Rgb(0xFFC21A), Color::Rgb(0xFF5A36), Color::Rgb(0x3DE08A)};
inline constexpr Variants RobotBody{Color::Rgb(0x7CFF4D), Color::Rgb(0xFF5FA2), Color::Rgb(0x3DC8FF)};
inline constexpr Color RobotMetal = Color::Rgb(0x5A6478);
inline constexpr Color RobotHand = Color::Rgb(0x8C97AB);
inline constexpr Color RobotPanel = Color::Rgb(0x1A2236);
inline constexpr Color MechCockpit = Color::Rgb(0x7FE3FF);
inline constexpr Color MechCockpitShine = Color::Rgb(0xDFF7FF, 0.8f);
inline constexpr Color RobotGunBarrel = Color::Rgb(0x3A3F4A);
inline constexpr Color RobotHead = Color::Rgb(0xB8C2D6);
inline constexpr Color RobotHeadShade = Color::Rgb(0x8C97AB);
// The visor, RobotPanel and DroneLens share the dark blue of BarBack, each as a literal of its
// own.
inline constexpr Color RobotVisor = Color::Rgb(0x1A2236);

inline constexpr Variants ThugShirt{Color::Rgb(0xFF7A1A), Color::Rgb(0xE05CFF), Color::Rgb(0xFFD34D)};
inline constexpr Color ThugTrousers = Color::Rgb(0x2F3A5A);
inline constexpr Color ThugShoes = Color::Rgb(0xE8ECF4);

inline constexpr Variants DroneBody{Color::Rgb(0xF4F6FB), Color::Rgb(0xFFC21A), Color::Rgb(0x7CFF4D)};
// The rotor is the robot head's grey at an alpha of 0.8, so the sky shows faintly through it.
inline constexpr Color DroneRotor = Color::Rgb(0xB8C2D6, 0.8f);
inline constexpr Color DroneMetal = Color::Rgb(0x3A3F4A);
inline constexpr Color DroneLens = Color::Rgb(0x1A2236);

inline constexpr Variants CavemanFur{Color::Rgb(0xFF9A1F), Color::Rgb(0xE0E0E0), Color::Rgb(0xFF5FA2)};
inline constexpr Color CavemanSkin = Color::Rgb(0xE0A070);
inline constexpr Color CavemanFeet = Color::Rgb(0x8B5A2B);
// Spots, hair and brow hold one brown under three names, so one of them can be changed without the
// others. The brow has to remain darker than CavemanSkin to be seen on the face.
inline constexpr Color CavemanFurSpots = Color::Rgb(0x5E3A1A);
inline constexpr Color CavemanHair = Color::Rgb(0x5E3A1A);
inline constexpr Color CavemanBrow = Color::Rgb(0x5E3A1A);

inline constexpr Variants RexHide{Color::Rgb(0x8A4FE0), Color::Rgb(0x3A7BD5), Color::Rgb(0xE05CFF)};
inline constexpr Variants RaptorHide{Color::Rgb(0x3D7BFF), Color::Rgb(0xFFC21A), Color::Rgb(0xFF5A36)};
inline constexpr Color RaptorBelly = Color::Rgb(0xFFE9B8);
inline constexpr Color RaptorEye = Color::Rgb(0xFFD34D);

inline constexpr Variants PteroBody{Color::Rgb(0xFF8A1F), Color::Rgb(0x1FB5A8), Color::Rgb(0xE05CFF)};
inline constexpr Color PteroWing = Color::Rgb(0xFFD9A0);
inline constexpr Color PteroWingBack = Color::Rgb(0xD9A870);

inline constexpr Variants BrainSkin{Color::Rgb(0x4DE07A), Color::Rgb(0x3DC8FF), Color::Rgb(0xFFC21A)};
inline constexpr Variants GreySkin{Color::Rgb(0x9BFF4D), Color::Rgb(0x4DFFD9), Color::Rgb(0xFFE14D)};
inline constexpr Color BrainSuit = Color::Rgb(0x2A2438);
inline constexpr Color GreySuit = Color::Rgb(0xF4F6FB);
inline constexpr Color GreyBadge = Color::Rgb(0xFF4DDB);
// At an alpha of 0.4 the dome keeps 60% of what is beneath it. Over BrainMatter the green channel
// goes from 143 to 0.4 x 247 + 0.6 x 143, about 185, so the brain stays visible provided it is
// drawn before the dome.
inline constexpr Color BrainDome = Color::Rgb(0xDFF7FF, 0.4f);
inline constexpr Color BrainMatter = Color::Rgb(0xFF8FC8);
inline constexpr Color BrainMatterShade = Color::Rgb(0xE05C9A);
inline constexpr Color BrainFold = Color::Rgb(0xC0407A);
inline constexpr Color BrainEye = Color::Rgb(0xFFE14D);
inline constexpr Color GreyRaygunGrip = Color::Rgb(0x5A6478);
inline constexpr Color GreyRaygun = Color::Rgb(0xB8C2D6);
inline constexpr Color GreyRaygunTip = Color::Rgb(0xFF4DDB);

inline constexpr Variants TentacleBody{Color::Rgb(0xFF8A1F), Color::Rgb(0x3DE08A), Color::Rgb(0xFF4D6A)};
inline constexpr Color TentacleIris = Color::Rgb(0x7A2FD4);

inline constexpr Variants UfoLight{Color::Rgb(0xFFE14D), Color::Rgb(0x7CFF4D), Color::Rgb(0xFF4DDB)};
inline constexpr Color UfoDome = Color::Rgb(0x7FE3FF, 0.85f);
// The pilot has the green of the first GreySkin entry and is not a variant, so it stays the same
// whichever light the UFO wears.
inline constexpr Color UfoPilot = Color::Rgb(0x9BFF4D);
inline constexpr Color UfoHull = Color::Rgb(0xD8DEE8);
inline constexpr Color UfoHullShade = Color::Rgb(0x8C97AB);
inline constexpr Color UfoRim = Color::Rgb(0x5A6478);

inline constexpr Variants LifeguardTop{Color::Rgb(0xFFD34D), Color::Rgb(0xF4F6FB), Color::Rgb(0x7CFF4D)};
inline constexpr Variants KidTop{Color::Rgb(0xFF5FA2), Color::Rgb(0x9B5CFF), Color::Rgb(0x3DE08A)};
inline constexpr Color LifeguardShorts = Color::Rgb(0xE53935);
inline constexpr Color KidShorts = Color::Rgb(0x2F8FFF);
inline constexpr Color KidSkin = Color::Rgb(0xE8B07A);
inline constexpr Color KidShoes = Color::Rgb(0xFFFFFF);
inline constexpr Color LifeguardWhistle = Color::Rgb(0xC0C8D6);
inline constexpr Color LifeguardShadesGlint = Color::Rgb(0x7FE3FF);
inline constexpr Color LifeguardHair = Color::Rgb(0xF2C14E);
inline constexpr Color LifeguardMouth = Color::Rgb(0x8E3F17);
// Goggles and shorts share one blue but are separate constants. The top is what varies between the
// three kids, so both have to suit pink, violet and green.
inline constexpr Color KidGoggles = Color::Rgb(0x2F8FFF);
inline constexpr Color KidHair = Color::Rgb(0x5E3A1A);
inline constexpr Color KidFloatie = Color::Rgb(0xFF8A1F);
inline constexpr Color KidFloatieShade = Color::Rgb(0xE5411E);
inline constexpr Color KidWatergun = Color::Rgb(0xFFD34D);
inline constexpr Color KidWatergunNozzle = Color::Rgb(0x2FCF4F);
inline constexpr Color KidWatergunTank = Color::Rgb(0x7FE3FF);

inline constexpr Variants DuckBody{Color::Rgb(0xFFD92F), Color::Rgb(0xFF8FC8), Color::Rgb(0x7FE3FF)};
inline constexpr Color DuckBeak = Color::Rgb(0xFF7A1A);

inline constexpr Variants FlamingoBody{Color::Rgb(0xFF7AB8), Color::Rgb(0xFF9A4D), Color::Rgb(0xC77AFF)};
}  // namespace Enemy

// ---- The battle's backdrops -----------------------------------------------
// One set per themed pack, named by what each colour paints. The translucent
// ones keep their alpha here, so a pack reads the same wherever it is drawn.
namespace Pack {
namespace Normal {
// SkyTop, SkyBottom, GroundTop and GroundBottom exist in each of the eight packs, so drawing code
// can ask any pack for them. The shared names also mean that two packs pulled into one scope with
// using namespace make them ambiguous.
inline constexpr Color SkyTop = Color::Rgb(0x6FC2F2);
inline constexpr Color SkyBottom = Color::Rgb(0xD2EEFF);
inline constexpr Color SunGlow = Color::Rgb(0xFFF3B0, 0.5f);
inline constexpr Color Sun = Color::Rgb(0xFFE066);
// The clouds differ in alpha alone. Over the top of this sky, whose red is 111, the near cloud
// comes out at about 248 and the far one, at 0.7, at about 212, so distant clouds sink into the
// blue.
inline constexpr Color CloudNear = Color::Rgb(0xFFFFFF, 0.95f);
inline constexpr Color CloudMiddle = Color::Rgb(0xFFFFFF, 0.85f);
inline constexpr Color CloudFar = Color::Rgb(0xFFFFFF, 0.7f);
// The hills darken towards the viewer, 165, 154 and 134 in red from back to front. Breaking that
// order would flatten the distance.
inline constexpr Color HillBack = Color::Rgb(0xA5DDA0);
inline constexpr Color HillMiddle = Color::Rgb(0x9AD694);
inline constexpr Color HillFront = Color::Rgb(0x86C97E);
inline constexpr Color TreeTrunk = Color::Rgb(0x6B8A4A);
inline constexpr Color TreeCrown = Color::Rgb(0x5FAE5A);
inline constexpr Color GroundTop = Color::Rgb(0x72C44E);
inline constexpr Color GroundBottom = Color::Rgb(0x3F8E35);
inline constexpr Color GrassEdge = Color::Rgb(0x5CAE44);
inline constexpr Color GrassTuft = Color::Rgb(0x4E9E3A);
inline constexpr Color Flower = Color::Rgb(0xFFF59A);
}  // namespace Normal
namespace Egypt {
inline constexpr Color SkyTop = Color::Rgb(0x7EC3E8);
inline constexpr Color SkyBottom = Color::Rgb(0xFFE2A8);
inline constexpr Color SunGlow = Color::Rgb(0xFFF3C0, 0.45f);
inline constexpr Color Sun = Color::Rgb(0xFFF0B0);
// The two faces of a pyramid: the bright one belongs on the side of the sun, and the step to
// PyramidShade is what gives the flat shapes their edge.
inline constexpr Color PyramidLit = Color::Rgb(0xE6B266);
inline constexpr Color PyramidShade = Color::Rgb(0xC8924A);
inline constexpr Color DuneBack = Color::Rgb(0xF0C880);
inline constexpr Color DuneFront = Color::Rgb(0xEDC27A);
inline constexpr Color GroundTop = Color::Rgb(0xF2CE84);
inline constexpr Color GroundBottom = Color::Rgb(0xD9A24E);
inline constexpr Color DuneRipple = Color::Rgb(0xE0B060);
inline constexpr Color Pebble = Color::Rgb(0xB98848);
}  // namespace Egypt
namespace Pirate {
inline constexpr Color SkyTop = Color::Rgb(0x4DB8EC);
inline constexpr Color SkyBottom = Color::Rgb(0xCFF2FF);
inline constexpr Color Sun = Color::Rgb(0xFFF0A0);
inline constexpr Color CloudNear = Color::Rgb(0xFFFFFF, 0.9f);
inline constexpr Color CloudFar = Color::Rgb(0xFFFFFF, 0.8f);
// Sea and SeaLit are opaque, while Foam below has an alpha of 0.9 and so takes on a little of
// whatever it is drawn over.
inline constexpr Color Sea = Color::Rgb(0x2E8ED0);
inline constexpr Color SeaLit = Color::Rgb(0x3FB0E0);
inline constexpr Color IslandSand = Color::Rgb(0xE8CF8A);
inline constexpr Color PalmTrunk = Color::Rgb(0x8B6A3A);
inline constexpr Color PalmLeaf = Color::Rgb(0x3F9A4A);
inline constexpr Color ShipHull = Color::Rgb(0x6B4226);
inline constexpr Color ShipMast = Color::Rgb(0x4A2E1A);
inline constexpr Color SailFront = Color::Rgb(0xF4EEDC);
inline constexpr Color SailBack = Color::Rgb(0xE8E0C8);
inline constexpr Color ShipFlag = Color::Rgb(0x1A1A22);
inline constexpr Color GroundTop = Color::Rgb(0xF6E0A6);
inline constexpr Color GroundBottom = Color::Rgb(0xE2B872);
inline constexpr Color Foam = Color::Rgb(0xFFFFFF, 0.9f);
inline constexpr Color WetSand = Color::Rgb(0xE0C590);
inline constexpr Color Starfish = Color::Rgb(0xFF9A7A);
inline constexpr Color Seashell = Color::Rgb(0xFFF4E0);
}  // namespace Pirate
namespace Chess {
inline constexpr Color SkyTop = Color::Rgb(0x7D6BB8);
inline constexpr Color SkyBottom = Color::Rgb(0xDCD2F2);
inline constexpr Color Moon = Color::Rgb(0xFFF4D8);
inline constexpr Color Stars = Color::Rgb(0xFFFFFF, 0.7f);
inline constexpr Color GiantPiece = Color::Rgb(0x5E4E92);
inline constexpr Color GiantPieceLit = Color::Rgb(0x6E5EA4);
inline constexpr Color GroundTop = Color::Rgb(0x3E3266);
inline constexpr Color GroundBottom = Color::Rgb(0x2E2450);
// The light square is far from the ground tones and the dark one close to them, so the board is
// carried mostly by its light squares.
inline constexpr Color SquareLight = Color::Rgb(0xEEE6D2);
inline constexpr Color SquareDark = Color::Rgb(0x4A3C78);
inline constexpr Color BoardEdge = Color::Rgb(0x8A6A3A);
}  // namespace Chess
namespace Marval {
inline constexpr Color SkyTop = Color::Rgb(0x0C1434);
inline constexpr Color SkyBottom = Color::Rgb(0x33407E);
inline constexpr Color Stars = Color::Rgb(0xFFFFFF, 0.8f);
inline constexpr Color MoonGlow = Color::Rgb(0xFFF6D0, 0.25f);
inline constexpr Color Moon = Color::Rgb(0xFFF2C0);
// Lies between the top and the bottom of this sky in each channel, for example red 26 between 12
// and 51. Laid over part of the moon it passes for sky and leaves a crescent; a new sky needs this
// colour moved with it.
inline constexpr Color MoonShadow = Color::Rgb(0x1A2450);
inline constexpr Color SkylineBack = Color::Rgb(0x222C5A);
inline constexpr Color SkylineFront = Color::Rgb(0x161C3C);
// Far windows have an alpha of 0.55 and near ones are opaque, so lights in the back row look
// dimmer, in step with the two skyline shades.
inline constexpr Color WindowBack = Color::Rgb(0xFFD870, 0.55f);
inline constexpr Color WindowFront = Color::Rgb(0xFFE38A);
inline constexpr Color GroundTop = Color::Rgb(0x474E6A);
inline constexpr Color GroundBottom = Color::Rgb(0x2C3146);
inline constexpr Color Kerb = Color::Rgb(0x6A728E);
inline constexpr Color Gutter = Color::Rgb(0x2A2E40);
inline constexpr Color PavingJoint = Color::Rgb(0x3C4259);
inline constexpr Color DrainFrame = Color::Rgb(0x5A627E);
inline constexpr Color DrainHole = Color::Rgb(0x3A4058);
}  // namespace Marval
namespace Prehistoric {
inline constexpr Color SkyTop = Color::Rgb(0x8A3A4A);
inline constexpr Color SkyBottom = Color::Rgb(0xFFA868);
inline constexpr Color Sun = Color::Rgb(0xFFE0A0, 0.9f);
// The same colour as AshCloudFar; the alpha alone, 0.55 against 0.45, sets the two layers apart.
// Change the colour in both.
inline constexpr Color AshCloudNear = Color::Rgb(0x5A3040, 0.55f);
inline constexpr Color AshCloudFar = Color::Rgb(0x5A3040, 0.45f);
inline constexpr Color Volcano = Color::Rgb(0x4A2A34);
inline constexpr Color Crater = Color::Rgb(0xFF7A2A);
inline constexpr Color LavaFlow = Color::Rgb(0xFF8A2A);
inline constexpr Color LavaFlowThin = Color::Rgb(0xFF6A2A);
inline constexpr Color JungleHill = Color::Rgb(0x2E4A2E);
// Pirate and PoolParty also define PalmTrunk and PalmLeaf. These are much darker, trunk 0x3A2A20
// against 0x8B6A3A in Pirate, so the palms stand nearly as silhouettes against the orange sky.
inline constexpr Color PalmTrunk = Color::Rgb(0x3A2A20);
inline constexpr Color PalmLeaf = Color::Rgb(0x24502A);
inline constexpr Color GroundTop = Color::Rgb(0x5E8A3A);
inline constexpr Color GroundBottom = Color::Rgb(0x34502A);
inline constexpr Color GrassTuft = Color::Rgb(0x2E5A2A);
inline constexpr Color Bone = Color::Rgb(0xF0E6D0);
}  // namespace Prehistoric
namespace Alien {
inline constexpr Color SkyTop = Color::Rgb(0x1E0E3E);
inline constexpr Color SkyBottom = Color::Rgb(0x8A4AB8);
inline constexpr Color Stars = Color::Rgb(0xFFFFFF, 0.85f);
inline constexpr Color Planet = Color::Rgb(0xFF9AD0);
inline constexpr Color PlanetShine = Color::Rgb(0xFFC0E0);
inline constexpr Color PlanetRing = Color::Rgb(0xFFD6F0, 0.8f);
inline constexpr Color Moon = Color::Rgb(0x7FE3FF);
inline constexpr Color Spire = Color::Rgb(0x4A2470);
inline constexpr Color Ridge = Color::Rgb(0x5A2E82);
inline constexpr Color GroundTop = Color::Rgb(0x8A56B4);
inline constexpr Color GroundBottom = Color::Rgb(0x4E2A72);
inline constexpr Color Crater = Color::Rgb(0x6A3E92);
// Darker than Crater, which is itself darker than GroundTop, so the rim and then the hollow step
// down into the ground.
inline constexpr Color CraterInside = Color::Rgb(0x5A3080);
// Inside this namespace Crystal means this cyan and hides the currency's green Palette::Crystal.
// Code in the pack that wants the currency's colour has to qualify it.
inline constexpr Color Crystal = Color::Rgb(0x5AF0FF);
inline constexpr Color CrystalSmall = Color::Rgb(0x3DC8FF);
}  // namespace Alien
namespace PoolParty {
inline constexpr Color SkyTop = Color::Rgb(0x3FB4F0);
inline constexpr Color SkyBottom = Color::Rgb(0xC4EEFF);
inline constexpr Color SunGlow = Color::Rgb(0xFFF3A0, 0.45f);
inline constexpr Color Sun = Color::Rgb(0xFFE24D);
inline constexpr Color Cloud = Color::Rgb(0xFFFFFF, 0.9f);
inline constexpr Color Hedge = Color::Rgb(0x4FB05A);
inline constexpr Color PalmTrunk = Color::Rgb(0xA07A4A);
inline constexpr Color PalmLeaf = Color::Rgb(0x2E9A48);
inline constexpr Color Umbrella = Color::Rgb(0xFF5A5A);
inline constexpr Color GroundTop = Color::Rgb(0xEAF6FA);
inline constexpr Color GroundBottom = Color::Rgb(0xCDE6EE);
inline constexpr Color Water = Color::Rgb(0x29B0F0);
// Water, WaterLit and Ripple grow lighter in that order, 41, 79 and 184 in red, so ripples still
// show on the lit part of the pool.
inline constexpr Color WaterLit = Color::Rgb(0x4FD0FF);
inline constexpr Color Ripple = Color::Rgb(0xB8F0FF);
inline constexpr Color PoolEdge = Color::Rgb(0x7A9AAA);
inline constexpr Color TileJoint = Color::Rgb(0xB8D4DE);
}  // namespace PoolParty
}  // namespace Pack
// The Assassin's, the Cyborg's and the Gunner's skill objects.
inline constexpr Color AssassinBlade = Color::Rgb(0xDCD2F5);
inline constexpr Color AssassinShadow = Color::Rgb(0x24123A);
inline constexpr Color CyborgLight = Color::Rgb(0xB8FBFF);
inline constexpr Color CyborgBombShell = Color::Rgb(0x2E3A52);
inline constexpr Color CyborgBlast = Color::Rgb(0x7FF6FF);
inline constexpr Color CarrotOrange = Color::Rgb(0xF27A1A);
inline constexpr Color CarrotLeaf = Color::Rgb(0x4CB84A);
inline constexpr Color RabbitFur = Color::Rgb(0xF4EEE6);
inline constexpr Color RabbitEar = Color::Rgb(0xF5A9B8);

// The merchant's boosters: their icons on the running badges and in rewards.
namespace Booster {
// Shop::IconFace holds the same number, so a booster's icon sits on an equal face on its running
// badge and in the shop as long as both are changed together.
inline constexpr Color BadgeFace = Color::Rgb(0x2B3D66);
inline constexpr Color Sack = Color::Rgb(0xA8743A);
inline constexpr Color SackShade = Color::Rgb(0x7A5226);
inline constexpr Color Tap = Color::Rgb(0xF2D1B3);
inline constexpr Color TapEdge = Color::Rgb(0x9A6B4A);
inline constexpr Color Speed = Color::Rgb(0x3DC8FF);
inline constexpr Color Kit = Color::Rgb(0xF4F6FA);
inline constexpr Color KitCross = Color::Rgb(0xE52828);
inline constexpr Color Flame = Color::Rgb(0xFF7A1A);
inline constexpr Color FlameCore = Color::Rgb(0xFFD24A);
inline constexpr Color AutoRing = Color::Rgb(0x3CB371);
// A dark blue-grey that StarOff and the plane's Propeller also use, each with its own literal.
inline constexpr Color Screen = Color::Rgb(0x3A4660);
}  // namespace Booster

// The artifacts: relic pictures, the pedestal and the cinematic's light.
inline constexpr Color RelicStone = Color::Rgb(0x2B3654);
inline constexpr Color RelicStoneLit = Color::Rgb(0x3E4D75);
inline constexpr Color RelicSkull = Color::Rgb(0xE8E2D4);
inline constexpr Color RelicHorn = Color::Rgb(0x9C3A3A);
inline constexpr Color RelicBag = Color::Rgb(0xB07A3A);
inline constexpr Color RelicBagTie = Color::Rgb(0x6E4420);
inline constexpr Color PedestalTop = Color::Rgb(0x8E9BB8);
// Top, side and shade fall from 142 to 86 to 54 in red, which is what makes the pedestal look
// solid and lit from above.
inline constexpr Color PedestalSide = Color::Rgb(0x56627F);
inline constexpr Color PedestalShade = Color::Rgb(0x36405A);
inline constexpr Color Lightning = Color::Rgb(0xFFF6A8);
inline constexpr Color LightningCore = Color::Rgb(0xFFFFFF);
// ThorBolt's blue at an alpha of 0.55. Core, bolt and halo are meant to lie over one another, so
// the halo goes down first; drawn last it would tint the white core.
inline constexpr Color LightningHalo = Color::Rgb(0x8FD8FF, 0.55f);
inline constexpr Color CinematicSkyTop = Color::Rgb(0x0E1426);
inline constexpr Color CinematicSkyBottom = Color::Rgb(0x27375A);
inline constexpr Color HappyText = Color::Rgb(0xFFE27A);

// The shop: chest bodies by kind (wood, iron, gold) and the gem facets.
namespace Shop {
inline constexpr Color IconFace = Color::Rgb(0x2B3D66);
// Iron and gold have a body and a band here and wood has neither; the general wood shades stand in
// Palette itself.
inline constexpr Color IronBody = Color::Rgb(0x6F7E99);
inline constexpr Color IronBand = Color::Rgb(0x3E4A61);
inline constexpr Color GoldBody = Color::Rgb(0xE0A526);
inline constexpr Color GoldBand = Color::Rgb(0x9C6A10);
inline constexpr Color Lock = Color::Rgb(0xFFE27A);
// Facet and shade are the light and the dark side of Palette's Gem, which has to stay between them
// for the cut of the stone to show.
inline constexpr Color GemFacet = Color::Rgb(0xF2A8FF);
inline constexpr Color GemShade = Color::Rgb(0x9A2FBF);
inline constexpr Color EnergyCore = Color::Rgb(0xC8F0FF);
inline constexpr Color TabIdle = Color::Rgb(0x8893AA);
}  // namespace Shop
// The daily login's chests and its claimed mark.
namespace DailyLogin {
inline constexpr Color RareChest = Color::Rgb(0x4F7FCF);
// A lid is its chest's body at about three quarters brightness: 79, 127 and 207 become 58, 98 and
// 168. The epic pair keeps nearly the same ratio.
inline constexpr Color RareChestLid = Color::Rgb(0x3A62A8);
inline constexpr Color EpicChest = Color::Rgb(0x9B4FD6);
inline constexpr Color EpicChestLid = Color::Rgb(0x7634AE);
inline constexpr Color ChestBand = Color::Rgb(0xFFC83D);
// An alpha of 0.55 dims a claimed reward but leaves it recognisable: a white pixel's red becomes
// 0.55 x 16 + 0.45 x 255, about 124. The tick has to be drawn after the cover to keep its full
// green.
inline constexpr Color ClaimedCover = Color::Rgb(0x10182A, 0.55f);
inline constexpr Color ClaimedTick = Color::Rgb(0x3CB371);
inline constexpr Color TodayFrame = Color::Rgb(0xFFC83D);
}  // namespace DailyLogin
// The chest opening: the light behind the open chest, its inside, and the
// frames that tell an item card from a hero card.
namespace Chest {
// Holds its final alpha, unlike PopupVeil, which takes its alpha from the popup. Replacing one
// with the other changes how much of the screen stays visible.
inline constexpr Color Veil = Color::Rgb(0x0E1426, 0.6f);
inline constexpr Color Light = Color::Rgb(0xFFE9A0);
inline constexpr Color Rays = Color::Rgb(0xFFF6C0);
inline constexpr Color Inside = Color::Rgb(0x2A1A0E);
inline constexpr Color Treasure = Color::Rgb(0xFFC83D);
// Black at 0.35 scales whatever lies below to 65%, so a channel at 200 becomes 130 and the ground
// keeps its own hue.
inline constexpr Color Shadow = Color::Rgb(0x000000, 0.35f);
inline constexpr Color FrameItem = Color::Rgb(0x3A7BD5);
// The frame edges are lighter than their frames, the reverse of the button edges, so a card
// appears to shine at its border.
inline constexpr Color FrameItemEdge = Color::Rgb(0x8FC0FF);
inline constexpr Color FrameHero = Color::Rgb(0x9B4FD6);
inline constexpr Color FrameHeroEdge = Color::Rgb(0xE3B8FF);
// The rare chest is marked by a band and the epic one by a gem, so the two differ in more than
// body colour.
inline constexpr Color RareBand = Color::Rgb(0xC9D3E6);
inline constexpr Color EpicGem = Color::Rgb(0xE05CFF);
}  // namespace Chest
// The supply plane and its parachuted boxes.
namespace Plane {
inline constexpr Color Body = Color::Rgb(0xE8553D);
inline constexpr Color BodyShade = Color::Rgb(0xB23A2A);
inline constexpr Color Wing = Color::Rgb(0xF4F1E6);
inline constexpr Color Window = Color::Rgb(0x7FD4FF);
inline constexpr Color Propeller = Color::Rgb(0x3A4660);
inline constexpr Color Chute = Color::Rgb(0xFF8A3D);
inline constexpr Color ChuteStripe = Color::Rgb(0xFFF1D6);
inline constexpr Color Cord = Color::Rgb(0xEAE2CC);
inline constexpr Color Crate = Color::Rgb(0x7B4FC9);
inline constexpr Color CrateShade = Color::Rgb(0x56359A);
// Opaque white; a trail that thins out behind the plane needs its alpha from the drawing code.
inline constexpr Color Trail = Color::Rgb(0xFFFFFF);
}  // namespace Plane
// The slot machine: its cabinet, reels, lever and the boxes it pays.
namespace Slot {
inline constexpr Color Cabinet = Color::Rgb(0x8E2F3C);
inline constexpr Color CabinetEdge = Color::Rgb(0x5C1C27);
inline constexpr Color CabinetTrim = Color::Rgb(0xFFC83D);
inline constexpr Color ReelFace = Color::Rgb(0xF4F6FA);
inline constexpr Color ReelShade = Color::Rgb(0xC9CFDC);
// Repeats RedDot's number, though the line and the notification dot are unrelated and can be
// changed separately.
inline constexpr Color PayLine = Color::Rgb(0xFF3B30);
inline constexpr Color LeverKnob = Color::Rgb(0xE52828);
inline constexpr Color LeverRod = Color::Rgb(0xB8BDC8);
inline constexpr Color CrystalSmall = Color::Rgb(0x3DE08A);
// The big crystal is told from CrystalSmall by a deeper green as well as by size, 0x1FB36A against
// 0x3DE08A.
inline constexpr Color CrystalBig = Color::Rgb(0x1FB36A);
// The box's two wood tones equal Booster's Sack and SackShade. Keep this one the lighter of the
// pair, since BoxWoodDark has to show against it.
inline constexpr Color BoxWood = Color::Rgb(0xA8743A);
inline constexpr Color BoxWoodDark = Color::Rgb(0x7A5226);
inline constexpr Color ItemBlade = Color::Rgb(0xD8DCE6);
inline constexpr Color ItemHilt = Color::Rgb(0x6E4420);
}  // namespace Slot

}  // namespace Palette
