/*
 * Turns a tutorial pointer target into the scene object the player has to press.
 * ResolveTutorialTarget asks Find for the object, then rejects it if it is being destroyed or lies
 * in a closed popup. Find has four main sources: the bottom menu, the screens inside the bottom
 * panels, the popups, and the button fields that StaticVariable holds. Nothing is cached, so every
 * call reflects the scene at that moment, and null means there is nothing to point at now; a
 * caller can ask again later.
 */
#include "game/scenes/tutorial_targets.h"

#include <functional>

#include "game/core/prefs/static_variable.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/heroes/artifacts/artifact_tab.h"
#include "game/heroes/hero_list_ui.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "game/heroes/inventory/inventory_popup.h"
#include "game/heroes/select_hero_popup.h"
#include "game/store/shop/shop_tab.h"

namespace GameScenes {
namespace {
using lb::SceneObject;

// What `get` gives of a screen; nothing without the screen.
template <class T, class F>
SceneObject* ButtonOf(T* screen, F get) {
  // std::invoke lets `get` be either a member function pointer such as
  // &HeroUITabControl::GetAddHeroBtn or a lambda taking the screen by reference. Checking the
  // screen here spares each case in Find its own null test.
  return screen ? std::invoke(get, *screen) : nullptr;
}

// The enum's numeric value is used directly as the menu index, so the order of MenuButtonName has
// to match the order of the menu's buttons.
SceneObject* MenuButton(MenuButtonName button) {
  return ButtonOf(MenuUIControl::Instance().TryGet(),
                [button](MenuUIControl& m) { return m.GetButtonMenuByIndex(static_cast<int>(button)); });
}

// The screen component of a bottom panel, built into it whether or not the
// panel has been opened yet.
template <class T>
T* PanelScreen(MenuButtonName panel) {
  lb::Ref<TabMenuControl> tabs = TabMenuControl::Instance();
  // The same enum also indexes the tab menu's panels, without a range check. A new MenuButtonName
  // value must have a panel at that position before it is passed here.
  lb::RectTransform* rect = tabs ? tabs->tabs[static_cast<size_t>(panel)].TryGet() : nullptr;
  return rect ? rect->Owner().GetComponentInChildren<T>(true) : nullptr;
}

HeroUITabControl* HeroTab() { return PanelScreen<HeroUITabControl>(MenuButtonName::HERO); }
ArtifactUITabControl* ArtifactTab() { return PanelScreen<ArtifactUITabControl>(MenuButtonName::ARTIFACT); }

// T has to be the component that belongs to `type`; the two are given separately at each call, so
// a new case in Find must pair them correctly.
template <class T>
T* Popup(PopupType type) {
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  return popups ? popups->GetPopup<T>(type) : nullptr;
}

// Takes a pointer to a member, so one function serves every button field of StaticVariable. The
// field is read at the time of the call, and one that is empty or whose object is gone gives null.
SceneObject* StaticTarget(StaticVariable::TargetField field) {
  lb::Ref<StaticVariable> statics = StaticVariable::Instance();
  return statics ? (statics.Get().*field).TryGet() : nullptr;
}

// A child of the hero list's row of `kind`; the rows are made the first time
// the hero tab is shown.
SceneObject* HeroRowPart(HeroName kind, const char* path) {
  HeroUITabControl* tab = HeroTab();
  HeroListUI* list = tab ? tab->heroListUI.TryGet() : nullptr;
  HeroUIElem* row = list ? list->RowOf(kind) : nullptr;
  // The path is relative to the row's own object, with a slash between levels: "Btns/ButtonHire"
  // is ButtonHire under Btns. Renaming either child in the row's builder makes the target resolve
  // to null without any error.
  return row ? row->Owner().Find(path) : nullptr;
}

// Only looks the object up; whether it can be pressed is decided in ResolveTutorialTarget. A new
// FollowButton value needs its own case, otherwise it falls through to the final null and the
// pointer has no target.
SceneObject* Find(FollowButton target) {
  using B = FollowButton;
  using SV = StaticVariable;
  switch (target) {
    case B::NONE:
    case B::NO_BUTTON:
    case B::CHEST_BUTTON: return nullptr;
    case B::HERO_TAB: return MenuButton(MenuButtonName::HERO);
    case B::QUEST: return MenuButton(MenuButtonName::QUEST);
    case B::MERCHANT_BTN: return MenuButton(MenuButtonName::MERCHANT);
    case B::ARTIFACT_TAB: return MenuButton(MenuButtonName::ARTIFACT);
    case B::SHOP_BTN: return MenuButton(MenuButtonName::SHOP);
    case B::UPGRADE_BTN: return ButtonOf(HeroTab(), &HeroUITabControl::GetUpgradeWeaponBtn);
    case B::BUY_HERO_BTN: return ButtonOf(HeroTab(), &HeroUITabControl::GetAddHeroBtn);
    case B::CHANGE_SIZE_DETAIL: return ButtonOf(HeroTab(), [](HeroUITabControl& t) { return t.btnExpand.TryGet(); });
    case B::AVAILABLE_HERO_BTN:
      return ButtonOf(Popup<SelectHeroPopup>(PopupType::SELECT_HERO_POPUP), &SelectHeroPopup::GetAvailHeroBtn);
    case B::BUY_BTN: return ButtonOf(Popup<HeroInfoPopup>(PopupType::HERO_INFO_POPUP), &HeroInfoPopup::GetBuyBtn);
    case B::ACTIVE_SKILL_BTN:
      // The skill button is always the first one in the menu, index 0, whichever skill it shows.
      return ButtonOf(MenuUIControl::Instance().TryGet(), [](MenuUIControl& m) { return m.GetSkillBtnByIndex(0); });
    case B::PRESTIGE_BTN: return ButtonOf(ArtifactTab(), &ArtifactUITabControl::GetPrestigeBtn);
    case B::OPEN_ARTIFACT_BTN: return ButtonOf(ArtifactTab(), &ArtifactUITabControl::GetAddArtifactBtn);
    case B::OPEN_BOX_SHOP:
      return ButtonOf(PanelScreen<ShopUITabControll>(MenuButtonName::SHOP), &ShopUITabControll::GetButtonOpenChestforTut);
    case B::EQUIP_ITEM: return ButtonOf(Popup<InventoryPopup>(PopupType::INVENTORY_POPUP), &InventoryPopup::GetEquipBtn);
    case B::HERO_ICON_ARCHER: return HeroRowPart(HeroName::ARCHER, "IconHero");
    // HIDE_ARCHER and HIDE_ASSASIN lead to the hire button of the row, as the path shows; they
    // hide nothing.
    case B::HIDE_ARCHER: return HeroRowPart(HeroName::ARCHER, "Btns/ButtonHire");
    case B::HIDE_ASSASIN: return HeroRowPart(HeroName::ASSASSIN, "Btns/ButtonHire");
    case B::TAB_MILESTONE: return StaticTarget(&SV::btnMileStone);
    case B::UPGRADE_MILESTONE: return StaticTarget(&SV::btnUpgradeMileStone);
    case B::SIMPLE_TAB: return StaticTarget(&SV::btnSimpleTab);
    case B::SPIN_TAB: return StaticTarget(&SV::btnSpinTab);
    case B::SPIN_SCENE: return StaticTarget(&SV::btnSpinScene);
    case B::SPIN_PLAY: return StaticTarget(&SV::btnSpinPlay);
    case B::BTN_SLOT_ITEM: return StaticTarget(&SV::btnSlotItem);
    case B::SKILL_TAB: return StaticTarget(&SV::btnSkillTab);
    case B::SKILL_ICON_UI: return StaticTarget(&SV::btnSkillIconUI);
    case B::UPGRADE_SKILL_BUTTON: return StaticTarget(&SV::btnUpgradeSkill);
    case B::PRESTIGE_ACCEPT: return StaticTarget(&SV::prestigeAccept);
    case B::ITEM_TAB: return StaticTarget(&SV::btnItemTab);
    case B::SHOTCUT_GOLDBAG: return StaticTarget(&SV::btnShotcutGoldbag);
    case B::BUTTON_FREE_CLAIM: return StaticTarget(&SV::btnFreeClaim);
    case B::SHOTCUT_AUTOTAP: return StaticTarget(&SV::btnShotcutAutoTap);
    case B::SCROLL_DOWN: return StaticTarget(&SV::btnScrollDown);
    // The enum name and the field name differ here: the seven-day login target is held in
    // btnShotcutDailyEvent.
    case B::SHOTCUT_LOGIN_7DAYS: return StaticTarget(&SV::btnShotcutDailyEvent);
    case B::CHECKIN_FIRST_DAY: return StaticTarget(&SV::btnCheckinFirstDay);
    case B::EVOLVE_HERO: return StaticTarget(&SV::btnEvolveHero);
    case B::EXPAND_BUTTON_ARTIFACT: return StaticTarget(&SV::btnExpandButtonArtifact);
  }
  return nullptr;
}

// Popups stay built while closed: a button inside one that is not open is
// nothing to point at (the hand would sit on an invisible button).
bool InClosedPopup(const SceneObject& o) {
  // The walk starts at the object itself and goes up to the root, so a popup's own root counts
  // too. One closed popup anywhere above is enough: a button in an open popup nested inside a
  // closed one is still rejected.
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (const auto* popup = p->GetComponent<PopupUIComponent>(); popup && !popup->IsOpen()) return true;
  return false;
}
}  // namespace

SceneObject* ResolveTutorialTarget(FollowButton target) {
  SceneObject* o = Find(target);
  // The order matters: the null test guards the two checks after it. An object already marked for
  // destruction can still be found, so it is refused before the pointer can land on it.
  return o && !o->IsDestroying() && !InClosedPopup(*o) ? o : nullptr;
}

}  // namespace GameScenes
