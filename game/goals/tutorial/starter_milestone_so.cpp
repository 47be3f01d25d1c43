/*
 * Loads the starter quests' text rows from a data node and finds one by kind and target. Register
 * makes the table known to the asset system, and Find later returns it once loaded.
 */
#include "game/goals/tutorial/starter_milestone_so.h"

#include <system_error>

#include "engine/assets/asset_lookup.h"
#include "engine/assets/assets.h"

// A linear scan in authored order, so of two rows with the same pair the earlier one wins.
bool StarterMilestoneSO::GetMilestoneBase(StarterMilestoneID id, int target, StarterMilestoneBase& out) const {
  for (const StarterMilestoneBase& row : starterMilestones)
    if (row.milestoneID == id && row.target == target) {
      out = row;
      return true;
    }
  return false;
}

StarterMilestoneSO StarterMilestoneSO::Load(const lb::DataNode& root) {
  StarterMilestoneSO so;
  for (const lb::DataNode& n : root.Array("starterMilestones")) {
    StarterMilestoneBase row;
    row.milestoneID = n.Enum("milestoneID", kStarterMilestoneIdNames);
    // The counting kinds divide by it.
    row.target = n.Int("target", 0);
    row.Description = n.String("Description", true);
    so.starterMilestones.push_back(std::move(row));
  }
  return so;
}

void StarterMilestoneSO::Register(lb::Assets& assets, const std::filesystem::path& dataDir) {
  // With an error code the check does not throw; a path that cannot be read counts as no file.
  std::error_code ec;
  if (std::filesystem::is_regular_file(dataDir / kFile, ec))
    assets.RegisterFile<StarterMilestoneSO>("StarterMilestoneSO", kFile, &StarterMilestoneSO::Load);
}

std::shared_ptr<const StarterMilestoneSO> StarterMilestoneSO::Find() {
  return lb::FindLoadedAsset<StarterMilestoneSO>(kKey);
}
