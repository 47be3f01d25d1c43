#pragma once
// What the quest and achievement managers call on parts that others own: the
// stage loop, the quest window with its red-dot hub and tabs, the bottom
// menu's quest-button dot and the gem-fly picture. The scene composition
// binds each hook to its owner; an unbound hook does nothing (the stage reads
// as 0), so the managers run in tests and in scenes without those parts.
#include <functional>

#include "game/core/ui/tabs/red_dot_noti_type.h"
#include "game/goals/archiment_data.h"

struct GoalsHooks {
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

  // The hooks in use, in the running game session. The scene composition
  // fills them; tests set what they need.
  static GoalsHooks& Hooks();

  // Unbound-safe calls.
  static int StageCurrent();
  static void PushRedDotNoti(RedDotNotiType type, bool on);
  static void PushNotificationToQuest(RedDotNotiType type, bool on);
  static void CheckUnlockTab(int index, bool unlocked);
  static void ReloadAllDailyQuest();
  static void ArchimentTabPushDotRedNoti(bool on);
  static void UpdateArchimentChangeToUI(ArchimentType type);
  static void GemFly(int gems);
};
