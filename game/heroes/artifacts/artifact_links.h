#pragma once
// What the artifact tab and the prestige popup ask of the stage loop: the
// current stage and the time the run has lasted. The scene composition
// binds them; unbound, they read the saved level record, so the screens run
// in test scenes without a stage loop.
#include <functional>

struct ArtifactLinks {
  // LevelManager::stageCurrent.
  std::function<int()> stageCurrent;
  // LevelManager::timeplayed, in seconds.
  std::function<float()> timePlayed;

  int StageNow() const;
  float TimePlayed() const;
};
