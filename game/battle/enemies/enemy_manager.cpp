/*
 * Keeps the list of live enemies that targeting, area damage and stage clearing work on, and
 * spawns enemies into it from the pool. Spawn links an enemy to this manager before setting it up,
 * and that set-up registers it. The list holds plain pointers and owns nothing, so an enemy must
 * leave it before its object goes back to the pool. Indices hold only until the next removal.
 */
#include "game/battle/enemies/enemy_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/effects/a_effect.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/pools/pool_manager.h"

void EnemyManager::OnCreate() {
  Singleton<EnemyManager>::OnCreate();
  enemies.clear();
  // The field points are read once, here. If convert isn't set by now, enemyPos is left as it was.
  if (ConvertPoint* c = convert.TryGet()) enemyPos = c->GetEnemyArrPos();
}

Enemy& EnemyManager::Spawn(std::shared_ptr<const EnemyData> kind, lb::Vec2 at) {
  Enemy* e = PoolManager::Instance()->PopPoolWithComponent<Enemy>(PoolName::ENEMY_ARCHETYPE, at, 0);
  if (!e) throw lb::MissingObjectError("the enemy pool's template has no Enemy");
  // The owner has to be set before SetEnemyData, which registers the enemy and can only reach this
  // manager through that link.
  e->owner = lb::Ref<EnemyManager>(this);
  e->SetEnemyData(std::move(kind));
  return *e;
}

void EnemyManager::AddEnemy(Enemy* enemy) {
  if (enemy) enemies.push_back(enemy);
}

void EnemyManager::DeleteEnemy(Enemy* enemy) {
  auto it = std::find(enemies.begin(), enemies.end(), enemy);
  // Removing an enemy that isn't registered does nothing, so a second call for the same one is
  // harmless. Removing B from A, B, C, D leaves A, D, C.
  if (it == enemies.end()) return;
  *it = enemies.back();
  enemies.pop_back();
}

lb::Vec2 EnemyManager::GetEnemyPosByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(enemyPos.size())) {
    lb::Log::Error("Issue with enemy point index " + std::to_string(index));
    return {};
  }
  return enemyPos[index];
}

Enemy* EnemyManager::GetEnemyByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(enemies.size())) {
    lb::Log::Error("Issue with enemy index");
    return nullptr;
  }
  return enemies[index];
}

Entity* EnemyManager::GetEnemyNear(lb::Vec2 from) const {
  Entity* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (Enemy* e : enemies) {
    const float d = lb::Vec2::Distance(e->Owner().Position(), from);
    // The strict comparison lets the earlier entry win a tie. Distance is measured to the object's
    // position, not to its body point.
    if (d < bestDistance) {
      bestDistance = d;
      best = e;
    }
  }
  return best;
}

Enemy* EnemyManager::GetRandomEnemy() const {
  if (enemies.empty()) return nullptr;
  // The size serves as the upper bound, which relies on Range leaving that bound out. The empty
  // case has returned already, as there would be no index to draw.
  return enemies[lb::Random::Range(0, static_cast<int>(enemies.size()))];
}

Entity* EnemyManager::GetRandomHaveReq(const std::vector<Entity*>& pars) const {
  return RandomEntityNotIn(LiveEntities(), pars);
}

std::vector<Entity*> EnemyManager::LiveEntities() const { return {enemies.begin(), enemies.end()}; }

std::vector<lb::SceneObject*> EnemyManager::GetTransformEnemiesArray() const {
  std::vector<lb::SceneObject*> out;
  out.reserve(enemies.size());
  for (Enemy* e : enemies) out.push_back(&e->Owner());
  return out;
}

void EnemyManager::ClearEnemy() {
  PoolManager* pools = PoolManager::Instance().TryGet();
  while (!enemies.empty()) {
    Enemy* first = enemies.front();
    // Unregistering comes first, so the loop shrinks the list and ends even when there is no pool
    // manager.
    DeleteEnemy(first);
    if (pools) pools->PushPool(&first->Owner(), PoolName::ENEMY_ARCHETYPE);
  }
}

BigNumber EnemyManager::AllGoldDropOnLevel() const {
  const int stage = FormulaSources::StageCurrent();
  // A boss wave is priced as the stage before it: at stage 10 the formula gets 9.
  return Formulas::GoldDropFromAStage(FormulaSources::IsBossWave() ? stage - 1 : stage);
}

void EnemyManager::TakeDamageAllEnemyHaveVFX(BigNumber damage, PoolName vfx) {
  const std::vector<Enemy*> copy = enemies;
  for (Enemy* e : copy) {
    // A hit on one enemy can change the registry, so the loop walks a copy and checks the state
    // again for each entry.
    if (e->state == Entity::EntityState::DIE) continue;
    BattleFx::PopEffect(vfx, e->GetBodyPos() + lb::Random::Game().InsideUnitCircle() * 0.5f);
    e->DamagedAction(damage, TypyTextDamage::SMALL);
  }
}

void EnemyManager::TakeDamageAllEnemyByRatio(float ratio) {
  const std::vector<Enemy*> copy = enemies;
  for (Enemy* e : copy) {
    if (e->state == Entity::EntityState::DIE) continue;
    // The ratio applies to current health, not base health: 0.25 on an enemy with 200 left passes
    // 50 to DamagedAction. Repeated calls therefore pass smaller amounts as health falls.
    e->DamagedAction(e->hpCurrent * BigNumber(ratio), TypyTextDamage::SMALL);
  }
}

void EnemyManager::ReCalculatorHpAllEnermy() {
  const std::vector<Enemy*> copy = enemies;
  for (Enemy* e : copy)
    if (e->state != Entity::EntityState::DIE) e->ReCalculatorHpAfterFAK();
}

void EnemyManager::RenewDamageAllEnemy() {
  for (Enemy* e : enemies) e->RenewDamage();
}
