#pragma once
// What the milestone manager and its rows ask of parts other subsystems own:
// the stage loop and the quest window (its red-dot hub and its tab locks).
// The manager holds them and hands a pointer to its copy to the rows it
// makes; the scene composition binds them. Unbound, the stage reads as the
// saved one and the window calls do nothing.
#include <functional>

#include "game/core/ui/tabs/red_dot_noti_type.h"

struct MilestoneLinks {
  // LevelManager's current stage.
  std::function<int()> stageCurrent;
  // QuestUITabControl::PushRedDotNoti (MILESTONE): the tab's dot and, through
  // the bottom menu, the quest button's.
  std::function<void(RedDotNotiType type, bool on)> pushRedDotNoti;
  // QuestTabControl::CheckUnlock: the milestone tab is index 1.
  std::function<void(int index, bool unlocked)> checkUnlockTab;

  int StageCurrent() const;
  void PushRedDotNoti(RedDotNotiType type, bool on) const {
    if (pushRedDotNoti) pushRedDotNoti(type, on);
  }
  void CheckUnlockTab(int index, bool unlocked) const {
    if (checkUnlockTab) checkUnlockTab(index, unlocked);
  }

  // The links a row was handed, or none bound.
  static const MilestoneLinks& Of(const MilestoneLinks* links);
};
