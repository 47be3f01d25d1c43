#pragma once
#include "game/battle/plane/plane_links.h"
#include "game/offers/mystery/mystery_links.h"
#include "game/scenes/battle_composition.h"
#include "game/scenes/offers_binding.h"

struct TabsRefs;
class TutorialNew;

namespace GameScenes {
// The tutorial's data, the offers it waits for, the panels it closes, the
// stage and prestige count it opens heads at, the back key and the
// managers it waits for; and the offline reward's wait for it. Without
// the tutorial's data asset the runner stays off.
void BindTutorial(TutorialNew& tutorial, const BattleRefs& battle, const TabsRefs& tabs, const OffersRefs& offers);
// The plane's and the mystery offers' questions to the tutorial: whether it
// runs and whether the next box is its fixed-reward box. Null: none runs.
void BindTutorialPlane(PlaneLinks& links, TutorialNew* tutorial);
void BindTutorialMystery(MysteryLinks& links, TutorialNew* tutorial);
}  // namespace GameScenes
