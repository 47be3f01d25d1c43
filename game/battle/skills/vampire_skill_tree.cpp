/*
 * Sends a flock of bats over the field and turns the first one's arrival into damage for all
 * enemies. UsingSkill puts the hero into USING_SKILL and starts ActiveSkill, which creates the
 * bats once and gives each a target. BatMove::Move then flies a bat out and back; the first bat
 * alone calls SetDamageActiveSkill at its target and ActiveHeroAfterSkill on its return, which
 * asks for the idle state again. The tree also keeps the boss kill bonus and the doubling after a
 * revival, both read by CalculatorDamageRuntime.
 */
#include "game/battle/skills/vampire_skill_tree.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
constexpr float kBatScale = 0.4f;
// SetTargetBat draws its index with a written-out bound of 5, so a change in the number of points
// has to be made there too. Several bats may draw the same point.
constexpr std::array<lb::Vec2, 5> kBatTargets{
    {{2.27f, -0.33f}, {1.12f, -0.33f}, {1.21f, 1.57f}, {2.2f, 1.57f}, {0.63f, 2.91f}}};
}  // namespace

// ---- VampireSkillTree ----

void VampireSkillTree::StartHook() {
  const Skill* skill = GetActiveSkill();
  gobBat = skill ? skill->GetEffect(0) : nullptr;
  bats.clear();
  // Created once and kept for later starts. As a child of the Vampire it moves along with it.
  if (BatPos.IsEmpty()) {
    lb::SceneObject* home = lb::SceneObject::Create("BatPos", &Owner());
    home->SetLocalPosition(kBatHome);
    BatPos = lb::Ref<lb::SceneObject>(home);
  }
  killBoss_ = EventManager::AddListener(GameEvent::KILL_BOSS, EventManager::Action(this, &VampireSkillTree::OnKillBoss));
}

void VampireSkillTree::OnHide() {
  // The doubling's end stops with the tree.
  isRevival = false;
  SkillTree::OnHide();
}

void VampireSkillTree::OnKillBoss() {
  // Each boss kill adds to the sum: at 0.05, three kills make 0.15, and damage is then based on
  // 1.15 x dpsBase.
  if (GetLevel(3) > 0) fbonusDameForKillBoss += PassiveValue(3);
}

void VampireSkillTree::UsingSkill() {
  Hero& h = hero.Get();
  h.StopSpawnBullet();
  // A dead Vampire casts nothing; its bats would hand it back to idle.
  if (h.state == Entity::EntityState::DIE) return;
  // Set before the routine starts; the hero stays in this state until the first bat is back.
  h.SetState(Entity::EntityState::USING_SKILL);
  StartRoutine(ActiveSkill());
  if (auto& cam = h.Links().activeSkillCam) cam(kHighlightSeconds, heroMesh);
}

lb::Routine VampireSkillTree::ActiveSkill() {
  co_await lb::NextFrame();
  if (!gobBat)
    if (const Skill* skill = GetActiveSkill()) gobBat = skill->GetEffect(0);
  lb::SceneObject* home = BatPos.TryGet();
  if (!home) co_return;
  // Only the first cast after a start builds the bats. Later casts reuse them, as Move merely
  // deactivates a bat at its end.
  if (bats.empty() && gobBat) {
    for (int i = 0; i < kBatCount; ++i) {
      lb::SceneObject* bat = gobBat->Instantiate(home);
      bat->SetLocalPosition({lb::Random::Range(-kBatSpread, kBatSpread), lb::Random::Range(-kBatSpread, kBatSpread)});
      // Hidden until the next loop, which shows them one per frame.
      bat->SetActive(false);
      if (auto* move = bat->GetComponent<BatMove>()) move->tree = lb::Ref<VampireSkillTree>(this);
      bats.emplace_back(bat);
    }
  }
  for (const auto& ref : bats) {
    if (lb::SceneObject* bat = ref.TryGet()) bat->SetActive(true);
    co_await lb::NextFrame();
  }
  for (size_t i = 0; i < bats.size(); ++i) {
    // Only index 0 is marked as first; were more bats marked, each would deal the full damage
    // again.
    if (lb::SceneObject* bat = bats[i].TryGet())
      if (auto* move = bat->GetComponent<BatMove>()) move->SetTarget(bat->Position(), SetTargetBat(), i == 0);
    if (i % 3 == 2) co_await lb::NextFrame();
  }
}

