/*
 * Holds a number within a range and keeps the anchors of the fill and handle in step with it. A
 * press or drag becomes a fraction along an area, then a value through SetNormalizedValue. Pointer
 * and code writes both end in Set, which clamps, drops unchanged values, moves the visuals and
 * only then raises the event.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/ui_points.h"

namespace lb {

float Slider::Clamp(float v) const {
  // The limits may be given in reverse, but std::clamp requires lo <= hi.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::NormalizedValue() const {
  if (minValue == maxValue) return 0;
  return mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(mathf::Lerp(minValue, maxValue, n)); }

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  // Compared after clamping, so dragging on past an end, or within one whole-number step, raises
  // nothing.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnShow() {
  Selectable::OnShow();
  // The limits are plain fields, so changing them leaves value_ alone until it is clamped here,
  // without an event.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float n = NormalizedValue();
  if (RectTransform* fill = fillRect.TryGet()) {
    Vec2 amin{0, 0}, amax{1, 1};
    float& lo = horizontal ? amin.x : amin.y;
    float& hi = horizontal ? amax.x : amax.y;
    // RightToLeft at n = 0.25 anchors the fill from 0.75 to 1.
    if (reversed) lo = 1 - n;
    else hi = n;
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handleRect.TryGet()) {
    Vec2 amin = handle->AnchorMin(), amax = handle->AnchorMax();
    float at = reversed ? 1 - n : n;
    if (horizontal) {
      amin.x = amax.x = at;
    } else {
      amin.y = amax.y = at;
    }
    handle->SetAnchors(amin, amax);
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  // Along the area the handle (or the fill) moves in.
  RectTransform* area = nullptr;
  // Anchors are fractions of the parent's rect, so the pointer is measured in the same rect that
  // places the handle.
  if (RectTransform* h = handleRect.TryGet(); h && h->Owner().Parent()) area = h->Owner().Parent()->GetComponent<RectTransform>();
  if (!area)
    if (RectTransform* f = fillRect.TryGet(); f && f->Owner().Parent()) area = f->Owner().Parent()->GetComponent<RectTransform>();
  if (!area) area = &RectOf(Owner());
  Vec2 local = ScreenToLocalPoint(*area, e.position);
  Rect r = area->LocalRect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float size = horizontal ? r.w : r.h;
  if (size <= 0) return;
  float n = horizontal ? (local.x - r.x) / size : (local.y - r.y) / size;
  n = mathf::Clamp01(n);
  // Local y points up, so TopToBottom needs the flip. A pointer 30 into a width of 120 gives n =
  // 0.25: 25 on a 0 to 100 slider, or 75 when reversed.
  SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace lb
