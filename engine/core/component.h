#pragma once
// Base of every behaviour. The engine calls the steps below, each inside a
// guard:
//   OnCreate  once, the first time the object is active in the hierarchy
//   OnShow    every time it becomes active and enabled (synchronously)
//   OnStart   once, before its first update, if still shown then
//   OnUpdate / OnFixedUpdate / OnLateUpdate  while shown, after OnStart
//   OnHide    every time it stops being active and enabled (synchronously)
//   OnDestroy when destroyed, if it was created
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

// Checks of the engine's own rules (below): on in debug builds and wherever
// the build defines LB_ENGINE_CHECKS=1 (the default preset, for its tests).
// A broken rule ends the program with the type's name.
#ifndef LB_ENGINE_CHECKS
#ifdef NDEBUG
#define LB_ENGINE_CHECKS 0
#else
#define LB_ENGINE_CHECKS 1
#endif
#endif

namespace lb {

class SceneObject;
class Collider;
class Routine;
class RoutineHandle;
struct RoutineState;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  SceneObject& Owner() const {
    if (!owner_) ThrowDetached();
    return *owner_;
  }
  const std::string& Name() const override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsShown() const { return shown_; }
  bool IsActiveAndEnabled() const { return shown_; }
  bool HasStarted() const { return started_; }

  // Lower runs first: creation order within a batch and update order.
  virtual int ExecutionOrder() const { return 0; }

  // Step routines owned by this component: stopped when it is hidden,
  // disabled or destroyed. Starting one runs it to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

  // Trigger contacts, delivered by the physics module. As with the default
  // steps, reaching a default tells the physics module that this component
  // does not hear that kind of contact, and it is not told again (so an
  // override never calls these).
  virtual void OnContactEnter(Collider&) { BecomeDeaf(kNoContactEnter); }
  virtual void OnContactStay(Collider&) { BecomeDeaf(kNoContactStay); }
  virtual void OnContactExit(Collider&) { BecomeDeaf(kNoContactExit); }

  // What a component is to the UI layout, set by the constructors of the
  // kinds layout reads: an object keeps a pointer to its first rect (read
  // for every rect, layout and drawn graphic each frame), and the layout
  // pass tells the kinds apart without a type check.
  enum UiRole : uint8_t { kNoUiRole, kUiRect, kUiLayoutGroup, kUiSizeFitter, kUiLayoutElement, kUiText };
  uint8_t UiRoleOf() const { return uiRole_; }
  // Likewise what a component is to the walk that gathers a canvas's
  // graphics (a text is both a layout kind and a graphic).
  enum UiDrawRole : uint8_t { kNoUiDrawRole, kUiGraphic, kUiCanvas, kUiCanvasGroup, kUiRectMask, kUiRaycaster };
  uint8_t UiDrawRoleOf() const { return uiDrawRole_; }

 protected:
  uint8_t uiRole_ = kNoUiRole;
  uint8_t uiDrawRole_ = kNoUiDrawRole;

  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void OnStart() {}
  // The default steps do nothing: reaching one tells the engine that this
  // component's type has no such step, and the engine stops calling it for
  // every component of the type (so an override never calls these).
  virtual void OnUpdate() { noSteps_ |= kNoUpdate; }
  virtual void OnFixedUpdate() { noSteps_ |= kNoFixedUpdate; }
  virtual void OnLateUpdate() { noSteps_ |= kNoLateUpdate; }
  virtual void OnHide() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class RoutineScheduler;
  friend class Physics2D;
  void Activate();
  void Deactivate();
  void RunStart();
  void RunDestroy();
  [[noreturn]] static void ThrowDetached();
  // Called when this component's type first reaches a default step: fails
  // when the type has its own step, one that called the default.
  void CheckReachedDefaultStep(uint8_t noStepBit) const;

  // Per-frame steps, in the engine's step lists (fixed, update, late).
  static constexpr uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  static constexpr uint8_t kNoContactEnter = 1, kNoContactStay = 2, kNoContactExit = 4;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  uint8_t noSteps_ = 0;
  uint8_t noContacts_ = 0;
  // Sets a kNoContact* bit, and the owner's summary of them.
  void BecomeDeaf(uint8_t bit);
  int order_ = 0;
  size_t slots_[3] = {0, 0, 0};
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

// A component type that Component is a base of, and not a virtual one.
template <class T>
concept NonVirtualComponent = std::is_base_of_v<Component, T> && requires(Component* c) { static_cast<T*>(c); };

// Ends the program with the broken rule (engine rule checks).
[[noreturn]] void EngineRuleBroken(const std::string& what);
// Fails when the type has a virtual base anywhere in its class tree.
void CheckNoVirtualBases(const std::type_info& type);

// dynamic_cast<T*> of a component, remembered per concrete type. Lookups by
// type run for every drawable and layout node each frame, and a failing
// dynamic_cast walks the whole class tree comparing type names. The T part
// of a concrete type sits at a fixed offset from its Component part (no
// component has virtual bases), so dynamic_cast answers once per type and a
// small table per thread keeps the answer.
template <class T>
T* ComponentCast(Component* c) {
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
  };
  constexpr size_t kSlots = 64;
  static thread_local Entry table[kSlots];
  const std::type_info* type = &typeid(*c);
  Entry& e = table[(reinterpret_cast<uintptr_t>(type) >> 4) % kSlots];
  if (e.type != type) {
#if LB_ENGINE_CHECKS
    CheckNoVirtualBases(*type);
#endif
    T* t = dynamic_cast<T*>(c);
    e.type = type;
    e.is = t != nullptr;
    e.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0;
    return t;
  }
  return e.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
}

}  // namespace lb

// Component::GetComponent is defined in scene_object.h.
