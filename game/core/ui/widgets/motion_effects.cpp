/*
 * Drives UI and scene objects along curves, circles, bobs and fades, and steers particles towards
 * a target. The components do not depend on each other; they share the small vector helpers below.
 * Start values are mostly taken when an object is shown, so a reused object begins afresh, and the
 * movement then runs in a per-frame hook, a routine or a tween. MoveEmitToTarget waits for
 * StartMove, and FollowAObject takes its offset in Setup. Delayed work checks that its object
 * still exists, as it may outlive a showing.
 */
#include "game/core/ui/widgets/motion_effects.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/balance/default_value.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
constexpr lb::Vec2 kUp{0, 1};

// Degrees, counter-clockwise positive, from `from` to `to`; 0 when either
// has no length.
float SignedAngle(lb::Vec2 from, lb::Vec2 to) {
  // The vectors need not have length 1, since atan2 uses only the ratio. From (0, 1) to (1, 0) the
  // cross product is -1 and the dot product 0, which gives -90.
  float cross = from.x * to.y - from.y * to.x;
  float dot = lb::Vec2::Dot(from, to);
  if (cross == 0 && dot == 0) return 0;
  return std::atan2(cross, dot) * lb::kRad2Deg;
}

// A quarter turn counter-clockwise: (0, 1) becomes (-1, 0).
lb::Vec2 Perpendicular(lb::Vec2 v) { return {-v.y, v.x}; }

// A quadratic Bezier curve that is pulled towards mid without reaching it: at t = 0.5 the weights
// are 0.25, 0.5 and 0.25. Values of t above 1 run on past p1.
lb::Vec2 Quadratic(lb::Vec2 p0, lb::Vec2 mid, lb::Vec2 p1, float t) {
  float u = 1 - t;
  return p0 * (u * u) + mid * (2 * t * u) + p1 * (t * t);
}
}  // namespace

// --- Motivation --------------------------------------------------------------

void Motivation::OnShow() {
  Owner().SetPosition(P[0]->Position());
  t0 = lb::Time::TimeSinceStart();
  // The order in P is start, first control point, end, second control point. The control points
  // are fixed here, while the per-frame code reads the start and end anew, so moving those bends a
  // running path.
  posMid1 = P[1]->Position();
  posMid2 = P[3]->Position();
  posOrigin = Owner().Position();
  oldPos = posOrigin;
  bezierTier = lb::Random::Range(0, 200) % 100;
  if (isRender) StartRoutine(DropTrail());
}

// Reaches 1 after 1 / speed seconds: at speed 2 the path takes half a second.
float Motivation::PathTime() const { return (lb::Time::TimeSinceStart() - t0) * speed; }

void Motivation::Place(lb::Vec2 pos) {
  Owner().SetPosition(pos);
  if (isRotate) {
    // This gives the direction of travel measured from the right: a step to the right yields 90 -
    // 90 = 0, a step up 90 - 0 = 90. A step of no length also yields 90.
    Owner().SetRotation(90 - SignedAngle(pos - oldPos, kUp));
    oldPos = pos;
  }
}

void Motivation::OnUpdate() {
  // Not clamped: past the end the effect follows the curve's extension.
  float t = PathTime(), u = 1 - t;
  lb::Vec2 p0 = P[0]->Position(), p3 = P[2]->Position();
  Place(p0 * (u * u * u) + posMid1 * (3 * t * u * u) + posMid2 * (3 * t * t * u) + p3 * (t * t * t));
}

void Motivation::CalculateByBezierTier2() {
  Place(Quadratic(P[0]->Position(), posMid1, P[2]->Position(), PathTime()));
}

void Motivation::CalculateSpiral() {
  float t = PathTime();
  // Radius and angle both grow with t, so each turn takes about 1.05 of path time and ends about
  // 1.05 units further out.
  Place(posOrigin + lb::Vec2{t * std::cos(6 * t), t * std::sin(6 * t)});
}

void Motivation::Reset() {
  // Switching off and on makes OnShow run again, which restarts the clock and the trail.
  Owner().SetActive(false);
  Owner().SetActive(true);
}

