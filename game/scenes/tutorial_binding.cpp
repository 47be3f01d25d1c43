/*
 * Connects the tutorial runner to the battle, tabs, offers and starter quests, and gives the plane
 * and the mystery popup their questions to it. BindTutorial loads the data and sets the general
 * links; BindTutorialPeers adds the conditions, target lookup and reports of finished steps. The
 * plane binding calls the last two functions, which accept a null tutorial.
 */
#include "game/scenes/tutorial_binding.h"

#include "engine/assets/asset_lookup.h"
#include "engine/core/log.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/goals/tutorial/starter_milestone.h"
#include "game/goals/tutorial/tutorial_new.h"
#include "game/heroes/milestones/mile_stone_manager.h"
#include "game/offers/offline/offline_reward_checker.h"
#include "game/scenes/tutorial_targets.h"
#include "game/store/chest/open_chest_popup.h"
#include "game/store/starter/starter_pack_checker.h"

namespace GameScenes {

void BindTutorial(TutorialNew& tutorial, const BattleRefs& battle, const TabsRefs& tabs, const OffersRefs& offers) {
  // The runner gets its own copy of the asset, so changes it makes to the data do not touch the
  // loaded one.
  if (std::shared_ptr<const TutorialSO> data = lb::FindLoadedAsset<TutorialSO>(TutorialSO::kAssetKey))
    tutorial.TutorialSO = *data;
  else
    lb::Log::Warning("The tutorial's data asset is missing: the tutorial stays off");

  TutorialLinks& l = tutorial.links;
  lb::Ref<OffLineRewardChecker> offline(offers.offline.checker);
  l.offlinePopupActive = [offline] {
    const OffLineRewardChecker* c = offline.TryGet();
    return c && c->isActivePopup;
  };
  lb::Ref<TabMenuControl> tabMenu(tabs.tabMenu);
  l.turnOffTabsAndPopups = [tabMenu] {
    if (TabMenuControl* t = tabMenu.TryGet()) t->TurnOffTabsAndPopups();
  };
  lb::Ref<LevelManager> level(battle.level.level);
  l.stageCurrent = [level] { return level ? level->stageCurrent : 0; };
  l.prestigeCount = [] { return StaticVariable::prestigeCount(); };
  // The sense is inverted: setBackKey(false) sets HeldBySequence to true, and setBackKey(true)
  // releases the key again.
  l.setBackKey = [](bool enabled) { EscapeControl::HeldBySequence() = !enabled; };
  // All five managers must be present; one missing instance is enough to answer false. They are
  // looked up at each call, so the answer can turn true later.
  l.managersReady = [] {
    return !GameManager::Instance().IsEmpty() && !HeroManager::Instance().IsEmpty() &&
           !WeaponManager::Instance().IsEmpty() && !LevelManager::Instance().IsEmpty() &&
           !MileStoneManager::Instance().IsEmpty();
  };

  // The starter pack's offer, pending or open, holds the next sequence back.
  l.starterPackShowing = [] {
    lb::Ref<StarterPackChecker> c = StarterPackChecker::Instance();
    return c && c->isShowStarterPack;
  };

  lb::Ref<TutorialNew> self(&tutorial);
  // This writes into the offline checker, not the tutorial: the checker asks whether a sequence is
  // being followed, and a tutorial that is gone counts as no.
  if (OffLineRewardChecker* c = offers.offline.checker)
    c->links.tutorialFollowing = [self] {
      const TutorialNew* t = self.TryGet();
      return t && t->isFollowing;
    };
}

void BindTutorialPeers(TutorialNew& tutorial, TutorialConditionHooks conditions, StarterMilestone& panel,
                       OpenChestPopupNew& chest) {
  TutorialLinks& l = tutorial.links;
  // The hooks are taken by value and moved in, so the runner owns them and the caller's object
  // need not live on.
  l.conditions = std::move(conditions);
  l.targets.resolve = &ResolveTutorialTarget;
  lb::Ref<StarterMilestone> quests(&panel);
  l.setMilestoneID = [quests](const StarterMilestoneRegister& reg, const std::string& description) {
    if (StarterMilestone* p = quests.TryGet()) p->SetMilestoneID(reg, description);
  };
  lb::Ref<TutorialNew> runner(&tutorial);
  // The reports run the other way: the quest panel and the chest popup call back into the runner,
  // and do nothing once it is gone.
  panel.links.completeOneStarterMilestone = [runner] {
    if (TutorialNew* t = runner.TryGet()) t->CompleteOneStarterMilestone();
  };
  chest.links.completeFollowStep = [runner] {
    if (TutorialNew* t = runner.TryGet()) t->CompleteFollowStep();
  };
}

void BindTutorialPlane(PlaneLinks& links, TutorialNew* tutorial) {
  // A null tutorial gives an empty reference, so both questions answer false and the clear does
  // nothing.
  lb::Ref<TutorialNew> self(tutorial);
  links.isTutorialRunning = [self] {
    const TutorialNew* t = self.TryGet();
    return t && t->isTutorialRunning;
  };
  links.isFlyBoxForTutorial = [self] {
    const TutorialNew* t = self.TryGet();
    return t && t->isFlyBoxForTutorial;
  };
  // The flag is cleared on the tutorial itself, so the mystery popup, which reads the same flag,
  // sees false from then on too.
  links.clearFlyBoxForTutorial = [self] {
    if (TutorialNew* t = self.TryGet()) t->isFlyBoxForTutorial = false;
  };
}

// The popup can only read the flag; clearing it is left to the plane's links.
void BindTutorialMystery(MysteryLinks& links, TutorialNew* tutorial) {
  lb::Ref<TutorialNew> self(tutorial);
  links.isFlyBoxForTutorial = [self] {
    const TutorialNew* t = self.TryGet();
    return t && t->isFlyBoxForTutorial;
  };
}

}  // namespace GameScenes
