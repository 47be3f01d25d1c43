/*
 * Checks small pieces of the battle scene on their own: coin drops, camera and canvas shakes, the
 * effect canvases, the skill highlight frame and the backdrop change. Most tests hand Boot a
 * builder that creates just the objects they need and leaves raw pointers to them in the test's
 * locals, then advance the driver by frames or seconds and look at the state in between. The
 * timing of those steps is the substance of the tests: many checks fall on purpose while an
 * earlier effect is still running. The pointers go to objects of the driver's scenes, so they are
 * of use only until TearDown drops the driver.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/assets.h"
#include "engine/render/renderers.h"
#include "game/battle/art/backdrop_art.h"
#include "game/battle/hud/coin.h"
#include "game/battle/level/background_control.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/battle/level/effect_shake_camera.h"
#include "game/battle/level/level_scene_builder.h"
#include "game/battle/level/skill_cam_eff.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/wallet/coin_system.h"
#include "game/scenes/battle_binding.h"
#include "tests/support/game_harness.h"
#include "tools/driver/driver.h"

namespace {

// A listener target that counts how often an event reaches it.
class Counter : public lb::Component {
 public:
  int picks = 0;
  void Pick() { ++picks; }
};

class BattleBitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = std::make_unique<lb::Driver>();
    // Done before a scene is booted, so components that read or write prefs while being built
    // already use this driver's own folder.
    GamePrefs::UseFolder(driver->DataDir());
    lb::AssetPaths::SetFallbackRoot(std::string(LB_SOURCE_DIR) + "/assets");
  }
  void TearDown() override { driver.reset(); }
  // The builder has run by the time this returns, which is why the tests use the pointers it fills
  // straight afterwards. It captures their locals by reference.
  void Boot(std::function<void(lb::Scene&)> build) {
    driver->Scenes().Register(1, "bits", std::move(build));
    driver->Boot(1);
  }
  std::unique_ptr<lb::Driver> driver;
};

// Three coins drop but only the first holds a value, so the wallet must go from 0 to exactly 50
// with a single PICK_COIN, while all three still go back to the pool.
TEST_F(BattleBitsTest, DroppedCoinsLandFlyToTheIconAndCreditTheWalletOnce) {
  CoinSystem* wallet = nullptr;
  PoolManager* pools = nullptr;
  Counter* counter = nullptr;
  Boot([&](lb::Scene& scene) {
    wallet = scene.CreateObject("CoinSystem")->AddComponent<CoinSystem>();
    pools = scene.CreateObject("PoolManager")->AddComponent<PoolManager>();
    pools->otherPool = LevelSceneBuilder::PoolTemplates(GameScenes::BattlePickupLinks());
    counter = scene.CreateObject("Counter")->AddComponent<Counter>();
  });
  // Added after Boot, because the counter is null until the builder has run.
  Subscription picked = EventManager::AddListener(GameEvent::PICK_COIN, {counter, &Counter::Pick});
  // No HUD is built here, so the point the coins fly to is set by hand.
  Coin::coinUIPos() = {-1.9f, 5.2f};
  std::vector<lb::SceneObject*> coins;
  for (int i = 0; i < 3; ++i) {
    lb::SceneObject* o = pools->PopPool(PoolName::COIN, {1.0f, 0.5f}, 0);
    o->GetComponent<Coin>()->SetCoinHolding(i == 0 ? BigNumber(50) : BigNumber(0));
    coins.push_back(o);
  }
  driver->StepSeconds(0.5f);
  for (lb::SceneObject* o : coins) EXPECT_TRUE(o->ActiveSelf());  // still bursting or on the ground
  EXPECT_EQ(wallet->GetGold().ToDouble(), 0);
  // 4.5 seconds after the drop the burst, the wait and the flight must all be over.
  driver->StepSeconds(4);
  EXPECT_EQ(wallet->GetGold().ToDouble(), 50);
  EXPECT_EQ(counter->picks, 1);  // only the pickup that carries the value
  for (lb::SceneObject* o : coins) EXPECT_FALSE(o->ActiveSelf());
  // Back in the pool: the next drop reuses one of them.
  lb::SceneObject* again = pools->PopPool(PoolName::COIN, {0, 0}, 0);
  // Any of the three will do: the order in which the pool hands them out is not part of the check.
  EXPECT_NE(std::find(coins.begin(), coins.end(), again), coins.end());
}

TEST_F(BattleBitsTest, CoinDroppedBelowTheGroundBouncesAtOnce) {
  PoolManager* pools = nullptr;
  Boot([&](lb::Scene& scene) {
    pools = scene.CreateObject("PoolManager")->AddComponent<PoolManager>();
    // Empty links are enough, as the test ends after one frame, before any pickup.
    pools->otherPool = LevelSceneBuilder::PoolTemplates({});
  });
  lb::SceneObject* o = pools->PopPool(PoolName::COIN, {0, -3.0f}, 0);
  Coin* coin = o->GetComponent<Coin>();
  driver->Step();
  EXPECT_TRUE(coin->isBouncing);
  // The coin started at -3, below its holding height, and one frame has to put it exactly there.
  EXPECT_FLOAT_EQ(o->Position().y, coin->yHoldingDefault);
}

// Both objects rest away from the origin, so a shake that ended by resetting to zero would be
// caught. Each later shake starts while the one before is still running; if it took the displaced
// position for the rest position, the camera would end up off its place.
TEST_F(BattleBitsTest, OverlappingHitShakesLeaveTheCameraAtRest) {
  EffectShakeCamera* shake = nullptr;
  lb::SceneObject* cam = nullptr;
  lb::SceneObject* container = nullptr;
  Boot([&](lb::Scene& scene) {
    cam = scene.CreateObject("Main Camera");
    cam->SetLocalPosition({0.25f, -0.1f});
    container = scene.CreateObject("Container");
    container->SetLocalPosition({0, -0.05f});
    shake = scene.CreateObject("Shake")->AddComponent<EffectShakeCamera>();
    shake->_camera = lb::Ref<lb::SceneObject>(cam);
    shake->_container_background = lb::Ref<lb::SceneObject>(container);
  });
  EXPECT_EQ(EffectShakeCamera::Instance.TryGet(), shake);
  shake->ShakeCameraUpdate();
  driver->Step(4);
  EXPECT_NE(cam->LocalPosition().y, -0.1f);  // displaced when the second starts
  shake->ShakeCameraUpdate();
  driver->Step(4);
  shake->ShakeCameraUpdate();
  // Gives the shakes 30 more frames at most. The camera may stray 0.1 from its rest height of
  // -0.1, hence the bounds -0.2 and 0; offsets adding up across shakes would break them.
  for (int i = 0; i < 30 && shake->RunningShakes() > 0; ++i) {
    driver->Step();
    EXPECT_GE(cam->LocalPosition().y, -0.2f);
    EXPECT_LE(cam->LocalPosition().y, 0.0f);
  }
  EXPECT_EQ(shake->RunningShakes(), 0);
  EXPECT_EQ(cam->LocalPosition(), (lb::Vec2{0.25f, -0.1f}));
  EXPECT_EQ(container->LocalPosition(), (lb::Vec2{0, -0.05f}));
}

TEST_F(BattleBitsTest, EffectSceneRootShowsOneCanvasAndOverlappingShakesRestoreTheCanvas) {
  Boot([&](lb::Scene& scene) { scene.CreateObject("GameManager")->AddComponent<GameManager>(); });
  driver->Scenes().Register(2, "fx", &LevelSceneBuilder::BuildEffectCamScene);
  // Loaded beside the booted scene, which stays and holds the GameManager.
  lb::Scene& fx = driver->Scenes().LoadNow(2, lb::LoadMode::Additive);
  lb::SceneObject* root = fx.Roots().front().get();
  auto* control = root->GetComponent<EffectCamControl>();
  ASSERT_NE(control, nullptr);
  control->TurnOnCanvas(EffectPopup::ARTIFACT);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(control->_artifactCanvas->ActiveSelf());
  EXPECT_FALSE(control->_evolveCanvas->ActiveSelf());
  EXPECT_FALSE(control->_slotMachineCanvas->ActiveSelf());

  control->TurnOnCanvas(EffectPopup::EVOLVE);
  lb::SceneObject* canvas = control->_evolveCanvas.TryGet();
  // Read before the first shake, since the second begins 5 frames into it with the canvas possibly
  // displaced.
  lb::Vec2 rest = canvas->LocalPosition();
  control->Shake(0.5f, 0.5f, 0.05f, 1);
  driver->Step(5);
  control->Shake(0.5f, 0.5f, 0.05f, 1);
  driver->StepSeconds(1.2f);
  EXPECT_EQ(canvas->LocalPosition(), rest);

  // NULL_ switches off the root as well as the canvas that was showing.
  control->TurnOnCanvas(EffectPopup::NULL_);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(control->_evolveCanvas->ActiveSelf());
}

// Skill A runs from 0 to 1.0 s and skill B from 0.5 to 1.5 s. At 1.1 s only A's renderer is back
// at order 0 and the frame still shows; at 1.7 s both are back, the frame is hidden and the
// counter is at 0.
TEST_F(BattleBitsTest, SkillHighlightFrameStaysUntilTheLastOverlappingSkillEnds) {
  SkillCamEff* eff = nullptr;
  lb::SpriteRenderer* heroA = nullptr;
  lb::SpriteRenderer* heroB = nullptr;
  Boot([&](lb::Scene& scene) {
    eff = scene.CreateObject("SkillCamEff")->AddComponent<SkillCamEff>();
    lb::SceneObject* border = lb::SceneObject::Create("Border", &eff->Owner());
    eff->border = lb::Ref<lb::SpriteRenderer>(border->AddComponent<lb::SpriteRenderer>());
    heroA = scene.CreateObject("A")->AddComponent<lb::SpriteRenderer>();
    heroB = scene.CreateObject("B")->AddComponent<lb::SpriteRenderer>();
  });
  lb::SceneObject& frame = eff->border->Owner();
  // The test never hides the frame itself; it must be off before any skill starts.
  EXPECT_FALSE(frame.ActiveSelf());
  eff->ActiveSkill(1.0f, lb::Ref<lb::RendererComponent>(heroA));
  driver->StepSeconds(0.5f);
  eff->ActiveSkill(1.0f, lb::Ref<lb::RendererComponent>(heroB));
  EXPECT_EQ(heroA->orderInLayer, SkillCamEff::kRaisedOrder);
  driver->StepSeconds(0.6f);  // the first has ended
  EXPECT_EQ(heroA->orderInLayer, 0);
  EXPECT_EQ(heroB->orderInLayer, SkillCamEff::kRaisedOrder);
  EXPECT_TRUE(frame.ActiveSelf());
  driver->StepSeconds(0.6f);
  EXPECT_EQ(heroB->orderInLayer, 0);
  EXPECT_FALSE(frame.ActiveSelf());
  EXPECT_EQ(eff->counter, 0);
}

TEST_F(BattleBitsTest, FirstBackdropHasNoTransitionAndLaterOnesDo) {
  BackdropRefs refs;
  Boot([&](lb::Scene& scene) {
    lb::SceneObject* camObj = scene.CreateObject("Main Camera");
    refs = LevelSceneBuilder::BuildBackdrop(scene, camObj->AddComponent<lb::Camera>());
  });
  // Switched off by hand, so that its state after each NextBackground call shows whether that call
  // turned it on.
  refs.transition->Owner().SetActive(false);
  // One sub image here and none in the second backdrop, so slot 0 must turn on with this one and
  // off again with the next.
  auto desert = std::make_shared<BackgroundSO>(
      BackgroundSO{"d", {"backdrop_egypt_sky", "backdrop_egypt_far", "backdrop_egypt_ground"}, {}, {{"ui_round", {10, 20}}}});
  auto beach = std::make_shared<BackgroundSO>(
      BackgroundSO{"b", {"backdrop_pirate_sky", "backdrop_pirate_far", "backdrop_pirate_ground"}, {}, {}});
  refs.background->NextBackground(desert);
  EXPECT_FALSE(refs.transition->Owner().ActiveSelf());
  // The swap is delayed even for the first backdrop: nothing is current at 0.3 s, and it is in
  // place by 0.4 s.
  driver->StepSeconds(0.3f);
  EXPECT_EQ(refs.background->Current(), nullptr);
  driver->StepSeconds(0.1f);
  ASSERT_EQ(refs.background->Current(), desert.get());
  EXPECT_EQ(refs.background->BackgroundRefs[1]->texture, "backdrop_egypt_far");
  EXPECT_TRUE(refs.background->subImgs[0]->Owner().ActiveSelf());
  EXPECT_FALSE(refs.background->subImgs[1]->Owner().ActiveSelf());

  refs.background->NextBackground(beach);
  EXPECT_TRUE(refs.transition->Owner().ActiveSelf());
  driver->StepSeconds(0.4f);
  EXPECT_EQ(refs.background->BackgroundRefs[0]->texture, "backdrop_pirate_sky");
  EXPECT_FALSE(refs.background->subImgs[0]->Owner().ActiveSelf());
}

// Needs no scene, only the engine's asset service. The backdrop type is registered before LoadAll,
// and the art before its sprite names are looked up.
TEST_F(BattleBitsTest, AuthoredBackdropsLoadAndNameRegisteredArt) {
  LevelConfig config = LevelConfig::LoadFile();
  EXPECT_FALSE(config.packs.empty());
  EXPECT_GT(config.timeBossFightDefault, 0);
  lb::Assets& assets = driver->GetEngine().Service<lb::Assets>();
  BackgroundSO::Register(assets);
  assets.LoadAll();
  BackdropArt::RegisterAll();
  std::vector<std::string> keys = assets.Keys<BackgroundSO>();
  // One authored backdrop for each theme, so adding a theme without its data fails here.
  EXPECT_EQ(keys.size(), BattleArt::kThemes.size());
  for (const std::string& key : keys) {
    auto bg = BackgroundSO::Find(key);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->key, key);
    for (const std::string& sprite : bg->backgroundImgs) EXPECT_TRUE(lb::Sprites::Has(sprite)) << sprite;
  }
}

}  // namespace
