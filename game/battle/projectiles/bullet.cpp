/*
 * Flies a pooled shot along its line or curve and ends the flight. Setup fixes the end points and
 * control points, OnStart picks the motion step, and OnShow starts the clock. OnUpdate then works
 * out the position afresh from the elapsed time instead of adding to the last one, and
 * OnLateUpdate runs the lifetime down. For weapon bullets, gathered_, touched_ and movedSincePass_
 * work together to hold the shot at a newly met enemy until a contact pass has run. EnemyBullet
 * runs the start and show steps from its own data set-up instead of from the engine's calls.
 */
#include "game/battle/projectiles/bullet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/wait_for_second_cache.h"

// ---- set-up ----

void Bullet::Setup(HeroName hero, BigNumber damageBase, bool isCrit, BigNumber damage, EffectSend eff, lb::Vec2 from,
                   lb::Vec2 target, int bulletLevel, int counterColl) {
  _damageBaseAttach = damageBase;
  _counterColl = counterColl;
  heroName = hero;
  // A level of -1 keeps the sprite the object already shows.
  if (bulletLevel != -1) SetSprite(bulletLevel);
  _effSend = eff;
  _isCrit = isCrit;
  _damage = damage;
  _fromPos = from;
  _targetPos = target;
  oldPos = from;
  // The curve parameter is elapsed x speed / _distance, so a shot covers 5 x speed units a second
  // on a straight line. For 10 units at speed 2, _distance is 2 and the target is reached after 1
  // second.
  _distance = (target - from).Length() / 5.0f;
  // The control points are computed once per shot and stored. The quadratic curve draws a random
  // height, so computing them again in flight would make the path jump.
  if (_bulletData) ControlPoints(*_bulletData, from, target, posMid1, posMid2);
}

void Bullet::ControlPoints(const BulletDataAsset& data, lb::Vec2 from, lb::Vec2 target, lb::Vec2& posMid1,
                           lb::Vec2& posMid2) {
  const lb::Vec2 d = target - from;
  const float len = d.Length();
  const float hDiff = data.GetHDiff();
  // The normal is d turned a quarter counter-clockwise: a shot to the right, d = {4, 0}, gives {0,
  // 1}, so its curve bulges upwards.
  const lb::Vec2 n = lb::Vec2{-d.y, d.x}.Normalized();
  const lb::Vec2 mid = (from + target) / 2.0f;
  switch (data.GetBallisticType()) {
    case BallisticType::BEZIER_2: {
      // The height is a divisor, so a larger hDiff gives a flatter arc. With len 4 and hDiff 2, h
      // lies between 0.8 and 8, which puts the control point between 5 and 0.5 units off the
      // middle.
      const float h = lb::Random::Range(0.4f * hDiff, 4.0f * hDiff);
      posMid1 = mid + n * (len / h);
      break;
    }
    case BallisticType::BEZIER_3:
      posMid1 = mid + n * (len / (0.5f * hDiff));
      posMid2 = (from + target) * 2.0f / 3.0f - n * (len / (0.5f * hDiff));
      break;
    case BallisticType::TWISTED: {
      // The first control point lies past the target and the second behind the start. From {0, 0}
      // to {4, 0} with hDiff 2, p is {2, 2}, posMid1 {6.4, 2} and posMid2 {-4, 2}.
      const lb::Vec2 p = mid + n * (len / hDiff);
      posMid1 = p + d * 1.1f;
      posMid2 = p - d * 1.5f;
      break;
    }
    case BallisticType::LINE:
    case BallisticType::SPIRAL: break;
  }
}

void Bullet::SetSprite(int bulletLevel) {
  if (_sprite.IsEmpty())
    if (auto* s = GetComponent<lb::SpriteRenderer>()) _sprite = lb::Ref<lb::SpriteRenderer>(s);
  // A level without a sprite name leaves the look as it is; with an empty list that holds for any
  // level.
  if (bulletLevel < 0 || bulletLevel >= static_cast<int>(_spriteImgs.size())) return;
  if (lb::SpriteRenderer* s = _sprite.TryGet()) s->sprite = lb::Sprites::Find(_spriteImgs[bulletLevel]);
}

