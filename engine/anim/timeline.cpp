/*
 * Checks clips and stores them as named states, then plays one at a time by sampling its tracks
 * into setters and firing its events. Times arrive in float seconds; AddState converts durations
 * and event times to whole microseconds, the unit playback counts in. OnUpdate takes at most one
 * transition, then hands the frame's time to Advance, which applies values before it fires events.
 * Every state change goes through Enter, whose generation count lets Advance notice that a setter
 * or callback has switched state under it.
 */
#include "engine/anim/timeline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {

TimelineClip& TimelineClip::Float(std::function<void(float)> set, std::vector<FloatKey> keys) {
  floats_.push_back({std::move(set), std::move(keys)});
  return *this;
}

TimelineClip& TimelineClip::Vector(std::function<void(Vec2)> set, std::vector<Vec2Key> keys) {
  vectors_.push_back({std::move(set), std::move(keys)});
  return *this;
}

TimelineClip& TimelineClip::Tint(std::function<void(Color)> set, std::vector<ColorKey> keys) {
  tints_.push_back({std::move(set), std::move(keys)});
  return *this;
}

TimelineClip& TimelineClip::Event(float time, std::string name) {
  events_.push_back({time, std::move(name)});
  return *this;
}

TimelineClip& TimelineClip::Then(std::string state) {
  then_ = std::move(state);
  return *this;
}

