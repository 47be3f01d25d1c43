/*
 * Gives effects and background tracks fixed numbers and ties each number to a text name. The
 * numbers index arrays of clips elsewhere in the audio code, while the names are what the data
 * loader parses and what its error messages print. Each enum therefore comes with a count and a
 * name table, and compile-time checks hold the three together. A change to one of them has to be
 * made in the others too.
 */
#pragma once
// The game's sound effects and music tracks. The numbers are part of the
// vocabulary: keep them.
#include <string_view>

#include "engine/core/enum_names.h"

// The values run from 0 to 49 without a gap, because they serve directly as array positions and
// loops cast each number below kSoundCount back to a Sound. A gap would make such a loop produce
// an id with no name and no clip.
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

// One more than the last id, 49. It sizes the clip arrays and bounds the range checks, so a new id
// 50 needs 51 here, a name pair below, and a clip field with its entry in the sound manager's
// table.
inline constexpr int kSoundCount = 50;

// The names, as the sound data file keys its clips.
inline constexpr auto kSoundNames = lb::MakeEnumNames<Sound>({
    {"ARCHER_ARROW_IMPACT", Sound::ARCHER_ARROW_IMPACT},
    {"ARCHER_ATTACK", Sound::ARCHER_ATTACK},
    {"ARCHER_UNTILL_FIRST", Sound::ARCHER_UNTILL_FIRST},
    {"ARCHER_UNTILL_MID", Sound::ARCHER_UNTILL_MID},
    {"ASSASIN_ATTACK", Sound::ASSASIN_ATTACK},
    {"ASSASIN_UNTILL", Sound::ASSASIN_UNTILL},
    {"CHEST_DROP", Sound::CHEST_DROP},
    {"CHEST_OPEN_FIRST", Sound::CHEST_OPEN_FIRST},
    {"CLAIM_REWARD", Sound::CLAIM_REWARD},
    {"COIN_DROP", Sound::COIN_DROP},
    {"CYBORG_ATTACK", Sound::CYBORG_ATTACK},
    {"CYBORG_UNTILL", Sound::CYBORG_UNTILL},
    {"DRAGON_FIRE_TYPE", Sound::DRAGON_FIRE_TYPE},
    {"ENEMY_SHOOT", Sound::ENEMY_SHOOT},
    {"ENEMY_THROW", Sound::ENEMY_THROW},
    {"ENEMY_ZOMBIE_DEATH", Sound::ENEMY_ZOMBIE_DEATH},
    {"ENEMY_ZOMBIE_NOISE", Sound::ENEMY_ZOMBIE_NOISE},
    {"GEM_CLAIM", Sound::GEM_CLAIM},
    {"GUNNER_ATTACK", Sound::GUNNER_ATTACK},
    {"GUNNER_UNTILL", Sound::GUNNER_UNTILL},
    {"HERO_DEAD", Sound::HERO_DEAD},
    {"HERO_UNTIL_START", Sound::HERO_UNTIL_START},
    {"IMPACT", Sound::IMPACT},
    {"MAGE_ATTACK", Sound::MAGE_ATTACK},
    {"MAGE_UNTIL", Sound::MAGE_UNTIL},
    {"POPUP_CLOSE", Sound::POPUP_CLOSE},
    {"POPUP_OPEN", Sound::POPUP_OPEN},
    {"PRESTIGE", Sound::PRESTIGE},
    {"REWARDBOX_OPEN", Sound::REWARDBOX_OPEN},
    {"REWARDBOX_OPEN_GEM", Sound::REWARDBOX_OPEN_GEM},
    {"SPIN_END", Sound::SPIN_END},
    {"SPIN_LOOP", Sound::SPIN_LOOP},
    {"SPIN_START", Sound::SPIN_START},
    {"SUMMONER_ATTACK", Sound::SUMMONER_ATTACK},
    {"SUMMONER_UNTIL", Sound::SUMMONER_UNTIL},
    {"TAB_CLICK", Sound::TAB_CLICK},
    {"UPGRADE", Sound::UPGRADE},
    {"BUTTON_CLICK", Sound::BUTTON_CLICK},
    {"AIRPLANE", Sound::AIRPLANE},
    {"EVOLVE_HERO", Sound::EVOLVE_HERO},
    {"EVOLVE_ARTIFACT", Sound::EVOLVE_ARTIFACT},
    {"EVOLVE_WEAPON", Sound::EVOLVE_WEAPON},
    {"UNLOCK_ARTIFACT", Sound::UNLOCK_ARTIFACT},
    {"GIFT_PARACHUTE", Sound::GIFT_PARACHUTE},
    {"CHEST_OPEN_SECOND", Sound::CHEST_OPEN_SECOND},
    {"SANTA_SHOOT_NORMAL", Sound::SANTA_SHOOT_NORMAL},
    {"SANTAN_SHOOT_SKILL", Sound::SANTAN_SHOOT_SKILL},
    {"SANTAN_GIFT_BUM", Sound::SANTAN_GIFT_BUM},
    {"NUN_ACTIVE_STEP1", Sound::NUN_ACTIVE_STEP1},
    {"NUN_ACTIVE_STEP2", Sound::NUN_ACTIVE_STEP2},
});
// Builds the last id from the count, so raising kSoundCount without adding the name pair stops the
// compile here instead of failing at run time.
static_assert(kSoundNames.NamesEachOnce(Sound{0}, Sound{kSoundCount - 1}));

// The value's name ("COIN_DROP"); "" for a number outside the enum.
inline std::string_view ToString(Sound s) { return kSoundNames.Name(s); }

// The background tracks.
enum class SoundBG : int { MAIN = 0, SLOTMACHINE = 1 };

// Plays the part of kSoundCount for tracks: last value plus one, used for the music array and its
// range checks.
inline constexpr int kSoundBGCount = 2;

// The keys accepted in the "music" object of the sound data; the loader parses them through this
// table.
inline constexpr auto kSoundBGNames = lb::MakeEnumNames<SoundBG>({
    {"MAIN", SoundBG::MAIN},
    {"SLOTMACHINE", SoundBG::SLOTMACHINE},
});
// Covers 0 to kSoundBGCount - 1, here 0 and 1, so a third track cannot be counted without also
// being named.
static_assert(kSoundBGNames.NamesEachOnce(SoundBG{0}, SoundBG{kSoundBGCount - 1}));

// Reads the same table that parses the keys, so a track missing from the data is reported under
// the name the data has to use.
inline std::string_view ToString(SoundBG s) { return kSoundBGNames.Name(s); }
