#include "game/scenes/hero_detail_binding.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/heroes/evolve/evolve_cinematic_builder.h"

namespace GameScenes {

HeroDetailLinks HeroDetailLinksFor(LevelManager* level, const TabsRefs* tabs) {
  HeroDetailLinks links;
  if (level) {
    lb::Ref<LevelManager> stage(level);
    links.stageCurrent = [stage] { return stage ? stage->stageCurrent : 0; };
  }
  if (tabs && tabs->menuBar.menu && tabs->tabMenu) {
    lb::Ref<MenuUIControl> menu(tabs->menuBar.menu);
    lb::Ref<TabMenuControl> panels(tabs->tabMenu);
    links.openPrestige = [menu] {
      if (MenuUIControl* m = menu.TryGet()) m->PressBtnEventInDirect(static_cast<int>(MenuButtonName::MERCHANT));
      if (lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance()) popups->ShowPopup(PopupType::PRESTIGE_POPUP);
    };
    links.openShop = [menu, panels] {
      if (MenuUIControl* m = menu.TryGet()) m->PressBtnEventInDirect(static_cast<int>(MenuButtonName::SHOP));
      if (TabMenuControl* t = panels.TryGet()) t->OpenTabSimpleShop();
    };
  }
  // The item icons, the item popup and the inventory come with the
  // equipment screens: itemIcon, openItemPopup and openInventory stay unbound.
  return links;
}

void BindHeroDetail(const HeroDetailRefs& detail, TabsRefs& tabs, LevelManager* level, HeroManager* heroes) {
  HeroDetailUI* screen = detail.screen.TryGet();
  if (!screen) return;
  screen->links = HeroDetailLinksFor(level, &tabs);
  screen->heroManager = lb::Ref<HeroManager>(heroes);
  lb::Ref<HeroDetailUI> ref(screen);
  tabs.tabMenu->links.openHeroDetail = [ref](Hero& hero) {
    if (HeroDetailUI* d = ref.TryGet()) d->OpenHeroDetail(hero);
  };
}

void ComposeEvolveCinematic(lb::Scene& effectScene) {
  EffectCamControl* root = effectScene.FindComponent<EffectCamControl>(true);
  lb::SceneObject* canvas = root ? root->_evolveCanvas.TryGet() : nullptr;
  if (!canvas) return;
  EvolveCanvasControl* cinematic = EvolveCinematicBuilder::Build(*canvas, root);
  // The screen is found when the cinematic evolves: the effect scene is
  // built apart from the main scene and joins it later.
  cinematic->links.evolve = [] {
    if (auto* screen = lb::Engine::Current().Scenes().FindComponent<HeroDetailUI>(true)) screen->Evolve();
  };
}

}  // namespace GameScenes