// Takes the given share off what is left, so repeated calls compound: 0.25 twice leaves 0.75 x
// 0.75 = 56.25% of the damage.
void Bullet::ReduceDamage(float ratio) {
  _damage = (_damage * BigNumber(1.0f - ratio)).Normalize();
}

void Bullet::TurnOffColl() {
  if (lb::Collider* c = _coll.TryGet()) c->SetEnabled(false);
}

lb::Routine Bullet::TurnOnTrail() {
  co_await WaitForSecondCache::WAIT_TIME_MIN;
  // The renderer is looked up after the wait, not before it, and cleared before it emits, so that
  // no points from an earlier flight are drawn.
  if (lb::TrailRenderer* t = _trail.TryGet()) {
    t->Clear();
    t->SetEnabled(true);
    t->emitting = true;
  }
}

// True until the shot has passed the target's x in its direction of flight; height plays no part.
// Flying from 0 to 5, x = 5 still gives true and 5.1 gives false.
bool Bullet::CheckClampPosX() const {
  const float x = Owner().Position().x;
  return _targetPos.x >= _fromPos.x ? x <= _targetPos.x : x >= _targetPos.x;
}

// ---- engine steps ----

void Bullet::OnCreate() {
  if (auto* c = GetComponent<lb::Collider>()) {
    _coll = lb::Ref<lb::Collider>(c);
    c->contactPriority = kContactPriority;
  }
}

// The chosen member pointer does double duty: OnUpdate calls it, and CurvePoint compares it to
// know which curve to evaluate. A new ballistic type therefore needs a case here and, if it is a
// curve, one there.
void Bullet::OnStart() {
  if (!_bulletData) return;
  switch (_bulletData->GetBallisticType()) {
    case BallisticType::LINE: _MoveFuncUpdate = &Bullet::LineStep; break;
    case BallisticType::BEZIER_2: _MoveFuncUpdate = &Bullet::QuadraticStep; break;
    case BallisticType::SPIRAL: _MoveFuncUpdate = &Bullet::SpiralStep; break;
    case BallisticType::BEZIER_3:
    case BallisticType::TWISTED: _MoveFuncUpdate = &Bullet::CubicStep; break;
  }
  _speed = _bulletData->GetSpeed();
  _rotateByDirect = _bulletData->IsRotateByDirect();
}

void Bullet::OnShow() {
  if (lb::Collider* c = _coll.TryGet()) c->SetEnabled(true);
  _timeStart = lb::Time::TimeSinceStart();
  // Without data the lifetime is 0, so the next TimeInactiveUpdate puts the shot away.
  _timelife = _bulletData ? _bulletData->GetTimeLife() : 0;
  // A trail would streak from wherever the pool kept the object.
  if (!_trail.IsEmpty() && !(_fromPos == lb::Vec2{0, 0})) Owner().SetPosition(_fromPos);
  if (_trailPS != PoolName::NULL_) {
    lb::SceneObject* fx = BattleFx::PopEffect(_trailPS, Owner().Position());
    fx->SetParent(&Owner(), true);
    _trailPSTransform = lb::Ref<lb::SceneObject>(fx);
  }
  if (IsWeaponBullet) StartRoutine(TurnOnTrail());
}

// Clears what belongs to one flight. Enemies left in touched_ would be skipped by
// GatherEnemiesInReach when the pooled object is fired again.
void Bullet::OnHide() {
  touched_.clear();
  movedSincePass_ = false;
  if (lb::TrailRenderer* t = _trail.TryGet()) {
    t->emitting = false;
    t->SetEnabled(false);
  }
  _counterColl = 1;
}

void Bullet::OnUpdate() {
  // Contacts are found after fixed steps, which some frames do not have, and
  // a frame's move can carry a shot across an enemy or below the floor line.
  // So the dragon's shot stops at the first enemy on the way it moved and
  // stays there until a contact pass has seen it touch.
  if (movedSincePass_ && TouchesEnemyInReach()) return;
  CollWithFloor();
  // CollWithFloor may just have put the shot away; moving it after that would disturb a pooled
  // object.
  if (!Owner().ActiveInHierarchy()) return;
  // The flight time at the previous frame, not below 0 for a shot shown during this one. Started
  // at 10.00, now 10.05 with a frame of 0.02, it is 0.03.
  const float from = std::max(0.0f, lb::Time::TimeSinceStart() - _timeStart - lb::Time::DeltaTime());
  if (_MoveFuncUpdate) (this->*_MoveFuncUpdate)();
  StopAtFirstEnemyOnPath(from);
  movedSincePass_ = true;
}

