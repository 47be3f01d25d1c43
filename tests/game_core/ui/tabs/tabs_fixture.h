#pragma once
// A scene with the bottom of the main screen as the main scene has it: the
// damage strip, the five panels and the hero detail, the menu bar, a
// stand-in row of battle skill buttons, and the popup layer with one popup.
// The owned-chest record is loaded, so the bar's start sequence runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_points.h"
#include "game/battle/heroes/hero.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/wallet/shop_records.h"
#include "tests/support/game_harness.h"
#include "tools/driver/driver.h"

namespace tabs_test {

inline constexpr int kScene = 0;
inline constexpr const char* kButtons[] = {"Canvas/MenuBar/ButtonHero", "Canvas/MenuBar/ButtonQuest",
                                           "Canvas/MenuBar/ButtonMerchant", "Canvas/MenuBar/ButtonArtifact",
                                           "Canvas/MenuBar/ButtonShop"};

class PlainPopup : public PopupUIComponent {};

inline TabsRefs& Built() {
  static TabsRefs refs;
  return refs;
}

inline void BuildScene(lb::Scene& scene) {
  lb::SceneObject* canvasObj = scene.CreateObject("Canvas");
  canvasObj->AddComponent<lb::Canvas>();
  canvasObj->AddComponent<lb::UiRaycaster>();

  lb::SceneObject* skills = lb::CreateUiObject("SkillButtons", canvasObj);
  lb::RectOf(*skills).Stretch({0, 0}, {1, 0}, 0, 600, 0, -740);
  // As the battle's row: a backdrop strip, then the round buttons.
  lb::CreateUiObject("Strip", skills);
  for (int i = 0; i < 5; ++i) lb::CreateUiObject("Skill" + std::to_string(i), skills)->AddComponent<lb::Button>();

  TabsRefs& refs = Built();
  refs = TabsBuilder::Build(*canvasObj);
  for (int i = 1; i < kMenuButtonCount; ++i) TabsBuilder::MakePanel(refs, i);
  TabsBuilder::MakeHeroDetailPanel(refs);
  TabsBuilder::BindSkillPanel(refs, *skills);

  lb::SceneObject* popupCanvas = lb::CreateUiObject("PopupCanvas", canvasObj);
  lb::RectOf(*popupCanvas).Stretch();
  auto* c = popupCanvas->AddComponent<lb::Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = 100;
  popupCanvas->AddComponent<lb::UiRaycaster>();
  lb::SceneObject* managers = scene.CreateObject("Managers");
  PopupCanvasBuilder::Build(*popupCanvas, *managers);
  managers->AddComponent<AnalyticsServices>();
  PopupFrame f = UiKit::Popup(popupCanvas, "Popup", {700, 500}, "POPUP");
  f.root->AddComponent<PlainPopup>()->popupType = PopupType::SETTING_POPUP;

  // A hero to open the detail for (never switched on: nothing of the battle runs).
  lb::SceneObject* hero = scene.CreateObject("Hero");
  hero->SetActive(false);
  hero->AddComponent<Hero>();
}

class TabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TabMenuControl::openType() = OpenPanelType::MINI;
    TabMenuControl::openTypeCache() = OpenPanelType::MINI;
    GamePrefs::UseFolder(driver.DataDir());
    BeforeBoot();
    ShopRecords::LoadDataUserShopChest();
    driver.Scenes().Register(kScene, "tabs", &BuildScene);
    driver.Boot(kScene);
    Menu().links.stageCurrent = [this] { return stage; };
    BindLinks();
    driver.StepSeconds(0.3f);  // the bar's start sequence and its press guard
  }
  void TearDown() override {
  }
  // Preference keys a test wants present at start.
  virtual void BeforeBoot() {}
  // Links a test binds before the bar's start sequence runs.
  virtual void BindLinks() {}

  TabMenuControl& Tabs() { return *Built().tabMenu; }
  MenuUIControl& Menu() { return *Built().menuBar.menu; }
  EscapeControl& Esc() { return EscapeControl::Instance().Get(); }
  lb::RectTransform* Panel(int i) { return Tabs().tabs[i].TryGet(); }
  lb::RectTransform& Detail() { return Tabs().heroDetailRect.Get(); }
  Hero& AHero() { return *driver.Get("Hero").GetComponent<Hero>(); }

  void ReachStage(int s) {
    stage = s;
    EventManager::CallEvent(GameEvent::NEXT_STAGE);
  }
  void UnlockAll() { ReachStage(300); }
  // A player's press on menu button i, then time for the slide and the guard.
  void PressButton(int i) {
    driver.Press(kButtons[i]);
    Settle();
  }
  void Settle() { driver.StepSeconds(0.45f); }
  // Screen y of a panel's top edge (reference pixels, y down).
  float TopOf(const lb::RectTransform& r) { return lb::ScreenRect(r).y; }
  bool IsOpenPanel(int i) { return Panel(i)->Owner().ActiveSelf() && Tabs().tabCurrent == Panel(i); }
  // Pushes an entry that is not the panels' (a popup or another screen).
  Subscription Foreign() { return Esc().PushActionToStack([this] { ++foreignRuns; }); }

  int stage = 1;
  int foreignRuns = 0;
  lb::Driver driver;
};

}  // namespace tabs_test
