#pragma once
// The projectile templates of the Archer and of the enemies, with their
// looks. A hero projectile is tagged "BulletHero", an enemy one
// "BulletEnemy"; each carries its kind from the projectiles data file.
#include <memory>

#include "engine/core/template.h"
#include "game/battle/projectiles/bullet_data.h"

namespace BulletTemplates {
// Names of the kinds in the data file that the templates take.
inline constexpr const char* kArcherArrow = "archer_arrow";
inline constexpr const char* kEnemyDefault = "enemy_default";

void RegisterSprites();

// BULLET_ARCHER: an arrow turned along its flight, one look per star.
lb::TemplatePtr ArcherArrow(std::shared_ptr<const BulletDataAsset> data);
// ENEMY_BULLET_DEFAULT: a plain projectile with its own kind, for enemy
// kinds that name none.
lb::TemplatePtr EnemyDefault(std::shared_ptr<const BulletDataAsset> data);
// ENEMY_BULLET_ARCHETYPE: dressed by the firing enemy from its kind.
lb::TemplatePtr EnemyArchetype();
// ENEMY_BULLET_ANIM: the animated enemy projectile (a spinning orb).
lb::TemplatePtr EnemyAnim();
}  // namespace BulletTemplates
