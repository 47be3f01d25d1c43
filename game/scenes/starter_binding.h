#pragma once
#include "game/scenes/battle_composition.h"
#include "game/scenes/offers_binding.h"
#include "game/store/starter/starter_pack_builder.h"

class ScrollFunctionPanel;

namespace GameScenes {
// The starter-pack offer's questions to the stage loop and the offline
// reward, and the starter-pack shortcut of the top bar's side panel (shown
// while the offer is available, opening it).
void BindStarterPack(const StarterPackRefs& starter, const BattleRefs& battle, const OffersRefs& offers);
}  // namespace GameScenes
