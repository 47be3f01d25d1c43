#pragma once
// Every projectile of the battle: heroes', the dragon's, enemies' (and,
// through a subclass elsewhere, Thor's hammer). A pooled object that flies
// from a start point towards a target along the curve its data chooses and
// keeps going past it until a contact uses up its hits, it reaches the
// floor line or its lifetime ends. It carries the numbers of the shot; the
// fighter it touches reads them. Its own side of a contact is the impact
// sound and the explosion effect.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderers.h"
#include "game/battle/effects/effect_attach.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/core/balance/big_number.h"
#include "game/core/pools/pool_name.h"
#include "game/core/storage/save_enums.h"

// Things that give themselves back after a time.
class IInactiveOnTime {
 public:
  virtual ~IInactiveOnTime() = default;
  virtual void Inactive() = 0;
  virtual void TimeInactiveUpdate() = 0;
};

class Bullet : public lb::Component, public IInactiveOnTime {
 public:
  enum class BulletOf : int { ENEMY = 0, HERO = 1 };
  // Projectiles are told about a contact before the fighter they touch.
  static constexpr int kContactPriority = 10;

  lb::Vec2 posMid1{}, posMid2{};
  lb::Vec2 oldPos{};
  BulletOf _bulletOf = BulletOf::HERO;
  std::shared_ptr<const BulletDataAsset> _bulletData;
  BigNumber _damageBaseAttach;
  BigNumber _damage;
  float _timelife = 0;
  float _timeStart = 0;
  float _speed = 0;
  EffectSend _effSend;
  bool _isCrit = false;
  bool _isOneshot = false;
  lb::Ref<lb::Collider> _coll;
  bool _rotateByDirect = false;
  // What the one who fired it does when it strikes an enemy (a hero's life
  // steal); set by the shooter at each shot.
  std::function<void()> onHitEnemy;
  void (Bullet::*_MoveFuncUpdate)() = nullptr;
  lb::Vec2 _fromPos{}, _targetPos{};
  float _distance = 0;
  int _counterColl = 1;
  lb::Ref<lb::SpriteRenderer> _sprite;
  std::vector<std::string> _spriteImgs;  // sprite names by level
  lb::Ref<lb::TrailRenderer> _trail;
  PoolName _trailPS = PoolName::NULL_;
  lb::Ref<lb::SceneObject> _trailPSTransform;
  PoolName _exploseNameEff = PoolName::NULL_;
  bool IsWeaponBullet = false;
  HeroName heroName = HeroName::NULL_;
  bool isMainBullet = true;

  void Setup(HeroName heroName, BigNumber damageBase, bool isCrit, BigNumber damage, EffectSend eff, lb::Vec2 from,
             lb::Vec2 target, int bulletLevel, int counterColl);
  void SetSprite(int bulletLevel);
  // The control points of a shot's curve from `from` to `target` by its
  // ballistic type (a quadratic curve draws its height at random); the
  // points a type does not use are left as they are.
  static void ControlPoints(const BulletDataAsset& data, lb::Vec2 from, lb::Vec2 target, lb::Vec2& mid1,
                            lb::Vec2& mid2);
  void SetBulletMain(bool isMain) { isMainBullet = isMain; }
  bool isBulletMain() const { return isMainBullet; }
  void SetupOneShot(bool oneShot) { _isOneshot = oneShot; }
  bool GetOneShot() const { return _isOneshot; }
  HeroName GetHeroFireBullet() const { return heroName; }
  const BigNumber& GetDamage() const { return _damage; }
  const EffectSend& GetBulletEffect() const { return _effSend; }
  void ReduceDamage(float ratio);
  void TurnOffColl();
  lb::Routine TurnOnTrail();
  bool CheckClampPosX() const;

  // Goes back to the pool its data names.
  void Inactive() override;
  void TimeInactiveUpdate() override;
  virtual void CollWithFloor();
  virtual void SetupDataEnemyBullet(std::shared_ptr<const BulletEnemySO> bulletData, float sizeOffer,
                                    PoolName bulletName) {}

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;
  void OnLateUpdate() override;
  void OnContactEnter(lb::Collider& other) override;

  void LineStep();
  void QuadraticStep();
  void CubicStep();
  void SpiralStep() {}
  void MoveTo(lb::Vec2 pos);
  void DetachTrailEffect();
  void Explode();
  float Param(bool byDistance) const;

 private:
  // The dragon's shot overlaps an enemy in reach which no contact pass has
  // seen it touch yet.
  bool TouchesEnemyInReach();
  // The enemies such a shot may meet, placed once: the points of a frame's
  // path move only the shot. Empty when the shot takes no part.
  void GatherEnemiesInReach();
  // With the shot's shape as it stands, or as given.
  bool TouchesGatheredEnemy() const;
  bool TouchesGatheredEnemy(const lb::WorldShape& shape) const;
  // Moves the dragon's shot back along its curve, from where it stood
  // `fromElapsed` seconds after its start to where it stands now, to the
  // first point at which it meets such an enemy, if there is one.
  void StopAtFirstEnemyOnPath(float fromElapsed);
  // The point of the shot's curve `elapsed` seconds after its start; none
  // for a motion that is not one of the curves.
  std::optional<lb::Vec2> CurvePoint(float elapsed) const;
  // Moved since the last contact pass.
  bool movedSincePass_ = false;
  // Enemies a contact pass has seen this shot touch.
  std::vector<lb::Ref<lb::Collider>> touched_;
  struct EnemyInReach {
    const lb::Collider* collider;
    lb::WorldShape shape;
  };
  std::vector<EnemyInReach> gathered_;  // kept between frames: no allocation
};

// An enemy kind's projectile: dresses itself from its kind's data.
class EnemyBullet : public Bullet {
 public:
  lb::Ref<class RotateAround> rotateModeComponent;
  PoolName _bulletName = PoolName::ENEMY_BULLET_ARCHETYPE;

  void SetupDataEnemyBullet(std::shared_ptr<const BulletEnemySO> bulletData, float sizeOffer,
                            PoolName bulletName) override;
  void Inactive() override;

 protected:
  void OnCreate() override;
  void OnStart() override {}
  void OnShow() override {}
};

// Spins its object by a fixed angle every frame.
class RotateAround : public lb::Component {
 public:
  float _rotateSpeed = 10;

 protected:
  void OnUpdate() override;
};
