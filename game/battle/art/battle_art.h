#pragma once
// The battle's look as data: names every skeleton and sprite shares, the
// themes of the enemy packs, and the one call that registers the battle's
// sprites (bullets, effects, health bars, backdrops) with the sprite
// registry.
#include <array>
#include <cstdint>

namespace BattleArt {

// Clips every fighter has: the game plays them by state.
inline constexpr const char* IDLE = "idle";
inline constexpr const char* RUN = "run";
inline constexpr const char* ACTIVE = "active";    // attack
inline constexpr const char* ACTIVE2 = "active2";  // second attack (Thor's catch)
inline constexpr const char* SKILL = "skill";      // active skill
inline constexpr const char* DEAD = "dead";
// Heroes only, played by name by the passive skills.
inline constexpr const char* PASSIVE = "passive";
// The dragon's clips.
inline constexpr const char* DRAGON_IDLE = "idle";
inline constexpr const char* DRAGON_ATTACK = "attack";
// Zeus's flying figure (his active skill).
inline constexpr const char* ZEUS_FLY = "Fly";
inline constexpr const char* ZEUS_THUNDER = "thuder";

// The moment a shot leaves, as an event of the attack and skill clips.
inline constexpr const char* EVENT_SHOOT = "shoot";

// Bones the game looks up.
inline constexpr const char* BONE_HEAD = "head";
inline constexpr const char* BONE_WEAPON_POS = "weaponPos";
inline constexpr const char* BONE_HERO_BODY = "body4";
inline constexpr const char* BONE_ENEMY_BODY = "body";
inline constexpr const char* BONE_SANTA_GIFT = "weaponPos1";  // Santa's sack
inline constexpr const char* BONE_PET = "weapon2";            // the Summoner's soul
inline constexpr const char* BONE_AIM = "aim";                // free bone set towards the target
inline constexpr const char* BONE_FIRE = "fire";              // dragon: where projectiles start
inline constexpr const char* BONE_DRAGON_BODY = "body2";      // dragon: the level-up effect's place

// The themes of the enemy packs, numbered like the packs' own theme field.
enum class PackTheme : int32_t {
  NORMAL = 1,
  EGYPT = 2,
  PIRATE = 3,
  CHESS = 4,
  MARVAL = 5,
  PREHISTORIC = 6,
  ALIEN = 7,
  POOL_PARTY = 8,
};
inline constexpr std::array<PackTheme, 8> kThemes{PackTheme::NORMAL, PackTheme::EGYPT,       PackTheme::PIRATE,
                                                  PackTheme::CHESS,  PackTheme::MARVAL,      PackTheme::PREHISTORIC,
                                                  PackTheme::ALIEN,  PackTheme::POOL_PARTY};
// Lower-case name used in sprite names ("normal", "pool_party", ...).
const char* ThemeKey(PackTheme theme);

// Registers every battle sprite once (later calls do nothing).
void RegisterAll();

}  // namespace BattleArt
