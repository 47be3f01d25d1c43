#pragma once
// The game's scenes by build index: 0 boot (the loader), 1 main, 2 the
// effect camera (loaded additively), 3 the intro.
#include "engine/core/scene.h"

namespace GameScenes {
constexpr int kBoot = 0;
constexpr int kMain = 1;
constexpr int kEffectCam = 2;
constexpr int kIntro = 3;

void BuildBootScene(lb::Scene& scene);
void BuildMainScene(lb::Scene& scene);

// Registers every scene the game has.
void Register(lb::SceneManager& scenes);
}  // namespace GameScenes
