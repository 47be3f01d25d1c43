/*
 * Turns the two kinds of bonus key into their text names and offers the item effects as a list of
 * name and value pairs. Both arrays are read by the enum's integer value, so a name's position is
 * the only thing that ties it to its enumerator.
 */
#include "game/battle/heroes/hero_enums.h"

namespace {
// Entry i has to be the name of the enumerator with value i: index 8 is MORE_SHOT. A name inserted
// in the middle would shift every later one.
constexpr std::string_view kItemAffectNames[kItemAffectCount] = {
    "CRIT_CHANGE", "CRIT_DAMAGE_WITH_BOSS", "CRIT_DAMAGE", "MAX_HP", "BASE_HP", "ATTACK_SPEED",
    "ATTACK_SPEED_WHEN_HP_SMALLER", "ATTACK_SPEED_WHEN_HP_BIGGER", "MORE_SHOT", "POISON_EFF", "LIGHTNING_EFF",
    "BURN_EFF", "ADD_DMG", "ADD_DMG_WITH_BOSS", "ADD_DMG_WITH_ENEMY_HP_BIGGER", "ADD_DMG_WITH_NORMAL_ENEMY",
    "ADD_DMG_WHEN_LEVEL_BIGGER", "ADD_DMG_WHEN_HP_BOSS_SMALLER", "ADD_GOLD_FROM_NORMAL_ENEMY", "ADD_GOLD_FROM_BOSS",
    "ADD_GOLD_FROM_MYSTERY_BOX", "ADD_GOLD_WHEN_AFK", "ADD_GOLD_FROM_ALL", "DECREASE_TIME_COOLDOWN_ACTIVE_SKILL",
    "DECREASE_TIME_COOLDOWN_PASSIVE_SKILL", "DECREASE_REVIVE_HERO_TIME", "ITEM_DECREASE_ENEMY_NORMAL_DMG",
    "ITEM_DECREASE_BOSS_DMG", "SKILL_DECREASE_ENEMY_NORMA_DMG"};
constexpr std::string_view kInfoChangeNames[kInfoChangeCount] = {
    "BASE_HP",      "MAX_HP",      "INCREASE_DAMAGE_BASE", "INCREASE_DAMAGE_RUNTIME", "ATTACK_SPEED",
    "CRIT_CHANCE",  "CRIT_DAMAGE", "STEAL_CHANCE",         "TIME_REVIVE",             "TARGET_COUNT",
    "ONE_SHOT",     "PASSIVE_VAMPER_2"};
}  // namespace

std::string_view ToString(ItemAffect affect) {
  const int i = static_cast<int>(affect);
  // A number outside the enum, such as -1 or 29, gives an empty view instead of a read beyond the
  // array.
  return i >= 0 && i < kItemAffectCount ? kItemAffectNames[i] : std::string_view{};
}

std::string_view ToString(InfoChange info) {
  const int i = static_cast<int>(info);
  return i >= 0 && i < kInfoChangeCount ? kInfoChangeNames[i] : std::string_view{};
}

const lb::EnumNames<ItemAffect>& ItemAffectNames() {
  // Filled on the first call and kept until the program ends, so the returned reference stays
  // valid for callers.
  static const lb::EnumNames<ItemAffect> names = [] {
    lb::EnumNames<ItemAffect> n;
    for (int i = 0; i < kItemAffectCount; ++i) n.emplace_back(kItemAffectNames[i], static_cast<ItemAffect>(i));
    return n;
  }();
  return names;
}
