#pragma once
// The shop's pictures, drawn from shapes: energy bolts, coin piles and gem
// heaps that grow with the pack, and the three chests (wood, iron, gold).
// The data rows name them by their `icon`.
#include <string>

#include "game/core/wallet/chest_runtime.h"

namespace ShopIcons {
// The hero cards a pack or a chest holds.
inline constexpr const char* kHeroCard = "shop_hero_card";
void RegisterAll();
// "chest_common", "chest_rare", "chest_epic".
std::string Chest(ChestId id);
}  // namespace ShopIcons
