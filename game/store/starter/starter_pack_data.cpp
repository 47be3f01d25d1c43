/*
 * Turns the starter pack's JSON node into display numbers, with 0 for missing amounts, registers
 * that loader with the assets, and finds the loaded result again by its file.
 */
#include "game/store/starter/starter_pack_data.h"

#include "engine/assets/asset_lookup.h"

StarterPackDataStatic StarterPackDataStatic::Load(const lb::DataNode& root) {
  StarterPackDataStatic s;
  const lb::DataNode n = root["starterPackData"];
  StarterPackData& d = s.starterPackData;
  d.discount = n.IntOr("discount", 0, 0, 100);
  d.autotapTime = n.Int("autotapTime", 0);
  d.goldBagsTime = n.Int("goldBagsTime", 0);
  d.gemTime = n.Int("gemTime", 0);
  d.energyTime = n.Int("energyTime", 0);
  d.speedTime = n.Int("speedTime", 0);
  return s;
}

void StarterPackDataStatic::Register(lb::Assets& assets) {
  assets.RegisterFile<StarterPackDataStatic>("StarterPackDataStatic", kFile, &StarterPackDataStatic::Load);
}

std::shared_ptr<const StarterPackDataStatic> StarterPackDataStatic::Find() {
  // The key is made from the same kFile that Register uses; the two must stay equal or the lookup
  // finds nothing.
  return lb::FindLoadedAsset<StarterPackDataStatic>(lb::AssetKeyOfFile(kFile));
}
