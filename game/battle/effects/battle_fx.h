#pragma once
// The two things every battle effect does: play a sound and take an effect
// object from its pool. The sound is skipped while no sound manager exists
// (scenes built for tests, the intro); a pool without a template is a fault
// of the scene and throws.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/core/audio/sound.h"
#include "game/core/pools/pool_name.h"

namespace BattleFx {
void PlaySound(Sound sound, float volume = 1);
// nullptr for NULL_.
lb::SceneObject* PopEffect(PoolName pool, lb::Vec2 at);
}  // namespace BattleFx

// Counts how many times its object was switched on, so a holder can tell
// "the object I was given" from "the same object, since returned and taken
// again by someone else".
class PooledUse : public lb::Component {
 public:
  uint64_t uses = 0;

 protected:
  void OnShow() override { ++uses; }
};

// A pooled object lent to a holder: it is still the holder's while it is
// switched on and has not been taken from its pool again since.
struct PooledLoan {
  lb::Ref<lb::SceneObject> obj;
  uint64_t uses = 0;

  static PooledLoan Of(lb::SceneObject* o);
  bool StillHeld() const;
};
