/*
 * Takes components through their life and checks two engine rules about component types. Activate
 * runs the create and show steps, the engine later calls RunStart from its queue, Deactivate
 * hides, and RunDestroy ends it. The flags are set before the matching step runs, because a step
 * may call back into these methods.
 */
#include "engine/core/component.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#if defined(__GXX_ABI_VERSION)
#include <cxxabi.h>
#endif

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"

namespace lb {

Component::Component() = default;

Component::~Component() {
  for (auto& s : routines_) {
    // Routine states are shared and can outlive the component, so each one is told that its owner
    // is gone. After RunDestroy the list is normally empty already.
    s->ownerGone = true;
    if (!s->done && s->scheduler) s->scheduler->OwnerGone();
  }
  ClearHandle();
  SceneObject::BumpHierarchyVersion();
  // There may be no engine any more when a component dies, hence TryCurrent.
  if (Engine* e = Engine::TryCurrent()) e->UnregisterComponent(this);
}

namespace {

std::string TypeName(const std::type_info& type) {
#if defined(__GXX_ABI_VERSION)
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status == 0 && name) {
    std::string out(name);
    // The demangled name comes from malloc and has to be freed by the caller.
    std::free(name);
    return out;
  }
#endif
  return type.name();
}

#if defined(__GXX_ABI_VERSION)
// Both compilers we build with follow the Itanium C++ ABI: a pointer to a
// virtual member function holds the byte offset of its vtable slot plus 1
// (on ARM the flag is the low bit of the adjustment instead).
const void* VtableEntry(const Component& c, void (Component::*step)()) {
  struct Rep {
    uintptr_t ptr;
    ptrdiff_t adj;
  } rep;
  static_assert(sizeof(rep) == sizeof(step));
  std::memcpy(&rep, &step, sizeof rep);
#if defined(__arm__) || defined(__aarch64__)
  const uintptr_t offset = rep.ptr;
#else
  // With 8-byte slots, the third virtual function has offset 16 and is stored as 17.
  const uintptr_t offset = rep.ptr - 1;
#endif
  // The vtable pointer is the first thing in the object's Component part.
  const char* vtable = *reinterpret_cast<const char* const*>(&c);
  return *reinterpret_cast<const void* const*>(vtable + offset);
}

bool HasVirtualBase(const std::type_info& type) {
  // The ABI describes a class with several bases or a virtual one by the first type, and one with
  // a single plain base by the second. A class without bases matches neither and ends the
  // recursion.
  if (auto* multi = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    for (unsigned i = 0; i < multi->__base_count; ++i) {
      const abi::__base_class_type_info& base = multi->__base_info[i];
      if ((base.__offset_flags & abi::__base_class_type_info::__virtual_mask) || HasVirtualBase(*base.__base_type))
        return true;
    }
    return false;
  }
  if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return HasVirtualBase(*single->__base_type);
  return false;
}
#endif

// Has none of the per-frame steps: its vtable holds the defaults.
struct DefaultSteps final : Component {};

}  // namespace

