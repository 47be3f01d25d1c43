#pragma once
// Skeleton data: bones with a rest pose, drawable parts attached to bones,
// and clips that key bone rotation, translation and scale and carry named
// events. Built in code with SkeletonDataBuilder or read from JSON; both go
// through the same checks, and the result is shared read-only between every
// display that shows it.
//
// Every skeleton has a bone "root" at index 0. Bones are listed parents
// first. A bone's pose is relative to its parent: translate, then rotate
// (degrees, counter-clockwise), then scale, like a scene object. A clip adds
// its rotation and translation keys to the rest pose and multiplies the rest
// scale by its scale keys; a channel the clip does not key stays at rest.
//
// JSON (every field but the names is optional):
//
//   {
//     "name": "test_fighter",
//     "bones": [
//       {"name": "root"},                     // only to give the root a pose
//       {"name": "body", "parent": "root", "pos": [0, 0.4], "rot": 0, "scale": [1, 1]},
//       {"name": "arm",  "parent": "body", "pos": [0.2, 0.1]}
//     ],
//     "parts": [
//       {"bone": "body", "name": "torso", "order": 0, "color": "#ffffff",
//        "pos": [0, 0], "rot": 0, "scale": [1, 1],
//        "shapes": [{"kind": "rect", "size": [0.4, 0.6], "corner": 0.05, "fill": "#d04a3a"}]},
//       {"bone": "arm", "sprite": {"size": [0.3, 0.1], "pivot": [0.5, 0.5], "shapes": [...]}}
//     ],
//     "clips": {
//       "idle": {
//         "duration": 1.0,                    // default: the last key or event
//         "bones": {
//           "arm": {"rotate":    [[0, 0], [0.5, 20, "stepped"], [1, 0]],
//                   "translate": [[0, 0, 0], [1, 0.1, 0]],
//                   "scale":     [[0, 1], [0.5, 1.2, 0.9, [0.25, 0, 0.75, 1]], [1, 1]]}
//         },
//         "events": [[0.3, "shoot"]]
//       }
//     }
//   }
//
// A key is [time, value...] with an optional curve for the segment to the
// next key: "linear" (the default), "stepped", or [x1, y1, x2, y2] Bezier
// control points. A scale key with one value is uniform. "bone" and
// "parent" default to "root". Shape fields: "kind" (rect, ellipse, polygon,
// capsule, star, ring, line, glyph), "offset", "size", "rot", "corner",
// "thickness", "count", "inner", "points" ([[x, y], ...]), "text", "bold",
// "fill", "fillBottom" (turns the vertical gradient on), "outline",
// "outlineWidth". Colours are "#RRGGBB" or "#RRGGBBAA". Unknown fields are
// errors, so a misspelt field is never silently ignored.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/keyframes.h"
#include "engine/core/shape.h"

namespace lb {

class SkeletonDataError : public std::runtime_error {
 public:
  explicit SkeletonDataError(const std::string& what) : std::runtime_error(what) {}
};

struct BonePose {
  Vec2 position{};
  float rotation = 0;  // degrees
  Vec2 scale{1, 1};
};

struct BoneData {
  std::string name;
  int parent = -1;  // index into the bones; -1 only for the root
  BonePose rest;
};

struct PartData {
  std::string name;
  int bone = 0;
  int order = 0;                 // draw order; equal orders keep the listed order
  Color color = Color::White();  // multiplies the sprite's colours
  BonePose local;                // the part's place on its bone
  SpriteDef sprite;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<FloatKey> rotate;    // degrees added to the rest rotation
  std::vector<Vec2Key> translate;  // added to the rest position
  std::vector<Vec2Key> scale;      // multiplies the rest scale
};

struct AnimationClip {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<AnimationEvent> events;  // sorted by time
  // The same times in microseconds, as the animation state counts them.
  int64_t durationMicros = 0;
  std::vector<int64_t> eventMicros;
};

class SkeletonData {
 public:
  const std::string& Name() const { return name_; }
  const std::vector<BoneData>& Bones() const { return bones_; }
  // -1 when there is no such bone.
  int FindBone(std::string_view name) const;
  // In draw order.
  const std::vector<PartData>& Parts() const { return parts_; }
  const std::vector<AnimationClip>& Clips() const { return clips_; }
  // nullptr when there is no such clip.
  const AnimationClip* FindClip(std::string_view name) const;
  // Throws MissingObjectError for an unknown clip.
  float Duration(std::string_view name) const;

