/*
 * Defines the reward record handed to popups, the list of reward kinds and the table that ties
 * each kind to its text name. Callers build ItemRewarded values and pass a list of them through
 * ShowRewardPopup. A new kind has to be added to both the enum and the name table, and the
 * compile-time check between them has to cover it.
 */
#pragma once
// One reward as the popups hand it out: a kind and an amount. Gold is a big
// number; every other kind is a count (gems, energy, chests, booster units,
// cards). The numbers of the kinds are kept.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/core/balance/big_number.h"

// The numbers do not group the kinds cleanly, so avoid range tests. Cards run from 25 to 31 and 33
// to 36 with SKIP_ADS_MYSTERYBOX at 32 between them, and gold is 0 to 2 plus 20. Give a new kind
// the next number after 36 rather than filling it in beside its relatives.
enum class ItemType : int {
  GOLDSMALL = 0,
  GOLDNORMAL = 1,
  GOLDBIG = 2,
  GEMSMALL = 3,
  GEMNORMAL = 4,
  GEMBIG = 5,
  CRYSTALSMALL = 6,
  CRYSTALNORMAL = 7,
  CRYSTALBIG = 8,
  ENERGYSMALL = 9,
  ENERGYNORMAL = 10,
  ENERGYBIG = 11,
  CHESTWOOD = 12,
  CHESTIRON = 13,
  CHESTGOLD = 14,
  BOOSTER_GOLD_BAG = 15,
  BOOSTER_AUTO_TAP = 16,
  BOOSTER_SPEED_UP = 17,
  BOOSTER_SPEED_FAK = 18,
  BOOSTER_FRENZY = 19,
  GOLDSMALL_MYSTERY = 20,
  BOOSTER_AUTO_SKILL = 21,
  VAMPIRE_2_STAR = 22,
  BOOSTER_FRENZY_5M = 23,
  ALL_HERO_CARD_10 = 24,
  CARD_ARCHER = 25,
  CARD_ASSASSIN = 26,
  CARD_CYBORG = 27,
  CARD_GUNNER = 28,
  CARD_ZEUS = 29,
  CARD_VAMPIRE = 30,
  CARD_MAGE = 31,
  SKIP_ADS_MYSTERYBOX = 32,
  CARD_SUMMON = 33,
  CARD_MONK = 34,
  CARD_THOR = 35,
  CARD_SANTA = 36,
};

// Each text is spelled exactly like its enumerator; keep the two alike when adding a row.
inline constexpr auto kItemTypeNames = lb::MakeEnumNames<ItemType>({
    {"GOLDSMALL", ItemType::GOLDSMALL},
    {"GOLDNORMAL", ItemType::GOLDNORMAL},
    {"GOLDBIG", ItemType::GOLDBIG},
    {"GEMSMALL", ItemType::GEMSMALL},
    {"GEMNORMAL", ItemType::GEMNORMAL},
    {"GEMBIG", ItemType::GEMBIG},
    {"CRYSTALSMALL", ItemType::CRYSTALSMALL},
    {"CRYSTALNORMAL", ItemType::CRYSTALNORMAL},
    {"CRYSTALBIG", ItemType::CRYSTALBIG},
    {"ENERGYSMALL", ItemType::ENERGYSMALL},
    {"ENERGYNORMAL", ItemType::ENERGYNORMAL},
    {"ENERGYBIG", ItemType::ENERGYBIG},
    {"CHESTWOOD", ItemType::CHESTWOOD},
    {"CHESTIRON", ItemType::CHESTIRON},
    {"CHESTGOLD", ItemType::CHESTGOLD},
    {"BOOSTER_GOLD_BAG", ItemType::BOOSTER_GOLD_BAG},
    {"BOOSTER_AUTO_TAP", ItemType::BOOSTER_AUTO_TAP},
    {"BOOSTER_SPEED_UP", ItemType::BOOSTER_SPEED_UP},
    {"BOOSTER_SPEED_FAK", ItemType::BOOSTER_SPEED_FAK},
    {"BOOSTER_FRENZY", ItemType::BOOSTER_FRENZY},
    {"GOLDSMALL_MYSTERY", ItemType::GOLDSMALL_MYSTERY},
    {"BOOSTER_AUTO_SKILL", ItemType::BOOSTER_AUTO_SKILL},
    {"VAMPIRE_2_STAR", ItemType::VAMPIRE_2_STAR},
    {"BOOSTER_FRENZY_5M", ItemType::BOOSTER_FRENZY_5M},
    {"ALL_HERO_CARD_10", ItemType::ALL_HERO_CARD_10},
    {"CARD_ARCHER", ItemType::CARD_ARCHER},
    {"CARD_ASSASSIN", ItemType::CARD_ASSASSIN},
    {"CARD_CYBORG", ItemType::CARD_CYBORG},
    {"CARD_GUNNER", ItemType::CARD_GUNNER},
    {"CARD_ZEUS", ItemType::CARD_ZEUS},
    {"CARD_VAMPIRE", ItemType::CARD_VAMPIRE},
    {"CARD_MAGE", ItemType::CARD_MAGE},
    {"SKIP_ADS_MYSTERYBOX", ItemType::SKIP_ADS_MYSTERYBOX},
    {"CARD_SUMMON", ItemType::CARD_SUMMON},
    {"CARD_MONK", ItemType::CARD_MONK},
    {"CARD_THOR", ItemType::CARD_THOR},
    {"CARD_SANTA", ItemType::CARD_SANTA},
});
// Covers the numbers 0 to 36 at compile time, so a kind left out of the table or listed twice
// stops the build. When a kind is added after CARD_SANTA, move the upper bound to it, or the new
// one goes unchecked.
static_assert(kItemTypeNames.NamesEachOnce(ItemType::GOLDSMALL, ItemType::CARD_SANTA));

struct ItemRewarded {
  // There is no kind for "nothing": a default-built reward reads as GOLDSMALL, so set the kind
  // before passing it on.
  ItemType itemType = ItemType::GOLDSMALL;
  BigNumber v;

  ItemRewarded() = default;
  // The amount is taken as given; zero or negative values are not refused here.
  ItemRewarded(ItemType type, BigNumber amount) : itemType(type), v(amount) {}
};

// Opens the common reward popup with a title and its rewards; what it shows
// is credited only when the player confirms.
using ShowRewardPopup = std::function<void(const std::string& title, std::vector<ItemRewarded> rewards)>;
