/*
 * Runs Santa's cast from the shot to the blast and applies his passives. ActiveSkill moves the
 * gift itself, while ChangeColor flashes it in a parallel routine; damage and healing follow the
 * blast and happen even if no gift could be cloned. Passives 1 and 2 set fields that the cast
 * reads, while 3 to 6 write into the hero's skill-tree stats through SetStatPassive. The gift may
 * vanish during any wait, so it is held as a Ref and looked up again after each one.
 */
#include "game/battle/skills/santa_skill_tree.h"

#include <cstdio>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/render/renderers.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/ui/kit/palette.h"

namespace {
constexpr const char* kBazookaBone = "weaponPos1";

// Returns null when the skill, template or pool is missing; the cast then goes on without that
// visual.
lb::SceneObject* CloneEffect(const Skill* skill, int effect, lb::Vec2 at) {
  if (!skill) return nullptr;
  lb::TemplatePtr tpl = skill->GetEffect(effect);
  auto pool = PoolByID::Instance();
  if (!tpl || !pool) return nullptr;
  return pool->GetClone(tpl, at, 0);
}
}  // namespace

void SantaSkillTree::OnShow() {
  SkillTree::OnShow();
  bazokaPos = BazookaMuzzle();
}

// Follows the animated bone, so the result depends on the current pose; without the bone the
// hero's general weapon position serves. The cast asks again at the shot because the value from
// OnShow is out of date by then.
lb::Vec2 SantaSkillTree::BazookaMuzzle() const {
  const Hero* h = hero.TryGet();
  if (!h) return {};
  if (const lb::SkeletonAnimation* a = h->anim.TryGet(); a && a->HasBone(kBazookaBone))
    return a->BoneWorldPosition(kBazookaBone);
  return h->GetWeaponPos();
}

std::pair<bool, BigNumber> SantaSkillTree::CritDamage(const BigNumber& damage) const {
  const Hero* h = hero.TryGet();
  if (!h) return {false, damage};
  float c = h->SkillStat(InfoChange::CRIT_CHANCE) + h->ItemEff(ItemAffect::CRIT_CHANGE) +
            FormulaSources::Artifact().hero_crit_chance;
  // The boss bonus counts for every enemy while a boss wave runs.
  if (FormulaSources::IsBossWave()) c += h->ItemEff(ItemAffect::CRIT_DAMAGE_WITH_BOSS);
  // The same c goes into both the chance and the size of the crit, so the boss bonus enters both.
  if (Formulas::FormulaChanceCritHero(c)) return {true, Formulas::FormulaCritDamageHero(damage, c)};
  return {false, damage};
}

DamageResult SantaSkillTree::CalculatorDamageRuntime(Enemy&) {
  auto [crit, d] = CritDamage(hero->dpsBase);
  DamageResult r;
  r.damage = d;
  r.isCrit = crit;
  return r;
}

lb::Routine SantaSkillTree::ActiveSkill() {
  co_await WaitForSecondCache::GetWFSCache(kBeforeShot);
  bazokaPos = BazookaMuzzle();
  BattleFx::PlaySound(Sound::SANTAN_SHOOT_SKILL, 1);
  lb::SceneObject* giftObj = CloneEffect(activeSkill.skill.get(), 0, bazokaPos);
  lb::Ref<lb::SceneObject> gift(giftObj);
  // The blast falls back to the muzzle if the gift was never made or is lost before it blows up.
  lb::Vec2 at = bazokaPos;
  if (giftObj) {
    const lb::Vec2 from = giftObj->Position();
    // A control point halfway between the ends turns the quadratic curve into a straight, evenly
    // paced line. One point is used per frame, so the flight time depends on the frame rate.
    const lb::Vec2 control = (from + kGiftEnd) * 0.5f;
    for (const lb::Vec2& p : BezierLogic::BezierPath2(from, kGiftEnd, control, kPathStep)) {
      if (lb::SceneObject* g = gift.TryGet()) g->SetPosition(p);
      co_await lb::NextFrame();
    }
    co_await WaitForSecondCache::GetWFSCache(0.2f);
    // Started without waiting, so it runs beside the shaking: 20 colours with 19 waits of 0.05 s
    // take 0.95 s, just inside the 10 * 2 * 0.05 = 1 s of shakes.
    StartRoutine(ChangeColor(gift));
    for (int i = 0; i < kShakes; ++i) {
      const lb::Vec2 offset{lb::Random::Range(-kShakeReach, kShakeReach), lb::Random::Range(-kShakeReach, kShakeReach)};
      if (lb::SceneObject* g = gift.TryGet()) g->SetPosition(g->Position() + offset);
      co_await WaitForSecondCache::GetWFSCache(kShakeStep);
      // The same offset is taken off again, so the shakes do not add up to a drift.
      if (lb::SceneObject* g = gift.TryGet()) g->SetPosition(g->Position() - offset);
      co_await WaitForSecondCache::GetWFSCache(kShakeStep);
    }
    co_await WaitForSecondCache::GetWFSCache(0.1f);
    if (lb::SceneObject* g = gift.TryGet()) {
      // The position is read before the gift is switched off, since the pool may hand the object
      // out again afterwards.
      at = g->Position();
      g->SetActive(false);  // back to its pool
    }
  }
  BattleFx::PlaySound(Sound::SANTAN_GIFT_BUM, 1);
  CloneEffect(activeSkill.skill.get(), 1, at);
  co_await WaitForSecondCache::GetWFSCache(0.2f);
  DamageActiveSkill();
  RestoreHpWhenActiveSkill();
  co_await lb::NextFrame();
}

