/*
 * Both helpers look up their scene singleton on each call and do nothing when it is absent, so a
 * claim goes through without sound or analytics.
 */
#include "game/goals/goals_common.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/services/analytics_services.h"

namespace goals_detail {

void PlayClaimSound() {
  if (lb::Ref<SoundManager> sound = SoundManager::Instance(); !sound.IsEmpty()) sound->PlayOnShot(Sound::GEM_CLAIM);
}

void SendGemCashFlow(const std::string& sourceId, int value) {
  if (lb::Ref<AnalyticsServices> analytics = AnalyticsServices::Instance(); !analytics.IsEmpty())
    analytics->SendEventInGameCashFlow(sourceId, Currency::GEM, value, TypeUsed::Earn);
}

}  // namespace goals_detail
