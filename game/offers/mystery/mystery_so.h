#pragma once
// The mystery boxes' offers ("mystery/mystery.json"), the roll that picks
// one for each new box and the gold of the gold offers.
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/random.h"
#include "game/core/balance/big_number.h"
#include "game/core/wallet/mystery_item.h"

class MysterySO {
 public:
  static constexpr const char* kFile = "mystery/mystery.json";
  // The roll reads entries 0, 2, 3 and 4 by position.
  static constexpr int kMinOffers = 5;

  std::vector<MysteryItemSO> mysteryItemSOs;

  // A roll r in [0, 100): 70 % entry 0, 15 % entry 4, 5 % entry 3, and 5 %
  // entry 3 or, once today's gold-bag videos are gone, entry 2.
  MysteryItemSO GetRandomReward(int r, bool goldBagVideoSoldOut) const;
  // The same with a fresh roll from `rng` and the merchant's stock of today.
  MysteryItemSO GetRandomReward(lb::Rng& rng) const;
  MysteryItemSO GetRewardNormalGold() const { return mysteryItemSOs[0]; }
  MysteryItemSO GetRewardSpecialGold() const { return MysteryItemSO(0); }
  // NORMAL_GOLD: (1 + artifact + milestone bonus) x 1.1^stage x 350 in
  // single precision; every other kind 1K.
  static BigNumber GetRewardGold(MysteryBoxReward kind, int stage);

  // Throws (through the node) when the list is shorter than the roll needs.
  static MysterySO Load(const lb::DataNode& root);
  static void Register(lb::Assets& assets);
  // The loaded offers of the running engine, or null.
  static std::shared_ptr<const MysterySO> Find();
};
