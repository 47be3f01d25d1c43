#pragma once
// Binds the links of the battle field: the enemies, the stage loop, the boss
// timer, the top bar and the pickups, to the fighters' side, the wallet and
// the goals of the main scene.
#include "game/battle/hud/coin.h"

class LevelManager;
class TopUIControl;
class TimerBossControl;

namespace GameScenes {

struct BattleRefs;

// The pickups credit the wallet of the running scene.
CoinLinks BattlePickupLinks();

// The stage loop and the top bar with its boss timer, on each other.
void BindStageLoopToTopBar(LevelManager& level, TopUIControl& bar, TimerBossControl& timer);

// Every link of the battle field, once the battle's objects are built.
void BindBattleField(const BattleRefs& refs);

}  // namespace GameScenes
