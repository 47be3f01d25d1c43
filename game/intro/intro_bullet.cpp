/*
 * Moves a pooled intro projectile along a curve and ends its flight. OnCreate binds the step
 * function for the data's ballistic type, Setup resets the flight's values, and OnShow starts its
 * clock. Each step computes the position from the time elapsed, not from the previous frame.
 * Floor, contact and lifetime all end in Remove, where isRemove lets only the first through until
 * Setup clears it.
 */
#include "game/intro/intro_bullet.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/shared_constants.h"
#include "game/intro/age_manager.h"

namespace {
void PlayImpact() {
  if (auto sounds = SoundManager::Instance()) sounds->PlayOnShot(Sound::IMPACT);
}
}  // namespace

void IntroBullet::OnCreate() {
  if (auto* c = GetComponent<lb::Collider>()) c->contactPriority = Bullet::kContactPriority;
  if (!_bulletData) return;
  switch (_bulletData->GetBallisticType()) {
    case BallisticType::LINE: _MoveFuncUpdate = &IntroBullet::LineStep; break;
    case BallisticType::BEZIER_2: _MoveFuncUpdate = &IntroBullet::QuadraticStep; break;
    case BallisticType::BEZIER_3:
    // TWISTED flies the same cubic curve. SPIRAL binds no step, so OnUpdate leaves such a bullet
    // where it is.
    case BallisticType::TWISTED: _MoveFuncUpdate = &IntroBullet::CubicStep; break;
    case BallisticType::SPIRAL: _MoveFuncUpdate = nullptr; break;
  }
  _speed = _bulletData->GetSpeed();
  _rotateByDirect = _bulletData->IsRotateByDirect();
}

void IntroBullet::OnShow() { _timeStart = lb::Time::TimeSinceStart(); }

void IntroBullet::Setup(BigNumber damageBase, BigNumber damage, lb::Vec2 from, lb::Vec2 target, int counterColl) {
  _damageBaseAttach = damageBase;
  _damage = damage;
  _fromPos = from;
  _targetPos = target;
  _counterColl = counterColl;
  isRemove = false;
  // Without data the lifetime is 0, so the next OnLateUpdate removes the bullet.
  _timelife = _bulletData ? _bulletData->GetTimeLife() : 0;
  oldPos = from;
  // Dividing the progress by this keeps the pace even over different ranges: 10 units give 2, and
  // at speed 2 the target is reached after 1 s.
  _distance = (target - from).Length() / 5.0f;
  if (_bulletData) Bullet::ControlPoints(*_bulletData, from, target, posMid1, posMid2);
}

void IntroBullet::OnUpdate() {
  CollWithFloor();
  if (isRemove || !Owner().ActiveInHierarchy()) return;
  if (_MoveFuncUpdate) (this->*_MoveFuncUpdate)();
}

void IntroBullet::OnLateUpdate() {
  if (isRemove) return;
  _timelife -= lb::Time::DeltaTime();
  if (_timelife <= 0) Remove();
}

float IntroBullet::Elapsed() const { return lb::Time::TimeSinceStart() - _timeStart; }

void IntroBullet::MoveTo(lb::Vec2 pos) {
  lb::SceneObject& o = Owner();
  o.SetPosition(pos);
  if (_rotateByDirect) Curves::TurnAlong(o, pos, oldPos);
}

void IntroBullet::LineStep() { MoveTo(Curves::Line(_fromPos, _targetPos, Elapsed() * _speed / _distance)); }
void IntroBullet::QuadraticStep() {
  MoveTo(Curves::Quadratic(_fromPos, _targetPos, posMid1, Elapsed() * _speed / _distance));
}
// Distance plays no part here: the flight takes 1 / _speed seconds at whatever range.
void IntroBullet::CubicStep() { MoveTo(Curves::Cubic(_fromPos, _targetPos, posMid1, posMid2, Elapsed() * _speed)); }

void IntroBullet::CollWithFloor() {
  if (isRemove) return;
  const lb::Vec2 p = Owner().Position();
  if (p.y > DefaultValue::Y_FLOOR_ONE()) return;
  // Beyond this x the bullet goes without sound or effect.
  if (p.x <= DefaultValue::X_POS_SCREEN_OVERFLOW) {
    PlayImpact();
    ShowImpact();
  }
  Remove();
}

void IntroBullet::OnContactEnter(lb::Collider& other) {
  if (isRemove || _bulletOf != Bullet::BulletOf::HERO) return;
  if (other.Owner().tag != TagManager::ENEMY) return;
  PlayImpact();
  const lb::Vec2 at = Owner().Position();
  if (auto manager = AgeManager::Instance()) manager->ShowDamage(kHitText, at);
  // Must come before Remove, as the effect is placed at the bullet's current position.
  ShowImpact();
  Remove();
}

void IntroBullet::ShowImpact() {
  auto manager = AgeManager::Instance();
  if (!manager || !_bulletDestroyObj) return;
  lb::SceneObject* fx = manager->PoolPutOut(_bulletDestroyObj);
  fx->SetPosition(Owner().Position());
  fx->SetActive(true);
}

void IntroBullet::Remove() {
  if (isRemove) return;
  // Set before the hand-back: an object queued twice in the pool could be given out for two shots
  // at once.
  isRemove = true;
  if (auto manager = AgeManager::Instance()) manager->PoolPutIn(&Owner());
  else Owner().SetActive(false);
}
