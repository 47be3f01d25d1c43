/*
 * Runs coroutines step by step from the frame loop. A start ties the coroutine to a shared
 * RoutineState and runs it at once up to its first wait. The awaiters write into that state what
 * is waited for and in which frame, and Tick resumes the routine once Ready agrees. A started
 * routine ends in Finish, which destroys the coroutine frame but leaves the state, so that a
 * waiting parent can still read `done`. During a tick, starts are parked in added_ and ends only
 * mark their slot, so all_ keeps its layout until the loop is over.
 */
#include "engine/routine/routine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {
namespace {
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
// Widened to double and rounded, not cut off: 0.7f is slightly below 0.7 and would truncate to
// 699999, but rounds to 700000.
int64_t ToMicros(float seconds) { return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6)); }
}  // namespace

// Called inside the coroutine's own catch, so a bare rethrow recovers the exception's type. The
// exception stops here: the coroutine moves on to its final suspend, Resume sees it done and
// finishes it, and a waiting parent continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
  std::string who = state ? state->ownerName : std::string("routine");
  try {
    throw;
  } catch (const std::exception& e) {
    LogFailure("routine", who, e.what());
  } catch (...) {
    LogFailure("routine", who, "unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

// Destroys only a coroutine that was never launched: Release() empties h_ when the scheduler takes
// the frame over.
Routine::~Routine() {
  if (h_) h_.destroy();
}

// Starts the child inside the parent's suspension, so the child runs to its first wait before this
// returns. Returning false resumes the parent at once, which also happens when the child was
// refused because the owner is not shown.
bool Routine::ChildAwaiter::await_suspend(Handle h) {
  RoutineState& parent = StateOf(h);
  RoutineScheduler& scheduler = Engine::Current().Routines();
  RoutineHandle started = parent.hasOwner ? scheduler.StartOn(parent.owner.TryGet(), std::move(child_))
                                          : scheduler.StartGlobal(std::move(child_));
  auto s = started.State();
  if (!s || s->done) return false;  // finished synchronously: go on at once
  parent.wait = WaitKind::Child;
  parent.child = s;
  parent.suspendFrame = Time::FrameCount();
  return true;
}

// The handle is weak: once the scheduler and all other holders let the state go, this reads as not
// running.
bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done;
}

// Waits for a routine already started elsewhere. An empty or finished target never gets here,
// since await_ready lets it through.
void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Child;
  s.child = target_;
  s.suspendFrame = Time::FrameCount();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Scaled;
  s.waitUntil = Time::ScaledMicros() + ToMicros(seconds_);
  s.suspendFrame = Time::FrameCount();
}

// A time already reached does not suspend at all, unlike WaitSeconds, which gives up at least one
// frame.
bool WaitUntilScaledTime::await_ready() const noexcept { return Time::ScaledMicros() >= micros_; }

void WaitUntilScaledTime::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Scaled;
  s.waitUntil = micros_;
  s.suspendFrame = Time::FrameCount();
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Real;
  s.waitUntil = Time::UnscaledMicros() + ToMicros(seconds_);
  s.suspendFrame = Time::FrameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Until;
  s.predicate = std::move(predicate_);
  s.untilValue = until_;
  s.suspendFrame = Time::FrameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Frame;
  s.suspendFrame = Time::FrameCount();
}

RoutineScheduler::~RoutineScheduler() {
  for (Slot& slot : all_)
    if (slot.state) Finish(*slot.state);
  for (auto& s : added_) Finish(*s);
}

// Without an owner, nothing but its own end, Stop, StopAllGlobal or the scheduler's destruction
// finishes the routine.
RoutineHandle RoutineScheduler::StartGlobal(Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->ownerName = "global runner";
  return Launch(state, routine.Release());
}

RoutineHandle RoutineScheduler::StartOn(Component* owner, Routine routine) {
  if (!owner) return StartGlobal(std::move(routine));
  if (!owner->IsShown()) {
    Log::Error("a routine cannot start on '" + owner->Name() + "': it is not active");
    return RoutineHandle();  // the Routine's frame is destroyed with it
  }
  auto state = std::make_shared<RoutineState>();
  state->owner = Ref<Component>(owner);
  state->hasOwner = true;
  // Copied, so that failures can still be logged under this name after the component is gone.
  state->ownerName = owner->Name();
  auto& list = owner->routines_;
  // Finished entries are dropped at each start, which keeps a component that starts routines again
  // and again from piling up states.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return s->done; }), list.end());
  list.push_back(state);
  return Launch(state, routine.Release());
}

RoutineHandle RoutineScheduler::Launch(std::shared_ptr<RoutineState> state, Routine::Handle h) {
  if (!h) return RoutineHandle();
  state->handle = h;
  // Must be set before the first resume: awaiters find the state through the promise.
  h.promise().state = state.get();
  state->scheduler = this;
  if (ticking_) added_.push_back(state);
  else List(state);
  RoutineHandle handle(state);
  // Runs up to the first wait before the caller gets the handle, so the routine may already be
  // finished by then.
  Resume(state);
  return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  std::shared_ptr<RoutineState> keep = state;  // the routine may stop itself
  keep->running = true;
  // The last wait is cleared before resuming, because the next co_await fills these fields in
  // again while the coroutine runs.
  keep->wait = WaitKind::None;
  keep->child.reset();
  keep->predicate = nullptr;
  keep->handle.resume();
  keep->running = false;
  // Both cases are handled only after the coroutine has suspended, when its frame may be
  // destroyed. The final suspend keeps a completed frame alive until here.
  if (keep->handle.done() || keep->stopRequested) Finish(*keep);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  // Destroying a coroutine that is executing is undefined, so one that stops itself runs on to its
  // next suspension and is finished by Resume.
  if (state->running) {
    state->stopRequested = true;  // deferred until it suspends
    return;
  }
  Finish(*state);
}

