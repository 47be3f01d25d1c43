#pragma once
// The boosters' icons: one procedural sprite per kind, told apart by shape
// and colour (sack of gold, tapping finger, double arrow, first-aid box,
// flame, circling star, crossed-out screen).
#include <string>

#include "game/offers/merchant/merchant_item.h"

namespace BoosterIcons {
void RegisterAll();
// The registered sprite of a kind; "" for NONE.
std::string SpriteOf(MerchantItem item);
}  // namespace BoosterIcons
