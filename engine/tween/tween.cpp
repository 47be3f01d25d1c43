/*
 * Builds tweens and sequences as cores owned by the tween system, while the handles given out hold
 * only weak pointers. A factory packs a getter and a setter into a capture and an apply function
 * and registers the core at once; the target's value is not read until the system steps the tween.
 * Tween settings change a core that still exists and otherwise do nothing. A sequence takes over
 * tweens that are already registered by marking them as nested, and has to be complete before its
 * first tick.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/tween/tween_system.h"

namespace lb {
namespace {

// Negative and NaN times become 0. Rounding matters because floats often fall just short: 0.7f is
// about 0.69999999, which truncation would turn into 699999 instead of 700000.
int64_t ToMicros(float seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}

SceneObject* Need(SceneObject* obj) {
  if (!obj) throw MissingObjectError("tween on a missing object");
  return obj;
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

Tween Tween::Make(const Ref<Object>& target, float duration, std::function<void()> capture,
                  std::function<void(float)> apply) {
  if (target.IsEmpty()) throw MissingObjectError("tween target is missing");
  auto c = std::make_shared<TweenCore>();
  c->target = target;
  // Tells a target that was destroyed from a core that never had one; TargetGone needs both facts.
  c->bound = true;
  c->duration = ToMicros(duration);
  c->capture = std::move(capture);
  c->apply = std::move(apply);
  // The system's reference is what keeps the core alive after this returns, since the handle is
  // weak.
  TweenSystem::Current().Add(c);
  return Tween(c);
}

Tween Tween::Move(SceneObject* obj, Vec2 to, float duration) {
  // The null check comes before the lambdas capture the raw pointer. Goto tests TargetGone before
  // it calls either of them, so the pointer itself needs no check there. The other factories
  // follow the same pattern.
  SceneObject* o = Need(obj);
  return To<Vec2>(
      Ref<Object>(o), [o] { return o->Position(); }, [o](Vec2 v) { o->SetPosition(v); }, to, duration);
}

Tween Tween::MoveX(SceneObject* obj, float x, float duration) {
  SceneObject* o = Need(obj);
  return To<float>(
      Ref<Object>(o), [o] { return o->Position().x; },
      [o](float v) {
        // The y is read afresh at each write, so a MoveY running on the same object keeps its
        // effect.
        o->SetPosition({v, o->Position().y});
      },
      x, duration);
}

Tween Tween::MoveY(SceneObject* obj, float y, float duration) {
  SceneObject* o = Need(obj);
  return To<float>(
      Ref<Object>(o), [o] { return o->Position().y; },
      [o](float v) {
        o->SetPosition({o->Position().x, v});
      },
      y, duration);
}

Tween Tween::LocalMove(SceneObject* obj, Vec2 to, float duration) {
  SceneObject* o = Need(obj);
  return To<Vec2>(
      Ref<Object>(o), [o] { return o->LocalPosition(); }, [o](Vec2 v) { o->SetLocalPosition(v); }, to, duration);
}

Tween Tween::LocalMoveX(SceneObject* obj, float x, float duration) {
  SceneObject* o = Need(obj);
  return To<float>(
      Ref<Object>(o), [o] { return o->LocalPosition().x; },
      [o](float v) {
        o->SetLocalPosition({v, o->LocalPosition().y});
      },
      x, duration);
}

Tween Tween::LocalMoveY(SceneObject* obj, float y, float duration) {
  SceneObject* o = Need(obj);
  return To<float>(
      Ref<Object>(o), [o] { return o->LocalPosition().y; },
      [o](float v) {
        o->SetLocalPosition({o->LocalPosition().x, v});
      },
      y, duration);
}

Tween Tween::Scale(SceneObject* obj, float uniform, float duration) {
  return Scale(obj, Vec2{uniform, uniform}, duration);
}

Tween Tween::Scale(SceneObject* obj, Vec2 to, float duration) {
  SceneObject* o = Need(obj);
  return To<Vec2>(
      Ref<Object>(o), [o] { return o->LocalScale(); }, [o](Vec2 v) { o->SetLocalScale(v); }, to, duration);
}

Tween Tween::ScaleX(SceneObject* obj, float x, float duration) {
  SceneObject* o = Need(obj);
  return To<float>(
      Ref<Object>(o), [o] { return o->LocalScale().x; },
      [o](float v) {
        o->SetLocalScale(Vec2{v, o->LocalScale().y});
      },
      x, duration);
}

Tween Tween::ScaleY(SceneObject* obj, float y, float duration) {
  SceneObject* o = Need(obj);
  return To<float>(
      Ref<Object>(o), [o] { return o->LocalScale().y; },
      [o](float v) {
        o->SetLocalScale(Vec2{o->LocalScale().x, v});
      },
      y, duration);
}

namespace {
// State shared by the capture and apply functions of one rotation. `to` is the angle asked for;
// `from` and `via` are filled at capture, and `via` is the unwrapped angle to interpolate towards.
struct Spin {
  SceneObject* obj;
  bool local;
  RotateMode mode;
  float to;
  float from = 0, via = 0;
  float Get() const { return local ? obj->LocalRotation() : obj->Rotation(); }
  void Set(float v) const { local ? obj->SetLocalRotation(v) : obj->SetRotation(v); }
};

std::function<void()> SpinCapture(std::shared_ptr<Spin> s) {
  return [s] {
    s->from = s->Get();
    float diff = s->to - s->from;
    // Brings the difference into -180..180. From 350 to 10 it is -340, which becomes 20, so via is
    // 370 and the turn goes forward through 360 instead of back through 180.
    if (s->mode == RotateMode::Shortest) diff = std::remainder(diff, 360.0f);
    s->via = s->from + diff;
  };
}

// The shortest way ends on an angle equal to the target modulo 360: write
// the target itself there.
std::function<void(float)> SpinApply(std::shared_ptr<Spin> s) {
  return [s](float e) { s->Set(e == 1.0f ? s->to : TweenLerp(s->from, s->via, e)); };
}
}  // namespace

Tween Tween::Rotate(SceneObject* obj, float degrees, float duration, RotateMode mode) {
  auto s = std::make_shared<Spin>(Spin{Need(obj), false, mode, degrees});
  return Make(Ref<Object>(s->obj), duration, SpinCapture(s), SpinApply(s));
}

Tween Tween::LocalRotate(SceneObject* obj, float degrees, float duration, RotateMode mode) {
  auto s = std::make_shared<Spin>(Spin{Need(obj), true, mode, degrees});
  return Make(Ref<Object>(s->obj), duration, SpinCapture(s), SpinApply(s));
}

Sequence Tween::NewSequence() {
  auto c = std::make_shared<TweenCore>();
  c->isSequence = true;
  // A sequence's ease warps its whole timeline, so the default for tweens would distort the placed
  // times: under OutQuad, a 2 s sequence would already be at 1.5 s after 1 s.
  c->ease = Ease::Linear;
  TweenSystem::Current().Add(c);
  return Sequence(c);
}

int Tween::KillTarget(const Object* target, bool complete) {
  return TweenSystem::Current().KillTarget(target, complete);
}
int Tween::KillId(std::string_view id, bool complete) { return TweenSystem::Current().KillId(id, complete); }
bool Tween::IsTweening(const Object* target) { return TweenSystem::Current().IsTweening(target); }

Tween& Tween::SetEase(Ease ease) {
  if (auto c = Lock()) c->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto c = Lock()) c->delay = ToMicros(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = Lock()) {
    // Any negative count means endless, and 0 plays once like 1.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto c = Lock()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto c = Lock()) c->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (auto c = Lock()) c->id = std::move(id);
  return *this;
}

bool Tween::IsActive() const {
  auto c = Lock();
  // A sequence does not change the state of the tweens it drives. A nested tween turns inactive
  // when the sequence's core is freed and this weak pointer expires.
  return c && c->state == TweenCore::State::Alive;
}

void Tween::Kill(bool complete) {
  if (auto c = Lock()) TweenSystem::Current().Kill(*c, complete);
}

float Tween::Duration() const {
  auto c = Lock();
  return c ? static_cast<float>(static_cast<double>(c->duration) / 1e6) : 0.0f;
}

WaitWhile Tween::WaitForCompletion() const {
  // The wait holds a weak copy, so it neither keeps the tween alive nor depends on this handle. An
  // empty handle yields a wait that is over at once.
  std::weak_ptr<TweenCore> w = core_;
  return WaitWhile([w] {
    auto c = w.lock();
    return c && c->state == TweenCore::State::Alive;
  });
}

TweenCore& Sequence::Editable() const {
  auto c = Lock();
  if (!c) throw std::logic_error("the sequence has ended");
  // Refusing nested sequences also prevents two sequences from containing each other.
  if (c->ticked || c->inSequence) throw std::logic_error("a sequence cannot change once it runs or is nested");
  return *c;  // kept alive by the tween system until it runs
}

// Puts a tween on the timeline and takes it away from the system's own stepping. The child's
// length is measured here, so its delay, duration and loops must be set before it is placed.
void Sequence::Place(int64_t start, const Tween& tween) {
  TweenCore& s = Editable();
  auto child = tween.Lock();
  if (!child || child.get() == &s || child->inSequence || child->ticked || child->state != TweenCore::State::Alive)
    throw std::logic_error("a tween joins one sequence, before it runs");
  // Must come before FullDuration below: an endless child then counts as one loop, where it would
  // otherwise return INT64_MAX and overflow the sum.
  child->inSequence = true;
  s.items.push_back({start, child, {}});
  s.itemsSorted = false;
  s.lastPlaced = start;
  // A child placed at 1 s with a delay of 0.5 s and two loops of 1 s ends at 3.5 s. The maximum
  // keeps a short joined tween from shrinking the timeline.
  s.duration = std::max(s.duration, start + child->FullDuration(false));
}

Sequence& Sequence::Append(const Tween& tween) {
  Place(Editable().duration, tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  Place(Editable().lastPlaced, tween);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  Place(ToMicros(seconds), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenCore& s = Editable();
  // A Join after an interval starts where the interval starts, not where it ends.
  s.lastPlaced = s.duration;
  s.duration += ToMicros(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenCore& s = Editable();
  // A callback takes no time, so the duration stays as it is and the next appended tween starts at
  // the same moment. The stable sort in Drive then keeps the callback ahead of it.
  s.items.push_back({s.duration, nullptr, std::move(fn)});
  s.itemsSorted = false;
  s.lastPlaced = s.duration;
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
  TweenCore& s = Editable();
  int64_t at = ToMicros(seconds);
  s.items.push_back({at, nullptr, std::move(fn)});
  s.itemsSorted = false;
  s.lastPlaced = at;
  // A callback placed past the end lengthens the timeline, so the playhead can reach it.
  s.duration = std::max(s.duration, at);
  return *this;
}

Sequence& Sequence::SetTarget(const Ref<Object>& target) {
  if (target.IsEmpty()) throw MissingObjectError("sequence target is missing");
  TweenCore& s = Editable();
  s.target = target;
  // From here the sequence ends with its target and can be found by KillTarget.
  s.bound = true;
  return *this;
}

}  // namespace lb
