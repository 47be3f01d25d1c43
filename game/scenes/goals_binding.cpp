/*
 * Fills the callback tables through which the quest and achievement managers and the quest window
 * reach the stage loop, the menu bar and the window's pages. The callbacks hold lb::Ref handles
 * and test them at each call, so one whose target is gone does nothing or gives a default. Each
 * table is completed before it is handed over.
 */
#include "game/scenes/goals_binding.h"

#include "game/battle/level/level_manager.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/goals/goals_links.h"

namespace GameScenes {

void BindGoals(const BattleRefs& battle, const TabsRefs& tabs, const QuestWindowRefs& window) {
  using lb::Ref;
  GoalsLinks links;
  Ref<LevelManager> level(battle.level.level);
  // Goals fall back to stage 1, not 0, when the stage loop is gone.
  links.stageCurrent = [level] { return level ? level->stageCurrent : 1; };
  QuestWindowLinks windowLinks;
  if (MenuUIControl* m = tabs.menuBar.menu) {
    Ref<MenuUIControl> menu(m);
    links.pushNotificationToQuest = [menu](RedDotNotiType type, bool on) {
      if (menu) menu->PushNotificationToQuest(type, on);
    };
    // The window shares the managers' callback; without a menu bar it stays unbound for both.
    windowLinks.pushNotificationToQuest = links.pushNotificationToQuest;
  }
  Ref<QuestUITabControl> hub = window.hub;
  Ref<QuestTabControl> questTabs = window.tabs;
  Ref<QuestTabComponentDefault> daily = window.dailyPage;
  Ref<ArchimentTabComponentDefault> archiments = window.archimentPage;
  links.pushRedDotNoti = [hub](RedDotNotiType type, bool on) {
    if (hub) hub->PushRedDotNoti(type, on);
  };
  links.checkUnlockTab = [questTabs](int index, bool unlocked) {
    if (questTabs) questTabs->CheckUnlock(index, unlocked);
  };
  links.reloadAllDailyQuest = [daily] {
    if (daily) daily->ReloadAllDailyQuest();
  };
  links.archimentTabPushDotRedNoti = [archiments](bool on) {
    if (archiments) archiments->PushDotRedNoti(on);
  };
  links.updateArchimentChangeToUI = [archiments](ArchimentType type) {
    if (archiments) archiments->UpdateArchimentChangeToUI(type);
  };
  // The gem-fly picture is not built yet: that link stays unbound.
  if (QuestManager* quests = battle.quests.TryGet()) quests->links = links;
  if (ArchimentManager* manager = battle.archiments.TryGet()) manager->links = links;
  if (QuestUITabControl* h = hub.TryGet()) {
    // The next line replaces the hub's whole set of links, so the milestone callback it already
    // holds is carried over first; otherwise it would be lost.
    windowLinks.milestonePushDotRedNoti = h->links.milestonePushDotRedNoti;
    h->links = windowLinks;
  }
  if (TabMenuControl* menu = tabs.tabMenu) menu->questTabControl = lb::Ref<ATabControl>(questTabs.TryGet());
  if (TabMenuControl* menu = tabs.tabMenu)
    menu->links.initQuestUI = [hub] {
      if (hub) hub->Init();
    };
}

}  // namespace GameScenes
