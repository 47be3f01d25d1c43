#include "game/goals/goals_common.h"

#include "engine/core/engine.h"
#include "engine/platform/analytics.h"
#include "game/core/audio/sound_manager.h"

namespace goals_detail {

void PlayClaimSound() {
  if (lb::Ref<SoundManager> sound = SoundManager::Instance(); !sound.IsEmpty()) sound->PlayOnShot(Sound::GEM_CLAIM);
}

void SendGemCashFlow(const std::string& sourceId, int value) {
  lb::Engine* engine = lb::Engine::TryCurrent();
  lb::Analytics* analytics = engine ? engine->TryService<lb::Analytics>() : nullptr;
  if (!analytics) return;
  analytics->LogEvent("e_inGameCashflow", {{"sourceID", sourceId},
                                           {"currency", std::string("gem")},
                                           {"value", int64_t{value}},
                                           {"type", std::string("Earn")}});
}

}  // namespace goals_detail
