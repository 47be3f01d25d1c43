/*
 * Builds a one-scene battlefield around a real dragon and replaces its surroundings with links
 * that answer from fixture fields and record what they are given. SetUp starts the game, loads the
 * data, installs the formula sources and boots the scene, during which Build makes the objects and
 * BindLinks connects the dragon. A test then calls Ready, places enemies or changes fields such as
 * nearest and stage, and reads shots, reports and askedNear. The links read those fields when
 * called, so changes take effect without a new boot.
 */
#pragma once
// A small battlefield for the dragon: cameras, the game manager, wallet,
// pools with the weapon's effect and projectile templates, the dragon made
// from its template, the tap receiver, and stand-in enemies the tests place.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/heroes/entity.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/weapon/weapon_scene_builder.h"
#include "game/battle/weapon/weapon_links.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"
#include "tests/support/game_harness.h"

namespace weapon_test {

// An enemy as far as the dragon cares: a position, a head and a body bone,
// and a state.
class StandInEnemy : public Entity {
 public:
  // Only stores the state and returns 0, so no animation or delay follows a change.
  float SetState(EntityState s) override {
    state = s;
    return 0;
  }
  bool IsHero() const override { return false; }
  void AttackAction() override {}
  void IdleAction() override {}
  void DieAction() override {}
  float GetPercentBlood() const override { return 1; }
  BigNumber GetHealthBase() const override { return BigNumber(100); }
  BigNumber GetHealthCurrent() const override { return BigNumber(100); }
};

// Built once and shared by the enemies. The body is 0.3 above the root and the head 0.3 above the
// body, so the head sits 0.6 up.
inline std::shared_ptr<const lb::SkeletonData> StandInRig() {
  static auto rig = [] {
    lb::SkeletonDataBuilder b("stand_in");
    b.Bone("body", "root", {0, 0.3f}).Bone("head", "body", {0, 0.3f});
    b.Clip("idle", 1.0f);
    return b.Build();
  }();
  return rig;
}

struct Shot {
  WeaponShot shot;
  float time;
};

class WeaponFixture : public ::testing::Test {
 protected:
  static constexpr int kScene = 40;

  // The order matters: the data type is registered before LoadAll and fetched after it, and the
  // scene boots last because Build uses data.
  void SetUp() override {
    // Seed and test name keep the folders of different tests apart; what an earlier run left there
    // is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("lb_weapon_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    driver = game_test::StartGame(dir_, Seed());
    lb::AssetPaths::SetFallbackRoot(std::filesystem::path(LB_SOURCE_DIR) / "assets");
    auto& assets = driver->GetEngine().Service<lb::Assets>();
    WeaponDataSO::Register(assets);
    assets.LoadAll();
    data = WeaponDataSO::Get();

    FormulaSources::Install().gold = [] {
      // Looked up on each call, so the formulas see the gold of the moment, and zero while there
      // is no wallet.
      lb::Ref<CoinSystem> w = CoinSystem::Instance();
      return w ? w->gold : BigNumber::ZERO;
    };
    FormulaSources::Install().stageCurrent = [this] { return stage; };

    driver->Scenes().Register(kScene, "WeaponTest", [this](lb::Scene& s) { Build(s); });
    driver->Boot(kScene);
  }

