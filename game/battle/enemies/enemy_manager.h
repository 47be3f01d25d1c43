#pragma once
// The registry of live enemies and of the field's enemy points. Enemies
// register when they are set up and leave when they die or the stage is
// cleared. Removal moves the last entry into the gap, so the order changes
// with every removal. Operations that can kill walk a copy of the list.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/pools/pool_name.h"

class Enemy;
class Entity;
class ConvertPoint;

class EnemyManager : public Singleton<EnemyManager> {
 public:
  std::vector<Enemy*> enemies;
  std::vector<lb::Vec2> enemyPos;
  lb::Ref<ConvertPoint> convert;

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
  static bool HaveEnemyInArray(const Entity* enemy, const std::vector<Entity*>& list);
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