void RoutineScheduler::StopAllGlobal() {
  for (size_t i = 0; i < all_.size(); ++i)
    if (const auto& s = all_[i].state; s && !s->hasOwner) Stop(s);
  for (auto& s : added_)
    if (!s->hasOwner) Stop(s);
}

// Ends a routine exactly once. `done` is set and the handle cleared before the frame is destroyed,
// because destructors of its locals may call back into Stop.
void RoutineScheduler::Finish(RoutineState& s) {
  if (s.done) return;
  s.done = true;
  // The slot is checked to hold this very state: one still in added_ has the default slot 0, which
  // may belong to another routine.
  if (s.scheduler == this && s.slot < all_.size() && all_[s.slot].state.get() == &s) {
    Slot& slot = all_[s.slot];
    slot.finished = true;
    slot.wake = std::numeric_limits<int64_t>::max();
    ++finishedSlots_;
  }
  s.predicate = nullptr;
  // Only lets go of the child's state; a child still running is not stopped with its parent.
  s.child.reset();
  if (s.handle) {
    auto h = s.handle;
    s.handle = nullptr;
    h.destroy();  // locals clean up here
  }
}

bool RoutineScheduler::Ready(RoutineState& s) {
  // Nothing resumes in the frame it suspended in, so a zero wait takes until the next frame.
  if (Time::FrameCount() <= s.suspendFrame) return false;
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::Frame: return true;
    case WaitKind::Scaled: return Time::ScaledMicros() >= s.waitUntil;
    case WaitKind::Real: return Time::UnscaledMicros() >= s.waitUntil;
    case WaitKind::Child: return !s.child || s.child->done;
    case WaitKind::Until: {
      if (!s.predicate) return true;
      return s.predicate() == s.untilValue;
    }
  }
  return true;
}

int64_t RoutineScheduler::WakeOf(const RoutineState& s) {
  return s.wait == WaitKind::Scaled ? s.waitUntil : std::numeric_limits<int64_t>::min();
}

void RoutineScheduler::List(std::shared_ptr<RoutineState> state) {
  state->slot = all_.size();
  // The lowest wake time makes the next tick read the routine and then store its real one. A wait
  // of 0.5 s begun at 2,000,000 gets wake 2,500,000 and is skipped until the clock reaches that.
  all_.push_back({std::move(state), std::numeric_limits<int64_t>::min(), false});
}

void RoutineScheduler::Tick() {
  ticking_ = true;
  // An owner gone before this tick: every routine is read in it. One gone
  // during it: every routine from there on, and all of them next tick.
  const bool recheck = recheckAll_;
  recheckAll_ = false;
  // Nothing joins or leaves all_ while ticking (starts go to added_, ends
  // only mark), so the states are read through it; a state is held apart
  // only for its resumption.
  for (size_t i = 0; i < all_.size(); ++i) {
    if (all_[i].wake > Time::ScaledMicros() && !recheck && !recheckAll_) continue;
    RoutineState* s = all_[i].state.get();
    if (!s || s->done || s->running) continue;
    if (s->hasOwner && s->ownerGone) {
      Finish(*s);
      continue;
    }
    // Only a predicate can throw: the other waits are read unguarded (most
    // routines wait for a time that has not come yet).
    bool ready = false;
    if (s->wait == WaitKind::Until && s->predicate && Time::FrameCount() > s->suspendFrame) {
      bool ok = Guarded("routine wait", s->ownerName, [&] { ready = Ready(*s); });
      // A predicate that fails ends its routine, so it is not called again each frame.
      if (!ok) {
        Finish(*s);
        continue;
      }
    } else {
      ready = Ready(*s);
    }
    if (ready) {
      std::shared_ptr<RoutineState> held = all_[i].state;
      Resume(held);
    }
    if (!s->done) all_[i].wake = WakeOf(*s);
  }
  ticking_ = false;
  // The routines that finished are let go.
  if (finishedSlots_ > 0) {
    for (Slot& slot : all_)
      if (slot.finished && slot.state) {
        slot.state.reset();
        ++emptySlots_;
      }
    finishedSlots_ = 0;
  }
  // Closing up moves slots, so it waits until more than 16 are empty and they outnumber the rest:
  // 40 slots need 21 empty ones, 20 slots need 17.
  if (emptySlots_ > 16 && emptySlots_ * 2 > all_.size()) Compact();
  // These have already run to their first wait; they join behind the older routines and are first
  // read by the next tick.
  for (auto& s : added_)
    if (!s->done) List(s);
  added_.clear();
}

// The empty slots closed up, in order. A routine finished by another
// scheduler than its own left its slot unmarked: it goes here.
void RoutineScheduler::Compact() {
  size_t w = 0;
  for (size_t r = 0; r < all_.size(); ++r) {
    Slot& slot = all_[r];
    if (!slot.state || slot.state->done) continue;
    // The stored index must follow the move, or Finish would no longer recognise the slot as this
    // routine's.
    slot.state->slot = w;
    if (w != r) all_[w] = std::move(slot);
    ++w;
  }
  all_.resize(w);
  emptySlots_ = 0;
}

size_t RoutineScheduler::RunningCount() const {
  size_t n = 0;
  for (const Slot& slot : all_) n += slot.state && !slot.state->done;
  for (auto& s : added_) n += !s->done;
  return n;
}

}  // namespace lb
