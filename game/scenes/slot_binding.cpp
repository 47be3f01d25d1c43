#include "game/scenes/slot_binding.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/goals/quest_manager.h"

namespace GameScenes {

void BindSlot(const SlotScreenRefs& slot) {
  if (!slot.manager) return;
  // The machine lives on the effect-camera scene, loaded beside the main
  // scene: its peers are looked up when asked, not held.
  SpinLinks& links = slot.manager->links;
  links.stageCurrent = [] {
    lb::Ref<LevelManager> level = LevelManager::Instance();
    return level ? level->stageCurrent : 0;
  };
  links.updateQuest = [](QuestId id, int amount) {
    lb::Ref<QuestManager> quests = QuestManager::Instance();
    if (quests && !quests->GetDailyQuestStatus(id)) quests->UpdateQuest(id, amount);
  };
  links.allGoldDropOnLevel = [] {
    lb::Ref<EnemyManager> enemies = EnemyManager::Instance();
    return enemies ? enemies->AllGoldDropOnLevel() : BigNumber();
  };
}

}  // namespace GameScenes
