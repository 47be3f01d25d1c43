#include "game/scenes/goals_binding.h"

#include "game/battle/level/level_manager.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/goals/goals_links.h"

namespace GameScenes {

void BindGoals(const BattleRefs& battle, const TabsRefs& tabs) {
  using lb::Ref;
  GoalsLinks links;
  Ref<LevelManager> level(battle.level.level);
  links.stageCurrent = [level] { return level ? level->stageCurrent : 1; };
  if (MenuUIControl* m = tabs.menuBar.menu) {
    Ref<MenuUIControl> menu(m);
    links.pushNotificationToQuest = [menu](RedDotNotiType type, bool on) {
      if (menu) menu->PushNotificationToQuest(type, on);
    };
  }
  // The quest window's hub, tabs and rows and the gem-fly picture are not
  // built yet: those links stay unbound.
  if (QuestManager* quests = battle.quests.TryGet()) quests->links = links;
  if (ArchimentManager* archiments = battle.archiments.TryGet()) archiments->links = links;
}

}  // namespace GameScenes
