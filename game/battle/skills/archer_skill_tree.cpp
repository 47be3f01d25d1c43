/*
 * Runs the Archer's passives on timers and the active skill as a routine. CalculateTimeCooldown
 * passes the five timers to CheckTimeCooldown, UpdateHook starts whatever Due reports, and a
 * passive with a lasting effect holds its timer at kTimerRunning until its next cooldown is set.
 * Boosts such as passive 6 and the active skill change shared stats on the hero, wait, and then
 * take the change back, so those routines have to reach their end. Passive 5 has no timer: it is a
 * lasting speed bonus, swapped on upgrade.
 */
#include "game/battle/skills/archer_skill_tree.h"

#include <cstdio>

#include "engine/core/random.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/skills/slow_speed_region.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
constexpr lb::Vec2 kVolleyOffset{0.15f, 0.5f};
constexpr lb::Vec2 kFloorOnePos{1.6f, -0.6f};
constexpr int kFloorOne = 1;

// Gives null when the skill, its effect or the pool is missing, so a skill without art still runs
// its other steps. A null `at` leaves the placing to the template.
lb::SceneObject* Clone(const Skill* skill, int effect, const lb::Vec2* at) {
  if (!skill) return nullptr;
  lb::TemplatePtr tpl = skill->GetEffect(effect);
  auto pool = PoolByID::Instance();
  if (!tpl || !pool) return nullptr;
  return at ? pool->GetClone(tpl, *at, 0) : pool->GetClone(tpl);
}

std::string Format2(const char* fmt, float a, float b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, static_cast<double>(a), static_cast<double>(b));
  return buf;
}
}  // namespace

// Null for 5, which has no timer, and for unknown numbers. The callers dereference the result
// unchecked, so they must pass 1, 2, 3, 4 or 6.
float* ArcherSkillTree::TimerOf(int passive) {
  switch (passive) {
    case 1: return &timecooldown_passive1;
    case 2: return &timecooldown_passive2;
    case 3: return &timecooldown_passive3;
    case 4: return &timecooldown_passive4;
    case 6: return &timecooldown_passive6;
    default: return nullptr;
  }
}

void ArcherSkillTree::EndEffect(int passive) { *TimerOf(passive) = PassiveRestartTime(passive); }

// The running mark gets a test of its own, so an effect still in progress is not started twice,
// even if the mark itself is <= 0.
bool ArcherSkillTree::Due(int passive) {
  const float t = *TimerOf(passive);
  return GetLevel(passive) > 0 && t <= 0 && t != kTimerRunning;
}

void ArcherSkillTree::StartHook() {
  // A random start within each cooldown keeps the passives from all coming due together.
  for (int n : {1, 2, 3, 4, 6}) *TimerOf(n) = lb::Random::Range(0.0f, PassiveCooldown(n));
}

void ArcherSkillTree::CalculateTimeCooldown() {
  if (HeroIsDead()) return;
  for (int n : {1, 2, 3, 4, 6}) CheckTimeCooldown(*TimerOf(n));
}

void ArcherSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  if (HeroIsDead()) return;
  if (auto gm = GameManager::Instance(); gm && gm->state == GameState::PRESTIGE) return;
  if (Due(1)) PassiveSkill1();
  if (Due(2)) StartRoutine(PassiveSkill2());
  if (Due(3)) StartRoutine(PassiveSkill3());
  if (Due(4)) StartRoutine(PassiveSkill4());
  if (Due(6)) StartRoutine(PassiveSkill6());
}

void ArcherSkillTree::PassiveSkill1() {
  if (GetLevel(1) == 0) return;
  timecooldown_passive1 = PassiveRestartTime(1);
  Hero& h = hero.Get();
  h.AddEffectToList(EffectAttachOnBullet(EffectAttach::ADD_DAMAGE_BY_HEALTH, PassiveValue(1), 0, 1));
  h.effNeedRemove = EffectAttach::ADD_DAMAGE_BY_HEALTH;
}

lb::Routine ArcherSkillTree::PassiveSkill2() {
  if (GetLevel(2) == 0) co_return;
  Hero& h = hero.Get();
  if (h.state == Entity::EntityState::DIE) {
    EndEffect(2);
    co_return;
  }
  const RosterLinks& links = h.Links();
  const std::vector<Enemy*> enemies = links.LiveEnemies();
  const bool loneFlyer = enemies.size() == 1 && enemies[0]->enemyData &&
                         enemies[0]->enemyData->GetEnemyMoveType() == EnemyMoveType::FLY;
  // Tries again shortly instead of waiting out a whole cooldown: a timer at -0.02 becomes 0.08. A
  // flyer holds the area back only when it is the single live enemy; two flyers let it through.
  if (h.state != Entity::EntityState::IDLE || !links.HaveEnemy() || loneFlyer) {
    timecooldown_passive2 += kRetryDelay;
    co_return;
  }
  // Set before the wait, or UpdateHook would start the passive again while the animation plays.
  timecooldown_passive2 = kTimerRunning;
  h.StopSpawnBullet();
  const float length = h.SetStatePassive("passive");
  co_await WaitForSecondCache::GetWFSCache(length);
  const lb::Vec2 at = kFloorOnePos;
  if (lb::SceneObject* area = Clone(passiveSkill[1].skill.get(), 0, &at)) {
    if (auto* region = area->GetComponent<SlowSpeedRegion>()) {
      // One value fills both leading arguments and scales the damage: 3 gives 3, 3 and three times
      // dpsBase.
      const float p2 = PassiveValue(2);
      region->Setup(p2, p2, hero->dpsBase * BigNumber(p2), kFloorOne);
    }
  }
  EndEffect(2);
}

