#pragma once
// The Vampire's tree: thirty bats fly out and back, and the first to arrive
// strikes every enemy; crit chance, a damage bonus that grows with every
// boss killed (and HP with it), double damage for a while after a revival,
// and immunity to enemy bullets from hero level 50.
#include <vector>

#include "engine/core/template.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/events/subscription.h"

class VampireSkillTree : public SkillTree {
 public:
  static constexpr int kBatCount = 30;
  static constexpr float kBatSpread = 0.4f;
  static constexpr float kCritHeal = 0.05f;
  static constexpr float kHpStep = 0.1f;
  // How long the skill highlight stays over the Vampire: about the bats'
  // flight out and back.
  static constexpr float kHighlightSeconds = 2.5f;
  // Where the bats rest, over the Vampire's shoulder.
  static constexpr lb::Vec2 kBatHome{0.1f, 0.7f};

  lb::TemplatePtr gobBat;
  float fbonusDameForKillBoss = 0;
  lb::Ref<lb::SceneObject> BatPos;
  std::vector<lb::Ref<lb::SceneObject>> bats;
  bool isRevival = false;
  float fPercentIncreaseHP = 0;

  void UsingSkill() override;
  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override {}
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
  bool BlocksEnemyBullets() const override { return GetPassiveSkill5() > 0; }
  void AfterRevival() override { VampireIncreaseDamageAfterRevival(); }

  static lb::Vec2 SetTargetBat();
  void SetDamageActiveSkill();
  void ActiveHeroAfterSkill();
  void VampireIncreaseDamageAfterRevival();
  void InCreaseHpByDamage(float fPercent);
  // The level of passive 6 (the hero's hit handler reads it).
  int GetPassiveSkill5() const { return GetLevel(6); }
  void OnKillBoss();

 protected:
  void StartHook() override;
  void OnHide() override;

 private:
  lb::Routine RevivalDoubling(float seconds);
  lb::RoutineHandle revival_;
  Subscription killBoss_;
};

// One bat of the Vampire's active skill: out along a curve to its target,
// back home along another, then it rests hidden. The first bat of a cast
// triggers the strike and hands the Vampire back to idle.
class BatMove : public lb::Component {
 public:
  bool isFirstBat = false;
  std::vector<lb::Vec2> paths;
  lb::Vec2 posStart{};
  lb::Ref<lb::SceneObject> smoke;
  lb::Ref<lb::SceneObject> sprBat;
  lb::Ref<VampireSkillTree> tree;

  void SetTarget(lb::Vec2 start, lb::Vec2 target, bool isFirst);
  void SetDamage();

 private:
  lb::Routine Move(std::vector<lb::Vec2> path);
};
