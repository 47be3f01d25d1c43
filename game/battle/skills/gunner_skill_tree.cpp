/*
 * Runs the Gunner's passives and active skill. Passive 3 works on a timer that StartHook sets and
 * UpdateHook checks, passive 2 rolls through the hero's attack action, and the trio bonus of
 * passive 4 waits until both partners are present. Temporary bonuses are added to the hero's skill
 * stats, held over a wait and taken off again with the same local value, so a level gained
 * meanwhile cannot leave a remainder.
 */
#include "game/battle/skills/gunner_skill_tree.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/gunner_skill_templates.h"
#include "game/battle/skills/skill_objects.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/routines/wait_for_second_cache.h"

void GunnerSkillTree::StartHook() {
  timecooldown_passive3 = lb::Random::Range(0.0f, PassiveCooldown(3));
  // Passive 2 has no timer; it is chained to the hero's attack action and rolls whenever that
  // runs.
  ChainAction(hero->AttackIncludeEff, [](SkillTree& t) { static_cast<GunnerSkillTree&>(t).PassiveSkill2(); });
}

void GunnerSkillTree::CalculateTimeCooldown() {
  if (HeroIsDead()) return;
  CheckTimeCooldown(timecooldown_passive3);
}

void GunnerSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  if (TimerDue(3, timecooldown_passive3)) StartRoutine(PassiveSkill3());
}

void GunnerSkillTree::UsingPassiveSkill1(TypeUsing type) {
  StepPassiveStat(1, type, [this](float v) { hero->ChangeHeroSpeedBySkilltree(v); });
}

void GunnerSkillTree::UsingPassiveSkill6(TypeUsing type) {
  StepPassiveStat(6, type, [this](float v) { hero->ChangeHeroHPBySkilltree(InfoChange::MAX_HP, v); });
}

void GunnerSkillTree::PassiveSkill2() {
  // Set, not added: each attack rolls afresh.
  hero->SkillRef(InfoChange::TARGET_COUNT) =
      GetLevel(2) > 0 && MathExtensions::RandomProbability(PassiveValue(2)) ? 1.0f : 0.0f;
}

// The value p3 is the damage bonus, the icon's time and the number of drains, one per second. The
// loop drops the fraction: 5.8 gives five drains.
lb::Routine GunnerSkillTree::PassiveSkill3() {
  if (GetLevel(3) == 0) co_return;
  timecooldown_passive3 = kTimerRunning;
  const float p3 = PassiveValue(3);
  hero->AddIconEffect(GetSkillIconByIndex(3), p3);
  hero->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) += p3;
  for (int i = 0; i < static_cast<int>(p3); ++i) {
    // A drain never kills: it stops at 1 HP, and a fallen Gunner loses nothing.
    hero->IncreaseOrDecreaseHealthRuntime(-(hero->hpBase * BigNumber(kDrainShare)));
    co_await WaitForSecondCache::WAIT_TIME_ONE;
    // Checked after the drain and the wait, so at least one drain happens whenever p3 is 1 or
    // more. Leaving the loop early also ends the damage bonus early.
    if (hero->GetPercentBlood() < kDrainFloor) break;
  }
  hero->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) -= p3;
  timecooldown_passive3 = PassiveRestartTime(3);
}

// Once both partners are known the lookup is skipped. While either is missing both are looked up
// afresh, and one that is not found has its reference cleared.
void GunnerSkillTree::GetRefHero() {
  if (assasin && archer) return;
  Hero* a = hero->Teammate(HeroName::ASSASSIN);
  Hero* b = hero->Teammate(HeroName::ARCHER);
  assasin = a ? lb::Ref<Hero>(a) : lb::Ref<Hero>();
  archer = b ? lb::Ref<Hero>(b) : lb::Ref<Hero>();
}