lb::Vec2 VampireSkillTree::SetTargetBat() { return kBatTargets[static_cast<size_t>(lb::Random::Range(0, 5))]; }

void VampireSkillTree::SetDamageActiveSkill() {
  Hero* h = hero.TryGet();
  if (!h) return;
  const std::vector<Enemy*> enemies = h->Links().LiveEnemies();
  if (enemies.empty()) return;
  const float pA = ActiveValue();
  Enemy& first = *enemies.front();
  // In a boss wave one roll serves all enemies and the active value counts half. With damage 100
  // and a value of 3, that is 100 + 150 = 250, against 100 + 300 = 400 in other waves.
  if (FormulaSources::IsBossWave()) {
    const DamageResult r = CalculatorDamageRuntime(first);
    const BigNumber d = r.damage + r.damage * BigNumber(pA / 2);
    for (Enemy* e : enemies) e->DamagedAction(d, r.isCrit ? TypyTextDamage::NORMAL : TypyTextDamage::SMALL);
    return;
  }
  for (Enemy* e : enemies) {
    // Rolled anew for each enemy, so crits fall separately, and each crit heals the Vampire once
    // more.
    const DamageResult r = CalculatorDamageRuntime(first);
    e->DamagedAction(r.damage + r.damage * BigNumber(pA), r.isCrit ? TypyTextDamage::NORMAL : TypyTextDamage::SMALL);
  }
}

void VampireSkillTree::ActiveHeroAfterSkill() {
  // Refused for a Vampire that died while its bats flew.
  if (Hero* h = hero.TryGet()) h->SetState(Entity::EntityState::IDLE);
}

void VampireSkillTree::VampireIncreaseDamageAfterRevival() {
  if (GetLevel(5) == 0) return;
  // A second revival restarts the time; the older routine would otherwise end the new doubling
  // early.
  if (revival_.State()) StopRoutine(revival_);
  revival_ = StartRoutine(RevivalDoubling(PassiveValue(5)));
}

lb::Routine VampireSkillTree::RevivalDoubling(float seconds) {
  isRevival = true;
  co_await WaitForSecondCache::GetWFSCache(seconds);
  isRevival = false;
}

void VampireSkillTree::InCreaseHpByDamage(float fPercent) {
  // Goes on only if the bonus has reached kHpStep and exceeds what was already granted, so
  // repeated hits with the same bonus add no HP.
  if (fPercent / kHpStep < 1 || !(fPercentIncreaseHP < fPercent)) return;
  Hero& h = hero.Get();
  // Only the difference is added, taken from hpOrigin as it stands: 1000 becomes 1100 at 0.1, then
  // 1320 when the bonus reaches 0.3.
  h.hpOrigin = h.hpOrigin + h.hpOrigin * BigNumber(fPercent - fPercentIncreaseHP);
  fPercentIncreaseHP = fPercent;
}

