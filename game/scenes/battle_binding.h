#pragma once
// Binds every link of the battle: the field (the enemies, the stage loop, the
// boss timer, the top bar and the pickups) and the fighters (the roster's
// links, the dragon's links handed to it when the roster makes it, and the
// skill buttons' part of the roster), to each other, the wallet, the popups
// and the goals of the main scene. The hero tab's side of the roster is bound
// with the heroes tab.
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
// Every link of the fighters, after the field's.
void BindBattleFighters(const BattleRefs& battle);

}  // namespace GameScenes
