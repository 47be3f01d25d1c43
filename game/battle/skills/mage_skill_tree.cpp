/*
 * Runs the Mage's timed passives and casts his fire ball. StartHook gives each timer a random
 * first wait, CalculateTimeCooldown counts the timers down, and UpdateHook starts the passives
 * that Due reports. A passive that lasts holds its timer at kTimerRunning until it is over and
 * only then sets the next cooldown. The effects on the team go through the hero's roster, which is
 * looked up anew for each use because it may be gone.
 */
#include "game/battle/skills/mage_skill_tree.h"

#include <cstdio>

#include "engine/core/random.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/mage_skill_templates.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/routines/wait_for_second_cache.h"

// Only 1, 2, 3 and 6 have a timer. Due and the loops below use the pointer without a test, so
// another timed passive needs a case here as well as a place in those loops and in UpdateHook.
float* MageSkillTree::TimerOf(int passive) {
  switch (passive) {
    case 1: return &timecooldown_passive1;
    case 2: return &timecooldown_passive2;
    case 3: return &timecooldown_passive3;
    case 6: return &timecooldown_passive6;
    default: return nullptr;
  }
}

bool MageSkillTree::Due(int passive) {
  const float t = *TimerOf(passive);
  // The exact comparison with kTimerRunning keeps a passive that is still under way from being
  // started a second time.
  return GetLevel(passive) > 0 && t <= 0 && t != kTimerRunning;
}

void MageSkillTree::StartHook() {
  // The random start lets the passives come due at different moments instead of all after one full
  // cooldown.
  for (int n : {1, 2, 3, 6}) *TimerOf(n) = lb::Random::Range(0.0f, PassiveCooldown(n));
}

void MageSkillTree::CalculateTimeCooldown() {
  if (HeroIsDead()) return;
  for (int n : {1, 2, 3, 6}) CheckTimeCooldown(*TimerOf(n));
}

void MageSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  if (Due(1)) StartRoutine(PassiveSkill1());
  if (Due(2)) PassiveSkill2();
  if (Due(3)) StartRoutine(PassiveSkill3());
  if (Due(6)) StartRoutine(PassiveSkill6());
}

void MageSkillTree::StoppedHook() {
  if (!surgeRunning_) return;
  // Clearing the flag first makes sure that the surge is taken back once, either here or at the
  // end of PassiveSkill1.
  surgeRunning_ = false;
  if (Hero* h = hero.TryGet())
    if (HeroManager* roster = h->roster.TryGet())
      roster->MagePassiveSkill1(surgePayload_, 0, nullptr, surgeValue_, false);
}

EffectAttachOnBullet MageSkillTree::Passive1Payload() const {
  const float p1 = PassiveValue(1);
  // Passive 4 acts only through this sum: with 0.2 from it and 3 from passive 1, the first number
  // is 3.2 and the other two stay 3.
  return EffectAttachOnBullet(EffectAttach::SLOW, PassiveValue(4) + p1, p1, p1);
}

lb::Routine MageSkillTree::PassiveSkill1() {
  if (GetLevel(1) == 0) co_return;
  timecooldown_passive1 = kTimerRunning;
  // The value is read once and serves as strength and as seconds. A level gained during the wait
  // therefore changes neither the running surge nor the amount taken back.
  const float p1 = PassiveValue(1);
  HeroManager* roster = hero->roster.TryGet();
  if (roster) {
    surgePayload_ = Passive1Payload();
    surgeValue_ = p1;
    surgeRunning_ = true;
    roster->MagePassiveSkill1(surgePayload_, p1, GetSkillIconByIndex(1), p1, true);
  }
  co_await WaitForSecondCache::GetWFSCache(p1);
  // The flag is down if StoppedHook has already taken the surge back.
  if (surgeRunning_) {
    surgeRunning_ = false;
    if (HeroManager* r = hero->roster.TryGet()) r->MagePassiveSkill1(surgePayload_, p1, GetSkillIconByIndex(1), p1, false);
  }
  timecooldown_passive1 = PassiveRestartTime(1);
}

