#pragma once
// The Archer's slowing ground area: enemies that walk in are slowed and hit
// at once; enemies that stay are hit again every `timeCooldown` seconds. It
// gives itself back to its template pool when its slow has run out.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/physics2d/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderers.h"
#include "engine/routine/routine.h"
#include "game/core/balance/big_number.h"

class SlowSpeedRegion : public lb::Component {
 public:
  float _slowRatio = 0;
  float _duration = 0;
  BigNumber _damage;
  float timeCooldown = 1;
  float timer = 0;
  lb::Ref<lb::Collider> _coll;
  std::vector<lb::Ref<lb::RendererComponent>> _ps;
  lb::Ref<lb::SpriteRenderer> _lightSprite;
  lb::Ref<lb::SpriteRenderer> _groundSprite;
  lb::Ref<lb::Collider> temp;
  int counter = 0;

  // floor 1 draws on the "Effect" layer, 2 on "Default", others leave it.
  void Setup(float slowRatio, float duration, BigNumber damage, int floor);

 protected:
  void OnShow() override;
  void OnLateUpdate() override;
  void OnContactEnter(lb::Collider& other) override;
  void OnContactStay(lb::Collider& other) override;

 private:
  lb::Routine OpenAfterASecond();
  lb::Routine ReturnAfter(float seconds);
  lb::RoutineHandle life_;
};

// An ice arrow that flies at a target and stuns the enemy it touches.
class ArrowIceController : public lb::Component {
 public:
  static constexpr float kStunSeconds = 5;
  lb::TemplatePtr fxIceCrash;
  lb::Ref<lb::SceneObject> SpriteIce;
  bool isActive = false;

  void FireToEnermy(lb::Vec2 target, std::function<void()> callback);

 protected:
  void OnContactEnter(lb::Collider& other) override;

 private:
  lb::Routine Fly(lb::Vec2 velocity);
  void Crash();
  std::function<void()> callback_;
};
