#pragma once
// Santa's tree: a gift fired from the bazooka that shakes, blows up, hurts
// every enemy and heals every hero in battle (twice with passive 1, by a
// share passive 2 sets); attack speed, crit chance, HP and damage for good.
// Santa's hits use the balance formulas' crit rule, not the common one.
#include <utility>

#include "engine/core/math.h"
#include "game/battle/heroes/hero_enums.h"
#include "game/battle/skills/skill_tree.h"

namespace lb {
class SceneObject;
}

class SantaSkillTree : public SkillTree {
 public:
  // The heal share before passive 2 is learned.
  static constexpr float kDefaultHealShare = 0.2f;
  static constexpr lb::Vec2 kGiftEnd{1.75f, 1.35f};
  static constexpr float kPathStep = 0.05f;
  static constexpr float kBeforeShot = 1.37f;
  static constexpr int kShakes = 10;
  static constexpr float kShakeReach = 0.05f;
  static constexpr float kShakeStep = 0.05f;
  static constexpr int kFlashes = 10;

  float recoverHPActiveSkill = kDefaultHealShare;
  // What passive 1 was last set to; its level is what doubles the heal.
  float increaseActiveSkill = 1;
  lb::Vec2 bazokaPos{};

  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override {}
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
  void UsingPassiveSkill1(TypeUsing type) override;
  void UsingPassiveSkill2(TypeUsing type) override;
  void UsingPassiveSkill3(TypeUsing type) override;
  void UsingPassiveSkill4(TypeUsing type) override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void UsingPassiveSkill6(TypeUsing type) override;

  // (crit, damage) by Santa's rule.
  std::pair<bool, BigNumber> CritDamage(const BigNumber& damage) const;
  void DamageActiveSkill();
  void RestoreHpWhenActiveSkill();
  lb::Routine ChangeColor(lb::Ref<lb::SceneObject> gift);

 protected:
  void OnShow() override;

 private:
  // The entry's new value when passive n (3 to 6) is applied.
  void SetStatPassive(int n, InfoChange entry, TypeUsing type);
  void HealHeroesInBattle();
  lb::Vec2 BazookaMuzzle() const;
};
