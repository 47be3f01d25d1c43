#pragma once
// What the tutorial's runner asks of the rest of the game: the offers it
// waits for, the starter-quest panel it hands quests to, the code
// conditions, the live objects its pointer lands on, the panels it closes,
// the stage loop, the prestige count, the back key and whether the scene's
// managers are up. Bound by the scene composition. Unbound, nothing is
// pending, no quest reaches a panel, nothing is bound into the data, no
// target resolves (a pointed step waits), the stage reads 0, the prestige
// count 0, the back key is left alone and the managers count as ready.
#include <functional>
#include <string>

#include "game/goals/tutorial/tutorial_records.h"
#include "game/goals/tutorial/tutorial_seams.h"

struct TutorialLinks {
  // OffLineRewardChecker::isActivePopup: the offline offer is pending or open.
  std::function<bool()> offlinePopupActive;
  // StarterPackChecker::isShowStarterPack: the starter-pack offer is pending
  // or open.
  std::function<bool()> starterPackShowing;
  // StarterMilestone::SetMilestoneID: the panel shows this quest.
  std::function<void(const StarterMilestoneRegister& reg, const std::string& description)> setMilestoneID;
  TutorialConditionHooks conditions;
  TutorialTargetLinks targets;
  // TabMenuControl::TurnOffTabsAndPopups.
  std::function<void()> turnOffTabsAndPopups;
  // LevelManager::stageCurrent.
  std::function<int()> stageCurrent;
  // StaticVariable::prestigeCount: prestiges done.
  std::function<int()> prestigeCount;
  // EscapeControl::CanEscape.
  std::function<void(bool enabled)> setBackKey;
  // GameManager, HeroManager, WeaponManager, LevelManager and the milestone
  // manager all exist.
  std::function<bool()> managersReady;

  bool OfflinePopupActive() const { return offlinePopupActive && offlinePopupActive(); }
  bool StarterPackShowing() const { return starterPackShowing && starterPackShowing(); }
  void SetMilestoneID(const StarterMilestoneRegister& reg, const std::string& description) const {
    if (setMilestoneID) setMilestoneID(reg, description);
  }
  void TurnOffTabsAndPopups() const {
    if (turnOffTabsAndPopups) turnOffTabsAndPopups();
  }
  int StageCurrent() const { return stageCurrent ? stageCurrent() : 0; }
  int PrestigeCount() const { return prestigeCount ? prestigeCount() : 0; }
  void SetBackKey(bool enabled) const {
    if (setBackKey) setBackKey(enabled);
  }
  bool ManagersReady() const { return !managersReady || managersReady(); }
};
