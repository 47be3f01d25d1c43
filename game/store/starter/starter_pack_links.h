#pragma once
// What the starter-pack offer asks of the stage loop and the offline
// reward. Bound by the scene composition; unbound, the stage reads 0 (never
// on offer) and there is no offline reward to wait for.
#include <functional>

struct StarterPackLinks {
  // LevelManager::stageCurrent.
  std::function<int()> stageCurrent;
  // OffLineRewardChecker exists; its isActivePopup (the offline offer of
  // this start is pending or shown).
  std::function<bool()> offlineRewardReady;
  std::function<bool()> offlineRewardActive;

  int StageCurrent() const { return stageCurrent ? stageCurrent() : 0; }
  bool OfflineRewardReady() const { return !offlineRewardReady || offlineRewardReady(); }
  bool OfflineRewardActive() const { return offlineRewardActive && offlineRewardActive(); }
};
