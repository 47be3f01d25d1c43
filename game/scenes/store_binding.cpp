#include "game/scenes/store_binding.h"

#include "engine/routine/routine.h"
#include "game/core/routines/routine_handler.h"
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
// The popup stack is on once the popup canvas is: a reward reported before
// that (a purchase the store delivers at start) waits for it rather than
// filling a popup nobody sees.
bool CanShow(const lb::Ref<RewardPopupUI>& popup) {
  if (popup.IsEmpty() || !BackgroundPopup::Instance()) return false;
  const lb::SceneObject* canvas = popup->Owner().Parent();
  return canvas && canvas->ActiveInHierarchy();
}

void Show(RewardPopupUI& popup, const std::string& title, std::vector<ItemRewarded> rewards) {
  if (RewardPopupUI* shown = BackgroundPopup::Instance()->ShowPopup<RewardPopupUI>(popup.popupType))
    shown->OnInitMulti(title, std::move(rewards));
}

lb::Routine ShowWhenReady(lb::Ref<RewardPopupUI> popup, std::string title, std::vector<ItemRewarded> rewards) {
  std::function<bool()> ready = [&popup] { return popup.IsEmpty() || CanShow(popup); };
  co_await lb::WaitUntil(ready);
  if (!popup.IsEmpty()) Show(popup.Get(), title, std::move(rewards));
}
}  // namespace

void BindStore(ShopManager& shop, RewardPopupUI& rewardPopup, IAPServices& iap) {
  lb::Ref<RewardPopupUI> popup(&rewardPopup);
  ShowRewardPopup show = [popup](const std::string& title, std::vector<ItemRewarded> rewards) {
    if (popup.IsEmpty()) return;
    if (CanShow(popup)) return Show(popup.Get(), title, std::move(rewards));
    RoutineHandler::StartStaticRoutine(ShowWhenReady(popup, title, std::move(rewards)));
  };
  shop.links.showReward = show;
  iap.links.showReward = show;
  iap.links.addStoreTime = &AddStoreTime;
  rewardPopup.links.addStoreTime = &AddStoreTime;
}

}  // namespace GameScenes
