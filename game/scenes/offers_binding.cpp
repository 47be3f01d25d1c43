/*
 * Connects the daily login's openers and the offline reward to the stage loop, the shop and the
 * common reward popup. BindOffers hands one opener to several screens, while BindOfferRewards
 * copies a function out of shop.links, so BindStore, which fills it, has to run earlier.
 */
#include "game/scenes/offers_binding.h"

#include "game/battle/level/level_manager.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/heroes/hero_list_ui.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "game/heroes/select_hero_popup.h"
#include "game/offers/daily_login/daily_login_event.h"
#include "game/offers/offline/offline_reward_checker.h"
#include "game/store/rewards/reward_popup_ui.h"
#include "game/store/shop_manager.h"

namespace GameScenes {

void BindOffers(const OffersRefs& offers, const BattleRefs& battle, const HeroTabRefs& heroTab) {
  // The opener captures nothing: it looks the popup stack up on each use, and InitData runs only
  // if ShowPopup returned a popup.
  auto openDailyLogin = [] {
    BackgroundPopup* stack = BackgroundPopup::Instance().TryGet();
    if (DailyLoginEvent* p = stack ? stack->ShowPopup<DailyLoginEvent>(PopupType::DAILY_LOGIN_POPUP) : nullptr)
      p->InitData();
  };
  if (TopUIControl* top = battle.topBar.topUI) top->links.showDailyLoginPopup = openDailyLogin;
  if (HeroUITabControl* t = heroTab.tab.TryGet()) t->links.openDailyLogin = openDailyLogin;
  if (HeroListUI* l = heroTab.list.TryGet()) l->links.openDailyLogin = openDailyLogin;
  if (SelectHeroPopup* s = heroTab.selectHero.TryGet()) s->links.openDailyLogin = openDailyLogin;
  if (HeroInfoPopup* i = heroTab.heroInfo.TryGet()) i->links.openDailyLogin = openDailyLogin;

  // tutorialFollowing is bound with the tutorial, showRewardPopup with the
  // common reward popup.
  if (OffLineRewardChecker* checker = offers.offline.checker) {
    lb::Ref<LevelManager> level(battle.level.level);
    // A stage of 0 may just mean that the level is gone; levelReady lets the checker tell the two
    // apart.
    checker->links.levelReady = [level] { return !level.IsEmpty(); };
    checker->links.stageCurrent = [level] { return level ? level->stageCurrent : 0; };
  }
}

void BindOfferRewards(const OffersRefs& offers, ShopManager& shop, RewardPopupUI& rewardPopup, TopUIControl* topBar) {
  lb::Ref<OffLineRewardChecker> checker(offers.offline.checker);
  // This is a copy: a showReward assigned to the shop later would not reach the checker.
  if (OffLineRewardChecker* c = checker.TryGet()) c->links.showRewardPopup = shop.links.showReward;
  rewardPopup.links.clearOfflinePopupFlag = [checker] {
    if (OffLineRewardChecker* c = checker.TryGet()) c->ReleaseHold();
  };
  lb::Ref<TopUIControl> top(topBar);
  rewardPopup.links.showDailyLogin = [top] {
    if (TopUIControl* t = top.TryGet()) t->ShowDailyLogin();
  };
}

}  // namespace GameScenes
