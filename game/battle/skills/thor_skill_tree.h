#pragma once
// Thor's tree: bolts that split one blow among the enemies (all of it on
// the boss in a boss wave); stunning hammers, attack speed, a bonus shared
// with Zeus, an immune phase every 20 s, HP and damage.
#include "game/battle/skills/skill_tree.h"

class ThorSkillTree : public SkillTree {
 public:
  static constexpr float kVolume = 0.35f;
  static constexpr float kImmuneEvery = 20;
  static constexpr float kBoltLife = 0.467f;
  static constexpr float kBoltGap = 0.1f;

  bool isActiveSkillRunning = false;
  // Where the bolts come down: over the middle of the enemies' lane.
  lb::Vec2 transActiveSkill{1.3f, -0.4f};
  int ratioIfThatZeus = 0;
  bool isPassiveSkill4Running = false;

  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override {}
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
  void UsingPassiveSkill2(TypeUsing type) override;
  void UsingPassiveSkill4(TypeUsing type) override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void UsingPassiveSkill6(TypeUsing type) override;
  bool IgnoresEnemyHits() const override { return isPassiveSkill4Running; }

  // p3 while passive 3 is learned and Zeus stands on the field, else 1;
  // Zeus's thunder reads it too.
  float GetParamPassiveSkill3() const;
  bool CheckZeusInTeam() const;
  bool GetStunChange() const;
  bool CheckActiveSkillRunning() const { return isActiveSkillRunning; }
  bool GetPassiveSkill4Running() const { return isPassiveSkill4Running; }
  // The bolt angles about z for an active level of 1 to 3.
  static std::vector<float> BoltAngles(int level);

 protected:
  void StartHook() override;
  void OnHide() override;

 private:
  lb::Routine EndActiveSkill(float time);
  lb::Routine PassiveSkill4(float seconds);
  void SetActiveRunning(bool on);
  lb::RoutineHandle immunePhase_;
};
