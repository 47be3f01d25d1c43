#include "game/core/wallet/wallet_analytics.h"

#include "engine/core/engine.h"
#include "engine/platform/analytics.h"

void SetWalletUserProperty(const std::string& name, int value) {
  if (lb::Engine* engine = lb::Engine::TryCurrent())
    engine->Service<lb::Analytics>().SetUserProperty(name, std::to_string(value));
}
