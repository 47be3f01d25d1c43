/*
 * Links the Monk to one partner and runs the passives and the active skill that build on this. The
 * link is known by heroNameLink alone: TryLink sets it, Partner turns it into a hero, and
 * BreakLink undoes icons, line and item boost before clearing it. When no partner can be had,
 * RetryLink waits and tries again. During the active skill CalculatorDamageRuntime collects damage
 * in totalDamageAttack5s, and each tick of ActiveSkill turns that sum into health.
 */
#include "game/battle/skills/monk_skill_tree.h"

#include "game/battle/heroes/hero.h"
#include "game/battle/texts/text_damage.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/monk_skill_templates.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/routines/wait_for_second_cache.h"

Hero* MonkSkillTree::Partner() const {
  const Hero* h = hero.TryGet();
  return h && heroNameLink != HeroName::NULL_ ? h->Teammate(heroNameLink) : nullptr;
}

float MonkSkillTree::StepOf(int passive, TypeUsing type) const {
  const int l = GetLevel(passive);
  if (l == 0) return 0;
  const Skill* s = GetSkillDataByIndex(passive);
  if (!s) return 0;
  const float now = s->pars[static_cast<size_t>(l - 1)];
  // With values 0.1, 0.15 and 0.25, reaching level 3 by UPGRADE gives 0.25 - 0.15 = 0.1, while
  // USING at level 3 gives the whole 0.25. An UPGRADE to level 1 has no earlier step and gives the
  // whole value.
  return type == TypeUsing::UPGRADE && l > 1 ? now - s->pars[static_cast<size_t>(l - 2)] : now;
}

// ---- The link ----

void MonkSkillTree::UsingPassiveSkill1(TypeUsing) {
  if (GetLevel(1) == 0) return;
  // The first call only starts the wait. RetryLink then calls this method again, and that call
  // goes on to TryLink.
  if (!firstTimeCallLink) {
    firstTimeCallLink = true;
    retry_ = StartRoutine(RetryLink());
    return;
  }
  if (heroNameLink != HeroName::NULL_) return;
  TryLink(HeroName::NULL_);
}

void MonkSkillTree::TryLink(HeroName exclude) {
  Hero& h = hero.Get();
  HeroManager* roster = h.roster.TryGet();
  const HeroName found = roster && h.state != Entity::EntityState::DIE ? roster->MonkGetHeroLinkAvailble() : HeroName::NULL_;
  // The excluded hero counts as no partner for this try only; the retry passes NULL_ and may link
  // the same hero again.
  Hero* partner = found != HeroName::NULL_ && found != exclude ? h.Teammate(found) : nullptr;
  if (!partner) {
    retry_ = StartRoutine(RetryLink());
    return;
  }
  // This has to be set before Passive2Boost, which finds the partner through it.
  heroNameLink = found;
  const lb::SpriteDef* icon = GetSkillIconByIndex(1);
  h.AddIconEffect(icon);
  partner->AddIconEffect(icon);
  partner->SetLinkWithMonk();
  const Skill* s = GetSkillDataByIndex(1);
  lb::TemplatePtr tpl = s ? s->GetEffect(0) : nullptr;
  // The link holds even if no line can be drawn.
  if (auto pool = PoolByID::Instance(); tpl && !pool.IsEmpty()) {
    lb::SceneObject* line = pool->GetClone(tpl);
    gobMonkLinkLine = lb::Ref<lb::SceneObject>(line);
    if (auto* l = line->GetComponent<MonkLinkLine>()) l->SetupLink(h.Owner(), partner->Owner());
  }
  Passive2Boost();
}

lb::Routine MonkSkillTree::RetryLink() {
  co_await WaitForSecondCache::GetWFSCache(kRetrySeconds);
  UsingPassiveSkill1(TypeUsing::USING);
}

HeroName MonkSkillTree::BreakLink() {
  const HeroName was = heroNameLink;
  if (was == HeroName::NULL_) return was;
  if (lb::SceneObject* line = gobMonkLinkLine.TryGet()) line->SetActive(false);
  gobMonkLinkLine = nullptr;
  const lb::SpriteDef* icon = GetSkillIconByIndex(1);
  // Partner reads heroNameLink, so the name may be cleared only after the partner has been cleaned
  // up.
  if (Hero* partner = Partner()) {
    partner->RemoveIconEffect(icon);
    partner->RemoveSetVariableLinkWithMonk();
    // The link's raise of the partner's items ends with the link.
    partner->RevertMonkBoost();
  }
  if (Hero* h = hero.TryGet()) h->RemoveIconEffect(icon);
  heroNameLink = HeroName::NULL_;
  // Lets passive 2 raise the items of the next partner.
  isFirstLinkWithHero = false;
  return was;
}

void MonkSkillTree::DestroyLinkHero() {
  if (heroNameLink == HeroName::NULL_) return;
  // The partner that just left may still stand in the roster while it is
  // taken off; it is not linked again.
  const HeroName was = BreakLink();
  TryLink(was);
}

void MonkSkillTree::TakeOutHero() {
  // Stops a waiting retry first, so that it cannot link the Monk again after he has been taken
  // out.
  StopAllRoutines();
  retry_ = {};
  BreakLink();
}

