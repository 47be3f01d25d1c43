/*
 * Runs the small timers, fades and adapters that sit on battle objects. The timers either wait in
 * a routine or count down frame by frame, and where the target is another object it is looked up
 * again through a Ref after the wait, because it may be gone by then. Borrowed objects end in a
 * pool push or are switched off, others are destroyed. The two Step functions hold the alpha
 * arithmetic, and the components around them only fetch the target and store the result.
 */
#include "game/battle/effects/timed_effects.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/core/balance/default_value.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"

// ---- ActiveGOByTime / EnableComponentByTime / InactiveAfterTime ----

void ActiveGOByTime::OnShow() { StartRoutine(ActiveAfter()); }

lb::Routine ActiveGOByTime::ActiveAfter() {
  co_await WaitForSecondCache::GetWFSCache(_timer);
  if (lb::SceneObject* go = _go.TryGet()) go->SetActive(true);
}

void EnableComponentByTime::OnStart() { StartRoutine(EnableAfter()); }

lb::Routine EnableComponentByTime::EnableAfter() {
  co_await WaitForSecondCache::GetWFSCache(_timer);
  if (lb::Component* c = _comp.TryGet()) c->SetEnabled(true);
}

void InactiveAfterTime::OnShow() {
  // The callback captures a copy of the Ref and not this component, which may be destroyed before
  // the timer fires.
  lb::Ref<lb::SceneObject> obj = _obj;
  RoutineUtils::PlayRoutine(
      [obj] {
        if (lb::SceneObject* o = obj.TryGet()) o->SetActive(false);
      },
      _timer);
}

// ---- InactiveOnTime ----

void InactiveOnTime::OnShow() {
  // The name is fixed at switch-on, so a scene change during the wait does not alter where the
  // object goes. If there is no active scene either, the name stays empty and the object goes to
  // PoolManager.
  sceneName_ = Scene;
  if (sceneName_.empty()) {
    lb::Scene* active = lb::Engine::Current().Scenes().Active();
    if (active) sceneName_ = active->Name();
  }
  StartRoutine(ReturnAfter());
}

lb::Routine InactiveOnTime::ReturnAfter() {
  // The time is read on the next frame: whoever takes the object from its
  // pool sets it right after (the slow marker takes the slow's duration).
  const int64_t start = lb::Time::ScaledMicros();
  co_await lb::NextFrame();
  // The start was taken before the one-frame wait, so that frame counts towards the delay: 1.5
  // seconds means start + 1,500,000 microseconds, not that plus a frame.
  co_await lb::WaitUntilScaledTime(start + std::llround(static_cast<double>(timeToInactive) * 1e6));
  lb::SceneObject* self = &Owner();
  if (sceneName_.find("AgeScene") != std::string::npos) {
    // The link is consulted only in this branch; in other scenes the object goes to PoolManager
    // even when putIn is set.
    if (links.putIn) links.putIn(self);
    else self->SetActive(false);
    co_return;
  }
  PoolManager::Instance()->PushPool(self, nameTemplate);
}

// ---- DestroyAfterTime ----

void DestroyAfterTime::OnShow() { timeCurrent = timer; }

void DestroyAfterTime::OnLateUpdate() {
  // Keeps an object already marked for destruction from expiring a second time and leaving a
  // second effect copy.
  if (Owner().IsDestroying()) return;
  timeCurrent -= lb::Time::DeltaTime();
  if (timeCurrent <= 0) Expire();
}

void DestroyAfterTime::Expire() {
  lb::SceneObject& self = Owner();
  // The copy is made before the destroy call, while the position can still be read. It stands
  // upright whatever the rotation of the object.
  if (destroyEff) {
    lb::SceneObject* copy = destroyEff->Instantiate();
    copy->SetPosition(self.Position());
    copy->SetRotation(0);
  }
  lb::Destroy(&self);
}

// ---- DisableComponentAfter ----

void DisableComponentAfter::OnUpdate() {
  lb::RendererComponent* r = _comp.TryGet();
  if (!r || !r->Enabled()) return;
  // The clock runs only while the renderer is on. With _timer 0.5 and time 0, the first enabled
  // frame switches it off and loads 0.5, so the next showing lasts about half a second. A renderer
  // switched off early by someone else keeps the rest for its next showing.
  if (time > 0) time -= lb::Time::DeltaTime();
  if (time <= 0) {
    time = _timer;
    r->SetEnabled(false);
  }
}

