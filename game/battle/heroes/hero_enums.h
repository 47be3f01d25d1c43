#pragma once
// The keys of a hero's two bonus tables: what its worn items give
// (`ItemAffect`) and what its skill tree has changed (`InfoChange`).
#include <array>
#include <string_view>

#include "engine/assets/data_node.h"

enum class ItemAffect : int {
  CRIT_CHANGE = 0,
  CRIT_DAMAGE_WITH_BOSS = 1,
  CRIT_DAMAGE = 2,
  MAX_HP = 3,
  BASE_HP = 4,
  ATTACK_SPEED = 5,
  ATTACK_SPEED_WHEN_HP_SMALLER = 6,
  ATTACK_SPEED_WHEN_HP_BIGGER = 7,
  MORE_SHOT = 8,
  POISON_EFF = 9,
  LIGHTNING_EFF = 10,
  BURN_EFF = 11,
  ADD_DMG = 12,
  ADD_DMG_WITH_BOSS = 13,
  ADD_DMG_WITH_ENEMY_HP_BIGGER = 14,
  ADD_DMG_WITH_NORMAL_ENEMY = 15,
  ADD_DMG_WHEN_LEVEL_BIGGER = 16,
  ADD_DMG_WHEN_HP_BOSS_SMALLER = 17,
  ADD_GOLD_FROM_NORMAL_ENEMY = 18,
  ADD_GOLD_FROM_BOSS = 19,
  ADD_GOLD_FROM_MYSTERY_BOX = 20,
  ADD_GOLD_WHEN_AFK = 21,
  ADD_GOLD_FROM_ALL = 22,
  DECREASE_TIME_COOLDOWN_ACTIVE_SKILL = 23,
  DECREASE_TIME_COOLDOWN_PASSIVE_SKILL = 24,
  DECREASE_REVIVE_HERO_TIME = 25,
  ITEM_DECREASE_ENEMY_NORMAL_DMG = 26,
  ITEM_DECREASE_BOSS_DMG = 27,
  SKILL_DECREASE_ENEMY_NORMA_DMG = 28,
};
inline constexpr int kItemAffectCount = 29;

enum class InfoChange : int {
  BASE_HP = 0,
  MAX_HP = 1,
  INCREASE_DAMAGE_BASE = 2,
  INCREASE_DAMAGE_RUNTIME = 3,
  ATTACK_SPEED = 4,
  CRIT_CHANCE = 5,
  CRIT_DAMAGE = 6,
  STEAL_CHANCE = 7,
  TIME_REVIVE = 8,
  TARGET_COUNT = 9,
  ONE_SHOT = 10,
  PASSIVE_VAMPER_2 = 11,
};
inline constexpr int kInfoChangeCount = 12;

// "MAX_HP", ...; "" for a number outside the enum.
std::string_view ToString(ItemAffect affect);
std::string_view ToString(InfoChange info);
// Every value with its name, for reading data.
const lb::EnumNames<ItemAffect>& ItemAffectNames();
