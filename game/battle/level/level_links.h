#pragma once
// What the stage loop asks of its neighbours: the enemy registry and pool
// (points, clear, spawn a kind), the pack assets, the top bar, and the goals
// and tap counter it reports to. LevelManager holds one set; the scene binds
// them. An unbound member answers neutrally where it is asked (no enemy, no
// spawn, a pack that could not be loaded), so the loop runs in small test
// scenes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/battle/level/background_so.h"
#include "game/core/balance/big_number.h"

// A loaded pack as the stage loop sees it: its theme, backdrops and how many
// kinds each wave role has. `data` is the pack asset itself, handed back to
// the spawner when a kind of it is spawned.
struct LevelPack {
  int packName = 0;
  std::vector<std::shared_ptr<const BackgroundSO>> backgrounds;
  int flyCount = 0, moveCount = 0, idleCount = 0, bossCount = 0;
  std::shared_ptr<const void> data;
};

enum class WaveRole { IDLE = 0, FLY = 1, MOVE = 2 };

struct SpawnedEnemy {
  lb::Ref<lb::SceneObject> object;
  BigNumber healthBase;
  bool isFly = false;  // the kind's own move type
};

struct LevelLinks {
  // ---- the enemy side ----
  std::function<bool()> haveEnemy;
  std::function<void()> clearEnemy;
  // The enemy points of the field (entry i of the registry's enemyPos).
  std::function<lb::Vec2(int index)> enemyPos;
  // Starts loading the pack of that key; `done` runs on a later frame (an
  // empty pack when it could not be loaded). May throw when the load cannot
  // start. Unbound, every pack fails to load.
  std::function<void(const std::string& key, std::function<void(std::optional<LevelPack>)> done)> loadPack;
  // Takes an enemy from the pool at `spawnPos`, gives it kind `kindIndex` of
  // the role's list and its idle target; returns what the loop needs of it.
  std::function<SpawnedEnemy(const LevelPack& pack, WaveRole role, int kindIndex, lb::Vec2 spawnPos,
                             lb::Vec2 idleTarget)>
      spawnEnemy;
  // Takes an enemy at `spawnPos`, gives it boss kind `kindIndex`, moves it
  // to the boss's own start point and sets its own idle point.
  std::function<SpawnedEnemy(const LevelPack& pack, int kindIndex, lb::Vec2 spawnPos)> spawnBoss;

  // ---- the top bar ----
  std::function<void()> stageBarReset;
  std::function<void(const BigNumber& health)> stageBarAddHealth;
  // The running first-aid kit lowers the new wave's bar.
  std::function<void()> stageBarFirstAid;
  // After each save of the progress record: the merchant stamps its own
  // record while a booster runs.
  std::function<void()> progressSaved;
  std::function<void(float seconds)> bossTimerStart;
  std::function<void()> bossTimerOff;
  std::function<void()> stageTextChanged;

  // ---- goals and the tap counter ----
  std::function<void()> reportBossWave;
  // The PASS_LEVEL achievement's progress at its top tier; none while the
  // achievement record is not loaded.
  std::function<std::optional<int>()> passLevelProgress;
  std::function<bool()> passLevelAllComplete;
  std::function<void(int levelPass)> passLevelUpdate;
  std::function<int()> tapOnStage;
};
