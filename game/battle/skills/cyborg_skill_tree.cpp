/*
 * Runs the Cyborg's passives and active skill. StartHook sets the first waits of passives 4 and 6,
 * CalculateTimeCooldown moves those timers, and UpdateHook starts the matching routine when one is
 * due. Each routine marks its timer as running before it first waits and restarts it at the end,
 * so it cannot overlap itself. The speed bonus shared with the Gunner is given from two places,
 * when a hero joins and when the passive is raised, and isInit keeps them from giving it twice.
 */
#include "game/battle/skills/cyborg_skill_tree.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/cyborg_skill_templates.h"
#include "game/battle/skills/skill_objects.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/routines/wait_for_second_cache.h"

CyborgSkillTree::CyborgSkillTree()
    : threeDirs{lb::Vec2{0.966f, 0.259f}, lb::Vec2{1, 0}, lb::Vec2{0.966f, -0.259f}},
      fourDirs{lb::Vec2{1, 0.41421357f}.Normalized(), lb::Vec2{1, 0.1316525f}.Normalized(),
               lb::Vec2{1, -0.1316525f}.Normalized(), lb::Vec2{1, -0.41421357f}.Normalized()},
      fiveDirs{lb::Vec2{1, 1}.Normalized(), lb::Vec2{1, 0.5f}.Normalized(), lb::Vec2{1, 0},
               lb::Vec2{1, -0.5f}.Normalized(), lb::Vec2{1, -1}.Normalized()} {}

// Any count other than 3 or 4 gets the five-way fan, so the caller must not index past kMaxArrows.
// The span views this tree's own arrays and is valid only while the tree lives.
std::span<const lb::Vec2> CyborgSkillTree::GetDirs(int bulletNumber) const {
  if (bulletNumber == 4) return fourDirs;
  if (bulletNumber == 3) return threeDirs;
  return fiveDirs;
}

// The first wait is random, anywhere from none to a full cooldown, so the two skills do not come
// at a fixed moment of the battle.
void CyborgSkillTree::StartHook() {
  timecooldown_passive4 = lb::Random::Range(0.0f, PassiveCooldown(4));
  timecooldown_passive6 = lb::Random::Range(0.0f, PassiveCooldown(6));
}

void CyborgSkillTree::CalculateTimeCooldown() {
  if (HeroIsDead()) return;
  CheckTimeCooldown(timecooldown_passive4);
  CheckTimeCooldown(timecooldown_passive6);
}

void CyborgSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  if (TimerDue(4, timecooldown_passive4)) StartRoutine(PassiveSkill4());
  if (TimerDue(6, timecooldown_passive6)) StartRoutine(PassiveSkill6());
}

void CyborgSkillTree::UsingPassiveSkill1(TypeUsing type) {
  StepPassiveStat(1, type, [this](float v) { hero->ChangeHeroHPBySkilltree(InfoChange::MAX_HP, v); });
}

void CyborgSkillTree::UsingPassiveSkill2(TypeUsing type) {
  StepPassiveStat(2, type, [this](float v) { hero->SkillRef(InfoChange::INCREASE_DAMAGE_BASE) += v; });
  hero->RefreshDamageBaseInfo();
}

// An upgrade changes the bonus at once. Otherwise the work is left to the roster's add-hero
// actions, since the Gunner may join after the Cyborg; without a roster nothing is hooked up.
void CyborgSkillTree::UsingPassiveSkill3(TypeUsing type) {
  if (type == TypeUsing::UPGRADE) {
    UpgradePassiveSkill3();
    return;
  }
  HeroManager* roster = hero->roster.TryGet();
  if (!roster) return;
  roster->OtherAddHeroActions.push_back(
      GuardedAction([](SkillTree& t) { static_cast<CyborgSkillTree&>(t).ConstructorPassiveSkill3(); }));
}

void CyborgSkillTree::ConstructorPassiveSkill3() {
  // The action can run again for later heroes; isInit stops a second bonus.
  if (GetLevel(3) == 0 || isInit) return;
  Hero* g = hero->Teammate(HeroName::GUNNER);
  if (!g) return;
  const float p3 = PassiveValue(3);
  g->ChangeHeroSpeedBySkilltree(p3);
  hero->ChangeHeroSpeedBySkilltree(p3);
  gunner = lb::Ref<Hero>(g);
  isInit = true;
}

// Swaps the old level's speed for the new one on both heroes. Levels count from 1 and pars from 0:
// on reaching level 3, pars[1] is taken back and pars[2] given. If the bonus had not been given
// before, only pars[2] is added.
void CyborgSkillTree::UpgradePassiveSkill3() {
  Hero* g = hero->Teammate(HeroName::GUNNER);
  gunner = g ? lb::Ref<Hero>(g) : lb::Ref<Hero>();
  if (!g) return;
  const Skill* skill = passiveSkill[2].skill.get();
  if (!skill) return;
  const int l = GetLevel(3);
  // Only a bonus that was given is taken back.
  if (isInit && l > 1) {
    const float old = skill->pars[static_cast<size_t>(l - 2)];
    g->ChangeHeroSpeedBySkilltree(-old);
    hero->ChangeHeroSpeedBySkilltree(-old);
  }
  if (l > 0) {
    const float now = skill->pars[static_cast<size_t>(l - 1)];
    g->ChangeHeroSpeedBySkilltree(now);
    hero->ChangeHeroSpeedBySkilltree(now);
    isInit = true;
  }
}