void MageSkillTree::PassiveSkill2() {
  if (GetLevel(2) == 0) return;
  if (HeroManager* roster = hero->roster.TryGet()) {
    const Skill* s = GetSkillDataByIndex(2);
    const float p5 = PassiveValue(5);
    // Passive 5 rides along with the heal: its value and level go to the roster in the same call.
    roster->MagePassiveSkill2(s ? s->GetEffect(0) : nullptr, GetSkillIconByIndex(5), PassiveValue(2), p5, p5,
                              GetLevel(5));
  }
  timecooldown_passive2 = PassiveRestartTime(2);
}

lb::Routine MageSkillTree::PassiveSkill3() {
  if (GetLevel(3) == 0) co_return;
  timecooldown_passive3 = kTimerRunning;
  const float p3 = PassiveValue(3);
  if (HeroManager* roster = hero->roster.TryGet()) roster->MagePassiveSkill3(GetSkillIconByIndex(3), p3, p3);
  // The wait only delays the cooldown until the surge is over; nothing is taken back here.
  co_await WaitForSecondCache::GetWFSCache(p3);
  timecooldown_passive3 = PassiveRestartTime(3);
}

lb::Routine MageSkillTree::PassiveSkill6() {
  if (GetLevel(6) == 0) co_return;
  timecooldown_passive6 = kTimerRunning;
  co_await lb::NextFrame();
  HeroManager* roster = hero->roster.TryGet();
  int pair = 0;
  if (roster)
    for (const lb::Ref<Hero>& r : roster->heroALiveList)
      if (Hero* h = r.TryGet(); h && (h->Kind() == HeroName::SUMMONER || h->Kind() == HeroName::CYBORG)) ++pair;
  // The chance is rolled only when the Summoner and the Cyborg are both on the alive list. A count
  // of 2 also proves that roster is not null, which the loop below relies on.
  if (pair == 2 && MathExtensions::RandomProbability(PassiveValue(6))) {
    const Skill* s = GetSkillDataByIndex(6);
    lb::TemplatePtr tpl = s ? s->GetEffect(0) : nullptr;
    auto pool = PoolByID::Instance();
    for (const lb::Ref<Hero>& r : roster->heroALiveList) {
      Hero* h = r.TryGet();
      if (!h || h->state == Entity::EntityState::DIE) continue;
      const HeroName k = h->Kind();
      if (k != HeroName::CYBORG && k != HeroName::SUMMONER && k != HeroName::MAGE) continue;
      if (tpl && !pool.IsEmpty()) pool->GetClone(tpl, h->Owner().Position() + kTrioOffset, 0);
    }
  }
  // The cooldown starts again even when the pair was incomplete or the roll failed.
  timecooldown_passive6 = PassiveRestartTime(6);
}

lb::Routine MageSkillTree::ActiveSkill() {
  Hero& h = hero.Get();
  h.PlayAttackSound(Hero::HeroSoundType::ULTI);
  co_await WaitForSecondCache::GetWFSCache(kCastDelay);
  // The Mage may have died during the cast delay; then no ball appears.
  if (h.state == Entity::EntityState::DIE) co_return;
  const Skill* s = GetActiveSkill();
  lb::TemplatePtr tpl = s ? s->GetEffect(0) : nullptr;
  if (!tpl) co_return;
  lb::SceneObject* obj = tpl->Instantiate(nullptr);
  // The position has to be set before Launch, which starts the first leg from it.
  obj->SetPosition(h.GetWeaponPos());
  obj->SetRotation(0);
  const float artifact = 1 + FormulaSources::Artifact().hero_active_skill;
  lastFireBall = lb::Ref<lb::SceneObject>(obj);
  if (auto* ball = obj->GetComponent<FireBall>())
    ball->Launch(hero, GetLevel(0) * kLegsPerLevel, h.dpsBase * BigNumber(kFireBallRatio) * BigNumber(artifact));
  char buf[160];
  std::snprintf(buf, sizeof buf, "Damage Runtime %s Ratio Active Skill %g Atifact %g", h.dpsBase.ToString().c_str(),
                static_cast<double>(kFireBallRatio), static_cast<double>(artifact));
  dataCurrentDmg = buf;
}

DamageResult MageSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase;
  const float inc = hero->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME);
  if (inc > 0) r.damage = r.damage + r.damage * BigNumber(inc);
  // The crit comes last, so it works on the raised damage: 100 with an increase of 0.3 goes in as
  // 130.
  ApplyCommonCrit(r, enemy, false);
  return r;
}
