#pragma once
#include "game/scenes/battle_composition.h"
#include "game/scenes/offers_binding.h"
#include "game/store/starter/starter_pack_builder.h"

class ScrollFunctionPanel;

namespace GameScenes {
// The starter-pack offer's questions to the stage loop and the offline
// reward, and the battle screen's side panel: its starter-pack shortcut
// (shown while the offer is available, opening it) and its daily-login one.
void BindStarterPack(const StarterPackRefs& starter, const BattleRefs& battle, const OffersRefs& offers,
                     ScrollFunctionPanel* sidePanel);
}  // namespace GameScenes