// A contact pass follows the fixed step, so the next OnUpdate may move the shot again. An enemy
// touched in that pass is in touched_ by then and no longer holds it.
void Bullet::OnFixedUpdate() { movedSincePass_ = false; }

bool Bullet::TouchesEnemyInReach() {
  GatherEnemiesInReach();
  return TouchesGatheredEnemy();
}

void Bullet::GatherEnemiesInReach() {
  // Every collider is asked each step: lengths tell most tags apart at once.
  static constexpr std::string_view kEnemy{TagManager::ENEMY};
  // Emptied before the early returns, so a shot that takes no part cannot match enemies left from
  // an earlier call.
  gathered_.clear();
  if (!IsWeaponBullet) return;
  const lb::Collider* own = _coll.TryGet();
  lb::Physics2D* world = lb::Engine::Current().TryService<lb::Physics2D>();
  if (!own || !own->TakesPart() || !world) return;
  for (const lb::Collider* other : world->Colliders()) {
    const lb::SceneObject& o = other->Owner();
    // The same x limit as in OnContactEnter: the shot must not stop for an enemy whose contact
    // would be ignored there.
    if (other == own || o.tag != kEnemy || o.Position().x > DefaultValue::X_POS_START_COLL) continue;
    bool seen = false;
    for (const auto& t : touched_) seen = seen || t.TryGet() == other;
    if (!seen) {
      gathered_.push_back({other, {}});
      other->ShapeInto(gathered_.back().shape);
    }
  }
}

bool Bullet::TouchesGatheredEnemy() const {
  if (gathered_.empty()) return false;
  // A non-empty list implies that _coll is set, because GatherEnemiesInReach adds nothing without
  // it.
  return TouchesGatheredEnemy(_coll->Shape());
}

bool Bullet::TouchesGatheredEnemy(const lb::WorldShape& shape) const {
  if (gathered_.empty()) return false;
  // For a box this is half its diagonal, so the circle covers it at any angle: half sizes 3 and 4
  // give a reach of 5.
  const float reach = shape.kind == lb::ColliderShape::Circle ? shape.radius : shape.half.Length();
  // The enemy meets the circle of the shot's reach and the shot itself.
  const lb::WorldShape probe = lb::WorldShape::Circle(shape.center, reach);
  for (const EnemyInReach& e : gathered_)
    if (e.shape.Overlaps(probe) && e.shape.Overlaps(shape)) return true;
  return false;
}

// Must agree with the parameter the motion steps use: by distance for the line and the quadratic
// curve, by time alone for the cubic. A zero distance yields the start point.
std::optional<lb::Vec2> Bullet::CurvePoint(float elapsed) const {
  const float byDistance = _distance > 0 ? elapsed * _speed / _distance : 0;
  if (_MoveFuncUpdate == &Bullet::LineStep) return Curves::Line(_fromPos, _targetPos, byDistance);
  if (_MoveFuncUpdate == &Bullet::QuadraticStep) return Curves::Quadratic(_fromPos, _targetPos, posMid1, byDistance);
  if (_MoveFuncUpdate == &Bullet::CubicStep)
    return Curves::Cubic(_fromPos, _targetPos, posMid1, posMid2, elapsed * _speed);
  return std::nullopt;
}

