#pragma once
#include "game/store/iap/iap_services.h"
#include "game/store/rewards/reward_popup_ui.h"
#include "game/store/shop_manager.h"

namespace GameScenes {
// The shop's and the purchases' rewards through the reward popup, and the
// popup's booster rewards into the merchant's stored units.
void BindStore(ShopManager& shop, RewardPopupUI& rewardPopup, IAPServices& iap);
}  // namespace GameScenes
