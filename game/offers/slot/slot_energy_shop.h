#pragma once
// The slot machine's energy shop: one row per energy pack of the shop's
// data; a video pack for a rewarded video up to its daily limit, gem packs
// after a confirmation. The energy comes through the reward popup.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "game/core/events/subscription.h"
#include "game/offers/slot/slot_popups.h"
#include "game/store/shop_static.h"

class SlotMachinePopupShop;

class PackageBuyEnery : public lb::Component {
 public:
  ItemSpinID itemSpinId = ItemSpinID::NONE;
  lb::Ref<lb::Image> icon;
  lb::Ref<lb::Text> textName, textDescription, textCostGem;
  lb::Ref<lb::Button> btnWatch, btnBuy, btnSoldOut;
  lb::Ref<SlotMachinePopupShop> slotmachinePopupShow;
  int cost = 0;
  int buyLimitTime = 0;
  Currency currency = Currency::NONE;

  void Setup(const ItemShopSpinStatic& itemShop);
  void Reload();
  void ReloadVideo();
  void ReloadButtonGem();
  void Buy();
  // Energies a pack of the slot machine gives, whatever its row says.
  static int Energies(ItemSpinID id);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override { gemListener_.Reset(); }

 private:
  Subscription gemListener_;
};

class SlotMachinePopupShop : public BasePopupSpin {
 public:
  lb::TemplatePtr sceneObjectPack;  // the row template
  lb::Ref<lb::SceneObject> rows;    // where the rows go
  lb::Ref<lb::SceneObject> sceneObjectShop, sceneObjectConfirmBuy;
  lb::Ref<lb::Image> icon;
  lb::Ref<lb::Text> textTime, txtDescription;
  lb::Ref<lb::Button> btnConfirm, btnCloseShop, btnCloseConfirm;
  std::vector<lb::Ref<PackageBuyEnery>> ShopSpinItem;
  bool isFirstActive = false;
  std::shared_ptr<const ShopSpinStatic> shopSpinStatic;
  // Refreshes the screen's energy bar after a counted video pack.
  std::function<void()> refreshSpinTotal;

  void OpenDialogShop();
  void OpenDialogConfirmBuy(int time, const std::string& picture, Currency currency, int cost,
                            std::function<void()> action);
  void ClosedialogConfirmBuy();
  void EventButtonCloseShop() { CloseFromControl(); }
  // What a row asks when bought: gems (confirmed first) or a video.
  void BuyWithGems(ItemSpinID id, int cost, const std::string& picture);
  void BuyWithVideo(ItemSpinID id);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ShowReward(ItemRewarded reward, std::function<void()> action);
  std::function<void()> confirm_;
};
