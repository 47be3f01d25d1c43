#pragma once
// A projectile of the intro: flies from a hero's muzzle towards the boss
// along the curve of its data asset, and on touching the boss shows the
// fixed big damage number and an impact. The boss takes no damage. It goes
// back to the intro pool once: on a hit, at the floor line or when its
// lifetime runs out.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/core/balance/big_number.h"

class IntroBullet : public lb::Component {
 public:
  // What every hit shows: the numbers of a hero far beyond the first stages.
  static constexpr const char* kHitText = "100.0Q";

  std::shared_ptr<const BulletDataAsset> _bulletData;
  lb::TemplatePtr _bulletDestroyObj;
  Bullet::BulletOf _bulletOf = Bullet::BulletOf::HERO;
  lb::Vec2 _fromPos{}, _targetPos{}, posMid1{}, posMid2{};
  float _distance = 0;
  BigNumber _damage, _damageBaseAttach;
  int _counterColl = 1;
  float _timelife = 0;
  bool isRemove = false;
  void (IntroBullet::*_MoveFuncUpdate)() = nullptr;
  float _speed = 0;
  bool _rotateByDirect = false;
  lb::Vec2 oldPos{};
  float _timeStart = 0;

  void Setup(BigNumber damageBase, BigNumber damage, lb::Vec2 from, lb::Vec2 target, int counterColl);
  // Back to the intro pool, once per activation.
  void Remove();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnContactEnter(lb::Collider& other) override;

 private:
  void CollWithFloor();
  void ShowImpact();
  void LineStep();
  void QuadraticStep();
  void CubicStep();
  void MoveTo(lb::Vec2 pos);
  float Elapsed() const;
};
