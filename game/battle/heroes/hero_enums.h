/*
 * Defines the two sets of bonus keys, their counts, and compile-time tables that pair each key
 * with its text. Both ToString overloads read these tables. The static asserts check the tables
 * against the counts, so an enum, its count and its table have to be changed together.
 */
#pragma once
// The keys of a hero's two bonus tables: what its worn items give
// (`ItemAffect`) and what its skill tree has changed (`InfoChange`).
#include <array>
#include <string_view>

#include "engine/core/enum_names.h"

// The values run from 0 to 28 without a gap, which lets an integer loop from 0 to the count visit
// every effect. Names such as CRIT_CHANGE and SKILL_DECREASE_ENEMY_NORMA_DMG are spelled the same
// way in the text table; respelling the text there would stop it matching item data that uses the
// present form.
enum class ItemAffect : int {
  // Also the initial type in ItemEffectData, so an entry whose type is never filled in reads as
  // this effect.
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
// The last value plus one, 28 + 1; it does not follow the enum by itself and has to be raised with
// each added effect.
inline constexpr int kItemAffectCount = 29;

// Numbered independently of ItemAffect even where the names agree: MAX_HP is 1 here and 3 there,
// ATTACK_SPEED 4 here and 5 there. Casting a key of one enum to the other therefore picks a
// different bonus.
enum class InfoChange : int {
  BASE_HP = 0,
  MAX_HP = 1,
  INCREASE_DAMAGE_BASE = 2,
  INCREASE_DAMAGE_RUNTIME = 3,
  ATTACK_SPEED = 4,
  // Spelled CHANCE here but CHANGE in ItemAffect, so the text of one is not a key in the other's
  // table.
  CRIT_CHANCE = 5,
  CRIT_DAMAGE = 6,
  STEAL_CHANCE = 7,
  TIME_REVIVE = 8,
  TARGET_COUNT = 9,
  ONE_SHOT = 10,
  PASSIVE_VAMPER_2 = 11,
};
// The last value plus one, 11 + 1.
inline constexpr int kInfoChangeCount = 12;

// The names, as the item data names an effect.
inline constexpr auto kItemAffectNames = lb::MakeEnumNames<ItemAffect>({
    {"CRIT_CHANGE", ItemAffect::CRIT_CHANGE},
    {"CRIT_DAMAGE_WITH_BOSS", ItemAffect::CRIT_DAMAGE_WITH_BOSS},
    {"CRIT_DAMAGE", ItemAffect::CRIT_DAMAGE},
    {"MAX_HP", ItemAffect::MAX_HP},
    {"BASE_HP", ItemAffect::BASE_HP},
    {"ATTACK_SPEED", ItemAffect::ATTACK_SPEED},
    {"ATTACK_SPEED_WHEN_HP_SMALLER", ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER},
    {"ATTACK_SPEED_WHEN_HP_BIGGER", ItemAffect::ATTACK_SPEED_WHEN_HP_BIGGER},
    {"MORE_SHOT", ItemAffect::MORE_SHOT},
    {"POISON_EFF", ItemAffect::POISON_EFF},
    {"LIGHTNING_EFF", ItemAffect::LIGHTNING_EFF},
    {"BURN_EFF", ItemAffect::BURN_EFF},
    {"ADD_DMG", ItemAffect::ADD_DMG},
    {"ADD_DMG_WITH_BOSS", ItemAffect::ADD_DMG_WITH_BOSS},
    {"ADD_DMG_WITH_ENEMY_HP_BIGGER", ItemAffect::ADD_DMG_WITH_ENEMY_HP_BIGGER},
    {"ADD_DMG_WITH_NORMAL_ENEMY", ItemAffect::ADD_DMG_WITH_NORMAL_ENEMY},
    {"ADD_DMG_WHEN_LEVEL_BIGGER", ItemAffect::ADD_DMG_WHEN_LEVEL_BIGGER},
    {"ADD_DMG_WHEN_HP_BOSS_SMALLER", ItemAffect::ADD_DMG_WHEN_HP_BOSS_SMALLER},
    {"ADD_GOLD_FROM_NORMAL_ENEMY", ItemAffect::ADD_GOLD_FROM_NORMAL_ENEMY},
    {"ADD_GOLD_FROM_BOSS", ItemAffect::ADD_GOLD_FROM_BOSS},
    {"ADD_GOLD_FROM_MYSTERY_BOX", ItemAffect::ADD_GOLD_FROM_MYSTERY_BOX},
    {"ADD_GOLD_WHEN_AFK", ItemAffect::ADD_GOLD_WHEN_AFK},
    {"ADD_GOLD_FROM_ALL", ItemAffect::ADD_GOLD_FROM_ALL},
    {"DECREASE_TIME_COOLDOWN_ACTIVE_SKILL", ItemAffect::DECREASE_TIME_COOLDOWN_ACTIVE_SKILL},
    {"DECREASE_TIME_COOLDOWN_PASSIVE_SKILL", ItemAffect::DECREASE_TIME_COOLDOWN_PASSIVE_SKILL},
    {"DECREASE_REVIVE_HERO_TIME", ItemAffect::DECREASE_REVIVE_HERO_TIME},
    {"ITEM_DECREASE_ENEMY_NORMAL_DMG", ItemAffect::ITEM_DECREASE_ENEMY_NORMAL_DMG},
    {"ITEM_DECREASE_BOSS_DMG", ItemAffect::ITEM_DECREASE_BOSS_DMG},
    {"SKILL_DECREASE_ENEMY_NORMA_DMG", ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG},
});
// The bounds are the first and last values, 0 and 28. Raising the count without adding the
// matching row breaks the build here rather than leaving an effect without a name at run time.
static_assert(kItemAffectNames.NamesEachOnce(ItemAffect{0}, ItemAffect{kItemAffectCount - 1}));

inline constexpr auto kInfoChangeNames = lb::MakeEnumNames<InfoChange>({
    {"BASE_HP", InfoChange::BASE_HP},
    {"MAX_HP", InfoChange::MAX_HP},
    {"INCREASE_DAMAGE_BASE", InfoChange::INCREASE_DAMAGE_BASE},
    {"INCREASE_DAMAGE_RUNTIME", InfoChange::INCREASE_DAMAGE_RUNTIME},
    {"ATTACK_SPEED", InfoChange::ATTACK_SPEED},
    {"CRIT_CHANCE", InfoChange::CRIT_CHANCE},
    {"CRIT_DAMAGE", InfoChange::CRIT_DAMAGE},
    {"STEAL_CHANCE", InfoChange::STEAL_CHANCE},
    {"TIME_REVIVE", InfoChange::TIME_REVIVE},
    {"TARGET_COUNT", InfoChange::TARGET_COUNT},
    {"ONE_SHOT", InfoChange::ONE_SHOT},
    {"PASSIVE_VAMPER_2", InfoChange::PASSIVE_VAMPER_2},
});
// The same check for the skill-tree keys, over the values 0 to 11.
static_assert(kInfoChangeNames.NamesEachOnce(InfoChange{0}, InfoChange{kInfoChangeCount - 1}));

// "MAX_HP", ...; "" for a number outside the enum.
inline std::string_view ToString(ItemAffect affect) { return kItemAffectNames.Name(affect); }
// The argument's type picks the table. Some texts, MAX_HP among them, come from both overloads, so
// the text alone does not tell which enum it belongs to.
inline std::string_view ToString(InfoChange info) { return kInfoChangeNames.Name(info); }
