/*
 * Sets up an engine, a scene, pools and an enemy manager for a test and replaces the hero side
 * with recording callbacks. A test changes plain fields such as stage, boss and heroes, which the
 * callbacks read when called, then spawns enemies and advances the engine frame by frame. What the
 * enemies report comes back in drops, barLoss, canNext and reported. A derived fixture has to run
 * this SetUp before it touches scene, pools or manager.
 */
#pragma once
// A small battle scene for the enemy side's tests: the pools filled with
// this side's templates and the real projectile and pack data, the clone
// pool and the enemy registry. The rest of the battle stands behind the
// registry's enemy links, set per test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_data.h"
#include "game/battle/enemies/enemy_links.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_scene_builder.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/pools/pool_manager.h"

class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    lb::Log::Clear();
    lb::Random::Seed(11);
    // Both callbacks read the fields at call time, so a test sets stage or boss before it spawns
    // the enemy whose stats depend on them.
    FormulaSources::Install().stageCurrent = [this] { return stage; };
    FormulaSources::Install().isBossWave = [this] { return boss; };
    // Puts the floor well below the heights the tests use, so projectiles do not end on it. A test
    // about the floor raises it after SetUp, and the next SetUp lowers it again.
    DefaultValue::Y_FLOOR_ONE() = -10;
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    scene = &engine.Scenes().LoadNow(1);
    auto& assets = engine.Service<lb::Assets>();
    EnemyPackSO::Register(assets);
    assets.LoadAll(std::string(LB_SOURCE_DIR) + "/assets/data");
    catalog = assets.Get<BulletCatalog>(BulletCatalog::kKey);
    {
      lb::ActivationBatch batch;
      pools = scene->CreateObject("PoolManager")->AddComponent<PoolManager>();
      EnemySceneBuilder::FillPools(*pools, *catalog);
      scene->CreateObject("PoolByID")->AddComponent<PoolByID>();
    }
    manager = EnemySceneBuilder::Build(*scene, {}).enemyManager.TryGet();
    EnemyLinks& links = manager->links;
    links.heroAliveBodyPoints = [this] { return heroes; };
    links.heroAliveCount = [this] { return static_cast<int>(heroes.size()); };
    // drops counts the calls, while the amount and the coin count keep just the latest one.
    links.dropGold = [this](lb::Vec2, const BigNumber& v, int count) {
      ++drops;
      droppedGold = v;
      droppedCount = count;
    };
    links.stageBarDamaged = [this](const BigNumber& v) { barLoss = barLoss + v; };
    links.setCanNextStage = [this] { canNext = true; };
    links.canNextStage = [this] { return canNext; };
    links.reportDefeatEnemies = [this](int kills) { reported.push_back(kills); };
  }
  std::shared_ptr<const EnemyPackSO> Pack(const std::string& name = "normal") {
    return engine.Service<lb::Assets>().Get<EnemyPackSO>("enemies/packs/" + name);
  }
  std::shared_ptr<const EnemyData> Walker() { return Pack()->enemyWave.moveEnemies[0]; }
  std::shared_ptr<const EnemyData> Boss() { return Pack()->enemyWave.boss[0]; }

  // An enemy of the kind at `at`, walking to idleX.
  Enemy& Spawn(std::shared_ptr<const EnemyData> kind, lb::Vec2 at, float idleX) {
    Enemy& e = manager->Spawn(std::move(kind), at);
    e.idleTarget = {idleX, at.y};
    return e;
  }
  // An enemy already standing at its idle point (walking ends at once).
  Enemy& Standing(lb::Vec2 at = {1.0f, -0.55f}, std::shared_ptr<const EnemyData> kind = nullptr) {
    // The idle point lies 0.01 to the right, and enemies walk in from the right: spawned at 1.0
    // with target 1.01, it is already past its goal.
    Enemy& e = Spawn(kind ? kind : Walker(), at, at.x + 0.01f);
    Step(5);
    return e;
  }

  void Step(int frames = 1) { engine.RunFrames(frames); }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame and once more after the last, so a condition that
    // already holds costs no frame.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Rounds to whole frames at 60 per second: 0.52 s is 31.2 frames, so 31 run.
  void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

  template <class T>
  int CountActive() {
    int n = 0;
    for (T* c : scene->FindComponents<T>()) n += c->Owner().ActiveInHierarchy() ? 1 : 0;
    return n;
  }

  // Declared before the other members so that it is destroyed after them; scene, pools and manager
  // are plain pointers to objects living inside it.
  lb::Engine engine;
  lb::Scene* scene = nullptr;
  PoolManager* pools = nullptr;
  EnemyManager* manager = nullptr;
  std::shared_ptr<const BulletCatalog> catalog;
  int stage = 1;
  bool boss = false;
  std::vector<lb::Vec2> heroes;
  int drops = 0;
  int droppedCount = 0;
  BigNumber droppedGold;
  BigNumber barLoss;
  bool canNext = false;
  std::vector<int> reported;
};
