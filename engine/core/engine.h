#pragma once
// The engine: the frame loop, the component registry, scenes, routines and
// the services that modules hang off it. One engine is current at a time.
//
// Frame order: scene loads → input → fixed steps (0.02 s each, at most 5 a
// frame) each followed by trigger contacts → updates → routines → tweens →
// late updates → queued destruction → render.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_slot.h"

namespace lb {

class RoutineScheduler;

enum class Phase { Input, AfterFixedStep, Update, Routines, Tweens, AfterLateUpdate, Render };

// A module's per-engine state: made on first use, destroyed with the engine
// (in reverse order of creation).
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<FrameClock> clock = std::make_unique<HeadlessFrameClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  SceneManager& Scenes() { return *scenes_; }
  RoutineScheduler& Routines() { return *routines_; }

  void RunFrame();
  void RunFrames(int count);

  // Services are found by their type's slot number: the frame asks for
  // them many times over.
  template <class S>
  S& Service() {
    if (S* s = TryService<S>()) return *s;
    const size_t slot = services_.SlotOf<S>();
    auto made = std::make_unique<S>(*this);  // may make other services first
    return static_cast<S&>(services_.Add(slot, std::move(made)));
  }
  template <class S>
  S* TryService() {
    return static_cast<S*>(services_.Find(services_.SlotOf<S>()));
  }

  using HookId = int;
  HookId AddHook(Phase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(HookId id);

  // Render only every n-th frame (1: every frame).
  void SetRenderEvery(int n) { renderEvery_ = n < 1 ? 1 : n; }
  int targetFrameRate = 60;

  // While a batch is open, creation and show steps are held back; closing
  // the outermost batch runs them in execution order, then hierarchy order.
  void BeginActivationBatch() { ++batchDepth_; }
  void EndActivationBatch();
  bool InActivationBatch() const { return batchDepth_ > 0; }

  // Called by SceneObject and Component.
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void RequestActivate(Component* c);
  void QueueStart(Component* c);
  // After a component's shown or started state changed.
  void UpdateStepState(Component* c);
  void QueueDestroy(Object* o);
  // Destroys an object tree at once (scene unloads).
  void DestroyNow(SceneObject* o);

 private:
  void RunHooks(Phase phase);
  void RunPendingStarts();
  // The step lists: fixed updates, updates, late updates.
  enum StepList { kFixedSteps = 0, kUpdateSteps = 1, kLateSteps = 2 };
  template <class F>
  void ForEachUpdatable(StepList list, uint8_t noStepBit, F&& f);
  void ProcessDestroyQueue();
  void Compact();

  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  TypeSlotTable<EngineService> services_;
  struct Hook {
    HookId id;
    Phase phase;
    int order;
    std::function<void()> fn;
    bool removed = false;
  };
  // Each hook in its own block, so that one running stays where it is when
  // a hook is added; one removed while hooks run is let go after them.
  std::vector<std::unique_ptr<Hook>> hooks_;
  int hooksRunning_ = 0;
  bool hooksRemoved_ = false;
  HookId nextHook_ = 1;
  // Components by execution order, one list per step; a component leaves a
  // step's list once its type turns out to have no such step.
  // `live` mirrors started and shown, so that the lists are walked without
  // touching the components that have nothing to do.
  struct Step {
    Component* c;
    bool live;
  };
  // `live` again, one bit per entry: a frame's walk skips the pooled and
  // hidden components 64 at a time instead of one by one.
  struct LiveBits {
    std::vector<uint64_t> words;
    std::vector<uint64_t> summary;  // bit k: words[k] has a live entry
    void Set(size_t i, bool on);
    void Rebuild(const std::vector<Step>& steps);
    // The first live entry at or after i (`end` when none is before it).
    // The common case, a live entry in the same word, is read in place.
    size_t Next(size_t i, size_t end) const {
      if (i >= end) return end;
      const size_t k = i >> 6;
      if (k < words.size()) {
        if (const uint64_t rest = words[k] >> (i & 63))
          return std::min(end, i + static_cast<size_t>(std::countr_zero(rest)));
        if ((k + 1) << 6 >= end) return end;  // no word of the list follows before `end`
      }
      return NextFar(i, end);
    }
    // Past i's own word (i < end).
    size_t NextFar(size_t i, size_t end) const;
  };
  struct Bucket {
    std::vector<Step> steps[3];
    LiveBits live[3];
  };
  std::map<int, Bucket> buckets_;
  // Per concrete type, the steps it turned out not to have (kNo* bits): its
  // other components, shown or not, leave those lists at the next compaction
  // and new ones never join them.
  std::map<std::type_index, uint8_t> noStepTypes_;
  bool purgeNoSteps_ = false;
  bool needsCompact_ = false;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> batch_;
  int batchDepth_ = 0;
  std::vector<std::shared_ptr<ObjectHandle>> destroyQueue_;
  int64_t lastUnscaled_ = 0;
  int64_t fixedAccumulator_ = 0;
  int renderEvery_ = 1;
  Engine* previous_ = nullptr;
};

// RAII activation batch (templates and scene builders use it).
class ActivationBatch {
 public:
  ActivationBatch();
  ~ActivationBatch();
  ActivationBatch(const ActivationBatch&) = delete;
  ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace lb
