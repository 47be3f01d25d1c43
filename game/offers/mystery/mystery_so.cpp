/*
 * Loads the mystery offers from JSON, picks one by position for a new box and computes the gold
 * shown for a gold offer. The random overload gathers the roll and the merchant's stock, then
 * leaves the choice to the plain overload, which gives the same result for the same arguments.
 */
#include "game/offers/mystery/mystery_so.h"

#include <cmath>

#include "engine/assets/asset_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/core/balance/formula_sources.h"
#include "game/offers/merchant/merchant_manager.h"

// Entry 0 covers rolls 0-69 and 90-99, so it comes up 80 times in 100. A roll of 77 gives entry 3,
// or entry 2 when sold out. The bands are fixed here; an entry's chance value plays no part.
MysteryItemSO MysterySO::GetRandomReward(int r, bool goldBagVideoSoldOut) const {
  if (r < 70) return mysteryItemSOs[0];
  if (r < 75) return mysteryItemSOs[4];
  if (r < 80) return mysteryItemSOs[goldBagVideoSoldOut ? 2 : 3];
  if (r < 85) return mysteryItemSOs[3];
  if (r < 90) return mysteryItemSOs[4];
  return mysteryItemSOs[0];
}

MysteryItemSO MysterySO::GetRandomReward(lb::Rng& rng) const {
  MerchantManager* merchant = MerchantManager::Instance().TryGet();
  // Without a merchant or its static data, the gold-bag videos count as still available.
  bool soldOut = merchant && merchant->merchantStaticData && merchant->CheckSoldOutVideo(MerchantItem::GOLD_BAG);
  return GetRandomReward(rng.Range(0, 100), soldOut);
}

BigNumber MysterySO::GetRewardGold(MysteryBoxReward kind, int stage) {
  if (kind != MysteryBoxReward::NORMAL_GOLD) return BigNumber(1.0, 1);
  const float bonus = 1.0f + FormulaSources::Artifact().gold_from_mystic + FormulaSources::Milestone().increaseGoldFromMystery;
  const float base = 1.1f;
  const float power = static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(stage)));
  const float gold = power * 350.0f;
  const float total = bonus * gold;
  // With no bonus, stage 10 gives about 2.594 x 350 = 908. Near stage 870 the product exceeds the
  // float range and this test fails.
  if (std::isfinite(total)) return BigNumber(total);
  // Past the float range the same product is carried in BigNumber.
  return BigNumber(bonus) * (BigNumber(base).pow(stage) * BigNumber(350));
}

MysterySO MysterySO::Load(const lb::DataNode& root) {
  MysterySO so;
  for (const lb::DataNode& n : root.Array("mysteryItemSOs", kMinOffers)) {
    MysteryItemSO item;
    item.mysteryBoxReward = n.Enum("mysteryBoxReward", kMysteryBoxRewardNames);
    item.reward = n.Int("reward", 0);
    item.currency = n.Enum("currency", kCurrencyNames);
    // MysteryPopup has claim buttons for just these two currencies.
    if (item.currency != Currency::VIDEO && item.currency != Currency::FREE)
      n["currency"].Fail("an offer is claimed for VIDEO or FREE");
    item.chance = n.Int("chance", 0);
    item.txtDescription = n.String("txtDescription");
    so.mysteryItemSOs.push_back(std::move(item));
  }
  return so;
}

void MysterySO::Register(lb::Assets& assets) { assets.RegisterFile<MysterySO>("MysterySO", kFile, &MysterySO::Load); }

std::shared_ptr<const MysterySO> MysterySO::Find() {
  return lb::FindLoadedAsset<MysterySO>("mystery/mystery");
}