lb::Routine Motivation::DropTrail() {
  while (true) {
    // The wait has to come before the test below; otherwise an empty renderObj would spin here
    // without ever yielding.
    co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE;
    if (!renderObj) continue;
    lb::SceneObject* piece = renderObj->Instantiate(nullptr);
    piece->SetPosition(Owner().Position());
    piece->SetRotation(0);
  }
}

// --- CustomeParticleDrive -----------------------------------------------------

std::vector<lb::Particle>& CustomeParticleDrive::particles() {
  // One buffer serves every instance, so its contents are only meaningful within a single
  // OnUpdate.
  static std::vector<lb::Particle> buffer = [] {
    std::vector<lb::Particle> b;
    b.reserve(64);
    return b;
  }();
  return buffer;
}

void CustomeParticleDrive::OnStart() {
  if (system.IsEmpty()) system = GetComponent<lb::ParticleSystem>();
  if (system.IsEmpty()) {
    SetEnabled(false);
    return;
  }
  system->Play();
}

// Each showing lets the particles fly freely again until kStartFrame is reached.
void CustomeParticleDrive::OnShow() { frameCount = 0; }

void CustomeParticleDrive::OnUpdate() {
  ++frameCount;
  if (frameCount < kStartFrame) return;
  lb::ParticleSystem* ps = system.TryGet();
  lb::SceneObject* target = Target.TryGet();
  if (!ps || !target) return;
  std::vector<lb::Particle>& buffer = particles();
  // The whole set is read and written back so that particles past the
  // steered ten live on untouched.
  int live = ps->GetParticles(buffer);
  count = std::min(live, kBufferSize);
  lb::Vec2 T = target->Position();
  const lb::SceneObject& frame = ps->Owner();
  for (int i = 0; i < count; ++i) {
    lb::Particle& p = buffer[i];
    lb::Vec2 world = ps->worldSpace ? p.position : frame.TransformPoint(p.position);
    // r is the share of life left, 1 at birth and 0 at death; a start lifetime of 0 counts as used
    // up and avoids the division.
    float r = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0;
    // The pull acts on the already pulled position each frame, so it speeds up. With the target at
    // 10 and a particle at 0, r = 0.5 gives 5, and r = 0.4 in the next frame gives 10 - 5 * 0.4 =
    // 8.
    lb::Vec2 pulled = T - (T - world) * r;
    p.position = ps->worldSpace ? pulled : frame.InverseTransformPoint(pulled);
  }
  ps->SetParticles(buffer);
}

// --- MoveAround ---------------------------------------------------------------

void MoveAround::OnCreate() {
  if (_rect.IsEmpty()) _rect = GetComponent<lb::RectTransform>();
  // Read only at creation, so a showing that begins halfway through a bob does not shift the
  // resting place.
  originPos = _rect->AnchoredPosition();
}

void MoveAround::OnShow() { StartRoutine(Bob()); }

lb::Routine MoveAround::Bob() {
  // The random delay keeps several objects shown together from bobbing in step.
  co_await lb::WaitSeconds(lb::Random::Range(0.0f, timeDelay + 1));
  while (Owner().ActiveInHierarchy()) {
    lb::UiTween::AnchorPosY(&_rect.Get(), originPos.y + _distance, _moveTime).SetEase(lb::Ease::InOutQuad);
    // Waits as long as the tween runs, so that the way up and the way back do not fight over the
    // same position.
    co_await WaitForSecondCache::GetWFSCache(_moveTime);
    lb::UiTween::AnchorPosY(&_rect.Get(), originPos.y, _moveTime).SetEase(lb::Ease::InOutQuad);
    co_await WaitForSecondCache::GetWFSCache(_moveTime);
  }
}

// --- MoveAroundAPointUI -------------------------------------------------------

void MoveAroundAPointUI::OnShow() {
  if (_rect.IsEmpty()) _rect = GetComponent<lb::RectTransform>();
  _angleTotal = 0;
  _rect->SetAnchoredPosition(_center + lb::Vec2{0, _radius});
}

