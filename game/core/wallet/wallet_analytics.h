#pragma once
// The one place the wallet and its energy record report balances as
// analytics user properties (blueGems, greenGems, slotEnergy), through the
// game's analytics wrapper; nothing is sent while the scene has none.
#include "game/core/services/analytics_services.h"

void SetWalletUserProperty(UserProperty key, int value);
