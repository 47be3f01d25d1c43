#pragma once
// The quest window: three tabs (daily quests, milestones, achievements), one
// page shown at a time. A locked tab's button takes no presses and shows a
// padlock in place of its label; the features unlock their own tabs.
#include <vector>

#include "engine/ui/selectable.h"
#include "game/core/ui/tabs/a_tab_control.h"

enum class QUEST_TAB : int { DAILY_QUEST = 0, MILESTONE = 1, ARCHIMENT = 2 };

struct TabButtonComponent {
  lb::Ref<lb::Button> btn;
  lb::Ref<lb::Text> tmeshTitle;
  lb::Ref<lb::SceneObject> gobLock;
};

class QuestTabControl : public ATabControl {
 public:
  std::vector<TabButtonComponent> tabButtonComponents;
  QUEST_TAB questOpening = QUEST_TAB::DAILY_QUEST;

  void CheckUnlock(int index, bool unlocked);
  void OpenTabByIndex(int index);
  void SwitchTabComponent(lb::Image* tabActive) override;
  void ActiveTab(TabPair&) override {}
  void UnactiveTab(TabPair&) override {}
  QUEST_TAB GetQuestTabOpening() const { return questOpening; }
  // The button handler of tab `index` (each button passes its own image).
  void PressTab(int index);

 protected:
  // Opens the daily quests, or the milestones while daily quests are locked.
  void OnStart() override;
};
