#pragma once
// The Cyborg's tree: a fan of piercing light arrows; maximum HP and base
// damage for good; speed for the Cyborg and the Gunner together; a lobbed
// bomb that slows (strengthened by passive 5) and a damage bonus shared with
// the strongest teammate, on timers.
#include <array>
#include <span>

#include "game/battle/skills/skill_tree.h"

class CyborgSkillTree : public SkillTree {
 public:
  // The most arrows a cast fires (the widest fan).
  static constexpr int kMaxArrows = 5;
  static constexpr float kCastDelay = 0.8f;
  // Retry delays of the bomb: the Cyborg is busy; nothing to hit.
  static constexpr float kBusyRetry = 0.4f;
  static constexpr float kNoTargetRetry = 1;
  // The bomb's clip runs this long past the throw.
  static constexpr float kThrowBeforeClipEnd = 1;
  // Slower than this an enemy would stand still or walk back.
  static constexpr float kMaxSlowRatio = 0.9f;

  std::array<lb::Vec2, 3> threeDirs;
  std::array<lb::Vec2, 4> fourDirs;
  std::array<lb::Vec2, 5> fiveDirs;
  float timecooldown_passive4 = 0;
  float timecooldown_passive6 = 0;
  lb::Ref<Hero> gunner;
  bool isInit = false;

  CyborgSkillTree();

  lb::Routine ActiveSkill() override;
  void UsingPassiveSkill1(TypeUsing type) override;
  void UsingPassiveSkill2(TypeUsing type) override;
  void UsingPassiveSkill3(TypeUsing type) override;
  void CalculateTimeCooldown() override;
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;

  // The directions of a cast of `bulletNumber` arrows.
  std::span<const lb::Vec2> GetDirs(int bulletNumber) const;
  void ConstructorPassiveSkill3();
  void UpgradePassiveSkill3();
  lb::Routine PassiveSkill4();
  lb::Routine PassiveSkill6();
  // The bomb's boss-stun chance: passive 5's value (0 when not learned).
  float BombStunChance() const { return PassiveValue(5); }
  // The bomb's slow: passive 5's value at passive 4's level, plus p4.
  float BombSlowRatio() const;

 protected:
  void StartHook() override;
  void UpdateHook() override;
};
