/*
 * Plays clips on numbered tracks and poses a skeleton from them. OnUpdate moves each track's
 * current entry on, fires its events and completions, and switches to the queued entry when its
 * start time comes. The pose is worked out later, on demand: changes set poseDirty_, EnsurePose
 * rebuilds the bones from rest pose, tracks and overrides, and PosedParts places the parts in the
 * world. Callbacks may change tracks or data in the middle of an update, so the time code checks
 * after each one that its entry is still current.
 */
#include "engine/anim/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // The entries still point into the old data until they are re-pointed.
  auto old = std::exchange(data_, std::move(data));
  // Tells a running Advance that the data was swapped even if the same entry is still current, so
  // its walk stops.
  ++generation_;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    Track& t = tracks_[i];
    auto repoint = [&](const std::shared_ptr<TrackEntry>& e) {
      // Clips are matched by name, and an entry whose clip is found keeps its time. Entries
      // without a match are dropped.
      const AnimationClip* clip = data_ ? data_->FindClip(e->clip_->name) : nullptr;
      if (clip) e->clip_ = clip;
      return clip != nullptr;
    };
    std::erase_if(t.queue, [&](const std::shared_ptr<TrackEntry>& e) { return !repoint(e); });
    if (t.current && !repoint(t.current)) {
      t.current.reset();
      if (!t.queue.empty()) {
        t.current = t.queue.front();
        t.queue.pop_front();
        // The old start time was counted on the clock of the dropped entry, so the promoted one
        // waits out its own delay from now, as negative time.
        t.current->time_ = -t.current->delay_;
      }
    }
    // The current clip may have another length in the new data, which moves the completion that
    // the queue's head waits for.
    ScheduleHead(t);
  }
  poseDirty_ = true;
}

const SkeletonData& SkeletonAnimation::RequireData() const {
  if (!data_) throw std::logic_error("skeleton display '" + Name() + "' has no skeleton data");
  return *data_;
}

int SkeletonAnimation::RequireBone(std::string_view name) const {
  int i = data_ ? data_->FindBone(name) : -1;
  if (i < 0)
    throw MissingObjectError("skeleton '" + (data_ ? data_->Name() : std::string("(none)")) + "' has no bone '" +
                             std::string(name) + "'");
  return i;
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
  if (track < 0) throw std::invalid_argument("track " + std::to_string(track) + " is negative");
  // Growing the vector may move the tracks, so a Track reference must not be kept across a
  // callback that could reach this.
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  return tracks_[track];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, std::string_view name, bool loop) const {
  const AnimationClip* clip = RequireData().FindClip(name);
  if (!clip) throw std::invalid_argument("skeleton '" + data_->Name() + "' has no clip '" + std::string(name) + "'");
  if (track < 0) throw std::invalid_argument("track " + std::to_string(track) + " is negative");
  auto e = std::make_shared<TrackEntry>();
  e->clip_ = clip;
  e->track_ = track;
  e->loop_ = loop;
  return e;
}

TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  // Made before the track is touched: an unknown clip or a negative track throws and leaves what
  // is playing as it was.
  auto e = MakeEntry(track, name, loop);
  Track& t = TrackAt(track);
  t.queue.clear();
  t.current = e;
  poseDirty_ = true;
  return *e;
}

TrackEntry& SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  auto e = MakeEntry(track, name, loop);
  e->delay_ = std::max<int64_t>(0, ToMicros(delay));
  Track& t = TrackAt(track);
  if (!t.current) {
    // On an empty track the entry becomes current at once and waits below zero: a delay of 0.5 s
    // starts it at -500000.
    e->time_ = -e->delay_;
    t.current = e;
    poseDirty_ = true;
    return *e;
  }
  t.queue.push_back(e);
  // Just the head of the queue gets a start time. It is counted on the clock of the entry before
  // it, so later ones are scheduled when they become the head.
  if (t.queue.size() == 1) ScheduleHead(t);
  return *e;
}

TrackEntry* SkeletonAnimation::Current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track].current.get();
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  // Empties the slot but keeps it, so the other tracks keep their numbers.
  tracks_[track] = {};
  poseDirty_ = true;
}

void SkeletonAnimation::ClearTracks() {
  tracks_.clear();
  poseDirty_ = true;
}

float SkeletonAnimation::Duration(std::string_view name) const {
  if (!data_) throw MissingObjectError("skeleton display '" + Name() + "' has no skeleton data");
  return data_->Duration(name);
}

// --- time ------------------------------------------------------------------

int64_t SkeletonAnimation::NextCompletion(const TrackEntry& e) {
  // The result is on the entry's own clock. For a looping clip of 1000000 microseconds, times
  // 2000000 and 2300000 both give 3000000; a one-shot clip already past its end gives the present
  // time.
  int64_t d = e.clip_->durationMicros;
  int64_t t = std::max<int64_t>(0, e.time_);
  if (d <= 0) return t;
  if (!e.loop_) return std::max(t, d);
  return (t / d + 1) * d;
}

