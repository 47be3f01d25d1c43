#pragma once
// Timed status effects shown on a fighter: the damage over time of burn and
// poison (one class for both) and the instant lightning chained over up to
// three enemies. A fighter keeps at most one effect per kind; applying a
// kind again merges into the running one (Compare).
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "game/battle/effects/effect_attach.h"
#include "game/core/balance/big_number.h"
#include "game/core/pools/pool_name.h"

class Entity;

class AEffect : public lb::Component {
 public:
  float _duration = 0;  // seconds left
  BigNumber _damage;
  lb::Ref<Entity> _entity;

  // Deals the effect's damage.
  virtual void Active() = 0;
  // Starts the effect on an entity (right after it was taken from its pool).
  virtual void Setup(Entity& entity, float duration, BigNumber damage) = 0;
  // Clears the entity's entry for the kind; nothing for NULL_. A missing
  // entity (already gone) only resets the effect.
  virtual void InactiveEffect(Entity* entity, EffectAttach eff);
  void InactiveEffect(Entity& entity, EffectAttach eff) { InactiveEffect(&entity, eff); }

  // Keeps the larger damage and the longer duration.
  void Compare(float time, const BigNumber& damage);
};

// Damage over time: a tick of `_damage` every `_deltaTime` seconds for the
// duration. Its pool (BURN_EFFECT or POISON_EFFECT) gives its kind.
class BurnEffect : public AEffect {
 public:
  float _deltaTime = 1;
  float timer = 0;
  PoolName _poolName = PoolName::BURN_EFFECT;

  EffectAttach GetEffectAttach() const;
  void Active() override;
  void Setup(Entity& entity, float duration, BigNumber damage) override;

 protected:
  void OnShow() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnHide() override;

 private:
  bool EntityDead() const;
  bool returning_ = false;
};

// A random fighter of `from` that is not in `exclude`, in at most five
// draws; a lone fighter is taken unless it is exclude's first. nullptr for
// none.
Entity* RandomEntityNotIn(const std::vector<Entity*>& from, const std::vector<Entity*>& exclude);

// An instant hit on the struck enemy and up to two others, drawn as a line
// through their heads for `_timer` seconds.
class LightningShockEffect : public AEffect {
 public:
  // The enemies the shock may jump to, handed in by whoever spawns it; unset,
  // there are none and the shock does nothing.
  std::function<std::vector<Entity*>()> liveEnemies;
  lb::Ref<lb::SceneObject> _lightning_exp;  // not used
  float _timer = 0.3f;
  float _speedScroll = 4;
  lb::Ref<lb::LineRenderer> _line;
  std::shared_ptr<lb::Material> _mat;
  float time = 0;
  std::vector<lb::Ref<Entity>> _enemies;

  void Active() override;
  // Setup(enemy, 0, damage): builds the chain and damages it at once.
  void Setup(Entity& entity, float duration, BigNumber damage) override;
  // The texture offset the line's material was last given.
  float ScrollOffset() const { return scroll_; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  void SetupLine(Entity& enemy);
  void AddPoint(int index, Entity& entity);
  void Explode(lb::Vec2 at);
  float scroll_ = 0;
};
