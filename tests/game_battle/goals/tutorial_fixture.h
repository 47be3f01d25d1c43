/*
 * Loads the authored tutorial and runs its code conditions against a fake game, so a test can set
 * a field and see at once what a condition answers. The links read the FakeGame or write their
 * action to its list, and the runner's hooks write to the fixture's own fields. SetUp leaves the
 * data unbound; a test calls Bind before it asks for a condition, and again after Restart, which
 * replaces the data and the conditions. The fake game and the recorded calls live in the fixture
 * and survive a Restart, so counts go on from where they were.
 */
#pragma once
// The authored tutorial and its code conditions on a bare scene: the
// conditions' links read and record a small fake of the game, the runner's
// hooks record what the conditions ask of the overlay.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_lookup.h"
#include "engine/core/engine.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/goals/tutorial/tutorial_conditions.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace tutorial_test {

// Built from the source folder given at compile time, so the tests find the data from any working
// directory.
inline std::string DataFile(const char* relative) { return std::string(LB_SOURCE_DIR) + "/assets/data/" + relative; }

inline TutorialSO LoadAuthoredTutorial() {
  const std::string path = DataFile("tutorial/tutorial.json");
  const lb::Json json = lb::ReadDataFile(path);  // the node only refers to it
  return TutorialSO::Load(lb::DataNode(json, path));
}

// What the conditions can see of the game and what they did to it.
struct FakeGame {
  TabType panel = TabType::NULL_;
  bool fullscreen = false;
  bool sliding = false;
  bool listOffTop = false;
  // The prices below decide where the gold conditions turn: 8 for the weapon's next level and 75
  // for the next hero.
  BigNumber gold{0};
  BigNumber weaponCost{8};
  BigNumber heroCost{75};
  int weapon = 1;
  bool archerDead = false;
  int heroes = 1;
  int stage = 1;
  int archerLevel = 1;
  bool playing = true;
  bool milestoneBought = false;
  bool questOnMilestones = false;
  bool shopOnPack = false;
  bool shopOnSimple = false;
  bool itemTab = false;
  int artifacts = 0;
  // Starts on, unlike most flags here, so that a step that stops the countdown leaves a visible
  // change.
  bool bossCountdown = true;
  bool expandPressable = false;
  int freeEnergy = 0;
  int commonChests = 0;
  lb::SceneObject* slotPlay = nullptr;
  lb::SceneObject* slotParent = nullptr;
  // Every action, by name, in the order done.
  std::vector<std::string> done;

  int Count(const std::string& what) const {
    int n = 0;
    // The comparison adds 0 or 1. Names are compared whole, so turnOffTabs and
    // turnOffTabsAndPopups are counted apart.
    for (const std::string& d : done) n += d == what;
    return n;
  }
};

class TutorialConditionsTest : public storage_test::StorageTest {
 protected:
  // The folder is chosen before anything that reads stored keys is created, and the scene is
  // loaded before objects are put into it.
  void SetUp() override {
    GamePrefs::UseFolder(dir);
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    lb::SceneObject::Create("Statics")->AddComponent<StaticVariable>();
    data = LoadAuthoredTutorial();
    conditions = MakeConditions();
  }

  // A new start of the game on the same data folder (the stored keys stay).
  void Restart() {
    // The old scene goes with the old engine, so SetUp has to build the statics, the data and the
    // conditions again, and earlier pointers to them must not be used.
    NewEngine();
    SetUp();
  }

