/*
 * Reads the milestone kinds from data, checks them and answers lookups by group and kind. Load is
 * the parser behind both LoadFile and the registered asset, so either way the items arrive in kind
 * order and with the group that GroupOf expects. MilestoneSystem relies on that order when it
 * copies the steps by position.
 */
#include "game/heroes/milestones/milestone_static.h"

#include "engine/assets/asset_lookup.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

MileStoneStaticItem MileStoneStatic::GetMileStoneStatic(MileStoneType type, MileShortDescription kind) const {
  for (const MileStoneStaticItem& item : mileStoneStaticItems)
    if (item.mileStoneType == type && item.mileShortDescription == kind) return item;
  return {};
}

// Rounds down as the drawing of the sequence does: max 10 with step 4 gives 2. A pair that is not
// found comes back with step 0 and so gives 0.
int MileStoneStatic::buyMaxTime(MileStoneType type, MileShortDescription kind) const {
  MileStoneStaticItem item = GetMileStoneStatic(type, kind);
  return item.valuePerTime > 0 ? item.max / item.valuePerTime : 0;
}

// A kind without a case belongs to NONE, and Load accepts it only if the data names that group
// too. A new kind therefore needs a case here before its data can name a real group.
MileStoneType MileStoneStatic::GroupOf(MileShortDescription kind) {
  switch (kind) {
    case MileShortDescription::HERO_BONUS_100_DAMAGE:
    case MileShortDescription::HERO_100_HP:
    case MileShortDescription::HERO_2_SKILL_POIN: return MileStoneType::HERO;
    case MileShortDescription::ENENY_SLOW_30_SPEED:
    case MileShortDescription::ENEMY_REDUCE_30_HP: return MileStoneType::ENEMIES;
    case MileShortDescription::AUTOTAP_BONUS_100_BASE_DAMAGE:
    case MileShortDescription::AUTOTAP_BONUS_2_LEVEL: return MileStoneType::WEAPON;
    case MileShortDescription::MONEY_100_FROM_ENEMY:
    case MileShortDescription::MONEY_100_FROM_MYSTERY: return MileStoneType::GOLD;
    default: return MileStoneType::NONE;
  }
}

MileStoneStatic MileStoneStatic::Load(const lb::DataNode& root) {
  MileStoneStatic s;
  std::vector<lb::DataNode> items = root.Array("mileStoneStaticItems", 1, kMaxItems);
  for (size_t k = 0; k < items.size(); ++k) {
    const lb::DataNode& n = items[k];
    MileStoneStaticItem item;
    lb::DataNode kind = n["mileShortDescription"];
    item.mileShortDescription = kind.AsEnum(kMileShortDescriptionNames);
    // The effects read their step by position, so the list must be in kind order.
    if (static_cast<size_t>(item.mileShortDescription) != k + 1)
      kind.Fail("item " + std::to_string(k) + " must be kind " + std::to_string(k + 1));
    lb::DataNode type = n["mileStoneType"];
    item.mileStoneType = type.AsEnum(kMileStoneTypeNames);
    // A wrong group would make lookups by group and kind miss the item and return an empty one
    // with step 0.
    if (item.mileStoneType != GroupOf(item.mileShortDescription)) type.Fail("not the group of this kind");
    item.fullDescription = n.String("fullDescription");
    item.chance = n.Int("chance", 0);
    item.valuePerTime = n.Int("valuePerTime", 1);
    item.max = n.Int("max", 0);
    s.mileStoneStaticItems.push_back(std::move(item));
  }
  return s;
}

MileStoneStatic MileStoneStatic::LoadFile(const std::string& path) {
  lb::Json json = lb::ReadDataFile(path);
  return Load(lb::DataNode(json, path));
}

void MileStoneStatic::Register(lb::Assets& assets) {
  assets.RegisterFile<MileStoneStatic>("MileStoneStatic", kFile, &MileStoneStatic::Load);
}

// Looks up by the key, which is the file's path without its extension.
std::shared_ptr<const MileStoneStatic> MileStoneStatic::Find() {
  return lb::FindLoadedAsset<MileStoneStatic>(kKey);
}
