#pragma once
// What the shop asks of parts other subsystems own. Bound by the scene
// composition; unbound, a purchase shows no reward popup.
#include "game/core/wallet/item_rewarded.h"

struct ShopLinks {
  // RewardPopupUI on the popup stack, filled with the rewards.
  ShowRewardPopup showReward;
};
