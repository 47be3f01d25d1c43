/*
 * Turns an event number into its name by using the number as an index into a fixed table.
 */
#include "game/core/events/game_event.h"

#include <array>

namespace {
// Position is the only link to the enum: CHANGE_GOLD is 15 and must stay the sixteenth entry. A
// missing name would shift those after it and leave the last one empty.
constexpr std::array<std::string_view, kGameEventCount> kNames = {
    "TAP_TAP",           "BUY_HERO",          "DIE_HERO",          "REVIVAL_HERO",     "LEVEL_UP_HERO",
    "DIE_ENEMY",         "KILL_BOSS",         "PICK_COIN",         "SUB_CRYSTAL",      "CHANGE_CRYSTAL",
    "NEXT_STAGE",        "NEXT_STAGE_ACTION", "SUB_GEM",           "CHANGE_GEM",       "SUB_GOLD",
    "CHANGE_GOLD",       "PICK_BOX",          "CHANGE_CHEST_WOOD", "CHANGE_CHEST_IRON", "CHANGE_CHEST_GOLD",
    "CHANGE_ENERGY",     "UPGRADE_MILESTONE", "EXPAND_BAR",        "UPGRADE_DRAGON",   "ADD_SKILL_POINT_HERO",
    "DONE_OPEN_CHEST",   "EQUIP_ITEM",        "TAP_TAP_AUTO",      "EQUIP_HERO",       "UNEQUIP_HERO",
};
}  // namespace

std::string_view ToString(GameEvent e) {
  int i = static_cast<int>(e);
  return i >= 0 && i < kGameEventCount ? kNames[static_cast<size_t>(i)] : std::string_view();
}
