/*
 * Turns effect and track ids into their text. An effect id is used as an index into a fixed table,
 * a track id goes through a switch, and a number outside either enum gives an empty view.
 */
#include "game/core/audio/sound.h"

#include <array>

namespace {
// Entry i must be the name of the id numbered i: entry 9, "COIN_DROP", is Sound 9. Swapping two
// entries still compiles and swaps two names.
constexpr std::array<std::string_view, kSoundCount> kNames = {
    "ARCHER_ARROW_IMPACT", "ARCHER_ATTACK",     "ARCHER_UNTILL_FIRST", "ARCHER_UNTILL_MID", "ASSASIN_ATTACK",
    "ASSASIN_UNTILL",      "CHEST_DROP",        "CHEST_OPEN_FIRST",    "CLAIM_REWARD",      "COIN_DROP",
    "CYBORG_ATTACK",       "CYBORG_UNTILL",     "DRAGON_FIRE_TYPE",    "ENEMY_SHOOT",       "ENEMY_THROW",
    "ENEMY_ZOMBIE_DEATH",  "ENEMY_ZOMBIE_NOISE", "GEM_CLAIM",          "GUNNER_ATTACK",     "GUNNER_UNTILL",
    "HERO_DEAD",           "HERO_UNTIL_START",  "IMPACT",              "MAGE_ATTACK",       "MAGE_UNTIL",
    "POPUP_CLOSE",         "POPUP_OPEN",        "PRESTIGE",            "REWARDBOX_OPEN",    "REWARDBOX_OPEN_GEM",
    "SPIN_END",            "SPIN_LOOP",         "SPIN_START",          "SUMMONER_ATTACK",   "SUMMONER_UNTIL",
    "TAB_CLICK",           "UPGRADE",           "BUTTON_CLICK",        "AIRPLANE",          "EVOLVE_HERO",
    "EVOLVE_ARTIFACT",     "EVOLVE_WEAPON",     "UNLOCK_ARTIFACT",     "GIFT_PARACHUTE",    "CHEST_OPEN_SECOND",
    "SANTA_SHOOT_NORMAL",  "SANTAN_SHOOT_SKILL", "SANTAN_GIFT_BUM",    "NUN_ACTIVE_STEP1",  "NUN_ACTIVE_STEP2",
};
}  // namespace

std::string_view ToString(Sound s) {
  int i = static_cast<int>(s);
  // The range test comes before the cast, since a negative number would turn into a huge index.
  return i >= 0 && i < kSoundCount ? kNames[static_cast<size_t>(i)] : std::string_view();
}

std::string_view ToString(SoundBG s) {
  switch (s) {
    case SoundBG::MAIN: return "MAIN";
    case SoundBG::SLOTMACHINE: return "SLOTMACHINE";
  }
  // Reached only by a value cast from a number without an enumerator, such as SoundBG(2).
  return {};
}
