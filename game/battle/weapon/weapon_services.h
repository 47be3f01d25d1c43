#pragma once
// What the dragon, the tap receiver and the weapon panels call on parts of
// the game that others own: the enemy registry, the projectiles, the
// achievements, the tab panels and the evolution camera effect, the cash-flow
// analytics and the message popup. The scene composition binds each hook to
// its owner. The enemy, projectile, achievement and cash-flow hooks fall back
// to the enemy registry, the projectile's own set-up, the achievement manager
// and the analytics wrapper when unbound (tests bind them to watch the
// calls); any other unbound hook does nothing, so the dragon runs in scenes
// without those parts.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "game/core/balance/big_number.h"
#include "game/core/services/analytics_services.h"

class Entity;

// The achievements the weapon reports to, and their tiers.
enum class WeaponGoal : int { WEAPON_LEVEL_UP = 0, WEAPON_SKILLS = 1, WEAPON_TAP_TAP = 2 };
enum class GoalTier : int { first = 0, second = 1, max = 2, all = 3 };

// One dragon shot as the projectile takes it: no hero kind, no status
// payload, projectile level -1, one hit.
struct WeaponShot {
  BigNumber damageBase;
  bool isCrit = false;
  BigNumber damage;
  lb::Vec2 from;
  lb::Vec2 target;
  int bulletLevel = -1;
  int counterColl = 1;
};

struct WeaponServices {
  // Enemy registry: the live enemy nearest to a point, a random live enemy
  // (one draw from the game's stream), and whether the registry exists.
  std::function<Entity*(lb::Vec2 from)> getEnemyNear;
  std::function<Entity*()> getRandomEnemy;
  std::function<bool()> enemyManagerReady;

  // Projectiles: sets up a projectile just taken from its pool.
  std::function<void(lb::SceneObject& bullet, const WeaponShot& shot)> setupBullet;

  // Achievements: whether a tier is claimable or claimed, the progress
  // report, and whether the achievement manager exists.
  std::function<bool(WeaponGoal goal, GoalTier tier)> getArchimentStatus;
  std::function<void(WeaponGoal goal, GoalTier tier, int amount)> updateArchiment;
  std::function<bool()> archimentManagerReady;

  // The evolution: closes the open tab panel and its back-key entry, and
  // runs the evolution camera effect on the dragon's mesh.
  std::function<void()> closeCurrentTab;
  std::function<void(lb::SceneObject& weaponMesh)> evolutionCamEff;

  // Cash flow: source, currency, value in ToStringMain form, flow type.
  // Unbound, the event goes to the analytics wrapper.
  std::function<void(const std::string& source, Currency currency, const std::string& value, TypeUsed type)>
      cashFlow;

  // The message popup (kind OOPS_POPUP): with its button, the text, the
  // button's text and an action that does nothing.
  std::function<void(const std::string& text, const std::string& buttonText)> showOopsPopup;

  // The hooks in use, in the running game session. The scene composition
  // fills them; tests set what they need.
  static WeaponServices& Hooks();

  // Unbound-safe calls.
  static Entity* EnemyNear(lb::Vec2 from);
  static Entity* RandomEnemy();
  static bool EnemyManagerReady();
  static bool ArchimentManagerReady();
  static void SetupBullet(lb::SceneObject& bullet, const WeaponShot& shot);
  static bool AllTiersComplete(WeaponGoal goal);
  static bool TierComplete(WeaponGoal goal, GoalTier tier);
  static void UpdateArchiment(WeaponGoal goal, GoalTier tier, int amount);
  static void CashFlow(const std::string& source, Currency currency, const std::string& value, TypeUsed type);
};
