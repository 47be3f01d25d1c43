#pragma once
// Small behaviours designers put on objects and templates: timers that
// switch objects on or off, hand them back to a pool or destroy them;
// endless fades, flickers and scale pulses; adapters for particle systems
// and trails. Every time, speed and bound is set where the object is built.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderers.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/pools/pool_name.h"

// Switches `_go` on `_timer` seconds after each switch-on.
class ActiveGOByTime : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> _go;
  float _timer = 0;

 protected:
  void OnShow() override;

 private:
  lb::Routine ActiveAfter();
};

// Enables `_comp` `_timer` seconds after the first start.
class EnableComponentByTime : public lb::Component {
 public:
  lb::Ref<lb::Component> _comp;
  float _timer = 0;

 protected:
  void OnStart() override;

 private:
  lb::Routine EnableAfter();
};

// Switches `_obj` off `_timer` seconds after each switch-on, on the runner
// that outlives this object (so hiding this object does not cancel it).
class InactiveAfterTime : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> _obj;
  float _timer = 0;
  void SetupTimeInactive(float after) { _timer = after; }

 protected:
  void OnShow() override;
};

// Where a self-returning object goes instead of PoolManager: the pool of the
// scene that lent it, handed in by that pool when it puts the object out.
struct InactiveOnTimeLinks {
  std::function<void(lb::SceneObject*)> putIn;
};

// Gives its own object back to its pool `timeToInactive` seconds after
// each switch-on: to the pool that lent it when that pool handed itself in,
// else (in a scene whose name holds "AgeScene") it only switches off, else
// to PoolManager under `nameTemplate`.
class InactiveOnTime : public lb::Component {
 public:
  float timeToInactive = 1;
  PoolName nameTemplate = PoolName::NULL_;
  std::string Scene;  // empty: the active scene's name, taken at switch-on

  void SetTime(float time) { timeToInactive = time; }

  InactiveOnTimeLinks links;

 protected:
  void OnShow() override;

 private:
  lb::Routine ReturnAfter();
  std::string sceneName_;
};

// Destroys its object once `timeCurrent` has run down, then leaves a copy
// of `destroyEff` (if any) where it stood.
class DestroyAfterTime : public lb::Component {
 public:
  float timer = 1;
  float timeCurrent = 0;
  lb::TemplatePtr destroyEff;

 protected:
  void OnShow() override;
  void OnLateUpdate() override;
  void Expire();
};

// As DestroyAfterTime, but the time is only set by SetupTimeDestroy: an
// object nobody set up goes in its first frame.
class DestroyAfterTimeControl : public DestroyAfterTime {
 public:
  void SetupTimeDestroy(float after) { timeCurrent = after; }

 protected:
  void OnShow() override {}
};

// Keeps a renderer on for `_timer` seconds after each time it is switched
// on (a renderer that starts on goes off in the first frame).
class DisableComponentAfter : public lb::Component {
 public:
  lb::Ref<lb::RendererComponent> _comp;
  float _timer = 0;
  float time = 0;

 protected:
  void OnUpdate() override;
};

enum class CallbackPSType : int { PUSH_TO_POOL = 0, PUSH_TO_ID_POOL = 1, PUSH_TO_ID_POOL_AFTER_TIME = 2 };

struct CallBackPSLibrary {
  static void PushToPool(lb::SceneObject* obj, PoolName poolName);
};

// Gives its object back to a pool when its particle system stops.
class CallBackFuncPS : public lb::Component {
 public:
  CallbackPSType _typePS = CallbackPSType::PUSH_TO_POOL;
  PoolName _namePS = PoolName::NULL_;
  float _timeAfter = 0;
  lb::RoutineHandle temRoutine;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  void OnParticleSystemStopped();
  static lb::Routine PushAfter(lb::Ref<lb::SceneObject> obj, float after);
};

// The flicker of an alpha between two bounds; one class per kind of target.
struct FlickerState {
  float _flickerSpeed = 1;
  bool _randomColor = true;
  float minValue = 0;
  float maxValue = 1;
  bool isIncrease = false;
  lb::Color defaultColor = lb::Color::White();
  // One frame's step of the alpha.
  float Step(float alpha, float dt);
};

class FlickerColor : public lb::Component, public FlickerState {
 public:
  lb::Ref<lb::RawImage> _image;
  void SetColor(float r, float g, float b, float a);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

class FlickerSpriteColor : public lb::Component, public FlickerState {
 public:
  lb::Ref<lb::SpriteRenderer> _image;
  void SetColor(float r, float g, float b, float a);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

// An alpha going up and down by a fixed step each frame (the step is taken
// from the first frame's time, so it runs faster at higher frame rates).
struct FadeLoopState {
  float maxAlpha = 1;
  float minAlpha = 0;
  float speed = 1;
  bool isUp = false;
  float colorSpeed = 0;
  float Step(float alpha);
};

class RawImageFadeLoopColor : public lb::Component, public FadeLoopState {
 public:
  lb::Ref<lb::RawImage> image;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

class TextFadeLoop : public lb::Component, public FadeLoopState {
 public:
  lb::Ref<lb::Text> text;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

// Endless scale pulses, one loop per enabled axis.
class ScaleRepeat : public lb::Component {
 public:
  bool _xAxis = false;
  float _fromX = 1, _toX = 1, _timeX = 1;
  bool _yAxis = false;
  float _fromY = 1, _toY = 1, _timeY = 1;

 protected:
  void OnStart() override;

 private:
  lb::Routine Pulse(bool xAxis, float from, float to, float time);
};

class ChangeColorAGroup : public lb::Component {
 public:
  std::vector<lb::Ref<lb::Graphic>> elements;
  void IncreaseOrDecreaseAlpha(float val);
};

class SetEmittionPS : public lb::Component {
 public:
  lb::Ref<lb::ParticleSystem> _ps;
  void SetEmit(int number);

 protected:
  void OnCreate() override;
};

// Pooled objects with trails: a reused object starts a fresh trail.
class ResetTrailOnDisable : public lb::Component {
 public:
  std::vector<lb::Ref<lb::TrailRenderer>> trails;

 protected:
  void OnShow() override;
  void OnHide() override;
};

// Logs the screen resolution when created (a diagnostic).
class ResolutionTest : public lb::Component {
 protected:
  void OnCreate() override;
};
