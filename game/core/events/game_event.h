/*
 * Defines the event numbers, their count and a compile-time name table that ToString reads. The
 * three are kept in step by hand: a new event takes the next number, raises the count and gets its
 * own pair in the table.
 */
#pragma once
// The game-wide notifications carried by the event buses. The numbers are
// part of the vocabulary (logs and tools name events by them); keep them.
#include <string_view>

#include "engine/core/enum_names.h"

// Values run from 0 to 29 without gaps, which the range check on names relies on. Zero is a real
// event, so a value-initialized GameEvent means TAP_TAP, not "no event". The buses use the value
// as their map key: raising SUB_GOLD does not reach listeners of CHANGE_GOLD.
enum class GameEvent : int {
  TAP_TAP = 0,
  BUY_HERO = 1,
  DIE_HERO = 2,
  REVIVAL_HERO = 3,
  LEVEL_UP_HERO = 4,
  DIE_ENEMY = 5,
  KILL_BOSS = 6,
  PICK_COIN = 7,
  SUB_CRYSTAL = 8,
  CHANGE_CRYSTAL = 9,
  NEXT_STAGE = 10,
  NEXT_STAGE_ACTION = 11,
  SUB_GEM = 12,
  CHANGE_GEM = 13,
  SUB_GOLD = 14,
  CHANGE_GOLD = 15,
  PICK_BOX = 16,
  CHANGE_CHEST_WOOD = 17,
  CHANGE_CHEST_IRON = 18,
  CHANGE_CHEST_GOLD = 19,
  CHANGE_ENERGY = 20,
  UPGRADE_MILESTONE = 21,
  EXPAND_BAR = 22,
  UPGRADE_DRAGON = 23,
  ADD_SKILL_POINT_HERO = 24,
  DONE_OPEN_CHEST = 25,
  EQUIP_ITEM = 26,
  TAP_TAP_AUTO = 27,
  EQUIP_HERO = 28,
  UNEQUIP_HERO = 29,
};

// One more than the highest value, not derived from the enum: with UNEQUIP_HERO at 29 it is 30.
inline constexpr int kGameEventCount = 30;

inline constexpr auto kGameEventNames = lb::MakeEnumNames<GameEvent>({
    {"TAP_TAP", GameEvent::TAP_TAP},
    {"BUY_HERO", GameEvent::BUY_HERO},
    {"DIE_HERO", GameEvent::DIE_HERO},
    {"REVIVAL_HERO", GameEvent::REVIVAL_HERO},
    {"LEVEL_UP_HERO", GameEvent::LEVEL_UP_HERO},
    {"DIE_ENEMY", GameEvent::DIE_ENEMY},
    {"KILL_BOSS", GameEvent::KILL_BOSS},
    {"PICK_COIN", GameEvent::PICK_COIN},
    {"SUB_CRYSTAL", GameEvent::SUB_CRYSTAL},
    {"CHANGE_CRYSTAL", GameEvent::CHANGE_CRYSTAL},
    {"NEXT_STAGE", GameEvent::NEXT_STAGE},
    {"NEXT_STAGE_ACTION", GameEvent::NEXT_STAGE_ACTION},
    {"SUB_GEM", GameEvent::SUB_GEM},
    {"CHANGE_GEM", GameEvent::CHANGE_GEM},
    {"SUB_GOLD", GameEvent::SUB_GOLD},
    {"CHANGE_GOLD", GameEvent::CHANGE_GOLD},
    {"PICK_BOX", GameEvent::PICK_BOX},
    {"CHANGE_CHEST_WOOD", GameEvent::CHANGE_CHEST_WOOD},
    {"CHANGE_CHEST_IRON", GameEvent::CHANGE_CHEST_IRON},
    {"CHANGE_CHEST_GOLD", GameEvent::CHANGE_CHEST_GOLD},
    {"CHANGE_ENERGY", GameEvent::CHANGE_ENERGY},
    {"UPGRADE_MILESTONE", GameEvent::UPGRADE_MILESTONE},
    {"EXPAND_BAR", GameEvent::EXPAND_BAR},
    {"UPGRADE_DRAGON", GameEvent::UPGRADE_DRAGON},
    {"ADD_SKILL_POINT_HERO", GameEvent::ADD_SKILL_POINT_HERO},
    {"DONE_OPEN_CHEST", GameEvent::DONE_OPEN_CHEST},
    {"EQUIP_ITEM", GameEvent::EQUIP_ITEM},
    {"TAP_TAP_AUTO", GameEvent::TAP_TAP_AUTO},
    {"EQUIP_HERO", GameEvent::EQUIP_HERO},
    {"UNEQUIP_HERO", GameEvent::UNEQUIP_HERO},
});
// The checked range ends at kGameEventCount - 1, here 29, so a raised count without a matching
// name stops the build.
static_assert(kGameEventNames.NamesEachOnce(GameEvent{0}, GameEvent{kGameEventCount - 1}));

// The value's name ("CHANGE_GOLD"); "" for a number outside the enum.
inline std::string_view ToString(GameEvent e) { return kGameEventNames.Name(e); }
