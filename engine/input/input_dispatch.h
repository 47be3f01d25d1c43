/*
 * Finds shown components of an object, or of its nearest parent, that implement a handler
 * interface, and calls them under a guard.
 */
#pragma once
// Template helpers of input.h (included from there).
#include "engine/core/guard.h"
#include "engine/core/scene_object.h"

namespace lb {

template <class H>
bool HasPointerHandler(const SceneObject& object) {
  for (auto& c : object.Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

template <class H>
SceneObject* FindPointerHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->Parent())
    if (HasPointerHandler<H>(*o)) return o;
  return nullptr;
}

template <class H, class F>
void SendPointerEvent(SceneObject* object, const char* step, F&& fn) {
  if (!object) return;
  // Targets are gathered before the first call, since a handler may add or remove components. Each
  // is checked again at its turn, as an earlier one may have hidden it.
  std::vector<Ref<Component>> targets;
  for (auto& c : object->Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (auto& r : targets) {
    Component* c = r.TryGet();
    if (!c || !c->IsActiveAndEnabled()) continue;
    H* h = dynamic_cast<H*>(c);
    Guarded(step, c->Name(), [&] { fn(*h); });
  }
}

}  // namespace lb
