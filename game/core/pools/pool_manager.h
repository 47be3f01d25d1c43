#pragma once
// Reuse of short-lived scene objects (enemies, projectiles, hit effects,
// coins, damage texts): one first-in-first-out queue of given-back objects
// per PoolName, filled on demand from the templates of four editor lists.
// No pool has a size limit and nothing is made ahead of use.
//
// An object taken from a pool belongs to its user until given back; a queued
// object is inactive. Pooled objects stay in the scene and go away with it.
// The queue trusts its callers: an object given back twice is queued twice.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "game/core/events/singleton.h"
#include "game/core/pools/pool_name.h"

struct PoolNameAndTemplate {
  PoolName poolName = PoolName::NULL_;
  lb::TemplatePtr assetRef;
};

class PoolManager : public Singleton<PoolManager> {
 public:
  // Editor lists, searched in this order.
  std::vector<PoolNameAndTemplate> enemyPool;
  std::vector<PoolNameAndTemplate> bulletPool;
  std::vector<PoolNameAndTemplate> effectPool;
  std::vector<PoolNameAndTemplate> otherPool;

  // The next queued object of the name, activated and then placed at pos with
  // the rotation (its show step runs where it was given back); a new clone of
  // the name's template when none is queued or the queued one is gone.
  // Throws lb::MissingObjectError when the name has no template.
  lb::SceneObject* PopPool(PoolName poolName, lb::Vec2 pos, float rotate);

  // PopPool, then the object's component T (nullptr when it has none).
  template <class T>
  T* PopPoolWithComponent(PoolName poolName, lb::Vec2 pos, float rotate) {
    return PopPool(poolName, pos, rotate)->GetComponent<T>();
  }

  // For names whose template is found by its registered name (the nun's
  // angel): the next queued object, or a new clone where the template puts
  // it; activated in both cases and not placed. Throws lb::MissingObjectError
  // when the name has no such template.
  lb::SceneObject* PopPoolResource(PoolName poolName);

  // The registered template name behind NUN_ANGEL.
  static constexpr const char* kNunAngelTemplate = "NunAngel";

  // Gives an object back: stops the tweens on it (without completing them)
  // and deactivates it when it is active, then queues it. nullptr is ignored.
  void PushPool(lb::SceneObject* obj, PoolName poolName);

  // PushPool after `time` seconds, on the runner that survives the caller.
  void PushToPushAfter(lb::SceneObject* obj, PoolName poolname, float time);

  // The template of the first entry with the name, or nullptr.
  lb::TemplatePtr GetTemplateByName(PoolName name) const;

 protected:
  void OnCreate() override;

 private:
  static lb::Routine PushAfter(lb::Ref<PoolManager> pools, lb::Ref<lb::SceneObject> obj, PoolName poolName,
                               float time);

  std::map<PoolName, std::string> resourcesPool;
  std::vector<PoolNameAndTemplate> poolNameAndTemplate;
  std::map<PoolName, std::deque<lb::Ref<lb::SceneObject>>> pools;
};
