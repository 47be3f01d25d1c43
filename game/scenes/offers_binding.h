#pragma once
#include "game/heroes/hero_tab_builder.h"
#include "game/offers/offline/offline_reward_builder.h"
#include "game/scenes/battle_composition.h"

class DailyLoginEvent;

class RewardPopupUI;
class ShopManager;

namespace GameScenes {
struct OffersRefs {
  DailyLoginEvent* dailyLogin = nullptr;
  OfflineRewardRefs offline;
};

// The daily login's openers (the top bar's button, the locked Zeus notices
// of the hero tab) and the offline reward's questions to the stage loop.
void BindOffers(const OffersRefs& offers, const BattleRefs& battle, const HeroTabRefs& heroTab);
// The offline reward's claim through the common reward popup, whose close
// ends the offline hold and then opens a held-back daily login.
void BindOfferRewards(const OffersRefs& offers, ShopManager& shop, RewardPopupUI& rewardPopup, TopUIControl* topBar);

}  // namespace GameScenes
