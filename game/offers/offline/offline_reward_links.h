#pragma once
// What the offline reward asks of the stage loop, the tutorial and the
// common reward popup. Bound by the scene composition; unbound, there is no
// tutorial to wait for, the stage loop reads as ready at stage 0, and the
// gold is credited at once (no popup to confirm it in).
#include <functional>

#include "game/core/wallet/item_rewarded.h"

struct OfflineRewardLinks {
  // TutorialNew::isFollowing: a guided sequence is on screen.
  std::function<bool()> tutorialFollowing;
  // LevelManager exists (the stage below is its run's).
  std::function<bool()> levelReady;
  std::function<int()> stageCurrent;
  // The common reward popup; it ends the hold (ReleaseHold) when it closes.
  ShowRewardPopup showRewardPopup;

  bool TutorialFollowing() const { return tutorialFollowing && tutorialFollowing(); }
  bool LevelReady() const { return !levelReady || levelReady(); }
  int StageCurrent() const { return stageCurrent ? stageCurrent() : 0; }
};
