#pragma once
// What the in-app purchases ask of parts other subsystems own. Bound by the
// scene composition; unbound, a grant shows no popup, stores no booster
// units and leaves the shop's Pack page as it is.
#include <functional>

#include "game/core/wallet/item_rewarded.h"

struct IAPLinks {
  // The reward popup, filled with a purchase's contents.
  ShowRewardPopup showReward;
  // The merchant's stored units of a booster kind (a starter pack granted
  // without its popup).
  std::function<void(ItemType booster, int units)> addStoreTime;
  // The Pack page: hide its starter block; check the card block's weekly
  // limit.
  std::function<void()> hiddenStarterPack;
  std::function<void()> checkSoldOutCardPack;

  void ShowReward(const std::string& title, std::vector<ItemRewarded> rewards) const {
    if (showReward) showReward(title, std::move(rewards));
  }
  void AddStoreTime(ItemType booster, int units) const {
    if (addStoreTime) addStoreTime(booster, units);
  }
  void HiddenStarterPack() const {
    if (hiddenStarterPack) hiddenStarterPack();
  }
  void CheckSoldOutCardPack() const {
    if (checkSoldOutCardPack) checkSoldOutCardPack();
  }
};
