/*
 * Times the Nun's cast and keeps her passive bonuses in step with the line-up. A cast sends one
 * angel per live enemy and ends there; the strikes and the heal come later, when the leading angel
 * goes through this tree. Bonuses are written through three ledgers, one for passives 4 and 5, one
 * for the prayer and one for revive time, so each group can be reverted without touching the
 * others. The isHave flags record which teammates are already counted, which lets the equip passes
 * run on events, on level changes and on updates without adding twice.
 */
#include "game/battle/skills/nun_skill_tree.h"

#include "engine/core/random.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/texts/text_damage.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/nun_skill_templates.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
// Without a roster the list is empty, so callers loop over nothing and need no check of their own.
std::vector<Hero*> OnField(const Hero& nun) {
  HeroManager* roster = nun.roster.TryGet();
  return roster ? roster->HeroesOnField() : std::vector<Hero*>{};
}

void Play(Sound sound) {
  if (auto sm = SoundManager::Instance()) sm->PlayOnShot(sound, 1);
}
}  // namespace

void NunSkillTree::StartHook() {
  onEquip_ = EventManager::AddListener(GameEvent::EQUIP_HERO, {this, &NunSkillTree::EquipHero});
  onUnequip_ = EventManager::AddListener(GameEvent::UNEQUIP_HERO, {this, &NunSkillTree::UnEquipHero});
}

void NunSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  // EQUIP_HERO comes before the new hero stands on the field (its template
  // still loads), so the count also follows the line-up as it is.
  if (GetLevel(4) > 0 || GetLevel(5) > 0) {
    EquipHero();
    UnEquipHero();
  }
}

// The flags must be cleared together with the presence ledger: if they stayed set after RevertAll,
// the next EquipHero would take Thor, Zeus or the Vampire as already counted and apply nothing.
void NunSkillTree::StoppedHook() {
  EndPrayer();
  presence_.RevertAll();
  revive_.RevertAll();
  isHaveThor = isHaveZeus = isHaveVampire = false;
  countedVampire_ = nullptr;
  passive6Value = 0;
}

// ---- Active skill ----

void NunSkillTree::UsingSkill() {
  Hero& h = hero.Get();
  h.StopSpawnBullet();
  h.TrySetLiveState(Entity::EntityState::USING_SKILL);
  StartRoutine(ActiveSkill());
  if (auto& cam = h.Links().activeSkillCam) cam(0, heroMesh);
}

lb::Routine NunSkillTree::ActiveSkill() {
  co_await WaitForSecondCache::GetWFSCache(0.2f);
  Play(Sound::NUN_ACTIVE_STEP1);
  co_await WaitForSecondCache::GetWFSCache(1.6f);
  // The enemies are listed after 0.2 + 1.6 = 1.8 s of waiting, so one that dies during the wind-up
  // gets no angel.
  Hero& h = hero.Get();
  const Skill* s = GetActiveSkill();
  lb::TemplatePtr tpl = s ? s->GetEffect(0) : nullptr;
  auto pool = PoolByID::Instance();
  angelsSent = 0;
  bool first = true;
  for (Enemy* e : h.Links().LiveEnemies()) {
    // With no template or pool no angel flies, but the cast still goes on to its second sound and
    // back to idle.
    if (!tpl || pool.IsEmpty()) break;
    const lb::Vec2 at{lb::Random::Range(-kAngelSpread, kAngelSpread), kAngelHeight};
    lb::SceneObject* angel = pool->GetClone(tpl, at, 0);
    lb::SceneObject* bar = e->Owner().Find("HealthBar");
    if (auto* c = angel->GetComponent<NunAngelController>()) {
      // Just one angel carries the damage flag. Each of its strikes already loops over all live
      // enemies, so a flag on every angel would multiply the damage by the number of enemies.
      c->SetTarget(bar ? *bar : e->Owner(), first, lb::Ref<NunSkillTree>(this));
      ++angelsSent;
    }
    first = false;
  }
  Play(Sound::NUN_ACTIVE_STEP2);
  StartRoutine(h.ResetToIdleAnim(0, true));
}

