#pragma once
// One fighter of the enemy side: a pooled object with a skeleton, a box
// collider, a small health bar and a shadow. The stage loop gives it a kind
// and the point where it stops walking; from then on it runs itself: stats
// from the stage formulas, walk in from the right, shoot at the heroes on a
// cooldown, take hits from hero and dragon projectiles, carry status
// effects, and on death drop its gold, report the kill and, as the last of
// its wave, let the stage advance. The EnemyManager that spawned it is its
// owner: it is in that registry from its set-up until its death, and asks
// the rest of the battle through that manager's links.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/effect_attach.h"
#include "game/battle/enemies/enemy_data.h"
#include "game/battle/heroes/entity.h"
#include "game/battle/combat/combat.h"
#include "game/core/balance/big_number.h"
#include "game/core/pools/pool_name.h"

class Bullet;
class EnemyManager;
struct EnemyLinks;
class HealthBarControl;
enum class TypyTextDamage : int;

class Enemy : public Entity, public ICalculateTimeCooldown {
 public:
  // Seconds a skill hit's stun blocks attacks.
  static constexpr float kSkillStunTime = 3;

  // The manager that spawned it; empty for an enemy set up by hand (then
  // every link answers neutrally).
  lb::Ref<EnemyManager> owner;
  std::map<EffectAttach, PooledLoan> subSceneObject;
  lb::Ref<HealthBarControl> healthBarControl;
  std::shared_ptr<const EnemyData> enemyData;
  lb::Vec2 bulletPos{};
  BigNumber hpBase;
  BigNumber hpCurrent;
  BigNumber damage;
  BigNumber goldDropBase;
  bool canAttack = false;
  bool isMove = false;
  lb::Vec2 idleTarget{};
  lb::Ref<Bullet> bulletFromHero;
  BigNumber damageFromHero;
  lb::Ref<lb::SceneObject> shadow;
  int counterStun = 0;
  bool isStuning = false;
  // Kills since the last report, shared by every enemy (in the game session).
  static int& counterEnemyDie();
  PoolName nameBullet = PoolName::ENEMY_BULLET_DEFAULT;
  bool isSlowly = false;
  lb::RoutineHandle slowRoutine;

  // Entity.
  float SetState(EntityState newState) override;
  bool IsHero() const override { return false; }
  void AttackAction() override;
  void IdleAction() override;
  void DamagedAction(BigNumber damaged, TypyTextDamage typeText) override;
  void DieAction() override;
  float GetPercentBlood() const override;
  BigNumber GetHealthBase() const override { return hpBase; }
  BigNumber GetHealthCurrent() const override { return hpCurrent; }
  bool IsBoss() const override;
  // The kind's authored point over its health bar: floating numbers start
  // there and never hide the bar.
  lb::Vec2 GetOnHeadPos() const override;
  void CalculateTimeCooldown() override;

  // The spawner's entry point.
  void SetEnemyData(std::shared_ptr<const EnemyData> data);
  // Applies one status effect (skill objects); NULL_ does nothing.
  void CreateAEffect(BigNumber damageBase, EffectAttach eff, std::vector<float> pars);
  void ReCalculatorHpAfterFAK();
  void RenewDamage();
  PoolName GetNameBullet() const;
  // Rolls each payload of the projectile and applies the ones that pass.
  void CalculatorDamageFromBullet(Bullet& bullet);

  // In the death sequence (or dead): takes no more damage.
  bool IsDying() const { return dying_; }

 protected:
  void OnCreate() override;
  void OnHide() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnContactEnter(lb::Collider& other) override;

 private:
  void Resolve(const BigNumber& damageBase, EffectAttach eff, const std::vector<float>& pars);
  void LightningShockResolve(const BigNumber& dmg);
  void SlowEffResolve(float ratio, float duration);
  void ApplyArchetype();
  void Countdown(float dt);
  lb::Routine StartFSMEnemy();
  lb::Routine InstantiateBullet(float after, lb::Vec2 targetPos, bool isMainBullet);
  lb::Routine CheckDie();
  lb::Routine StunDuration(float duration, bool isFreeze);
  lb::Routine SlowDuration(float ratio, float duration);
  void FreezeEffAnim(float time);
  void UpdateArchievement();
  // The owner's links, or an unbound set.
  const EnemyLinks& Links() const;
  static lb::Routine SkillStunReset(lb::Ref<Enemy> self, uint64_t life, float time);
  static lb::Routine RemoveIceAfter(lb::Ref<Enemy> self, PooledLoan ice, float time);

  void AddSubGO(EffectAttach kind, lb::SceneObject* obj);
  void RemoveSubGO(EffectAttach kind);
  void RemoveAllSubGO();

  bool dying_ = false;
  // Counts set-ups, so timers started for one life leave the next alone.
  uint64_t life_ = 0;
};
