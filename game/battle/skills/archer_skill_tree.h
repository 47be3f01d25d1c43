#pragma once
// The Archer's tree: a volley that freezes the enemies on screen and raises
// the Archer's damage for a while; an empowered next shot, a slowing ground
// area, two extra targets, life steal and crit on timers; attack speed for
// good.
#include "game/battle/skills/skill_tree.h"

class ArcherSkillTree : public SkillTree {
 public:
  static constexpr float kVolume = 0.35f;
  static constexpr float kFreezeSeconds = 5;
  static constexpr float kRetryDelay = 0.1f;

  float timecooldown_passive1 = 0;
  float timecooldown_passive2 = 0;
  float timecooldown_passive3 = 0;
  float timecooldown_passive4 = 0;
  float timecooldown_passive6 = 0;

  lb::Routine ActiveSkill() override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void CalculateTimeCooldown() override;
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;

  void PassiveSkill1();
  lb::Routine PassiveSkill2();
  lb::Routine PassiveSkill3();
  lb::Routine PassiveSkill4();
  lb::Routine PassiveSkill6();
  lb::Routine FrezzeEnemy();
  void PassiveSkill5();
  void RevokePassiveSkill5();
  void UpgradePassiveSkill5() {
    RevokePassiveSkill5();
    PassiveSkill5();
  }

 protected:
  void StartHook() override;
  void UpdateHook() override;

 private:
  float* TimerOf(int passive);
  void EndEffect(int passive);
  bool Due(int passive);
};
