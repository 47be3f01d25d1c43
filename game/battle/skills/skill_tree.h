#pragma once
// The base of every hero kind's skill tree: seven skill levels (the active
// skill, then passives 1 to 6, each 0 to 3), the hooks a kind's tree fills
// in (passives at start and on a raise, timed passives, the active skill,
// the damage of each of the hero's hits) and what happens around them.
//
// A kind's tree derives from SkillTree and overrides what its skills do.
// Hooks the hero itself calls at moments of its fight (a hit taken, death,
// revival, leaving the field) have neutral defaults here, so a kind whose
// tree does not use them needs nothing.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/battle/combat/combat.h"
#include "game/battle/skills/skill.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/game_event.h"

class Hero;
enum class InfoChange : int;
class Enemy;
class Entity;
namespace lb {
class RendererComponent;
}

enum class TypeUsing : int { UPGRADE = 0, USING = 1, NULL_ = 2 };
enum class SkillState : int { UNOPEN = 0, OPEN = 1, FULL_STACK = 2, COOLDOWN = 3, WAITING = 4, USING = 5 };

class SkillTree : public lb::Component, public ICalculateTimeCooldown {
 public:
  static constexpr int kSkillCount = 7;
  static constexpr int kMaxLevel = 3;
  // Seven skills at three levels each.
  static constexpr int kPointBudget = kSkillCount * kMaxLevel;
  // The timer value that holds a timed passive off while its effect runs.
  static constexpr float kTimerRunning = -1;

  struct SkillInfo {
    SkillPtr skill;
    SkillState state = SkillState::UNOPEN;
    int level = 0;
  };

  lb::Ref<lb::RendererComponent> heroMesh;
  SkillInfo activeSkill;
  std::array<SkillInfo, 6> passiveSkill;
  lb::Ref<Hero> hero;
  std::vector<int> skills;
  std::string dataCurrentDmg;

  // The hooks a kind's tree fills in.
  virtual void UsingSkill();
  virtual lb::Routine ActiveSkill() = 0;
  virtual void UsingPassiveSkill1(TypeUsing) {}
  virtual void UsingPassiveSkill2(TypeUsing) {}
  virtual void UsingPassiveSkill3(TypeUsing) {}
  virtual void UsingPassiveSkill4(TypeUsing) {}
  virtual void UsingPassiveSkill5(TypeUsing) {}
  virtual void UsingPassiveSkill6(TypeUsing) {}
  void CalculateTimeCooldown() override = 0;
  virtual DamageResult CalculatorDamageRuntime(Enemy& enemy);

  // Moments of the hero's fight that some kinds answer (the neutral default
  // does nothing / changes nothing).
  // A hit from an enemy projectile deals nothing while this holds.
  virtual bool IgnoresEnemyHits() const { return false; }
  // The immunity a passive gives against enemy projectiles (the hero adds
  // its own level condition).
  virtual bool BlocksEnemyBullets() const { return false; }
  // The share of a linked partner's damage this tree takes over, and taking it.
  virtual float SharedDamageRatio() const { return 0; }
  virtual void TakeSharedDamage(const BigNumber& share);
  // The link with a partner hero ends (the partner died or left).
  virtual void DestroyLinkHero() {}
  // This tree's hero leaves the field.
  virtual void TakeOutHero() {}
  // This tree's hero came back to life.
  virtual void AfterRevival() {}