void Bullet::StopAtFirstEnemyOnPath(float fromElapsed) {
  const lb::Collider* own = _coll.TryGet();
  if (!IsWeaponBullet || !own || !own->TakesPart()) return;
  const std::optional<lb::Vec2> start = CurvePoint(fromElapsed);
  if (!start) return;
  lb::SceneObject& o = Owner();
  const lb::Vec2 to = o.Position();
  const float toElapsed = lb::Time::TimeSinceStart() - _timeStart;
  const lb::WorldShape shape = own->Shape();
  // A box counts by its shorter half side, so the spacing suits its thinnest direction.
  const float reach = shape.kind == lb::ColliderShape::Circle ? shape.radius : std::min(shape.half.x, shape.half.y);
  // Points of the curve at most half the shot's size apart, so no enemy box
  // fits between two of them.
  const float length = (to - *start).Length();
  // A move of 1 unit with a radius of 0.08 gives 1 / 0.04 = 25 steps. The cap of 64 is also the
  // size of the arrays below and must change with them.
  const int steps = reach > 0 ? std::min(64, static_cast<int>(std::ceil(length / (reach * 0.5f)))) : 1;
  GatherEnemiesInReach();
  if (gathered_.empty() || steps <= 1) {
    o.SetPosition(to);
    return;
  }
  // Each point is tried where the shot would stand once moved there (its
  // world position through its parent, as a move leaves it); the shot is
  // moved only to the point it stops at.
  const lb::SceneObject* parent = o.Parent();
  lb::Vec2 points[64], ats[64];
  // Starting from the end point keeps it inside the bounds, since the loop fills in only the
  // points before it.
  lb::Vec2 lo = to, hi = to;
  for (int i = 1; i < steps; ++i) {
    const float t = fromElapsed + (toElapsed - fromElapsed) * (static_cast<float>(i) / static_cast<float>(steps));
    const lb::Vec2 point = *CurvePoint(t);
    const lb::Vec2 at = parent ? parent->TransformPoint(parent->InverseTransformPoint(point)) : point;
    points[i] = point;
    ats[i] = at;
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
  }
  // Most moves pass no enemy: one whose bounds stay clear of the box the
  // shot sweeps (its bounds carried to every point, with a margin far above
  // any rounding) meets it at none of them.
  constexpr float kMargin = 1e-3f;
  // The shape's bounds were taken at `to`, so they are shifted by the distance to the extreme
  // points. With to.x 2, lo.x 1.5 and shape.min.x 1.9, the left edge is 1.4 less the margin.
  const lb::Vec2 sweepMin{lo.x - to.x + shape.min.x - kMargin, lo.y - to.y + shape.min.y - kMargin};
  const lb::Vec2 sweepMax{hi.x - to.x + shape.max.x + kMargin, hi.y - to.y + shape.max.y + kMargin};
  bool near = false;
  for (const EnemyInReach& e : gathered_)
    near = near || (e.shape.max.x >= sweepMin.x && e.shape.min.x <= sweepMax.x && e.shape.max.y >= sweepMin.y &&
                    e.shape.min.y <= sweepMax.y);
  if (near) {
    const lb::Collider::Placer place(*own);
    // Runs in flight order, so the first match is the earliest meeting on the path. The end point
    // is not tried here; the next OnUpdate tests the shot where it stands.
    for (int i = 1; i < steps; ++i)
      if (TouchesGatheredEnemy(place.At(ats[i]))) {
        o.SetPosition(points[i]);
        return;
      }
  }
  o.SetPosition(to);
}

void Bullet::OnLateUpdate() { TimeInactiveUpdate(); }

void Bullet::TimeInactiveUpdate() {
  // The frame that uses up the lifetime still returns, so the shot is put away one late update
  // afterwards.
  if (_timelife > 0) {
    _timelife -= lb::Time::DeltaTime();
    return;
  }
  Inactive();
}

// ---- motion ----

float Bullet::Param(bool byDistance) const {
  const float elapsed = lb::Time::TimeSinceStart() - _timeStart;
  return byDistance ? elapsed * _speed / _distance : elapsed * _speed;
}

void Bullet::MoveTo(lb::Vec2 pos) {
  lb::SceneObject& o = Owner();
  o.SetPosition(pos);
  if (_rotateByDirect) Curves::TurnAlong(o, pos, oldPos);
}

void Bullet::LineStep() { MoveTo(Curves::Line(_fromPos, _targetPos, Param(true))); }
void Bullet::QuadraticStep() { MoveTo(Curves::Quadratic(_fromPos, _targetPos, posMid1, Param(true))); }
void Bullet::CubicStep() { MoveTo(Curves::Cubic(_fromPos, _targetPos, posMid1, posMid2, Param(false))); }

// ---- endings ----

