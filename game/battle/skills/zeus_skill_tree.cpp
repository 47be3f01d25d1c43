/*
 * Works out Zeus's damage, keeps his shield's cooldown and passes stat changes to the hero, while
 * a separate figure carries the thunder. A cast fixes the damage at launch but hands the figure a
 * callback for its targets, so the list of enemies is fetched only when the thunder falls. The
 * figure then runs on its own clock: SkillAttack times the stages and OnUpdate moves it. Meanwhile
 * the tree waits about as long before adding the speed bonus, and speedBonusOn_ keeps that bonus
 * from being added twice.
 */
#include "game/battle/skills/zeus_skill_tree.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/battle/effects/shields.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/passive_step.h"
#include "game/battle/skills/thor_skill_tree.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

// ---- ZeusSkillTree ----

void ZeusSkillTree::StartHook() { timecooldown_passive1 = lb::Random::Range(0.0f, PassiveCooldown(1)); }

// The shield's cooldown stands still while Zeus is dead.
void ZeusSkillTree::CalculateTimeCooldown() {
  if (HeroIsDead()) return;
  CheckTimeCooldown(timecooldown_passive1);
}

// This relies on PassiveSkill1 setting the cooldown again; otherwise a new shield would appear
// every frame.
void ZeusSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  if (GetLevel(1) > 0 && timecooldown_passive1 <= 0 && !HeroIsDead()) PassiveSkill1();
}

void ZeusSkillTree::OnHide() {
  // The routine that takes the bonus back stops with the tree.
  if (speedBonusOn_) {
    // Clearing the flag together with the bonus lets a later cast add it again. The hero may
    // already be gone here, hence TryGet.
    speedBonusOn_ = false;
    if (Hero* h = hero.TryGet()) h->ChangeHeroSpeedBySkilltree(-kSpeedAfterActive);
  }
  routineSkill2 = {};
  SkillTree::OnHide();
}

void ZeusSkillTree::PassiveSkill1() {
  // Set before the template check, so a missing effect waits for the next cooldown instead of
  // being looked up every frame.
  timecooldown_passive1 = PassiveRestartTime(1);
  const Skill* skill = GetSkillDataByIndex(1);
  lb::TemplatePtr tpl = skill ? skill->GetEffect(0) : nullptr;
  if (!tpl) return;
  lb::SceneObject* shield = tpl->Instantiate(nullptr);
  shield->SetPosition(Owner().Position() + kShieldOffset);
  if (auto* life = shield->GetComponent<DestroyAfterTimeControl>()) life->SetupTimeDestroy(kShieldSeconds);
  if (auto* zeus = shield->GetComponent<ShieldZeus>()) zeus->SetReduceDamage(PassiveValue(1));
}

// Without a hero, a Thor on the team or a tree of Thor's type, the factor is 1 and leaves the
// damage as it is.
float ZeusSkillTree::ThorFactor() const {
  const Hero* h = hero.TryGet();
  const Hero* thor = h ? h->Teammate(HeroName::THOR) : nullptr;
  const auto* tree = thor ? dynamic_cast<const ThorSkillTree*>(thor->skillTree.TryGet()) : nullptr;
  return tree ? tree->GetParamPassiveSkill3() : 1;
}

// The factors multiply: a base of 100, an active value of 5, an artifact bonus of 0.2 and a Thor
// factor of 2 give 100 * 5 * 1.2 * 2 = 1200.
BigNumber ZeusSkillTree::ActiveDamage() const {
  return hero->dpsBase * BigNumber(ActiveValue()) * BigNumber(1 + FormulaSources::Artifact().hero_active_skill) *
         BigNumber(ThorFactor());
}

