#pragma once
// The starter-quest panel bound to the battle: the stage loop, the dragon,
// the archer and the enemies' gold. The runner binds the panel's report of
// a claimed quest itself when it is composed.
#include "game/scenes/battle_composition.h"

class StarterMilestone;

namespace GameScenes {

void BindStarterMilestone(StarterMilestone& panel, const BattleRefs& battle);

}  // namespace GameScenes
