#pragma once
// The base every fighter on the battlefield shares (heroes and enemies): its
// state and the clip each state plays, the named bones used to aim and to
// spawn shots, the hit box, the clip speed factor, the floating damage number
// and the status effects running on it.
#include <map>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider.h"
#include "engine/routine/routine.h"
#include "game/battle/effects/effect_attach.h"
#include "game/core/balance/big_number.h"

namespace lb {
struct SpriteDef;
}

// The damage-number styles belong to the texts code; the fighter only
// passes them through.
enum class TypyTextDamage : int;
class AEffect;
class IconSkillEff;

class Entity : public lb::Component {
 public:
  enum class EntityState : int {
    NULL_ = 0,
    IDLE = 1,
    MOVE = 2,
    ATTACK = 3,
    ATTACK2 = 4,
    USING_SKILL = 5,
    USING_PASSIVE_SKILL = 6,
    DIE = 7,
    STUN = 8,
  };

  struct AnimRef {
    std::string animName;
    bool isLoop = false;
    AnimRef() = default;
    AnimRef(std::string _name, bool _isLoop) : animName(std::move(_name)), isLoop(_isLoop) {}
  };

  // The effects running on one fighter, at most one per kind.
  class EffectDictionary {
   public:
    EffectDictionary();
    // Merges into a running effect of that kind (returns nullptr), or takes
    // a new one from its pool, attaches it to the entity and returns its
    // object.
    lb::SceneObject* AddEffect(EffectAttach eff, Entity& entity, float duration, const BigNumber& damage);
    void DeleteEffect(EffectAttach eff);
    // Ends burn, poison, slow, freeze and stun, in that order, through the
    // effects' own end step.
    void DeleteAllEff(Entity& entity);
    // The effect running for a kind, or nullptr.
    AEffect* Get(EffectAttach eff) const;

    std::map<EffectAttach, lb::Ref<AEffect>> effectDic;
    static const std::map<EffectAttach, int>& effectNameDic();  // kind -> PoolName value
  };

  // state -> clip; NULL, USING_PASSIVE_SKILL and STUN have no entry.
  static const std::map<EntityState, AnimRef>& AnimationDictionary();

  Entity();
  ~Entity() override;

  // Fields, in the order the fighters declare them.
  lb::Ref<lb::SceneObject> parentEffect;
  EffectDictionary _effDictionary;
  lb::Vec2 onHeroHealthBarPos{0, 0};
  EntityState state = EntityState::NULL_;
  float timeCooldownAttackBase = 0;
  lb::Ref<lb::Collider> coll;
  bool isShowHealthBar = false;
  lb::Ref<lb::SkeletonAnimation> anim;
  float speedMiddleware = 1;
  // Bone names in the live skeleton, found by AwakeSkeleton.
  std::string head;
  std::string body;
  std::string weaponPosBone;

  // Virtual operations.
  virtual float SetState(EntityState newState) = 0;
  virtual bool IsHero() const = 0;
  virtual void AttackAction() = 0;
  virtual void IdleAction() = 0;
  virtual void DamagedAction(BigNumber damaged, TypyTextDamage typeText);
  virtual void DieAction() = 0;
  virtual lb::Vec2 GetOnHeadPos() const;
  virtual lb::Vec2 GetOnHeroHealthBar() const;
  virtual float GetPercentBlood() const = 0;
  virtual BigNumber GetHealthBase() const = 0;
  virtual BigNumber GetHealthCurrent() const = 0;
  virtual bool IsBoss() const;

  // Animation. Results are the clip's length in seconds at the speed it runs.
  float SetAnimationToSkeleton(EntityState s);
  float SetAnim();
  float SetAnimationByName(const std::string& name);
  void SetAnimationByName(const std::string& name, bool isLoop);
  void ChangeTimescaleAnimationImmediately();
  void SetupSpeedImmediately(float changeVal);
  float GetSpeedMiddleware() const { return speedMiddleware; }
  lb::SkeletonAnimation& GetAnim() const { return anim.Get(); }
  // Waits `time`, then back to IDLE unless dead, or in an active skill
  // that this routine does not belong to (isSkill false).
  lb::Routine ResetToIdleAnim(float time, bool isSkill);

  // Bones and points.
  void AwakeSkeleton();
  lb::Vec2 GetHeadPos() const;
  lb::Vec2 GetBodyPos() const;
  lb::Vec2 GetWeaponPos() const;
  lb::Vec2 GetBonePos(const std::string& boneName) const;

  void EnableColl();
  void DisableColl();

  // Status effects.
  lb::SceneObject* AddEffect(EffectAttach eff, float duration, const BigNumber& damage);
  void DeleteEffect(EffectAttach eff);
  void DeleteAllEffect();

  // Hooks for timed bonuses; the fighter shows no icon for them.
  void AddIconEffect(const lb::SpriteDef* icon, float timeInactive);
  void AddIconEffect(const lb::SpriteDef* icon);
  void RemoveIconEffect(const lb::SpriteDef* icon);
  void RemoveIconEffect(IconSkillEff* icon);
  void RemoveAllIconSkill();

  bool IsDead() const { return state == EntityState::DIE; }

 protected:
  void OnCreate() override;
  void OnHide() override;
};