void Bullet::CollWithFloor() {
  const lb::Vec2 p = Owner().Position();
  if (p.y > DefaultValue::Y_FLOOR_ONE()) return;
  // Past this x the shot goes away without sound or explosion. Otherwise the explosion comes
  // first, because it takes its place from the shot's position.
  if (p.x <= DefaultValue::X_POS_SCREEN_OVERFLOW) {
    BattleFx::PlaySound(Sound::IMPACT, 1);
    Explode();
  }
  Inactive();
}

void Bullet::OnContactEnter(lb::Collider& other) {
  // Recorded before any of the returns below, so that a contact without effects also frees a
  // waiting shot.
  touched_.emplace_back(&other);
  // Without an explosion effect the contact has no sound either, and onHitEnemy is not called.
  if (_exploseNameEff == PoolName::NULL_) return;
  if (other.Owner().Position().x > DefaultValue::X_POS_START_COLL) return;
  const std::string& tag = other.Owner().tag;
  if (_bulletOf == BulletOf::HERO) {
    if (tag != TagManager::ENEMY) return;
    DetachTrailEffect();
    if (onHitEnemy) onHitEnemy();
  } else if (tag != TagManager::HERO) {
    return;
  }
  BattleFx::PlaySound(Sound::IMPACT, 1);
  Explode();
}

void Bullet::Explode() {
  if (_exploseNameEff != PoolName::NULL_) BattleFx::PopEffect(_exploseNameEff, Owner().Position());
}

void Bullet::DetachTrailEffect() {
  if (lb::SceneObject* fx = _trailPSTransform.TryGet()) fx->SetParent(nullptr, true);
}

void Bullet::Inactive() {
  // The trail effect is released first so that it does not go into the pool with the shot.
  DetachTrailEffect();
  // Several endings can fall together, such as the floor and the lifetime; an object already
  // switched off is not pushed again.
  if (!Owner().ActiveSelf()) return;
  PoolManager::Instance()->PushPool(&Owner(), _bulletData ? _bulletData->GetName() : PoolName::NULL_);
}

// ---- EnemyBullet ----

void EnemyBullet::OnCreate() {
  Bullet::OnCreate();
  if (auto* r = GetComponent<RotateAround>()) rotateModeComponent = lb::Ref<RotateAround>(r);
  if (auto* s = GetComponent<lb::SpriteRenderer>()) _sprite = lb::Ref<lb::SpriteRenderer>(s);
}

// Dresses the shot, then runs the base start and show steps, which need the data and which this
// class hides from the engine. Setup takes its control points from _bulletData, so a curved kind
// needs its data in place before Setup.
void EnemyBullet::SetupDataEnemyBullet(std::shared_ptr<const BulletEnemySO> bulletData, float sizeOffer,
                                       PoolName bulletName) {
  _bulletData = bulletData;
  _bulletName = bulletName;
  if (bulletData) {
    const ColliderCircle circle = bulletData->GetColliderEnemyBullet();
    // The animated kind keeps the look and spin of its template; only its hit circle and scale
    // come from the data.
    if (bulletData->GetName() != PoolName::ENEMY_BULLET_ANIM) {
      if (_sprite.IsEmpty())
        if (auto* s = GetComponent<lb::SpriteRenderer>()) _sprite = lb::Ref<lb::SpriteRenderer>(s);
      if (lb::SpriteRenderer* s = _sprite.TryGet()) s->sprite = lb::Sprites::Find(bulletData->GetSpriteEnemyBullet());
      // Spin and turning along the path both write the object's rotation, so only one of them may
      // be on.
      if (RotateAround* r = rotateModeComponent.TryGet()) r->SetEnabled(!bulletData->IsRotateByDirect());
    }
    if (lb::Collider* c = _coll.TryGet()) c->SetCircle(circle.radius, circle.offset);
    Owner().SetLocalScale(bulletData->GetScale() * sizeOffer);
  }
  Bullet::OnStart();
  Bullet::OnShow();
}

void EnemyBullet::Inactive() {
  DetachTrailEffect();
  if (!Owner().ActiveSelf()) return;
  // Returns to the pool named at set-up, which need not be the one in the data.
  PoolManager::Instance()->PushPool(&Owner(), _bulletName);
}

// The step is per frame, not per second: 10 degrees makes 600 a second at 60 frames and 300 at 30.
void RotateAround::OnUpdate() { Owner().SetLocalRotation(Owner().LocalRotation() + _rotateSpeed); }
