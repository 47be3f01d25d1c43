#pragma once
// Small behaviours that move, turn or steer effect objects and UI pieces.
// Each restarts its motion when its object is shown again (pools hide and
// show their objects).
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

// An effect travelling along a cubic curve from P[0] to P[2] over the
// controls P[1] and P[3], optionally dropping trail pieces every 0.1 s.
class Motivation : public lb::Component {
 public:
  // Start, first control, end, second control.
  std::array<lb::Ref<lb::SceneObject>, 4> P;
  bool isRender = false;
  lb::TemplatePtr renderObj;  // a trail piece
  bool isRotate = false;
  float speed = 1;

  // Runtime.
  lb::Vec2 oldPos{};
  float t0 = 0;
  int bezierTier = 0;
  lb::Vec2 posMid1{}, posMid2{}, posOrigin{};

  // Hides and shows the object again, restarting its path.
  void Reset();
  // Path shapes kept beside the cubic one.
  void CalculateByBezierTier2();
  void CalculateSpiral();

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  float PathTime() const;
  void Place(lb::Vec2 pos);
  lb::Routine DropTrail();
};

// Pulls a particle burst into a target as the particles age.
class CustomeParticleDrive : public lb::Component {
 public:
  static constexpr int kBufferSize = 10;
  static constexpr int kStartFrame = 50;
  lb::Ref<lb::SceneObject> Target;
  lb::Ref<lb::ParticleSystem> system;  // found on the object when empty
  // One buffer for every instance: at most 10 particles per system are
  // steered, and nothing is allocated per frame.
  static std::vector<lb::Particle>& particles();
  int count = 0;
  int frameCount = 0;

 protected:
  void OnStart() override;
  void OnShow() override;
  void OnUpdate() override;
};

// UI bobbing: up by _distance and back, _moveTime each way, after a random
// first delay.
class MoveAround : public lb::Component {
 public:
  float _distance = 10;
  float _moveTime = 0.5f;
  lb::Ref<lb::RectTransform> _rect;  // own rect when empty
  float timeDelay = 0;
  lb::Vec2 originPos{};

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  lb::Routine Bob();
};

// UI orbit: clockwise from the top of a circle, one turn per _timeMove.
class MoveAroundAPointUI : public lb::Component {
 public:
  bool _isRotate = false;
  lb::Vec2 _center{};
  float _radius = 50;
  float _timeMove = 1;  // seconds per turn
  lb::Ref<lb::RectTransform> _rect;  // own rect when empty
  float _angleTotal = 0;  // degrees

 protected:
  void OnShow() override;
  void OnLateUpdate() override;
};

// Moves steadily along a direction of its own axes.
class MoveByDirect : public lb::Component {
 public:
  lb::Vec2 _direct{1, 0};
  float _speed = 1;

 protected:
  void OnUpdate() override;
};

// Steers its particles along a curve into a target once started.
class MoveEmitToTarget : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> _target;
  float _speed = 5;
  lb::Ref<lb::ParticleSystem> _ps;  // own system when empty
  std::vector<lb::Particle> _emits;
  bool startMove = false;
  float _t0 = 0;
  lb::Vec2 _fromPos{}, _targetPos{}, _midPos{}, _oldPos{};

  // What the space key does on a desktop with a keyboard: records the path
  // and starts steering. The engine has no keyboard input, so nothing in
  // the game calls it.
  void StartMove();

 protected:
  void OnUpdate() override;
};

enum class ArrowEffType { WEAPON_EFF = 0, HERO_EFF = 1 };

// The level-up arrow of the hero and weapon panels: rises, fades, and goes
// back to its pool (LEVEL_UP_EFF_UI).
class MoveLevelUpArrow : public lb::Component {
 public:
  static constexpr float FADE_TIME = 0.2f;
  ArrowEffType _arrowType = ArrowEffType::HERO_EFF;
  lb::Vec2 _direct{0, 1};
  float _timeInside = 0.6f;
  std::array<std::string, 2> _texs;  // 0 hero, 1 weapon
  lb::Ref<lb::RawImage> _img;
  std::vector<lb::Ref<lb::RawImage>> _subImg;
  lb::Ref<lb::RectTransform> rect;
  lb::Vec2 target{};
  lb::Vec2 originPos{};

  void SetupArrow(ArrowEffType type);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void FadeOut();
  void BackToPool();
  uint64_t showing_ = 0;
};

// Follows another object, keeping the offset it had at Setup.
class FollowAObject : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> _objectFollow;
  lb::Vec2 sub{};

  void Setup(lb::SceneObject* obj);

 protected:
  void OnUpdate() override;
};

// Spins at a random per-frame rate picked at each showing.
class RotateRandomAround : public lb::Component {
 public:
  float _rotateSpeed = 2;  // degrees per frame, maximum
  float _rotateSR = 0;

 protected:
  void OnShow() override;
  void OnUpdate() override;
};
