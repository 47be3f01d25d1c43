#pragma once
// Pointer events and the handler interfaces that receive them. A component
// takes an event by deriving from the matching interface; the UI sends a
// press to the nearest object (the hit itself, then its parents) that has a
// handler for it. Components that also derive from WorldPointerReceiver get
// every gesture whose press no UI element took, through the same interfaces.
//
// Screen positions are in pixels with the origin at the top-left corner and
// y growing downwards: `position` in reference pixels (1080 x 1920), and
// `windowPosition` in window pixels.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace lb {

class SceneObject;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

enum class PointerPhase { Down, Move, Up };

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;        // reference pixels
  Vec2 windowPosition;  // window pixels
  Vec2 pressPosition;   // reference pixels where the press began
  Vec2 delta;           // reference pixels moved since this pointer's previous event
  bool dragging = false;
  // The UI object hit at `position` (empty for world gestures).
  Ref<SceneObject> hit;
  // The object that took the press (empty for world gestures).
  Ref<SceneObject> pressTarget;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// A press and release over the same handler, with no drag begun in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Marks a component as a world receiver. Several receivers can take the same
// gesture (the battlefield's tap receiver and its drag panel both do).
class WorldPointerReceiver {
 public:
  virtual ~WorldPointerReceiver() = default;
};

// Something that takes presses before the world: the UI installs one.
class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  // The topmost object able to take a press at this point, or nullptr.
  virtual SceneObject* RaycastPointer(Vec2 referencePoint) = 0;
};

}  // namespace lb
