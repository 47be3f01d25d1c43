#pragma once
// Reusable clones of any template, keyed by the template itself. Every clone
// stays in its template's list, in use or not; an inactive clone is free.
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/core/events/singleton.h"

class PoolByID : public Singleton<PoolByID> {
 public:
  // The first inactive clone, activated where it stands; else a new clone
  // made where the template puts it. Throws lb::MissingObjectError for a
  // null template.
  lb::SceneObject* GetClone(const lb::TemplatePtr& tpl);
  // The same, but a reused clone is moved first and then activated, and a
  // new clone is made at pos with rot.
  lb::SceneObject* GetClone(const lb::TemplatePtr& tpl, lb::Vec2 pos, float rot);

  template <class T>
  T* GetClone(const lb::TemplatePtr& tpl) {
    return GetClone(tpl)->GetComponent<T>();
  }
  template <class T>
  T* GetClone(const lb::TemplatePtr& tpl, lb::Vec2 pos, float rot) {
    return GetClone(tpl, pos, rot)->GetComponent<T>();
  }

  // Deactivates the clone, which makes it free again; nullptr is ignored.
  void PushToPool(lb::SceneObject* obj);

 private:
  struct Clones {
    lb::TemplatePtr tpl;  // held so that its identity is not reused
    std::vector<lb::Ref<lb::SceneObject>> list;
  };
  Clones& ListOf(const lb::TemplatePtr& tpl);
  lb::SceneObject* FirstFree(Clones& clones);

  std::map<const lb::Template*, Clones> pools;
};