void MoveAroundAPointUI::OnLateUpdate() {
  // A full turn takes _timeMove seconds, which must not be 0; a value of 4 gives 90 degrees per
  // second.
  _angleTotal += lb::Time::DeltaTime() * 360 / _timeMove;
  float a = _angleTotal * lb::kDeg2Rad;
  // Sine on x and cosine on y start the circle at the top, matching OnShow, and run it clockwise:
  // at 90 degrees the object is to the right of the centre.
  lb::Vec2 pos = _center + lb::Vec2{_radius * std::sin(a), _radius * std::cos(a)};
  _rect->SetAnchoredPosition(pos);
  // Keeps the object turned along the circle: 90 degrees at the top, 0 at the right.
  if (_isRotate) Owner().SetLocalRotation(SignedAngle(kUp, Perpendicular((pos - _center).Normalized())));
}

// --- MoveByDirect -------------------------------------------------------------

void MoveByDirect::OnUpdate() {
  lb::Vec2 step = _direct * (_speed * lb::Time::DeltaTime());
  // _direct is relative to the object's own rotation, so turning the object turns its path. The
  // speed is _speed only if _direct has length 1.
  Owner().SetPosition(Owner().Position() + step.Rotated(Owner().Rotation()));
}

// --- MoveEmitToTarget ---------------------------------------------------------

void MoveEmitToTarget::StartMove() {
  if (_ps.IsEmpty()) _ps = GetComponent<lb::ParticleSystem>();
  _t0 = lb::Time::TimeSinceStart();
  _fromPos = Owner().Position();
  _targetPos = _target->Position();
  lb::Vec2 d = _targetPos - _fromPos;
  // The control point sits beside the middle of the line, a quarter of its length to the left:
  // from (0, 0) to (8, 0) it is (4, 2). Both ends are fixed here, so a target that moves later is
  // not followed.
  _midPos = (_fromPos + _targetPos) * 0.5f + Perpendicular(d.Normalized()) * (d.Length() / 4);
  startMove = true;
}

void MoveEmitToTarget::OnUpdate() {
  if (!startMove) return;
  lb::ParticleSystem* ps = _ps.TryGet();
  if (!ps) return;
  float distance = lb::Vec2::Distance(_fromPos, _targetPos);
  // Dividing by the distance makes _speed units per second: 8 units at speed 4 take 2 s. With no
  // distance t is 1, which avoids dividing by 0.
  float t = distance > 0 ? (lb::Time::TimeSinceStart() - _t0) * _speed / distance : 1;
  lb::Vec2 point = Quadratic(_fromPos, _midPos, _targetPos, t);
  _emits = std::vector<lb::Particle>(ps->ParticleCount());
  int n = ps->GetParticles(_emits);
  const lb::SceneObject& frame = ps->Owner();
  for (int i = 0; i < n; ++i) {
    lb::Particle& p = _emits[i];
    lb::Vec2 world = ps->worldSpace ? p.position : frame.TransformPoint(p.position);
    // Particles that have arrived stay put; without this, t above 1 would carry them on past the
    // target.
    if (lb::Vec2::Distance(world, _targetPos) <= 0.1f) continue;
    p.position = ps->worldSpace ? point : frame.InverseTransformPoint(point);
  }
  ps->SetParticles(_emits);
}

// --- MoveLevelUpArrow ---------------------------------------------------------

void MoveLevelUpArrow::SetupArrow(ArrowEffType type) {
  int index;
  if (type == ArrowEffType::WEAPON_EFF)
    index = 1;
  else if (type == ArrowEffType::HERO_EFF)
    index = 0;
  else
    return;
  // Reached only for the two known types; any other leaves the type and textures as they were.
  _arrowType = type;
  if (lb::RawImage* img = _img.TryGet()) img->texture = _texs[index];
  for (auto& sub : _subImg)
    if (lb::RawImage* s = sub.TryGet()) s->texture = _texs[index];
}

void MoveLevelUpArrow::OnCreate() {
  if (rect.IsEmpty()) rect = GetComponent<lb::RectTransform>();
  if (_img.IsEmpty()) _img = GetComponent<lb::RawImage>();
  originPos = rect->AnchoredPosition();
}

