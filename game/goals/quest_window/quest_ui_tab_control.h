#pragma once
// The hub of the quest window's red dots: a feature's dot goes to its tab
// and, through the bottom menu, to the quest button. A feature whose key is
// not stored yet (still locked) shows its dot nowhere.
#include "game/core/events/singleton.h"
#include "game/core/ui/tabs/a_tab_control.h"
#include "game/core/ui/tabs/red_dot_noti_type.h"
#include "game/goals/quest_window/quest_window_links.h"

class QuestTabComponentDefault;
class ArchimentTabComponentDefault;

class QuestUITabControl : public Singleton<QuestUITabControl> {
 public:
  lb::Ref<QuestTabComponentDefault> questTabComponent;
  lb::Ref<ArchimentTabComponentDefault> archimentTabQuestComponent;
  // The milestone page (its dot goes through the links).
  lb::Ref<ATabComponent> milestoneTabComponent;
  QuestWindowLinks links;

  void PushRedDotNoti(RedDotNotiType type, bool on);
  // Registers this hub when none is.
  void Init();
};
