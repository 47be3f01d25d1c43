#pragma once
// The hero screens on the roster's small battlefield, composed as the main
// scene composes them: the wallet, the popup layer, the hero tab with its
// popups (line-up included), the equipment manager with the authored item
// catalogue, and the inventory and item popups with their links bound to
// what the test watches.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/battle/art/hero_art.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/roster_scene_builder.h"
#include "game/core/balance/formula_config.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/level_data.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/hero_tab_builder.h"
#include "game/heroes/inventory/inventory_builder.h"
#include "game/scenes/equipment_binding.h"
#include "game/scenes/heroes_binding.h"
#include "tests/game_battle/herotab/herotab_fixture.h"
#include "tests/game_battle/roster/roster_fixture.h"

namespace heroes_ui_test {

// Calls `onChange` at every crystal change; built before the wallet, so it
// runs before the wallet's own listener writes the record.
class CrystalWatch : public lb::Component {
 public:
  std::function<void()> onChange;
  Subscription listener;
  void Changed() {
    if (onChange) onChange();
  }

 protected:
  void OnCreate() override {
    listener = EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {this, &CrystalWatch::Changed});
  }
};

// Counts raises of a parameterless event while alive.
class EventCounter : public lb::Component {
 public:
  int count = 0;
  Subscription listener;
  void Hit() { ++count; }
  static EventCounter& On(GameEvent e, lb::SceneObject& holder) {
    auto* c = holder.AddComponent<EventCounter>();
    c->listener = EventManager::AddListener(e, {c, &EventCounter::Hit});
    return *c;
  }
};

class HeroesUiTest : public ::testing::Test {
 public:
  static constexpr int kScene = 11;

  void SetUp() override {
    lb::Log::SetEcho(false);
    Start();
  }
  void TearDown() override { driver.reset(); }

  // A new driver (on `dataDir` when given, else a fresh folder) with the
  // scene booted. The records start empty, as in a new process.
  void Start(const std::filesystem::path& dataDir = {}) {
    driver.reset();
    lb::DriverOptions options;
    options.dataDir = dataDir;
    driver = std::make_unique<lb::Driver>(options);
    GamePrefs::UseFolder(driver->DataDir());
    Formulas::GetConfigParams(FormulaConfigSO::LoadFromFile(LB_SOURCE_DIR "/assets/data/balance.json"));
    catalogue = std::make_shared<ItemCatalogue>(
        ItemCatalogue::LoadFile(std::string(LB_SOURCE_DIR) + "/assets/data/items/items.json"));
    combines.clear();
    datas.clear();
    roster_test::RosterTest::RegisterKinds(*driver, datas, combines);
    RuntimeStorage::persistantLevelData() = std::make_unique<PersistantLevelData>();
    driver->Scenes().Register(kScene, "HeroScreens", [this](lb::Scene& scene) { Build(scene); });
    driver->Boot(kScene);
    driver->Step(2);
  }

  void Build(lb::Scene& scene) {
    herotab_test::HeroTabScene s = herotab_test::BuildHeroTabScene(
        scene, combines, [this](lb::SceneObject& managers) { watch = managers.AddComponent<CrystalWatch>(); });
    roster = s.roster;
    tab = s.tab;
    lb::SceneObject* managers = s.managers;
    lb::SceneObject* popupCanvas = s.popupCanvas;
    HeroTabBuilder::SetLinks(tab, GameScenes::HeroTabLinksFor(nullptr, nullptr));
    inventory = InventoryBuilder::BuildPopups(*popupCanvas);
    GameScenes::BindEquipment(*managers, inventory);
    managers->GetComponent<EquipmentManager>()->catalogue = catalogue;
    // The hero detail screen and the chest shop, as the test sees them.
    ItemPopupLinks links = GameScenes::ItemPopupLinksFor();
    links.currentHero = [this] { return current.TryGet(); };
    links.setupAEquipment = [this](int slot) { redrawnSlots.push_back(slot); };
    links.refreshHeroInfoText = [this] { ++statRefreshes; };
    links.openTabChest = [this] { ++chestShopOpened; };
    InventoryBuilder::SetLinks(inventory, links);
  }

  HeroManager& Manager() { return roster.heroManager.Get(); }
  CoinSystem& Wallet() { return CoinSystem::Instance().Get(); }
  const HeroData& DataOf(HeroName kind) const {
    for (const auto& d : datas)
      if (d->heroName == kind) return *d;
    throw std::runtime_error("no data");
  }
  // Hires onto the first free slot and lets the hero walk in.
  Hero& Hire(HeroName kind) {
    Manager().AddHeroAction(DataOf(kind), 0);
    driver->StepSeconds(2);
    Hero* h = Manager().GetHeroBattleByID(kind);
    if (!h) throw std::runtime_error(std::string("not on the field: ") + HeroAssets::Key(kind));
    return *h;
  }
  // A new owned item of a kind of the authored catalogue.
  static Item& Own(int key) {
    const ItemSO* so = EquipmentManager::Find(key);
    if (!so) throw std::runtime_error("no item kind " + std::to_string(key));
    RuntimeStorage::AddItemToInventory(*so, Hero::ItemLinks());
    return RuntimeStorage::persistantInventoryData().GetAllItemBySlotIndex(so->slotIndex).back();
  }
  static bool Shown(const lb::SceneObject* o) { return o && o->ActiveInHierarchy(); }
  static bool Shown(const lb::Ref<lb::SceneObject>& o) { return Shown(o.TryGet()); }
  // Clicks a button the way a finished press does.
  static void Click(lb::SceneObject& o) {
    auto* b = o.GetComponent<lb::Button>();
    if (!b) throw std::runtime_error("'" + o.Name() + "' is no button");
    if (!b->IsInteractable()) throw std::runtime_error("'" + o.Name() + "' is not interactable");
    b->onClick.Invoke();
  }
  static lb::SceneObject& ChildNamed(lb::SceneObject& parent, const std::string& path) {
    lb::SceneObject* o = parent.Find(path);
    if (!o) throw std::runtime_error("no child " + path + " under " + parent.Name());
    return *o;
  }
  InventoryPopup& Inventory() { return inventory.inventory.Get(); }
  ItemPopup& ItemCard() { return inventory.item.Get(); }
  // Lets queued popup work and the open animations finish.
  void Settle() { driver->StepSeconds(0.6f); }

  std::unique_ptr<lb::Driver> driver;
  std::shared_ptr<const ItemCatalogue> catalogue;
  std::vector<std::shared_ptr<HeroData>> datas;
  std::vector<HeroDataCombine> combines;
  RosterSceneRefs roster;
  HeroTabRefs tab;
  InventoryRefs inventory;
  CrystalWatch* watch = nullptr;
  lb::Ref<Hero> current;  // the detail screen's hero
  std::vector<int> redrawnSlots;
  int statRefreshes = 0;
  int chestShopOpened = 0;
};

}  // namespace heroes_ui_test
