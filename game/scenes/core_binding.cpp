/*
 * Connects the wallet, menu bar, video ads and game manager to the battle and tabs. BindCore runs
 * once everything it is given has been built, and its callbacks hold Refs or look up singletons
 * when called.
 */
#include "game/scenes/core_binding.h"

#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/goals/quest_manager.h"

namespace GameScenes {

void BindCore(GameManager& gm, CoinSystem& wallet, const ServicesRefs& services, const BattleRefs& battle,
              const TabsRefs& tabs) {
  using lb::Ref;
  Ref<TabMenuControl> tabMenu(tabs.tabMenu);
  gm.links.turnOffTabsAndPopups = [tabMenu] { tabMenu->TurnOffTabsAndPopups(); };

  Ref<TopUIControl> bar(battle.topBar.topUI);
  wallet.links.updateMainTextCoin = [bar] {
    if (TopUIControl* b = bar.TryGet()) b->UpdateCoinInfo();
  };
  // Copies the callback set just above, so the order matters: both links then do the same refresh.
  wallet.links.updateCoinInfo = wallet.links.updateMainTextCoin;
  Ref<LevelManager> level(battle.level.level);
  if (MenuUIControl* menu = tabs.menuBar.menu) {
    // Shows stage 1 when there is no level.
    menu->links.stageCurrent = [level] { return level ? level->stageCurrent : 1; };
    // Needs both the dragon and the heroes; if either is absent it returns false and leaves both
    // outputs untouched.
    menu->links.readDps = [](BigNumber& tapDps, BigNumber& heroesDps) {
      lb::Ref<WeaponManager> dragon = WeaponManager::Instance();
      lb::Ref<HeroManager> heroes = HeroManager::Instance();
      if (!dragon || !heroes) return false;
      tapDps = dragon->DPS;
      heroesDps = heroes->GetTotalDPS();
      return true;
    };
  }
  // Without a level only the gold is saved.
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
