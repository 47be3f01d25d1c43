/*
 * Gives the hero a pet that shoots along with it, and runs the skills that strengthen that pet.
 * PetSummoner chains itself onto the hero's SubAttacks; each attack first runs PetAttackActions,
 * then starts _counterAttack delayed shots. SummonerSkillTree finds or adds the pet in OnCreate,
 * hooks PassiveSkill1 into those actions in StartHook, and lets passives 2 and 6 write the pet's
 * flat damage and share. ActiveSkill switches the hero's collider off, waits, strikes the whole
 * field and switches it on again; collOff_ tells OnHide that a cast was cut short.
 */
#include "game/battle/skills/summoner_skill_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/wait_for_second_cache.h"

// ---- PetSummoner ----

void PetSummoner::OnCreate() {
  Hero* h = Owner().GetComponent<Hero>();
  if (!h) return;
  _summoner = lb::Ref<Hero>(h);
  lb::Ref<PetSummoner> self(this);
  // The earlier callback is kept and called first, so other users of SubAttacks go on working. The
  // pet is held by a reference that is checked at each call: once it is gone, only the earlier
  // callback runs.
  std::function<void(float)> before = h->SubAttacks;
  h->SubAttacks = [self, before](float after) {
    if (before) before(after);
    if (PetSummoner* pet = self.TryGet()) pet->Attack(after);
  };
}

void PetSummoner::Attack(float after) {
  // These run before the loop because PassiveSkill1 is one of them: its roll sets _counterAttack
  // for this very attack.
  for (const auto& action : PetAttackActions)
    if (action) action();
  // Two shots share the same delay, but each routine picks its own target and gets its own damage.
  for (int i = 0; i < _counterAttack; ++i) StartRoutine(PetAttack(after));
}

lb::Vec2 PetSummoner::Muzzle() const {
  const Hero* h = _summoner.TryGet();
  if (!h) return Owner().Position();
  // Looked up at each shot, so a new skeleton after an evolution is used.
  if (const lb::SkeletonAnimation* a = h->anim.TryGet(); a && a->HasBone(kPetBone)) return a->BoneWorldPosition(kPetBone);
  return h->GetWeaponPos();
}

BigNumber PetSummoner::BulletDamage(const BigNumber& hit) const {
  // The flat part is not scaled by the share: a hit of 100 at 0.2 with _damage 30 gives 20 + 30 =
  // 50.
  return hit * BigNumber(_ratioDamageWithHero) + _damage;
}

lb::Routine PetSummoner::PetAttack(float after) {
  co_await WaitForSecondCache::GetWFSCache(after);
  // Looked up after the wait, since the hero may have died or gone in the meantime.
  Hero* master = _summoner.TryGet();
  // The pet fires only beside a living master.
  if (!master || master->state == Entity::EntityState::DIE) co_return;
  Entity* target = master->Links().RandomEnemy();
  if (!target) co_return;
  auto pools = PoolManager::Instance();
  if (!pools) co_return;
  const lb::Vec2 from = Muzzle();
  Bullet* b = pools->PopPoolWithComponent<Bullet>(_isFireballBullet ? PoolName::BULLET_WEAPON5 : master->bulletName,
                                                  from, 0);
  if (!b) co_return;
  damageRuntime = master->DamageRuntimeWhenAttack(damageRuntime, target);
  // Exact comparison works because the untouched field holds this same constant. A share set to
  // exactly that value still fires the plain bullet.
  const bool plain = _ratioDamageWithHero == kDefaultShare;
  // No hero kind: the enemy prices the hit from the tap weapon.
  b->Setup(HeroName::NULL_, BigNumber(0), damageRuntime.isCrit, BulletDamage(damageRuntime.damage), EffectSend::NULL_,
           from, target->GetHeadPos(), plain ? kPlainLevel : kStrongLevel, plain ? kPlainHits : kStrongHits);
  bullet = lb::Ref<Bullet>(b);
  StartRoutine(b->TurnOnTrail());
}

// ---- SummonerSkillTree ----