// ---- CallBackFuncPS ----

void CallBackPSLibrary::PushToPool(lb::SceneObject* obj, PoolName poolName) {
  PoolManager::Instance()->PushPool(obj, poolName);
}

void CallBackFuncPS::OnCreate() {
  if (auto* ps = GetComponent<lb::ParticleSystem>()) {
    // The particle system keeps this callback, so it holds a Ref that turns empty when the
    // component is destroyed, not a raw pointer.
    lb::Ref<CallBackFuncPS> self(this);
    ps->onStopped = [self] {
      if (CallBackFuncPS* c = self.TryGet()) c->OnParticleSystemStopped();
    };
  }
}

// Only forgets the handle of the previous use; the routine behind it is not stopped here.
void CallBackFuncPS::OnShow() { temRoutine = lb::RoutineHandle(); }

void CallBackFuncPS::OnDestroy() { RoutineHandler::StopStaticRoutine(temRoutine); }

void CallBackFuncPS::OnParticleSystemStopped() {
  lb::SceneObject* self = &Owner();
  switch (_typePS) {
    case CallbackPSType::PUSH_TO_POOL: CallBackPSLibrary::PushToPool(self, _namePS); break;
    case CallbackPSType::PUSH_TO_ID_POOL: PoolByID::Instance()->PushToPool(self); break;
    case CallbackPSType::PUSH_TO_ID_POOL_AFTER_TIME:
      // Started on the static runner, so the delayed push does not depend on this component
      // staying switched on; OnDestroy stops it through the handle.
      temRoutine = RoutineHandler::StartStaticRoutine(PushAfter(lb::Ref<lb::SceneObject>(self), _timeAfter));
      break;
  }
}

// Static, with everything passed in, so that nothing is read from the component after the wait.
lb::Routine CallBackFuncPS::PushAfter(lb::Ref<lb::SceneObject> obj, float after) {
  co_await WaitForSecondCache::GetWFSCache(after);
  if (lb::SceneObject* o = obj.TryGet()) {
    if (!o->IsDestroying()) PoolByID::Instance()->PushToPool(o);
  }
}

// ---- Flickers ----

float FlickerState::Step(float alpha, float dt) {
  // The direction turns only after a bound is reached or passed, so the result can overshoot by up
  // to one step: 0.98 with speed 1 and dt 0.05 gives 1.03, and the next step comes back to 0.98.
  if (isIncrease) {
    alpha += dt * _flickerSpeed;
    if (alpha >= maxValue) isIncrease = false;
  } else {
    alpha -= dt * _flickerSpeed;
    if (alpha <= minValue) isIncrease = true;
  }
  return alpha;
}

namespace {
// With _randomColor on, each target starts at its own alpha, so objects built together do not
// flicker in step. defaultColor keeps that starting colour.
template <class C, class T>
void FlickerCreate(C& c, T* target) {
  if (!target) return;
  c.defaultColor = target->color;
  if (c._randomColor) c.defaultColor.a = lb::Random::Cosmetic().Range(0.0f, 1.0f);
  target->color = c.defaultColor;
}
// The alpha is drawn from 0.1 to 1, which is why the SetColor methods ignore their fourth
// argument. The flicker then starts downwards.
template <class C, class T>
void FlickerSet(C& c, T* target, float r, float g, float b) {
  if (!target) return;
  target->color = lb::Color(r, g, b, lb::Random::Cosmetic().Range(0.1f, 1.0f));
  c.isIncrease = false;
}
}  // namespace

void FlickerColor::OnCreate() { FlickerCreate(*this, _image.TryGet()); }
void FlickerColor::OnLateUpdate() {
  if (lb::RawImage* img = _image.TryGet()) img->color.a = Step(img->color.a, lb::Time::DeltaTime());
}
void FlickerColor::SetColor(float r, float g, float b, float) { FlickerSet(*this, _image.TryGet(), r, g, b); }

