#pragma once
// The battle screen's top bar as an editor would place it: the region y 0-170
// of the 1080 x 1920 canvas with the gold counter and icon, the stage text
// and its health bar, the boss countdown with the boss icon, and the
// daily-login and settings buttons, and the side panel of offers below its
// right end ("TopBar/ScrollFunctionPanel", hidden until first shown).
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/timer_boss_control.h"

struct TopBarRefs {
  lb::SceneObject* root = nullptr;
  TopUIControl* topUI = nullptr;
  TimerBossControl* timerBoss = nullptr;
  lb::Button* settingsButton = nullptr;
  lb::Button* dailyLoginButton = nullptr;
};

namespace TopBarBuilder {
// Builds "TopBar" under `canvas` (a camera-space canvas of the main UI).
TopBarRefs Build(lb::SceneObject* canvas);
}  // namespace TopBarBuilder
