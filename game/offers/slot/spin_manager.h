#pragma once
// The slot machine's scene singleton: its data asset and what it has paid
// out since the main scene was loaded (shown by the bags popup, never saved).
#include <memory>

#include "game/core/events/singleton.h"
#include "game/core/wallet/currency.h"
#include "game/core/wallet/item_rewarded.h"
#include "game/offers/slot/spin_data.h"
#include "game/offers/slot/spin_links.h"

class SpinManager : public Singleton<SpinManager> {
 public:
  std::shared_ptr<const SpinDataStatic> spinDataStatic;
  ItemRewarded itemRewardedGold{ItemType::GOLDBIG, 0};
  ItemRewarded itemRewardedEnergy{ItemType::ENERGYNORMAL, 0};
  ItemRewarded itemRewardedGem{ItemType::GEMBIG, 0};
  ItemRewarded itemRewardedCrystal{ItemType::CRYSTALBIG, 0};
  SpinLinks links;

  // A win of `count` reels of one symbol: the stage formula for gold, the
  // pay table's row for everything else.
  BigNumber Reward(SpinName spinItem, int count) const;
  // Sums a credited amount into its currency's total; other currencies are
  // ignored.
  void AddReward(Currency cu, BigNumber v);

  // 7 x 1.089^stage times the symbol's factor for the count, worked out in
  // single precision as it always was; past the range of a float the base
  // is recomputed as a big number instead of paying infinity.
  static BigNumber GoldReward(SpinName gold, int count, int stage);

  const SpinDataStatic& Data() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
};
