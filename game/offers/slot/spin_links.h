#pragma once
// What the slot machine asks of the battle, the goals and the screens beside
// it. Bound by the scene composition; an unbound link answers neutrally
// (stage 0, nothing reported, nothing opened).
#include <functional>

#include "game/core/storage/save_enums.h"

struct SpinLinks {
  // The stage loop's current stage, for the gold wins.
  std::function<int()> stageCurrent;
  // One step of a daily quest (a spin started).
  std::function<void(QuestId id, int amount)> updateQuest;

  int Stage() const { return stageCurrent ? stageCurrent() : 0; }
  void UpdateQuest(QuestId id, int amount) const {
    if (updateQuest) updateQuest(id, amount);
  }
};