  // The driver goes before its folder does. The time scale is global and would carry over into the
  // next test, and the error_code keeps a failed removal from throwing.
  void TearDown() override {
    driver.reset();
    lb::Time::SetTimeScale(1);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Override it to run a test with another random sequence.
  virtual uint64_t Seed() const { return 11; }

  // Notes the shot with its time, then sets up the projectile if it has a Bullet, so it still
  // flies as in the game.
  void Record(lb::SceneObject& b, const WeaponShot& s) {
    shots.push_back({s, lb::Time::TimeSinceStart()});
    if (Bullet* bullet = b.GetComponent<Bullet>())
      bullet->Setup(HeroName::NULL_, s.damageBase, s.isCrit, s.damage, EffectSend{}, s.from, s.target, s.bulletLevel,
                    s.counterColl);
  }

  void Build(lb::Scene& scene) {
    lb::SceneObject* camObj = scene.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<lb::Camera>();
    lb::SceneObject* gmObj = scene.CreateObject("GameManager");
    gm = gmObj->AddComponent<GameManager>();
    gm->mainCam = lb::Ref<lb::Camera>(cam);
    lb::SceneObject* managers = scene.CreateObject("Managers");
    managers->AddComponent<StaticVariable>();
    wallet = managers->AddComponent<CoinSystem>();
    auto* pools = managers->AddComponent<PoolManager>();
    pools->effectPool = WeaponSceneBuilder::EffectTemplates();
    pools->bulletPool = WeaponSceneBuilder::BulletTemplates(*data);
    tap = WeaponSceneBuilder::BuildTapReceiver(nullptr);
    dragonObj = WeaponSceneBuilder::DragonTemplate(data)->Instantiate(nullptr);
    dragonObj->SetPosition({-1.6f, 1.4f});
    weapon = dragonObj->GetComponent<WeaponManager>();
    // The links are set during the build, before the first frame can ask for them.
    BindLinks(weapon->links);
  }

  // The dragon's links point at the test's stand-ins and records.
  void BindLinks(WeaponLinks& links) {
    links.enemyManagerReady = [] { return true; };
    links.archimentManagerReady = [] { return true; };
    links.getEnemyNear = [this](lb::Vec2 p) -> Entity* {
      askedNear.push_back(p);
      return nearest.TryGet();
    };
    links.getRandomEnemy = [this]() -> Entity* { return nearest.TryGet(); };
    links.setupBullet = [this](lb::SceneObject& b, const WeaponShot& s) { Record(b, s); };
    links.updateArchiment = [this](WeaponGoal g, GoalTier t, int n) { reports.push_back({g, t, n}); };
    // Ignores the tier: once completeGoal names a goal, its tiers all count as complete.
    links.getArchimentStatus = [this](WeaponGoal g, GoalTier) { return g == completeGoal; };
  }

  // Sets the dragon up at a level and steps until it is ready to fire.
  void Ready(int level) {
    weapon->Setup(level, 0);
    ASSERT_TRUE(driver->StepUntil([this] { return weapon->isWeaponReady; }, 30));
  }

  // Placing an enemy doesn't make it a target; the enemy links return it only after the test sets
  // nearest.
  StandInEnemy* AddEnemy(lb::Vec2 at, Entity::EntityState state = Entity::EntityState::IDLE) {
    lb::SceneObject* o = driver->Scenes().Active()->CreateObject("Enemy");
    o->SetPosition(at);
    auto* anim = o->AddComponent<lb::SkeletonAnimation>(StandInRig());
    auto* e = o->AddComponent<StandInEnemy>();
    e->anim = lb::Ref<lb::SkeletonAnimation>(anim);
    e->head = "head";
    e->body = "body";
    e->state = state;
    return e;
  }

  // Screen point (reference pixels) of a world point on the main camera.
  lb::Vec2 Screen(lb::Vec2 world) const { return gm->mainCam->WorldToScreen(world); }

  struct Report {
    WeaponGoal goal;
    GoalTier tier;
    int amount;
  };

  std::unique_ptr<lb::Driver> driver;
  std::shared_ptr<const WeaponDataSO> data;
  GameManager* gm = nullptr;
  CoinSystem* wallet = nullptr;
  TapTapScript* tap = nullptr;
  lb::SceneObject* dragonObj = nullptr;
  WeaponManager* weapon = nullptr;
  lb::Ref<Entity> nearest;
  std::vector<lb::Vec2> askedNear;
  std::vector<Shot> shots;
  std::vector<Report> reports;
  // -1 is meant to match no goal, so nothing counts as complete until a test says so.
  WeaponGoal completeGoal = static_cast<WeaponGoal>(-1);
  // Feeds the stageCurrent source only; the highest stage kept in the preferences is separate.
  int stage = 1;

 private:
  std::filesystem::path dir_;
};

}  // namespace weapon_test
