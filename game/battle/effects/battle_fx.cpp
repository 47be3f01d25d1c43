/*
 * Plays battle sounds, takes effect objects from their pools, and lets a holder check that a
 * pooled object is still its own.
 */
#include "game/battle/effects/battle_fx.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/pools/pool_manager.h"

namespace BattleFx {
void PlaySound(Sound sound, float volume) {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(sound, volume);
}

lb::SceneObject* PopEffect(PoolName pool, lb::Vec2 at) {
  if (pool == PoolName::NULL_) return nullptr;
  return PoolManager::Instance()->PopPool(pool, at, 0);
}
}  // namespace BattleFx

PooledLoan PooledLoan::Of(lb::SceneObject* o) {
  PooledLoan loan;
  if (!o) return loan;
  loan.obj = lb::Ref<lb::SceneObject>(o);
  if (auto* use = o->GetComponent<PooledUse>()) loan.uses = use->uses;
  return loan;
}

// A loan taken at 3 uses fails once the object was returned and popped again, as its counter then
// reads 4. Without a PooledUse only the active state decides.
bool PooledLoan::StillHeld() const {
  lb::SceneObject* o = obj.TryGet();
  if (!o || !o->ActiveSelf() || o->IsDestroying()) return false;
  auto* use = o->GetComponent<PooledUse>();
  return !use || use->uses == uses;
}
