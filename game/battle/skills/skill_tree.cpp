/*
 * Keeps the levels of a hero's seven skills and turns them into the values, damage, crits and stat
 * changes that the derived trees use. Index 0 is the active skill and 1 to 6 are the passives;
 * level L reads pars[L - 1], so level 0 means not learned. Using the active skill starts the
 * derived tree's routine beside the hero's return to idle. When the tree is hidden or destroyed,
 * ducked sound is restored first and the derived tree's cleanup hook runs next; destruction then
 * also runs the stored unregister callbacks.
 */
#include "game/battle/skills/skill_tree.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

// ---- Skill ----

const lb::SpriteDef* Skill::GetIcon() const { return icon.empty() ? nullptr : lb::Sprites::Find(icon); }

// A bad index, no current engine and no asset service all end in nullptr, so callers must check
// the result before using it.
lb::TemplatePtr Skill::GetEffect(int index) const {
  if (index < 0 || index >= static_cast<int>(effects.size())) return nullptr;
  lb::Engine* engine = lb::Engine::TryCurrent();
  lb::Assets* assets = engine ? engine->TryService<lb::Assets>() : nullptr;
  return assets ? assets->Find<lb::Template>(effects[static_cast<size_t>(index)]) : nullptr;
}

Skill Skill::FromData(const lb::DataNode& root) {
  Skill s;
  s.nameText = root.String("nameText");
  s.icon = root.StringOr("icon", "");
  if (auto effects = root.Optional("effects"))
    for (const auto& e : effects->AsArray()) s.effects.push_back(e.AsString());
  s.timeCooldown = root.Float("timeCooldown", 0);
  for (const auto& p : root.Array("pars", kLevels, kLevels)) s.pars.push_back(p.AsFloat(0));
  s.description = root.StringOr("description", "");
  return s;
}

// ---- SkillTree ----

void SkillTree::OnCreate() {
  if (auto* h = Owner().GetComponent<Hero>()) hero = lb::Ref<Hero>(h);
}

void SkillTree::OnStart() { StartHook(); }

void SkillTree::OnUpdate() { UpdateHook(); }

void SkillTree::OnHide() {
  // A skill stopped with the tree cannot undo its own ramp down.
  RestoreSound();
  StoppedHook();
}

void SkillTree::OnDestroy() {
  RestoreSound();
  StoppedHook();
  // The list is moved out first, so a callback that calls OnDestroyed adds to the emptied member
  // and not to the vector being walked.
  auto pending = std::move(unregisters_);
  unregisters_.clear();
  for (auto& u : pending)
    if (u) u();
}

// A hero that no longer exists counts as dead, which spares callers a separate null test.
bool SkillTree::HeroIsDead() const {
  Hero* h = hero.TryGet();
  return !h || h->state == Entity::EntityState::DIE;
}

// Needs a live hero. The time returned by SetState goes to both the return to idle and the camera,
// so the two stay in step with the animation state just set.
void SkillTree::UsingSkill() {
  Hero& h = hero.Get();
  h.StopSpawnBullet();
  const float t = h.SetState(Entity::EntityState::USING_SKILL);
  StartRoutine(ActiveSkill());
  StartRoutine(h.ResetToIdleAnim(t, true));
  if (auto& cam = h.Links().activeSkillCam) cam(t, heroMesh);
}

DamageResult SkillTree::CalculatorDamageRuntime(Enemy&) { return {}; }

void SkillTree::TakeSharedDamage(const BigNumber& share) {
  if (Hero* h = hero.TryGet()) h->DamagedAction(share, TypyTextDamage::SMALL);
}

// Index 0 or below gives the active skill, and 1 to 6 map to passiveSkill[0] to [5]. From 7 up,
// at() throws std::out_of_range.
SkillTree::SkillInfo& SkillTree::InfoByIndex(int index) {
  if (index <= 0) return activeSkill;
  return passiveSkill.at(static_cast<size_t>(index - 1));
}
const SkillTree::SkillInfo& SkillTree::InfoByIndex(int index) const {
  if (index <= 0) return activeSkill;
  return passiveSkill.at(static_cast<size_t>(index - 1));
}

// Also refreshes the `skills` field, which is a snapshot: later level changes do not show in it
// until the next call.
std::vector<int> SkillTree::GetSkillTree() {
  skills.assign(kSkillCount, 0);
  for (int i = 0; i < kSkillCount; ++i) skills[static_cast<size_t>(i)] = InfoByIndex(i).level;
  return skills;
}

