#pragma once
// Shows skeleton data on a scene object and plays its clips.
//
// Tracks: each track plays one entry at a time; higher tracks are applied
// after lower ones and win on the bone channels they key. SetAnimation
// replaces a track's entry at once (and drops its queue); AddAnimation
// queues an entry that starts when the one before it completes (for a
// looping one, at the end of its pass) plus `delay` seconds, or after
// `delay` seconds on an empty track.
//
// Time: the state advances in OnUpdate by the frame's scaled time (or the
// unscaled time when `useUnscaledTime` is set) times `timeScale`; 0 freezes
// the clips. Clip time is counted in whole microseconds, like engine time.
//
// Callbacks: an entry's own callbacks run first, then the display's; each
// runs in a guard. A one-shot entry completes once, a looping one at the end
// of every pass. A callback may set other clips; the rest of that frame's
// callbacks of the replaced entry are then dropped.
//
// Bone overrides are applied after the clips, every time the pose is worked
// out, so they survive clip updates and data swaps (they are kept by bone
// name). The pose and the parts' world transforms are worked out when read.
// World transforms combine the skeleton's pose with the object's transform,
// so the same display works in the world and inside UI.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"

namespace lb {

class SkeletonAnimation;

// One clip played on a track. References stay valid while the entry is
// current or queued; do not keep one longer.
class TrackEntry {
 public:
  const std::string& Name() const { return clip_->name; }
  const AnimationClip& Clip() const { return *clip_; }
  int Track() const { return track_; }
  bool Loop() const { return loop_; }
  // Seconds since it started; negative while it waits for its delay.
  float TrackTime() const { return ToSeconds(time_); }
  float Duration() const { return clip_->duration; }
  // How many times it has completed (once for a one-shot, per pass when looping).
  int CompletedCount() const { return completed_; }

  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;

 private:
  friend class SkeletonAnimation;
  const AnimationClip* clip_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  int64_t time_ = 0;      // microseconds
  bool advanced_ = false;  // has it had its first advance (events at 0 fire then)
  int64_t delay_ = 0;      // queued entries: microseconds after the one before completes
  int64_t startAt_ = 0;    // the head of a queue: the current entry's time at which it takes over
  int completed_ = 0;
};

// Replaces parts of a bone's pose after the clips; fields left empty keep
// the clip's value. Values are relative to the parent bone, like the rest pose.
struct BoneOverride {
  std::optional<Vec2> position{};
  std::optional<float> rotation{};
  std::optional<Vec2> scale{};
};

// A part ready to draw: `world` maps the part's local units (its sprite's
// shapes) to world units.
struct PosedPart {
  const PartData* part = nullptr;
  Affine2 world;
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  Color color = Color::White();
  int order = 0;
  const SpriteDef& Sprite() const { return part->sprite; }
};

class SkeletonAnimation : public Component {
 public:
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr);

  const SkeletonData* Data() const { return data_.get(); }
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
  // Entries whose clip the new data also has keep playing, at the same
  // time; the others are dropped (a dropped current entry gives way to its
  // queue). nullptr clears every track.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

  // Throw std::invalid_argument for an unknown clip or a negative track,
  // std::logic_error without data.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  // The entry playing on a track, or nullptr.
  TrackEntry* Current(int track = 0) const;
  void ClearTrack(int track);
  void ClearTracks();

  const AnimationClip* FindClip(std::string_view name) const { return data_ ? data_->FindClip(name) : nullptr; }
  // Throws MissingObjectError for an unknown clip.
  float Duration(std::string_view name) const;

  float timeScale = 1;
  bool useUnscaledTime = false;
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;

  // Bones. An unknown bone throws MissingObjectError.
  bool HasBone(std::string_view name) const { return data_ && data_->FindBone(name) >= 0; }
  // The bone's pose after clips and overrides, relative to its parent.
  BonePose BoneLocalPose(std::string_view name) const;
  Affine2 BoneWorldMatrix(std::string_view name) const;
  Vec2 BoneWorldPosition(std::string_view name) const { return BoneWorldMatrix(name).Position(); }
  float BoneWorldRotation(std::string_view name) const { return BoneWorldMatrix(name).Rotation(); }

  void SetBoneOverride(std::string_view name, BoneOverride value);
  void SetBoneLocalPosition(std::string_view name, Vec2 position);
  // Places the bone at a world point (an override of its position).
  void SetBoneWorldPosition(std::string_view name, Vec2 world);
  void ClearBoneOverride(std::string_view name);
  void ClearBoneOverrides();

  // Every part in draw order with its world transform.
  const std::vector<PosedPart>& PosedParts() const;

 protected:
  void OnUpdate() override;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };

  const SkeletonData& RequireData() const;
  int RequireBone(std::string_view name) const;
  Track& TrackAt(int track);
  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop) const;
  static int64_t NextCompletion(const TrackEntry& e);
  void ScheduleHead(Track& t);
  void AdvanceTrack(size_t index, int64_t micros);
  // `e` is the track's current entry when called.
  bool Advance(size_t index, TrackEntry* e, int64_t micros);
  bool IsCurrent(size_t index, const TrackEntry* e, uint64_t generation) const;
  void EnsurePose() const;
  Affine2 ObjectMatrix() const;

  std::shared_ptr<const SkeletonData> data_;
  uint64_t generation_ = 0;  // bumped when the data is swapped
  std::vector<Track> tracks_;
  std::map<std::string, BoneOverride, std::less<>> overrides_;

  mutable bool poseDirty_ = true;
  mutable std::vector<BonePose> localPose_;
  mutable std::vector<Affine2> skeletonPose_;  // bone to object space
  mutable bool partsDirty_ = true;
  mutable Affine2 partsObject_;
  mutable std::vector<PosedPart> parts_;
};

}  // namespace lb
