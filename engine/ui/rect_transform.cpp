#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace lb {

Rect RectTransform::ParentRect() const {
  SceneObject* parent = Owner().Parent();
  if (!parent) return {};
  if (auto* prt = parent->GetComponent<RectTransform>()) return prt->LocalRect();
  return {};
}

Vec2 RectTransform::AnchorReference() const { return AnchorIn(ParentRect()); }

Vec2 RectTransform::AnchorIn(const Rect& p) const {
  Vec2 amin{p.x + p.w * anchorMin_.x, p.y + p.h * anchorMin_.y};
  Vec2 amax{p.x + p.w * anchorMax_.x, p.y + p.h * anchorMax_.y};
  return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

void RectTransform::Sync() const {
  if (drivenByCanvas_ || !hasWritten_) return;
  Vec2 local = Owner().LocalPosition();
  if (local == written_) return;
  anchoredPosition_ = local - AnchorReference();
  written_ = local;
}

Vec2 RectTransform::AnchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

// Sizes are read many times a frame (every drawn graphic, every layout
// pass) and each climbs to the canvas; they change only with rect data or
// the hierarchy, so the last answer holds while neither changed.
Vec2 RectTransform::Size() const {
  if (drivenByCanvas_) return canvasSize_;
  if (sizeCached_ && cachedAt_ == sizeVersion_ && cachedHierarchy_ == SceneObject::HierarchyVersion())
    return cachedSize_;
  Vec2 s = SizeIn(ParentRect());
  // Read the versions after the climb: it does not change them.
  cachedSize_ = s;
  cachedAt_ = sizeVersion_;
  cachedHierarchy_ = SceneObject::HierarchyVersion();
  sizeCached_ = true;
  return s;
}

Vec2 RectTransform::SizeIn(const Rect& p) const {
  if (drivenByCanvas_) return canvasSize_;
  return {p.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, p.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::LocalRect() const {
  Vec2 s = Size();
  return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

void RectTransform::Apply(bool children) { ApplyIn(ParentRect(), children); }

// The parent's rect is handed down the tree: working it out again for every
// node climbs to the canvas each time. A child whose parent rect is the one
// it was last lined up in, and below which nothing moved, would come out
// the same: it is left as it is.
void RectTransform::ApplyIn(const Rect& parentRect, bool children) {
  SceneObject& o = Owner();
  o.TouchLayout();  // its rect data may have changed
  if (!drivenByCanvas_) {
    if (hasWritten_) {  // Sync() with the parent's rect known
      Vec2 moved = o.LocalPosition();
      if (moved != written_) {
        anchoredPosition_ = moved - AnchorIn(parentRect);
        written_ = moved;
      }
    }
    Vec2 local = AnchorIn(parentRect) + anchoredPosition_;
    if (local != o.LocalPosition()) o.SetLocalPosition(local);
    written_ = local;
    hasWritten_ = true;
  }
  appliedIn_ = parentRect;
  hasApplied_ = true;
  if (!children) return;
  Vec2 s = SizeIn(parentRect);
  Rect mine{-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
  // A canvas is lined up every frame. When nothing at or below it moved
  // since its children were last lined up, in this same rect, each child
  // would pass the test below: none is looked at.
  if (drivenByCanvas_ && !o.TreeMoved() && childrenLinedUp_ && SameBits(childrenIn_, mine)) return;
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    SceneObject* child = o.Child(i);
    if (auto* rt = child->GetComponent<RectTransform>()) {
      if (child->TreeMoved() || !rt->hasApplied_ || !(rt->appliedIn_ == mine)) rt->ApplyIn(mine, true);
    } else {
      child->ClearTreeMoved();  // rects below an object without one are not lined up
    }
  }
  childrenIn_ = mine;
  childrenLinedUp_ = true;
  o.ClearTreeMoved();  // the children's flags are clear by now
}

// The canvas drives its rect every frame: sizes cached against the rect
// data stay valid unless this changes any of it.
void RectTransform::DriveByCanvas(Vec2 size) {
  const Vec2 centre{0.5f, 0.5f};
  if (!drivenByCanvas_ || !SameBits(canvasSize_, size) || !SameBits(anchorMin_, centre) ||
      !SameBits(anchorMax_, centre) || !SameBits(pivot_, centre) || !SameBits(sizeDelta_, size))
    ++sizeVersion_;
  drivenByCanvas_ = true;
  bool changed = canvasSize_ != size;
  canvasSize_ = size;
  anchorMin_ = anchorMax_ = pivot_ = centre;
  sizeDelta_ = size;
  if (changed) Apply();
}

// Setting the value a rect already has still lines it up again, but keeps
// every rect's cached size: layout groups set their children's anchors
// every frame.
void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  StoreAnchors(min, max);
  Apply();
}
void RectTransform::StoreAnchors(Vec2 min, Vec2 max) {
  if (SameBits(anchorMin_, min) && SameBits(anchorMax_, max)) return;
  anchorMin_ = min;
  anchorMax_ = max;
  ++sizeVersion_;
}
void RectTransform::SetPivot(Vec2 v) {
  Sync();
  if (!SameBits(pivot_, v)) {
    pivot_ = v;
    ++sizeVersion_;
  }
  Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  anchoredPosition_ = v;
  Apply(false);
}
void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  ++sizeVersion_;
  Apply();
}

void RectTransform::SetAnchorsSizeAndPosition(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition) {
  Sync();
  // A layout pass sets most children as they are. Set so, lined up in the
  // parent's rect as it is now, with nothing moved at or below it since,
  // lining it up again would leave every rect and position as they are.
  // Only for anchors at one point (as layout sets them): the size is then
  // its own and its children were lined up in it when it was last set.
  if (hasApplied_ && !drivenByCanvas_ && !Owner().TreeMoved() && SameBits(anchorMin, anchorMax) &&
      SameBits(anchorMin_, anchorMin) && SameBits(anchorMax_, anchorMax) && sizeDelta_ == sizeDelta &&
      SameBits(anchoredPosition_, anchoredPosition) && SameBits(appliedIn_, ParentRect()))
    return;
  StoreAnchors(anchorMin, anchorMax);
  if (!(sizeDelta_ == sizeDelta)) {
    sizeDelta_ = sizeDelta;
    ++sizeVersion_;
  }
  anchoredPosition_ = anchoredPosition;
  Apply();
}

void RectTransform::Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
  Sync();
  anchorMin_ = anchorMax_ = anchor;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = size;
  ++sizeVersion_;
  Apply();
}

void RectTransform::Stretch(Vec2 anchorMin, Vec2 anchorMax, float left, float bottom, float right, float top) {
  Sync();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  Vec2 offMin{left, bottom}, offMax{-right, -top};
  sizeDelta_ = offMax - offMin;
  anchoredPosition_ = offMin + sizeDelta_ * pivot_;
  ++sizeVersion_;
  Apply();
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  ++sizeVersion_;
  anchoredPosition_ += offset * (Vec2{1, 1} - pivot_);
  Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  ++sizeVersion_;
  anchoredPosition_ += offset * pivot_;
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Rect p = ParentRect();
  float parentSize = i == 0 ? p.w : p.h;
  float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  Vec2 sd = sizeDelta_;
  (i == 0 ? sd.x : sd.y) = size - parentSize * span;
  SetSizeDelta(sd);
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
  Rect r = LocalRect();
  const SceneObject& o = Owner();
  out[0] = o.TransformPoint({r.x, r.y});
  out[1] = o.TransformPoint({r.x, r.y + r.h});
  out[2] = o.TransformPoint({r.x + r.w, r.y + r.h});
  out[3] = o.TransformPoint({r.x + r.w, r.y});
}

Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  WorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::WorldCenter() const {
  Rect r = LocalRect();
  return Owner().TransformPoint(r.Center());
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

Canvas* RectTransform::RootCanvas() const {
  Canvas* c = GetCanvas();
  return c ? c->RootCanvas() : nullptr;
}

SceneObject* CreateUiObject(std::string name, SceneObject* parent) {
  SceneObject* o = SceneObject::Create(std::move(name), parent);
  o->AddComponent<RectTransform>();
  return o;
}

RectTransform& RectOf(SceneObject& object) {
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) throw MissingObjectError("'" + object.Path() + "' has no RectTransform");
  return *rt;
}

RectTransform& RectOf(Component& component) { return RectOf(component.Owner()); }

}  // namespace lb