void MonkSkillTree::StoppedHook() {
  BreakLink();
  // The fast blows end with the tree; their speed goes with them.
  if (isActiveSkillRunning) {
    isActiveSkillRunning = false;
    // Takes back the stored amount, not the present ActiveValue, which may have changed since the
    // cast.
    if (Hero* h = hero.TryGet()) h->ChangeHeroSpeedBySkilltree(-activeSpeed_);
    activeSpeed_ = 0;
  }
}

void MonkSkillTree::StreamDamageFromDiffrentHero(const BigNumber& damage) {
  if (Hero* h = hero.TryGet()) h->DamagedAction(damage, TypyTextDamage::SMALL);
}

// ---- Passives 2 to 6 ----

void MonkSkillTree::UsingPassiveSkill2(TypeUsing type) {
  // USING needs no work here, because TryLink calls the boost itself.
  if (type == TypeUsing::UPGRADE) Passive2Boost();
}

void MonkSkillTree::Passive2Boost() {
  if (GetLevel(2) == 0 || isFirstLinkWithHero) return;
  isFirstLinkWithHero = true;
  // The Monk's own equipment is left alone: only the partner's is raised,
  // and that raise is put back when the link ends.
  if (Hero* partner = Partner()) partner->SetBoosterItemFromPassive2Monk();
}

void MonkSkillTree::UpdateHook() {
  SkillTree::UpdateHook();
  if (GetLevel(3) == 0 || HeroIsDead()) return;
  // This timer is counted down here because CalculateTimeCooldown is empty in this tree.
  CheckTimeCooldown(timecooldown_passive3);
  if (timecooldown_passive3 > 0) return;
  Hero* partner = Partner();
  if (!partner || partner->state == Entity::EntityState::DIE) return;
  // At or above the threshold nothing happens and the timer stays ready, so the gift comes on the
  // first update that finds the partner below it.
  if (!(partner->hpCurrent < partner->hpBase * BigNumber(kVowThreshold))) return;
  Hero& h = hero.Get();
  h.SetHealthRuntime(h.hpCurrent * BigNumber(kVowKeep));
  // The gift is measured by the Monk's hpOrigin, not by what he gives up. With 500 of 1000 health
  // and a value of 0.3 he drops to 400 and the partner gets 300.
  partner->RestoreHealth(h.hpOrigin * BigNumber(PassiveValue(3)));
  timecooldown_passive3 = PassiveRestartTime(3);
}

void MonkSkillTree::UsingPassiveSkill4(TypeUsing) {
  if (GetLevel(4) == 0) return;
  hero->AddAEffectToItemDic(ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG, Hero::ItemAffectInfo(PassiveValue(4), 0));
}

void MonkSkillTree::UsingPassiveSkill5(TypeUsing type) {
  // Only the step is added on an upgrade, since the earlier levels have already been applied;
  // level 0 gives 0 and is skipped.
  if (const float v = StepOf(5, type); v != 0) hero->ChangeHeroHPBySkilltree(InfoChange::MAX_HP, v);
}

void MonkSkillTree::UsingPassiveSkill6(TypeUsing type) {
  if (const float v = StepOf(6, type); v != 0) hero->ChangeHeroDamageBySkilltree(InfoChange::INCREASE_DAMAGE_RUNTIME, v);
}

// ---- Active skill and damage ----

void MonkSkillTree::UsingSkill() {
  Hero& h = hero.Get();
  StartRoutine(ActiveSkill());
  if (auto& cam = h.Links().activeSkillCam) cam(0, heroMesh);
}

lb::Routine MonkSkillTree::ActiveSkill() {
  Hero& h = hero.Get();
  h.PlayAttackSound(Hero::HeroSoundType::ULTI);
  if (h.state == Entity::EntityState::DIE) co_return;
  h.SetAttackTimeCooldown(kActiveAttackCooldown);
  h.TrySetLiveState(Entity::EntityState::USING_SKILL);
  // Stored so that exactly this amount is removed at the end, here or in StoppedHook.
  activeSpeed_ = ActiveValue();
  h.ChangeHeroSpeedBySkilltree(activeSpeed_);
  isActiveSkillRunning = true;
  for (int tick = 0; tick < kActiveTicks; ++tick) {
    co_await WaitForSecondCache::WAIT_TIME_ONE;
    h.RestoreHealth(totalDamageAttack5s);
    // Emptied after each heal, so that damage is turned into health only once.
    totalDamageAttack5s = BigNumber(0);
  }
  isActiveSkillRunning = false;
  h.ChangeHeroSpeedBySkilltree(-activeSpeed_);
  activeSpeed_ = 0;
  h.SetAttackTimeCooldown(-1);
  // A Monk who fell meanwhile stays dead.
  h.TrySetLiveState(Entity::EntityState::ATTACK);
}

DamageResult MonkSkillTree::CalculatorDamageRuntime(Enemy&) {
  DamageResult r;
  r.damage = hero->dpsBase / BigNumber(2);
  // The damage of the shot goes into the sum twice: with a base of 100 the shot deals 50 and the
  // sum grows by 100.
  if (isActiveSkillRunning) totalDamageAttack5s = totalDamageAttack5s + r.damage + r.damage;
  return r;
}
