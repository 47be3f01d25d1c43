/*
 * Times a cast of one to three bolts whose damage lands as a single blow once they have played,
 * and repeats an immune phase in between. ActiveSkill cancels a running phase, and
 * UsingPassiveSkill4 starts none while isActiveSkillRunning is set. The phase is only a flag that
 * PassiveSkill4 holds up for a time, so whoever stops that routine has to clear the flag as well.
 */
#include "game/battle/skills/thor_skill_tree.h"

#include "engine/core/random.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/passive_step.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"

void ThorSkillTree::StartHook() { ratioIfThatZeus = 1; }

void ThorSkillTree::OnHide() {
  // The routines that would clear these stop with the tree.
  SetActiveRunning(false);
  isPassiveSkill4Running = false;
  SkillTree::OnHide();
}

void ThorSkillTree::SetActiveRunning(bool on) {
  isActiveSkillRunning = on;
  if (Hero* h = hero.TryGet()) h->isActiveSkillRunning = on;
}

bool ThorSkillTree::CheckZeusInTeam() const {
  const Hero* h = hero.TryGet();
  return h && h->Teammate(HeroName::ZEUS) != nullptr;
}

float ThorSkillTree::GetParamPassiveSkill3() const {
  // 1 is the neutral factor, so callers can multiply by the result without checking the passive or
  // Zeus.
  return GetLevel(3) > 0 && CheckZeusInTeam() ? PassiveValue(3) : 1;
}

bool ThorSkillTree::GetStunChange() const {
  if (GetLevel(1) == 0) return false;
  // The chance becomes a whole percentage with the fraction cut off: 0.125 counts as 12 in 100.
  return StaticVariable::CheckRandom(static_cast<int>(PassiveValue(1) * 100), 100);
}

std::vector<float> ThorSkillTree::BoltAngles(int level) {
  if (level <= 1) return {0};
  if (level == 2) return {-10, 10};
  return {-10, 0, 10};
}

lb::Routine ThorSkillTree::EndActiveSkill(float time) {
  SetActiveRunning(true);
  co_await WaitForSecondCache::GetWFSCache(time);
  SetActiveRunning(false);
}

lb::Routine ThorSkillTree::ActiveSkill() {
  Hero& h = hero.Get();
  // Runs beside the cast, so the flag lasts the hero's full skill time even if the cast below ends
  // early.
  StartRoutine(EndActiveSkill(h.GetTimeActiveSkill()));
  // A cast ends a running immune phase at once.
  if (immunePhase_.State()) StopRoutine(immunePhase_);
  immunePhase_ = {};
  // A stopped routine never reaches the line that clears this flag, and IgnoresEnemyHits would
  // stay true.
  isPassiveSkill4Running = false;
  DuckSound(kVolume);
  co_await WaitForSecondCache::WAIT_TIME_TWO;
  h.PlayAttackSound(Hero::HeroSoundType::ULTI);
  // Thor may have died during the wait. The sound was ducked before it, so it must be restored on
  // this way out too.
  if (h.state == Entity::EntityState::DIE) {
    RestoreSound();
    co_return;
  }
  const BigNumber damage = h.dpsBase * BigNumber(ActiveValue()) * BigNumber(GetParamPassiveSkill3());
  // An enemy that dies before the strike still counts in the divisor.
  std::vector<lb::Ref<Enemy>> snapshot;
  for (Enemy* e : h.Links().LiveEnemies()) snapshot.emplace_back(e);
  co_await WaitForSecondCache::GetWFSCache(0.3f);
  const std::vector<float> angles = BoltAngles(GetLevel(0));
  for (size_t i = 0; i < angles.size(); ++i) {
    if (i > 0) co_await WaitForSecondCache::GetWFSCache(kBoltGap);
    const Skill* skill = GetActiveSkill();
    lb::TemplatePtr tpl = skill ? skill->GetEffect(0) : nullptr;
    auto pool = PoolByID::Instance();
    // Without a template or pool only the bolt is missing; the timing goes on and the damage still
    // lands.
    if (!tpl || !pool) continue;
    lb::SceneObject* bolt = pool->GetClone(tpl, transActiveSkill, angles[i]);
    bolt->SetLocalScale(lb::Random::Range(0.3f, 0.35f));
  }
  // Lets the last bolt play before the blow lands. Three bolts start over 0.2 s, so the blow falls
  // about 0.67 s after the first.
  co_await WaitForSecondCache::GetWFSCache(kBoltLife);
  if (!snapshot.empty()) {
    if (FormulaSources::IsBossWave()) {
      // The first enemy of the snapshot takes the whole amount; if it is gone, the blow passes to
      // nobody else.
      if (Enemy* first = snapshot.front().TryGet()) first->DamagedAction(damage, TypyTextDamage::HUGE);
    } else {
      // Divided by the snapshot's size, not by the survivors: 750 over three enemies is 250 each,
      // even if one has died since.
      const BigNumber share = damage / BigNumber(static_cast<double>(snapshot.size()));
      for (const lb::Ref<Enemy>& ref : snapshot)
        if (Enemy* e = ref.TryGet()) e->DamagedAction(share, TypyTextDamage::HUGE);
    }
  }
  RestoreSound();
}

DamageResult ThorSkillTree::CalculatorDamageRuntime(Enemy&) {
  DamageResult r;
  r.damage = hero->dpsBase;
  r.isStun = GetStunChange();
  return r;
}

void ThorSkillTree::UsingPassiveSkill2(TypeUsing type) {
  // A step of 0 means there is nothing to change, and the hero is not called.
  if (const float v = PassiveStep(*this, 2, type)) hero->ChangeHeroSpeedBySkilltree(v);
}

void ThorSkillTree::UsingPassiveSkill5(TypeUsing type) {
  if (const float v = PassiveStep(*this, 5, type)) hero->ChangeHeroHPBySkilltree(InfoChange::MAX_HP, v);
}

void ThorSkillTree::UsingPassiveSkill6(TypeUsing type) {
  if (const float v = PassiveStep(*this, 6, type))
    hero->ChangeHeroDamageBySkilltree(InfoChange::INCREASE_DAMAGE_RUNTIME, v);
}

void ThorSkillTree::UsingPassiveSkill4(TypeUsing type) {
  // When one of these conditions fails, only this phase is skipped; the call at the end still
  // schedules the next try.
  if (type == TypeUsing::USING && GetLevel(4) > 0 && !isActiveSkillRunning && Owner().ActiveInHierarchy()) {
    const float p4 = PassiveValue(4);
    if (Hero* h = hero.TryGet(); h && h->state != Entity::EntityState::DIE) {
      h->SetStatePassive("passive", true, p4);
      // An older phase left running would clear the flag at its own end and cut the new one short.
      if (immunePhase_.State()) StopRoutine(immunePhase_);
      immunePhase_ = StartRoutine(PassiveSkill4(p4));
    }
  }
  // Every call schedules the next one: the hero's start begins one cycle,
  // each raise of the passive one more; a cycle ends with the tree.
  RoutineUtils::PlayRoutine(
      GuardedAction([](SkillTree& t) { static_cast<ThorSkillTree&>(t).UsingPassiveSkill4(TypeUsing::USING); }),
      kImmuneEvery);
}

lb::Routine ThorSkillTree::PassiveSkill4(float seconds) {
  isPassiveSkill4Running = true;
  co_await WaitForSecondCache::GetWFSCache(seconds);
  isPassiveSkill4Running = false;
}