  // Levels.
  std::vector<int> GetSkillTree();
  // Levels outside 0..3 (a damaged save) are clamped with a log line; extra
  // entries are ignored.
  void SetupSkillTree(const std::vector<int>& levels);
  SkillInfo& InfoByIndex(int index);
  const SkillInfo& InfoByIndex(int index) const;
  int GetLevel(int index) const { return InfoByIndex(index).level; }
  // pars[level - 1] of skill `index`; 0 when the level is 0 or the skill
  // has no data.
  float GetSkillValueByIndex(int index) const;
  // pN of the notation: passive n's value, 0 when not learned.
  float PassiveValue(int n) const { return GetSkillValueByIndex(n); }
  float ActiveValue() const { return GetSkillValueByIndex(0); }
  // cdN: the period of passive n (0 without data).
  float PassiveCooldown(int n) const;
  const Skill* GetSkillDataByIndex(int index) const { return InfoByIndex(index).skill.get(); }
  const Skill* GetActiveSkill() const { return activeSkill.skill.get(); }
  std::vector<const lb::SpriteDef*> GetSkillIcons() const;
  const lb::SpriteDef* GetSkillIconByIndex(int index) const;
  int GetSkillPointUsed() const;
  // How many points the hero may still receive (21 - unspent - spent).
  int GetSkillPointMiss() const;
  void UsingPassiveSkillWhenStart();
  void UpgradeSkill(SkillInfo& info);
  void SetFullFeatureSkillTree();
  void SetFullAllSkilltree() { SetFullFeatureSkillTree(); }
  void Setup() {}

  // The countdown step of a timer (not below 0 by more than a frame; a
  // timer at or below 0, the running marker included, stays).
  static void CheckTimeCooldown(float& timer);
  // The hero's passive cooldown reduction (rP) and the period after an effect.
  float PassiveCooldownReduction() const;
  float PassiveRestartTime(int n) const { return PassiveCooldown(n) * (1 - PassiveCooldownReduction()); }
  // The common crit rule: c = item CRIT_DAMAGE + artifact crit damage (+ item
  // CRIT_DAMAGE_WITH_BOSS against a boss) (+ the stat CRIT_DAMAGE with the
  // skill-tree term); a crit doubles.
  // `extra` is a tree's own addition to c.
  bool RollCommonCrit(const Entity& target, bool withSkillTerm, float extra = 0) const;
  // The same roll applied to a hit: a crit doubles its damage and marks it.
  void ApplyCommonCrit(DamageResult& hit, const Entity& target, bool withSkillTerm, float extra = 0) const;

  // The usual active-skill damage, dpsBase x pA x (1 + the artifact bonus),
  // with its inputs written into dataCurrentDmg.
  BigNumber ActiveSkillDamage();

  // Sound ducking of active skills: the ramp down is undone exactly once,
  // by the skill or, when the tree stops first, by the tree itself.
  void DuckSound(float volume);
  void RestoreSound();
  bool IsSoundDucked() const { return soundDucked_; }

  // Callbacks this tree hands to other objects: they do nothing once the
  // tree is gone, and `unregister` runs when the tree is destroyed.
  std::function<void()> GuardedAction(std::function<void(SkillTree&)> body);
  void OnDestroyed(std::function<void()> unregister);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnHide() override;
  void OnDestroy() override;
  // The start and per-frame hooks of the kinds' trees.
  virtual void StartHook() {}
  virtual void UpdateHook() { CalculateTimeCooldown(); }
  // The tree stops (switched off, prestige, or destroyed): a kind takes back
  // here what its running effects gave, since their routines end with it.
  virtual void StoppedHook() {}
  bool HeroIsDead() const;
  // A timed passive fires when learned and its timer has run out (the
  // running marker holds it off).
  bool TimerDue(int passive, float timer) const {
    return GetLevel(passive) > 0 && timer <= 0 && timer != kTimerRunning;
  }
  // Adds `action` (guarded by this tree's life) after what a hero's action
  // slot already runs.
  void ChainAction(std::function<void()>& slot, std::function<void(SkillTree&)> action);
  // A timed passive that raises `stat` by its value for as many seconds,
  // holding its timer at the running marker meanwhile.
  lb::Routine TimedStatBoost(int passive, float& timer, InfoChange stat);
  // A stat passive's revoke and apply steps: on a raise, takes back the
  // previous level's value (change(-pars[L - 2]) when L > 1), then adds the
  // current one (change(pars[L - 1]) when L > 0).
  void StepPassiveStat(int passive, TypeUsing type, const std::function<void(float)>& change) const;

 private:
  bool soundDucked_ = false;
  std::vector<std::function<void()>> unregisters_;
};

// The base of the objects a skill places on the field.
class ASkill : public lb::Component {
 public:
  BigNumber _damage;
  float _timeLife = 0;
  virtual void Setup(BigNumber damage) { _damage = damage; }
};
