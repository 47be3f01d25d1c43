#pragma once
// The one place the wallet and its energy record report balances as
// analytics user properties ("blueGems", "greenGems", "slotEnergy"): the
// property named by its key, the value in decimal. Sent straight to the
// engine's analytics service; the game's analytics wrapper takes this over
// when it exists.
#include <string>

void SetWalletUserProperty(const std::string& name, int value);