void MoveLevelUpArrow::OnShow() {
  // The delayed calls below compare this number with their own copy, so a timer from an earlier
  // showing cannot fade or pool an arrow that has been reused.
  ++showing_;
  // Leftover tweens must stop before position and colour are reset, or they would overwrite the
  // new values.
  lb::Tween::KillTarget(&Owner());
  for (lb::RawImage* img : {_img.TryGet()}) {
    if (!img) continue;
    lb::Tween::KillTarget(img);
    img->color = lb::Color::White();
  }
  for (auto& sub : _subImg)
    if (lb::RawImage* s = sub.TryGet()) {
      lb::Tween::KillTarget(s);
      s->color = lb::Color::White();
    }
  // A showing that is not followed by a new placement starts over from the
  // last start; a pool's placement (after the show) gives a new start, read
  // when the rise begins.
  rect->SetAnchoredPosition(originPos);
  lb::Ref<MoveLevelUpArrow> self(this);
  lb::Tween::To<float>(
      lb::Ref<lb::Object>(&Owner()),
      [self] {
        MoveLevelUpArrow& a = self.Get();
        a.originPos = a.rect->AnchoredPosition();
        // With _direct (0, 100) and _timeInside 0.5 the arrow rises 50 + 50 = 100 units.
        a.target = a.originPos + a._direct * a._timeInside + lb::Vec2{0, 50};
        return 0.0f;
      },
      [self](float e) {
        MoveLevelUpArrow& a = self.Get();
        // Only y is driven; x stays as placed.
        a.rect->SetAnchoredPosition({a.rect->AnchoredPosition().x, lb::TweenLerp(a.originPos.y, a.target.y, e)});
      },
      1.0f, _timeInside)
      .SetEase(lb::Ease::OutQuint);
  uint64_t showing = showing_;
  RoutineUtils::PlayRoutine(
      [self, showing] {
        if (MoveLevelUpArrow* a = self.TryGet(); a && a->showing_ == showing && a->IsShown()) a->FadeOut();
      },
      _timeInside);
  RoutineUtils::PlayRoutine(
      [self, showing] {
        if (MoveLevelUpArrow* a = self.TryGet(); a && a->showing_ == showing && a->IsShown()) a->BackToPool();
      },
      _timeInside + FADE_TIME);
}

void MoveLevelUpArrow::FadeOut() {
  // Takes FADE_TIME, the same span after which OnShow's second timer returns the arrow to the
  // pool.
  if (lb::RawImage* img = _img.TryGet()) lb::UiTween::Color(img, DefaultValue::HIDE_COLOR, FADE_TIME);
  for (auto& sub : _subImg)
    if (lb::RawImage* s = sub.TryGet()) lb::UiTween::Color(s, DefaultValue::HIDE_COLOR, FADE_TIME);
}

void MoveLevelUpArrow::BackToPool() {
  if (PoolManager::HasInstance())
    PoolManager::Instance()->PushPool(&Owner(), PoolName::LEVEL_UP_EFF_UI);
  else
    Owner().SetActive(false);
}

// --- FollowAObject ------------------------------------------------------------

void FollowAObject::Setup(lb::SceneObject* obj) {
  _objectFollow = obj;
  // The offset is kept from this moment: an object at (5, 2) followed from (3, 2) gives (2, 0),
  // which is subtracted again each frame.
  sub = obj->Position() - Owner().Position();
}

void FollowAObject::OnUpdate() {
  lb::SceneObject* followed = _objectFollow.TryGet();
  // When the followed object is gone or inactive, this one stays at its last position.
  if (followed && followed->ActiveInHierarchy()) Owner().SetPosition(followed->Position() - sub);
}

// --- RotateRandomAround -------------------------------------------------------

void RotateRandomAround::OnShow() { _rotateSR = lb::Random::Range(-_rotateSpeed, _rotateSpeed); }

// The amount drawn in OnShow is added once per update, so it is an angle per frame, not per
// second; its sign sets the direction for the whole showing.
void RotateRandomAround::OnUpdate() { Owner().SetLocalRotation(Owner().LocalRotation() + _rotateSR); }
