#pragma once
// Small components that sit on or around a hero: the aiming of a bone at
// the target, Thor's returning hammer and the status icon over a hero.
#include <functional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "game/battle/projectiles/bullet.h"

class Hero;
class Entity;

// Points a bone of the hero's skeleton (an arm, a gun) at the target while
// the hero attacks; with it the hero's bullets leave from its weapon bone.
class SetEnemyDirect : public lb::Component {
 public:
  bool IsResetPosWhenFire = true;
  lb::Ref<lb::SkeletonAnimation> skeletonDisplay;
  std::string boneName;
  std::string bone;
  lb::Ref<Hero> hero;
  lb::Vec2 bonePosDefault{};

  lb::Routine SetTarget(float timer);
  // After an evolve: the display on the second child and its bone again.
  void ResetBone();

 protected:
  void OnCreate() override;
};

// Thor's hammer: after a hit or a fall it flies back to Thor, who catches
// it; thrown during his active skill it does not come back.
class ThorBullet : public Bullet {
 public:
  static constexpr float kReturnSeconds = 0.35f;
  bool isTrigger = false;
  lb::Ref<Hero> hero;
  bool isMoveBack = true;

  void Inactive() override;
  void CollWithFloor() override;
  lb::Routine CheckOut();
  // The Thor who threw it (handed in by Thor at each throw).
  void SetThrower(Hero& thor);

 protected:
  void OnShow() override;
  void OnUpdate() override;
  void OnContactEnter(lb::Collider& other) override;

 private:
  void Arrived();
  static void Discard(lb::Ref<lb::SceneObject> hammer);
  bool ThorSkillRunning() const;
};

// A status icon over a hero. No path of the battle shows one; it works by
// itself when something takes it from ICON_SKILL_EFF and sets it up.
class IconSkillEff : public lb::Component {
 public:
  static constexpr float kFade = 0.2f;
  lb::Ref<lb::Image> _spriteIcon;
  lb::Ref<lb::RawImage> _spriteBorder;
  std::function<void()> SortIconAction;
  lb::Color _showColor{}, _hideColor{};
  lb::Ref<Entity> heroConnect;

  void SetupIcon(const lb::SpriteDef* sprite, Entity* hero);
  void SetupIconWithTimer(const lb::SpriteDef* sprite, Entity* hero, float timeOff);
  lb::Routine Hidden(float timeOff);
  void HiddenImmetiately();
  void MoveTo(float x);
  const lb::SpriteDef* GetIcon() const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
};
