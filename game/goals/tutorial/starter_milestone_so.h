#pragma once
// The starter quests' texts: one authored row per (kind, target) pair that
// the tutorial's quests use, with the line the panel shows for it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/goals/tutorial/tutorial_records.h"

namespace lb {
class Assets;
}

// One quest text row.
struct StarterMilestoneBase {
  StarterMilestoneID milestoneID = StarterMilestoneID::NONE;
  int target = 0;
  std::string Description;

  StarterMilestoneBase() = default;
  // A row made in code for a stage quest without an authored one: target 0
  // and no text until the hand-over fills them.
  explicit StarterMilestoneBase(StarterMilestoneID id) : milestoneID(id) {}
};

// The quest text table ("tutorial/starter_milestones.json").
class StarterMilestoneSO {
 public:
  static constexpr const char* kFile = "tutorial/starter_milestones.json";
  static constexpr const char* kKey = "tutorial/starter_milestones";

  std::vector<StarterMilestoneBase> starterMilestones;

  // The first row of that kind and target into `out`; false, with `out`
  // untouched, when there is none.
  bool GetMilestoneBase(StarterMilestoneID id, int target, StarterMilestoneBase& out) const;

  static StarterMilestoneSO Load(const lb::DataNode& root);
  // Registers the table when its file is in `dataDir`. The texts are
  // authored apart from the code, so a missing file does not stop the start:
  // the panel, handed a quest without its table, logs an error and stays
  // empty.
  static void Register(lb::Assets& assets, const std::filesystem::path& dataDir);
  // The loaded table, or null.
  static std::shared_ptr<const StarterMilestoneSO> Find();
};