lb::Routine ZeusSkillTree::ActiveSkill() {
  Hero& h = hero.Get();
  // A zero position counts as not set.
  if (posZeusActive == lb::Vec2{}) posZeusActive = kFigureStart;
  h.PlayAttackSound(Hero::HeroSoundType::ULTI);
  const Skill* skill = GetActiveSkill();
  lb::TemplatePtr tpl = skill ? skill->GetEffect(0) : nullptr;
  auto pool = PoolByID::Instance();
  if (tpl && pool) {
    if (auto* figure = pool->GetClone<ZeusActiveSkill>(tpl, posZeusActive, 0)) {
      figure->Setup(ActiveDamage());
      // The figure may outlast its caster, so it holds a Ref and gets an empty list once the hero
      // is gone.
      lb::Ref<Hero> caster(&h);
      figure->enemies = [caster] {
        Hero* c = caster.TryGet();
        return c ? c->Links().LiveEnemies() : std::vector<Enemy*>{};
      };
    }
  }
  // The wait runs even when no figure was made, so passive 2 does not depend on the effect.
  co_await WaitForSecondCache::GetWFSCache(kPassive2After);
  PassiveSkill2();
}

void ZeusSkillTree::PassiveSkill2() {
  if (GetLevel(2) == 0) return;
  // Stopping the old routine also skips its last lines, so the bonus stays on and the new routine
  // alone takes it back.
  if (routineSkill2.State()) StopRoutine(routineSkill2);
  routineSkill2 = StartRoutine(CorotinePassiveSkill2(PassiveValue(2)));
}

lb::Routine ZeusSkillTree::CorotinePassiveSkill2(float seconds) {
  // A cast while the bonus runs only starts its time again.
  if (!speedBonusOn_) {
    speedBonusOn_ = true;
    hero->ChangeHeroSpeedBySkilltree(kSpeedAfterActive);
  }
  co_await WaitForSecondCache::GetWFSCache(seconds);
  speedBonusOn_ = false;
  hero->ChangeHeroSpeedBySkilltree(-kSpeedAfterActive);
}

DamageResult ZeusSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  // The finishing blow is rolled first and returns at once, so the bonuses and the common crit
  // below do not touch it. A passive value of 0.25 becomes 25 chances in 100.
  if (GetLevel(3) > 0 && !enemy.IsBoss() &&
      StaticVariable::CheckRandom(static_cast<int>(PassiveValue(3) * 100), 100)) {
    r.damage = enemy.GetHealthCurrent() + BigNumber(10);
    r.isCrit = true;
    return r;
  }
  const BigNumber base = hero->dpsBase;
  BigNumber d = base;
  // Both bonuses are reckoned from the plain base and count from level 2. With base 100, passive 4
  // at 2 and passive 6 at 0.5: 100 * 3 = 300, plus 50 makes 350, and a crit doubles it to 700.
  if (GetLevel(4) >= 2) d = base * BigNumber(static_cast<int>(PassiveValue(4)) + 1);
  if (GetLevel(6) >= 2) d = d + base * BigNumber(PassiveValue(6));
  if (RollCommonCrit(enemy, false)) {
    d = d * 2;
    r.isCrit = true;
  }
  r.damage = d;
  return r;
}

// A step of zero means there is nothing to hand to the hero; passives 4 to 6 follow the same
// pattern.
void ZeusSkillTree::UsingPassiveSkill3(TypeUsing type) {
  if (const float v = PassiveStep(*this, 3, type)) hero->ChangeHeroOneShotBySkillTree(InfoChange::ONE_SHOT, v);
}

void ZeusSkillTree::UsingPassiveSkill4(TypeUsing type) {
  const float v = PassiveStep(*this, 4, type);
  if (v == 0) return;
  Hero& h = hero.Get();
  h.ChangeHeroDamageBySkilltree(InfoChange::INCREASE_DAMAGE_BASE, v);
  h.ChangeHeroHPBySkilltree(InfoChange::MAX_HP, v);
  h.ChangeHeroSpeedBySkilltree(v);
}

void ZeusSkillTree::UsingPassiveSkill5(TypeUsing type) {
  if (const float v = PassiveStep(*this, 5, type)) hero->ChangeHeroHPBySkilltree(InfoChange::MAX_HP, v);
}

