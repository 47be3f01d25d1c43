/*
 * Hands out the owner and its collider; the collider is looked up once, even if none is found, so
 * one added later stays unseen.
 */
#include "game/core/ui/widgets/base_component.h"

lb::SceneObject& BaseComponent::myTransform() { return Owner(); }

lb::Collider* BaseComponent::myCollider2D() {
  if (!colliderFetched_) {
    _myCollider2D = GetComponent<lb::Collider>();
    colliderFetched_ = true;
  }
  return _myCollider2D.TryGet();
}
