/*
 * Builds the set of callbacks through which the hero tab reaches the rest of the game, and hands
 * it to the tab's builder. Two of them depend on parts passed in and capture lb::Ref handles to
 * them; the others find their singleton at each call and do nothing when it is absent.
 */
#include "game/scenes/heroes_binding.h"

#include "game/battle/level/level_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/store/starter/starter_pack_checker.h"

namespace GameScenes {

HeroTabLinks HeroTabLinksFor(LevelManager* level, TabMenuControl* tabMenu) {
  using lb::Ref;
  HeroTabLinks links;
  if (level) {
    Ref<LevelManager> stage(level);
    // The fallback of 0 is for a stage loop destroyed after binding.
    links.stageCurrent = [stage] { return stage ? stage->stageCurrent : 0; };
  }
  if (tabMenu) {
    Ref<TabMenuControl> tabs(tabMenu);
    links.openHeroDetail = [tabs](Hero& hero) {
      if (TabMenuControl* t = tabs.TryGet()) t->ShowHeroDetailTab(hero);
    };
  }
  links.cashFlowGoldSpend = [](const std::string& source, const std::string& value) {
    if (Ref<AnalyticsServices> a = AnalyticsServices::Instance())
      a->SendEventInGameCashFlowGold(source, Currency::GOLD, value, TypeUsed::Spend);
  };
  links.pressButtonHeroTab = [](const std::string& buttonId) {
    if (Ref<AnalyticsServices> a = AnalyticsServices::Instance()) a->SendEventPressButton(buttonId, SCREENID::HERO_TAB);
  };
  links.hideAllPopups = [](lb::Component& owner) {
    // Hiding the popups is a routine that runs over time, so it needs a component to run on; the
    // caller passes itself as that owner.
    if (BackgroundPopup::HasInstance()) owner.StartRoutine(BackgroundPopup::HideAllPopup());
  };
  links.levelUpArrow = [](lb::SceneObject& parent, lb::Vec2 worldPos, ArrowEffType type) {
    Ref<PoolManager> pools = PoolManager::Instance();
    if (!pools) return;
    MoveLevelUpArrow* arrow = nullptr;
    try {
      // An arrow can fail to appear in three ways, all of them silent: no pool manager, no
      // template for this pool name, or a null result. Errors of other types still reach the
      // caller.
      arrow = pools->PopPoolWithComponent<MoveLevelUpArrow>(PoolName::LEVEL_UP_EFF_UI, worldPos, 0);
    } catch (const lb::MissingObjectError&) {
      // A scene without the arrow's template shows none.
      return;
    }
    if (!arrow) return;
    arrow->SetupArrow(type);
    arrow->Owner().SetParent(&parent, true);
    // Set after the change of parent, so the arrow ends at scale 1 by 1 within its new parent,
    // whatever scale it brought from the pool or from being moved.
    arrow->Owner().SetLocalScale({1, 1});
  };
  links.openLineUp = [] {
    if (BackgroundPopup::HasInstance()) BackgroundPopup::Instance()->ShowPopup(PopupType::LINEUP_POPUP);
  };
  // The daily login's opener is bound with the offers (BindOffers).
  links.showStarterPack = [] {
    if (StarterPackChecker* c = StarterPackChecker::Instance().TryGet()) c->CallShow();
  };
  return links;
}

void BindHeroTab(const HeroTabRefs& heroTab, LevelManager* level, TabMenuControl* tabMenu) {
  HeroTabBuilder::SetLinks(heroTab, HeroTabLinksFor(level, tabMenu));
}

}  // namespace GameScenes
