#pragma once
// What the wallet needs of a dropped pickup: the value it carries. The
// pickups themselves (their flight and credit) belong to the battle.
#include "game/core/balance/big_number.h"

class CoinPickup {
 public:
  virtual ~CoinPickup() = default;
  virtual void SetCoinHolding(BigNumber value) = 0;
};
