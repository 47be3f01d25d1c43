#pragma once
// Scene 3, the intro, as an editor would place it: the battle camera and
// backdrop, the battlefield layout, the intro manager with its hero entries
// and boss, the start prompt and the egg screen. The game's data must be
// prepared first (the scene composition does it).
#include "engine/core/scene.h"

// Object paths the tests and tools press.
namespace IntroScenePaths {
inline constexpr const char* kStartPrompt = "IntroCanvas/TapObj";
inline constexpr const char* kEggScreen = "IntroCanvas/EggScreen";
inline constexpr const char* kTapOverlay = "IntroCanvas/EggScreen/TapOverlay";
inline constexpr const char* kEgg = "IntroCanvas/EggScreen/Egg";
}  // namespace IntroScenePaths

void BuildIntroScene(lb::Scene& scene);
