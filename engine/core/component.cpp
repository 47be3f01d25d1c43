#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"

namespace lb {

Component::Component() = default;

Component::~Component() {
  ClearHandle();
  SceneObject::BumpHierarchyVersion();
  if (Engine* e = Engine::TryCurrent()) e->UnregisterComponent(this);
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
    if (owner_ && owner_->ActiveInHierarchy()) Engine::Current().RequestActivate(this);
  } else {
    Deactivate();
  }
}

void Component::Activate() {
  if (destroying_ || !owner_ || !owner_->ActiveInHierarchy()) return;
  if (!created_) {
    created_ = true;
    Guarded("creation step", Name(), [&] { OnCreate(); });
  }
  if (!enabled_ || shown_ || destroying_ || !owner_->ActiveInHierarchy()) return;
  shown_ = true;
  Engine::Current().UpdateStepState(this);
  Guarded("show step", Name(), [&] { OnShow(); });
  if (!started_ && shown_) Engine::Current().QueueStart(this);
}

void Component::Deactivate() {
  if (!shown_) return;
  shown_ = false;
  if (Engine* e = Engine::TryCurrent()) e->UpdateStepState(this);
  StopAllRoutines();
  Guarded("hide step", Name(), [&] { OnHide(); });
}

void Component::RunStart() {
  startQueued_ = false;
  if (started_ || !shown_) return;
  started_ = true;
  Engine::Current().UpdateStepState(this);
  Guarded("start step", Name(), [&] { OnStart(); });
}

void Component::RunDestroy() {
  destroying_ = true;
  Deactivate();
  StopAllRoutines();
  if (created_) Guarded("destroy step", Name(), [&] { OnDestroy(); });
  ClearHandle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().Routines().StartOn(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto s = handle.State();
  if (s && s->hasOwner && s->owner == this) Engine::Current().Routines().Stop(s);
}

void Component::StopAllRoutines() {
  if (routines_.empty()) return;
  auto list = std::move(routines_);
  routines_.clear();
  auto& scheduler = Engine::Current().Routines();
  for (auto& s : list) scheduler.Stop(s);
}

}  // namespace lb
