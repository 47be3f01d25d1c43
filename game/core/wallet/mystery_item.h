#pragma once
// One offer of a mystery box: what it gives, how it is claimed and its text.
// Shared by the dropped box on the battlefield and the offer popup, which
// live in different modules.
#include <string>

#include "engine/core/enum_names.h"
#include "game/core/wallet/currency.h"

enum class MysteryBoxReward : int {
  NORMAL_GOLD = 0,
  AUTO_TAP = 1,
  GOLD_BAG = 2,
  SPEED_UP = 3,
  FRENZY = 4,
  SMALL_GOLD = 5,
  NULL_ = 6,
};

inline constexpr auto kMysteryBoxRewardNames = lb::MakeEnumNames<MysteryBoxReward>({
    {"NORMAL_GOLD", MysteryBoxReward::NORMAL_GOLD},
    {"AUTO_TAP", MysteryBoxReward::AUTO_TAP},
    {"GOLD_BAG", MysteryBoxReward::GOLD_BAG},
    {"SPEED_UP", MysteryBoxReward::SPEED_UP},
    {"FRENZY", MysteryBoxReward::FRENZY},
    {"SMALL_GOLD", MysteryBoxReward::SMALL_GOLD},
    {"NULL", MysteryBoxReward::NULL_},
});
static_assert(kMysteryBoxRewardNames.NamesEachOnce(MysteryBoxReward::NORMAL_GOLD, MysteryBoxReward::NULL_));

// The kinds whose gold the box pays as coins.
inline bool IsGoldOffer(MysteryBoxReward kind) {
  return kind == MysteryBoxReward::NORMAL_GOLD || kind == MysteryBoxReward::SMALL_GOLD;
}

struct MysteryItemSO {
  MysteryBoxReward mysteryBoxReward = MysteryBoxReward::NULL_;
  int reward = 0;  // booster kinds: the seconds granted
  Currency currency = Currency::FREE;  // VIDEO or FREE
  int chance = 0;
  std::string txtDescription;

  MysteryItemSO() = default;
  // The default gold offer.
  explicit MysteryItemSO(int goldReward)
      : mysteryBoxReward(MysteryBoxReward::NORMAL_GOLD),
        reward(goldReward),
        currency(Currency::GOLD),
        chance(1),
        txtDescription("Get GOLD to upgrade your heroes") {}
};
