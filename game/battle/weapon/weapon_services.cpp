/*
 * Forwards the weapon code's calls to the systems that own the enemies, bullets, achievements and
 * cash-flow events. A call looks up its hook in the current game session and, if it is bound,
 * hands over to it completely. Otherwise it goes to the owning manager's instance. With neither
 * present, queries answer null or false and reports are dropped, while a bullet is set up through
 * its own component, which must exist.
 */
#include "game/battle/weapon/weapon_services.h"

#include "engine/core/log.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/projectiles/bullet.h"
#include "game/goals/archiment_manager.h"
#include "game/core/session/game_session.h"

namespace {
ArchimentType TypeOf(WeaponGoal goal) {
  // A value outside the three goals leaves the switch and maps to NONE.
  switch (goal) {
    case WeaponGoal::WEAPON_LEVEL_UP: return ArchimentType::WEAPON_LEVEL_UP;
    case WeaponGoal::WEAPON_SKILLS: return ArchimentType::WEAPON_SKILLS;
    case WeaponGoal::WEAPON_TAP_TAP: return ArchimentType::WEAPON_TAP_TAP;
  }
  return ArchimentType::NONE;
}
// Converts by number, so both enums must keep the same order: GoalTier::max goes over as level 2.
ArchimentLevel LevelOf(GoalTier tier) { return static_cast<ArchimentLevel>(static_cast<int>(tier)); }
}  // namespace

WeaponServices& WeaponServices::Hooks() { return GameSession::Current().Get<WeaponServices>(); }

Entity* WeaponServices::EnemyNear(lb::Vec2 from) {
  // A bound hook's answer is final: if it returns null, the registry is not asked as well.
  if (auto& f = Hooks().getEnemyNear) return f(from);
  lb::Ref<EnemyManager> enemies = EnemyManager::Instance();
  return enemies ? enemies->GetEnemyNear(from) : nullptr;
}

Entity* WeaponServices::RandomEnemy() {
  if (auto& f = Hooks().getRandomEnemy) return f();
  lb::Ref<EnemyManager> enemies = EnemyManager::Instance();
  return enemies ? enemies->GetRandomEnemy() : nullptr;
}

bool WeaponServices::EnemyManagerReady() {
  if (auto& f = Hooks().enemyManagerReady) return f();
  return static_cast<bool>(EnemyManager::Instance());
}

bool WeaponServices::ArchimentManagerReady() {
  if (auto& f = Hooks().archimentManagerReady) return f();
  return static_cast<bool>(ArchimentManager::Instance());
}

void WeaponServices::SetupBullet(lb::SceneObject& bullet, const WeaponShot& shot) {
  if (auto& f = Hooks().setupBullet) {
    f(bullet, shot);
    return;
  }
  Bullet* b = bullet.GetComponent<Bullet>();
  // Unlike the other fallbacks this one throws, since a pooled object without the component could
  // not act as a projectile.
  if (!b) throw lb::MissingObjectError("'" + bullet.Name() + "' has no Bullet");
  b->Setup(HeroName::NULL_, shot.damageBase, shot.isCrit, shot.damage, EffectSend{}, shot.from, shot.target,
           shot.bulletLevel, shot.counterColl);
}

bool WeaponServices::AllTiersComplete(WeaponGoal goal) {
  // Stops at the first tier that is not complete; GoalTier::all is not queried.
  return TierComplete(goal, GoalTier::first) && TierComplete(goal, GoalTier::second) &&
         TierComplete(goal, GoalTier::max);
}

bool WeaponServices::TierComplete(WeaponGoal goal, GoalTier tier) {
  if (auto& f = Hooks().getArchimentStatus) return f(goal, tier);
  lb::Ref<ArchimentManager> goals = ArchimentManager::Instance();
  // Without a manager a tier counts as not complete, which makes AllTiersComplete false too.
  return goals && goals->GetArchimentStatus(TypeOf(goal), LevelOf(tier));
}

void WeaponServices::UpdateArchiment(WeaponGoal goal, GoalTier tier, int amount) {
  if (auto& f = Hooks().updateArchiment) {
    f(goal, tier, amount);
    return;
  }
  if (lb::Ref<ArchimentManager> goals = ArchimentManager::Instance())
    goals->UpdateArchiment(TypeOf(goal), LevelOf(tier), amount);
}

void WeaponServices::CashFlow(const std::string& source, Currency currency, const std::string& value,
                              TypeUsed type) {
  if (auto& f = Hooks().cashFlow) {
    f(source, currency, value, type);
    return;
  }
  if (lb::Ref<AnalyticsServices> analytics = AnalyticsServices::Instance(); !analytics.IsEmpty())
    analytics->SendEventInGameCashFlowGold(source, currency, value, type);
}
