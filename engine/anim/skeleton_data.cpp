/*
 * Collects bones, parts and clips as plain pending records, then turns them into one read-only
 * SkeletonData in a single checking pass. The builder calls and the ClipBuilder handles only store
 * what they are given, so a mistake surfaces when Build runs, as an exception naming the item at
 * fault. Build works in the order bones, parts, clips, because parts and timelines look up their
 * bone by name in the index that the bone pass fills. The finished data refers to bones by index,
 * and its lookups by name go through two maps.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace lb {

// The map compares with std::less<>, so a string_view is looked up without building a string.
// Build calls this while the index is still growing, and there -1 means "not listed so far".
int SkeletonData::FindBone(std::string_view name) const {
  auto it = boneIndex_.find(name);
  return it == boneIndex_.end() ? -1 : it->second;
}

// The pointer leads into the clips vector of this data, so it holds only as long as the data
// itself is kept alive.
const AnimationClip* SkeletonData::FindClip(std::string_view name) const {
  auto it = clipIndex_.find(name);
  return it == clipIndex_.end() ? nullptr : &clips_[it->second];
}

float SkeletonData::Duration(std::string_view name) const {
  const AnimationClip* clip = FindClip(name);
  if (!clip) throw MissingObjectError("skeleton '" + name_ + "' has no clip '" + std::string(name) + "'");
  return clip->duration;
}

// --- builder ---------------------------------------------------------------

ClipBuilder& ClipBuilder::Rotate(std::string bone, std::vector<FloatKey> keys) {
  // TimelineFor may grow the clip's list of timelines but not clips_, so this reference stays
  // valid across the next call.
  auto& clip = owner_->clips_[index_];
  auto& tl = owner_->TimelineFor(index_, bone);
  // A second list for the same channel replaces the first, but the error noted here makes Build
  // throw. Calls can thus be chained without throwing halfway.
  if (tl.hasRotate) clip.errors.push_back("rotate keys of bone '" + bone + "' are given twice");
  tl.rotate = std::move(keys);
  tl.hasRotate = true;
  return *this;
}

ClipBuilder& ClipBuilder::Translate(std::string bone, std::vector<Vec2Key> keys) {
  auto& clip = owner_->clips_[index_];
  auto& tl = owner_->TimelineFor(index_, bone);
  if (tl.hasTranslate) clip.errors.push_back("translate keys of bone '" + bone + "' are given twice");
  tl.translate = std::move(keys);
  tl.hasTranslate = true;
  return *this;
}

ClipBuilder& ClipBuilder::Scale(std::string bone, std::vector<Vec2Key> keys) {
  auto& clip = owner_->clips_[index_];
  auto& tl = owner_->TimelineFor(index_, bone);
  if (tl.hasScale) clip.errors.push_back("scale keys of bone '" + bone + "' are given twice");
  tl.scale = std::move(keys);
  tl.hasScale = true;
  return *this;
}

// Events may be added in any order, since Build sorts them.
ClipBuilder& ClipBuilder::Event(float time, std::string name) {
  owner_->clips_[index_].events.push_back({time, std::move(name)});
  return *this;
}

// Bone 0 exists from the start, so Root can write to it at any time, and Build later refuses
// another bone named "root" as listed twice.
SkeletonDataBuilder::SkeletonDataBuilder(std::string name) : name_(std::move(name)) {
  bones_.push_back({"root", "", {}});
}

SkeletonDataBuilder& SkeletonDataBuilder::Root(Vec2 position, float rotation, Vec2 scale) {
  bones_[0].rest = {position, rotation, scale};
  return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::Bone(std::string name, std::string parent, Vec2 position, float rotation,
                                               Vec2 scale) {
  bones_.push_back({std::move(name), std::move(parent), {position, rotation, scale}});
  return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::Part(std::string bone, Shape shape, PartOptions options) {
  SpriteDef sprite;
  sprite.shapes.push_back(std::move(shape));
  return Part(std::move(bone), std::move(sprite), std::move(options));
}

SkeletonDataBuilder& SkeletonDataBuilder::Part(std::string bone, std::vector<Shape> shapes, PartOptions options) {
  SpriteDef sprite;
  sprite.shapes = std::move(shapes);
  return Part(std::move(bone), std::move(sprite), std::move(options));
}

SkeletonDataBuilder& SkeletonDataBuilder::Part(std::string bone, SpriteDef sprite, PartOptions options) {
  parts_.push_back({std::move(bone), std::move(sprite), std::move(options)});
  return *this;
}

// The handle holds an index rather than a reference because clips_ may reallocate when another
// clip is added. It also points at this builder, which must stay alive and in place while the
// handle is used.
ClipBuilder SkeletonDataBuilder::Clip(std::string name, float duration) {
  clips_.push_back({std::move(name), duration, {}, {}, {}});
  return ClipBuilder(this, clips_.size() - 1);
}

// The reference is good only until the next new bone is added to this clip, as push_back may move
// the timelines.
SkeletonDataBuilder::PendingTimeline& SkeletonDataBuilder::TimelineFor(size_t clip, const std::string& bone) {
  auto& tls = clips_[clip].timelines;
  for (auto& tl : tls)
    if (tl.bone == bone) return tl;
  tls.push_back({});
  tls.back().bone = bone;
  return tls.back();
}

void SkeletonDataBuilder::Fail(const std::string& what) const {
  throw SkeletonDataError("skeleton '" + (source_.empty() ? name_ : source_) + "': " + what);
}

namespace {

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(Color c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }
bool Finite(const BonePose& p) { return Finite(p.position) && Finite(p.rotation) && Finite(p.scale); }

// The first problem with a key list, or "".
template <class Key>
std::string KeyProblem(const std::vector<Key>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    const Key& k = keys[i];
    std::string at = "key " + std::to_string(i) + ": ";
    if (!Finite(k.time) || k.time < 0) return at + "time must be a number of seconds, 0 or more";
    // Equal times pass, so two keys may share one time to make a jump.
    if (i > 0 && k.time < keys[i - 1].time) return at + "times must not go backwards";
    if (!Finite(k.value)) return at + "value must be finite";
    const Curve& c = k.curve;
    // With both x values in 0..1 the curve's x never runs backwards, so each time has one value.
    // The y values are free to overshoot.
    if (c.kind == CurveKind::Bezier &&
        (!Finite(c.x1) || !Finite(c.y1) || !Finite(c.x2) || !Finite(c.y2) || c.x1 < 0 || c.x1 > 1 || c.x2 < 0 || c.x2 > 1))
      return at + "Bezier x values must lie in 0..1";
  }
  return {};
}

// Gives the greatest time only because KeyProblem has already refused keys that go backwards.
template <class Key>
float LastTime(const std::vector<Key>& keys) {
  return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

// Copies out of the pending records and leaves them as they are, so the builder can be added to
// and built again.
std::shared_ptr<const SkeletonData> SkeletonDataBuilder::Build() const {
  auto data = std::make_shared<SkeletonData>();
  data->name_ = name_;

  for (size_t i = 0; i < bones_.size(); ++i) {
    const PendingBone& pb = bones_[i];
    if (pb.name.empty()) Fail("bone " + std::to_string(i) + " has no name");
    if (data->boneIndex_.count(pb.name)) Fail("bone '" + pb.name + "' is listed twice");
    if (!Finite(pb.rest)) Fail("bone '" + pb.name + "': rest pose must be finite");
    BoneData bone{pb.name, -1, pb.rest};
    if (i > 0) {
      // Only earlier bones are in the index yet, which keeps parents first. With root, hand
      // (parent arm), arm, the lookup for hand gives -1; the scan from hand onwards then finds
      // arm, so the message says it must be listed before hand.
      bone.parent = data->FindBone(pb.parent);
      if (bone.parent < 0) {
        bool later = std::any_of(bones_.begin() + i, bones_.end(), [&](const PendingBone& b) { return b.name == pb.parent; });
        Fail("bone '" + pb.name + "': parent '" + pb.parent + (later ? "' must be listed before it" : "' is not a bone"));
      }
    }
    // Entered after the parent lookup, so a bone that names itself as parent is refused too.
    data->boneIndex_.emplace(pb.name, static_cast<int>(i));
    data->bones_.push_back(std::move(bone));
  }

  for (const PendingPart& pp : parts_) {
    PartData part;
    part.name = pp.options.name.empty() ? pp.bone : pp.options.name;
    part.bone = data->FindBone(pp.bone);
    if (part.bone < 0) Fail("part '" + part.name + "': bone '" + pp.bone + "' is not a bone");
    part.order = pp.options.order;
    part.color = pp.options.color;
    part.local = {pp.options.offset, pp.options.rotation, pp.options.scale};
    if (!Finite(part.local) || !Finite(part.color)) Fail("part '" + part.name + "': its place and colour must be finite");
    part.sprite = pp.sprite;
    data->parts_.push_back(std::move(part));
  }
  // Must be stable to keep the listed order among equals: parts a, b, c with orders 1, 0, 1 end up
  // as b, a, c.
  std::stable_sort(data->parts_.begin(), data->parts_.end(),
                   [](const PartData& x, const PartData& y) { return x.order < y.order; });

  for (const PendingClip& pc : clips_) {
    std::string where = "clip '" + pc.name + "': ";
    if (pc.name.empty()) Fail("a clip has no name");
    if (data->clipIndex_.count(pc.name)) Fail(where + "listed twice");
    if (!pc.errors.empty()) Fail(where + pc.errors.front());
    AnimationClip clip;
    clip.name = pc.name;
    float last = 0;
    for (const PendingTimeline& pt : pc.timelines) {
      BoneTimeline tl;
      tl.bone = data->FindBone(pt.bone);
      if (tl.bone < 0) Fail(where + "bone '" + pt.bone + "' is not a bone");
      std::string on = where + "bone '" + pt.bone + "' ";
      if (auto p = KeyProblem(pt.rotate); !p.empty()) Fail(on + "rotate " + p);
      if (auto p = KeyProblem(pt.translate); !p.empty()) Fail(on + "translate " + p);
      if (auto p = KeyProblem(pt.scale); !p.empty()) Fail(on + "scale " + p);
      tl.rotate = pt.rotate;
      tl.translate = pt.translate;
      tl.scale = pt.scale;
      last = std::max({last, LastTime(tl.rotate), LastTime(tl.translate), LastTime(tl.scale)});
      clip.bones.push_back(std::move(tl));
    }
    clip.events = pc.events;
    for (const auto& e : clip.events) {
      if (e.name.empty()) Fail(where + "an event has no name");
      if (!Finite(e.time) || e.time < 0) Fail(where + "event '" + e.name + "' must be at 0 s or later");
      last = std::max(last, e.time);
    }
    // With no duration given, keys up to 1.0 s and an event at 1.5 s make a clip of 1.5 s. A NaN
    // duration fails the comparison with 0, is kept, and is then caught by the next check.
    clip.duration = pc.duration < 0 ? last : pc.duration;
    if (!Finite(clip.duration)) Fail(where + "duration must be finite");
    for (const auto& e : clip.events)
      if (e.time > clip.duration) Fail(where + "event '" + e.name + "' comes after the clip's end, so it would never fire");
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    clip.durationMicros = ToMicros(clip.duration);
    // Filled after the sort, so eventMicros[i] belongs to events[i]. The cap keeps every count
    // within the clip's length in microseconds.
    for (const auto& e : clip.events) clip.eventMicros.push_back(std::min(ToMicros(e.time), clip.durationMicros));
    // Taken before the push, the size is the index the clip is about to get.
    data->clipIndex_.emplace(clip.name, static_cast<int>(data->clips_.size()));
    data->clips_.push_back(std::move(clip));
  }
  return data;
}

}  // namespace lb