void ZeusSkillTree::UsingPassiveSkill6(TypeUsing type) {
  if (const float v = PassiveStep(*this, 6, type))
    hero->ChangeHeroDamageBySkilltree(InfoChange::INCREASE_DAMAGE_BASE, v);
}

// ---- ZeusActiveSkill ----

float ZeusActiveSkill::SetAnimationToSkeleton(STAGE stage) {
  if (lb::SceneObject* fly = flyPose.TryGet()) fly->SetActive(stage == STAGE::Fly);
  if (lb::SceneObject* strike = thunderPose.TryGet()) strike->SetActive(stage == STAGE::thuder);
  return stage == STAGE::Fly ? kStrikeWait : kThunderWait;
}

void ZeusActiveSkill::OnShow() {
  _fromPos = Owner().Position();
  if (_targetPos == lb::Vec2{}) _targetPos = {1.25f, _fromPos.y};
  _timeStart = lb::Time::TimeSinceStart();
  elapsed_ = 0;
  _speed = 1.4f;
  const lb::Vec2 span = _targetPos - _fromPos;
  // With the 5 here and _speed in Line, the figure covers 1.4 * 5 = 7 units a second. From x = -4
  // to 1.25 takes about 0.75 s, so it arrives before the strike pose at 0.85 s.
  _distance = std::sqrt(span.x * span.x + span.y * span.y) / 5;
  SetAnimationToSkeleton(STAGE::Fly);
  isAttackDone = false;
  _canColl = false;
  timer = 0;
  // A routine left over from an earlier showing could strike at the wrong moment.
  if (routine.State()) StopRoutine(routine);
  routine = StartRoutine(SkillAttack());
  isUpdate = true;
}

void ZeusActiveSkill::OnHide() { isUpdate = false; }

void ZeusActiveSkill::OnUpdate() {
  const float dt = lb::Time::DeltaTime();
  // SkillAttack sets isAttackDone, which switches this method from the flight in to the flight
  // out.
  if (!isAttackDone) {
    elapsed_ += dt;
    if (isUpdate) Line();
    return;
  }
  Owner().SetPosition(Owner().Position() + lb::Vec2{kLeaveSpeed * dt, 0});
  timer += dt;
  // Switching off frees the figure in its template pool.
  if (timer > 1) Owner().SetActive(false);
}

void ZeusActiveSkill::Line() {
  if (Owner().Position().x > _targetPos.x) isUpdate = false;
  // A zero distance counts as arrived, which avoids dividing by zero.
  const float t = _distance > 0 ? elapsed_ * _speed / _distance : 1;
  Owner().SetPosition(_fromPos + (_targetPos - _fromPos) * t);
}

// The strike lands at 0.85 + 0.625 = 1.475 s and the figure leaves at about 2.02 s, shortly before
// the caster's passive 2 at 2.1667 s.
lb::Routine ZeusActiveSkill::SkillAttack() {
  co_await WaitForSecondCache::GetWFSCache(kStrikeWait);
  SetAnimationToSkeleton(STAGE::thuder);
  co_await WaitForSecondCache::GetWFSCache(kThunderWait);
  // No clip of its own: the heavy impact stands in for the thunder.
  if (auto sm = SoundManager::Instance()) sm->PlayOnShot(Sound::IMPACT, 1);
  if (!_canColl) {
    _canColl = true;
    CollWithEnemy();
  }
  co_await WaitForSecondCache::GetWFSCache(kLeaveWait);
  isAttackDone = true;
}

void ZeusActiveSkill::CollWithEnemy() {
  if (!enemies) return;
  // The callback returns its own vector, so a hit that changes the field's enemies does not
  // disturb this loop.
  for (Enemy* e : enemies()) {
    e->CreateAEffect(_damage, EffectAttach::NULL_, {});
    e->DamagedAction(_damage, TypyTextDamage::HUGE);
  }
}
