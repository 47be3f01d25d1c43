/*
 * Each popup is filled by an Init call that names the booster kind, keeps the chosen count in a
 * field, and has one handler per button. The widget references and the two button sprites are set
 * by the code that builds the scene, so building has to come before Init. A row shows the
 * use-units popup first and then calls its Init.
 */
#pragma once
// The merchant's two popups: the buy popup (units for a video or for gems,
// and the tutorial's free boosters) and the use-units popup (stored units
// started).
#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/wallet/currency.h"
#include "game/offers/merchant/merchant_record.h"
#include "game/offers/merchant/merchant_static.h"
#include "game/offers/merchant/merchant_tab.h"

class MerchantPopupController : public PopupUIComponent {
 public:
  lb::Ref<lb::Text> textItemName, textDescription, textNumberBuy, textBtnBuy;
  lb::Ref<lb::Button> btnAddMoreItem, btnSubMoreItem, btnBuyByCrystal, btnBuyByVideo, btnFree;
  std::string sprButtonActive, sprButtonDeactive;
  lb::Ref<lb::SceneObject> SoldOut;
  lb::Ref<lb::Image> rawImageItemIcon;
  MerchantItem merchantItem = MerchantItem::NONE;
  MerchantBuyed merchantBuyed;  // its buyedTime is the count chosen
  MerChantStaticItem merChantStaticItem;
  Currency currency = Currency::NONE;
  int maximumBuyItemWithCurrency = 0;
  bool isForTut = false;
  bool isOpenForShotcut = false;
  MerchantTabLinks links;
  // Set once the panel and the popup both exist; it gives the popup a way to the list of rows.
  lb::Ref<MerchantUITabControl> tab;

  void Init(MerchantItem item, bool forTut, bool openForShotcut);
  void SetupTime() override;
  void FreeGoldBagForTutorial();
  void FreeAutoTapForTutorial();
  void EventAddMoreItem();
  void EventSubItem();
  void EventBuyMerchant();
  void EventFree();
  void CloseAllTabWhenbuyDone();
  void SetbtnAdd(bool on);
  void SetbtnSub(bool on);

 protected:
  void OnShow() override;

 private:
  void FreeGift(int minutes);
  void ShowCount();
  void GrantBought(int count);
  void Reload();
  lb::Routine CloseTabLater();
};

// A row opens this popup when it holds at least one stored unit; with none it asks the manager for
// the buy popup.
class MerchantPopupConfirm : public PopupUIComponent {
 public:
  using Action = std::function<void()>;
  lb::Ref<lb::Button> btnAddMoreItem, btnSubMoreItem, btnConfirm;
  lb::Ref<lb::Image> rawIcon;
  std::string sprButtonActive, sprButtonDeactive;
  lb::Ref<lb::Text> tmeshTime, tmeshTitle;
  MerchantItem merchantItem = MerchantItem::NONE;
  MerchantBuyed merchantBuyed;
  // Comes from Init's caller. The row passes a callback that redraws itself and does nothing once
  // the row is gone.
  Action action;
  // Starts at 1, the same figure the counter label is built with.
  int time = 1;

  void Init(MerchantItem item, const std::string& icon, Action callback);
  void EventAddMoreItem();
  void EventSubItem();
  void SetbtnAdd(bool on);
  void SetbtnSub(bool on);
  void Confirm();

 private:
  void UseUnits();
};

// The item's own grant for `units` units given (not bought) or bought.
void GrantMerchantUnits(MerchantManager& merchant, MerchantItem item, int bought, int given);