// A list shorter than seven leaves the remaining skills at the level they had. The cap is the
// smaller of kMaxLevel and the number of pars, so with two pars a level 3 becomes 2. Skill data
// should be in place before this runs, since a skill without data is capped by kMaxLevel alone.
void SkillTree::SetupSkillTree(const std::vector<int>& levels) {
  const int n = std::min(static_cast<int>(levels.size()), kSkillCount);
  for (int i = 0; i < n; ++i) {
    int l = levels[static_cast<size_t>(i)];
    const int max = InfoByIndex(i).skill ? static_cast<int>(InfoByIndex(i).skill->pars.size()) : kMaxLevel;
    if (l < 0 || l > std::min(max, kMaxLevel)) {
      lb::Log::Warning(Owner().Name() + ": skill " + std::to_string(i) + " level " + std::to_string(l) +
                       " out of range; clamped");
      l = std::clamp(l, 0, std::min(max, kMaxLevel));
    }
    InfoByIndex(i).level = l;
  }
}

float SkillTree::GetSkillValueByIndex(int index) const {
  const SkillInfo& info = InfoByIndex(index);
  if (info.level <= 0 || !info.skill || info.skill->pars.empty()) return 0;
  // A level above the number of pars reads the last one: level 3 with pars {10, 20} gives min(3,
  // 2) - 1 = 1, hence 20.
  const size_t i = static_cast<size_t>(std::min(info.level, static_cast<int>(info.skill->pars.size())) - 1);
  return info.skill->pars[i];
}

float SkillTree::PassiveCooldown(int n) const {
  const SkillInfo& info = InfoByIndex(n);
  return info.skill ? info.skill->timeCooldown : 0;
}

std::vector<const lb::SpriteDef*> SkillTree::GetSkillIcons() const {
  std::vector<const lb::SpriteDef*> icons;
  for (int i = 0; i < kSkillCount; ++i) icons.push_back(GetSkillIconByIndex(i));
  return icons;
}

const lb::SpriteDef* SkillTree::GetSkillIconByIndex(int index) const {
  const SkillInfo& info = InfoByIndex(index);
  return info.skill ? info.skill->GetIcon() : nullptr;
}

int SkillTree::GetSkillPointUsed() const {
  int sum = 0;
  for (int i = 0; i < kSkillCount; ++i) sum += InfoByIndex(i).level;
  return sum;
}

// With 4 unspent points and 9 spent ones, 21 - 4 - 9 = 8 can still be received. A missing hero
// counts as having none unspent.
int SkillTree::GetSkillPointMiss() const {
  const Hero* h = hero.TryGet();
  return kPointBudget - (h ? h->skillPoint : 0) - GetSkillPointUsed();
}

// USING makes StepPassiveStat add the current value without revoking anything, so a second call
// would stack such a stat twice.
void SkillTree::UsingPassiveSkillWhenStart() {
  UsingPassiveSkill1(TypeUsing::USING);
  UsingPassiveSkill2(TypeUsing::USING);
  UsingPassiveSkill3(TypeUsing::USING);
  UsingPassiveSkill4(TypeUsing::USING);
  UsingPassiveSkill5(TypeUsing::USING);
  UsingPassiveSkill6(TypeUsing::USING);
}

// Only the number changes. No passive hook runs here, so a caller that wants the stats to follow
// must call the hook with UPGRADE after this.
void SkillTree::UpgradeSkill(SkillInfo& info) {
  if (info.level < kMaxLevel) ++info.level;
  else lb::Log::Warning("Max skill level, can't up level");
}

void SkillTree::SetFullFeatureSkillTree() {
  for (int i = 0; i < kSkillCount; ++i) InfoByIndex(i).level = kMaxLevel;
}

void SkillTree::CheckTimeCooldown(float& timer) {
  // The last step may overshoot: 0.01 minus a 0.016 frame leaves -0.006, which TimerDue still
  // accepts as run out.
  if (timer > 0) timer -= lb::Time::DeltaTime();
}

float SkillTree::PassiveCooldownReduction() const {
  const Hero* h = hero.TryGet();
  return h ? h->ItemEff(ItemAffect::DECREASE_TIME_COOLDOWN_PASSIVE_SKILL) : 0;
}

bool SkillTree::RollCommonCrit(const Entity& target, bool withSkillTerm, float extra) const {
  const Hero* h = hero.TryGet();
  // Without a hero no random draw is taken at all.
  if (!h) return false;
  float c = h->ItemEff(ItemAffect::CRIT_DAMAGE) + FormulaSources::Artifact().hero_crit_damage;
  if (target.IsBoss()) c += h->ItemEff(ItemAffect::CRIT_DAMAGE_WITH_BOSS);
  if (withSkillTerm) c += h->SkillStat(InfoChange::CRIT_DAMAGE);
  c += extra;
  // One draw per hit, taken when the enemy prices it: moving it before or
  // after the hit's other rolls shifts every later draw of the battle.
  return StaticVariable::CheckRandom(static_cast<int>(c * 100), 100);
}

