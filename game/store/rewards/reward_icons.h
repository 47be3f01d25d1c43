#pragma once
// The reward icons' sprites: the three chests, the hero cards and a bordered
// frame around every kind's transparent icon. The frames are drawn around the
// icons other parts register (currencies, boosters, hero portraits), so those
// are registered first.
#include <string>

#include "game/core/wallet/item_rewarded.h"

namespace RewardIcons {
// The transparent icon a kind is drawn with; "" for none.
std::string TransparentOf(ItemType type);
// The bordered icon of a kind: "reward_<kind name, lower-cased>".
std::string BorderedOf(ItemType type);
// Registers the chests, the cards and every bordered icon whose transparent
// icon is registered; a missing one is logged and left out.
void RegisterAll();
}  // namespace RewardIcons
