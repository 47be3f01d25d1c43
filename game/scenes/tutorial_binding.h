#pragma once
#include "game/battle/plane/plane_links.h"
#include "game/goals/tutorial/tutorial_seams.h"
#include "game/offers/mystery/mystery_links.h"
#include "game/scenes/battle_composition.h"
#include "game/scenes/offers_binding.h"

struct TabsRefs;
class OpenChestPopupNew;
class StarterMilestone;
class TutorialNew;

namespace GameScenes {
// The tutorial's data, the offers it waits for, the panels it closes, the
// stage and prestige count it opens heads at, the back key and the
// managers it waits for; and the offline reward's wait for it. Without
// the tutorial's data asset the runner stays off.
void BindTutorial(TutorialNew& tutorial, const BattleRefs& battle, const TabsRefs& tabs, const OffersRefs& offers);
// The runner's peers: its code conditions, the live objects its pointer
// lands on, the quest panel it hands quests to and that reports back, and
// the chest-opening popup whose close finishes head 11's first sequence.
void BindTutorialPeers(TutorialNew& tutorial, TutorialConditionHooks conditions, StarterMilestone& panel,
                       OpenChestPopupNew& chest);
// The plane's and the mystery offers' questions to the tutorial: whether it
// runs and whether the next box is its fixed-reward box. Null: none runs.
void BindTutorialPlane(PlaneLinks& links, TutorialNew* tutorial);
void BindTutorialMystery(MysteryLinks& links, TutorialNew* tutorial);
}  // namespace GameScenes
