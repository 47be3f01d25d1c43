/*
 * Fixes the numbers of the saved enumerations and hands the NRBF layer a type name for each
 * through the NrbfInfoOf overloads. The hero, artifact and quest enumerations also get a table
 * that pairs every value with its text. A compile-time check ties each table to its enumeration,
 * so an entry left out or given twice stops the build. Nothing here holds state or runs at
 * start-up.
 */
#pragma once
// Enumerations the save records hold. Their numbers are what the files store,
// so a value never changes its number.
#include <cstdint>

#include "engine/core/enum_names.h"
#include "engine/storage/nrbf.h"

// The hero kinds. NULL_ is the empty slot, the value the game calls NULL
// (the C macro takes the plain spelling).
enum class HeroName : int32_t {
  // Zero is a real hero, so a value-initialised HeroName means ARCHER. A slot that should be empty
  // has to be set to NULL_ explicitly.
  ARCHER = 0,
  ASSASSIN = 1,
  CYBORG = 2,
  GUNNER = 3,
  MAGE = 4,
  SUMMONER = 5,
  ZEUS = 6,
  VAMPIRE = 7,
  MONK = 8,
  THOR = 9,
  SANTA = 10,
  // The empty slot sits inside the range, between SANTA and NUN. The values run from 0 to 12 but
  // stand for twelve heroes, so a loop over the numbers has to step over 11.
  NULL_ = 11,
  NUN = 12,
};
// The parameter has no name because its type alone selects the overload. The returned name is a
// literal, so renaming the C++ type does not change it.
constexpr lb::NrbfInfo NrbfInfoOf(HeroName) { return {.name = "HeroName"}; }
// The names, as the hero data files and the templates name a kind.
inline constexpr auto kHeroNames = lb::MakeEnumNames<HeroName>({
    {"ARCHER", HeroName::ARCHER},
    {"ASSASSIN", HeroName::ASSASSIN},
    {"CYBORG", HeroName::CYBORG},
    {"GUNNER", HeroName::GUNNER},
    {"MAGE", HeroName::MAGE},
    {"SUMMONER", HeroName::SUMMONER},
    {"ZEUS", HeroName::ZEUS},
    {"VAMPIRE", HeroName::VAMPIRE},
    {"MONK", HeroName::MONK},
    {"THOR", HeroName::THOR},
    {"SANTA", HeroName::SANTA},
    {"NULL", HeroName::NULL_},
    {"NUN", HeroName::NUN},
});
// The bounds are written out by hand: a kind added as 13 needs its table entry and also the upper
// bound moved from NUN to the new value.
static_assert(kHeroNames.NamesEachOnce(HeroName::ARCHER, HeroName::NUN));

// Whether a hero wears an owned item.
enum class ItemState : int32_t { EQUIPED = 0, UNEQUIP = 1 };
// EQUIPED is zero, so a value-initialised state reads as worn; an item nobody wears needs UNEQUIP
// set.
constexpr lb::NrbfInfo NrbfInfoOf(ItemState) { return {.name = "ItemState"}; }

