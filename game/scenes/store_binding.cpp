#include "game/scenes/store_binding.h"

#include "game/core/ui/popups/background_popup.h"
#include "game/offers/merchant/merchant_manager.h"

namespace GameScenes {
namespace {
// The merchant booster a booster reward stands for; NONE for other kinds.
MerchantItem BoosterOf(ItemType type) {
  switch (type) {
    case ItemType::BOOSTER_GOLD_BAG: return MerchantItem::GOLD_BAG;
    case ItemType::BOOSTER_AUTO_TAP: return MerchantItem::AUTO_TAP;
    case ItemType::BOOSTER_SPEED_UP: return MerchantItem::SPEED_UP;
    case ItemType::BOOSTER_FRENZY_5M: return MerchantItem::FRENZY;
    default: return MerchantItem::NONE;
  }
}

void AddStoreTime(ItemType type, int units) {
  MerchantItem item = BoosterOf(type);
  if (item == MerchantItem::NONE) return;
  if (MerchantManager* merchant = MerchantManager::Instance().TryGet()) merchant->AddStoreTime(item, units);
}
}  // namespace

void BindStore(ShopManager& shop, RewardPopupUI& rewardPopup, IAPServices& iap) {
  lb::Ref<RewardPopupUI> popup(&rewardPopup);
  ShowRewardPopup show = [popup](const std::string& title, std::vector<ItemRewarded> rewards) {
    if (popup.IsEmpty()) return;
    BackgroundPopup* stack = BackgroundPopup::Instance().TryGet();
    RewardPopupUI* shown = stack ? stack->ShowPopup<RewardPopupUI>(popup->popupType) : nullptr;
    (shown ? *shown : popup.Get()).OnInitMulti(title, std::move(rewards));
  };
  shop.links.showReward = show;
  iap.links.showReward = show;
  iap.links.addStoreTime = &AddStoreTime;
  rewardPopup.links.addStoreTime = &AddStoreTime;
}

}  // namespace GameScenes