// Adds passive 5's entry for passive 4's level to passive 4's own value, then limits the sum. With
// 0.5 and 0.6 the sum of 1.1 becomes 0.9. A level beyond the table leaves passive 4's value alone.
float CyborgSkillTree::BombSlowRatio() const {
  const Skill* strength = passiveSkill[4].skill.get();
  const int l4 = GetLevel(4);
  float ratio = PassiveValue(4);
  if (strength && l4 > 0 && l4 <= static_cast<int>(strength->pars.size()))
    ratio += strength->pars[static_cast<size_t>(l4 - 1)];
  return std::clamp(ratio, 0.0f, kMaxSlowRatio);
}

lb::Routine CyborgSkillTree::PassiveSkill4() {
  if (GetLevel(4) == 0) co_return;
  Hero& h = hero.Get();
  if (h.state != Entity::EntityState::IDLE) {
    // Only a short delay is added here and below, not a whole cooldown, so the bomb comes soon
    // after the hero is free or has a target.
    timecooldown_passive4 += kBusyRetry;
    co_return;
  }
  const std::vector<Enemy*> enemies = h.Links().LiveEnemies();
  // A single flying enemy counts as no target, but two flyers, or a flyer beside a walker, are
  // enough for a throw.
  const bool loneFlyer = enemies.size() == 1 && enemies[0]->enemyData &&
                         enemies[0]->enemyData->GetEnemyMoveType() == EnemyMoveType::FLY;
  if (enemies.empty() || loneFlyer) {
    timecooldown_passive4 += kNoTargetRetry;
    co_return;
  }
  // Must be set before the wait below; otherwise UpdateHook could find the timer still due and
  // start a second throw during the clip.
  timecooldown_passive4 = kTimerRunning;
  h.StopSpawnBullet();
  const float length = h.SetStatePassive("passive");
  // Waits until one second before the clip's end: a clip of 1.6 s throws after 0.6 s. For a clip
  // shorter than a second, max turns the negative wait into 0.
  co_await WaitForSecondCache::GetWFSCache(std::max(0.0f, length - kThrowBeforeClipEnd));
  if (lb::SceneObject* o = SkillObjects::Clone(passiveSkill[3].skill.get(), 0, hero->GetWeaponPos())) {
    if (auto* bomb = o->GetComponent<BoomControl>()) {
      const float p4 = PassiveValue(4);
      // The one value p4 serves as damage factor, slow duration and stun duration, so changing it
      // moves all three.
      bomb->Setup(hero->dpsBase * BigNumber(p4), VectorDefault::BOOMB_POS, p4, BombSlowRatio(), BombStunChance(), p4,
                  hero->Links().liveEnemies);
    }
  }
  timecooldown_passive4 = PassiveRestartTime(4);
}

lb::Routine CyborgSkillTree::PassiveSkill6() {
  if (GetLevel(6) == 0) co_return;
  timecooldown_passive6 = kTimerRunning;
  // Read once, as this number is both the size of the bonus and its length in seconds.
  const float p6 = PassiveValue(6);
  HeroManager* roster = hero->roster.TryGet();
  lb::Ref<Hero> partner(roster ? roster->GetHeroLargestDPS(&hero.Get()) : nullptr);
  // Without a partner neither hero gets the bonus, yet the wait and the restart below still run,
  // so the timer is not left marked as running.
  if (Hero* p = partner.TryGet()) {
    hero->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) += p6;
    p->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) += p6;
    hero->AddIconEffect(GetSkillIconByIndex(6), p6);
    p->AddIconEffect(GetSkillIconByIndex(6), p6);
  }
  co_await WaitForSecondCache::GetWFSCache(p6);
  if (partner) {
    // The value given is the value taken back, whatever a raise did meanwhile.
    hero->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) -= p6;
    if (Hero* p = partner.TryGet()) p->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) -= p6;
  }
  timecooldown_passive6 = PassiveRestartTime(6);
}

DamageResult CyborgSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase;
  // A passive value of 0.2 turns 100 into 120 before the crit is applied.
  if (GetLevel(2) > 0) r.damage = r.damage + r.damage * BigNumber(PassiveValue(2));
  ApplyCommonCrit(r, enemy, true);
  return r;
}

lb::Routine CyborgSkillTree::ActiveSkill() {
  hero->PlayAttackSound(Hero::HeroSoundType::ULTI);
  co_await WaitForSecondCache::GetWFSCache(kCastDelay);
  const float pA = ActiveValue();
  // The fraction is dropped and the count capped to fit the fan: 4.7 gives 4 arrows, 7 gives 5.
  const int n = std::min(static_cast<int>(pA), kMaxArrows);
  if (n <= 0) co_return;
  const std::span<const lb::Vec2> dirs = GetDirs(n);
  // Priced once for the cast, so all arrows of a fan carry equal damage.
  const BigNumber d = ActiveSkillDamage();
  for (int i = 0; i < n; ++i) {
    lb::SceneObject* o = SkillObjects::Clone(activeSkill.skill.get(), 0, hero->GetWeaponPos());
    if (!o) break;
    if (auto* arrow = o->GetComponent<ArrowLight>()) {
      arrow->Setup(d);
      arrow->SetDir(dirs[static_cast<size_t>(i)]);
    }
  }
}
