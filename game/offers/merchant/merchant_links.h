#pragma once
// What the merchant asks of the battle, the wallet, the goals and the
// screens while its boosters run. Bound by the scene composition; an unbound
// link does nothing, so a booster then only counts its time.
#include <functional>
#include <string>

#include "game/offers/merchant/merchant_item.h"

struct MerchantLinks {
  // Each booster's effect switched on (true) and off (false): the wallet's
  // coin factor, the dragon's fast fire, the heroes' double speed.
  std::function<void(bool on)> goldBag;
  std::function<void(bool on)> autoTap;
  std::function<void(bool on)> speedUp;
  // The first-aid kits on the enemies' health: one more stack, one less, and
  // the kits still running at a start.
  std::function<void()> firstAidAdd;
  std::function<void()> firstAidRemove;
  std::function<void(int kits)> firstAidInit;
  // The skill buttons: frenzy cooldowns and the auto-cast start.
  std::function<void()> frenzyOn;
  std::function<void()> autoSkillOn;
  // One step of the MERCHANT_ITEM achievement.
  std::function<void()> reportMerchantPurchase;
  // The shortcut buttons' animation for a gold bag or auto tap just granted.
  std::function<void(MerchantItem item)> shortcutAnim;
  // The menu bar's merchant dot, refreshed after a change of stored units.
  std::function<void()> pushNotiMerchant;
  // The stage loop's current stage.
  std::function<int()> stageCurrent;
  // The hero roster and its weapon exist (the boosters' effects need them).
  std::function<bool()> battleReady;
  // The buy popup and the merchant tab's rows, once they exist.
  std::function<void(MerchantItem item, bool isForTut, bool isOpenForShotcut)> requestPopupBuy;
  std::function<void()> checkUnlockMerchantSkill;

  void Switch(const std::function<void(bool)>& effect, bool on) const {
    if (effect) effect(on);
  }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
};
