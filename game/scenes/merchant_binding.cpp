/*
 * Binds the merchant in both directions: first the actions it triggers in the battle, the menu bar
 * and its own screens, then the questions and the save call that those parts direct at the
 * merchant. The callbacks hold lb::Ref handles or look up a singleton when called, so a target
 * that has gone away turns the call into no action, or into false or 0.
 */
#include "game/scenes/merchant_binding.h"

#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/goals/archiment_manager.h"
#include "game/offers/merchant/merchant_popups.h"

namespace GameScenes {

void BindMerchant(MerchantManager& merchant, const MerchantScreenRefs& screens, const BattleRefs& battle,
                  const TabsRefs& tabs, CoinSystem& wallet) {
  lb::Ref<MerchantManager> self(&merchant);
  lb::Ref<CoinSystem> coins(&wallet);
  lb::Ref<HeroManager> heroes = battle.roster.heroManager;
  lb::Ref<SkillUIManager> skills(battle.skills.manager);
  lb::Ref<LevelManager> level(battle.level.level);
  lb::Ref<MenuUIControl> menu(tabs.menuBar.menu);

  // A reference, so the links are written straight into the merchant, and a link not named below
  // keeps its value.
  MerchantLinks& links = merchant.links;
  links.goldBag = [coins](bool on) {
    // One callback serves both the start and the end of a booster: true turns the effect on, false
    // turns it off. The next two links work the same way.
    if (CoinSystem* w = coins.TryGet()) on ? w->TurnOnMultiplyCoin() : w->TurnOffMultiplyCoin();
  };
  links.autoTap = [](bool on) {
    // The weapon manager is looked up at each call instead of being captured, so it need not exist
    // yet when the merchant is bound.
    if (WeaponManager* w = WeaponManager::Instance().TryGet()) on ? w->TurnOnAutoTapMode() : w->TurnOffAutoTapMode();
  };
  links.speedUp = [heroes](bool on) {
    if (HeroManager* h = heroes.TryGet()) on ? h->DoubleSpeedAllHero() : h->CancelDoubleSpeedAllHero();
  };
  links.frenzyOn = [skills] {
    if (SkillUIManager* s = skills.TryGet()) s->SetBossterFrenzy();
  };
  links.autoSkillOn = [skills] {
    if (SkillUIManager* s = skills.TryGet()) s->SetBoosterAutoSkill();
  };
  links.reportMerchantPurchase = [] {
    if (ArchimentManager* goals = ArchimentManager::Instance().TryGet())
      goals->UpdateArchiment(ArchimentType::MERCHANT_ITEM, ArchimentLevel::all, 1);
  };
  links.pushNotiMerchant = [menu] {
    if (MenuUIControl* m = menu.TryGet()) m->PushNotiToTabMerchant();
  };
  links.stageCurrent = [level] { return level ? level->stageCurrent : 0; };
  // Ready only when both the roster and the weapon manager exist at the time of asking.
  links.battleReady = [heroes] { return heroes && WeaponManager::Instance(); };
  lb::Ref<MerchantPopupController> buy(screens.buyPopup);
  lb::Ref<MerchantUITabControl> tab(screens.tab);
  links.requestPopupBuy = [buy](MerchantItem item, bool isForTut, bool isOpenForShotcut) {
    MerchantPopupController* p = buy.TryGet();
    if (!p) return;
    // The popup is filled before it is made active, so it does not appear with the contents of an
    // earlier item.
    p->Init(item, isForTut, isOpenForShotcut);
    p->Owner().SetActive(true);
  };
  links.checkUnlockMerchantSkill = [tab] {
    if (MerchantUITabControl* t = tab.TryGet()) t->CheckUnlockMerchantSkill();
  };

  // What the battle and the menu bar ask of the merchant.
  if (SkillUIManager* s = skills.TryGet()) {
    // False covers two cases, a merchant that is gone and one that has not finished its set-up, so
    // callers need no separate test.
    s->boosters.merchantReady = [self] { return self && self->isInit; };
    s->boosters.frenzyRunning = [self] { return self && self->CheckBoosterRunning(MerchantItem::FRENZY); };
    s->boosters.autoSkillRunning = [self] { return self && self->CheckBoosterRunning(MerchantItem::AUTO_SKILL); };
  }
  if (battle.topBar.timerBoss)
    battle.topBar.timerBoss->links.isFirstAidBoosterRunning = [self] {
      // The boss timer learns of the running booster by asking, so no state has to be kept in step
      // between the two.
      return self && self->CheckBoosterRunning(MerchantItem::FAK);
    };
  if (MenuUIControl* m = menu.TryGet()) {
    m->links.merchantReady = [self] { return self && self->isInit; };
    m->links.checkStoreTimeExits = [self] { return self && self->CheckStoreTimeExits(); };
  }
  if (LevelManager* l = level.TryGet())
    l->links.progressSaved = [self] {
      // Ties the merchant's saving to the stage loop's progressSaved callback.
      if (MerchantManager* m = self.TryGet()) m->SaveWithProgress();
    };
}

}  // namespace GameScenes
