#pragma once
// The registry of live enemies and of the field's enemy points, and the
// spawner that hands each enemy this manager (and so its links). Enemies
// register when they are set up and leave when they die or the stage is
// cleared. Removal moves the last entry into the gap, so the order changes
// with every removal. Operations that can kill walk a copy of the list.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/battle/enemies/enemy_links.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/pools/pool_name.h"

class Enemy;
class EnemyData;
class Entity;
class ConvertPoint;

class EnemyManager : public Singleton<EnemyManager> {
 public:
  std::vector<Enemy*> enemies;
  std::vector<lb::Vec2> enemyPos;
  lb::Ref<ConvertPoint> convert;
  // What every enemy of this manager asks of the rest of the battle.
  EnemyLinks links;

  // Takes an enemy from the pool at `at` and gives it this manager and its
  // kind (which registers it). Throws when the pool's template has none.
  Enemy& Spawn(std::shared_ptr<const EnemyData> kind, lb::Vec2 at);
  void AddEnemy(Enemy* enemy);
  void DeleteEnemy(Enemy* enemy);
  bool HaveEnemy() const { return !enemies.empty(); }
  // Logs an error for an index outside the points.
  lb::Vec2 GetEnemyPosByIndex(int index) const;
  // Logs "Issue with enemy index" and returns nullptr outside the list.
  Enemy* GetEnemyByIndex(int index) const;
  // Nearest live enemy (earlier entry on ties); nullptr for none.
  Entity* GetEnemyNear(lb::Vec2 from) const;
  Enemy* GetRandomEnemy() const;
  // A random live enemy not in `pars` (at most five draws); nullptr for none.
  Entity* GetRandomHaveReq(const std::vector<Entity*>& pars) const;
  // The live enemies as fighters, in registry order.
  std::vector<Entity*> LiveEntities() const;
  std::vector<lb::SceneObject*> GetTransformEnemiesArray() const;
  std::vector<Enemy*> GetEnemyArray() const { return enemies; }
  // Back to the pool without the death sequence: no coins, counts or events.
  void ClearEnemy();
  BigNumber AllGoldDropOnLevel() const;
  void TakeDamageAllEnemyHaveVFX(BigNumber damage, PoolName vfx);
  void TakeDamageAllEnemyByRatio(float ratio);
  void ReCalculatorHpAllEnermy();
  void RenewDamageAllEnemy();

 protected:
  void OnCreate() override;
};
