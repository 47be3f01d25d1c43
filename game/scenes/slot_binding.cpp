/*
 * Gives the slot machine its view of the stage, quests, enemy gold and equipment. The peers are
 * found through their Instance() at each call, so binding may come before they exist, and until
 * then the answers are neutral ones such as stage 0 or an empty card.
 */
#include "game/scenes/slot_binding.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/goals/quest_manager.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/store/rewards/item_reward_static.h"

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
    // Progress is passed on only while the daily status of that quest is false; otherwise the spin
    // leaves the quest untouched.
    if (quests && !quests->GetDailyQuestStatus(id)) quests->UpdateQuest(id, amount);
  };
  links.allGoldDropOnLevel = [] {
    lb::Ref<EnemyManager> enemies = EnemyManager::Instance();
    return enemies ? enemies->AllGoldDropOnLevel() : BigNumber();
  };
  links.randomEquipmentItem = []() -> SpinItemCard {
    lb::Ref<EquipmentManager> equipment = EquipmentManager::Instance();
    const ItemSO* item = equipment ? equipment->RandomAItem() : nullptr;
    // An empty card covers both a missing equipment manager and a draw that returned no item.
    if (!item) return {};
    return {item->GetName(), item->GetIcon()};
  };
  links.shortDescriptionOfItem = [](ItemType kind) { return ItemRewardStatic::GetShotDescriptionOfItem(kind); };
}

}  // namespace GameScenes
