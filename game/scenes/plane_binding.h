#pragma once
#include "game/battle/plane/plane_builder.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/mystery/mystery_builder.h"
#include "game/scenes/battle_composition.h"

class TutorialNew;

namespace GameScenes {
// The plane and its boxes with the mystery offers and the merchant's
// first-aid booster; the first-aid factor for the enemies and the top bar,
// and the boss timer's first-aid plane.
// The tutorial (null: none) answers whether its fly box is on the way.
void BindPlane(const PlaneRefs& plane, const MysteryRefs& mystery, const BattleRefs& battle, MerchantManager& merchant,
               TutorialNew* tutorial);
}  // namespace GameScenes
