#pragma once
// A dropped pickup (gold coin or crystal): it bursts out in an arc, lands and
// bounces on the ground line, waits a second, then flies to the top bar's
// gold icon, where the one pickup of a burst that carries a value credits it
// to the wallet. Pooled in COIN and CRYSTAL.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "game/core/balance/big_number.h"
#include "game/core/pools/pool_name.h"
#include "game/core/wallet/coin_pickup.h"

// Where a landed pickup's value goes: the wallet, handed in by whoever makes
// the pickup templates. Unbound, the value is dropped.
struct CoinLinks {
  std::function<void(const BigNumber& value)> addGold;
};

class Coin : public lb::Component, public CoinPickup {
 public:
  // Editor values.
  PoolName nameTemplate = PoolName::COIN;
  float hDefault = 1.6f;
  float wDefault = 0.8f;
  float speed = 1.6f;
  float speedHolding = 2.0f;
  float rotateSpeedMax = 540.0f;
  // The ground in front of the fighters, clear of the skill buttons (which
  // start at world y -1.28).
  float yHoldingDefault = -1.05f;

  // World point of the top bar's gold icon; set by the bar.
  static lb::Vec2& coinUIPos();

  bool isFall = false, isFirstFall = false, isFirstHold = false, isBouncing = false, isHolding = false;
  BigNumber coinHolding;
  lb::Vec2 p0, p1, p2;
  float timeStart = 0;
  int moveHoldingType = 0;
  bool randDir = false;
  float randHeight = 0, randWeight = 0;
  float rotateSpeed = 0;
  CoinLinks links;

  void SetCoinHolding(BigNumber value) override { coinHolding = value; }
  // Every active pickup tagged "Coin" back to the COIN pool.
  static void HideAllCoin();
  static lb::Vec2 RandomPos();

  // The pickup templates of the COIN and CRYSTAL pools; every pickup they
  // make credits through `links`.
  static lb::TemplatePtr CoinTemplate(const CoinLinks& links);
  static lb::TemplatePtr CrystalTemplate(const CoinLinks& links);

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  void FallStep();
  void MoveOnArc();
  void HoldStep();
  lb::Routine PickupRoutine();
};