void SkeletonAnimation::ScheduleHead(Track& t) {
  if (t.current && !t.queue.empty()) t.queue.front()->startAt_ = NextCompletion(*t.current) + t.queue.front()->delay_;
}

void SkeletonAnimation::OnUpdate() {
  // Written as a negated test so that a time scale that is not a number stops the clock too, as
  // zero and negative ones do.
  if (!data_ || !(timeScale > 0)) return;
  const auto& now = Time::Current();
  int64_t frame = useUnscaledTime ? now.unscaledDeltaMicros : now.scaledDeltaMicros;
  auto micros = timeScale == 1 ? frame : static_cast<int64_t>(std::llround(static_cast<double>(frame) * timeScale));
  if (micros <= 0) return;
  // The size is read again on each turn, since a callback may add or clear tracks.
  for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(i, micros);
  poseDirty_ = true;
}

bool SkeletonAnimation::IsCurrent(size_t index, const TrackEntry* e, uint64_t generation) const {
  return generation_ == generation && index < tracks_.size() && tracks_[index].current.get() == e;
}

void SkeletonAnimation::AdvanceTrack(size_t index, int64_t micros) {
  while (index < tracks_.size()) {
    TrackEntry* cur = tracks_[index].current.get();
    if (!cur) return;
    auto& queue = tracks_[index].queue;
    // One step may span several entries. With the current entry at 900000, the next due at 1000000
    // and a step of 250000, the current one gets 100000 and the next starts with the remaining
    // 150000.
    if (queue.empty() || queue.front()->startAt_ > cur->time_ + micros) {
      Advance(index, cur, micros);
      return;
    }
    // Held: a callback may drop the queue while the walk runs.
    std::shared_ptr<TrackEntry> next = queue.front();
    int64_t step = std::max<int64_t>(0, next->startAt_ - cur->time_);
    if (!Advance(index, cur, step)) return;
    // A callback may have changed the queue while the entry stayed current.
    if (tracks_[index].queue.empty() || tracks_[index].queue.front() != next) return;
    Track& t = tracks_[index];
    t.queue.pop_front();
    t.current = next;
    // The delay is already part of startAt_, so the entry begins at zero, not below it.
    next->time_ = 0;
    ScheduleHead(t);
    micros -= step;
  }
}

bool SkeletonAnimation::Advance(size_t index, TrackEntry* e, int64_t micros) {
  uint64_t generation = generation_;
  int64_t from = e->time_, to = from + micros;
  // Stored before the walk, so callbacks see the time at the end of the step.
  e->time_ = to;
  // Still waiting for its delay: advanced_ stays false, so the step that reaches zero counts as
  // the first.
  if (to < 0) return true;
  bool first = !e->advanced_;
  e->advanced_ = true;
  const AnimationClip& clip = *e->clip_;
  // Before the first callback, the entry and the data are held: a callback
  // may replace the one or swap the other, and the walk goes on reading
  // both. Most frames call none and copy nothing.
  std::shared_ptr<TrackEntry> heldEntry;
  std::shared_ptr<const SkeletonData> heldData;
  auto hold = [&] {
    if (heldEntry) return;
    heldEntry = tracks_[index].current;  // still `e`: nothing has run yet
    heldData = data_;
  };
  auto fireEvent = [&](size_t i) {
    hold();
    const AnimationEvent& ev = clip.events[i];
    // The handler is copied before the call, so it may replace itself or the entry's handler while
    // it runs. The component's handler is called after the entry's, even if that one changed the
    // track.
    if (auto fn = e->onEvent) Guarded("animation event", Owner().Name(), [&] { fn(*e, ev); });
    if (auto fn = onEvent) Guarded("animation event", Owner().Name(), [&] { fn(*e, ev); });
    return IsCurrent(index, e, generation);
  };
  auto fireComplete = [&] {
    hold();
    ++e->completed_;
    if (auto fn = e->onComplete) Guarded("animation complete", Owner().Name(), [&] { fn(*e); });
    if (auto fn = onComplete) Guarded("animation complete", Owner().Name(), [&] { fn(*e); });
    return IsCurrent(index, e, generation);
  };
  return WalkClipTime(from, to, first, clip.durationMicros, e->loop_, clip.eventMicros, fireEvent, fireComplete);
}

// --- pose ------------------------------------------------------------------

