#pragma once
// The bottom panels: heroes, quests, merchant, artifacts and shop (panel
// indexes 0 to 4, the menu bar's order). At most one is open, slid up from
// below the screen to MINI (y 1320-1740 of the 1080 x 1920 frame, the
// battle stays visible) or FULLSCREEN (y 170-1740). The hero panel can be
// covered by the hero-detail sub-panel. While a panel is open the battle's
// skill buttons are faded out.
//
// Back key: opening a panel pushes its close (and, in FULLSCREEN, a shrink
// above it); opening the hero detail pushes its close. The panels hold the
// tokens of those entries: closing another way resets exactly their own, so
// nobody else's entry is ever dropped. An entry left behind by a close that
// keeps the stack as it is (a drag down, the tutorial) is disarmed and does
// nothing when the back key reaches it later.
//
// A panel exists once its feature has built it (TabsBuilder::MakePanel);
// pressing the button of a panel that does not exist does nothing.
#include <array>
#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/events/singleton.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/ui/tabs/tab_types.h"

class Hero;
class MenuUIControl;
class ATabControl;
class ScrollControl;

// What the panels call in screens built above the foundation; bound by the
// scene composition, unbound entries do nothing.
struct TabMenuLinks {
  // HeroDetailUI::OpenHeroDetail: fills the detail sub-panel for the hero.
  std::function<void(Hero& hero)> openHeroDetail;
  // The quest window's QuestUITabControl::Init, one frame after start; no
  // quest window is built yet.
  std::function<void()> initQuestUI;
  // The shop panel's ShopUITabControll.
  std::function<void()> openTabSimple, openTabGem, openTabChest, reloadButtonChestAds;
};

class TabMenuControl : public Singleton<TabMenuControl> {
 public:
  static constexpr float kSkillPanelFade = 0.25f;
  // The hidden height, in panel-container heights below its centre.
  static constexpr float kHiddenFactor = -1.15f;

  lb::Ref<MenuUIControl> menuControl;
  // Not read; the panels' names.
  std::array<const char*, kMenuButtonCount> nameTabs{"units", "quest", "merchant", "artifact", "shop"};
  // The quest panel's page switcher (other screens reach it here).
  lb::Ref<ATabControl> questTabControl;
  // The five panels by index; empty until the feature builds its panel.
  std::array<lb::Ref<lb::RectTransform>, kMenuButtonCount> tabs;
  // The hero-detail and weapon-detail sub-panels (children of this rect).
  lb::Ref<lb::RectTransform> heroDetailRect;
  lb::Ref<lb::RectTransform> weaponTabRect;
  float timeOpenPanel = 0.3f;
  // The arrow of the open panel's drag handle: points up in MINI, down in
  // FULLSCREEN.
  lb::Ref<lb::RectTransform> iconExpandBtt;
  // The battle's skill buttons, faded out while a panel is open.
  lb::Ref<lb::CanvasGroup> infoCanvasGroup;
  // Markers of the FULLSCREEN and MINI top edges.
  lb::Ref<lb::RectTransform> noFullscreenPoint, miniScreenPoint;
  // The backdrop behind a FULLSCREEN panel (a click on it closes or shrinks).
  lb::Ref<lb::SceneObject> backgroundPanel;
  TabMenuLinks links;
  // The list enabled last (ScrollControl sets it): laid out again for the
  // mode a panel slides to.
  lb::Ref<ScrollControl> activeScrollList;

  lb::Ref<lb::RectTransform> tabCurrent;
  TabType tabDetailCurrent = TabType::NULL_;
  // A slide to MINI or FULLSCREEN is running (the tutorial waits for it).
  bool isOpening = false;
  float startPos = 0;
  lb::Vec2 noFullscreenPos{}, miniScreenPos{};

  // Shared by every panel and kept across reloads of the main scene (in the
  // game session): a panel opens in the mode the last one had.
  static OpenPanelType& openType();
  static OpenPanelType& openTypeCache();
  // List heights for ScrollControl: from the marker down to the screen's
  // bottom edge.
  static int& fullScreenScrollHeight();
  static int& miniScreenScrollHeight();

  // The menu bar's press: opens, switches or closes panel `indexTab`.
  void ActiveTabByIndex(int indexTab);
  void ActiveTab(lb::RectTransform* tab);
  // Closes the open panel and leaves the back-key stack as it is.
  void InactiveCurrentTab();
  // Removes the open panel's back-key entries without running them; the
  // caller then closes the panel itself.
  void InactiveCurrentTabESC();
  // MINI <-> FULLSCREEN.
  void ExpandPanel();
  // The back key's shrink: the open panel to MINI.
  void ExpandPanelEsc();
  void ShowHeroDetailTab(Hero& hero);
  void CloseHeroDetailTab();
  void CloseWeaponTab();
  void CloseDetailTabs();
  // Everything closed (the tutorial, the prestige); the back-key stack is
  // left as it is.
  void TurnOffTabs();
  void TurnOffTabsAndPopups();
  void CloseAllPopup();
  void OpenTabSimpleShop();
  void OpenTabSimpleGem();
  void OpenTabSimpleChest();
  void ReloadButtonChestAds();
  void SetExpandBtn(lb::RectTransform* expandBtn);
  // The panel's index, -1 for anything else.
  int GetIndexTab(const lb::RectTransform* tab) const;
  int GetIndexCurrentTab() const { return GetIndexTab(tabCurrent.TryGet()); }
  bool HasTab(int index) const { return index >= 0 && index < kMenuButtonCount && tabs[index]; }
  // The height of the current mode.
  float GetYAxis() const;
  // Closes the given panel and toggles its button's look.
  void InactiveTabNoPress(lb::RectTransform* tab);
  // Alpha, interactable and input blocking all on / all off.
  static void ShowTab(lb::CanvasGroup* group);
  static void HideTab(lb::CanvasGroup* group);

  // How many back-key entries the panels pushed are still on the stack
  // (tests and the tutorial).
  int OwnEntryCount() const;
  // Removes every back-key entry the panels pushed that is still there.
  void RemoveOwnEntries();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  lb::Routine AfterStart();
  void InactiveTab(lb::RectTransform* tab);
  void OpenFullScreen(lb::RectTransform* tab, bool changeOpenState);
  void OpenMiniTab(lb::RectTransform* tab, bool changeOpenState);
  void OpenTab(lb::RectTransform* tab);
  void FadeSkillPanel(bool visible);
  void KillSlide(lb::RectTransform* tab);
  void SetArrow(OpenPanelType mode);
  void SetBackdrop(bool on);
  float PanelHalfHeight() const;
  lb::Vec2 MarkerLocal(const lb::RectTransform& marker) const;

  // Back-key entries: the open panel's close and shrink and the hero
  // detail's close. Retired entries were left on the stack by a close that
  // keeps it as it is; they are disarmed, and kept only so RemoveOwnEntries
  // can take them off.
  EscapeControl* Esc() const;
  Subscription Push(void (TabMenuControl::*action)());
  void Retire(Subscription& entry);
  void DropPanelEntries();
  void RetirePanelEntries();
  Subscription closeEntry_, expandEntry_, detailEntry_;
  std::vector<Subscription> retiredEntries_;
  lb::Ref<lb::RectTransform> openingTab_;
};
