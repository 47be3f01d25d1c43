#pragma once
// Zeus's tree: a flying figure that strikes every enemy with one thunder
// (stronger while Thor's partner passive stands with him) and speeds Zeus
// up afterwards; a shield at intervals, a finishing blow on normal enemies,
// damage, HP and speed.
#include <functional>
#include <vector>

#include "game/battle/skills/skill_tree.h"

class ZeusSkillTree : public SkillTree {
 public:
  static constexpr float kShieldSeconds = 3;
  static constexpr float kSpeedAfterActive = 1;
  static constexpr float kPassive2After = 2.1667f;
  static constexpr lb::Vec2 kShieldOffset{0, 0.5f};
  static constexpr lb::Vec2 kFigureStart{-4, 0.73f};

  float timecooldown_passive1 = 0;
  lb::Vec2 posZeusActive{};
  lb::RoutineHandle routineSkill2;

  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override;
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
  void UsingPassiveSkill3(TypeUsing type) override;
  void UsingPassiveSkill4(TypeUsing type) override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void UsingPassiveSkill6(TypeUsing type) override;

  void PassiveSkill1();
  void PassiveSkill2();
  // Thor's partner factor while Thor's tree stands on the field, else 1.
  float ThorFactor() const;
  BigNumber ActiveDamage() const;
  bool SpeedBonusOn() const { return speedBonusOn_; }

 protected:
  void StartHook() override;
  void UpdateHook() override;
  void OnHide() override;

 private:
  lb::Routine CorotinePassiveSkill2(float seconds);
  bool speedBonusOn_ = false;
};

// The flying figure of Zeus's active skill (a pooled template): it crosses
// to the field, strikes every enemy once with its thunder about 1.5 s after
// it appears, then leaves to the right and frees itself.
class ZeusActiveSkill : public ASkill {
 public:
  enum class STAGE : int { Fly = 0, thuder = 1 };
  static constexpr float kStrikeWait = 0.85f;
  static constexpr float kThunderWait = 0.625f;
  static constexpr float kLeaveWait = 0.5417f;
  static constexpr float kLeaveSpeed = 7.5f;

  float _timeStart = 0;
  float _speed = 1.4f;
  float _distance = 0;
  lb::Vec2 _fromPos{}, _targetPos{};
  bool isUpdate = false;
  bool isAttackDone = false;
  bool _canColl = false;
  float timer = 0;
  lb::RoutineHandle routine;
  // The drawn poses of the two stages.
  lb::Ref<lb::SceneObject> flyPose, thunderPose;
  // The live enemies the thunder strikes (handed in by the caster).
  std::function<std::vector<Enemy*>()> enemies;

  float SetAnimationToSkeleton(STAGE stage);
  lb::Routine SkillAttack();
  void Line();
  void CollWithEnemy();

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  float elapsed_ = 0;
};
