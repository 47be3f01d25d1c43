#pragma once
// Base of every scene manager: one well-known instance per type, reached as
// T::Instance(). The first live component of T registers itself when it is
// created; a later one keeps working but does not replace it. The
// registration is a Ref, so a manager of an unloaded scene reads as missing
// and the next Instance() searches the loaded scenes again.
//
// Instance() returns a Ref: calling through it when no manager exists throws
// lb::MissingObjectError instead of touching freed memory.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

template <class T>
class Singleton : public lb::Component {
 public:
  // The registered instance; when none is live, the first active component
  // of T in the loaded scenes, which is then registered. Empty when none.
  // The registration itself, not a copy: a copy counts its handle's owners
  // up and down, and some managers are asked for many times a frame.
  static const lb::Ref<T>& Instance() {
    if (instance.IsEmpty()) {
      lb::Engine* engine = lb::Engine::TryCurrent();
      if (T* found = engine ? engine->Scenes().template FindComponent<T>() : nullptr) instance = lb::Ref<T>(found);
    }
    return instance;
  }
  // Whether a live instance is registered; never searches.
  static bool HasInstance() { return !instance.IsEmpty(); }

  // Clears the registration when this component holds it.
  void Destroy() {
    if (instance.Raw() == static_cast<const lb::Object*>(this)) instance.Reset();
  }

 protected:
  // Managers that add their own creation or destruction step call these first.
  void OnCreate() override {
    if (instance.IsEmpty()) instance = lb::Ref<T>(static_cast<T*>(this));
  }
  void OnDestroy() override { Destroy(); }

  // The member Destroy() above hides the engine's free functions inside
  // managers; these keep `Destroy(object)` meaning what it means elsewhere.
  static void Destroy(lb::SceneObject* object) { lb::Destroy(object); }
  static void Destroy(lb::Component* component) { lb::Destroy(component); }

 private:
  inline static lb::Ref<T> instance;
};
