/*
 * Supplies the current stage, using the saved one when the callback is unbound or returns no
 * positive number, and 0 without a save.
 */
#include "game/heroes/milestones/milestone_links.h"

#include "game/core/storage/runtime_storage.h"

int MilestoneLinks::StageCurrent() const {
  if (stageCurrent)
    if (int stage = stageCurrent(); stage > 0) return stage;
  return RuntimeStorage::persistantLevelData() ? RuntimeStorage::persistantLevelData()->GetStage() : 0;
}

const MilestoneLinks& MilestoneLinks::Of(const MilestoneLinks* links) {
  static const MilestoneLinks none;
  return links ? *links : none;
}
