/*
 * Reacts to contacts around a protected fighter: one shield removes enemy shots, the other weakens
 * them and lets them go on, and a third component switches its own collider off when an enemy
 * touches it.
 */
#include "game/battle/effects/shields.h"

#include "engine/core/scene_object.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/projectiles/bullet.h"
#include "game/core/balance/shared_constants.h"

namespace {
lb::Ref<lb::Collider> OwnCollider(lb::Component& c) {
  return lb::Ref<lb::Collider>(c.GetComponent<lb::Collider>());
}
Bullet* EnemyShot(lb::Collider& other) {
  if (other.Owner().tag != TagManager::BULLET_ENEMY) return nullptr;
  return other.Owner().GetComponent<Bullet>();
}
}  // namespace

void ShieldControl::OnCreate() { _coll = OwnCollider(*this); }

void ShieldControl::OnContactEnter(lb::Collider& other) {
  Bullet* shot = EnemyShot(other);
  if (!shot) return;
  // Position and explosion kind are read before Inactive, since the shot may be back in its pool
  // afterwards.
  const lb::Vec2 at = shot->Owner().Position();
  const PoolName explosion = shot->_exploseNameEff;
  shot->Inactive();
  BattleFx::PopEffect(explosion, at);
}

void ShieldZeus::OnCreate() { _coll = OwnCollider(*this); }

void ShieldZeus::OnContactEnter(lb::Collider& other) {
  if (Bullet* shot = EnemyShot(other)) shot->ReduceDamage(_reduceDamge);
}

// Nothing here enables the collider again, so one touch uses it up until other code does.
void ColliderWithEnemy::OnContactEnter(lb::Collider& other) {
  if (other.Owner().tag != TagManager::ENEMY) return;
  if (auto* c = GetComponent<lb::Collider>()) c->SetEnabled(false);
}
