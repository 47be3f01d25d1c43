#pragma once
// The roster's small battlefield with what the hero tab needs around it: the
// wallet, the popup layer, the hero tab's panel and its two popups, bound to
// the roster as the scene composition binds them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/prefs/static_variable.h"
#include "game/core/storage/level_data.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/hero_tab_builder.h"
#include "game/scenes/heroes_binding.h"
#include "tests/game_battle/roster/roster_fixture.h"

namespace herotab_test {

// The hero tab's scene: the wallet, the roster's battlefield, the hero tab's
// panel, the popup layer with the tab's popups, and the roster bound to
// them. `beforeWallet` adds components to the managers ahead of the wallet.
struct HeroTabScene {
  lb::Camera* camera = nullptr;
  lb::SceneObject* managers = nullptr;
  lb::SceneObject* popupCanvas = nullptr;
  RosterSceneRefs roster;
  HeroTabRefs tab;
  PopupCanvasRefs popups;
};

inline HeroTabScene BuildHeroTabScene(lb::Scene& scene, const std::vector<HeroDataCombine>& combines,
                                      const std::function<void(lb::SceneObject& managers)>& beforeWallet = {}) {
  HeroTabScene s;
  lb::SceneObject* camObj = scene.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  s.camera = camObj->AddComponent<lb::Camera>();
  s.managers = scene.CreateObject("Managers");
  if (beforeWallet) beforeWallet(*s.managers);
  s.managers->AddComponent<StaticVariable>();
  s.managers->AddComponent<CoinSystem>();
  lb::SceneObject* canvasObj = scene.CreateObject("Canvas");
  auto* canvas = canvasObj->AddComponent<lb::Canvas>();
  canvas->renderMode = lb::CanvasRenderMode::CameraSpace;
  canvas->worldCamera = lb::Ref<lb::Camera>(s.camera);
  canvasObj->AddComponent<lb::UiRaycaster>();
  s.roster = RosterSceneBuilder::Build(scene, *canvasObj, combines);
  lb::SceneObject* panel = lb::CreateUiObject("HeroPanel", canvasObj);
  lb::RectOf(*panel).Stretch({0, 0}, {1, 0}, 0, 180, 0, -1560);
  s.tab = HeroTabBuilder::BuildPanel(*panel);
  s.popupCanvas = lb::CreateUiObject("PopupCanvas", canvasObj);
  lb::RectOf(*s.popupCanvas).Stretch();
  auto* pc = s.popupCanvas->AddComponent<lb::Canvas>();
  pc->overrideSorting = true;
  pc->sortingOrder = 100;
  s.popupCanvas->AddComponent<lb::UiRaycaster>();
  s.popups = PopupCanvasBuilder::Build(*s.popupCanvas, *s.managers);
  HeroTabBuilder::BuildPopups(*s.popupCanvas, s.tab);
  HeroTabBuilder::BindRoster(s.roster.heroManager.Get(), s.tab);
  return s;
}

class HeroTabTest : public roster_test::RosterTest {
 protected:
  static constexpr int kTabScene = 8;

  void SetUp() override {
    RosterTest::SetUp();
    RuntimeStorage::persistantLevelData() = std::make_unique<PersistantLevelData>();
  }

  // The saved stage of the run (what the tab reads without a stage loop).
  static void SetSavedStage(int stage) {
    RuntimeStorage::persistantLevelData()->SetupData(stage, BigNumber::ZERO, 0);
  }

  void BootTab() {
    if (!registered_) Register();
    registered_ = true;
    driver->Boot(kTabScene);
    driver->Step(2);
  }

 private:
  bool registered_ = false;
  void Register() {
    driver->Scenes().Register(kTabScene, "HeroTab", [this](lb::Scene& scene) {
      HeroTabScene s = BuildHeroTabScene(scene, combines);
      camera = s.camera;
      refs = s.roster;
      tab = s.tab;
      popups = s.popups;
      // No stage loop and no bottom panels: the saved stage, no hero detail.
      HeroTabLinks links = GameScenes::HeroTabLinksFor(nullptr, nullptr);
      links.openDailyLogin = [this] { ++dailyLoginOpened; };
      links.showStarterPack = [this] { ++starterPackShown; };
      HeroTabBuilder::SetLinks(tab, links);
    });
  }

 protected:

  CoinSystem& Wallet() { return CoinSystem::Instance().Get(); }
  // Sets the gold and lets every listener see it.
  void SetGold(BigNumber gold) {
    Wallet().gold = gold;
    EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  }
  HeroUIElem& Row(HeroName kind) {
    HeroUIElem* row = tab.list->RowOf(kind);
    if (!row) throw std::runtime_error(std::string("no row for ") + HeroAssets::Key(kind));
    return *row;
  }
  static bool Shown(const lb::Ref<lb::SceneObject>& o) { return o.TryGet() && o->ActiveInHierarchy(); }
  // Clicks a button the way the pointer would end (its click listeners).
  static void Click(lb::SceneObject& o) {
    auto* b = o.GetComponent<lb::Button>();
    if (!b) throw std::runtime_error("'" + o.Name() + "' is no button");
    if (!b->IsInteractable()) throw std::runtime_error("'" + o.Name() + "' is not interactable");
    b->onClick.Invoke();
  }
  // The button of a kind in the select-hero popup's available list.
  PrestigeHeroItem* AvailableButton(HeroName kind) {
    lb::SceneObject* list = tab.selectHero->availableList.TryGet();
    for (size_t i = 0; list && i < list->ChildCount(); ++i) {
      lb::SceneObject* c = list->Child(i);
      auto* item = c->GetComponent<PrestigeHeroItem>();
      if (item && !c->IsDestroying() && item->Kind() == kind) return item;
    }
    return nullptr;
  }
  void OpenSelectHero() {
    tab.tab->ShowSelectHeroUI();
    driver->Step(2);
    ASSERT_TRUE(tab.selectHero->IsOpen());
  }

  HeroTabRefs tab;
  PopupCanvasRefs popups;
  int dailyLoginOpened = 0;
  int starterPackShown = 0;
};

}  // namespace herotab_test
