/*
 * Runs the frame: time, hooks, starts, fixed, normal and late updates, routines, destruction and
 * rendering, in the order set in RunFrame. Components sit in step lists grouped by execution
 * order, and a bit per entry tells whether it is started and shown, so a walk skips the idle ones
 * quickly. Callbacks may add, hide or destroy components during a walk, so entries are only
 * blanked then, and Compact closes the gaps at the end of the frame. Activations and starts are
 * queued as weak references and sorted by order before they run.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/routine/routine.h"

namespace lb {
namespace {
Engine*& CurrentSlot() {
  static Engine* current = nullptr;
  return current;
}
// A frame longer than this counts as this long in scaled time, so a stall
// does not make the game jump.
constexpr int64_t kMaxScaledDeltaMicros = 333333;

// Guarded, with the component named only when its step fails: fetching the
// name of every component three times a frame shows in the frame time.
template <class F>
void GuardedStep(const char* step, Component* c, F&& f) noexcept {
  Guarded(step, NameOf(*c), f);
}
}  // namespace

Engine::Engine(std::unique_ptr<FrameClock> clock)
    : clock_(std::move(clock)), previous_(CurrentSlot()) {
  // The slot is set before the managers are built, so Engine::Current() already answers in their
  // constructors. The engine before this one comes back in the destructor, so nested engines must
  // end in reverse order of creation.
  CurrentSlot() = this;
  Time::Current() = Time::Snapshot{};
  scenes_ = std::make_unique<SceneManager>();
  routines_ = std::make_unique<RoutineScheduler>();
}

Engine::~Engine() {
  // Unloading comes first, while routines, services and the current engine still exist: the
  // destroy steps of components can use them, and stopping a routine needs the scheduler.
  scenes_->UnloadAll();
  routines_.reset();
  services_.Clear();
  scenes_.reset();
  CurrentSlot() = previous_;
}

Engine& Engine::Current() {
  if (!CurrentSlot()) throw std::logic_error("no engine is running");
  return *CurrentSlot();
}

Engine* Engine::TryCurrent() { return CurrentSlot(); }

Engine::HookId Engine::AddHook(Phase phase, std::function<void()> fn, int order) {
  HookId id = nextHook_++;
  auto h = std::make_unique<Hook>(Hook{id, phase, order, std::move(fn)});
  // The upper bound puts a hook behind those with the same phase and order, so equal hooks run in
  // the order they were added.
  auto it = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const auto& a, const auto& b) {
    return a->phase != b->phase ? a->phase < b->phase : a->order < b->order;
  });
  hooks_.insert(it, std::move(h));
  return id;
}

void Engine::RemoveHook(HookId id) {
  // RunHooks is walking the list by index, perhaps inside this very hook's function, so the hook
  // is only marked and the outermost RunHooks erases it.
  if (hooksRunning_ > 0) {
    for (auto& h : hooks_)
      if (h->id == id) h->removed = hooksRemoved_ = true;
    return;
  }
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const auto& h) { return h->id == id; }),
               hooks_.end());
}

void Engine::RunHooks(Phase phase) {
  static const std::string kEngine = "engine";
  ++hooksRunning_;
  // The phase's hooks lie together; a hook may add or remove hooks.
  size_t i = static_cast<size_t>(std::partition_point(hooks_.begin(), hooks_.end(), [phase](const auto& h) {
                                   return h->phase < phase;
                                 }) - hooks_.begin());
  for (; i < hooks_.size() && hooks_[i]->phase == phase; ++i) {
    // The list holds pointers, so the hook stays put even if its function adds hooks and the list
    // reallocates.
    Hook* h = hooks_[i].get();
    if (!h->removed) Guarded("engine hook", kEngine, h->fn);
  }
  if (--hooksRunning_ == 0 && hooksRemoved_) {
    hooksRemoved_ = false;
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const auto& h) { return h->removed; }), hooks_.end());
  }
}

void Engine::LiveBits::Set(size_t i, bool on) {
  // Each word covers 64 entries and each summary bit covers one word. Entry 70 is bit 6 of word 1,
  // and word 1 is bit 1 of summary word 0.
  const size_t k = i >> 6;
  if (k >= words.size()) {
    // Entries past the words count as not live, so there is nothing to clear.
    if (!on) return;
    words.resize(k + 1, 0);
    summary.resize((words.size() + 63) >> 6, 0);
  }
  const uint64_t bit = uint64_t{1} << (i & 63);
  if (on) words[k] |= bit;
  else words[k] &= ~bit;
  const uint64_t wordBit = uint64_t{1} << (k & 63);
  if (words[k]) summary[k >> 6] |= wordBit;
  else summary[k >> 6] &= ~wordBit;
}

void Engine::LiveBits::Rebuild(const std::vector<Step>& steps) {
  words.assign((steps.size() + 63) >> 6, 0);
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].live) words[i >> 6] |= uint64_t{1} << (i & 63);
  summary.assign((words.size() + 63) >> 6, 0);
  for (size_t k = 0; k < words.size(); ++k)
    if (words[k]) summary[k >> 6] |= uint64_t{1} << (k & 63);
}

// Next() found nothing live in i's own word, or i is past the words.
size_t Engine::LiveBits::NextFar(size_t i, size_t end) const {
  size_t k = i >> 6;
  if (k >= words.size()) return end;
  // The next word with a live entry, 64 words at a time.
  ++k;
  while ((k << 6) < end && (k >> 6) < summary.size()) {
    // With i = 5 and only entry 200 live, k is 1 and the shifted summary has bit 2 set, so k
    // becomes 3; bit 8 of word 3 then gives 192 + 8 = 200.
    const uint64_t more = summary[k >> 6] >> (k & 63);
    if (more) {
      k += static_cast<size_t>(std::countr_zero(more));
      // The bits may cover entries added after the caller fixed its end, hence the min.
      return std::min(end, (k << 6) + static_cast<size_t>(std::countr_zero(words[k])));
    }
    // Nothing is left in this summary word, so go on at the first word of the next one.
    k = ((k >> 6) + 1) << 6;
  }
  return end;
}

void Engine::RegisterComponent(Component* c) {
  // The order is read once and kept, since the bucket is found by it later. Both this virtual call
  // and typeid need the finished object, so registering cannot be done from the Component
  // constructor.
  c->order_ = c->ExecutionOrder();
  Bucket& bucket = buckets_[c->order_];
  auto known = noStepTypes_.find(std::type_index(typeid(*c)));
  uint8_t noSteps = known == noStepTypes_.end() ? 0 : known->second;
  const uint8_t kNoStepBits[3] = {Component::kNoFixedUpdate, Component::kNoUpdate, Component::kNoLateUpdate};
  for (int l = 0; l < 3; ++l) {
    if (noSteps & kNoStepBits[l]) {
      // This slot number lies past the end of every list, so the slot checks below skip it.
      c->slots_[l] = static_cast<size_t>(-1);
      continue;
    }
    c->slots_[l] = bucket.steps[l].size();
    bucket.steps[l].push_back({c, c->started_ && c->shown_});
    bucket.live[l].Set(c->slots_[l], c->started_ && c->shown_);
  }
}

void Engine::UpdateStepState(Component* c) {
  auto it = buckets_.find(c->order_);
  if (it == buckets_.end()) return;
  bool live = c->started_ && c->shown_;
  for (int l = 0; l < 3; ++l) {
    auto& list = it->second.steps[l];
    size_t slot = c->slots_[l];
    // The slot is trusted only if it still holds this component, as its entry may be blanked or
    // never made.
    if (slot < list.size() && list[slot].c == c) {
      list[slot].live = live;
      it->second.live[l].Set(slot, live);
    }
  }
}

void Engine::UnregisterComponent(Component* c) {
  auto it = buckets_.find(c->order_);
  if (it == buckets_.end()) return;
  for (int l = 0; l < 3; ++l) {
    auto& list = it->second.steps[l];
    size_t slot = c->slots_[l];
    if (slot < list.size() && list[slot].c == c) {
      // Blanked rather than erased, because ForEachUpdatable may be walking this list by index.
      list[slot] = {nullptr, false};
      it->second.live[l].Set(slot, false);
      needsCompact_ = true;
    }
  }
}

void Engine::RequestActivate(Component* c) {
  if (batchDepth_ > 0) {
    batch_.push_back(Ref<Component>(c));
    return;
  }
  c->Activate();
}

void Engine::EndActivationBatch() {
  // Only the end of the outermost batch activates anything.
  if (batchDepth_ <= 0 || --batchDepth_ > 0) return;
  auto list = std::move(batch_);
  batch_.clear();
  // Stable, so components of equal order keep the order of their requests. One destroyed meanwhile
  // reads as null, sorts as order 0 and is skipped below.
  std::stable_sort(list.begin(), list.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    Component* x = a.TryGet();
    Component* y = b.TryGet();
    return (x ? x->order_ : 0) < (y ? y->order_ : 0);
  });
  for (auto& r : list)
    if (Component* c = r.TryGet()) c->Activate();
}

void Engine::QueueStart(Component* c) {
  if (c->startQueued_) return;
  c->startQueued_ = true;
  pendingStarts_.push_back(Ref<Component>(c));
}

void Engine::RunPendingStarts() {
  // Taken out first: a component shown by one of these start steps lands in the fresh queue and
  // starts at the next call.
  auto list = std::move(pendingStarts_);
  pendingStarts_.clear();
  std::stable_sort(list.begin(), list.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    Component* x = a.TryGet();
    Component* y = b.TryGet();
    return (x ? x->order_ : 0) < (y ? y->order_ : 0);
  });
  for (auto& r : list)
    if (Component* c = r.TryGet()) c->RunStart();
}

template <class F>
void Engine::ForEachUpdatable(StepList which, uint8_t noStepBit, F&& f) {
  for (auto& [order, bucket] : buckets_) {
    auto& list = bucket.steps[which];
    const LiveBits& live = bucket.live[which];
    size_t n = list.size();  // components added now wait for the next frame
    // The bits are read again after every step: a step may show or hide
    // the components after it.
    for (size_t i = live.Next(0, n); i < n; i = live.Next(i + 1, n)) {
      Component* c = list[i].c;
      f(c);
      // The step may have destroyed it at once (a scene unload).
      if (list[i].c == c && (c->noSteps_ & noStepBit)) {
        // The component reached the default step, so its entry is dropped now. The first time this
        // happens for a type, the type is remembered: new components of it are not listed for this
        // step, and Compact removes the others.
        list[i] = {nullptr, false};
        bucket.live[which].Set(i, false);
        c->slots_[which] = static_cast<size_t>(-1);
        needsCompact_ = true;
        uint8_t& known = noStepTypes_[std::type_index(typeid(*c))];
        if (!(known & noStepBit)) {
#if LB_ENGINE_CHECKS
          c->CheckReachedDefaultStep(noStepBit);
#endif
          known |= noStepBit;
          purgeNoSteps_ = true;
        }
      }
    }
  }
}

void Engine::QueueDestroy(Object* o) {
  // The object counts as being destroyed from now on, though it stays in the tree until the queue
  // is processed.
  if (auto* so = dynamic_cast<SceneObject*>(o)) so->destroying_ = true;
  destroyQueue_.push_back(o->Handle());
}

void Engine::DestroyNow(SceneObject* o) {
  // Hide the whole tree first, then run the destroy steps, children first.
  o->destroying_ = true;
  if (o->ActiveInHierarchy()) o->HideTree();
  struct Walk {
    static void Run(SceneObject* n) {
      n->destroying_ = true;
      // Children run their destroy steps before the components of their parent, which can
      // therefore still be used there.
      for (auto& ch : n->children_) Run(ch.get());
      for (auto& c : n->components_) c->RunDestroy();
    }
  };
  Walk::Run(o);
  // The object leaves its parent before it is deleted, so its destructors run when the tree no
  // longer holds it.
  std::unique_ptr<SceneObject> self = o->DetachFromParent();
  self.reset();
}

void Engine::ProcessDestroyQueue() {
  // By index, since destroy steps may queue more objects; these are handled in this same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* o = destroyQueue_[i]->target;
    // An object queued twice, or already gone with its parent, has an empty handle the second
    // time.
    if (!o) continue;
    if (auto* so = dynamic_cast<SceneObject*>(o)) {
      DestroyNow(so);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      // Read before the destroy step; the owner then removes the component from its list.
      SceneObject* owner = c->owner_;
      c->RunDestroy();
      owner->Remove(c);
    }
  }
  destroyQueue_.clear();
}

void Engine::Compact() {
  // Slots move here, so this must not run during a walk of the step lists.
  if (!needsCompact_) return;
  needsCompact_ = false;
  const bool purge = purgeNoSteps_;
  purgeNoSteps_ = false;
  const uint8_t kNoStepBits[3] = {Component::kNoFixedUpdate, Component::kNoUpdate, Component::kNoLateUpdate};
  for (auto& [order, bucket] : buckets_) {
    for (int l = 0; l < 3; ++l) {
      auto& list = bucket.steps[l];
      size_t w = 0;
      for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r].c) continue;
        if (purge) {
          auto known = noStepTypes_.find(std::type_index(typeid(*list[r].c)));
          if (known != noStepTypes_.end() && (known->second & kNoStepBits[l])) {
            list[r].c->slots_[l] = static_cast<size_t>(-1);
            continue;
          }
        }
        // Live entries keep their order and learn their new slot: with A, a gap and C, C moves
        // from slot 2 to slot 1. The bits are rebuilt afterwards to match.
        list[r].c->slots_[l] = w;
        list[w++] = list[r];
      }
      list.resize(w);
      bucket.live[l].Rebuild(list);
    }
  }
}

void Engine::RunFrame() {
  scenes_->ProcessPending();

  auto& t = Time::Current();
  int64_t now = clock_->NextFrameMicros();
  // A clock that steps back counts as no time passed.
  int64_t udelta = std::max<int64_t>(0, now - lastUnscaled_);
  lastUnscaled_ = now;
  // A stall of 500000 at time scale 0.5 gives an unscaled delta of 500000 but a scaled one of
  // 166667; the added 0.5 rounds to the nearest microsecond.
  int64_t sdelta = static_cast<int64_t>(static_cast<double>(std::min(udelta, kMaxScaledDeltaMicros)) * t.timeScale + 0.5);
  t.unscaledMicros = now;
  t.unscaledDeltaMicros = udelta;
  t.scaledDeltaMicros = sdelta;
  t.scaledMicros += sdelta;
  t.frameCount += 1;

  RunHooks(Phase::Input);

  // Starts run before the fixed steps and again before the updates, so that components shown by
  // input hooks or fixed steps are started before their first update.
  RunPendingStarts();
  fixedAccumulator_ += sdelta;
  int steps = 0;
  while (fixedAccumulator_ >= Time::kFixedStepMicros && steps < Time::kMaxFixedStepsPerFrame) {
    t.inFixedStep = true;
    ForEachUpdatable(kFixedSteps, Component::kNoFixedUpdate,
                     [](Component* c) { GuardedStep("fixed update", c, [c] { c->OnFixedUpdate(); }); });
    RunHooks(Phase::AfterFixedStep);
    t.inFixedStep = false;
    fixedAccumulator_ -= Time::kFixedStepMicros;
    ++steps;
  }
  // When the step limit was hit, whole steps still owed are dropped: 2.5 steps left over become
  // 0.5, so a slow frame does not burden the next ones.
  if (fixedAccumulator_ >= Time::kFixedStepMicros) fixedAccumulator_ %= Time::kFixedStepMicros;

  RunPendingStarts();
  ForEachUpdatable(kUpdateSteps, Component::kNoUpdate,
                   [](Component* c) { GuardedStep("update", c, [c] { c->OnUpdate(); }); });
  RunHooks(Phase::Update);
  routines_->Tick();
  RunHooks(Phase::Routines);
  RunHooks(Phase::Tweens);
  ForEachUpdatable(kLateSteps, Component::kNoLateUpdate,
                   [](Component* c) { GuardedStep("late update", c, [c] { c->OnLateUpdate(); }); });
  RunHooks(Phase::AfterLateUpdate);

  // Destruction waits until after the late updates, so queued objects survive the frame's steps.
  // Compacting follows it because destroying leaves more gaps.
  ProcessDestroyQueue();
  Compact();

  // With renderEvery_ at 3, frames 3, 6 and 9 are rendered. It must not be 0.
  if (t.frameCount % renderEvery_ == 0) RunHooks(Phase::Render);
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

// Components requested while this object lives are activated together, sorted by order, when the
// outermost one goes out of scope.
ActivationBatch::ActivationBatch() { Engine::Current().BeginActivationBatch(); }
ActivationBatch::~ActivationBatch() { Engine::Current().EndActivationBatch(); }

}  // namespace lb