// Adds v, which may be negative, to all three heroes and refreshes each one's base damage so the
// change shows. Callers check first that both partners are there, so the trio gains and loses the
// bonus together.
void GunnerSkillTree::ChangeTrio(float v) {
  for (Hero* h : {&hero.Get(), assasin.TryGet(), archer.TryGet()}) {
    if (!h) continue;
    h->SkillRef(InfoChange::INCREASE_DAMAGE_BASE) += v;
    h->RefreshDamageBaseInfo();
  }
}

// On an upgrade the bonus changes at once; otherwise it is left to the roster's add-hero actions,
// as the Assassin or the Archer may join later.
void GunnerSkillTree::UsingPassiveSkill4(TypeUsing type) {
  if (type == TypeUsing::UPGRADE) {
    UpgradePassiveSkill4();
    return;
  }
  if (HeroManager* roster = hero->roster.TryGet())
    roster->OtherAddHeroActions.push_back(
        GuardedAction([](SkillTree& t) { static_cast<GunnerSkillTree&>(t).ConstructorPassiveSkill4(); }));
  hero->RefreshDamageBaseInfo();
}

void GunnerSkillTree::UpgradePassiveSkill4() {
  GetRefHero();
  if (!assasin || !archer) {
    hero->RefreshDamageBaseInfo();
    return;
  }
  // Read before the steps because the callback sets isInit itself. If the trio already has 0.1 and
  // the new level gives 0.15, -0.1 and then 0.15 are applied; if it had nothing, only the 0.15 is.
  const bool given = isInit;
  StepPassiveStat(4, TypeUsing::UPGRADE, [this, given](float v) {
    // Only a bonus that was given is taken back.
    if (v < 0 && !given) return;
    ChangeTrio(v);
    isInit = true;
  });
}

void GunnerSkillTree::ConstructorPassiveSkill4() {
  // Runs as heroes join, so it must do nothing until both partners are there and nothing again
  // once the bonus is given.
  if (GetLevel(4) == 0 || isInit) return;
  GetRefHero();
  if (!assasin || !archer) return;
  ChangeTrio(PassiveValue(4));
  isInit = true;
}

DamageResult GunnerSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase;
  // Passive 5 counts only against a boss; for other enemies the extra term is 0.
  ApplyCommonCrit(r, enemy, true, enemy.IsBoss() ? PassiveValue(5) : 0);
  return r;
}

// Damage, duration and crit bonus are all fixed at the start of the cast, so changes during the
// waits do not touch it.
lb::Routine GunnerSkillTree::ActiveSkill() {
  hero->PlayAttackSound(Hero::HeroSoundType::ULTI);
  const BigNumber d = ActiveSkillDamage();
  const float pA = ActiveValue();
  // Outside a boss wave this is 0, and adding and removing it below changes nothing.
  const float bonus = FormulaSources::IsBossWave() && GetLevel(5) > 0 ? PassiveValue(5) : 0;
  hero->SkillRef(InfoChange::CRIT_CHANCE) += bonus;
  lb::Log::Info("Gunner crit chance " + std::to_string(hero->SkillStat(InfoChange::CRIT_CHANCE)));
  co_await WaitForSecondCache::GetWFSCache(kThrowDelay);
  if (lb::SceneObject* o = SkillObjects::Clone(activeSkill.skill.get(), 0, hero->GetWeaponPos()))
    if (auto* carrot = o->GetComponent<CarrotSkill>()) carrot->Setup(d, VectorDefault::CARROT_POS, hero->Links().liveEnemies);
  // The crit bonus began before the throw, so it lasts kThrowDelay plus pA seconds. This wait runs
  // even when no carrot could be made, so the bonus is still taken back.
  co_await WaitForSecondCache::GetWFSCache(pA);
  hero->SkillRef(InfoChange::CRIT_CHANCE) -= bonus;
  lb::Log::Info("Gunner crit chance " + std::to_string(hero->SkillStat(InfoChange::CRIT_CHANCE)));
}
