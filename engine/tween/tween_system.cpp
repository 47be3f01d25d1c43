/*
 * Steps every top-level tween once per tween phase. Tick calls Advance, which adds the frame's
 * time and asks Goto to put the core at that position; for a sequence, Goto calls Drive, which
 * calls Goto again for each nested item. Killing only changes a core's state, and Tick drops ended
 * and nested cores after its loop. Cores registered during the loop wait in a second list until
 * the next frame.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace lb {
namespace {

const std::string& Who(const TweenCore& c) {
  static const std::string unnamed = "tween";
  if (c.bound)
    if (Object* o = c.target.TryGet()) return o->Name();
  return c.id.empty() ? unnamed : c.id;
}

// The name, asked for only when a guarded call fails.
auto WhoOf(const TweenCore& c) {
  return [&c]() -> const std::string& { return Who(c); };
}

void FireComplete(TweenCore& c) {
  if (!c.onComplete) return;
  auto fn = c.onComplete;  // the callback may replace it
  Guarded("tween completion", Who(c), fn);
}

// Declared early because Goto and Drive call each other for nested sequences.
bool Goto(TweenCore& c, int64_t pos, bool callbacks, bool completing);

// Moves a sequence's playhead to `to` (within one loop), driving its items in
// timeline order, or in reverse order when going back, so that tweens of the
// same property hand over in the right order.
void Drive(TweenCore& s, int64_t to, bool callbacks) {
  if (!s.itemsSorted) {
    // The sort is stable so that items with the same start run in the order they were added.
    std::stable_sort(s.items.begin(), s.items.end(),
                     [](const TweenCore::Item& a, const TweenCore::Item& b) { return a.start < b.start; });
    s.itemsSorted = true;
  }
  const int64_t from = s.playhead;
  const bool forward = to >= from;
  auto step = [&](TweenCore::Item& it) {
    if (!it.tween) {
      // The interval excludes where the playhead was and includes where it goes. Moving 400 to 500
      // fires a callback at 500, and the next step, or a yoyo turning back from 500, does not fire
      // it again.
      bool passed = forward ? (from < it.start && it.start <= to) : (to <= it.start && it.start < from);
      if (passed && callbacks) {
        auto fn = it.callback;
        Guarded("tween callback", Who(s), fn);
      }
      return;
    }
    TweenCore& ch = *it.tween;
    // Starting it early would capture its start value before the earlier items have finished
    // writing. Once started, it is followed backwards too, down to its own 0.
    if (to < it.start && !ch.started) return;
    int64_t cp = std::clamp<int64_t>(to - it.start, 0, ch.FullDuration(false));
    // A finished item must not write again each frame, or it would fight a later tween of the same
    // property.
    if (cp == ch.lastPos) return;
    ch.lastPos = cp;
    if (Goto(ch, cp, callbacks, false) && callbacks) FireComplete(ch);
  };
  const size_t n = s.items.size();
  for (size_t k = 0; k < n; ++k) {
    step(s.items[forward ? k : n - 1 - k]);
    if (s.state == TweenCore::State::Killed || s.pendingComplete) break;  // killed from a callback
  }
  s.playhead = to;
}

// Puts a tween or sequence at `pos` of its own timeline. Returns true when
// this call took it to its end.
bool Goto(TweenCore& c, int64_t pos, bool callbacks, bool completing) {
  if (c.TargetGone()) return false;
  int64_t p = pos - c.delay;
  if (p < 0) {
    if (!c.started) return false;
    p = 0;
  }
  if (!c.started) {
    // Never reset, so each further loop reuses the start value captured the first time.
    c.started = true;
    if (c.capture) c.capture();
  }
  // Must agree with FullDuration on when an endless count plays once, or completing would aim at a
  // different end.
  const int64_t loops = c.loops < 0 ? (completing || c.inSequence ? 1 : -1) : std::max(1, c.loops);
  int64_t cycle = 0, inCycle = 0;
  bool end = false;
  if (c.duration <= 0) {
    // Without a length there is nothing to divide by, so even an endless tween ends at once. The
    // cycle is still the last one, so a yoyo with two loops lands on its start value.
    end = true;
    cycle = loops > 0 ? loops - 1 : 0;
  } else if (loops > 0 && p >= loops * c.duration) {
    end = true;
    cycle = loops - 1;
    // The end belongs to the last loop, not to the start of another. With two loops of 1 s, 2 s
    // gives cycle 1 at its full 1 s; the division below would give cycle 2 at 0.
    inCycle = c.duration;
  } else if (p < c.duration) {
    inCycle = p;  // the first cycle, where most tweens spend their life: no division
  } else {
    cycle = p / c.duration;
    inCycle = p % c.duration;
  }
  const bool yoyo = c.loopType == LoopType::Yoyo;
  const bool backward = yoyo && cycle % 2 == 1;
  if (!c.isSequence) {
    float t =
        c.duration <= 0 ? 1.0f : static_cast<float>(static_cast<double>(inCycle) / static_cast<double>(c.duration));
    // Mirroring the time before easing makes the way back retrace the same curve. At 1.3 s of a 1
    // s yoyo, t goes from 0.3 to 0.7.
    if (backward) t = 1 - t;
    if (c.apply) c.apply(EaseValue(c.ease, t));
  } else {
    int64_t local = c.duration <= 0 ? 0 : (backward ? c.duration - inCycle : inCycle);
    if (c.ease != Ease::Linear && c.duration > 0) {
      float e = EaseValue(c.ease, static_cast<float>(static_cast<double>(local) / static_cast<double>(c.duration)));
      local =
          std::clamp<int64_t>(std::llround(static_cast<double>(e) * static_cast<double>(c.duration)), 0, c.duration);
    }
    if (c.playhead >= 0 && cycle != c.lastCycle) {
      // Finish the loop that ended, then begin the new one.
      bool wasBackward = yoyo && c.lastCycle % 2 == 1;
      Drive(c, wasBackward ? 0 : c.duration, callbacks);
      if (!yoyo) {
        // Rewinds the items to their start values without firing callbacks. Setting the playhead
        // to -1 afterwards lets callbacks at 0 fire in the new loop.
        Drive(c, 0, false);
        c.playhead = -1;
      }
    }
    c.lastCycle = cycle;
    Drive(c, local, callbacks);
  }
  // True only on arrival, so staying at the end does not complete twice. Moving back clears atEnd,
  // and a later arrival counts again.
  bool reached = end && !c.atEnd;
  c.atEnd = end;
  return reached;
}

}  // namespace

int64_t TweenCore::FullDuration(bool completing) const {
  int64_t n = loops;
  if (n < 0) {
    if (!completing && !inSequence) return std::numeric_limits<int64_t>::max();
    n = 1;
  }
  // The delay counts once, not per loop: 0.5 s with three loops of 1 s makes 3.5 s.
  return delay + duration * std::max<int64_t>(1, n);
}

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Tweens, [this] { Tick(); });
}

// The hook captures `this`, so it must not outlive the service.
TweenSystem::~TweenSystem() { engine_.RemoveHook(hook_); }

TweenSystem& TweenSystem::Current() { return Engine::Current().Service<TweenSystem>(); }

// During a tick a new core goes to the second list, because the loop in Tick would otherwise reach
// it in the same frame.
void TweenSystem::Add(const std::shared_ptr<TweenCore>& core) { (ticking_ ? added_ : tweens_).push_back(core); }

void TweenSystem::Kill(TweenCore& c, bool complete) {
  if (c.state != TweenCore::State::Alive || c.inSequence) return;
  if (!complete) {
    c.state = TweenCore::State::Killed;
    return;
  }
  // Set before finishing, so a completion that kills its own tween again returns at the first
  // check.
  c.state = TweenCore::State::Done;
  // Finishing here would re-enter Goto while it is still running further up the stack.
  if (c.busy) {
    c.pendingComplete = true;  // its own callback: finish once the step returns
    return;
  }
  FinishNow(c);
}

void TweenSystem::FinishNow(TweenCore& c) {
  c.pendingComplete = false;
  if (c.TargetGone()) return;
  c.busy = true;
  // The position includes the delay, so a tween still waiting captures its start value first and
  // then jumps to its end.
  bool ok = Guarded("tween", WhoOf(c), [&] { Goto(c, c.FullDuration(true), false, true); });
  c.busy = false;
  if (ok) FireComplete(c);
}

template <class F>
int TweenSystem::KillWhere(F&& match, bool complete) {
  // Only what runs now: a completion may start new tweens on the same target.
  const size_t n0 = tweens_.size(), n1 = added_.size();
  int killed = 0;
  // Both lists are searched, since tweens made earlier in the current tick are in the second. Kill
  // erases nothing, so the indices stay valid.
  for (int pass = 0; pass < 2; ++pass) {
    auto& list = pass == 0 ? tweens_ : added_;
    const size_t n = pass == 0 ? n0 : n1;
    for (size_t i = 0; i < n && i < list.size(); ++i) {
      const TweenCore& seen = *list[i];
      if (seen.state != TweenCore::State::Alive || seen.inSequence || !match(seen)) continue;
      // Held while it is killed: a completion may start tweens, and the list grow.
      std::shared_ptr<TweenCore> c = list[i];
      ++killed;
      Kill(*c, complete);
    }
  }
  return killed;
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  const void* raw = target;
  return KillWhere([raw](const TweenCore& c) { return c.bound && c.target.Raw() == raw; }, complete);
}

int TweenSystem::KillId(std::string_view id, bool complete) {
  return KillWhere([id](const TweenCore& c) { return c.id == id; }, complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
  if (!target) return false;
  const void* raw = target;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& c : *list)
      if (c->state == TweenCore::State::Alive && !c->inSequence && c->bound && c->target.Raw() == raw) return true;
  return false;
}

size_t TweenSystem::ActiveCount() const {
  size_t n = 0;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& c : *list) n += c->state == TweenCore::State::Alive && !c->inSequence;
  // Tweens still in their delay count as well.
  return n;
}

void TweenSystem::Advance(TweenCore& c) {
  if (c.TargetGone()) {
    c.state = TweenCore::State::Killed;  // silently
    return;
  }
  const auto& snap = Time::Current();
  c.elapsed += c.unscaled ? snap.unscaledDeltaMicros : snap.scaledDeltaMicros;
  // Set before the step, so a sequence is closed to changes even for its own callbacks, and even
  // during its delay.
  c.ticked = true;
  c.busy = true;
  bool reached = false;
  bool ok = Guarded("tween", WhoOf(c), [&] { reached = Goto(c, c.elapsed, true, false); });
  c.busy = false;
  // Tested before the state, which is already Done in this case; the check below would return
  // without jumping to the end.
  if (c.pendingComplete) {
    FinishNow(c);
    return;
  }
  if (c.state != TweenCore::State::Alive) return;
  if (!ok) {
    c.state = TweenCore::State::Killed;
    return;
  }
  if (reached) {
    // Set before the callback, which therefore sees the tween as inactive.
    c.state = TweenCore::State::Done;
    FireComplete(c);
  }
}

void TweenSystem::Tick() {
  ticking_ = true;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenCore& c = *tweens_[i];
    if (c.state == TweenCore::State::Alive && !c.inSequence) Advance(c);
  }
  ticking_ = false;
  // Ended cores lose the system's reference here, and handles expire if nothing else holds them.
  // Nested ones live on through their sequence's items.
  std::erase_if(tweens_, [](const auto& c) { return c->state != TweenCore::State::Alive || c->inSequence; });
  // Cores that were killed or nested in the same tick they were made are dropped without being
  // advanced.
  for (auto& c : added_)
    if (c->state == TweenCore::State::Alive && !c->inSequence) tweens_.push_back(std::move(c));
  added_.clear();
}

}  // namespace lb
