#pragma once
// What an amount is paid in or credited to, and where gold comes from and
// goes to (for the per-stage analytics sums). The numbers are kept.
#include "engine/core/enum_names.h"

enum class Currency : int {
  GOLD = 0,
  CRYSTAL = 1,
  GEM = 2,
  VIDEO = 3,
  NONE = 4,
  IAP = 5,
  ENERGY = 6,
  CHESTWOOD = 7,
  CHESTIRON = 8,
  CHESTGOLD = 9,
  MERCHANT_GOLD_DROP = 10,
  FREE = 11,
};

// The names, as data files give a reward's currency.
inline constexpr auto kCurrencyNames = lb::MakeEnumNames<Currency>({
    {"GOLD", Currency::GOLD},
    {"CRYSTAL", Currency::CRYSTAL},
    {"GEM", Currency::GEM},
    {"VIDEO", Currency::VIDEO},
    {"NONE", Currency::NONE},
    {"IAP", Currency::IAP},
    {"ENERGY", Currency::ENERGY},
    {"CHESTWOOD", Currency::CHESTWOOD},
    {"CHESTIRON", Currency::CHESTIRON},
    {"CHESTGOLD", Currency::CHESTGOLD},
    {"MERCHANT_GOLD_DROP", Currency::MERCHANT_GOLD_DROP},
    {"FREE", Currency::FREE},
});
static_assert(kCurrencyNames.NamesEachOnce(Currency::GOLD, Currency::FREE));

enum class SOURCE_GOLD_EARN : int {
  FROM_ENEMY = 0,
  FROM_MYSTERY = 1,
  FROM_SPIN = 2,
  FROM_OPEN_CHEST = 3,
  FROM_BUY_BY_GEM = 4,
};

enum class SOURCE_GOLD_SPEND : int {
  FROM_HERO_LEVEL_UP = 0,
  FROM_WEAPON_LEVEL_UP = 1,
};
