#pragma once
// What the shop asks of parts other subsystems own. Bound by the scene
// composition; an unbound link answers neutrally: no reward popup, no chest
// opened, no store purchase, the store's default price.
#include <functional>
#include <string>

#include "game/core/wallet/chest_runtime.h"
#include "game/core/wallet/item_rewarded.h"
#include "game/store/shop_static.h"

struct ShopLinks {
  // RewardPopupUI on the popup stack, filled with the rewards.
  ShowRewardPopup showReward;
  // OpenChestPopupNew on the popup stack, then OpenChest: draws the chest's
  // contents and credits them.
  std::function<void(ChestId chestId)> openChest;
  // IAPServices::BuyProductID: the store purchase of a product; the gems or
  // packs arrive through the store's completion.
  std::function<void(PackGem product)> buyProduct;
  // IAPServices::GetLocalizePrice, GetLocalizePriceDecimal and GetIsoCode.
  std::function<std::string(PackGem product)> localizedPrice;
  std::function<double(PackGem product)> localizedPriceDecimal;
  std::function<std::string(PackGem product)> isoCode;
  // The shop tab's free-energy countdown, after an energy purchase.
  std::function<void()> loadCountDown;
  // The battle screen's free-chest shortcut (ShotcutManager): its icon, its
  // red dot, and the wait it takes over when the shop's row hides.
  std::function<void(bool shown)> chestShortcutIcon;
  std::function<void(bool shown)> chestShortcutDot;
  std::function<void(int seconds)> chestShortcutTimer;
  // The stage loop's current stage (the slot machine's lock).
  std::function<int()> stageCurrent;

  // The store's defaults while it is not ready (or not bound).
  static constexpr const char* kDefaultPrice = "1";
  static constexpr const char* kDefaultIso = "US";

  void OpenChest(ChestId id) const {
    if (openChest) openChest(id);
  }
  static void Call(const std::function<void(bool)>& f, bool on) {
    if (f) f(on);
  }
  std::string LocalizedPrice(PackGem p) const { return localizedPrice ? localizedPrice(p) : kDefaultPrice; }
  double LocalizedPriceDecimal(PackGem p) const { return localizedPriceDecimal ? localizedPriceDecimal(p) : 1.0; }
  std::string IsoCode(PackGem p) const { return isoCode ? isoCode(p) : kDefaultIso; }
  int StageCurrent() const { return stageCurrent ? stageCurrent() : 0; }
};
