#pragma once
// A base that caches its object's transform and 2D collider on first use.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider.h"

class BaseComponent : public lb::Component {
 public:
  lb::SceneObject& myTransform();
  // Null when the object has no collider.
  lb::Collider* myCollider2D();

 private:
  bool colliderFetched_ = false;
  lb::Ref<lb::Collider> _myCollider2D;
};