lb::Routine ArcherSkillTree::PassiveSkill3() {
  if (GetLevel(3) == 0) co_return;
  timecooldown_passive3 = kTimerRunning;
  const float p3 = PassiveValue(3);
  hero->AddIconEffect(GetSkillIconByIndex(3), p3);
  hero->SkillRef(InfoChange::TARGET_COUNT) += 2;
  co_await WaitForSecondCache::GetWFSCache(p3);
  hero->SkillRef(InfoChange::TARGET_COUNT) = 0;
  EndEffect(3);
}

lb::Routine ArcherSkillTree::PassiveSkill4() {
  return TimedStatBoost(4, timecooldown_passive4, InfoChange::STEAL_CHANCE);
}

lb::Routine ArcherSkillTree::PassiveSkill6() {
  timecooldown_passive6 = kTimerRunning;
  const float p6 = PassiveValue(6);
  hero->AddIconEffect(GetSkillIconByIndex(6), p6);
  hero->ChangeHeroCritBySkillTree(InfoChange::CRIT_DAMAGE, p6);
  co_await WaitForSecondCache::GetWFSCache(p6);
  // Read again: a raise during the effect takes back the new level's value.
  hero->ChangeHeroCritBySkillTree(InfoChange::CRIT_DAMAGE, -PassiveValue(6));
  EndEffect(6);
}

void ArcherSkillTree::PassiveSkill5() {
  const int l = GetLevel(5);
  if (l > 0) hero->ChangeHeroSpeedBySkilltree(passiveSkill[4].skill->pars[static_cast<size_t>(l - 1)]);
}

// Expects the level to be raised already: on reaching level 3 it takes back pars[1], the level 2
// value, and PassiveSkill5 then adds pars[2]. At level 1 there is nothing to take back.
void ArcherSkillTree::RevokePassiveSkill5() {
  const int l = GetLevel(5);
  if (l > 1) hero->ChangeHeroSpeedBySkilltree(-passiveSkill[4].skill->pars[static_cast<size_t>(l - 2)]);
}

void ArcherSkillTree::UsingPassiveSkill5(TypeUsing type) {
  if (!passiveSkill[4].skill) return;
  if (type == TypeUsing::UPGRADE) RevokePassiveSkill5();
  PassiveSkill5();
}

lb::Routine ArcherSkillTree::ActiveSkill() {
  DuckSound(kVolume);
  co_await WaitForSecondCache::WAIT_TIME_TWO;
  Hero& h = hero.Get();
  h.PlayAttackSound(Hero::HeroSoundType::ULTI);
  // The hero can fall during the wait; the ducked sound has to be restored on this way out too.
  if (h.state == Entity::EntityState::DIE) {
    RestoreSound();
    co_return;
  }
  const lb::Vec2 volleyAt = h.GetWeaponPos() + kVolleyOffset;
  Clone(activeSkill.skill.get(), 0, &volleyAt);
  co_await WaitForSecondCache::GetWFSCache(0.3f);
  if (auto sm = SoundManager::Instance()) StartRoutine(sm->PlayOnShotCustom(Sound::ARCHER_UNTILL_MID, 1, 0.15f, 2));
  Clone(activeSkill.skill.get(), 1, nullptr);
  StartRoutine(FrezzeEnemy());
  // Both the size of the raise and its duration. The kept copy makes the later subtraction match
  // even if the level changes meanwhile, and other raises of the same stat stay in place.
  const float v = ActiveValue();
  dataCurrentDmg = Format2("ratioDamageChange %g timer %g", v, v);
  h.SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) += v;
  h.RefreshHeroDamage();
  co_await WaitForSecondCache::GetWFSCache(v);
  h.SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) -= v;
  h.RefreshHeroDamage();
  RestoreSound();
}

lb::Routine ArcherSkillTree::FrezzeEnemy() {
  co_await WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE;
  // Looked up again after the wait, as the hero may be gone by then.
  Hero* h = hero.TryGet();
  if (!h) co_return;
  for (Enemy* e : h->Links().LiveEnemies()) {
    if (e->state == Entity::EntityState::DIE) continue;
    if (!(e->Owner().Position().x < DefaultValue::X_POS_SCREEN_OVERFLOW)) continue;
    e->CreateAEffect(BigNumber(0), EffectAttach::FREEZE, {kFreezeSeconds});
  }
}

DamageResult ArcherSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase;
  ApplyCommonCrit(r, enemy, true);
  return r;
}
