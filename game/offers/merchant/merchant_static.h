#pragma once
// The merchant's catalogue ("merchant/merchant.json"): one row per booster
// kind in the order of the merchant tab's rows, each with its unlock stage,
// its running seconds per unit and how the day's units are sold (first for
// videos, then for gems).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/core/wallet/currency.h"
#include "game/offers/merchant/merchant_item.h"

namespace lb {
class Assets;
}

struct MerChantBuyMethod {
  Currency currency = Currency::NONE;  // VIDEO or GEM
  int maximumBuyTotal = 0;             // units a day in this currency
  int maximumBuyOneTime = 0;           // units per purchase
  int cost = 0;                        // gems per unit
};

struct MerChantStaticItem {
  std::string icon;
  std::string itemName;
  MerchantItem merchantItem = MerchantItem::NONE;
  int stageUnlock = 0;
  int usedTime = 0;  // seconds of running time per unit
  std::string desctiption;
  std::vector<MerChantBuyMethod> buyMethod;

  // The day's units in a currency; the artifacts' merchant limit adds its
  // whole part to the gem units.
  int GetMaximumBuyTotalByCurrency(Currency c) const;
  // Units per purchase in a currency (0 when the row sells none that way).
  int GetMaximumBuyOneTime(Currency c) const;
  // The gem price of a unit, lowered by the artifacts' merchant cost and
  // truncated to a whole number.
  int GetCostByCurrency(Currency c) const;
  // The whole day's units.
  int GetMaximumBuy() const;

 private:
  const MerChantBuyMethod* Method(Currency c) const;
};

struct MerchantStaticDatas {
  static constexpr const char* kFile = "merchant/merchant.json";
  std::vector<MerChantStaticItem> listMerchant;

  // The first row of the kind, or an all-empty row.
  MerChantStaticItem GetMerChantStaticData(MerchantItem item) const;

  static MerchantStaticDatas Load(const lb::DataNode& root);
  static void Register(lb::Assets& assets);
  static std::shared_ptr<const MerchantStaticDatas> Find();
};
