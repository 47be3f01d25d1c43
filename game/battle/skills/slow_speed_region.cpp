/*
 * Runs a ground area that slows and hurts enemies, and an ice arrow that stuns the enemy it hits.
 * The area keeps its collider off for the first second; afterwards entering slows and hits,
 * staying hits again when the timer allows, and a routine hands the object back to the pool. The
 * arrow waits, then flies until it touches an enemy or drops below y = 0. Both endings clear
 * isActive and go through Crash.
 */
#include "game/battle/skills/slow_speed_region.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
Enemy* EnemyOf(lb::Collider& other) {
  if (other.Owner().tag != "Enemy") return nullptr;
  return other.Owner().GetComponent<Enemy>();
}
}  // namespace

void SlowSpeedRegion::Setup(float slowRatio, float duration, BigNumber damage, int floor) {
  _slowRatio = slowRatio;
  _duration = duration;
  _damage = damage;
  if (floor == 1 || floor == 2) {
    const lb::SortingLayer layer = floor == 1 ? lb::SortingLayer::Effect : lb::SortingLayer::Default;
    if (auto* s = _groundSprite.TryGet()) s->sortingLayer = layer;
    if (auto* s = _lightSprite.TryGet()) s->sortingLayer = layer;
    for (auto& p : _ps)
      if (auto* r = p.TryGet()) r->sortingLayer = layer;
  }
  // The area lasts as long as the slow it gives, counted from when it opens.
  if (life_.State()) StopRoutine(life_);
  // The extra 1 covers the closed first second: a duration of 4 returns the area after 5. A
  // negative duration counts as 0.
  life_ = StartRoutine(ReturnAfter(1 + std::max(_duration, 0.0f)));
}

void SlowSpeedRegion::OnShow() {
  if (_coll.IsEmpty())
    if (auto* c = Owner().GetComponent<lb::Collider>()) _coll = lb::Ref<lb::Collider>(c);
  // A pooled object can come back with its collider still on from the last use.
  if (auto* c = _coll.TryGet()) c->SetEnabled(false);
  temp.Reset();
  counter = 0;
  StartRoutine(OpenAfterASecond());
}

lb::Routine SlowSpeedRegion::OpenAfterASecond() {
  co_await WaitForSecondCache::WAIT_TIME_ONE;
  if (auto* c = _coll.TryGet()) c->SetEnabled(true);
}

lb::Routine SlowSpeedRegion::ReturnAfter(float seconds) {
  co_await WaitForSecondCache::GetWFSCache(seconds);
  if (auto pool = PoolByID::Instance()) pool->PushToPool(&Owner());
  else Owner().SetActive(false);
}

void SlowSpeedRegion::OnLateUpdate() {
  if (timer > 0) timer -= lb::Time::DeltaTime();
}

void SlowSpeedRegion::OnContactEnter(lb::Collider& other) {
  Enemy* e = EnemyOf(other);
  if (!e) return;
  // The slow itself carries zero damage; the hit is dealt by the next call.
  e->CreateAEffect(BigNumber(0), EffectAttach::SLOW, {_slowRatio, _duration});
  e->DamagedAction(_damage, TypyTextDamage::SMALL);
  timer = timeCooldown;
}

void SlowSpeedRegion::OnContactStay(lb::Collider& other) {
  if (timer > 0) return;
  Enemy* e = EnemyOf(other);
  if (!e) return;
  ++counter;
  if (counter == 2) temp = lb::Ref<lb::Collider>(&other);
  e->DamagedAction(_damage, TypyTextDamage::SMALL);
  if (temp == &other) timer = timeCooldown;
}

// ---- ArrowIceController ----

void ArrowIceController::FireToEnermy(lb::Vec2 target, std::function<void()> callback) {
  isActive = true;
  callback_ = std::move(callback);
  const lb::Vec2 dir = target - Owner().Position();
  // The factor is 180 / pi, from radians to degrees: an offset of (3, 3) turns the arrow to 45.
  Owner().SetRotation(std::atan2(dir.y, dir.x) * 57.29578f);
  StartRoutine(Fly(dir));
}

lb::Routine ArrowIceController::Fly(lb::Vec2 velocity) {
  co_await lb::WaitSeconds(2.5f);
  if (auto* ice = SpriteIce.TryGet()) ice->SetActive(true);
  while (isActive) {
    // The velocity is the whole offset to the target, not a unit vector, so the arrow covers that
    // offset in half a second at any range. An offset of (4, -6) moves it 8 and -12 units per
    // second. Reaching the target point does not stop it.
    Owner().SetLocalPosition(Owner().LocalPosition() + velocity * (lb::Time::DeltaTime() * 2));
    if (Owner().Position().y < 0) {
      isActive = false;
      Crash();
      co_return;
    }
    co_await lb::NextFrame();
  }
}

void ArrowIceController::Crash() {
  if (fxIceCrash) {
    lb::SceneObject* fx = fxIceCrash->Instantiate();
    fx->SetPosition(Owner().Position());
  }
  // Runs before the arrow is destroyed, so the callback comes while its object still exists.
  if (callback_) callback_();
  lb::Destroy(&Owner());
}

void ArrowIceController::OnContactEnter(lb::Collider& other) {
  if (!isActive || other.Owner().tag != "Enemy") return;
  // Cleared before Crash, so a second contact is turned away above and the callback does not run
  // twice.
  isActive = false;
  if (auto* e = other.Owner().GetComponent<Enemy>()) {
    e->SetState(Entity::EntityState::STUN);
    // The stun ends on the enemy's own clock, not the destroyed arrow's.
    e->StartRoutine(e->ResetToIdleAnim(kStunSeconds, false));
  }
  Crash();
}
