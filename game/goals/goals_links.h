#pragma once
// What the quest and achievement managers ask of parts that others own: the
// stage loop, the quest window with its red-dot hub and tabs, the bottom
// menu's quest-button dot and the gem-fly picture. Each manager holds a copy,
// bound by the scene composition; an unbound link does nothing (the stage
// reads as 0), so the managers run in tests and in scenes without those parts.
#include <functional>

#include "game/core/ui/tabs/red_dot_noti_type.h"
#include "game/goals/archiment_data.h"

struct GoalsLinks {
  // LevelManager's current stage.
  std::function<int()> stageCurrent;
  // QuestUITabControl::PushRedDotNoti: the hub, which ignores a feature's dot
  // while the feature's key is not stored and passes it to the bottom menu.
  std::function<void(RedDotNotiType type, bool on)> pushRedDotNoti;
  // MenuUIControl::PushNotificationToQuest: the quest button's dot directly.
  std::function<void(RedDotNotiType type, bool on)> pushNotificationToQuest;
  // QuestTabControl::CheckUnlock: tab 0 daily quests, 2 achievements.
  std::function<void(int index, bool unlocked)> checkUnlockTab;
  // QuestTabComponentDefault::ReloadAllDailyQuest: sorts the quest list by
  // status, saves it and redraws the rows.
  std::function<void()> reloadAllDailyQuest;
  // ArchimentTabComponentDefault::PushDotRedNoti and UpdateArchimentChangeToUI.
  std::function<void(bool on)> archimentTabPushDotRedNoti;
  std::function<void(ArchimentType type)> updateArchimentChangeToUI;
  // MoneyFly::Init for gems: the picture of `gems` flying to the gem label;
  // its last gem raises CHANGE_GEM. Unbound, CHANGE_GEM is raised at once.
  std::function<void(int gems)> gemFly;

  // The calls as the managers make them: unbound, neutral.
  int StageCurrent() const { return stageCurrent ? stageCurrent() : 0; }
  void PushRedDotNoti(RedDotNotiType type, bool on) const {
    if (pushRedDotNoti) pushRedDotNoti(type, on);
  }
  void PushNotificationToQuest(RedDotNotiType type, bool on) const {
    if (pushNotificationToQuest) pushNotificationToQuest(type, on);
  }
  void CheckUnlockTab(int index, bool unlocked) const {
    if (checkUnlockTab) checkUnlockTab(index, unlocked);
  }
  void ReloadAllDailyQuest() const {
    if (reloadAllDailyQuest) reloadAllDailyQuest();
  }
  void ArchimentTabPushDotRedNoti(bool on) const {
    if (archimentTabPushDotRedNoti) archimentTabPushDotRedNoti(on);
  }
  void UpdateArchimentChangeToUI(ArchimentType type) const {
    if (updateArchimentChangeToUI) updateArchimentChangeToUI(type);
  }
  void GemFly(int gems) const;
};
