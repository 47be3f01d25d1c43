// The battle screen of the main scene, composed from each subsystem's
// builders: the backdrop and stage loop, the pools, the battlefield layout
// with the hero roster, the enemies, the dragon with the tap receiver, the
// top bar, and the daily quests and achievements.
#include "game/scenes/battle_composition.h"

#include "game/scenes/game_scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "game/battle/enemies/enemy_scene_builder.h"
#include "game/battle/heroes/hero_builder.h"
#include "game/battle/hud/top_bar_builder.h"
#include "game/battle/level/level_scene_builder.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/battle/roster/roster_scene_builder.h"
#include "game/battle/weapon/weapon_data.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/battle/weapon/weapon_scene_builder.h"
#include "game/core/pools/pool_manager.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"

namespace GameScenes {

BattleRefs BuildBattle(lb::Scene& scene, lb::SceneObject& mainCamObj, lb::Camera& mainCam, lb::SceneObject& canvas) {
  using namespace lb;
  Assets& assets = Engine::Current().Service<Assets>();
  BattleRefs refs;

  // Pools first: their lists are editor values read when the pools are made.
  auto* pools = scene.CreateObject("PoolManager")->AddComponent<PoolManager>();
  EnemySceneBuilder::FillPools(*pools, BulletCatalog::Current());
  for (auto& p : LevelSceneBuilder::PoolTemplates()) pools->otherPool.push_back(p);
  for (auto& p : WeaponSceneBuilder::EffectTemplates()) pools->effectPool.push_back(p);
  for (auto& p : WeaponSceneBuilder::BulletTemplates(*WeaponDataSO::Get())) pools->bulletPool.push_back(p);

  BackdropRefs backdrop = LevelSceneBuilder::BuildBackdrop(scene, &mainCam);
  refs.level = LevelSceneBuilder::BuildLevel(scene, &mainCamObj, backdrop, LevelConfig::LoadFile());
  refs.backdrop = backdrop;

  RosterSceneRefs roster = RosterSceneBuilder::Build(
      scene, canvas,
      RosterSceneBuilder::CombinesFromAssets(assets, [](HeroName kind) { return HeroBuilder::TemplateName(kind); }),
      AssetRef<Template>{WeaponSceneBuilder::kDragonTemplate});
  roster.heroManager->services.setupWeapon = &WeaponManager::SetupOnDragon;
  refs.roster = roster;

  refs.enemies = EnemySceneBuilder::Build(scene, roster.convert);
  refs.weapon = WeaponSceneBuilder::Build(scene, canvas, canvas);
  refs.topBar = TopBarBuilder::Build(&canvas);

  SceneObject* goals = scene.CreateObject("Goals");
  goals->AddComponent<QuestManager>();
  goals->AddComponent<ArchimentManager>();
  return refs;
}

void RegisterBattleScenes(lb::SceneManager& scenes) {
  scenes.Register(kEffectCam, "EffectCam", &LevelSceneBuilder::BuildEffectCamScene);
}

}  // namespace GameScenes
