/*
 * Runs the effects that hurt a fighter over time and the lightning that strikes a small group at
 * once. A pooled object resets its timers in OnShow when switched on, then Setup hands it the
 * target and the damage. BurnEffect deals its ticks in OnUpdate and counts down in OnLateUpdate
 * until the duration ends or the fighter dies, then goes back to its pool. LightningShockEffect
 * deals its damage inside Setup and afterwards only keeps the line visible.
 */
#include "game/battle/effects/a_effect.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/heroes/entity.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/pools/pool_manager.h"

// ---- AEffect ----

void AEffect::InactiveEffect(Entity* entity, EffectAttach eff) {
  // NULL_ leaves before the reset, so _duration and _damage keep their values in that case.
  if (eff == EffectAttach::NULL_) return;
  if (entity) entity->DeleteEffect(eff);
  _duration = 0;
  _damage = 0;
}

// Damage and time are merged separately: 10 damage with 2 s left, meeting 4 damage for 5 s,
// becomes 10 damage for 5 s. The tick timer is left alone, so a merge does not bring the next tick
// forward.
void AEffect::Compare(float time, const BigNumber& damage) {
  if (!(_damage >= damage)) _damage = damage;
  if (time > _duration) _duration = time;
}

// ---- BurnEffect ----

EffectAttach BurnEffect::GetEffectAttach() const {
  switch (_poolName) {
    case PoolName::BURN_EFFECT: return EffectAttach::BURN;
    case PoolName::POISON_EFFECT: return EffectAttach::POISONED;
    default: return EffectAttach::NULL_;
  }
}

void BurnEffect::Setup(Entity& entity, float duration, BigNumber damage) {
  _entity = lb::Ref<Entity>(&entity);
  _duration = duration;
  _damage = damage;
}

void BurnEffect::Active() {
  if (Entity* e = _entity.TryGet()) e->DamagedAction(_damage, TypyTextDamage::SMALL);
}

// A fighter that no longer exists counts as dead, so the effect ends early instead of waiting out
// its duration.
bool BurnEffect::EntityDead() const {
  const Entity* e = _entity.TryGet();
  return !e || e->state == Entity::EntityState::DIE;
}

void BurnEffect::OnShow() {
  // A full interval comes before the first tick: at 0.5 with frames of 0.2 s the timer runs 0.5,
  // 0.3, 0.1, -0.1 and the fourth update deals the damage.
  timer = _deltaTime;
  returning_ = false;
}

void BurnEffect::OnUpdate() {
  if (!EntityDead() && timer <= 0) {
    timer = _deltaTime;
    Active();
  }
}

void BurnEffect::OnLateUpdate() {
  if (returning_) return;
  if (timer > 0) timer -= lb::Time::DeltaTime();
  if (_duration > 0 && !EntityDead()) {
    _duration -= lb::Time::DeltaTime();
    return;
  }
  // Set before the push so that a further late update cannot push the object twice; OnShow clears
  // it for the next use.
  returning_ = true;
  PoolManager::Instance()->PushPool(&Owner(), _poolName);
  InactiveEffect(_entity.TryGet(), GetEffectAttach());
}

void BurnEffect::OnHide() {
  // The entry belongs to this effect only; a fighter may already hold a new one.
  Entity* e = _entity.TryGet();
  if (e && e->_effDictionary.Get(GetEffectAttach()) != this) e = nullptr;
  InactiveEffect(e, GetEffectAttach());
}

// ---- LightningShockEffect ----

Entity* RandomEntityNotIn(const std::vector<Entity*>& from, const std::vector<Entity*>& exclude) {
  if (from.empty()) return nullptr;
  if (from.size() == 1) {
    Entity* only = from[0];
    return !exclude.empty() && exclude[0] == only ? nullptr : only;
  }
  // Giving up after five draws means nullptr can come back although a candidate exists: with one
  // of three fighters excluded, five uniform draws all miss about once in 243.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Entity* pick = from[lb::Random::Range(0, static_cast<int>(from.size()))];
    if (std::find(exclude.begin(), exclude.end(), pick) == exclude.end()) return pick;
  }
  return nullptr;
}