  TutorialConditions* MakeConditions() {
    auto* c = lb::SceneObject::Create("TutorialConditions")->AddComponent<TutorialConditions>();
    TutorialConditionLinks& l = c->links;
    // The links hold a reference to the fixture's game, not a copy, so a field changed after Bind
    // is seen at the next question.
    FakeGame& g = game;
    // Makes a link that only notes its name. It keeps the bare pointer, so it must be given text
    // that lives as long as the link, as the string literals below do.
    auto record = [&g](const char* what) { return [&g, what] { g.done.emplace_back(what); }; };
    l.openPanel = [&g] { return g.panel; };
    l.panelsFullscreen = [&g] { return g.fullscreen; };
    l.panelSliding = [&g] { return g.sliding; };
    l.turnOffTabsAndPopups = [&g] {
      g.done.emplace_back("turnOffTabsAndPopups");
      // Closing has to show in the fake as well, since tests check the open panel after a step has
      // run.
      g.panel = TabType::NULL_;
    };
    l.closeAllPopup = record("closeAllPopup");
    l.turnOffTabs = [&g] {
      g.done.emplace_back("turnOffTabs");
      g.panel = TabType::NULL_;
    };
    l.setExpandPressable = [&g](bool on) { g.expandPressable = on; };
    l.heroListOffTop = [&g] { return g.listOffTop; };
    l.resetHeroListScroll = record("resetHeroListScroll");
    l.showButtonBuyHero = record("showButtonBuyHero");
    l.setBossCountdown = [&g](bool on) { g.bossCountdown = on; };
    l.gold = [&g] { return g.gold; };
    l.weaponLevelUpCost = [&g] { return g.weaponCost; };
    l.nextHeroCost = [&g] { return g.heroCost; };
    l.weaponLevel = [&g] { return g.weapon; };
    l.archerDead = [&g] { return g.archerDead; };
    l.heroesOnField = [&g] { return g.heroes; };
    l.stage = [&g] { return g.stage; };
    l.archerLevel = [&g] { return g.archerLevel; };
    l.readyArcherSkill = record("readyArcherSkill");
    l.playing = [&g] { return g.playing; };
    l.showSidePanelFirstTime = record("showSidePanelFirstTime");
    l.milestoneBought = [&g] { return g.milestoneBought; };
    l.questWindowOnMilestones = [&g] { return g.questOnMilestones; };
    l.shopOnPack = [&g] { return g.shopOnPack; };
    l.shopOnSimple = [&g] { return g.shopOnSimple; };
    l.heroDetailOnItemTab = [&g] { return g.itemTab; };
    l.loadEffectCamQuietly = record("loadEffectCamQuietly");
    // Adds instead of setting, so a gift given twice cannot pass for one.
    l.addFreeEnergy = [&g](int energy) { g.freeEnergy += energy; };
    l.slotPlayControl = [&g] { return g.slotPlay; };
    l.slotCanvasParent = [&g] { return g.slotParent; };
    l.armTutorialChestItem = record("armTutorialChestItem");
    l.commonChestsOwned = [&g] { return g.commonChests; };
    l.giveCommonChest = [&g] { ++g.commonChests; };
    l.artifactsOwned = [&g] { return g.artifacts; };
    l.forceFlyBox = record("forceFlyBox");
    l.showShotcutGoldBag = record("showShotcutGoldBag");
    l.showShotcutAutoTap = record("showShotcutAutoTap");
    l.showShotcutSpin = record("showShotcutSpin");
    l.setKeyChestShotcut = record("setKeyChestShotcut");
    l.offerStarterPack = record("offerStarterPack");
    return c;
  }

  TutorialRunnerHooks RecordingRunner() {
    TutorialRunnerHooks r;
    // Every call is kept, so a test can check both how often the mask was set and its latest
    // state.
    r.setMask = [this](bool mainSwallows, bool bottomSwallows) { masks.push_back({mainSwallows, bottomSwallows}); };
    r.finishStep = [this] { ++stepsFinished; };
    r.moveOverlayUnder = [this](lb::SceneObject* parent) { overlayParent = parent; };
    r.setFlyBoxForTutorial = [this](bool on) { flyBoxForTutorial = on; };
    return r;
  }

  // The conditions bound into the data the way the runner's start does.
  void Bind() { conditions->Hooks().bind(data, RecordingRunner()); }

  FakeGame game;
  TutorialSO data;
  TutorialConditions* conditions = nullptr;
  std::vector<std::pair<bool, bool>> masks;
  int stepsFinished = 0;
  lb::SceneObject* overlayParent = nullptr;
  bool flyBoxForTutorial = false;
};

}  // namespace tutorial_test