void SkeletonAnimation::EnsurePose() const {
  if (!poseDirty_) return;
  poseDirty_ = false;
  partsDirty_ = true;
  localPose_.clear();
  skeletonPose_.clear();
  if (!data_) return;
  const auto& bones = data_->Bones();
  for (const auto& b : bones) localPose_.push_back(b.rest);
  for (const Track& t : tracks_) {
    const TrackEntry* e = t.current.get();
    // Tracks apply in number order. A later track replaces the channels it has keys for, because
    // values build on the rest pose and not on the earlier track's result.
    if (!e || e->time_ < 0) continue;
    const AnimationClip& clip = *e->clip_;
    int64_t d = clip.durationMicros;
    // A looping clip wraps, so 2.3 s into a 1 s clip samples 0.3 s; a one-shot clip holds its end.
    int64_t at = d <= 0 ? 0 : e->loop_ ? e->time_ % d : std::min(e->time_, d);
    float time = ToSeconds(at);
    for (const BoneTimeline& tl : clip.bones) {
      const BonePose& rest = bones[tl.bone].rest;
      BonePose& p = localPose_[tl.bone];
      if (!tl.rotate.empty()) p.rotation = rest.rotation + Sample(tl.rotate, time);
      if (!tl.translate.empty()) p.position = rest.position + Sample(tl.translate, time);
      if (!tl.scale.empty()) p.scale = rest.scale * Sample(tl.scale, time, {1, 1});
    }
  }
  for (const auto& [name, o] : overrides_) {
    int i = data_->FindBone(name);
    // An override for a bone the present skeleton lacks is passed over but kept, and applies again
    // if later data has that bone.
    if (i < 0) continue;
    if (o.position) localPose_[i].position = *o.position;
    if (o.rotation) localPose_[i].rotation = *o.rotation;
    if (o.scale) localPose_[i].scale = *o.scale;
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose& p = localPose_[i];
    Affine2 local = Affine2::FromTRS(p.position, p.rotation, p.scale);
    // Reads the parent from the list being filled, so a parent must stand before its children in
    // Bones().
    skeletonPose_.push_back(bones[i].parent < 0 ? local : skeletonPose_[bones[i].parent] * local);
  }
}

Affine2 SkeletonAnimation::ObjectMatrix() const {
  const SceneObject& o = Owner();
  return Affine2::FromTRS(o.Position(), o.Rotation(), o.LossyScale());
}

BonePose SkeletonAnimation::BoneLocalPose(std::string_view name) const {
  int i = RequireBone(name);
  EnsurePose();
  return localPose_[i];
}

Affine2 SkeletonAnimation::BoneWorldMatrix(std::string_view name) const {
  int i = RequireBone(name);
  EnsurePose();
  return ObjectMatrix() * skeletonPose_[i];
}

void SkeletonAnimation::SetBoneOverride(std::string_view name, BoneOverride value) {
  RequireBone(name);
  auto it = overrides_.find(name);
  // Replaces the whole override, including parts the new value leaves unset; SetBoneLocalPosition
  // changes the position alone.
  if (it == overrides_.end()) overrides_.emplace(std::string(name), value);
  else it->second = value;
  poseDirty_ = true;
}

void SkeletonAnimation::SetBoneLocalPosition(std::string_view name, Vec2 position) {
  RequireBone(name);
  auto it = overrides_.find(name);
  if (it == overrides_.end()) it = overrides_.emplace(std::string(name), BoneOverride{}).first;
  it->second.position = position;
  poseDirty_ = true;
}

void SkeletonAnimation::SetBoneWorldPosition(std::string_view name, Vec2 world) {
  int i = RequireBone(name);
  EnsurePose();
  int parent = data_->Bones()[i].parent;
  // Converted once, with the object and parent as they are now. If either moves later, the bone
  // moves along and the call must be repeated to hold the world point.
  Affine2 parentWorld = parent < 0 ? ObjectMatrix() : ObjectMatrix() * skeletonPose_[parent];
  SetBoneLocalPosition(name, parentWorld.Inverse().Apply(world));
}

void SkeletonAnimation::ClearBoneOverride(std::string_view name) {
  auto it = overrides_.find(name);
  if (it == overrides_.end()) return;
  overrides_.erase(it);
  poseDirty_ = true;
}

void SkeletonAnimation::ClearBoneOverrides() {
  overrides_.clear();
  poseDirty_ = true;
}

const std::vector<PosedPart>& SkeletonAnimation::PosedParts() const {
  // Must come before the test below, since a rebuilt pose is what sets partsDirty_. Movement of
  // the object sets no flag and is caught by comparing matrices.
  EnsurePose();
  Affine2 object = ObjectMatrix();
  if (!partsDirty_ && object == partsObject_) return parts_;
  partsDirty_ = false;
  partsObject_ = object;
  parts_.clear();
  if (!data_) return parts_;
  for (const PartData& part : data_->Parts()) {
    PosedPart p;
    // Points into the skeleton data, and the returned list is this object's own cache: read both
    // before the next rebuild or data swap.
    p.part = &part;
    p.world = object * skeletonPose_[part.bone] * Affine2::FromTRS(part.local.position, part.local.rotation, part.local.scale);
    p.position = p.world.Position();
    p.rotation = p.world.Rotation();
    p.scale = p.world.Scale();
    p.color = part.color;
    p.order = part.order;
    parts_.push_back(p);
  }
  return parts_;
}

}  // namespace lb
