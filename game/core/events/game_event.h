#pragma once
// The game-wide notifications carried by the event buses. The numbers are
// part of the vocabulary (logs and tools name events by them); keep them.
#include <string_view>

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

inline constexpr int kGameEventCount = 30;

// The value's name ("CHANGE_GOLD"); "" for a number outside the enum.
std::string_view ToString(GameEvent e);