// The effect kinds of an artifact's lines.
enum class ArtifactType : int32_t {
  HERO_BASE_DAMAGE = 0,
  HERO_BASE_HP = 1,
  HERO_COST_LEVEL_UP = 2,
  HERO_TIME_REVIVE = 3,
  HERO_CRIT_DAMAGE = 4,
  HERO_CRIT_CHANCE = 5,
  HERO_PASSIVE_SKILL_DMG = 6,
  HERO_ACTIVE_SKILL_DMG = 7,
  ENEMY_DAMAGE = 8,
  ENEMY_HP = 9,
  TIME_BOSS_FIGHT = 10,
  ENEMY_EFFECT_DURATION = 11,
  GOLD_DROP = 12,
  MYSTIC_BOX_APPEAR = 13,
  GOLD_FROM_MYSTIC = 14,
  GREEN_CRYSTAL_FROM_MYSTIC = 15,
  WEAPON_BASE_TAP_DAMAGE = 16,
  WEAPON_SKILL_DAMAGE = 17,
  WEAPON_COST_LEVEL_UP = 18,
  MERCHANT_COST = 19,
  MERCHANT_DURATION = 20,
  MERCHANT_LIMIT = 21,
  // The families are not contiguous. Hero effects take 0 to 7 and then 22 to 24, weapon effects 16
  // to 18 and then 26 to 28, so test for a family by listing its values and not by a number range.
  HERO_BASE_DAMAGE_BOSS = 22,
  HERO_ATTACK_SPEED = 23,
  HERO_ACTIVE_SKILL_COOLDOWN = 24,
  GOLD_DROP_BOSS = 25,
  WEAPON_CRIT_DAMAGE = 26,
  WEAPON_CRIT_CHANCE = 27,
  WEAPON_GOLD_DROP_MYSTERY = 28,
};
constexpr lb::NrbfInfo NrbfInfoOf(ArtifactType) { return {.name = "ArtifactType"}; }
// Names as the artifact data assets write them.
inline constexpr auto kArtifactTypeNames = lb::MakeEnumNames<ArtifactType>({
    {"HERO_BASE_DAMAGE", ArtifactType::HERO_BASE_DAMAGE},
    {"HERO_BASE_HP", ArtifactType::HERO_BASE_HP},
    {"HERO_COST_LEVEL_UP", ArtifactType::HERO_COST_LEVEL_UP},
    {"HERO_TIME_REVIVE", ArtifactType::HERO_TIME_REVIVE},
    {"HERO_CRIT_DAMAGE", ArtifactType::HERO_CRIT_DAMAGE},
    {"HERO_CRIT_CHANCE", ArtifactType::HERO_CRIT_CHANCE},
    {"HERO_PASSIVE_SKILL_DMG", ArtifactType::HERO_PASSIVE_SKILL_DMG},
    {"HERO_ACTIVE_SKILL_DMG", ArtifactType::HERO_ACTIVE_SKILL_DMG},
    {"ENEMY_DAMAGE", ArtifactType::ENEMY_DAMAGE},
    {"ENEMY_HP", ArtifactType::ENEMY_HP},
    {"TIME_BOSS_FIGHT", ArtifactType::TIME_BOSS_FIGHT},
    {"ENEMY_EFFECT_DURATION", ArtifactType::ENEMY_EFFECT_DURATION},
    {"GOLD_DROP", ArtifactType::GOLD_DROP},
    {"MYSTIC_BOX_APPEAR", ArtifactType::MYSTIC_BOX_APPEAR},
    {"GOLD_FROM_MYSTIC", ArtifactType::GOLD_FROM_MYSTIC},
    {"GREEN_CRYSTAL_FROM_MYSTIC", ArtifactType::GREEN_CRYSTAL_FROM_MYSTIC},
    {"WEAPON_BASE_TAP_DAMAGE", ArtifactType::WEAPON_BASE_TAP_DAMAGE},
    {"WEAPON_SKILL_DAMAGE", ArtifactType::WEAPON_SKILL_DAMAGE},
    {"WEAPON_COST_LEVEL_UP", ArtifactType::WEAPON_COST_LEVEL_UP},
    {"MERCHANT_COST", ArtifactType::MERCHANT_COST},
    {"MERCHANT_DURATION", ArtifactType::MERCHANT_DURATION},
    {"MERCHANT_LIMIT", ArtifactType::MERCHANT_LIMIT},
    {"HERO_BASE_DAMAGE_BOSS", ArtifactType::HERO_BASE_DAMAGE_BOSS},
    {"HERO_ATTACK_SPEED", ArtifactType::HERO_ATTACK_SPEED},
    {"HERO_ACTIVE_SKILL_COOLDOWN", ArtifactType::HERO_ACTIVE_SKILL_COOLDOWN},
    {"GOLD_DROP_BOSS", ArtifactType::GOLD_DROP_BOSS},
    {"WEAPON_CRIT_DAMAGE", ArtifactType::WEAPON_CRIT_DAMAGE},
    {"WEAPON_CRIT_CHANCE", ArtifactType::WEAPON_CRIT_CHANCE},
    {"WEAPON_GOLD_DROP_MYSTERY", ArtifactType::WEAPON_GOLD_DROP_MYSTERY},
});
static_assert(kArtifactTypeNames.NamesEachOnce(ArtifactType::HERO_BASE_DAMAGE, ArtifactType::WEAPON_GOLD_DROP_MYSTERY));

// The daily-quest kinds; None is never used by a quest.
enum class QuestId : int32_t {
  // Zero is kept off the real quests, so a value-initialised id cannot pass for one.
  None = 0,
  PRESTIGE_1 = 1,
  WATCH_2_VIDEO = 2,
  HERO_LEVELUP_5_TIME = 3,
  UPGRADE_ARTIFACT_1_TIME = 4,
  // The digits in a name are not its stored value: SPIN_8_TIME is saved as 5 and KILL_5_BOSS as 7.
  SPIN_8_TIME = 5,
  UPGRADE_4_MILESTONE = 6,
  KILL_5_BOSS = 7,
};
constexpr lb::NrbfInfo NrbfInfoOf(QuestId) { return {.name = "QuestId"}; }
inline constexpr auto kQuestIdNames = lb::MakeEnumNames<QuestId>({
    {"None", QuestId::None},
    {"PRESTIGE_1", QuestId::PRESTIGE_1},
    {"WATCH_2_VIDEO", QuestId::WATCH_2_VIDEO},
    {"HERO_LEVELUP_5_TIME", QuestId::HERO_LEVELUP_5_TIME},
    {"UPGRADE_ARTIFACT_1_TIME", QuestId::UPGRADE_ARTIFACT_1_TIME},
    {"SPIN_8_TIME", QuestId::SPIN_8_TIME},
    {"UPGRADE_4_MILESTONE", QuestId::UPGRADE_4_MILESTONE},
    {"KILL_5_BOSS", QuestId::KILL_5_BOSS},
});
// None takes part in the check, so its table entry has to stay although no quest carries it.
static_assert(kQuestIdNames.NamesEachOnce(QuestId::None, QuestId::KILL_5_BOSS));
