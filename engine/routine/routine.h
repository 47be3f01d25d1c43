#pragma once
// Step routines: C++20 coroutines resumed by the frame loop after updates.
//
//   Routine Blink(Ref<Image> img) {
//     while (true) { co_await WaitSeconds(0.5f); ... }
//   }
//   component->StartRoutine(Blink(img));            // stops with the component
//   Engine::Current().Routines().StartGlobal(...);   // survives scene loads
//
// Waits: WaitSeconds (scaled), WaitRealSeconds, WaitUntilScaledTime, WaitUntil
// / WaitWhile (first tested on the next frame), NextFrame, another Routine or
// RoutineHandle.
// A wait of 0 s or less resumes on the next frame. Coroutines must be member
// functions or free functions taking arguments by value (never capturing
// lambdas), and predicates capture only references, pointers or plain values.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace lb {

class Component;
class RoutineScheduler;

enum class WaitKind { None, Scaled, Real, Until, Frame, Child };

struct RoutineState {
  // What the scheduler reads of every routine every frame comes first, so
  // that a routine still waiting costs one read of memory.
  bool done = false;
  bool running = false;
  bool hasOwner = false;
  // Set when the owner is destroyed with this still unstopped (destroy
  // steps stop an owner's routines; a component deleted without them does
  // not): read in place of the owner's handle, which lies elsewhere.
  bool ownerGone = false;
  bool stopRequested = false;
  bool untilValue = true;  // WaitUntil waits for true, WaitWhile for false
  WaitKind wait = WaitKind::None;
  int64_t waitUntil = 0;
  int64_t suspendFrame = 0;
  // Where the scheduler lists it (set while it is listed).
  RoutineScheduler* scheduler = nullptr;
  size_t slot = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> handle;
  Ref<Component> owner;
  std::string ownerName;
  std::shared_ptr<RoutineState> child;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Waiting on a routine starts it on the same owner and waits for its end.
  class ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : h_(h) {}
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }
  Handle h_;
};

class Routine::ChildAwaiter {
 public:
  explicit ChildAwaiter(Routine r) : child_(std::move(r)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle h);
  void await_resume() const noexcept {}

 private:
  Routine child_;
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter(std::move(*this)); }

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  bool IsEmpty() const { return state_.expired(); }
  std::shared_ptr<RoutineState> State() const { return state_.lock(); }

  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<RoutineState> s) : target_(std::move(s)) {}
    bool await_ready() const noexcept { return !target_ || target_->done; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

   private:
    std::shared_ptr<RoutineState> target_;
  };
  Awaiter operator co_await() const { return Awaiter(state_.lock()); }

 private:
  std::weak_ptr<RoutineState> state_;
};

class WaitSeconds {
 public:
  explicit WaitSeconds(float seconds) : seconds_(seconds) {}
  float Seconds() const { return seconds_; }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  float seconds_;
};

// Until the scaled clock (Time::ScaledMicros) reaches `micros`: at once
// when it already has, else on the first later frame that has it there.
class WaitUntilScaledTime {
 public:
  explicit WaitUntilScaledTime(int64_t micros) : micros_(micros) {}
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  int64_t micros_;
};

class WaitRealSeconds {
 public:
  explicit WaitRealSeconds(float seconds) : seconds_(seconds) {}
  float Seconds() const { return seconds_; }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  float seconds_;
};

class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> predicate, bool until = true)
      : predicate_(std::move(predicate)), until_(until) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> predicate_;
  bool until_;
};

class WaitWhile : public WaitUntil {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : WaitUntil(std::move(predicate), false) {}
};

class NextFrame {
 public:
  NextFrame() {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();

  // On the runner that survives scene loads.
  RoutineHandle StartGlobal(Routine routine);
  RoutineHandle StartOn(Component* owner, Routine routine);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAllGlobal();
  // Resumes every routine whose wait is over; the frame loop calls it.
  void Tick();
  size_t RunningCount() const;
  // A routine's owner went without stopping it: the next tick reads every
  // routine, as it finishes those.
  void OwnerGone() { recheckAll_ = true; }

 private:
  friend class Routine;
  RoutineHandle Launch(std::shared_ptr<RoutineState> state, Routine::Handle h);
  void Resume(const std::shared_ptr<RoutineState>& state);
  static bool Ready(RoutineState& s);
  void Finish(RoutineState& s);
  void List(std::shared_ptr<RoutineState> state);
  void Compact();

  // The routines in the order they are resumed. Most wait for a time on
  // the scaled clock; their slot keeps that time (`wake`), so a tick reads
  // only the slots of those still waiting, not the routines. Any other
  // wait keeps the lowest time: that routine is read every tick. Its wait
  // changes only while it runs, and the slot is set again after that.
  // A finished routine is let go at the end of the tick, as before, and
  // its slot stays empty until enough slots are empty to close them up.
  struct Slot {
    std::shared_ptr<RoutineState> state;
    int64_t wake = 0;
    bool finished = false;
  };
  static int64_t WakeOf(const RoutineState& s);
  std::vector<Slot> all_;
  size_t emptySlots_ = 0;
  size_t finishedSlots_ = 0;
  std::vector<std::shared_ptr<RoutineState>> added_;
  bool ticking_ = false;
  bool recheckAll_ = false;
};

}  // namespace lb
