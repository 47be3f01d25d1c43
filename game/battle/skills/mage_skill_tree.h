#pragma once
// The Mage's tree: a fire ball that bounces from enemy to enemy; four timed
// team passives (a damage surge with slowing shots, a heal with an optional
// speed-up, a second damage surge, and the trio spark with the Summoner and
// the Cyborg), two passives that only strengthen the others. The team buffs
// themselves are carried out by the roster.
#include "game/battle/effects/effect_attach.h"
#include "game/battle/skills/skill_tree.h"

class MageSkillTree : public SkillTree {
 public:
  static constexpr int kLegsPerLevel = 5;
  static constexpr float kFireBallRatio = 2;
  static constexpr float kCastDelay = 1;
  static constexpr lb::Vec2 kTrioOffset{0.1f, 0.5f};

  float timecooldown_passive1 = 0;
  float timecooldown_passive2 = 0;
  float timecooldown_passive3 = 0;
  float timecooldown_passive6 = 0;

  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override;
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;

  // The slowing payload passive 1 hands to every hero's bullets.
  EffectAttachOnBullet Passive1Payload() const;
  lb::Routine PassiveSkill1();
  void PassiveSkill2();
  lb::Routine PassiveSkill3();
  lb::Routine PassiveSkill6();
  // The fire ball of the last cast (none once it is gone).
  lb::Ref<lb::SceneObject> lastFireBall;

 protected:
  void StartHook() override;
  void UpdateHook() override;
  void StoppedHook() override;

 private:
  float* TimerOf(int passive);
  bool Due(int passive);
  // Passive 1's surge while it runs: what was handed out, so that a tree
  // stopped mid-surge still takes it back.
  bool surgeRunning_ = false;
  EffectAttachOnBullet surgePayload_;
  float surgeValue_ = 0;
};