void SkillTree::ApplyCommonCrit(DamageResult& hit, const Entity& target, bool withSkillTerm, float extra) const {
  if (!RollCommonCrit(target, withSkillTerm, extra)) return;
  hit.damage = hit.damage * 2;
  hit.isCrit = true;
}

// For example, dpsBase 1000 with an active value of 2.5 and an artifact bonus of 0.2 gives 1000 x
// 2.5 x 1.2 = 3000. An unlearned skill has value 0 and so deals 0.
BigNumber SkillTree::ActiveSkillDamage() {
  const Hero* h = hero.TryGet();
  if (!h) return BigNumber(0);
  const float pA = ActiveValue();
  const float art = 1 + FormulaSources::Artifact().hero_active_skill;
  char buf[128];
  std::snprintf(buf, sizeof buf, "Damage Runtime %s Ratio Active Skill %g Atifact %g", h->dpsBase.ToString().c_str(),
                static_cast<double>(pA), static_cast<double>(art));
  dataCurrentDmg = buf;
  return h->dpsBase * BigNumber(pA) * BigNumber(art);
}

void SkillTree::DuckSound(float volume) {
  auto sm = SoundManager::Instance();
  if (!sm) return;
  // Set only once a sound manager is found, so RestoreSound never resets a volume this tree did
  // not change.
  soundDucked_ = true;
  sm->ChangeVolume(volume);
}

void SkillTree::RestoreSound() {
  if (!soundDucked_) return;
  // Cleared before the volume call, so OnHide followed by OnDestroy restores just once.
  soundDucked_ = false;
  if (auto sm = SoundManager::Instance()) sm->ChangeVolume(1);
}

// The closure holds a Ref in place of a bare `this`. The body should work through the tree it is
// handed, since capturing `this` itself would bypass the check.
std::function<void()> SkillTree::GuardedAction(std::function<void(SkillTree&)> body) {
  lb::Ref<SkillTree> self(this);
  return [self, body = std::move(body)] {
    if (SkillTree* t = self.TryGet()) body(*t);
  };
}

void SkillTree::OnDestroyed(std::function<void()> unregister) { unregisters_.push_back(std::move(unregister)); }

void SkillTree::ChainAction(std::function<void()>& slot, std::function<void(SkillTree&)> action) {
  std::function<void()> mine = GuardedAction(std::move(action));
  if (!slot) {
    slot = std::move(mine);
    return;
  }
  // The old function is moved into the new closure; capturing `slot` by reference would make the
  // closure call itself without end.
  slot = [before = std::move(slot), mine = std::move(mine)] {
    before();
    mine();
  };
}

// The level must already be raised when this is called with UPGRADE. With pars {5, 8, 12} and a
// raise to level 2 it calls change(-5), then change(8), a net gain of 3; USING at level 2 calls
// only change(8).
void SkillTree::StepPassiveStat(int passive, TypeUsing type, const std::function<void(float)>& change) const {
  const Skill* skill = InfoByIndex(passive).skill.get();
  if (!skill) return;
  const int l = std::min(GetLevel(passive), static_cast<int>(skill->pars.size()));
  if (type == TypeUsing::UPGRADE && l > 1) change(-skill->pars[static_cast<size_t>(l - 2)]);
  if (l > 0) change(skill->pars[static_cast<size_t>(l - 1)]);
}

// `timer` is a reference held across the wait, so it must be a field that outlives the routine,
// not a local. If the routine is stopped during the wait, the boost is not taken back here; that
// falls to StoppedHook.
lb::Routine SkillTree::TimedStatBoost(int passive, float& timer, InfoChange stat) {
  if (GetLevel(passive) == 0) co_return;
  timer = kTimerRunning;
  // Copied once, so a level raised during the wait cannot make the subtraction differ from the
  // addition. A value of 5 means +5 for 5 seconds.
  const float v = PassiveValue(passive);
  hero->AddIconEffect(GetSkillIconByIndex(passive), v);
  hero->SkillRef(stat) += v;
  co_await WaitForSecondCache::GetWFSCache(v);
  hero->SkillRef(stat) -= v;
  // Replaces the running marker, letting the countdown start again: a 20 second cooldown with a
  // reduction of 0.1 restarts at 18.
  timer = PassiveRestartTime(passive);
}
