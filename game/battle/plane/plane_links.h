#pragma once
// What the plane and its dropped box ask of the offers (the mystery manager,
// its offers and popup, the merchant's first-aid booster) and of the
// tutorial. Bound by the scene composition and handed to every plane, which
// hands it to the box it drops. Unbound: no offer (a gold offer of 0), no
// popup, no booster, no tutorial.
#include <functional>
#include <optional>

#include "engine/core/scene_object.h"
#include "game/core/balance/big_number.h"
#include "game/core/wallet/mystery_item.h"

struct PlaneLinks {
  // The mystery manager's count of boxes alive: +1 when a plane sets off
  // with a mystery box, -1 when that box is put away.
  std::function<void(int delta)> mysteryCounter;
  // The offers: a fresh roll, the normal gold offer (entry 0), and the gold
  // of a gold offer at a stage.
  std::function<MysteryItemSO()> rollOffer;
  std::function<MysteryItemSO()> normalGoldOffer;
  std::function<BigNumber(MysteryBoxReward kind, int stage)> rewardGold;
  // Opens the mystery popup for the tapped box.
  std::function<void(const MysteryItemSO& offer, lb::SceneObject& box, int stage)> showMysteryPopup;
  // One first-aid booster use (the merchant then adds the stack).
  std::function<void()> grantFirstAid;
  std::function<int()> stageCurrent;
  // The tutorial: whether it runs, and its fly box (read, then cleared once
  // the box and its popup have used it).
  std::function<bool()> isTutorialRunning;
  std::function<bool()> isFlyBoxForTutorial;
  std::function<void()> clearFlyBoxForTutorial;

  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  static bool Ask(const std::function<bool()>& f) { return f && f(); }
  MysteryItemSO Roll() const { return rollOffer ? rollOffer() : MysteryItemSO(0); }
  MysteryItemSO NormalGold() const { return normalGoldOffer ? normalGoldOffer() : MysteryItemSO(0); }
  BigNumber Gold(MysteryBoxReward kind, int stage) const { return rewardGold ? rewardGold(kind, stage) : BigNumber(0); }
  int Stage() const { return stageCurrent ? stageCurrent() : 1; }
};
