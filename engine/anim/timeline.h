#pragma once
// A small keyframe timeline for objects that are not skeletons (panels,
// icons, cinematics): named states, each a clip of keyframed float, 2D and
// colour values handed to setters, with named events at times. Triggers
// move between states.
//
//   TimelineClip open(0.3f);
//   open.Float([img](float a) { img->SetAlpha(a); }, {{0, 0}, {0.3f, 1}}).Event(0.3f, "opened");
//   timeline->AddState("open", std::move(open));
//   timeline->AddTransition("_close", "close");    // from any state
//   timeline->OnEvent("opened", [this] { ... });
//   timeline->Play("open");
//
// Play applies the state's values at time 0 at once; from then on the
// timeline advances in OnUpdate by the frame's scaled time (or unscaled with
// `useUnscaledTime`). Events fire when the time reaches them, once per pass
// of a looping state. A one-shot state holds its last values when it ends,
// or goes on to its `Then` state. A trigger stays set until a transition
// uses it (transitions are looked at in the next update, in the order they
// were added; one per update) or it is reset. Setters and event callbacks
// run guarded; an event callback that plays another state ends the old
// state's callbacks for that frame.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframes.h"
#include "engine/core/component.h"

namespace lb {

class TimelineClip {
 public:
  // A negative duration means "up to the last key or event".
  explicit TimelineClip(float duration = -1, bool loop = false) : duration_(duration), loop_(loop) {}

  TimelineClip& Float(std::function<void(float)> set, std::vector<FloatKey> keys);
  TimelineClip& Vector(std::function<void(Vec2)> set, std::vector<Vec2Key> keys);
  TimelineClip& Tint(std::function<void(Color)> set, std::vector<ColorKey> keys);
  TimelineClip& Event(float time, std::string name);
  // The state a one-shot clip goes on to when it ends.
  TimelineClip& Then(std::string state);

 private:
  friend class Timeline;
  struct FloatTrack {
    std::function<void(float)> set;
    std::vector<FloatKey> keys;
  };
  struct VectorTrack {
    std::function<void(Vec2)> set;
    std::vector<Vec2Key> keys;
  };
  struct TintTrack {
    std::function<void(Color)> set;
    std::vector<ColorKey> keys;
  };
  float duration_;
  bool loop_;
  std::string then_;
  std::vector<FloatTrack> floats_;
  std::vector<VectorTrack> vectors_;
  std::vector<TintTrack> tints_;
  std::vector<AnimationEvent> events_;
  // Filled by Timeline::AddState.
  int64_t durationMicros_ = 0;
  std::vector<int64_t> eventMicros_;
};

class Timeline : public Component {
 public:
  // Throws std::invalid_argument for a name given twice or keys out of order.
  void AddState(std::string name, TimelineClip clip);
  // `trigger` moves to `to` from `from`, or from any state when `from` is empty.
  void AddTransition(std::string trigger, std::string to, std::string from = {});
  // Played every time the component is shown.
  void SetEntryState(std::string name);
  // Throws std::invalid_argument for an unknown state.
  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const { return triggers_.count(trigger) > 0; }
  // Adds a callback for every event of this name, in any state.
  void OnEvent(std::string name, std::function<void()> fn);

  bool HasState(std::string_view name) const { return states_.count(name) > 0; }
  // "" before anything played.
  const std::string& CurrentState() const { return currentName_; }
  // A state is current and has not reached its end (a looping one never does).
  bool IsPlaying() const;
  // Seconds since the current state started.
  float StateTime() const { return ToSeconds(time_); }

  bool useUnscaledTime = false;

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  struct Transition {
    std::string trigger, to, from;
  };
  void Enter(const std::string& name);
  void Apply(const TimelineClip& clip, int64_t micros);
  void Advance(int64_t micros);

  std::map<std::string, TimelineClip, std::less<>> states_;
  std::vector<Transition> transitions_;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, std::vector<std::function<void()>>, std::less<>> listeners_;
  std::string entry_;
  std::string currentName_;
  const TimelineClip* current_ = nullptr;
  int64_t time_ = 0;
  bool advanced_ = false;
  uint64_t generation_ = 0;  // bumped by every state change
};

}  // namespace lb
