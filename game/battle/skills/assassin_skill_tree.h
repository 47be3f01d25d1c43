#pragma once
// The Assassin's tree: a bouncing blade thrown while the Assassin slips out
// of reach; a shadow veil at low health, life steal and a damage-for-speed
// trade on timers; bonus damage while healthy, base HP, and a flat bonus on
// every attack.
#include "game/battle/skills/skill_tree.h"

class AssassinSkillTree : public SkillTree {
 public:
  // Below this HP fraction the shadow veil comes.
  static constexpr float kLowHealth = 0.2f;
  // The attack speed traded away for damage, as a share of the base speed.
  static constexpr float kSpeedTrade = 0.3f;
  // The most passive 6 adds to a bullet's damage.
  static constexpr float kTeamBonusCap = 0.8f;
  static constexpr float kThrowDelay = 0.25f;
  static constexpr float kUntouchableAfterThrow = 1;

  float timecooldown_passive1 = 0;
  float timecooldown_passive2 = 0;
  float timecooldown_passive3 = 0;

  lb::Routine ActiveSkill() override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void CalculateTimeCooldown() override;
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;

  bool CheckHpReq() const;
  void PassiveSkill1();
  lb::Routine PassiveSkill2();
  lb::Routine PassiveSkill3();
  void PassiveSkill6();

 protected:
  void StartHook() override;
  void UpdateHook() override;

 private:
  int HeroesAlive() const;
};
