#pragma once
// The Monk's tree: a link to one partner (drawn as a line) through which the
// Monk takes a share of the partner's damage and raises its equipment; five
// seconds of fast blows that heal him by what he dealt; a last-ditch gift of
// life to a failing partner; less damage from enemy shots, more health and
// damage for good. His own shots deal half his damage and never crit.
#include "game/battle/skills/skill_tree.h"
#include "game/core/storage/save_enums.h"

class MonkSkillTree : public SkillTree {
 public:
  static constexpr float kRetrySeconds = 5;
  static constexpr int kActiveTicks = 5;
  static constexpr float kActiveAttackCooldown = 0.08f;
  // Passive 3: the partner's share of its health that calls for the gift,
  // and the share of his current health the Monk keeps.
  static constexpr float kVowThreshold = 0.2f;
  static constexpr float kVowKeep = 0.8f;

  lb::Ref<lb::SceneObject> gobMonkLinkLine;
  HeroName heroNameLink = HeroName::NULL_;
  bool isFirstLinkWithHero = false;
  bool isActiveSkillRunning = false;
  BigNumber totalDamageAttack5s;
  bool firstTimeCallLink = false;
  float timecooldown_passive3 = 0;

  void UsingSkill() override;
  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override {}
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
  void UsingPassiveSkill1(TypeUsing type) override;
  void UsingPassiveSkill2(TypeUsing type) override;
  void UsingPassiveSkill4(TypeUsing type) override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void UsingPassiveSkill6(TypeUsing type) override;

  float SharedDamageRatio() const override { return GetValuePassive1Monk(); }
  void TakeSharedDamage(const BigNumber& share) override { StreamDamageFromDiffrentHero(share); }
  void DestroyLinkHero() override;
  void TakeOutHero() override;

  float GetValuePassive1Monk() const { return PassiveValue(1); }
  void StreamDamageFromDiffrentHero(const BigNumber& damage);
  Hero* Partner() const;

 protected:
  void UpdateHook() override;
  void StoppedHook() override;

 private:
  // Breaks the current link; returns the partner it had.
  HeroName BreakLink();
  void TryLink(HeroName exclude);
  void Passive2Boost();
  // The amount a stat passive adds now: the whole value with USING, the
  // step from the previous level with UPGRADE.
  float StepOf(int passive, TypeUsing type) const;
  lb::Routine RetryLink();
  lb::RoutineHandle retry_;
  float activeSpeed_ = 0;
};
