/*
 * Reads the booster catalogue into rows and answers questions about stock and price. Load reports
 * repeated kinds, repeated currencies and currencies other than VIDEO and GEM. The answers combine
 * a row's own figures with the artifact values, which are asked for at each call, so a price or
 * limit can change while the row stays the same.
 */
#include "game/offers/merchant/merchant_static.h"

#include <cmath>
#include <set>

#include "engine/assets/asset_lookup.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "game/core/balance/formula_sources.h"

// Null means the row isn't sold in that currency; the callers turn this into 0.
const MerChantBuyMethod* MerChantStaticItem::Method(Currency c) const {
  for (const MerChantBuyMethod& m : buyMethod)
    if (m.currency == c) return &m;
  return nullptr;
}

int MerChantStaticItem::GetMaximumBuyTotalByCurrency(Currency c) const {
  const MerChantBuyMethod* m = Method(c);
  int total = m ? m->maximumBuyTotal : 0;
  // The artifact limit loses its fraction: 10 gem units with a limit of 2.7 give 12.
  if (c == Currency::GEM) total += static_cast<int>(FormulaSources::Artifact().merchant_limit);
  return total;
}

int MerChantStaticItem::GetMaximumBuyOneTime(Currency c) const {
  const MerChantBuyMethod* m = Method(c);
  return m ? m->maximumBuyOneTime : 0;
}

int MerChantStaticItem::GetCostByCurrency(Currency c) const {
  const MerChantBuyMethod* m = Method(c);
  if (!m) return 0;
  // Single precision, as the price was always worked out.
  float price = (1.0f - FormulaSources::Artifact().merchant_cost) * static_cast<float>(m->cost);
  // A cost of 50 with a merchant_cost of 0.25 gives 37.5, charged as 37.
  return static_cast<int>(price);
}

int MerChantStaticItem::GetMaximumBuy() const {
  int total = 0;
  for (const MerChantBuyMethod& m : buyMethod) total += m.maximumBuyTotal;
  // The artifact limit counts once, as part of the gem units: 2 video units, 10 gem units and a
  // limit of 3 make 15.
  return total + static_cast<int>(FormulaSources::Artifact().merchant_limit);
}

MerChantStaticItem MerchantStaticDatas::GetMerChantStaticData(MerchantItem item) const {
  for (const MerChantStaticItem& r : listMerchant)
    if (r.merchantItem == item) return r;
  return {};
}

MerchantStaticDatas MerchantStaticDatas::Load(const lb::DataNode& root) {
  MerchantStaticDatas s;
  std::set<MerchantItem> seen;
  for (const lb::DataNode& n : root.Array("listMerchant", 1)) {
    MerChantStaticItem r;
    r.icon = n.String("icon");
    r.itemName = n.String("itemName");
    // NONE is refused because it marks the empty row that a failed lookup returns.
    r.merchantItem = n.Enum("merchantItem", kMerchantItemNames.Without<MerchantItem::NONE>());
    // Lookups stop at the first match, so a second row of the same kind could never be reached.
    if (!seen.insert(r.merchantItem).second) n["merchantItem"].Fail("this kind already has a row");
    r.stageUnlock = n.Int("stageUnlock", 0);
    r.usedTime = n.Int("usedTime", 1);
    r.desctiption = n.StringOr("desctiption", "");
    // Starts empty for each row, so a currency may appear in many rows but once in each.
    std::set<Currency> currencies;
    for (const lb::DataNode& m : n.Array("buyMethod")) {
      MerChantBuyMethod b;
      b.currency = m.Enum("currency", kCurrencyNames);
      if (b.currency != Currency::VIDEO && b.currency != Currency::GEM) m["currency"].Fail("sold for VIDEO or GEM only");
      if (!currencies.insert(b.currency).second) m["currency"].Fail("this currency is already a way to buy the row");
      b.maximumBuyTotal = m.Int("maximumBuyTotal", 0);
      b.maximumBuyOneTime = m.Int("maximumBuyOneTime", 1);
      b.cost = m.Int("cost", 0);
      r.buyMethod.push_back(b);
    }
    s.listMerchant.push_back(std::move(r));
  }
  return s;
}

void MerchantStaticDatas::Register(lb::Assets& assets) {
  assets.RegisterFile<MerchantStaticDatas>("MerchantStaticDatas", kFile, &MerchantStaticDatas::Load);
}

std::shared_ptr<const MerchantStaticDatas> MerchantStaticDatas::Find() {
  // The lookup name is kFile without its extension; the two have to change together.
  return lb::FindLoadedAsset<MerchantStaticDatas>("merchant/merchant");
}
