#pragma once
// The shop's confirm popups: the plain one (a title, a question and one
// button), the gold pack's (its amount and a gem or video button) and the
// chest's (a preview of the contents and a gem or video button). Each
// button closes its popup first, then runs the caller's action; the back key
// and a tap beside the popup close it without the action.
#include <functional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/wallet/chest_runtime.h"
#include "game/core/wallet/currency.h"

class ShopConfirmPopupBase : public PopupUIComponent {
 public:
  using Action = std::function<void()>;
  // Click sound, then the close.
  void Close();

 protected:
  // Replaces the button's actions by: close, then `act`.
  void Bind(const lb::Ref<lb::Button>& button, Action act);
  // VIDEO shows and binds the video button, GEM the gem button (the other
  // one hidden); any other currency binds nothing. True for GEM.
  bool BindPayButton(Currency currency, const lb::Ref<lb::Button>& video, const lb::Ref<lb::Button>& gem, Action act);
};

class PopupConfirmBuyShop : public ShopConfirmPopupBase {
 public:
  lb::Ref<lb::Text> tmpClick, tmpTitle, tmpDescription;
  lb::Ref<lb::Button> btnConfirm;

  void Init(const std::string& title, const std::string& description, const std::string& click,
            Action callbackSuccess);
};

class PopupConfirmBuyShopGold : public ShopConfirmPopupBase {
 public:
  lb::Ref<lb::Text> tmpTitle, tmpTotal;
  lb::Ref<lb::Image> rawIcon;
  // Its first child holds the price.
  lb::Ref<lb::Button> btnConfirmBuy;
  lb::Ref<lb::Button> btnConfirmWatchVideo;

  void Init(const std::string& title, BigNumber total, const std::string& icon, int cost, Currency currency,
            Action callbackSuccess);
};

class PopupConfirmBuyShopChest : public ShopConfirmPopupBase {
 public:
  lb::Ref<lb::Text> tmpTitle, tmpRewardGold, tmpRewardCard, tmpRewardItem, tmpRewardBonus, tmpCost;
  lb::Ref<lb::Image> rawIcon;
  lb::Ref<lb::Button> btnConfirmBuy, btnWatchVideo;

  // What the popup promises for a kind: what its opening gives.
  struct Preview {
    const char* title;
    float goldFactor;
    int items;
    int cards;
    ChestId icon;
  };
  static Preview PreviewOf(ChestId chestId);

  void Init(ChestId chestId, int cost, Currency currency, Action callbackSuccess);
};
