#pragma once
// Rect data of a UI object. Units are canvas units (reference pixels; the
// canvas maps them to the world), y up. The object's local position is
// written from the rect data so that its world position always matches its
// rect; moving the object directly (a world-move tween) moves the anchored
// position with it.
//
//   parent rect P (relative to the parent's pivot)
//   anchor box  = P.min + P.size * anchorMin .. P.min + P.size * anchorMax
//   size        = anchor box size + sizeDelta
//   local position of the pivot = anchor box point at `pivot` + anchoredPosition
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace lb {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
 public:
  // GetComponent<RectTransform> reads the object's kept pointer.
  using ObjectRect = RectTransform;
  RectTransform() { uiRole_ = kUiRect; }
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const;
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Anchors at `anchor`, with this size and position (the usual fixed rect).
  void Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
  // What SetAnchors, SetSizeDelta and SetAnchoredPosition in a row leave,
  // lined up once: a layout group places each child so every frame.
  void SetAnchorsSizeAndPosition(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);
  // Stretch to the anchor box with insets: left, bottom, right, top.
  void Stretch(Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1}, float left = 0, float bottom = 0, float right = 0,
               float top = 0);
  // Corners of the rect relative to the anchor box corners.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rect in local space: x, y is the lower-left corner relative to the pivot.
  Rect LocalRect() const;
  Vec2 Size() const;
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  void WorldCorners(Vec2 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  Vec2 WorldCenter() const;

  // The nearest canvas at or above this object, and the root canvas.
  Canvas* GetCanvas() const;
  Canvas* RootCanvas() const;

  // Writes the local position (and the children's, when `children`) from the
  // rect data. Setters do this themselves; the UI runs it for every canvas
  // each frame so that reparented objects line up.
  void Apply(bool children = true);

  // A root canvas drives its own rect: the reference frame, centred.
  void DriveByCanvas(Vec2 size);
  bool IsDrivenByCanvas() const { return drivenByCanvas_; }

 protected:
  void OnCreate() override { Apply(); }

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference() const;
  // The same, from the parent's local rect.
  Vec2 AnchorIn(const Rect& parentRect) const;
  Vec2 SizeIn(const Rect& parentRect) const;
  void ApplyIn(const Rect& parentRect, bool children);
  void Sync() const;
  // Sets the anchors, counting a change in the size version only when there is one.
  void StoreAnchors(Vec2 min, Vec2 max);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 written_{};
  mutable bool hasWritten_ = false;
  bool drivenByCanvas_ = false;
  Vec2 canvasSize_{};
  // Size() of the last call, and the versions it was worked out at.
  inline static uint64_t sizeVersion_ = 0;  // any rect's size data changed
  mutable Vec2 cachedSize_{};
  mutable uint64_t cachedAt_ = 0, cachedHierarchy_ = 0;
  mutable bool sizeCached_ = false;
  // The parent rect of the last line-up.
  Rect appliedIn_{};
  bool hasApplied_ = false;
  // The rect the children were last lined up in (read for canvases).
  Rect childrenIn_{};
  bool childrenLinedUp_ = false;
};

// A new object with a RectTransform under `parent`.
SceneObject* CreateUiObject(std::string name, SceneObject* parent);
// The object's RectTransform; throws MissingObjectError when it has none.
RectTransform& RectOf(SceneObject& object);
RectTransform& RectOf(Component& component);

}  // namespace lb