void SummonerSkillTree::OnCreate() {
  SkillTree::OnCreate();
  PetSummoner* pet = Owner().GetComponent<PetSummoner>();
  // Only added when missing: a second pet would chain itself onto SubAttacks too and double the
  // shots.
  if (!pet) pet = Owner().AddComponent<PetSummoner>();
  _pet = lb::Ref<PetSummoner>(pet);
}

void SummonerSkillTree::StartHook() {
  SkillTree::StartHook();
  if (PetSummoner* pet = _pet.TryGet())
    pet->PetAttackActions.push_back(
        GuardedAction([](SkillTree& t) { static_cast<SummonerSkillTree&>(t).PassiveSkill1(); }));
}

void SummonerSkillTree::OnHide() {
  // A cast cut short must not leave the Summoner untouchable.
  if (collOff_) {
    collOff_ = false;
    if (!HeroIsDead()) hero->EnableColl();
  }
  SkillTree::OnHide();
}

void SummonerSkillTree::PassiveSkill1() {
  if (GetLevel(1) == 0) return;
  // Written at every attack, so a double shot never carries over: a failed roll sets the count
  // back to 1.
  if (PetSummoner* pet = _pet.TryGet()) pet->_counterAttack = MathExtensions::RandomProbability(PassiveValue(1)) ? 2 : 1;
}

void SummonerSkillTree::SetRotationAS(lb::SceneObject& effect) const {
  const Hero* h = hero.TryGet();
  if (!h) return;
  // Toward the middle of the enemies on the field, a little below their
  // heads; straight ahead while the field is empty.
  const std::vector<Enemy*> enemies = h->Links().LiveEnemies();
  if (enemies.empty()) {
    effect.SetRotation(0);
    return;
  }
  lb::Vec2 centre{};
  for (const Enemy* e : enemies) centre += e->Owner().Position();
  // The plain average of the positions. Enemies at (2, 1) and (4, 3) give (3, 2); for a hero at
  // (0, 0) the direction becomes (3, 1.5), about 27 degrees.
  centre = centre * (1.0f / static_cast<float>(enemies.size()));
  const lb::Vec2 d = centre - lb::Vec2{0, 0.5f} - h->Owner().Position();
  effect.SetRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
}

void SummonerSkillTree::StrikeAll(const BigNumber& damage) {
  Hero* h = hero.TryGet();
  if (!h) return;
  // Asked again at each strike: an enemy that arrived meanwhile is hit too.
  for (Enemy* e : h->Links().LiveEnemies()) {
    // An enemy can be dead by its turn, for instance through an earlier hit of this same loop.
    if (!e || e->state == Entity::EntityState::DIE) continue;
    BattleFx::PopEffect(PoolName::EXPLOSE_EFF, e->GetBodyPos() + lb::Random::Game().InsideUnitCircle() * 0.5f);
    e->DamagedAction(damage, TypyTextDamage::SMALL);
  }
}

lb::Routine SummonerSkillTree::ActiveSkill() {
  Hero& h = hero.Get();
  h.PlayAttackSound(Hero::HeroSoundType::ULTI);
  h.DisableColl();
  // Set for as long as this cast holds the collider off, so that OnHide knows to give it back if
  // the routine is stopped before its end.
  collOff_ = true;
  const float pA = ActiveValue();
  if (activeSkill.skill) {
    if (lb::TemplatePtr tpl = activeSkill.skill->GetEffect(0); tpl && PoolByID::Instance()) {
      lb::SceneObject* souls = PoolByID::Instance()->GetClone(tpl, h.Owner().Position() + kSoulsOffset, 0);
      // The active value drives only the number of souls, cut to a whole number; the damage below
      // comes from dpsBase and the artifact bonus.
      if (auto* emit = souls->GetComponent<SetEmittionPS>()) emit->SetEmit(static_cast<int>(pA));
      SetRotationAS(*souls);
    }
  }
  co_await WaitForSecondCache::GetWFSCache(kCastDelay);
  const float artifact = 1 + FormulaSources::Artifact().hero_active_skill;
  // Worked out after the cast delay, so a change of dpsBase during those two seconds counts. From
  // here on the amount stays fixed for all strikes.
  const BigNumber damage = h.dpsBase * BigNumber(artifact);
  char buf[128];
  std::snprintf(buf, sizeof buf, "Damage Runtime %s Ratio Active Skill %d Atifact %g", h.dpsBase.ToString().c_str(),
                static_cast<int>(pA), static_cast<double>(artifact));
  dataCurrentDmg = buf;
  // At least 1, as it divides the pause between strikes. Level 3 makes 7 strikes a third of a
  // second apart; at any level the 2 x level pauses add up to 2 s, so the last strike falls about
  // 4 s after the cast.
  const int level = std::max(1, GetLevel(0));
  StrikeAll(damage);
  for (int i = 1; i < StrikeCount(); ++i) {
    co_await WaitForSecondCache::GetWFSCache(1.0f / static_cast<float>(level));
    StrikeAll(damage);
  }
  collOff_ = false;
  // A Summoner that fell meanwhile gets its collider back on revival.
  if (h.state != Entity::EntityState::DIE) h.EnableColl();
}

