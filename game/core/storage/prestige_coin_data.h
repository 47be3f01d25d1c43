#pragma once
// The crystal-and-gem wallet. `greenCrystal` is the crystal balance;
// `yellowCrystal` is kept in the file but never written by the game.
#include <cstdint>

#include "engine/storage/nrbf.h"
#include "game/core/balance/big_number.h"

class PrestigeCoinData {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "PrestigeCoinData"};
  int32_t gem = 0;
  BigNumber yellowCrystal;
  BigNumber greenCrystal;
  static void NrbfMembers(auto& f, auto& self) {
    f("gem", self.gem);
    f("yellowCrystal", self.yellowCrystal);
    f("greenCrystal", self.greenCrystal);
  }

  void SetupData(const BigNumber& _greenCrystal, int _gem) {
    greenCrystal = _greenCrystal;
    gem = _gem;
  }
  int GetGemData() const { return gem; }
  BigNumber GetGreenCrystalData() const { return greenCrystal; }
  BigNumber GetYellowCrystalData() const { return yellowCrystal; }
};
