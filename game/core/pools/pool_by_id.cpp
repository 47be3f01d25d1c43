/*
 * Both GetClone overloads get the template's list from ListOf, ask FirstFree for an inactive
 * entry, and instantiate only when there is none. A clone stays listed while in use, so its active
 * flag alone decides whether it is free, and PushToPool needs nothing but the object.
 */
#include "game/core/pools/pool_by_id.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

PoolByID::Clones& PoolByID::ListOf(const lb::TemplatePtr& tpl) {
  if (!tpl) throw lb::MissingObjectError("the template to clone is missing");
  Clones& c = pools[tpl.get()];
  if (!c.tpl) c.tpl = tpl;
  return c;
}

lb::SceneObject* PoolByID::FirstFree(Clones& clones) {
  // A clone destroyed by someone else (its parent went) cannot come back.
  std::erase_if(clones.list, [](const lb::Ref<lb::SceneObject>& r) { return r.IsEmpty(); });
  // The purge above lets this loop dereference each ref without a check.
  for (auto& r : clones.list)
    if (!r->ActiveSelf()) return r.TryGet();
  return nullptr;
}

lb::SceneObject* PoolByID::GetClone(const lb::TemplatePtr& tpl) {
  Clones& clones = ListOf(tpl);
  if (lb::SceneObject* free = FirstFree(clones)) {
    free->SetActive(true);
    return free;
  }
  lb::SceneObject* made = tpl->Instantiate();
  clones.list.emplace_back(made);
  return made;
}

lb::SceneObject* PoolByID::GetClone(const lb::TemplatePtr& tpl, lb::Vec2 pos, float rot) {
  Clones& clones = ListOf(tpl);
  if (lb::SceneObject* free = FirstFree(clones)) {
    free->SetPosition(pos);
    free->SetRotation(rot);
    free->SetActive(true);
    return free;
  }
  lb::SceneObject* made;
  {
    // The batch lasts until the inner brace, so the new clone is placed before its show steps run.
    lb::ActivationBatch batch;
    made = tpl->Instantiate();
    made->SetPosition(pos);
    made->SetRotation(rot);
  }
  clones.list.emplace_back(made);
  return made;
}

void PoolByID::PushToPool(lb::SceneObject* obj) {
  if (obj) obj->SetActive(false);
}
