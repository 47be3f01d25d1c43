#pragma once
// Three small trigger behaviours of skill objects: a shield that destroys
// enemy projectiles, Zeus's shield that weakens them, and a one-hit trigger
// that switches its collider off at its first enemy contact.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics2d/collider.h"

class ShieldControl : public lb::Component {
 public:
  lb::Ref<lb::Collider> _coll;

 protected:
  void OnCreate() override;
  void OnContactEnter(lb::Collider& other) override;
};

class ShieldZeus : public lb::Component {
 public:
  lb::Ref<lb::Collider> _coll;
  float _reduceDamge = 1;  // share of an enemy projectile's damage removed

  void SetReduceDamage(float reduce) { _reduceDamge = reduce; }

 protected:
  void OnCreate() override;
  void OnContactEnter(lb::Collider& other) override;
};

class ColliderWithEnemy : public lb::Component {
 protected:
  void OnContactEnter(lb::Collider& other) override;
};
