#pragma once
// A hero of the intro fight: stands in its slot and shoots at the boss on
// its own rhythm (attack clip, then the kind's cooldown) while the fight
// runs, and dies to the boss's one blow. It reads the battle's hero data but
// has none of the battle hero's levels, items or skills.
#include <memory>

#include "engine/anim/skeleton_animation.h"
#include "engine/assets/assets.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "game/battle/heroes/entity.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/heroes/hero_data.h"
#include "game/core/audio/sound.h"
#include "game/core/balance/big_number.h"

class IntroHero : public lb::Component {
 public:
  BigNumber HP, BaseHP, BaseDamage;
  lb::Ref<lb::SkeletonAnimation> anim;
  std::shared_ptr<const HeroData> heroData;
  lb::AssetRef<lb::Template> bullet;
  lb::TemplatePtr bulletObj;
  lb::Ref<lb::SceneObject> posWeapon;
  Entity::EntityState stage = Entity::EntityState::NULL_;
  lb::Ref<lb::SceneObject> target;
  lb::Ref<HealthBarControl> healthBar;
  float timeAnimAttackBase = 0;
  float speedMiddleware = 1;
  float timerAttack = 0;
  bool isIdle = false;
  lb::RoutineHandle spawnBullet;

  void SetHeroData(std::shared_ptr<const HeroData> data);
  // The boss's blow; ignored once dead.
  void Hit(const BigNumber& damage);
  bool IsDead() const { return stage == Entity::EntityState::DIE; }
  // Plays the clip of a state (looped as the fighters' table says) and
  // returns its length at the current speed.
  float SetState(Entity::EntityState newState);

  // The attack sound of the first six kinds; others are silent (false).
  static bool AttackSound(HeroName kind, Sound& sound);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  lb::Routine Shot(float after);
  void Fire();
};
