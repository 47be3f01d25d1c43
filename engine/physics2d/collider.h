#pragma once
// A trigger collider: a box or a circle on its object, placed by the
// object's world transform (position, z rotation, scale). It takes part in
// contacts and queries while it is shown (its object active in the
// hierarchy and the collider enabled). The object's `layer` and `tag` are
// the collider's.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lb {

class Physics2D;

enum class ColliderShape { Box, Circle };

// A collider placed in the world: a box is centre, half size and rotation,
// a circle centre and radius.
struct WorldShape {
  ColliderShape kind = ColliderShape::Box;
  Vec2 center;
  Vec2 half;
  float radius = 0;
  float cos = 1, sin = 0;  // of the box's rotation
  Vec2 min, max;           // axis-aligned bounds

  // A circle of `radius` (0 when negative) round `center`.
  static WorldShape Circle(Vec2 center, float radius);
  bool Contains(Vec2 p) const;
  bool Overlaps(const WorldShape& o) const;
};

class Collider : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  // In the object's local space, scaled and rotated with it.
  Vec2 offset{};
  Vec2 size{1, 1};      // box
  float radius = 0.5f;  // circle: scaled by the larger of |scale x| and |scale y|
  // Of the two parties of a contact, the higher is told first.
  int contactPriority = 0;

  void SetBox(Vec2 boxSize, Vec2 boxOffset = {});
  void SetCircle(float circleRadius, Vec2 circleOffset = {});

  // Active, enabled and known to the physics service.
  bool TakesPart() const { return world_ != nullptr; }
  WorldShape Shape() const;
  // The same, written into `out` field by field: a caller filling a list of
  // shapes reads them back without copying a whole one it has just written.
  void ShapeInto(WorldShape& out) const;
  // The shape as it would be with the object's world position at each of
  // many points, turned and scaled as it is now: for a caller trying the
  // points of a path without moving the object there. The turn is worked
  // out once; each point places the shape as Shape() would there.
  class Placer {
   public:
    explicit Placer(const Collider& collider);
    WorldShape At(Vec2 position) const;

   private:
    WorldShape shape_;
    Vec2 turnedOffset_;
    Vec2 extent_;  // half the bounds' size
  };
  bool OverlapPoint(Vec2 world) const { return Shape().Contains(world); }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  friend class Physics2D;
  Physics2D* world_ = nullptr;
  size_t index_ = 0;
  // Changes every time the collider stops taking part, so a hide and show
  // between two contact passes still ends the old contacts.
  uint32_t generation_ = 0;
};

}  // namespace lb
