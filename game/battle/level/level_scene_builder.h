#pragma once
// The stage loop's objects of the main scene and the effect-camera scene, as
// an editor would place them. The lead's scene code composes them:
//
//   BackdropRefs bg = LevelSceneBuilder::BuildBackdrop(scene, mainCam);
//   LevelRefs level = LevelSceneBuilder::BuildLevel(scene, mainCamObj, bg);
//   for (auto& p : LevelSceneBuilder::PoolTemplates(pickups)) pools->otherPool.push_back(p);
//   scenes.Register(GameScenes::kEffectCam, "EffectCam", &LevelSceneBuilder::BuildEffectCamScene);
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game/battle/hud/coin.h"
#include "game/battle/level/background_control.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/battle/level/effect_shake_camera.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/skill_cam_eff.h"
#include "game/battle/level/transition_control.h"
#include "game/core/pools/pool_manager.h"

struct BackdropRefs {
  lb::SceneObject* root = nullptr;
  BackgroundControl* background = nullptr;
  // What the hit shake moves together with the camera.
  lb::SceneObject* container = nullptr;
  TransitionControl* transition = nullptr;
};

struct LevelRefs {
  LevelManager* level = nullptr;
  EffectShakeCamera* shake = nullptr;
  SkillCamEff* skillCamEff = nullptr;
};

// Editor values of the stage loop, from assets/data/level/level.json.
struct LevelConfig {
  std::vector<std::string> packs;
  float timeBossFightDefault = 30;
  static LevelConfig Load(const lb::DataNode& root);
  static LevelConfig LoadFile();
};

namespace LevelSceneBuilder {
// The battlefield backdrop, drawn by the battle camera behind the fighters,
// and the full-screen transition image over everything.
BackdropRefs BuildBackdrop(lb::Scene& scene, lb::Camera* mainCam);
// The stage loop, the hit shake of the battle camera and the skill highlight.
LevelRefs BuildLevel(lb::Scene& scene, lb::SceneObject* mainCamera, const BackdropRefs& backdrop,
                     const LevelConfig& config);
// The pickup pools (COIN, CRYSTAL) for the pool manager's lists; the
// pickups credit through `pickups`.
std::vector<PoolNameAndTemplate> PoolTemplates(const CoinLinks& pickups);
// Scene 2: its first root object is the EffectCamControl root with the
// evolve, artifact and slot-machine canvases, all hidden.
void BuildEffectCamScene(lb::Scene& scene);
}  // namespace LevelSceneBuilder
