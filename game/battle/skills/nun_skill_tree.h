#pragma once
// The Nun's tree: angels descend on every enemy, the first one strikes them
// all three times and then heals the team; her passives add the angels'
// crit and heal, raise the team's items for a while when she starts or
// falls, give her damage and health with Thor and Zeus on the field, cost
// her and the Vampire damage while both stand, and lengthen the team's
// revive time. Everything she gives other heroes is written in a ledger
// and taken back exactly when it ends or when her tree stops.
#include "game/battle/skills/skill_tree.h"
#include "game/battle/skills/team_buff_ledger.h"
#include "game/core/events/subscription.h"

class NunSkillTree : public SkillTree {
 public:
  static constexpr float kMercyShare = 0.1f;
  static constexpr float kStormKinShare = 0.2f;
  static constexpr float kNightsBaneShare = 0.4f;
  static constexpr float kPrayerSeconds = 10;
  static constexpr float kAngelHeight = 5.5f;
  static constexpr float kAngelSpread = 2.7f;

  float increaseRecoveryHPByPassive3 = 0;
  bool isHaveThor = false;
  bool isHaveZeus = false;
  bool isHaveVampire = false;
  float passive6Value = 0;

  void UsingSkill() override;
  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override {}
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
  void UsingPassiveSkill2(TypeUsing type) override;
  void UsingPassiveSkill3(TypeUsing type) override;
  void UsingPassiveSkill4(TypeUsing type) override;
  void UsingPassiveSkill5(TypeUsing type) override;
  void UsingPassiveSkill6(TypeUsing type) override;

  void DamageEnermyActiveSkill();
  void RestoreHpWhenActiveSkill();
  void EquipHero();
  void UnEquipHero();
  // The angels sent by the last cast.
  int angelsSent = 0;
  // What passive 6 has taken off this hero's revive bonus, now.
  float ReviveTaken(const Hero& h) const { return -revive_.Applied(h, InfoChange::TIME_REVIVE); }

 protected:
  void StartHook() override;
  void UpdateHook() override;
  void StoppedHook() override;

 private:
  lb::Routine RestorePassiveSkill2();
  void EndPrayer();
  TeamBuffLedger presence_;  // passives 4 and 5
  TeamBuffLedger prayer_;    // passive 2
  TeamBuffLedger revive_;    // passive 6
  lb::Ref<Hero> countedVampire_;
  lb::RoutineHandle prayerEnd_;
  Subscription onEquip_, onUnequip_;
};
