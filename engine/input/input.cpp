/*
 * Runs queued pointer and back events once per frame through the Phase::Input hook. A press opens
 * a gesture for its pointer id and fixes who gets the rest of it: UI objects found by raycast, or
 * a list of world receivers when the UI takes nothing. Later moves and the release look that
 * gesture up, and the release erases it. Targets are held as Refs and looked up again before each
 * call, since a handler may destroy or hide them. The back key asks the consumers first and then
 * tells the listeners.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace lb {
namespace {

// One of the three drag interfaces is enough, so an object that handles only the end of a drag
// still owns the drag.
SceneObject* FindDragHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->Parent())
    if (HasPointerHandler<DragHandler>(*o) || HasPointerHandler<BeginDragHandler>(*o) ||
        HasPointerHandler<EndDragHandler>(*o))
      return o;
  return nullptr;
}

// Each receiver is checked again at its turn, because an earlier handler may have destroyed or
// hidden it. Receivers that don't implement H are passed over.
template <class H, class F>
void SendToReceivers(const std::vector<Ref<Component>>& receivers, const char* step, F&& fn) {
  for (auto& r : receivers) {
    Component* c = r.TryGet();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (H* h = dynamic_cast<H*>(c)) Guarded(step, c->Name(), [&] { fn(*h); });
  }
}

template <class H>
bool AnyReceiverIs(const std::vector<Ref<Component>>& receivers) {
  for (auto& r : receivers)
    if (Component* c = r.TryGet(); c && c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
  return false;
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Input, [this] { ProcessQueued(); });
}

// The hook captures this, so it must not outlive the service.
Input::~Input() { engine_.RemoveHook(hook_); }

Vec2 Input::WindowToReference(Vec2 window) const {
  // The smaller ratio fits the whole frame, and the rest becomes equal bars. A 1080 x 960 window
  // gives s = min(1, 0.5) = 0.5 and offset.x = (1080 - 540) / 2 = 270, so window x 270 is
  // reference x 0. Points in the bars fall outside the reference frame.
  float s = std::min(windowSize_.x / kReferenceWidth, windowSize_.y / kReferenceHeight);
  // A window with a zero side would mean dividing by zero, so the point comes back unconverted.
  if (s <= 0) return window;
  Vec2 offset{(windowSize_.x - kReferenceWidth * s) / 2, (windowSize_.y - kReferenceHeight * s) / 2};
  return (window - offset) / s;
}

Vec2 Input::ReferenceToWindow(Vec2 reference) const {
  float s = std::min(windowSize_.x / kReferenceWidth, windowSize_.y / kReferenceHeight);
  Vec2 offset{(windowSize_.x - kReferenceWidth * s) / 2, (windowSize_.y - kReferenceHeight * s) / 2};
  return reference * s + offset;
}

void Input::QueuePointer(int pointerId, PointerPhase phase, Vec2 windowPixels) {
  // Converted on queueing, so a resize before the next frame doesn't shift events already queued.
  queue_.push_back({Queued::Pointer, pointerId, phase, windowPixels, WindowToReference(windowPixels)});
}

void Input::QueuePointerReference(int pointerId, PointerPhase phase, Vec2 referencePixels) {
  queue_.push_back({Queued::Pointer, pointerId, phase, ReferenceToWindow(referencePixels), referencePixels});
}

void Input::QueueBack() { queue_.push_back({Queued::Back, 0, PointerPhase::Down, {}, {}}); }

void Input::ProcessQueued() {
  // The batch is taken out first: events that handlers queue meanwhile land in queue_ and wait for
  // the next call, and the loop's vector never changes under it.
  auto events = std::move(queue_);
  queue_.clear();
  for (const Queued& q : events) {
    if (q.kind == Queued::Back) RunBack();
    else HandlePointer(q);
  }
}

// The gesture is erased after the release handlers return, so during those calls the pointer still
// counts as down.
bool Input::IsPointerDown(int pointerId) const { return gestures_.count(pointerId) != 0; }

Input::ListenerId Input::AddBackListener(std::function<void()> listener) {
  ListenerId id = nextListener_++;
  backListeners_.emplace_back(id, std::move(listener));
  return id;
}

Input::ListenerId Input::AddBackConsumer(std::function<bool()> consumer) {
  ListenerId id = nextListener_++;
  backConsumers_.emplace_back(id, std::move(consumer));
  return id;
}

// Both lists draw ids from nextListener_, so an id matches in one of them at most and this call
// serves both.
void Input::RemoveBackListener(ListenerId id) {
  auto same = [id](const auto& l) { return l.first == id; };
  backListeners_.erase(std::remove_if(backListeners_.begin(), backListeners_.end(), same), backListeners_.end());
  backConsumers_.erase(std::remove_if(backConsumers_.begin(), backConsumers_.end(), same), backConsumers_.end());
}

void Input::RunBack() {
  auto consumers = backConsumers_;  // a consumer may remove itself
  for (auto it = consumers.rbegin(); it != consumers.rend(); ++it) {
    // The loop walks a copy, so one removed by an earlier consumer must be looked up in the live
    // list to be skipped.
    bool present = std::any_of(backConsumers_.begin(), backConsumers_.end(),
                               [id = it->first](const auto& l) { return l.first == id; });
    bool taken = false;
    if (present) Guarded("back key consumer", "input", [&] { taken = it->second(); });
    if (taken) return;
  }
  // Copied after the consumers ran, so a listener added by a consumer hears this press, while one
  // added by a listener waits for the next.
  auto listeners = backListeners_;  // a listener may add or remove listeners
  for (auto& [id, fn] : listeners) {
    bool present = std::any_of(backListeners_.begin(), backListeners_.end(),
                               [id = id](const auto& l) { return l.first == id; });
    if (present) Guarded("back key listener", "input", fn);
  }
}

void Input::HandlePointer(const Queued& q) {
  lastPosition_ = q.reference;
  auto it = gestures_.find(q.pointerId);
  if (q.phase == PointerPhase::Down) {
    if (it != gestures_.end()) {
      // The release of the previous press never came: end that gesture first.
      Up(it->second);
      gestures_.erase(it);
    }
    Down(q);
    return;
  }
  if (it == gestures_.end()) return;  // hover without a press
  Gesture& g = it->second;
  g.data.delta = q.reference - g.data.position;
  g.data.position = q.reference;
  g.data.windowPosition = q.window;
  if (q.phase == PointerPhase::Move) {
    Move(g);
  } else {
    // A release away from the last position counts as a move first, so a long jump can begin a
    // drag and cancel the click before Up looks at it.
    if (g.data.delta.x != 0 || g.data.delta.y != 0) Move(g);
    Up(g);
    gestures_.erase(q.pointerId);
  }
}

void Input::Down(const Queued& q) {
  Gesture& g = gestures_[q.pointerId];
  g.data.pointerId = q.pointerId;
  g.data.position = g.data.pressPosition = q.reference;
  g.data.windowPosition = q.window;
  SceneObject* hit = ui_ ? ui_->RaycastPointer(q.reference) : nullptr;
  if (hit) {
    SceneObject* down = FindPointerHandler<PointerDownHandler>(hit);
    SceneObject* click = FindPointerHandler<PointerClickHandler>(hit);
    g.data.hit = hit;
    g.click = click;
    // Without a down handler the click object stands in as the press target, and gets the pointer
    // up if it handles one.
    g.press = down ? down : click;
    g.drag = FindDragHandler(hit);
    g.data.pressTarget = g.press;
    if (down)
      SendPointerEvent<PointerDownHandler>(down, "pointer down", [&](PointerDownHandler& h) { h.OnPointerDown(g.data); });
    // A UI hit ends here even when nothing on it handles pointers, so the world doesn't see that
    // press.
    return;
  }
  g.world = true;
  // The receivers are fixed at the press: one shown later in the gesture gets none of it.
  for (WorldPointerReceiver* r : engine_.Scenes().FindComponents<WorldPointerReceiver>()) {
    auto* c = dynamic_cast<Component*>(r);
    if (c && c->IsActiveAndEnabled()) g.receivers.emplace_back(c);
  }
  SendToReceivers<PointerDownHandler>(g.receivers, "pointer down", [&](PointerDownHandler& h) { h.OnPointerDown(g.data); });
}

void Input::Move(Gesture& g) {
  if (!g.data.dragging) {
    bool canDrag = g.world ? (AnyReceiverIs<BeginDragHandler>(g.receivers) || AnyReceiverIs<DragHandler>(g.receivers) ||
                              AnyReceiverIs<EndDragHandler>(g.receivers))
                           : static_cast<bool>(g.drag);
    // Distance is measured from the press, not the last event. Pressed at y 100 and moved to 112,
    // then 125, the distances are 12 and 25: with a threshold of 20 the drag begins on the second
    // move, whose delta is 13.
    if (!canDrag || Vec2::Distance(g.data.position, g.data.pressPosition) < dragThreshold) return;
    g.data.dragging = true;
    g.eligibleForClick = false;
    if (g.world) {
      SendToReceivers<BeginDragHandler>(g.receivers, "begin drag", [&](BeginDragHandler& h) { h.OnBeginDrag(g.data); });
    } else {
      if (g.press && g.press != g.drag) {
        // The drag belongs to a parent (a list under a button): the button lets go.
        SendPointerEvent<PointerUpHandler>(g.press.TryGet(), "pointer up", [&](PointerUpHandler& h) { h.OnPointerUp(g.data); });
        // Emptied so that Up doesn't send this object a second pointer up.
        g.press.Reset();
      }
      SendPointerEvent<BeginDragHandler>(g.drag.TryGet(), "begin drag", [&](BeginDragHandler& h) { h.OnBeginDrag(g.data); });
    }
  }
  // The move that begins a drag also gets here, so begin drag is followed at once by a first drag.
  if (g.world)
    SendToReceivers<DragHandler>(g.receivers, "drag", [&](DragHandler& h) { h.OnDrag(g.data); });
  else
    SendPointerEvent<DragHandler>(g.drag.TryGet(), "drag", [&](DragHandler& h) { h.OnDrag(g.data); });
}

void Input::Up(Gesture& g) {
  if (g.world) {
    SendToReceivers<PointerUpHandler>(g.receivers, "pointer up", [&](PointerUpHandler& h) { h.OnPointerUp(g.data); });
    if (g.eligibleForClick)
      SendToReceivers<PointerClickHandler>(g.receivers, "click", [&](PointerClickHandler& h) { h.OnPointerClick(g.data); });
    if (g.data.dragging)
      SendToReceivers<EndDragHandler>(g.receivers, "end drag", [&](EndDragHandler& h) { h.OnEndDrag(g.data); });
    return;
  }
  SceneObject* hitNow = ui_ ? ui_->RaycastPointer(g.data.position) : nullptr;
  g.data.hit = hitNow;
  // Sent to the press target even if the pointer has left it, so a pressed look can be undone.
  SendPointerEvent<PointerUpHandler>(g.press.TryGet(), "pointer up", [&](PointerUpHandler& h) { h.OnPointerUp(g.data); });
  // The release point must lead up to the same click handler as the press did. Pressing one child
  // of a button and releasing on another child still clicks it.
  if (g.eligibleForClick && g.click && FindPointerHandler<PointerClickHandler>(hitNow) == g.click.TryGet())
    SendPointerEvent<PointerClickHandler>(g.click.TryGet(), "click", [&](PointerClickHandler& h) { h.OnPointerClick(g.data); });
  if (g.data.dragging)
    SendPointerEvent<EndDragHandler>(g.drag.TryGet(), "end drag", [&](EndDragHandler& h) { h.OnEndDrag(g.data); });
}

}  // namespace lb
