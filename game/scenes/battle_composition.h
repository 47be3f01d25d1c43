/*
 * Declares the battle screen's entry points and the handles passed between them: BuildBattle fills
 * a BattleRefs, and BindGameManager then reads it.
 */
#pragma once
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/battle/enemies/enemy_scene_builder.h"
#include "game/battle/hud/top_bar_builder.h"
#include "game/battle/level/level_scene_builder.h"
#include "game/battle/roster/roster_scene_builder.h"
#include "game/battle/skillui/skill_ui_builder.h"
#include "game/battle/weapon/weapon_scene_builder.h"
#include "game/core/game_manager.h"
#include "game/core/pools/common_templates.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"

namespace GameScenes {

// Returned by value and passed on to the binding steps. The quests and archiments Refs point at
// components the scene holds, while shareTemplates shares ownership of its set.
struct BattleRefs {
  BackdropRefs backdrop;
  LevelRefs level;
  RosterSceneRefs roster;
  EnemySceneRefs enemies;
  WeaponSceneBuilder::Built weapon;
  TopBarRefs topBar;
  SkillUIRefs skills;
  lb::Ref<QuestManager> quests;
  lb::Ref<ArchimentManager> archiments;
  std::shared_ptr<const CommonTemplates> shareTemplates;
};

// The battle screen under the main scene's cameras and canvas.
BattleRefs BuildBattle(lb::Scene& scene, lb::SceneObject& mainCamObj, lb::Camera& mainCam, lb::SceneObject& canvas);
// The game manager's calls into the battle.
void BindGameManager(GameManager& gm, const BattleRefs& refs);
// Covers the effect camera scene only; the battle itself is built by calling BuildBattle.
void RegisterBattleScenes(lb::SceneManager& scenes);

}  // namespace GameScenes
