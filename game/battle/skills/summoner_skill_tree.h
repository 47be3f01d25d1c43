#pragma once
// The Summoner's tree and its pet. The active skill releases a swarm of
// souls that strike every enemy again and again while enemy shots pass
// through the Summoner; the passives let the pet fire twice, add to its
// damage, shorten the revive time, raise damage and base HP, and set the
// pet's share of the hero's hit.
//
// The pet lives on the hero's object and fires one extra shot (two with
// passive 1) at each of the hero's attacks. Its shots carry no hero kind,
// so the enemy they hit prices them from the tap weapon.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/skills/skill_tree.h"

class Bullet;

class PetSummoner : public lb::Component {
 public:
  static constexpr float kDefaultShare = 0.2f;
  // The bullet of a pet at its default share; any other share fires the
  // strong bullet that can pass through several enemies.
  static constexpr int kPlainLevel = -1;
  static constexpr int kPlainHits = 1;
  static constexpr int kStrongLevel = 6;
  static constexpr int kStrongHits = 5;
  static constexpr const char* kPetBone = "weapon2";

  lb::Ref<Hero> _summoner;
  int _counterAttack = 1;
  bool _isFireballBullet = false;
  float _ratioDamageWithHero = kDefaultShare;
  BigNumber _damage;
  Hero::DamageRuntime damageRuntime;
  std::vector<std::function<void()>> PetAttackActions;
  lb::Ref<Bullet> bullet;

  // Called by the hero at each of its attacks, `after` seconds before its
  // own shot leaves.
  void Attack(float after);
  void IncreaseOrDecreaseDamage(const BigNumber& addDamage) { _damage = _damage + addDamage; }
  // The muzzle: the pet's bone on the current skeleton, else the weapon.
  lb::Vec2 Muzzle() const;
  // The damage a pet bullet carries for a hit of `hit`.
  BigNumber BulletDamage(const BigNumber& hit) const;

 protected:
  void OnCreate() override;

 private:
  lb::Routine PetAttack(float after);
};

class SummonerSkillTree : public SkillTree {
 public:
  static constexpr float kCastDelay = 2;
  static constexpr lb::Vec2 kSoulsOffset{0.55f, 1.2f};

  lb::Ref<PetSummoner> _pet;
  BigNumber tempPassiveSkill2;

  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override {}
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
  void UsingPassiveSkill2(TypeUsing type) override;
  void UsingPassiveSkill3(TypeUsing type) override;
  void UsingPassiveSkill4(TypeUsing type) override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void UsingPassiveSkill6(TypeUsing type) override;

  void PassiveSkill1();
  // Turns the soul swarm toward the enemies.
  void SetRotationAS(lb::SceneObject& effect) const;
  // Strikes of the active skill at its current level: 1 + 2 x level.
  int StrikeCount() const { return 1 + 2 * GetLevel(0); }

 protected:
  void OnCreate() override;
  void OnHide() override;
  void StartHook() override;

 private:
  void StrikeAll(const BigNumber& damage);
  // Adds to or takes from a stat entry the change from the previous level.
  void StepStat(int n, TypeUsing type, const std::function<void(float)>& add);
  bool collOff_ = false;
};
