#pragma once
// The engine service that owns and advances every tween (see tween.h for the
// API game code uses).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace lb {

// One tween or sequence. Positions are microseconds in the core's own
// timeline, delay included.
struct TweenCore {
  enum class State { Alive, Done, Killed };
  struct Item {
    int64_t start = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
  };

  // Binding.
  Ref<Object> target;
  bool bound = false;
  std::string id;

  // Settings.
  Ease ease = kDefaultEase;
  int64_t delay = 0;
  int64_t duration = 0;  // one loop
  int loops = 1;         // -1: until killed
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  std::function<void()> onComplete;

  // A plain tween's value.
  std::function<void()> capture;
  std::function<void(float)> apply;

  // A sequence's timeline.
  bool isSequence = false;
  std::vector<Item> items;
  int64_t lastPlaced = 0;
  bool itemsSorted = true;
  int64_t playhead = -1;  // before the start, so callbacks at 0 fire
  int64_t lastCycle = 0;

  // Progress.
  State state = State::Alive;
  bool inSequence = false;
  bool ticked = false;
  bool started = false;
  bool atEnd = false;
  bool busy = false;
  bool pendingComplete = false;
  int64_t elapsed = 0;
  int64_t lastPos = -1;  // as a sequence item

  bool TargetGone() const { return bound && target.IsEmpty(); }
  // Delay plus every loop (INT64_MAX when infinite); `completing` and
  // sequence items count an infinite loop as one.
  int64_t FullDuration(bool completing) const;
};

class TweenSystem : public EngineService {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  // The service of the current engine.
  static TweenSystem& Current();

  void Add(const std::shared_ptr<TweenCore>& core);
  void Kill(TweenCore& core, bool complete);
  int KillTarget(const Object* target, bool complete);
  int KillId(std::string_view id, bool complete);
  bool IsTweening(const Object* target) const;
  // Running top-level tweens and sequences.
  size_t ActiveCount() const;

  // The tween phase.
  void Tick();

 private:
  template <class F>
  int KillWhere(F&& match, bool complete);
  void Advance(TweenCore& c);
  void FinishNow(TweenCore& c);

  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  std::vector<std::shared_ptr<TweenCore>> added_;
  bool ticking_ = false;
};

}  // namespace lb
