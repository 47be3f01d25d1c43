#pragma once
// The bottom of the main screen as an editor would place it, under the main
// canvas: the damage labels (y 1680-1740, under the panels), the panel
// container with its markers, backdrop and the hero panel, and the menu bar
// (y 1740-1920, five buttons of 216 px). Call it after the battle's own UI so
// that the panels and the bar draw over it.
//
// Objects: "Canvas/DpsBar", "Canvas/TabMenu" (panels "TabMenu/TabHero",
// "TabQuest", "TabMerchant", "TabArtifact", "TabShop", each with "Handle"
// and "Content"), "Canvas/MenuBar" (buttons "MenuBar/ButtonHero",
// "ButtonQuest", "ButtonMerchant", "ButtonArtifact", "ButtonShop").
#include <array>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/tabs/expand_bar.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"

struct PanelRefs {
  lb::SceneObject* root = nullptr;     // the panel; its rect is in TabMenuControl::tabs
  lb::SceneObject* content = nullptr;  // the feature's page goes here, under the handle
  ExpandBar* expandBar = nullptr;
  lb::Text* title = nullptr;
};

struct DetailPanelRefs {
  lb::SceneObject* root = nullptr;     // TabMenuControl::heroDetailRect
  lb::SceneObject* content = nullptr;
  ExpandBarDetailUI* handle = nullptr;
};

struct MenuBarRefs {
  lb::SceneObject* root = nullptr;
  MenuUIControl* menu = nullptr;
  std::array<lb::Button*, kMenuButtonCount> buttons{};
  // Red dots by button; the hero button's is its own tab's to drive.
  std::array<lb::CanvasGroup*, kMenuButtonCount> dots{};
};

struct TabsRefs {
  lb::SceneObject* dpsBar = nullptr;
  lb::SceneObject* panelsRoot = nullptr;  // "TabMenu"
  TabMenuControl* tabMenu = nullptr;
  lb::SceneObject* backgroundPanel = nullptr;
  std::array<PanelRefs, kMenuButtonCount> panels{};  // root null until made
  DetailPanelRefs heroDetail;
  MenuBarRefs menuBar;
};

namespace TabsBuilder {
inline constexpr float kPanelHeight = 1580;  // FULLSCREEN: y 170 to 1750 (its foot under the bar)
inline constexpr float kFullTop = 170;
inline constexpr float kMiniTop = 1320;
inline constexpr float kMenuBarHeight = 180;
inline constexpr float kButtonWidth = 216;
inline constexpr float kHandleHeight = 96;

// Builds the bottom of the main screen under `canvas` with the hero panel.
TabsRefs Build(lb::SceneObject& canvas);
// The panel of menu index `index` (its shell: background, handle, title,
// content area), registered so that its button opens it. Idempotent.
PanelRefs& MakePanel(TabsRefs& refs, int index);
// The hero-detail sub-panel's shell, registered as heroDetailRect.
DetailPanelRefs& MakeHeroDetailPanel(TabsRefs& refs);
// The battle's skill buttons: faded out while a panel is open, and the
// tutorial's pointer targets.
void BindSkillPanel(TabsRefs& refs, lb::SceneObject& skillButtonsRoot);
}  // namespace TabsBuilder