void LightningShockEffect::OnCreate() {
  if (_line.IsEmpty())
    if (auto* l = GetComponent<lb::LineRenderer>()) _line = lb::Ref<lb::LineRenderer>(l);
  if (lb::LineRenderer* l = _line.TryGet()) {
    _mat = l->material;
    l->SetPositionCount(3);
  }
  _enemies.clear();
}

void LightningShockEffect::OnShow() {
  time = _timer;
  // The pooled object still holds its last chain, and SetupLine only appends.
  _enemies.clear();
}

void LightningShockEffect::OnUpdate() {
  scroll_ = _speedScroll * lb::Time::DeltaTime();
  if (_mat) _mat->SetFloat("_MainTexOffsetX", scroll_);
  if (time > 0) {
    time -= lb::Time::DeltaTime();
    return;
  }
  PoolManager::Instance()->PushPool(&Owner(), PoolName::LIGHTNING_SHOCK_EFFECT);
}

void LightningShockEffect::Setup(Entity& entity, float, BigNumber damage) {
  _damage = damage;
  // The chain has to be built first, since Active hits whatever SetupLine put into _enemies.
  SetupLine(entity);
  Active();
}

void LightningShockEffect::Active() {
  // Copied: a hit that kills changes nothing here, but keep the walk stable.
  std::vector<lb::Ref<Entity>> chain = _enemies;
  for (auto& r : chain)
    if (Entity* e = r.TryGet()) e->DamagedAction(_damage, TypyTextDamage::NORMAL);
}

void LightningShockEffect::Explode(lb::Vec2 at) { BattleFx::PopEffect(PoolName::LIGHTNING_SHOCK_EXP, at); }

void LightningShockEffect::AddPoint(int index, Entity& entity) {
  const lb::Vec2 head = entity.GetHeadPos();
  if (lb::LineRenderer* l = _line.TryGet()) l->SetPosition(index, head);
  Explode(head);
  _enemies.emplace_back(&entity);
}

void LightningShockEffect::SetupLine(Entity& enemy) {
  const std::vector<Entity*> live = liveEnemies ? liveEnemies() : std::vector<Entity*>{};
  lb::LineRenderer* line = _line.TryGet();
  auto setCount = [line](int n) {
    if (line) line->SetPositionCount(n);
  };
  const size_t n = live.size();
  if (n == 0) return;
  if (n == 1) {
    setCount(0);
    Explode(live[0]->GetHeadPos());
    _enemies.emplace_back(&enemy);
    return;
  }
  if (n == 2) {
    setCount(2);
    AddPoint(0, *live[0]);
    AddPoint(1, *live[1]);
    return;
  }
  // Only the struck enemy is excluded, so both draws may land on the same fighter; the three-point
  // line needs two different picks.
  const std::vector<Entity*> exclude{&enemy};
  Entity* e1 = RandomEntityNotIn(live, exclude);
  Entity* e2 = RandomEntityNotIn(live, exclude);
  if (e1 && e2 && e1 != e2) {
    setCount(3);
    AddPoint(0, enemy);
    AddPoint(1, *e1);
    AddPoint(2, *e2);
    return;
  }
  if (!e1 && !e2) {
    // Both draws missed: the struck enemy alone takes the shock.
    setCount(0);
    Explode(enemy.GetHeadPos());
    _enemies.emplace_back(&enemy);
    return;
  }
  setCount(2);
  AddPoint(0, enemy);
  if (!e1) AddPoint(1, *e2);
  else if (!e2) AddPoint(1, *e1);
  else {
    setCount(0);
    Explode(live[0]->GetHeadPos());
    _enemies.emplace_back(live[0]);
  }
}
