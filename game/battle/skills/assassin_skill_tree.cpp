/*
 * Runs the Assassin's timed passives and blade throw, and adds health and team bonuses to the
 * damage. StartHook staggers the three timers and chains PassiveSkill6 onto the hero's
 * AddDamageAction; UpdateHook starts passives 1 to 3 when due, passive 1 only at low health.
 * Passives 4 and 6 have no timer: CalculatorDamageRuntime works out their bonuses afresh on each
 * call, from the hero's health and the number of heroes alive.
 */
#include "game/battle/skills/assassin_skill_tree.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/assassin_skill_templates.h"
#include "game/battle/skills/skill_objects.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
constexpr lb::Vec2 kVeilOffset{0, 0.5f};
}

void AssassinSkillTree::StartHook() {
  timecooldown_passive1 = lb::Random::Range(0.0f, PassiveCooldown(1));
  timecooldown_passive2 = lb::Random::Range(0.0f, PassiveCooldown(2));
  timecooldown_passive3 = lb::Random::Range(0.0f, PassiveCooldown(3));
  ChainAction(hero->AddDamageAction, [](SkillTree& t) { static_cast<AssassinSkillTree&>(t).PassiveSkill6(); });
}

void AssassinSkillTree::CalculateTimeCooldown() {
  if (HeroIsDead()) return;
  CheckTimeCooldown(timecooldown_passive1);
  CheckTimeCooldown(timecooldown_passive2);
  CheckTimeCooldown(timecooldown_passive3);
}

void AssassinSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  // The timer stays due until health drops below the limit, so the veil can appear as soon as it
  // does. No running mark is tested because PassiveSkill1 sets none.
  if (GetLevel(1) > 0 && timecooldown_passive1 <= 0 && CheckHpReq()) PassiveSkill1();
  if (TimerDue(2, timecooldown_passive2)) StartRoutine(PassiveSkill2());
  if (TimerDue(3, timecooldown_passive3)) StartRoutine(PassiveSkill3());
}

bool AssassinSkillTree::CheckHpReq() const {
  const Hero* h = hero.TryGet();
  return h && h->state != Entity::EntityState::DIE && h->GetPercentBlood() < kLowHealth;
}

// Without a roster this is 0, which turns the team bonus off.
int AssassinSkillTree::HeroesAlive() const {
  const HeroManager* roster = hero->roster.TryGet();
  return roster ? roster->GetHeroALive() : 0;
}

void AssassinSkillTree::PassiveSkill1() {
  if (GetLevel(1) == 0) return;
  // Restarted before the template is looked up, so a skill without an effect waits out a cooldown
  // instead of trying again on every update.
  timecooldown_passive1 = PassiveRestartTime(1);
  const Skill* skill = passiveSkill[0].skill.get();
  lb::TemplatePtr tpl = skill ? skill->GetEffect(0) : nullptr;
  if (!tpl) return;
  lb::SceneObject* veil = tpl->Instantiate();
  veil->SetPosition(Owner().Position() + kVeilOffset);
  if (auto* life = veil->GetComponent<DestroyAfterTimeControl>()) life->SetupTimeDestroy(PassiveValue(1));
}

lb::Routine AssassinSkillTree::PassiveSkill2() {
  return TimedStatBoost(2, timecooldown_passive2, InfoChange::STEAL_CHANCE);
}

lb::Routine AssassinSkillTree::PassiveSkill3() {
  if (GetLevel(3) == 0) co_return;
  timecooldown_passive3 = kTimerRunning;
  const float p3 = PassiveValue(3);
  Hero& h = hero.Get();
  h.AddIconEffect(GetSkillIconByIndex(3), p3);
  h.SkillRef(InfoChange::INCREASE_DAMAGE_BASE) += p3;
  // p3 and s are kept over the wait, so what was added and taken is given back exactly, even if
  // the level changes. An attack speed of 2 costs 2 * kSpeedTrade.
  const float s = h.heroData ? h.heroData->GetAttackSpeed() * kSpeedTrade : 0;
  h.ChangeHeroSpeedBySkilltree(-s);
  co_await WaitForSecondCache::GetWFSCache(p3);
  hero->ChangeHeroSpeedBySkilltree(s);
  hero->SkillRef(InfoChange::INCREASE_DAMAGE_BASE) -= p3;
  timecooldown_passive3 = PassiveRestartTime(3);
}

void AssassinSkillTree::UsingPassiveSkill5(TypeUsing type) {
  StepPassiveStat(5, type, [this](float v) { hero->ChangeHeroHPBySkilltree(InfoChange::BASE_HP, v); });
}

void AssassinSkillTree::PassiveSkill6() {
  if (GetLevel(6) == 0) return;
  const float p6 = PassiveValue(6);
  hero->damageAddOnEveryBullet += std::min(p6 * static_cast<float>(HeroesAlive()), p6);
}

DamageResult AssassinSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase;
  // The bonuses are summed and applied once, before the crit: 0.2 from passive 4 and 0.05 for each
  // of 3 heroes, if under kTeamBonusCap, give a factor of 1.35.
  float bonus = 0;
  const Skill* healthy = passiveSkill[3].skill.get();
  // The threshold is the first value at every level.
  if (GetLevel(4) >= 1 && healthy && hero->GetPercentBlood() > healthy->pars[0]) bonus = PassiveValue(4);
  if (GetLevel(6) >= 1) bonus += std::min(PassiveValue(6) * static_cast<float>(HeroesAlive()), kTeamBonusCap);
  if (bonus > 0) r.damage = r.damage * BigNumber(1 + bonus);
  ApplyCommonCrit(r, enemy, false);
  return r;
}

lb::Routine AssassinSkillTree::ActiveSkill() {
  Hero& h = hero.Get();
  // Off before the first wait and back on over a second later; the state is tested after each wait
  // because the hero can fall meanwhile.
  h.DisableColl();
  h.PlayAttackSound(Hero::HeroSoundType::ULTI);
  co_await WaitForSecondCache::WAIT_TIME_QUARTER;
  if (hero->state != Entity::EntityState::DIE) {
    if (lb::SceneObject* o = SkillObjects::Clone(activeSkill.skill.get(), 0, hero->GetWeaponPos())) {
      const BigNumber d = ActiveSkillDamage();
      // The blade gets the enemy source itself, not a finished list, so it can ask anew on each
      // leg.
      if (auto* blade = o->GetComponent<AlphaSkill>()) blade->Setup(d, hero->Links().liveEnemies);
      else if (auto* skill = o->GetComponent<ASkill>()) skill->Setup(d);
    }
  }
  co_await WaitForSecondCache::WAIT_TIME_ONE;
  // A fallen Assassin stays out of reach until revival switches it back on.
  if (hero->state != Entity::EntityState::DIE) hero->EnableColl();
}