DamageResult VampireSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  Hero& h = hero.Get();
  BigNumber d = h.dpsBase + h.dpsBase * BigNumber(fbonusDameForKillBoss);
  // The doubling works on the amount that already holds the boss bonus, and a crit doubles it
  // again: 115 becomes 230, then 460. HP growth waits until a hit outside the doubling.
  if (isRevival) d = d + d;
  else if (GetLevel(4) > 0) InCreaseHpByDamage(fbonusDameForKillBoss);
  float c = h.ItemEff(ItemAffect::CRIT_DAMAGE) + FormulaSources::Artifact().hero_crit_damage;
  // Despite the stat names, the sum c serves as the chance of a crit; the crit itself is a fixed
  // factor of 2.
  c += enemy.IsBoss() ? h.ItemEff(ItemAffect::CRIT_DAMAGE_WITH_BOSS) : h.SkillStat(InfoChange::CRIT_DAMAGE);
  if (GetLevel(1) > 0) c += PassiveValue(1);
  DamageResult r;
  r.isCrit = StaticVariable::CheckRandom(static_cast<int>(c * 100), 100);
  if (r.isCrit) {
    d = d * 2;
    // A side effect to remember: asking for a damage result can heal the hero, so an extra call is
    // not harmless.
    h.RestoreHealth(h.hpOrigin * BigNumber(kCritHeal));
  }
  r.damage = d;
  return r;
}

// ---- BatMove ----

void BatMove::SetTarget(lb::Vec2 start, lb::Vec2 target, bool isFirst) {
  Owner().SetLocalScale(lb::Vec2{kBatScale, kBatScale});
  // Kept as the end point of the flight home.
  posStart = start;
  isFirstBat = isFirst;
  const lb::Vec2 at = Owner().Position();
  const float r = lb::Random::Range(1.0f, 3.0f);
  // Bends the path. A divisor of 2 gives the midpoint, so (0, 0) to (2, 1) has its control near
  // (1, 0.5); 1 doubles that and 3 pulls it toward the origin, with up to 1 of scatter per axis.
  const lb::Vec2 control = (at + target) / r + lb::Vec2{lb::Random::Range(-1.0f, 1.0f), lb::Random::Range(-1.0f, 1.0f)};
  paths = BezierLogic::BezierPath2(at, target, control);
  // Move takes the path by value, so a running flight keeps its own copy when paths is
  // overwritten.
  StartRoutine(Move(paths));
}

void BatMove::SetDamage() {
  if (VampireSkillTree* t = tree.TryGet()) t->SetDamageActiveSkill();
}

lb::Routine BatMove::Move(std::vector<lb::Vec2> path) {
  co_await lb::NextFrame();
  for (const lb::Vec2& p : path) {
    // One point per frame, so the flight's length depends on the number of points and the frame
    // rate.
    Owner().SetPosition(p);
    co_await lb::NextFrame();
  }
  if (isFirstBat) SetDamage();
  const lb::Vec2 at = Owner().Position();
  const lb::Vec2 control = at + lb::Vec2{lb::Random::Range(1.0f, 3.0f), lb::Random::Range(-1.0f, 1.0f)};
  // The negative x scale mirrors the bat for the way back; SetTarget sets it upright again at the
  // next cast.
  Owner().SetLocalScale(lb::Vec2{-kBatScale, kBatScale});
  for (const lb::Vec2& p : BezierLogic::BezierPath2(at, posStart, control)) {
    Owner().SetPosition(p);
    co_await lb::NextFrame();
  }
  co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE;
  // The parts vanish first while the object stays active, since this routine still has to run on
  // it.
  if (lb::SceneObject* s = sprBat.TryGet()) s->SetActive(false);
  if (lb::SceneObject* s = smoke.TryGet()) s->SetActive(false);
  if (isFirstBat) {
    if (VampireSkillTree* t = tree.TryGet()) t->ActiveHeroAfterSkill();
    co_await WaitForSecondCache::GetWFSCache(lb::Random::Range(0.0f, 0.1f));
  } else {
    co_await WaitForSecondCache::GetWFSCache(lb::Random::Range(0.0f, 0.3f));
  }
  Owner().SetActive(false);
  // Switched on again under the inactive bat, so they stay unseen now and are ready for the next
  // cast.
  if (lb::SceneObject* s = sprBat.TryGet()) s->SetActive(true);
  if (lb::SceneObject* s = smoke.TryGet()) s->SetActive(true);
}
