/*
 * Hands out scene objects by PoolName from first-in-first-out queues and takes them back through
 * PushPool. An empty queue falls back to cloning: PopPool uses the list built from the four editor
 * lists, PopPoolResource a template registered with the assets service. OnCreate has to run before
 * either, since it fills both lookup tables.
 */
#include "game/core/pools/pool_manager.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace {
// A new clone is placed before its creation and show steps run, as an
// object made at a position would be.
lb::SceneObject* CloneAt(const lb::Template& tpl, lb::Vec2 pos, float rotate) {
  lb::ActivationBatch batch;
  lb::SceneObject* obj = tpl.Instantiate();
  obj->SetPosition(pos);
  obj->SetRotation(rotate);
  return obj;
}
}  // namespace

void PoolManager::OnCreate() {
  Singleton<PoolManager>::OnCreate();
  resourcesPool.clear();
  resourcesPool[PoolName::NUN_ANGEL] = kNunAngelTemplate;
  // The four lists are joined once, in this order, so a name present in two of them resolves to
  // the earlier one. Entries added to an editor list afterwards are not seen by GetTemplateByName.
  pools.clear();
  poolNameAndTemplate.clear();
  for (auto* list : {&enemyPool, &bulletPool, &effectPool, &otherPool})
    poolNameAndTemplate.insert(poolNameAndTemplate.end(), list->begin(), list->end());
}

lb::TemplatePtr PoolManager::GetTemplateByName(PoolName name) const {
  for (auto& e : poolNameAndTemplate)
    if (e.poolName == name) return e.assetRef;
  return nullptr;
}

lb::SceneObject* PoolManager::PopPool(PoolName poolName, lb::Vec2 pos, float rotate) {
  lb::SceneObject* obj = nullptr;
  auto it = pools.find(poolName);
  if (it != pools.end() && !it->second.empty()) {
    obj = it->second.front().TryGet();
    // The entry leaves the queue even when its object was destroyed. One call drops at most one
    // such entry and then clones, without trying the next in line.
    it->second.pop_front();
  }
  if (obj) {
    obj->SetActive(true);
    obj->SetPosition(pos);
    obj->SetRotation(rotate);
    return obj;
  }
  lb::TemplatePtr tpl = GetTemplateByName(poolName);
  if (!tpl)
    throw lb::MissingObjectError("the object to clone for pool " + std::string(ToString(poolName)) + " is missing");
  return CloneAt(*tpl, pos, rotate);
}

lb::SceneObject* PoolManager::PopPoolResource(PoolName poolName) {
  lb::SceneObject* obj = nullptr;
  auto it = pools.find(poolName);
  if (it != pools.end() && !it->second.empty()) {
    obj = it->second.front().TryGet();
    it->second.pop_front();
  }
  if (!obj) {
    auto path = resourcesPool.find(poolName);
    std::shared_ptr<const lb::Template> tpl;
    if (path != resourcesPool.end()) tpl = lb::Engine::Current().Service<lb::Assets>().Find<lb::Template>(path->second);
    if (!tpl)
      throw lb::MissingObjectError("the object to clone for pool " + std::string(ToString(poolName)) + " is missing");
    obj = tpl->Instantiate();
  }
  // Reused and new objects both pass here, so the caller gets an active one either way.
  obj->SetActive(true);
  return obj;
}

void PoolManager::PushPool(lb::SceneObject* obj, PoolName poolName) {
  if (!obj) return;
  auto& queue = pools[poolName];
  if (obj->ActiveSelf()) {
    // Tweens stop before the object is queued, so one left from this use cannot act on its next
    // user.
    lb::Tween::KillTarget(obj, false);
    obj->SetActive(false);
  }
  queue.push_back(lb::Ref<lb::SceneObject>(obj));
}

void PoolManager::PushToPushAfter(lb::SceneObject* obj, PoolName poolname, float time) {
  // The routine holds Refs, not raw pointers, because both the pool and the object may be
  // destroyed during the wait. PushPool ignores the null of a lost object.
  lb::Engine::Current().Routines().StartGlobal(
      PushAfter(lb::Ref<PoolManager>(this), lb::Ref<lb::SceneObject>(obj), poolname, time));
}

lb::Routine PoolManager::PushAfter(lb::Ref<PoolManager> pools, lb::Ref<lb::SceneObject> obj, PoolName poolName,
                                   float time) {
  co_await lb::WaitSeconds(time);
  // The pool may have gone with its scene while the routine waited.
  if (PoolManager* pm = pools.TryGet()) pm->PushPool(obj.TryGet(), poolName);
}
