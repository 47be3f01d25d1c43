#include "engine/physics2d/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/physics2d.h"

namespace lb {
namespace {
// Point relative to the box centre, in the box's own axes.
Vec2 ToBox(const WorldShape& b, Vec2 p) {
  Vec2 d = p - b.center;
  return {d.x * b.cos + d.y * b.sin, -d.x * b.sin + d.y * b.cos};
}

bool CircleBox(const WorldShape& c, const WorldShape& b) {
  Vec2 l = ToBox(b, c.center);
  Vec2 nearest{std::clamp(l.x, -b.half.x, b.half.x), std::clamp(l.y, -b.half.y, b.half.y)};
  return (l - nearest).SqrLength() <= c.radius * c.radius;
}

// Half the box's extent along a unit axis.
float Reach(const WorldShape& b, Vec2 axis) {
  Vec2 ax{b.cos, b.sin}, ay{-b.sin, b.cos};
  return b.half.x * std::fabs(Vec2::Dot(ax, axis)) + b.half.y * std::fabs(Vec2::Dot(ay, axis));
}

// Separating axes of two rotated boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
  Vec2 d = b.center - a.center;
  const Vec2 axes[4] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
  for (Vec2 axis : axes)
    if (std::fabs(Vec2::Dot(d, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
  return true;
}
}  // namespace

WorldShape WorldShape::Circle(Vec2 center, float radius) {
  WorldShape c;
  c.kind = ColliderShape::Circle;
  c.center = center;
  c.radius = radius < 0 ? 0 : radius;
  c.min = center - Vec2{c.radius, c.radius};
  c.max = center + Vec2{c.radius, c.radius};
  return c;
}

bool WorldShape::Contains(Vec2 p) const {
  if (kind == ColliderShape::Circle) return (p - center).SqrLength() <= radius * radius;
  Vec2 l = ToBox(*this, p);
  return std::fabs(l.x) <= half.x && std::fabs(l.y) <= half.y;
}

bool WorldShape::Overlaps(const WorldShape& o) const {
  if (max.x < o.min.x || o.max.x < min.x || max.y < o.min.y || o.max.y < min.y) return false;
  if (kind == ColliderShape::Circle && o.kind == ColliderShape::Circle) {
    float r = radius + o.radius;
    return (center - o.center).SqrLength() <= r * r;
  }
  if (kind == ColliderShape::Circle) return CircleBox(*this, o);
  if (o.kind == ColliderShape::Circle) return CircleBox(o, *this);
  // Two upright boxes are their bounds, which meet.
  if (sin == 0 && o.sin == 0) return true;
  return BoxBox(*this, o);
}

void Collider::SetBox(Vec2 boxSize, Vec2 boxOffset) {
  shape = ColliderShape::Box;
  size = boxSize;
  offset = boxOffset;
}

void Collider::SetCircle(float circleRadius, Vec2 circleOffset) {
  shape = ColliderShape::Circle;
  radius = circleRadius;
  offset = circleOffset;
}

namespace {
// What placing a collider's shape needs besides the position: the shape's
// size and turn, the offset turned and scaled, and half the bounds' size.
void Frame(const Collider& c, float rotation, Vec2 scale, WorldShape& w, Vec2& turnedOffset, Vec2& extent) {
  w.kind = c.shape;
  Vec2 abs{std::fabs(scale.x), std::fabs(scale.y)};
  turnedOffset = (c.offset * scale).Rotated(rotation);
  if (c.shape == ColliderShape::Circle) {
    w.radius = std::fabs(c.radius) * std::max(abs.x, abs.y);
    extent = Vec2{w.radius, w.radius};
    return;
  }
  w.half = Vec2{std::fabs(c.size.x) * abs.x, std::fabs(c.size.y) * abs.y} * 0.5f;
  const CosSin t = CosSinDegrees(rotation);
  w.cos = t.cos;
  w.sin = t.sin;
  extent = Vec2{w.half.x * std::fabs(w.cos) + w.half.y * std::fabs(w.sin),
                w.half.x * std::fabs(w.sin) + w.half.y * std::fabs(w.cos)};
}

void Put(WorldShape& w, Vec2 position, Vec2 turnedOffset, Vec2 extent) {
  w.center = position + turnedOffset;
  w.min = w.center - extent;
  w.max = w.center + extent;
}
}  // namespace

WorldShape Collider::Shape() const {
  WorldShape w;
  ShapeInto(w);
  return w;
}

void Collider::ShapeInto(WorldShape& w) const {
  // One climb to the root for position, rotation and scale: the contact
  // pass and every query place each collider, so three climbs a collider
  // were a good part of a frame.
  const SceneObject::WorldPose pose = Owner().Pose();
  w = WorldShape{};
  Vec2 turnedOffset, extent;
  Frame(*this, pose.rotation, pose.scale, w, turnedOffset, extent);
  Put(w, pose.position, turnedOffset, extent);
}

Collider::Placer::Placer(const Collider& c) {
  const SceneObject::WorldPose pose = c.Owner().Pose();
  Frame(c, pose.rotation, pose.scale, shape_, turnedOffset_, extent_);
}

WorldShape Collider::Placer::At(Vec2 position) const {
  WorldShape w = shape_;
  Put(w, position, turnedOffset_, extent_);
  return w;
}

void Collider::OnShow() { Engine::Current().Service<Physics2D>().Register(this); }

void Collider::OnHide() {
  if (world_) world_->Unregister(this);
}

}  // namespace lb
