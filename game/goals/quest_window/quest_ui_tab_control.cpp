/*
 * Routes each feature's red dot to its page and then to the quest button in the menu. A feature
 * whose key is not stored gets neither, and types without a case here are dropped.
 */
#include "game/goals/quest_window/quest_ui_tab_control.h"

#include "game/core/prefs/static_variable.h"
#include "game/goals/quest_window/quest_pages.h"

void QuestUITabControl::Init() { Singleton<QuestUITabControl>::OnCreate(); }

void QuestUITabControl::PushRedDotNoti(RedDotNotiType type, bool on) {
  switch (type) {
    case RedDotNotiType::MILESTONE:
      if (!StaticVariable::HasPlayerPref(StaticVariable::MILESTONE)) return;
      links.MilestonePushDotRedNoti(on);
      break;
    case RedDotNotiType::ARCHIMENT:
      if (!StaticVariable::HasPlayerPref(StaticVariable::ARCHIMENT)) return;
      if (ArchimentTabComponentDefault* page = archimentTabQuestComponent.TryGet()) page->PushDotRedNoti(on);
      break;
    case RedDotNotiType::QUEST:
      if (!StaticVariable::HasPlayerPref(StaticVariable::DAILYQUEST)) return;
      if (QuestTabComponentDefault* page = questTabComponent.TryGet()) page->PushRedDotNoti(on);
      break;
    default: return;
  }
  // Reached even when the page reference is empty, so the menu button still learns of the change.
  links.PushNotificationToQuest(type, on);
}