DamageResult SummonerSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase;
  // Added before the crit is applied, so a crit works on the raised amount: 100 with a value of
  // 0.25 goes in as 125.
  if (GetLevel(4) > 0) r.damage = r.damage + r.damage * BigNumber(PassiveValue(4));
  ApplyCommonCrit(r, enemy, true);
  return r;
}

void SummonerSkillTree::StepStat(int n, TypeUsing type, const std::function<void(float)>& add) {
  const int l = GetLevel(n);
  const SkillInfo& info = InfoByIndex(n);
  if (l <= 0 || !info.skill) return;
  // A raise first takes out what the previous level gave, then adds the new value in full. With 5,
  // 8 and 12 for levels 1 to 3, reaching level 3 adds -8 and then 12, a net 4. At level 1 there is
  // nothing to take out.
  if (type == TypeUsing::UPGRADE && l > 1) add(-info.skill->pars[static_cast<size_t>(l - 2)]);
  add(PassiveValue(n));
}

void SummonerSkillTree::UsingPassiveSkill2(TypeUsing) {
  PetSummoner* pet = _pet.TryGet();
  if (!pet) return;
  // What the pet holds from this passive is taken back before the new
  // amount goes in, so a raise, or the hero entering the field again,
  // never stacks it.
  pet->IncreaseOrDecreaseDamage(-tempPassiveSkill2);
  // Cleared before the level check, so the record matches the pet even when nothing new is added.
  tempPassiveSkill2 = BigNumber(0);
  if (GetLevel(2) == 0) return;
  // A snapshot of dpsBase: 200 at 0.5 gives the pet 100, and a later dpsBase of 300 reaches it
  // only at the next call, which removes 100 and adds 150.
  tempPassiveSkill2 = hero->dpsBase * BigNumber(PassiveValue(2));
  pet->IncreaseOrDecreaseDamage(tempPassiveSkill2);
}

void SummonerSkillTree::UsingPassiveSkill3(TypeUsing type) {
  StepStat(3, type, [this](float v) { hero->SkillRef(InfoChange::TIME_REVIVE) += v; });
}

void SummonerSkillTree::UsingPassiveSkill4(TypeUsing type) {
  // A raise reaches the table at the next start; the hit reads the current
  // value at once.
  if (type == TypeUsing::USING && GetLevel(4) > 0) hero->SkillRef(InfoChange::INCREASE_DAMAGE_BASE) += PassiveValue(4);
  hero->RefreshDamageBaseInfo();
}

void SummonerSkillTree::UsingPassiveSkill5(TypeUsing type) {
  StepStat(5, type, [this](float v) { hero->ChangeHeroHPBySkilltree(InfoChange::BASE_HP, v); });
}

void SummonerSkillTree::UsingPassiveSkill6(TypeUsing) {
  if (GetLevel(6) == 0) return;
  // Assigned, not added, so repeated calls change nothing. A value other than kDefaultShare also
  // makes PetAttack fire the strong bullet.
  if (PetSummoner* pet = _pet.TryGet()) pet->_ratioDamageWithHero = PassiveValue(6);
}
