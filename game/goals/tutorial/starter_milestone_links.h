#pragma once
// What the starter-quest panel asks of parts that others own: the stage
// loop, the tap weapon, the hero roster, the enemies' gold and the tutorial
// runner it reports to. The panel holds one set, bound by the scene
// composition. Unbound, a link answers neutrally (stage and levels 0, no
// gold, nobody told), so the panel runs in test scenes without them.
#include <functional>

#include "game/core/balance/big_number.h"

struct StarterMilestoneLinks {
  // LevelManager's current stage.
  std::function<int()> stageCurrent;
  // The dragon's level.
  std::function<int()> weaponLevel;
  // The archer's level while the archer is in battle.
  std::function<int()> archerLevel;
  // EnemyManager::AllGoldDropOnLevel: the gold value of the current stage,
  // of the stage before it during a boss wave.
  std::function<BigNumber()> stageGoldValue;
  // TutorialNew::CompleteOneStarterMilestone: the quest of the runner's
  // current index is done and paid.
  std::function<void()> completeOneStarterMilestone;

  int StageCurrent() const { return stageCurrent ? stageCurrent() : 0; }
  int WeaponLevel() const { return weaponLevel ? weaponLevel() : 0; }
  int ArcherLevel() const { return archerLevel ? archerLevel() : 0; }
  BigNumber StageGoldValue() const { return stageGoldValue ? stageGoldValue() : BigNumber::ZERO; }
  void CompleteOneStarterMilestone() const {
    if (completeOneStarterMilestone) completeOneStarterMilestone();
  }
};
