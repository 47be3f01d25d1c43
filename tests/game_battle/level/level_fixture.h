#pragma once
// A small battle scene for the stage loop: wallet, top bar bound to the loop
// as the game binds it, and a fake enemy side behind the loop's links that
// records every spawn and loads packs a frame later.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/analytics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/hud/top_bar_builder.h"
#include "game/battle/level/level_links.h"
#include "game/battle/level/level_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/services/analytics_services.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"
#include "game/scenes/battle_binding.h"
#include "tests/support/game_harness.h"
#include "tools/driver/driver.h"

namespace level_test {

struct Spawn {
  WaveRole role;
  int kind;
  int point;  // the enemy point it walks to; -1 for a boss
  bool boss;
};

class FakeSide {
 public:
  std::vector<Spawn> spawns;  // of the wave on the field
  std::vector<std::string> loads;
  std::vector<std::string> broken;  // packs whose assets fail to load
  int bossReports = 0;
  int alive = 0;
  LevelPack packTemplate;

  FakeSide() {
    packTemplate.idleCount = 3;
    packTemplate.flyCount = 2;
    packTemplate.moveCount = 2;
    packTemplate.bossCount = 1;
  }
  bool HaveEnemy() { return alive > 0; }
  void ClearEnemy() { alive = 0; }
  lb::Vec2 EnemyPos(int index) { return {0.4f * index, -1.0f}; }
  void LoadPack(const std::string& key, std::function<void(std::optional<LevelPack>)> done) {
    loads.push_back(key);
    if (std::find(broken.begin(), broken.end(), key) != broken.end()) {
      RoutineUtils::PlayRoutine([done] { done(std::nullopt); }, 0);
      return;
    }
    LevelPack pack = packTemplate;
    pack.packName = static_cast<int>(loads.size());
    pack.backgrounds = {std::make_shared<BackgroundSO>(BackgroundSO{key, {"sky"}, {}, {}})};
    RoutineUtils::PlayRoutine([done, pack] { done(pack); }, 0);
  }
  SpawnedEnemy SpawnEnemy(const LevelPack&, WaveRole role, int kindIndex, lb::Vec2, lb::Vec2 idle) {
    Begin();
    spawns.push_back({role, kindIndex, static_cast<int>(idle.x / 0.4f + 0.5f), false});
    ++alive;
    return {nullptr, BigNumber(100), role == WaveRole::FLY};
  }
  SpawnedEnemy SpawnBoss(const LevelPack&, int kindIndex, lb::Vec2) {
    Begin();
    spawns.push_back({WaveRole::IDLE, kindIndex, -1, true});
    ++alive;
    return {nullptr, BigNumber(1000), false};
  }
  void ReportBossWave() { ++bossReports; }

  void Bind(LevelLinks& links) {
    links.haveEnemy = [this] { return HaveEnemy(); };
    links.clearEnemy = [this] { ClearEnemy(); };
    links.enemyPos = [this](int index) { return EnemyPos(index); };
    links.loadPack = [this](const std::string& key, std::function<void(std::optional<LevelPack>)> done) {
      LoadPack(key, std::move(done));
    };
    links.spawnEnemy = [this](const LevelPack& pack, WaveRole role, int kind, lb::Vec2 at, lb::Vec2 idle) {
      return SpawnEnemy(pack, role, kind, at, idle);
    };
    links.spawnBoss = [this](const LevelPack& pack, int kind, lb::Vec2 at) { return SpawnBoss(pack, kind, at); };
    links.reportBossWave = [this] { ReportBossWave(); };
  }

 private:
  // A new wave: forget the spawns of the wave before.
  void Begin() {
    if (alive == 0) spawns.clear();
  }
};

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::DriverOptions options;
    options.seed = 11;
    driver = std::make_unique<lb::Driver>(options);
    GamePrefs::UseFolder(driver->DataDir());
  }
  void TearDown() override { driver.reset(); }

  // A saved run at `stage` (0: a new game), then the scene.
  void Boot(int stage, std::vector<std::string> packs = {"a", "b", "c"}) {
    PersistantLevelData record;
    record.SetupData(stage, BigNumber(0), 12.0f);
    RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, record);
    RuntimeStorage::persistantLevelData().reset();
    driver->Scenes().Register(1, "level", [this, packs](lb::Scene& scene) {
      scene.CreateObject("CoinSystem")->AddComponent<CoinSystem>();
      scene.CreateObject("AnalyticsServices")->AddComponent<AnalyticsServices>();
      lb::SceneObject* canvasObj = scene.CreateObject("Canvas");
      canvasObj->AddComponent<lb::Canvas>();
      bar = TopBarBuilder::Build(canvasObj);
      level = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
      level->packs = packs;
      level->timeBossFightDefault = 30;
      side.Bind(level->links);
      GameScenes::BindStageLoopToTopBar(*level, *bar.topUI, *bar.timerBoss);
    });
    driver->Boot(1);
    bool available = driver->StepUntil([] { return StaticVariable::isSceneAvailble(); }, 120);
    if (!available)
      for (const std::string& line : driver->LogLines()) ADD_FAILURE() << line;
    ASSERT_TRUE(available);
  }

  // What the enemy death routine does when the last enemy of a wave dies.
  void KillWave() {
    side.alive = 0;
    level->SetCanNextStage();
    if (level->canNextStage) EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
    // A pack change finishes a frame or two later.
    driver->StepUntil([this] { return level->backgroundCurrent != nullptr; }, 10);
    driver->Step();
  }

  PersistantLevelData SavedLevel() {
    return RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA);
  }
  std::vector<lb::AnalyticsEvent> Events(const std::string& name) {
    return driver->GetEngine().Service<lb::Analytics>().EventsNamed(name);
  }

  FakeSide side;
  std::unique_ptr<lb::Driver> driver;
  TopBarRefs bar;
  LevelManager* level = nullptr;
};

}  // namespace level_test
