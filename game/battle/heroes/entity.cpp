/*
 * Implements what heroes and enemies have in common: playing the clip for a state at the right
 * speed, finding points on the skeleton, and keeping the table of running status effects. An
 * effect request goes through the fighter to its table, which either merges it into the running
 * effect of that kind or takes a new object from the pool and attaches it. The clip speed factor
 * is shared state: it sets the animation's time scale and also shortens or lengthens the durations
 * reported to callers. Hiding a fighter ends its effects.
 */
#include "game/battle/heroes/entity.h"

#include "engine/core/log.h"
#include "game/battle/effects/a_effect.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
// The kinds a fighter's table holds, and the ones DeleteAllEff ends, in order.
constexpr EffectAttach kTableKinds[] = {EffectAttach::BURN,  EffectAttach::POISONED, EffectAttach::LIGHTING_SHOCK,
                                        EffectAttach::SLOW,  EffectAttach::FREEZE,   EffectAttach::STUN,
                                        EffectAttach::ADD_DAMAGE_BY_HEALTH};
// Lightning shock and ADD_DAMAGE_BY_HEALTH are in the table but not in this list, so DeleteAllEff
// leaves them alone.
constexpr EffectAttach kEndedKinds[] = {EffectAttach::BURN, EffectAttach::POISONED, EffectAttach::SLOW,
                                        EffectAttach::FREEZE, EffectAttach::STUN};
// How far above the head floating numbers start: the up vector / 2.5.
constexpr lb::Vec2 kOverHead{0, 0.4f};
}  // namespace

// ---- EffectDictionary ----

Entity::EffectDictionary::EffectDictionary() {
  // Each table kind starts with an empty reference, which Get reports as nullptr just like a kind
  // that has no entry.
  for (EffectAttach k : kTableKinds) effectDic.emplace(k, lb::Ref<AEffect>());
}

const std::map<EffectAttach, int>& Entity::EffectDictionary::effectNameDic() {
  static const std::map<EffectAttach, int> names{
      {EffectAttach::BURN, static_cast<int>(PoolName::BURN_EFFECT)},
      {EffectAttach::POISONED, static_cast<int>(PoolName::POISON_EFFECT)},
  };
  return names;
}

AEffect* Entity::EffectDictionary::Get(EffectAttach eff) const {
  auto it = effectDic.find(eff);
  return it == effectDic.end() ? nullptr : it->second.TryGet();
}

lb::SceneObject* Entity::EffectDictionary::AddEffect(EffectAttach eff, Entity& entity, float duration,
                                                      const BigNumber& damage) {
  // One effect per kind: a repeat is handed to the running effect to compare. The nullptr result
  // then means merged, but it also stands for failure further down, so callers cannot tell the two
  // apart.
  if (AEffect* running = Get(eff)) {
    running->Compare(duration, damage);
    return nullptr;
  }
  auto pool = effectNameDic().find(eff);
  if (pool == effectNameDic().end()) {
    // Only burn and poison come through here; the enemy applies the others itself.
    lb::Log::Warning("effect " + std::string(ToString(eff)) + " has no pool on a fighter");
    return nullptr;
  }
  const bool atFeet = eff == EffectAttach::BURN || eff == EffectAttach::POISONED;
  const lb::Vec2 at = atFeet ? entity.Owner().Position() : entity.GetHeadPos();
  auto pools = PoolManager::Instance();
  if (!pools) return nullptr;
  AEffect* effect = pools->PopPoolWithComponent<AEffect>(static_cast<PoolName>(pool->second), at, 0);
  if (!effect) return nullptr;
  lb::SceneObject& obj = effect->Owner();
  obj.SetParent(&entity.Owner(), true);
  // The scale is set for normal fighters too, because a pooled object may still carry the 2x size
  // from a boss.
  if (lb::SceneObject* look = obj.Child(0)) look->SetLocalScale(entity.IsBoss() ? lb::Vec2{2, 2} : lb::Vec2{1, 1});
  effect->Setup(entity, duration, damage);
  effectDic[eff] = lb::Ref<AEffect>(effect);
  return &obj;
}

// Only empties the table's reference so that the next AddEffect starts a new one; the effect
// object itself is not ended here. DeleteAllEff is the path that runs an effect's own end step.
void Entity::EffectDictionary::DeleteEffect(EffectAttach eff) {
  auto it = effectDic.find(eff);
  if (it != effectDic.end() && !it->second.IsEmpty()) it->second.Reset();
}

void Entity::EffectDictionary::DeleteAllEff(Entity& entity) {
  // Walks a fixed list rather than the map, so an end step that changes the table cannot disturb
  // the loop.
  for (EffectAttach k : kEndedKinds)
    if (AEffect* e = Get(k)) e->InactiveEffect(entity, k);
}

// ---- Entity ----

const std::map<Entity::EntityState, Entity::AnimRef>& Entity::AnimationDictionary() {
  static const std::map<EntityState, AnimRef> dict{
      {EntityState::IDLE, AnimRef("idle", true)},      {EntityState::MOVE, AnimRef("run", true)},
      {EntityState::ATTACK, AnimRef("active", false)}, {EntityState::ATTACK2, AnimRef("active2", false)},
      {EntityState::USING_SKILL, AnimRef("skill", false)}, {EntityState::DIE, AnimRef("dead", false)},
  };
  return dict;
}