void FlickerSpriteColor::OnCreate() { FlickerCreate(*this, _image.TryGet()); }
void FlickerSpriteColor::OnLateUpdate() {
  if (lb::SpriteRenderer* img = _image.TryGet()) img->color.a = Step(img->color.a, lb::Time::DeltaTime());
}
void FlickerSpriteColor::SetColor(float r, float g, float b, float) { FlickerSet(*this, _image.TryGet(), r, g, b); }

// ---- Fade loops ----

float FadeLoopState::Step(float alpha) {
  if (isUp) {
    alpha += colorSpeed;
    if (alpha >= maxAlpha) isUp = false;
  } else {
    alpha -= colorSpeed;
    if (alpha <= minAlpha) isUp = true;
  }
  return alpha;
}

// Speed 1 and a creation frame of 0.02 seconds give 0.02 per frame, so going from 1 to 0 takes
// about 50 frames however long each lasts. Changing speed later has no effect.
void RawImageFadeLoopColor::OnCreate() { colorSpeed = speed * lb::Time::DeltaTime(); }
void RawImageFadeLoopColor::OnLateUpdate() {
  if (lb::RawImage* img = image.TryGet()) img->color.a = Step(img->color.a);
}

void TextFadeLoop::OnCreate() { colorSpeed = speed * lb::Time::DeltaTime(); }
void TextFadeLoop::OnLateUpdate() {
  if (lb::Text* t = text.TryGet()) t->color.a = Step(t->color.a);
}

// ---- ScaleRepeat ----

void ScaleRepeat::OnStart() {
  if (_xAxis) StartRoutine(Pulse(true, _fromX, _toX, _timeX));
  if (_yAxis) StartRoutine(Pulse(false, _fromY, _toY, _timeY));
}

lb::Routine ScaleRepeat::Pulse(bool xAxis, float from, float to, float time) {
  co_await lb::NextFrame();
  lb::SceneObject* self = &Owner();
  // The scale is read after the wait and only this loop's axis is changed, so the X and Y loops
  // can run side by side.
  lb::Vec2 s = self->LocalScale();
  if (xAxis) s.x = from;
  else s.y = from;
  self->SetLocalScale(s);
  const lb::WaitSeconds& wait = WaitForSecondCache::GetWFSCache(time);
  // Each wait is as long as its tween, so a full pulse takes twice the given time. The loop has no
  // exit of its own and ends only when the routine is stopped.
  while (true) {
    if (xAxis) lb::Tween::ScaleX(self, to, time);
    else lb::Tween::ScaleY(self, to, time);
    co_await wait;
    if (xAxis) lb::Tween::ScaleX(self, from, time);
    else lb::Tween::ScaleY(self, from, time);
    co_await wait;
  }
}

// ---- Small adapters ----

void ChangeColorAGroup::IncreaseOrDecreaseAlpha(float val) {
  // Adds to whatever alpha each element has, without clamping; a negative val fades the group.
  for (auto& e : elements)
    if (lb::Graphic* g = e.TryGet()) g->color.a += val;
}

void SetEmittionPS::OnCreate() {
  // A system assigned beforehand wins over one found on the same object.
  if (_ps.IsEmpty())
    if (auto* ps = GetComponent<lb::ParticleSystem>()) _ps = lb::Ref<lb::ParticleSystem>(ps);
}

void SetEmittionPS::SetEmit(int number) {
  if (lb::ParticleSystem* ps = _ps.TryGet()) ps->rateOverTime = static_cast<float>(number);
}

void ResetTrailOnDisable::OnShow() {
  for (auto& t : trails)
    if (lb::TrailRenderer* tr = t.TryGet()) {
      // Cleared before emission resumes, so no trace is drawn from where the object was last used.
      tr->Clear();
      tr->SetEnabled(true);
      tr->emitting = true;
    }
}

void ResetTrailOnDisable::OnHide() {
  for (auto& t : trails)
    if (lb::TrailRenderer* tr = t.TryGet()) {
      tr->emitting = false;
      tr->SetEnabled(false);
    }
}

void ResolutionTest::OnCreate() {
  lb::Log::Info("Screen resolution " + std::to_string(DefaultValue::WIDTH_SCREEN()) + "x" +
                std::to_string(DefaultValue::HEIGHT_SCREEN()));
}
