#pragma once
// The Gunner's tree: a carrot that calls down a rabbit onto every enemy,
// with more crit in boss waves while it runs; attack speed and maximum HP
// for good; a chance of an extra target on each attack; HP traded for damage
// on a timer; base damage for the Gunner, the Assassin and the Archer
// together; crit against bosses.
#include "game/battle/skills/skill_tree.h"

class GunnerSkillTree : public SkillTree {
 public:
  // Passive 3 stops draining under this HP fraction.
  static constexpr float kDrainFloor = 0.1f;
  // The share of base HP each second of passive 3 drains. Not the passive's
  // first value: that one is also level 1's seconds and damage bonus, and
  // no number serves as both.
  static constexpr float kDrainShare = 0.05f;
  static constexpr float kThrowDelay = 2;

  float timecooldown_passive3 = 0;
  lb::Ref<Hero> assasin;
  lb::Ref<Hero> archer;
  bool isInit = false;

  lb::Routine ActiveSkill() override;
  void UsingPassiveSkill1(TypeUsing type) override;
  void UsingPassiveSkill4(TypeUsing type) override;
  void UsingPassiveSkill6(TypeUsing type) override;
  void CalculateTimeCooldown() override;
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;

  void PassiveSkill2();
  lb::Routine PassiveSkill3();
  void GetRefHero();
  void ConstructorPassiveSkill4();
  void UpgradePassiveSkill4();

 protected:
  void StartHook() override;
  void UpdateHook() override;

 private:
  // The stat INCREASE_DAMAGE_BASE of the trio moved by `v`.
  void ChangeTrio(float v);
};
