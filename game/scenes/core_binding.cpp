#include "game/scenes/core_binding.h"

#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/core/services/video_ads_services.h"
#include "game/goals/quest_manager.h"

namespace GameScenes {

void BindCore(CoinSystem& wallet, const ServicesRefs& services, const BattleRefs& battle) {
  using lb::Ref;
  Ref<TopUIControl> bar(battle.topBar.topUI);
  wallet.links.updateMainTextCoin = [bar] {
    if (TopUIControl* b = bar.TryGet()) b->UpdateCoinInfo();
  };
  wallet.links.updateCoinInfo = wallet.links.updateMainTextCoin;
  Ref<LevelManager> level(battle.level.level);
  wallet.links.savingDataProgress = [level] {
    if (level) LevelManager::SavingDataProgress();
    else CoinSystem::SaveGoldProgress();
  };

  Ref<QuestManager> quests = battle.quests;
  if (VideoAdsServices* ads = services.videoAds.TryGet())
    ads->links.updateQuest = [quests](QuestId id, int time) {
      if (QuestManager* q = quests.TryGet()) q->UpdateQuest(id, time);
    };
}

}  // namespace GameScenes
