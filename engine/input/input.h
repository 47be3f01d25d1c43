#pragma once
// The input service: queued pointer events and the back key, handled at the
// start of each frame (Phase::Input).
//
// A press goes to the topmost UI target (PointerRaycaster, installed by the
// UI); a press no UI element takes goes to every shown WorldPointerReceiver.
// The rest of that gesture (drag, release, click) follows its press. A drag
// begins once the pointer has moved dragThreshold reference pixels from the
// press; after that the gesture gives no click.
//
// Backends and tests feed events with the Queue* calls; they are handled in
// queue order on the next frame.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"

namespace lb {

class Input : public EngineService {
 public:
  explicit Input(Engine& engine);
  ~Input() override;

  // The running engine's input service.
  static Input& Get() { return Engine::Current().Service<Input>(); }

  // Window size in pixels; the reference frame is scaled to fit it, centred.
  void SetWindowSize(Vec2 pixels) { windowSize_ = pixels; }
  Vec2 WindowSize() const { return windowSize_; }
  Vec2 WindowToReference(Vec2 window) const;
  Vec2 ReferenceToWindow(Vec2 reference) const;

  // Injection (backends, tests and the driver).
  void QueuePointer(int pointerId, PointerPhase phase, Vec2 windowPixels);
  void QueuePointerReference(int pointerId, PointerPhase phase, Vec2 referencePixels);
  void QueueBack();
  // Handles the queued events now (the Input phase hook calls it).
  void ProcessQueued();

  // Back key listeners, called in the order added. Returns an id for removal.
  using ListenerId = int;
  ListenerId AddBackListener(std::function<void()> listener);
  // A handler that may take the back key before the listeners hear it (an
  // overlay over the whole game): handlers are asked newest first, and the
  // first that returns true takes the press. Removed with RemoveBackListener.
  ListenerId AddBackConsumer(std::function<bool()> consumer);
  void RemoveBackListener(ListenerId id);

  void SetUiRaycaster(PointerRaycaster* raycaster) { ui_ = raycaster; }
  PointerRaycaster* UiRaycaster() const { return ui_; }

  // Where a pointer was last seen (reference pixels), pressed or not.
  Vec2 LastPointerPosition() const { return lastPosition_; }
  bool IsPointerDown(int pointerId) const;
  bool AnyPointerDown() const { return !gestures_.empty(); }

  float dragThreshold = 20.0f;  // reference pixels

 private:
  struct Queued {
    enum Kind { Pointer, Back } kind;
    int pointerId;
    PointerPhase phase;
    Vec2 window;
    Vec2 reference;
  };
  struct Gesture {
    PointerEventData data;
    bool world = false;
    bool eligibleForClick = true;
    Ref<SceneObject> press;  // down and up
    Ref<SceneObject> click;
    Ref<SceneObject> drag;
    std::vector<Ref<Component>> receivers;
  };
  void HandlePointer(const Queued& q);
  void Down(const Queued& q);
  void Move(Gesture& g);
  void Up(Gesture& g);
  void RunBack();

  Engine& engine_;
  Engine::HookId hook_;
  Vec2 windowSize_{540, 960};
  std::vector<Queued> queue_;
  std::map<int, Gesture> gestures_;
  std::vector<std::pair<ListenerId, std::function<void()>>> backListeners_;
  std::vector<std::pair<ListenerId, std::function<bool()>>> backConsumers_;
  ListenerId nextListener_ = 1;
  PointerRaycaster* ui_ = nullptr;
  Vec2 lastPosition_{};
};

// The nearest object, from `from` up through its parents, with a shown
// component implementing H (nullptr when none has).
template <class H>
SceneObject* FindPointerHandler(SceneObject* from);

// Calls `fn` on every shown component of `object` implementing H, each in a
// guard.
template <class H, class F>
void SendPointerEvent(SceneObject* object, const char* step, F&& fn);

}  // namespace lb

#include "engine/input/input_dispatch.h"
