#pragma once
// The game's sound effects and music tracks. The numbers are part of the
// vocabulary: keep them.
#include <string_view>

enum class Sound : int {
  ARCHER_ARROW_IMPACT = 0,
  ARCHER_ATTACK = 1,
  ARCHER_UNTILL_FIRST = 2,
  ARCHER_UNTILL_MID = 3,
  ASSASIN_ATTACK = 4,
  ASSASIN_UNTILL = 5,
  CHEST_DROP = 6,
  CHEST_OPEN_FIRST = 7,
  CLAIM_REWARD = 8,
  COIN_DROP = 9,
  CYBORG_ATTACK = 10,
  CYBORG_UNTILL = 11,
  DRAGON_FIRE_TYPE = 12,
  ENEMY_SHOOT = 13,
  ENEMY_THROW = 14,
  ENEMY_ZOMBIE_DEATH = 15,
  ENEMY_ZOMBIE_NOISE = 16,
  GEM_CLAIM = 17,
  GUNNER_ATTACK = 18,
  GUNNER_UNTILL = 19,
  HERO_DEAD = 20,
  HERO_UNTIL_START = 21,
  IMPACT = 22,
  MAGE_ATTACK = 23,
  MAGE_UNTIL = 24,
  POPUP_CLOSE = 25,
  POPUP_OPEN = 26,
  PRESTIGE = 27,
  REWARDBOX_OPEN = 28,
  REWARDBOX_OPEN_GEM = 29,
  SPIN_END = 30,
  SPIN_LOOP = 31,
  SPIN_START = 32,
  SUMMONER_ATTACK = 33,
  SUMMONER_UNTIL = 34,
  TAB_CLICK = 35,
  UPGRADE = 36,
  BUTTON_CLICK = 37,
  AIRPLANE = 38,
  EVOLVE_HERO = 39,
  EVOLVE_ARTIFACT = 40,
  EVOLVE_WEAPON = 41,
  UNLOCK_ARTIFACT = 42,
  GIFT_PARACHUTE = 43,
  CHEST_OPEN_SECOND = 44,
  SANTA_SHOOT_NORMAL = 45,
  SANTAN_SHOOT_SKILL = 46,
  SANTAN_GIFT_BUM = 47,
  NUN_ACTIVE_STEP1 = 48,
  NUN_ACTIVE_STEP2 = 49,
};

inline constexpr int kSoundCount = 50;

// The value's name ("COIN_DROP"); "" for a number outside the enum.
std::string_view ToString(Sound s);

// The background tracks.
enum class SoundBG : int { MAIN = 0, SLOTMACHINE = 1 };

inline constexpr int kSoundBGCount = 2;

std::string_view ToString(SoundBG s);
