#pragma once
// World renderer components: sprites, lines, trails, and sorting groups.
// A renderer submits while its object is shown and it is enabled.
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/shape.h"
#include "engine/render/renderer.h"

namespace lb {

// Renderers below one draw as a unit at the group's layer and order; inside
// it they sort by their own layer and order (the nearest group counts).
class SortingGroup : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

class RendererComponent : public Component, public Drawable {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int orderInLayer = 0;
  // Null draws normally. Shared: see Material.
  std::shared_ptr<Material> material;

  // The key this renderer submits with (its sorting group's applied).
  SortKey Key() const;

 protected:
  void OnShow() override;
  void OnHide() override;
  // Fills the fields every renderer shares.
  DrawCommand Base(DrawKind kind) const;
};

class SpriteRenderer : public RendererComponent {
 public:
  const SpriteDef* sprite = nullptr;
  Color color = Color::White();
  bool flipX = false, flipY = false;

  // Throws when no sprite has that name.
  void SetSprite(std::string_view name);
  // World bounds of the drawn sprite (lower-left corner, y up).
  Rect Bounds() const;
  void Submit(DrawList& list) override;
};

// A polyline with a width and a colour gradient from start to end.
class LineRenderer : public RendererComponent {
 public:
  // World positions, or local to the object when false.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the existing points; new ones start at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec2 p);
  Vec2 GetPosition(int index) const;
  void SetPositions(std::vector<Vec2> positions) { positions_ = std::move(positions); }
  const std::vector<Vec2>& Positions() const { return positions_; }
  void Submit(DrawList& list) override;

 private:
  std::vector<Vec2> positions_;
};

// The path of its object over the last `time` seconds (scaled time): a
// point is added when the object has moved minVertexDistance from the last
// one, and points older than `time` fall off the tail. Width and colour run
// from the head (start) to the tail (end).
class TrailRenderer : public RendererComponent {
 public:
  float time = 0.3f;
  float minVertexDistance = 0.05f;
  float startWidth = 0.2f, endWidth = 0.0f;
  Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
  bool emitting = true;

  struct Point {
    Vec2 position;
    int64_t bornMicros;
  };
  // Oldest first; the object's current position is the head and is not kept.
  const std::deque<Point>& Points() const { return points_; }
  int PositionCount() const { return static_cast<int>(points_.size()); }
  // Forgets the path (pooled effects call it when they are reused).
  void Clear() { points_.clear(); }
  void Submit(DrawList& list) override;

 protected:
  void OnShow() override;
  void OnLateUpdate() override;

 private:
  void Trim();
  std::deque<Point> points_;
};

}  // namespace lb
