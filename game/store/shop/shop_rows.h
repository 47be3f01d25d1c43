#pragma once
// The shop's energy, gold and gem rows. A row shows its pack and starts its
// purchase; the gem-paid energy packs and the gold packs ask first in a
// confirm popup. The counts live in the shop's records, so a row keeps
// nothing but its copied data row and the faces it shows.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/events/subscription.h"
#include "game/store/shop_static.h"

class ShopSpinItem : public lb::Component {
 public:
  ItemSpinID itemSpinId = ItemSpinID::NONE;
  lb::Ref<lb::Image> icon;
  lb::Ref<lb::Text> textName, textDescription, textCostGem;
  lb::Ref<lb::Button> btnWatch, btnBuy, btnSoldOut;
  int cost = 0;
  int buyLimitTime = 0;
  int lostGem = 0;
  Currency currency = Currency::NONE;

  void Setup(const ItemShopSpinStatic& row);
  // The video and gem faces brought up to date.
  void Reload();
  void Buy();
  void ReloadVideo();
  void ReloadGem();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription gemListener_;
};

class ShopGoldItemUI : public lb::Component {
 public:
  lb::Ref<lb::Text> txtTitle, txtCost, txtReward;
  lb::Ref<lb::Image> rawIcon;
  lb::Ref<lb::SceneObject> gobWatch, gobBuy, gobSoldOut, gobBlackHead;
  GoldPackStatic goldPackStatic;
  PackGold goldPack = PackGold::NONE;
  int buyLimit = 0;
  int cost = 0;
  // The video pack has reached its limit: presses are refused.
  bool isBuyLimit = false;
  Currency currency = Currency::NONE;

  void Setup(const GoldPackStatic& row);
  void ReloadButton();
  // The amount follows the stage.
  void ReloadReward();
  void BuyGold();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  int BoughtTimes() const;
  Subscription stageListener_;
};

class ShopGemItemUI : public lb::Component {
 public:
  static constexpr const char* kFreePackPlacement = "free_pack";
  static constexpr const char* kLastFreePackKey = "lastime_buy_free_gempack";

  lb::Ref<lb::Text> txtName, txtCost, tmeshReward;
  lb::Ref<lb::SceneObject> gobWatch, gobBlackHead, gobBuy, gobSoldOut;
  lb::Ref<lb::Image> rawIcon;
  // The store's localized price of the product.
  std::string cost;
  GemPackItem gemPackStatic;

  void Setup(const GemPackItem& row);
  // The free pack's sold-out faces, once its lifetime limit is reached.
  void ReloadButton();
  void BuyGem();
};
