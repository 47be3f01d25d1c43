#pragma once
// A chest row of the shop. The common chest is free for a rewarded video, a
// few times a day, with a growing wait between videos that the row counts
// down; rare and epic chests cost gems after two confirmations. While a
// chest of the row's kind is owned, the row opens that one instead. A bought
// chest is opened at once, never stored.
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/events/subscription.h"
#include "game/store/shop_static.h"

class ShopChestItemUI : public lb::Component {
 public:
  lb::Ref<lb::Text> textName, textCostGem, textTimeCoundownForCommonChest;
  lb::Ref<lb::SceneObject> gobWatch, gobBuy, gobTimeCountDown, gobSoldOut, gobBlackHead, gobNotification, gobOpen;
  lb::Ref<lb::Button> btnChest;
  ChestId chestId = ChestId::NONE;
  int limitBuy = 0;
  int cost = 0;
  Currency currency = Currency::NONE;
  int valueAds = 0;
  int second_cd = 0;
  lb::RoutineHandle TimeSoldOut;

  void Setup(const ChestStaticItem& row);
  void ReloadButtonChestCommon();
  void ReloadBuyButtonChest();
  void EventChest();
  void BuyChestOnVideo();
  void BuyChest();
  lb::Routine IECoolDown();

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void Reload();
  int OwnedCommon() const;
  bool bound_ = false;
  Subscription gemListener_;
};