Entity::Entity() = default;
Entity::~Entity() = default;

void Entity::OnCreate() {
  // A collider wired in beforehand is kept; the lookup only fills an empty reference.
  if (coll.IsEmpty())
    if (auto* c = Owner().GetComponent<lb::Collider>()) coll = lb::Ref<lb::Collider>(c);
}

// Fighters can be pooled, so effects are ended on hiding rather than carried into the next use.
void Entity::OnHide() { DeleteAllEffect(); }

float Entity::SetAnimationToSkeleton(EntityState s) {
  auto it = AnimationDictionary().find(s);
  if (it == AnimationDictionary().end()) {
    lb::Log::Warning(Owner().Name() + ": no clip for state " + std::to_string(static_cast<int>(s)));
    return 0;
  }
  lb::SkeletonAnimation& a = anim.Get();
  const float duration = a.Duration(it->second.animName);
  a.SetAnimation(0, it->second.animName, it->second.isLoop);
  // Heroes scale only their ATTACK clip by the speed factor. For the others it is the reverse:
  // ATTACK and DIE run at normal speed and the remaining clips are scaled.
  const bool fullSpeed = IsHero() ? s != EntityState::ATTACK : (s == EntityState::ATTACK || s == EntityState::DIE);
  if (fullSpeed) {
    a.timeScale = 1;
    return duration;
  }
  a.timeScale = speedMiddleware;
  // A factor of 0 freezes the clip, and dividing by it is avoided by returning a fixed 10.
  // Otherwise a 1.2 second clip at factor 1.5 reports 0.8 seconds.
  if (speedMiddleware == 0) return 10;
  return duration / speedMiddleware;
}

float Entity::SetAnim() { return SetAnimationToSkeleton(state); }

float Entity::SetAnimationByName(const std::string& name) {
  lb::SkeletonAnimation& a = anim.Get();
  a.SetAnimation(0, name, false);
  // This is the clip's unscaled length: neither the time scale nor speedMiddleware is applied to
  // it.
  return a.Duration(name);
}

void Entity::SetAnimationByName(const std::string& name, bool isLoop) { anim->SetAnimation(0, name, isLoop); }

void Entity::ChangeTimescaleAnimationImmediately() { anim->timeScale = speedMiddleware; }

void Entity::SetupSpeedImmediately(float changeVal) {
  speedMiddleware = changeVal;
  anim->timeScale = changeVal;
}

lb::Routine Entity::ResetToIdleAnim(float time, bool isSkill) {
  co_await WaitForSecondCache::GetWFSCache(time);
  // The state is read after the wait because it may have changed meanwhile: a dead fighter must
  // not stand up again, and a skill begun during the wait must not be cut short by an older
  // routine.
  if (state == EntityState::DIE) co_return;
  if (state == EntityState::USING_SKILL && !isSkill) co_return;
  SetState(EntityState::IDLE);
}

void Entity::AwakeSkeleton() {
  head = "head";
  weaponPosBone = "weaponPos";
  // Hero skeletons name the body bone differently, so IsHero has to give its final answer before
  // this runs.
  body = IsHero() ? "body4" : "body";
}

lb::Vec2 Entity::GetBonePos(const std::string& boneName) const { return anim->BoneWorldPosition(boneName); }
lb::Vec2 Entity::GetHeadPos() const { return GetBonePos(head); }
lb::Vec2 Entity::GetBodyPos() const { return GetBonePos(body); }
lb::Vec2 Entity::GetWeaponPos() const { return GetBonePos(weaponPosBone); }
lb::Vec2 Entity::GetOnHeadPos() const { return GetHeadPos() + kOverHead; }
lb::Vec2 Entity::GetOnHeroHealthBar() const { return {0, 0}; }
bool Entity::IsBoss() const { return false; }

void Entity::EnableColl() {
  if (lb::Collider* c = coll.TryGet()) c->SetEnabled(true);
}
void Entity::DisableColl() {
  if (lb::Collider* c = coll.TryGet()) c->SetEnabled(false);
}

void Entity::DamagedAction(BigNumber damaged, TypyTextDamage typeText) {
  auto pools = PoolManager::Instance();
  if (!pools) return;
  if (auto* text = pools->PopPoolWithComponent<TextDamageScript>(PoolName::TEXT_DAMAGE, GetOnHeadPos(), 0))
    text->Setup(damaged.ToString(), typeText);
}

lb::SceneObject* Entity::AddEffect(EffectAttach eff, float duration, const BigNumber& damage) {
  return _effDictionary.AddEffect(eff, *this, duration, damage);
}
void Entity::DeleteEffect(EffectAttach eff) { _effDictionary.DeleteEffect(eff); }
void Entity::DeleteAllEffect() { _effDictionary.DeleteAllEff(*this); }

// The skill trees and the roster report timed bonuses here; the battle
// shows no icon for them, so the hooks leave the fighter unchanged.
void Entity::AddIconEffect(const lb::SpriteDef*, float) {}
void Entity::AddIconEffect(const lb::SpriteDef*) {}
void Entity::RemoveIconEffect(const lb::SpriteDef*) {}
void Entity::RemoveIconEffect(IconSkillEff*) {}
void Entity::RemoveAllIconSkill() {}
