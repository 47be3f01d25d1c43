/*
 * Switches the quest window between its pages and shows which tabs are locked. A press goes from
 * PressTab to SwitchTabComponent, which hides the other pages and opens the chosen one through
 * OpenTabByIndex. Lock state lives in tabButtonComponents and pages in tabComponents, two lists
 * that share the same tab index.
 */
#include "game/goals/quest_window/quest_tab_control.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/kit/palette.h"
#include "game/goals/quest_manager.h"

void QuestTabControl::OnStart() {
  lb::Ref<QuestManager> quests = QuestManager::Instance();
  // Asking can itself perform the first unlock, so the window may open on a tab unlocked by this
  // very call. Without a manager it opens the milestones.
  OpenTabByIndex(quests && quests->isUnlockDailyQuest() ? 0 : 1);
}

void QuestTabControl::CheckUnlock(int index, bool unlocked) {
  if (index < 0 || index >= static_cast<int>(tabButtonComponents.size())) return;
  TabButtonComponent& tab = tabButtonComponents[static_cast<size_t>(index)];
  if (lb::Button* b = tab.btn.TryGet()) b->interactable = unlocked;
  if (lb::Text* t = tab.tmeshTitle.TryGet()) t->Owner().SetActive(unlocked);
  if (lb::SceneObject* lock = tab.gobLock.TryGet()) lock->SetActive(!unlocked);
}

// Opens a page without hiding the one before, so changing tabs has to go through
// SwitchTabComponent.
void QuestTabControl::OpenTabByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(tabComponents.size())) return;
  TabPair& tab = tabComponents[static_cast<size_t>(index)];
  if (ATabComponent* page = tab.tabComponent.TryGet()) page->ShowTab();
  if (lb::Image* image = tab.tabButton.TryGet()) image->sprite = pressImage;
  if (lb::Text* label = tab.textTab.TryGet()) label->color = Palette::White;
  tabCurrent = tab.tabComponent;
  questOpening = index == 0 ? QUEST_TAB::DAILY_QUEST : index == 1 ? QUEST_TAB::MILESTONE : QUEST_TAB::ARCHIMENT;
}

void QuestTabControl::SwitchTabComponent(lb::Image* tabActive) {
  if (lb::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOnShot(Sound::TAB_CLICK);
  for (size_t j = 0; j < tabComponents.size(); ++j) {
    TabPair& tab = tabComponents[j];
    // The tab is recognised by its button image, the same pointer PressTab passes in.
    if (tab.tabButton.TryGet() == tabActive) {
      OpenTabByIndex(static_cast<int>(j));
      continue;
    }
    if (ATabComponent* page = tab.tabComponent.TryGet()) page->HideTab();
    if (lb::Image* image = tab.tabButton.TryGet()) image->sprite = normalImage;
    if (lb::Text* label = tab.textTab.TryGet()) label->color = DefaultValue::TEXT_UI_DISABLE_COLOR;
  }
}

// The lock is not checked here; locked tabs rely on CheckUnlock having made their button not
// interactable.
void QuestTabControl::PressTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabComponents.size())) return;
  SwitchTabComponent(tabComponents[static_cast<size_t>(index)].tabButton.TryGet());
}
