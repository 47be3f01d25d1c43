/*
 * Sends a balance to analytics, or drops it without a service.
 */
#include "game/core/wallet/wallet_analytics.h"

void SetWalletUserProperty(UserProperty key, int value) {
  if (lb::Ref<AnalyticsServices> analytics = AnalyticsServices::Instance(); !analytics.IsEmpty())
    analytics->SetUserProperty(key, value);
}