namespace {

// Checks a track's keys and returns its last time.
template <class Key>
float CheckKeys(const std::vector<Key>& keys, const std::string& where) {
  // Equal times pass, so 0, 0.2, 0.2 is accepted, while 0, 0.2, 0.1 fails naming key 2, counted
  // from 0.
  for (size_t i = 0; i < keys.size(); ++i) {
    // NaN compares false with 0, so the finite test is what catches it.
    if (!std::isfinite(keys[i].time) || keys[i].time < 0)
      throw std::invalid_argument(where + ": key " + std::to_string(i) + " must be at 0 s or later");
    if (i > 0 && keys[i].time < keys[i - 1].time)
      throw std::invalid_argument(where + ": key " + std::to_string(i) + " goes back in time");
  }
  return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

void Timeline::AddState(std::string name, TimelineClip clip) {
  std::string where = "timeline state '" + name + "'";
  if (name.empty()) throw std::invalid_argument("a timeline state needs a name");
  if (states_.count(name)) throw std::invalid_argument(where + " is added twice");
  float last = 0;
  for (auto& t : clip.floats_) last = std::max(last, CheckKeys(t.keys, where));
  for (auto& t : clip.vectors_) last = std::max(last, CheckKeys(t.keys, where));
  for (auto& t : clip.tints_) last = std::max(last, CheckKeys(t.keys, where));
  for (auto& e : clip.events_) {
    if (!std::isfinite(e.time) || e.time < 0) throw std::invalid_argument(where + ": event '" + e.name + "' before 0 s");
    last = std::max(last, e.time);
  }
  // Keys up to 0.3 and an event at 0.5 give 0.5; an empty clip gives 0. This has to come before
  // the event check below, which would reject every event against a negative end.
  if (clip.duration_ < 0) clip.duration_ = last;
  if (!std::isfinite(clip.duration_)) throw std::invalid_argument(where + ": duration must be finite");
  for (auto& e : clip.events_)
    if (e.time > clip.duration_) throw std::invalid_argument(where + ": event '" + e.name + "' comes after its end");
  std::stable_sort(clip.events_.begin(), clip.events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  clip.durationMicros_ = ToMicros(clip.duration_);
  clip.eventMicros_.clear();
  // The cap keeps an event at the very end from landing past the converted duration. The list runs
  // parallel to the sorted events_: Advance uses one index for both.
  for (auto& e : clip.events_) clip.eventMicros_.push_back(std::min(ToMicros(e.time), clip.durationMicros_));
  // Map nodes don't move, so current_ stays valid when states are added during play.
  states_.emplace(std::move(name), std::move(clip));
}

void Timeline::AddTransition(std::string trigger, std::string to, std::string from) {
  // The target isn't looked up here, so its state may be added later; an unknown one throws in
  // Play once the trigger is used.
  transitions_.push_back({std::move(trigger), std::move(to), std::move(from)});
}

void Timeline::SetEntryState(std::string name) { entry_ = std::move(name); }

void Timeline::Play(std::string_view state) {
  auto it = states_.find(state);
  if (it == states_.end()) throw std::invalid_argument("timeline '" + Name() + "' has no state '" + std::string(state) + "'");
  // Passes the map's own key, so the caller's view needn't outlive the setters Enter runs.
  Enter(it->first);
}

void Timeline::Enter(const std::string& name) {
  auto it = states_.find(name);
  if (it == states_.end()) throw std::invalid_argument("timeline '" + Name() + "' has no state '" + name + "'");
  ++generation_;
  currentName_ = it->first;
  current_ = &it->second;
  time_ = 0;
  advanced_ = false;
  // Comes last because a setter may call back into the timeline and must find the new state in
  // place.
  Apply(*current_, 0);
}

void Timeline::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Timeline::ResetTrigger(std::string_view trigger) {
  auto it = triggers_.find(trigger);
  if (it != triggers_.end()) triggers_.erase(it);
}

void Timeline::OnEvent(std::string name, std::function<void()> fn) { listeners_[std::move(name)].push_back(std::move(fn)); }

// A one-shot of zero length is never playing, not even right after Play.
bool Timeline::IsPlaying() const { return current_ && (current_->loop_ || time_ < current_->durationMicros_); }

void Timeline::OnShow() {
  if (!entry_.empty()) Play(entry_);
}

void Timeline::Apply(const TimelineClip& clip, int64_t micros) {
  int64_t d = clip.durationMicros_;
  // With d = 300000, micros = 750000 samples a loop at 150000 and a one-shot at its end, 300000.
  // The zero case also avoids a modulo by 0.
  int64_t at = d <= 0 ? 0 : clip.loop_ ? micros % d : std::min(micros, d);
  float t = ToSeconds(at);
  const std::string& who = Owner().Name();
  for (auto& tr : clip.floats_)
    if (tr.set) Guarded("timeline value", who, [&] { tr.set(Sample(tr.keys, t)); });
  for (auto& tr : clip.vectors_)
    if (tr.set) Guarded("timeline value", who, [&] { tr.set(Sample(tr.keys, t)); });
  for (auto& tr : clip.tints_)
    if (tr.set) Guarded("timeline value", who, [&] { tr.set(Sample(tr.keys, t)); });
}

void Timeline::OnUpdate() {
  for (const Transition& tr : transitions_) {
    if (!triggers_.count(tr.trigger) || (!tr.from.empty() && tr.from != currentName_)) continue;
    // Spent before Play runs, so the trigger is gone even if the target state turns out to be
    // unknown.
    ResetTrigger(tr.trigger);
    std::string to = tr.to;  // Enter may run setters that add transitions
    if (!Guarded("timeline transition", Owner().Name(), [&] { Play(to); })) return;
    // Besides limiting an update to one transition, this leaves the loop before tr is used again:
    // a setter that added transitions may have moved the vector.
    break;
  }
  const auto& now = Time::Current();
  int64_t micros = useUnscaledTime ? now.unscaledDeltaMicros : now.scaledDeltaMicros;
  // With no time passing, a state isn't marked as advanced, so its first real step still counts as
  // the first.
  if (current_ && micros > 0) Advance(micros);
}

void Timeline::Advance(int64_t micros) {
  // A one-shot state that hands over to its next state passes the rest of
  // the frame on; a chain of zero-length states ends after a few hops.
  for (int hops = 0; hops < 16 && current_; ++hops) {
    const TimelineClip& clip = *current_;
    uint64_t generation = generation_;
    int64_t from = time_, to = from + micros;
    // Stored before Apply: a setter that plays another state resets time_ to 0, and a later store
    // would overwrite that.
    time_ = to;
    bool first = !advanced_;
    advanced_ = true;
    Apply(clip, to);
    // The count also changes when the same state is played again, which comparing names or
    // pointers would miss.
    if (generation_ != generation) return;
    bool ended = false;
    const std::string& who = Owner().Name();
    auto fire = [&](size_t i) {
      auto it = listeners_.find(clip.events_[i].name);
      if (it != listeners_.end()) {
        auto fns = it->second;  // a callback may add listeners
        for (auto& fn : fns) {
          Guarded("timeline event", who, [&] { fn(); });
          if (generation_ != generation) return false;
        }
      }
      return true;
    };
    auto complete = [&] {
      ended = !clip.loop_;
      return true;
    };
    if (!WalkClipTime(from, to, first, clip.durationMicros_, clip.loop_, clip.eventMicros_, fire, complete)) return;
    if (!ended || clip.then_.empty()) return;
    // A 300000 clip stepped from 290000 by 16000 reaches 306000, so the next state starts with the
    // 6000 left over.
    micros = to - clip.durationMicros_;
    if (!Guarded("timeline state", who, [&] { Play(clip.then_); })) return;
  }
}

}  // namespace lb
