#pragma once
// Tweens: a value driven from where it is to an end value over a duration,
// bound to a target object. Each frame's tween phase advances them in scaled
// time (unless marked unscaled), after routines and before late updates.
//
//   Tween::Move(obj, {1, 2}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween::Scale(obj, 0.0f, 0.2f).SetDelay(1).SetLoops(-1, LoopType::Yoyo);
//   Sequence s = Tween::NewSequence();
//   s.Append(Tween::MoveY(obj, 3, 1)).Join(Tween::Scale(obj, 2.0f, 1)).AppendInterval(0.5f)
//    .AppendCallback([] { ... });
//   Tween::KillTarget(obj);        // stop where they are
//   Tween::KillTarget(obj, true);  // jump to the end and run the completions
//
// Rules:
// - The start value is read when the tween starts (after its delay), so a
//   tween appended to a sequence starts from where the earlier ones left off.
// - A tween ends exactly on its end value (a yoyo with an even loop count on
//   its start value).
// - A tween whose target is destroyed ends silently: no more writes, no
//   completion callback.
// - A tween made before a frame's tween phase advances in it, by that
//   frame's delta; one made from a tween callback first advances in the
//   next frame's. So a tween of t seconds started together with a routine
//   wait of t seconds has ended when the wait does.
// - Settings are read while the tween runs; set them before the next tween
//   phase. A tween inside a sequence is driven by the sequence only: its
//   own unscaled flag is ignored, an infinite loop count plays once, and
//   killing it by handle, target or id does nothing (kill the sequence).
// - Killing with completion skips a sequence's inner callbacks (appended
//   callbacks and the inner tweens' completions) but runs its own.
// - Callbacks, getters and setters run guarded: a failing callback is logged;
//   a failing getter or setter is logged and ends its tween.
//
// Other modules add tweens of their own properties on top of Tween::To; the
// target binding is what makes kill-by-target and destroyed targets work, so
// bind to the object whose property is written:
//
//   Tween FadeImage(Image* image, float alpha, float duration) {
//     Ref<Image> img(image);
//     return Tween::To<float>(img, [img] { return img->color.a; },
//                             [img](float a) { img->color.a = a; }, alpha, duration);
//   }
//
// The getter and setter are only called while the target exists, so they
// may use it directly.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace lb {

class SceneObject;
class Sequence;
struct TweenCore;

enum class LoopType { Restart, Yoyo };
// Shortest turns at most half a circle (the end angle is taken modulo 360);
// Beyond360 turns by the plain difference, so 720 spins twice.
enum class RotateMode { Shortest, Beyond360 };

// Interpolation used by value tweens: exact at e = 0 and e = 1.
inline float TweenLerp(float a, float b, float e) { return a * (1 - e) + b * e; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float e) { return {TweenLerp(a.x, b.x, e), TweenLerp(a.y, b.y, e)}; }
inline Color TweenLerp(Color a, Color b, float e) {
  return {TweenLerp(a.r, b.r, e), TweenLerp(a.g, b.g, e), TweenLerp(a.b, b.b, e), TweenLerp(a.a, b.a, e)};
}

// A handle to a tween or sequence. Copies refer to the same tween; once the
// tween has ended every call on the handle does nothing.
class Tween {
 public:
  Tween() = default;

  // World position, whole or per axis (the other axis is left free).
  static Tween Move(SceneObject* obj, Vec2 to, float duration);
  static Tween MoveX(SceneObject* obj, float x, float duration);
  static Tween MoveY(SceneObject* obj, float y, float duration);
  static Tween LocalMove(SceneObject* obj, Vec2 to, float duration);
  static Tween LocalMoveX(SceneObject* obj, float x, float duration);
  static Tween LocalMoveY(SceneObject* obj, float y, float duration);
  // Local scale.
  static Tween Scale(SceneObject* obj, float uniform, float duration);
  static Tween Scale(SceneObject* obj, Vec2 to, float duration);
  static Tween ScaleX(SceneObject* obj, float x, float duration);
  static Tween ScaleY(SceneObject* obj, float y, float duration);
  // Z rotation in degrees, world or local.
  static Tween Rotate(SceneObject* obj, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(SceneObject* obj, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

  // A value of the target read through `getter` and written through
  // `setter`: float, Vec2 or Color (anything TweenLerp takes).
  template <class T>
  static Tween To(const Ref<Object>& target, std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

  static Sequence NewSequence();

  // Top-level tweens and sequences bound to exactly this object (not to its
  // components or children). Returns how many were killed.
  static int KillTarget(const Object* target, bool complete = false);
  static int KillId(std::string_view id, bool complete = false);
  static bool IsTweening(const Object* target);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: how many times it plays; -1 repeats until killed.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled time (keeps going while the time scale is 0).
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> fn);
  Tween& SetId(std::string id);

  // Not finished and not killed (a tween inside a sequence: while the
  // sequence is).
  bool IsActive() const;
  void Kill(bool complete = false);
  // One loop, without the delay.
  float Duration() const;
  // For routines: co_await tween.WaitForCompletion(); ends with the tween
  // however it ends.
  WaitWhile WaitForCompletion() const;

 protected:
  friend class Sequence;
  explicit Tween(std::shared_ptr<TweenCore> core);
  // capture runs when the tween starts, apply(e) with the eased progress.
  static Tween Make(const Ref<Object>& target, float duration, std::function<void()> capture,
                    std::function<void(float)> apply);
  std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }

  std::weak_ptr<TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks. Build it where it is made:
// once a tween phase has advanced it, it can no longer change. Bound to no
// target unless given one with SetTarget.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline so far.
  Sequence& Append(const Tween& tween);
  // At the same start as the item added last.
  Sequence& Join(const Tween& tween);
  // At `seconds` from the start of the timeline.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float seconds, std::function<void()> fn);
  Sequence& SetTarget(const Ref<Object>& target);

  Sequence& SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
  }
  Sequence& SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
  }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    Tween::SetLoops(loops, type);
    return *this;
  }
  Sequence& SetUnscaled(bool unscaled = true) {
    Tween::SetUnscaled(unscaled);
    return *this;
  }
  Sequence& OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
  }
  Sequence& SetId(std::string id) {
    Tween::SetId(std::move(id));
    return *this;
  }

 private:
  friend class Tween;
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
  TweenCore& Editable() const;
  void Place(int64_t start, const Tween& tween);
};

template <class T>
Tween Tween::To(const Ref<Object>& target, std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  struct Drive {
    std::function<T()> get;
    std::function<void(T)> set;
    T from;
    T to;
  };
  auto d = std::make_shared<Drive>(Drive{std::move(getter), std::move(setter), end, end});
  return Make(
      target, duration, [d] { d->from = d->get(); }, [d](float e) { d->set(TweenLerp(d->from, d->to, e)); });
}

}  // namespace lb
