#pragma once
#include "game/heroes/hero_tab_builder.h"
#include "game/offers/offline/offline_reward_builder.h"
#include "game/scenes/battle_composition.h"

class DailyLoginEvent;

namespace GameScenes {
struct OffersRefs {
  DailyLoginEvent* dailyLogin = nullptr;
  OfflineRewardRefs offline;
};

// The daily login's openers (the top bar's button, the locked Zeus notices
// of the hero tab) and the offline reward's questions to the stage loop.
void BindOffers(const OffersRefs& offers, const BattleRefs& battle, const HeroTabRefs& heroTab);
}  // namespace GameScenes