  // `source` names the data in error messages (a file path, an asset id).
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json, const std::string& source);
  static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& source);
  static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path);

 private:
  friend class SkeletonDataBuilder;
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<PartData> parts_;
  std::vector<AnimationClip> clips_;
  std::map<std::string, int, std::less<>> boneIndex_;
  std::map<std::string, int, std::less<>> clipIndex_;
};

struct PartOptions {
  std::string name{};  // default: the bone's name
  int order = 0;
  Color color = Color::White();
  Vec2 offset{};
  float rotation = 0;
  Vec2 scale{1, 1};
};

class SkeletonDataBuilder;

// Adds keys to one clip of a builder. Bone names are checked by Build.
class ClipBuilder {
 public:
  ClipBuilder& Rotate(std::string bone, std::vector<FloatKey> keys);
  ClipBuilder& Translate(std::string bone, std::vector<Vec2Key> keys);
  ClipBuilder& Scale(std::string bone, std::vector<Vec2Key> keys);
  ClipBuilder& Event(float time, std::string name);

 private:
  friend class SkeletonDataBuilder;
  ClipBuilder(SkeletonDataBuilder* owner, size_t index) : owner_(owner), index_(index) {}
  SkeletonDataBuilder* owner_;
  size_t index_;
};

// SkeletonDataBuilder b("knight");
// b.Bone("body", "root", {0, 0.4f}).Bone("arm", "body", {0.2f, 0.1f});
// b.Part("body", torsoShape, {.order = 1, .color = Color::Hex("#d04a3a")});
// b.Clip("idle", 1.0f).Rotate("arm", {{0, 0}, {0.5f, 20}, {1, 0}}).Event(0.3f, "shoot");
// auto data = b.Build();
class SkeletonDataBuilder {
 public:
  explicit SkeletonDataBuilder(std::string name = "skeleton");

  SkeletonDataBuilder& Root(Vec2 position, float rotation = 0, Vec2 scale = {1, 1});
  SkeletonDataBuilder& Bone(std::string name, std::string parent, Vec2 position = {}, float rotation = 0,
                            Vec2 scale = {1, 1});
  SkeletonDataBuilder& Part(std::string bone, Shape shape, PartOptions options = {});
  SkeletonDataBuilder& Part(std::string bone, std::vector<Shape> shapes, PartOptions options = {});
  SkeletonDataBuilder& Part(std::string bone, SpriteDef sprite, PartOptions options = {});
  // A negative duration means "up to the last key or event".
  ClipBuilder Clip(std::string name, float duration = -1);

  // Checks everything and throws SkeletonDataError naming what is wrong.
  std::shared_ptr<const SkeletonData> Build() const;

  // Prefixes error messages (the JSON reader sets the file's name).
  void SetSource(std::string source) { source_ = std::move(source); }

 private:
  friend class ClipBuilder;
  struct PendingBone {
    std::string name, parent;
    BonePose rest;
  };
  struct PendingPart {
    std::string bone;
    SpriteDef sprite;
    PartOptions options;
  };
  struct PendingTimeline {
    std::string bone;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate, scale;
    bool hasRotate = false, hasTranslate = false, hasScale = false;
  };
  struct PendingClip {
    std::string name;
    float duration;
    std::vector<PendingTimeline> timelines;
    std::vector<AnimationEvent> events;
    std::vector<std::string> errors;  // keys given twice, reported by Build
  };
  PendingTimeline& TimelineFor(size_t clip, const std::string& bone);
  [[noreturn]] void Fail(const std::string& what) const;

  std::string name_;
  std::string source_;
  std::vector<PendingBone> bones_;
  std::vector<PendingPart> parts_;
  std::vector<PendingClip> clips_;
};

}  // namespace lb