void EngineRuleBroken(const std::string& what) {
  std::fprintf(stderr, "engine rule broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void CheckNoVirtualBases(const std::type_info& type) {
#if defined(__GXX_ABI_VERSION)
  static std::mutex mutex;
  static std::set<const std::type_info*> checked;
  // ComponentCast keeps a table per thread, so several threads can arrive here with the same type.
  std::lock_guard<std::mutex> lock(mutex);
  if (!checked.insert(&type).second) return;
  if (HasVirtualBase(type))
    EngineRuleBroken(TypeName(type) +
                     " has a virtual base: component lookups keep one offset per concrete type, which a virtual base "
                     "does not have");
#endif
}

void Component::CheckReachedDefaultStep(uint8_t noStepBit) const {
#if defined(__GXX_ABI_VERSION)
  void (Component::*step)() = noStepBit == kNoFixedUpdate ? &Component::OnFixedUpdate
                              : noStepBit == kNoUpdate    ? &Component::OnUpdate
                                                          : &Component::OnLateUpdate;
  const char* name = noStepBit == kNoFixedUpdate ? "OnFixedUpdate" : noStepBit == kNoUpdate ? "OnUpdate" : "OnLateUpdate";
  // Made once and kept: a component outside every scene, never attached.
  static const Component* const defaults = new DefaultSteps;
  // A differing slot means the type overrides the step, so the default can only have been reached
  // by a call from that override.
  if (VtableEntry(*this, step) != VtableEntry(*defaults, step))
    EngineRuleBroken(TypeName(typeid(*this)) + "::" + name + " calls Component::" + name +
                     ", which tells the engine the type has no such step: every component of the type would leave the "
                     "step list");
#endif
}

void Component::ThrowDetached() { throw MissingObjectError("component is not attached to an object"); }

const std::string& Component::Name() const {
  static const std::string detached = "(detached component)";
  return owner_ ? owner_->Name() : detached;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    // Enabling goes through the engine so that an open activation batch can hold it back;
    // disabling takes effect at once.
    if (owner_ && owner_->ActiveInHierarchy()) Engine::Current().RequestActivate(this);
  } else {
    Deactivate();
  }
}

void Component::Activate() {
  if (destroying_ || !owner_ || !owner_->ActiveInHierarchy()) return;
  if (!created_) {
    // Set first, so that an activation from inside OnCreate does not create twice. A disabled
    // component on an active object is still created, just not shown.
    created_ = true;
    Guarded("creation step", NameOf(*this), [&] { OnCreate(); });
  }
  // Everything is tested again because OnCreate may have disabled, shown or destroyed the
  // component or hidden its object.
  if (!enabled_ || shown_ || destroying_ || !owner_->ActiveInHierarchy()) return;
  shown_ = true;
  owner_->TouchLayout();
  Engine::Current().UpdateStepState(this);
  Guarded("show step", NameOf(*this), [&] { OnShow(); });
  // OnShow may have hidden it again, in which case no start is queued.
  if (!started_ && shown_) Engine::Current().QueueStart(this);
}

void Component::Deactivate() {
  if (!shown_) return;
  shown_ = false;
  if (owner_) owner_->TouchLayout();
  if (Engine* e = Engine::TryCurrent()) e->UpdateStepState(this);
  StopAllRoutines();
  Guarded("hide step", NameOf(*this), [&] { OnHide(); });
}

void Component::RunStart() {
  // Cleared even when the start is skipped, so a component hidden before its start can be queued
  // again when next shown.
  startQueued_ = false;
  if (started_ || !shown_) return;
  started_ = true;
  // The per-frame steps need both started_ and shown_, so this is where they begin.
  Engine::Current().UpdateStepState(this);
  Guarded("start step", NameOf(*this), [&] { OnStart(); });
}

void Component::RunDestroy() {
  destroying_ = true;
  Deactivate();
  // Deactivate returns early for a hidden component, and OnHide may start routines, so the rest
  // are stopped here.
  StopAllRoutines();
  if (created_) Guarded("destroy step", NameOf(*this), [&] { OnDestroy(); });
  ClearHandle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().Routines().StartOn(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto s = handle.State();
  // A handle to a routine of another component, or to one without an owner, is ignored.
  if (s && s->hasOwner && s->owner == this) Engine::Current().Routines().Stop(s);
}

void Component::StopAllRoutines() {
  // Returning here also means that hiding a component without routines needs no running engine.
  if (routines_.empty()) return;
  // The list is taken out first so that changes to routines_ during the stops cannot disturb the
  // loop.
  auto list = std::move(routines_);
  routines_.clear();
  auto& scheduler = Engine::Current().Routines();
  for (auto& s : list) scheduler.Stop(s);
}

void Component::BecomeDeaf(uint8_t bit) {
  noContacts_ |= bit;
  if (owner_) owner_->SumContactDeafness();
}

}  // namespace lb
