#pragma once
// The few types every fighter of the battle shares: the price of one hit and
// the cooldown recomputation the skill buttons and the weapon ask of their
// owners. Kept apart so that heroes, enemies, projectiles and effects can
// speak of a hit without including each other.
#include "game/core/balance/big_number.h"

// One hit as its owner prices it (a hero's tree, the dragon).
struct DamageResult {
  BigNumber damage;
  bool isCrit = false;
  bool isStun = false;
};

class ICalculateTimeCooldown {
 public:
  virtual ~ICalculateTimeCooldown() = default;
  virtual void CalculateTimeCooldown() = 0;
};
