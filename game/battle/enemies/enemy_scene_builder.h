#pragma once
// What an editor would place for the enemy side: the enemy registry, the
// pooled enemy template (skeleton, hit box, "HealthBar", "Shadow") and the
// pool entries of everything this side takes from the pools: enemies, every
// hero kind's and the enemies' projectiles, the hero kinds' own hits,
// status effects, explosions and the floating numbers.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

class EnemyManager;
class ConvertPoint;
class PoolManager;
class BulletCatalog;

struct EnemySceneRefs {
  lb::Ref<EnemyManager> enemyManager;
};

class EnemySceneBuilder {
 public:
  // The ENEMY_ARCHETYPE template.
  static lb::TemplatePtr EnemyTemplate();
  // Makes "EnemyManager" with the battlefield layout it reads its points from.
  static EnemySceneRefs Build(lb::Scene& scene, lb::Ref<ConvertPoint> convert);
  // Adds this side's templates to the pool lists (before the pools' creation
  // step, like the editor). The projectile kinds come from the catalogue.
  static void FillPools(PoolManager& pools, const BulletCatalog& bullets);
};
