#pragma once
// A scrolling view: drag the content inside the viewport, with inertia and
// an elastic or clamped edge. Runs in real time (it keeps moving while the
// game is paused). The viewport is usually a RectMask.
#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace lb {

class ScrollView : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's rect
  bool horizontal = false;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  UiEvent<Vec2> onValueChanged;     // the normalized position

  // 0..1 per axis: x 0 shows the left end, y 0 the bottom end.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void OnHide() override;
  void OnLateUpdate() override;

 private:
  RectTransform& View() const;
  Rect ContentBounds() const;  // in the viewport's local space
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  void SetNormalized(int axis, float value);

  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 velocity_{};
  Vec2 previous_{};
  bool hasPrevious_ = false;
};

}  // namespace lb