lb::Routine SantaSkillTree::ChangeColor(lb::Ref<lb::SceneObject> gift) {
  for (int i = 0; i < kFlashes * 2; ++i) {
    lb::SceneObject* g = gift.TryGet();
    // Stops once the gift is gone or switched off, so a pooled object is not recoloured.
    if (!g || !g->ActiveInHierarchy()) co_return;
    if (auto* sprite = g->GetComponentInChildren<lb::SpriteRenderer>())
      sprite->color = i % 2 == 0 ? lb::Color::White() : Palette::GiftFlash;
    if (i + 1 < kFlashes * 2) co_await WaitForSecondCache::GetWFSCache(kShakeStep);
  }
}

void SantaSkillTree::DamageActiveSkill() {
  Hero* h = hero.TryGet();
  if (!h) return;
  const float pA = ActiveValue();
  char buf[96];
  // snprintf cuts the text to 95 characters plus the terminator if the damage string is long.
  std::snprintf(buf, sizeof buf, "Damage Runtime %s Ratio Active Skill %g", h->dpsBase.ToString().c_str(),
                static_cast<double>(pA));
  dataCurrentDmg = buf;
  for (Enemy* e : h->Links().LiveEnemies()) {
    if (!e || e->state == Entity::EntityState::DIE) continue;
    // Crit is rolled separately for each enemy, so one blast can show both huge and normal
    // numbers.
    const DamageResult hit = CalculatorDamageRuntime(*e);
    e->DamagedAction(hit.damage * BigNumber(pA), hit.isCrit ? TypyTextDamage::HUGE : TypyTextDamage::NORMAL);
  }
  // This is the extra heal of passive 1; ActiveSkill calls the regular one right after. At the
  // default share of 0.2 a hero with 1000 base health gets 200 twice.
  if (GetLevel(1) > 0) HealHeroesInBattle();
}

void SantaSkillTree::RestoreHpWhenActiveSkill() { HealHeroesInBattle(); }

void SantaSkillTree::HealHeroesInBattle() {
  Hero* h = hero.TryGet();
  if (!h) return;
  for (HeroName kind : HeroManager::RosterOrder()) {
    Hero* mate = kind == h->Kind() ? h : h->Teammate(kind);
    // RestoreHealth leaves a fallen hero fallen: the heal never revives.
    if (mate) mate->RestoreHealth(mate->GetHealthBase() * BigNumber(recoverHPActiveSkill));
  }
}

void SantaSkillTree::UsingPassiveSkill1(TypeUsing) {
  if (GetLevel(1) > 0) increaseActiveSkill = PassiveValue(1);
}

void SantaSkillTree::UsingPassiveSkill2(TypeUsing) {
  // Replaces the default share instead of adding to it; until passive 2 is learned the default
  // stays.
  if (GetLevel(2) > 0) recoverHPActiveSkill = PassiveValue(2);
}

// Outside an upgrade the entry is overwritten, so a restart does not pile the bonus up. An upgrade
// adds just the rise: with values 0.1 and 0.25, level 2 adds 0.15 to the 0.1 already there. The
// index l - 2 is the previous level's value, hence the l > 1 test.
void SantaSkillTree::SetStatPassive(int n, InfoChange entry, TypeUsing type) {
  const int l = GetLevel(n);
  if (l <= 0) return;
  const SkillInfo& info = InfoByIndex(n);
  if (!info.skill) return;
  float& stat = hero->SkillRef(entry);
  if (type == TypeUsing::UPGRADE && l > 1)
    stat += PassiveValue(n) - info.skill->pars[static_cast<size_t>(l - 2)];
  else
    stat = PassiveValue(n);
}

void SantaSkillTree::UsingPassiveSkill3(TypeUsing type) {
  if (GetLevel(3) <= 0) return;
  SetStatPassive(3, InfoChange::ATTACK_SPEED, type);
  // The refresh must follow the stat change so that the new speed takes effect; passives 5 and 6
  // keep the same order.
  hero->RefreshSpeedHero();
}

// Needs no refresh, because CritDamage reads the entry at every hit.
void SantaSkillTree::UsingPassiveSkill4(TypeUsing type) { SetStatPassive(4, InfoChange::CRIT_CHANCE, type); }

void SantaSkillTree::UsingPassiveSkill5(TypeUsing type) {
  if (GetLevel(5) <= 0) return;
  SetStatPassive(5, InfoChange::MAX_HP, type);
  hero->RefreshHeroHp();
}

void SantaSkillTree::UsingPassiveSkill6(TypeUsing type) {
  if (GetLevel(6) <= 0) return;
  SetStatPassive(6, InfoChange::INCREASE_DAMAGE_RUNTIME, type);
  hero->RefreshHeroDamage();
}
