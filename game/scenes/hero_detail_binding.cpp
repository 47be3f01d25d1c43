/*
 * Connects the hero detail screen with the parts around it: the callbacks it calls out through,
 * the panel link that opens it, and the item popups that change its hero's equipment. Targets that
 * can go away are held as lb::Ref or looked up at the moment of the call, so a missing one makes
 * the action do nothing. The evolve cinematic is composed separately, on the effect scene, and
 * finds the screen only when it needs it.
 */
#include "game/scenes/hero_detail_binding.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/core/storage/inventory_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/heroes/equipment/item_icons.h"
#include "game/heroes/evolve/evolve_cinematic_builder.h"
#include "game/scenes/equipment_binding.h"

namespace GameScenes {

HeroDetailLinks HeroDetailLinksFor(LevelManager* level, const TabsRefs* tabs) {
  HeroDetailLinks links;
  if (level) {
    lb::Ref<LevelManager> stage(level);
    // Gives 0 when the stage loop existed at binding time but is gone by the call; with no stage
    // loop at all the link is left unbound instead.
    links.stageCurrent = [stage] { return stage ? stage->stageCurrent : 0; };
  }
  if (tabs && tabs->menuBar.menu && tabs->tabMenu) {
    lb::Ref<MenuUIControl> menu(tabs->menuBar.menu);
    lb::Ref<TabMenuControl> panels(tabs->tabMenu);
    // The two steps are tested separately: the merchant tab is pressed first, and the prestige
    // popup is still asked for if the menu is gone.
    links.openPrestige = [menu] {
      if (MenuUIControl* m = menu.TryGet()) m->PressBtnEventInDirect(static_cast<int>(MenuButtonName::MERCHANT));
      if (lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance()) popups->ShowPopup(PopupType::PRESTIGE_POPUP);
    };
    links.openShop = [menu, panels] {
      if (MenuUIControl* m = menu.TryGet()) m->PressBtnEventInDirect(static_cast<int>(MenuButtonName::SHOP));
      if (TabMenuControl* t = panels.TryGet()) t->OpenTabSimpleShop();
    };
  }
  links.itemIcon = [](lb::SceneObject& slotIcon, const Item& item) {
    // An icon is built only the first time a slot is shown. Later calls find it among the slot's
    // children and just show the new item, so redrawing a slot does not stack icons.
    ItemIcon* icon = slotIcon.GetComponentInChildren<ItemIcon>();
    if (!icon) {
      // Only the slot's width is used: a slot 80 wide and 100 high gets an icon of size 80.
      const float size = lb::RectOf(slotIcon).Size().x;
      icon = BuildItemIcon(slotIcon, "ItemIcon", {0.5f, 0.5f}, {0, 0}, size);
    }
    icon->Show(item.dataIndex, item.level);
  };
  links.openItemPopup = [](int slot) {
    lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
    if (auto* popup = popups ? popups->ShowPopup<ItemPopup>(PopupType::ITEM_POPUP) : nullptr) popup->Setup(slot);
  };
  links.openInventory = [](InventoryOpenMode mode, int slot) {
    using Show = InventoryPopup::InventotyTypeShow;
    lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
    auto* popup = popups ? popups->ShowPopup<InventoryPopup>(PopupType::INVENTORY_POPUP) : nullptr;
    if (!popup) return;
    // A two-way choice: DONT_USE_ITEM maps to its namesake, and whatever other mode is passed
    // falls to the second kind, so a new mode needs its own case here.
    popup->ShowInventory(
        mode == InventoryOpenMode::DONT_USE_ITEM ? Show::DONT_USE_ITEM : Show::DONT_HAVE_ITEM_AND_DONT_USE, slot);
  };
  return links;
}

void BindHeroDetail(const HeroDetailRefs& detail, TabsRefs& tabs, LevelManager* level, HeroManager* heroes,
                    const InventoryRefs& inventory) {
  // Without a screen nothing is bound, and the popups keep the links they had before.
  HeroDetailUI* screen = detail.screen.TryGet();
  if (!screen) return;
  screen->links = HeroDetailLinksFor(level, &tabs);
  screen->heroManager = lb::Ref<HeroManager>(heroes);
  lb::Ref<HeroDetailUI> ref(screen);
  tabs.tabMenu->links.openHeroDetail = [ref](Hero& hero) {
    if (HeroDetailUI* d = ref.TryGet()) d->OpenHeroDetail(hero);
  };
  // The popups work on the screen's hero and redraw what they changed.
  ItemPopupLinks items = ItemPopupLinksFor();
  // Asked anew at each call, so the popups follow whichever hero the screen has at that time; the
  // result is null when there is none.
  items.currentHero = [] { return HeroDetailUI::heroCurrent().TryGet(); };
  items.setupAEquipment = [ref](int slot) {
    if (HeroDetailUI* d = ref.TryGet()) d->SetupAEquipment(slot);
  };
  items.refreshHeroInfoText = [ref] {
    if (HeroDetailUI* d = ref.TryGet()) d->RefreshHeroInfoText();
  };
  // BindEquipment gives the same popups a set without the three callbacks added above, so this
  // call has to come after it, as it does in BuildMainScene.
  InventoryBuilder::SetLinks(inventory, items);
}

void ComposeEvolveCinematic(lb::Scene& effectScene) {
  EffectCamControl* root = effectScene.FindComponent<EffectCamControl>(true);
  lb::SceneObject* canvas = root ? root->_evolveCanvas.TryGet() : nullptr;
  // Covers both a scene without the effect camera's control and a control whose evolve canvas is
  // not set: no cinematic is built.
  if (!canvas) return;
  EvolveCanvasControl* cinematic = EvolveCinematicBuilder::Build(*canvas, root);
  // The screen is found when the cinematic evolves: the effect scene is
  // built apart from the main scene and joins it later.
  cinematic->links.evolve = [] {
    if (auto* screen = lb::Engine::Current().Scenes().FindComponent<HeroDetailUI>(true)) screen->Evolve();
  };
}

}  // namespace GameScenes
