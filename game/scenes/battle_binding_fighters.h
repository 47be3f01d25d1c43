#pragma once
// Binds what the fighters ask of the rest of the game: the roster's links
// (the hero tab aside, which the heroes tab binds), the dragon's links
// handed to it when the roster makes it, and the skill buttons' part of
// the roster.
#include "game/scenes/battle_composition.h"

namespace GameScenes {

void BindBattleFighters(const BattleRefs& battle);

}  // namespace GameScenes