// Called per strike, after the cast routine may have ended, so the hero and the enemies are looked
// up afresh and either may be gone.
void NunSkillTree::DamageEnermyActiveSkill() {
  Hero* h = hero.TryGet();
  if (!h) return;
  const std::vector<Enemy*> enemies = h->Links().LiveEnemies();
  if (enemies.empty()) return;
  const BigNumber pA(ActiveValue());
  if (FormulaSources::IsBossWave()) {
    const BigNumber d = CalculatorDamageRuntime(*enemies.front()).damage;
    // In a boss wave half of the active value counts and the sum is split over the three turns:
    // with d = 90 and pA = 2 a strike is (90 + 90) / 3 = 60, or 180 in all. Outside boss waves
    // each strike deals the full d + d * pA, here 270.
    const BigNumber strike = (d + d * pA / BigNumber(2)) / BigNumber(3);
    for (Enemy* e : enemies) e->DamagedAction(strike, TypyTextDamage::NORMAL);
    return;
  }
  for (Enemy* e : enemies) {
    const BigNumber d = CalculatorDamageRuntime(*enemies.front()).damage;
    e->DamagedAction(d + d * pA, TypyTextDamage::NORMAL);
  }
}

void NunSkillTree::RestoreHpWhenActiveSkill() {
  Hero* nun = hero.TryGet();
  if (!nun || GetLevel(1) == 0) return;
  // The two shares add up: 0.2 from passive 1 and 0.1 from passive 3 restore 300 to a hero with
  // 1000 base health. Without passive 1 there is no heal, even if passive 3 is set.
  const BigNumber share(PassiveValue(1) + increaseRecoveryHPByPassive3);
  for (Hero* h : OnField(*nun))
    if (h != nun) h->RestoreHealth(h->GetHealthBase() * share);
}

DamageResult NunSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase + hero->dpsBase * BigNumber(1);
  float c = hero->ItemEff(ItemAffect::CRIT_DAMAGE) + FormulaSources::Artifact().hero_crit_damage;
  c += enemy.IsBoss() ? hero->ItemEff(ItemAffect::CRIT_DAMAGE_WITH_BOSS) : hero->SkillStat(InfoChange::CRIT_DAMAGE);
  if (GetLevel(1) > 0) c += PassiveValue(1);
  // c is a fraction turned into a whole percentage, with the rest cut off: 0.257 is tested as 25
  // out of 100.
  r.isCrit = StaticVariable::CheckRandom(static_cast<int>(c * 100), 100);
  return r;
}

// ---- Passives ----

void NunSkillTree::UsingPassiveSkill2(TypeUsing type) {
  if (type != TypeUsing::USING || GetLevel(2) == 0) return;
  Hero* nun = hero.TryGet();
  if (!nun) return;
  // A second prayer within the ten seconds replaces the first instead of
  // raising the raised values again.
  StopRoutine(prayerEnd_);
  EndPrayer();
  // The raise goes into the heroes' skill-tree stats, not into their stored
  // equipment: it adds up with the Monk's link boost and ends on its own.
  const float p2 = PassiveValue(2);
  for (Hero* h : OnField(*nun)) {
    if (h == nun) continue;
    // The raise is a share of what the hero's own items give: an item effect of 0.5 with p2 = 0.2
    // adds 0.1. Heroes without that effect get no ledger entry.
    if (const float v = h->ItemEff(ItemAffect::ATTACK_SPEED) * p2; v != 0) {
      prayer_.Apply(*h, InfoChange::ATTACK_SPEED, v);
      h->RefreshSpeedHero();
    }
    if (const float v = h->ItemEff(ItemAffect::ADD_DMG) * p2; v != 0) {
      prayer_.Apply(*h, InfoChange::INCREASE_DAMAGE_BASE, v);
      h->RefreshDamageBaseInfo();
    }
  }
  // The handle is kept so that the next prayer can stop this timer. Otherwise a prayer renewed
  // after 6 s would be ended by the old timer 4 s later instead of lasting its own ten.
  prayerEnd_ = StartRoutine(RestorePassiveSkill2());
}

void NunSkillTree::EndPrayer() {
  if (prayer_.Empty()) return;
  // Revert first, then refresh, so the heroes' speed and damage are worked out from stats without
  // the raise. The early return above spares the refresh when no prayer is running.
  prayer_.RevertAll();
  if (Hero* nun = hero.TryGet())
    for (Hero* h : OnField(*nun)) {
      h->RefreshSpeedHero();
      h->RefreshDamageBaseInfo();
    }
}

lb::Routine NunSkillTree::RestorePassiveSkill2() {
  co_await WaitForSecondCache::GetWFSCache(kPrayerSeconds);
  EndPrayer();
}

