#pragma once
// Pointer callbacks on an object that has no control of its own: code adds
// entries to be called when the object is clicked (a press and release over
// it with no drag in between), and removes them by the id it was handed.
#include "engine/core/component.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_event.h"

namespace lb {

class EventTrigger : public Component, public PointerClickHandler {
 public:
  UiEvent<> pointerClick;

  void OnPointerClick(PointerEventData&) override {
    if (IsActiveAndEnabled()) pointerClick.Invoke();
  }
};

}  // namespace lb
