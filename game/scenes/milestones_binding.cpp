/*
 * Fills callback slots so the milestone manager can read the stage and drive the quest window's
 * tabs and dots, and the quest hub can pass a dot to the milestone page. The lambdas test their
 * captured references when called, so a missing target means no action or stage 0.
 */
#include "game/scenes/milestones_binding.h"

#include "game/battle/level/level_manager.h"

namespace GameScenes {

void BindMilestones(const BattleRefs& battle, const QuestWindowRefs& window, const MilestoneTabRefs& milestones) {
  using lb::Ref;
  MilestoneLinks links;
  Ref<LevelManager> level(battle.level.level);
  links.stageCurrent = [level] { return level ? level->stageCurrent : 0; };
  Ref<QuestUITabControl> hub = window.hub;
  Ref<QuestTabControl> questTabs = window.tabs;
  links.pushRedDotNoti = [hub](RedDotNotiType type, bool on) {
    if (hub) hub->PushRedDotNoti(type, on);
  };
  links.checkUnlockTab = [questTabs](int index, bool unlocked) {
    if (questTabs) questTabs->CheckUnlock(index, unlocked);
  };
  // The manager takes a copy of the whole set, so the slots have to be filled above this line.
  if (MileStoneManager* manager = milestones.manager.TryGet()) manager->links = links;
  Ref<MilestoneTabComponent> page = milestones.page;
  if (QuestUITabControl* h = hub.TryGet())
    h->links.milestonePushDotRedNoti = [page](bool on) {
      if (page) page->PushDotRedNoti(on);
    };
}

}  // namespace GameScenes