// Assigned, not added, so repeated calls leave the share at 0.1.
void NunSkillTree::UsingPassiveSkill3(TypeUsing) { increaseRecoveryHPByPassive3 = kMercyShare; }

void NunSkillTree::UsingPassiveSkill4(TypeUsing) {
  EquipHero();
  UnEquipHero();
}

void NunSkillTree::UsingPassiveSkill5(TypeUsing) {
  EquipHero();
  UnEquipHero();
}

// Counts arrivals. Each flag flips once per arrival, so x holds just the new share: Thor and Zeus
// found in the same call give 0.4, Zeus joining later gives another 0.2.
void NunSkillTree::EquipHero() {
  Hero* nun = hero.TryGet();
  if (!nun) return;
  if (GetLevel(4) > 0) {
    float x = 0;
    if (!isHaveThor && nun->Teammate(HeroName::THOR)) {
      isHaveThor = true;
      x += kStormKinShare;
    }
    if (!isHaveZeus && nun->Teammate(HeroName::ZEUS)) {
      isHaveZeus = true;
      x += kStormKinShare;
    }
    if (x != 0) {
      presence_.Apply(*nun, InfoChange::INCREASE_DAMAGE_RUNTIME, x);
      presence_.Apply(*nun, InfoChange::MAX_HP, x);
    }
  }
  if (GetLevel(5) > 0 && !isHaveVampire) {
    if (Hero* vampire = nun->Teammate(HeroName::VAMPIRE)) {
      isHaveVampire = true;
      // The counted object is remembered because Teammate may no longer find it once the Vampire
      // is taken off, while its penalty still has to be lifted.
      countedVampire_ = lb::Ref<Hero>(vampire);
      presence_.Apply(*nun, InfoChange::INCREASE_DAMAGE_RUNTIME, -kNightsBaneShare);
      presence_.Apply(*vampire, InfoChange::INCREASE_DAMAGE_RUNTIME, -kNightsBaneShare);
    }
  }
}

// Counts departures, the mirror of EquipHero. The opposite share goes into the same ledger, so its
// net entry returns to zero and a later RevertAll does not take the bonus off a second time.
void NunSkillTree::UnEquipHero() {
  Hero* nun = hero.TryGet();
  if (!nun) return;
  if (GetLevel(4) > 0) {
    float x = 0;
    if (isHaveThor && !nun->Teammate(HeroName::THOR)) {
      isHaveThor = false;
      x -= kStormKinShare;
    }
    if (isHaveZeus && !nun->Teammate(HeroName::ZEUS)) {
      isHaveZeus = false;
      x -= kStormKinShare;
    }
    if (x != 0) {
      presence_.Apply(*nun, InfoChange::INCREASE_DAMAGE_RUNTIME, x);
      presence_.Apply(*nun, InfoChange::MAX_HP, x);
    }
  }
  if (GetLevel(5) > 0 && isHaveVampire && !nun->Teammate(HeroName::VAMPIRE)) {
    isHaveVampire = false;
    presence_.Apply(*nun, InfoChange::INCREASE_DAMAGE_RUNTIME, kNightsBaneShare);
    // A Vampire object still about (taken off, not yet destroyed) gets its
    // share back too.
    if (Hero* v = countedVampire_.TryGet()) presence_.Revert(*v);
    countedVampire_ = nullptr;
  }
}

void NunSkillTree::UsingPassiveSkill6(TypeUsing type) {
  const int l = GetLevel(6);
  if (l == 0) return;
  const Skill* s = GetSkillDataByIndex(6);
  if (!s) return;
  const float now = s->pars[static_cast<size_t>(l - 1)];
  // A raise adds just the rise over the previous level: with values 5 and 8, reaching level 2
  // applies 3 on top of the 5 already in the ledger.
  const float a = type == TypeUsing::UPGRADE && l > 1 ? now - s->pars[static_cast<size_t>(l - 2)] : now;
  Hero* nun = hero.TryGet();
  if (!nun) return;
  // This holds the last step applied, not the total; ReviveTaken reads the total from the ledger.
  passive6Value = a;
  // A restart of the Nun (a new object, a raise) starts from what the
  // ledger holds, so the bonus never piles up on heroes that stayed.
  if (type == TypeUsing::USING) revive_.RevertAll();
  for (Hero* h : OnField(*nun)) revive_.Apply(*h, InfoChange::TIME_REVIVE, -a);
}
