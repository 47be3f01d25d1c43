/*
 * Reads the calendar file into a DataLoginStatic, rejecting a wrong number of entries or days out
 * of order. The rest of the feature can therefore index days, statuses and pictures side by side.
 */
#include "game/offers/daily_login/daily_login_data.h"

#include "engine/assets/asset_lookup.h"
#include "engine/core/engine.h"

DataLoginStatic DataLoginStatic::Load(const lb::DataNode& root) {
  DataLoginStatic s;
  int id = 0;
  for (const lb::DataNode& n : root.Array("dataLogins", kDays, kDays)) {
    DataLogin d;
    d.id = n.Int("id", 0);
    d.isCard = n.BoolOr("isCard", false);
    d.value = n.Int("value", 1);
    for (const lb::DataNode& k : n.Array("typeReward", 1)) d.typeReward.push_back(k.AsEnum(kTypeRewardNames));
    // Both bounds are the number of kinds, so picture i always belongs to kind i. An entry may be
    // empty.
    std::vector<lb::DataNode> sprites = n.Array("spriteReward", d.typeReward.size(), d.typeReward.size());
    for (const lb::DataNode& p : sprites) d.spriteReward.push_back(p.AsString(true));
    // The comparison starts from 0, so the first id must be at least 1. Ids 1, 2, 4 pass; 1, 3, 3
    // fail at the third day.
    if (d.id <= id) n["id"].Fail("days are numbered upwards in calendar order");
    id = d.id;
    s.dataLogins.push_back(std::move(d));
  }
  for (const lb::DataNode& n : root.Array("statuses", kDays, kDays)) {
    StatusItem item;
    item.status = n.Enum("status", kDailyNames);
    item.totalDay = n.Int("totalDay", 0);
    item.isClaim = n.BoolOr("isClaim", false);
    s.statusJson.items.push_back(item);
  }
  return s;
}

void DataLoginStatic::Register(lb::Assets& assets) {
  assets.RegisterFile<DataLoginStatic>("DataLoginStatic", kFile, &DataLoginStatic::Load);
}

std::shared_ptr<const DataLoginStatic> DataLoginStatic::Find() {
  return lb::FindLoadedAsset<DataLoginStatic>("daily_login/daily_login");
}
