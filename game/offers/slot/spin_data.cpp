/*
 * Reads the slot machine's pay table and symbol pictures from a data node and answers lookups by
 * symbol. Load rejects duplicates, so the linear first-match searches have one possible answer; a
 * failed search returns a default value, not an error.
 */
#include "game/offers/slot/spin_data.h"

#include <set>
#include <utility>

#include "engine/assets/asset_lookup.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/engine.h"

SpinStaticItem SpinDataStatic::GetSpinStaticItem(SpinName spinName, int count) const {
  for (const SpinStaticItem& r : spinStaticItems)
    if (r.spinName == spinName && r.itemCount == count) return r;
  return {};
}

SpinItem SpinDataStatic::GetSpinItem(SpinName spinName) const {
  for (const SpinItem& s : spinItems)
    if (s.spinName == spinName) return s;
  return {};
}

std::string SpinDataStatic::GetTexture(SpinName spinName) const { return GetSpinItem(spinName).icon; }

SpinDataStatic SpinDataStatic::Load(const lb::DataNode& root) {
  SpinDataStatic s;
  s.SpinStoreMax = root.Int("SpinStoreMax", 1);
  // Keys already seen, as symbol and count together: GEM with 2 and GEM with 3 can coexist, a
  // second GEM with 2 fails.
  std::set<std::pair<SpinName, int>> rows;
  for (const lb::DataNode& n : root.Array("spinStaticItems", 1)) {
    SpinStaticItem r;
    // NONE is not accepted from the file because a NONE row is how a lookup reports that nothing
    // is won.
    r.spinName = n.Enum("spinName", kSpinNameNames.Without<SpinName::NONE>());
    r.itemCount = n.Int("itemCount", 1, 3);
    r.reward = BigNumber(n.Int("reward", 0));
    // A second row would never be read: the first match wins.
    if (!rows.insert({r.spinName, r.itemCount}).second) n["itemCount"].Fail("this symbol already pays for this count");
    s.spinStaticItems.push_back(r);
  }
  std::set<SpinName> symbols;
  for (const lb::DataNode& n : root.Array("spinItems", 1)) {
    SpinItem item(n.Enum("spinName", kSpinNameNames.Without<SpinName::NONE>()), n.String("icon"));
    if (!symbols.insert(item.spinName).second) n["spinName"].Fail("this symbol already has a picture");
    s.spinItems.push_back(std::move(item));
  }
  return s;
}

void SpinDataStatic::Register(lb::Assets& assets) {
  assets.RegisterFile<SpinDataStatic>("SpinDataStatic", kFile, &SpinDataStatic::Load);
}

std::shared_ptr<const SpinDataStatic> SpinDataStatic::Find() {
  // This is kFile without its extension, so the two names must change together.
  return lb::FindLoadedAsset<SpinDataStatic>("slot/spin");
}
