#pragma once
// What the reward popup asks of parts other subsystems own. Bound by the
// scene composition; unbound, a booster reward stores nothing and the
// daily-login and offline-reward calls do nothing.
#include <functional>

#include "game/core/wallet/item_rewarded.h"

struct RewardLinks {
  // The merchant's stored units of the booster a booster kind stands for.
  std::function<void(ItemType booster, int units)> addStoreTime;
  // The top bar's daily login, after an offline reward was claimed: it opens
  // the daily-login popup when a claim was held back at start.
  std::function<void()> showDailyLogin;
  // The offline-reward checker's "its popup is on screen" flag, cleared when
  // the popup closes.
  std::function<void()> clearOfflinePopupFlag;

  void AddStoreTime(ItemType booster, int units) const {
    if (addStoreTime) addStoreTime(booster, units);
  }
  void ShowDailyLogin() const {
    if (showDailyLogin) showDailyLogin();
  }
  void ClearOfflinePopupFlag() const {
    if (clearOfflinePopupFlag) clearOfflinePopupFlag();
  }
};
