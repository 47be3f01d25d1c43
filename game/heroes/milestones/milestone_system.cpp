/*
 * Turns milestone purchases into bonuses. UpgradeMilestone sends a kind either to a direct grant
 * on the heroes or to a field of milestoneRuntimeData, and Refresh then has the affected manager
 * recompute. Formulas reach the same record through a callback installed at creation, so the
 * object must exist before bonuses count there. Steps are copied from the asset once, at creation.
 */
#include "game/heroes/milestones/milestone_system.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/heroes/milestones/mile_stone_manager.h"

void MilestoneSystem::OnCreate() {
  Singleton<MilestoneSystem>::OnCreate();
  if (!mileStoneStatic) {
    if (lb::Ref<MileStoneManager> manager = MileStoneManager::Instance()) mileStoneStatic = manager->mileStoneStatic;
  }
  if (!mileStoneStatic) mileStoneStatic = MileStoneStatic::Find();
  if (mileStoneStatic) TakeSteps(*mileStoneStatic);
  lb::Ref<MilestoneSystem> self(this);
  // The callback tests its reference on each call and returns a default record when the system is
  // gone, so formulas always get a valid reference.
  FormulaSources::Install().milestoneRuntimeData = [self]() -> const MilestoneRuntime& {
    static const MilestoneRuntime none;
    return self ? self->milestoneRuntimeData : none;
  };
}

void MilestoneSystem::OnDestroy() {
  // Only the registered instance removes the callback, so destroying a duplicate leaves the live
  // one's source in place. The test comes before the base teardown, while the instance can still
  // be compared.
  if (HasInstance() && Instance().Raw() == static_cast<const lb::Object*>(this))
    FormulaSources::Install().milestoneRuntimeData = nullptr;
  Singleton<MilestoneSystem>::OnDestroy();
}

void MilestoneSystem::TakeSteps(const MileStoneStatic& data) {
  milestones = data.mileStoneStaticItems;
  // Positions without an item keep step 0, so buying such a kind adds nothing.
  dataDefaultMilestone.fill(0);
  for (size_t i = 0; i < milestones.size() && i < dataDefaultMilestone.size(); ++i)
    dataDefaultMilestone[i] = milestones[i].valuePerTime;
}

void MilestoneSystem::UpgradeMilestone(MileShortDescription kind, int level) {
  // Kinds count from 1 and effect positions from 0: kind 1 uses step 0. A kind outside the ten
  // positions is ignored.
  const int index = static_cast<int>(kind) - 1;
  if (index < 0 || index >= kKinds) return;
  const int v = dataDefaultMilestone[static_cast<size_t>(index)];
  switch (kind) {
    case MileShortDescription::HERO_2_SKILL_POIN:
      if (level == 0)
        if (lb::Ref<HeroManager> heroes = HeroManager::Instance()) heroes->AddSkillPointToAllHeroes(v);
      return;
    case MileShortDescription::AUTOTAP_BONUS_2_LEVEL:
      if (level == 0)
        if (lb::Ref<HeroManager> heroes = HeroManager::Instance()) heroes->LevelupAllHeroes(v);
      return;
    default: SetMilestoneData(index, level);
  }
}

void MilestoneSystem::SetMilestoneData(int index, int level) {
  if (index < 0 || index >= kKinds) return;
  const int v = dataDefaultMilestone[static_cast<size_t>(index)];
  // Steps are percents and fields are fractions. With step 30, two recorded purchases set 0.6 and
  // a new one adds 0.3; the next start sets 0.9 from three purchases, so both ways agree.
  if (level == 0) IncreaseValueByIndex(index, static_cast<float>(v) / 100.0f);
  else SetValueByIndex(index, static_cast<float>(level * v) / 100.0f);
}

void MilestoneSystem::IncreaseValueByIndex(int index, float value) {
  float* field = milestoneRuntimeData.FieldByIndex(index);
  // An index that has no field changes nothing and triggers no recompute.
  if (!field) return;
  *field += value;
  Refresh(index);
}

void MilestoneSystem::SetValueByIndex(int index, float value) {
  float* field = milestoneRuntimeData.FieldByIndex(index);
  if (!field) return;
  *field = value;
  Refresh(index);
}

// Runs after the field is written, because the managers called here recompute from the new value.
// An index without a case changes the record alone.
void MilestoneSystem::Refresh(int index) {
  switch (index) {
    case 0:
      if (lb::Ref<HeroManager> heroes = HeroManager::Instance()) heroes->RefeshDamageInfoAllHero();
      break;
    case 1:
      if (lb::Ref<HeroManager> heroes = HeroManager::Instance()) heroes->RefeshHPInfoAllHero();
      break;
    case 3:
      if (lb::Ref<EnemyManager> enemies = EnemyManager::Instance()) enemies->RenewDamageAllEnemy();
      break;
    case 4:
      if (lb::Ref<EnemyManager> enemies = EnemyManager::Instance())
        enemies->TakeDamageAllEnemyByRatio(milestoneRuntimeData.enemyDecreaseHP);
      break;
    case 5:
      if (lb::Ref<WeaponManager> weapon = WeaponManager::Instance()) weapon->RefreshDamage();
      break;
    default: break;
  }
}
