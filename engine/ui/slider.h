#pragma once
// A value between minValue and maxValue, shown by a fill rect and a handle
// and set by pressing or dragging along it. Setting it from code raises
// onValueChanged whenever the value changes; SetValueWithoutNotify does not.
#include "engine/ui/selectable.h"

namespace lb {

class Slider : public Selectable, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  // Places the fill and the handle for the value.
  void UpdateVisuals();

 protected:
  void OnShow() override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& e);
  float Clamp(float v) const;
  float value_ = 0;
};

}  // namespace lb
