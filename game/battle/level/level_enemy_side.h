#pragma once
// What the stage loop and the boss timer use of their neighbours, kept
// behind one narrow seam: the enemy registry and pool (points, clear, spawn
// a kind), the pack assets, and the goals and tap counter it reports to. The
// game's side is installed by default; tests put a small fake in its place.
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
// the side when a kind of it is spawned.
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

class LevelEnemySide {
 public:
  virtual ~LevelEnemySide() = default;

  virtual bool HaveEnemy() = 0;
  virtual void ClearEnemy() = 0;
  // The enemy points of the field (entry i of the registry's enemyPos).
  virtual lb::Vec2 EnemyPos(int index) = 0;
  // Starts loading the pack of that key; `done` runs on a later frame (an
  // empty pack when it could not be loaded). Throws when the load cannot
  // start.
  virtual void LoadPack(const std::string& key, std::function<void(std::optional<LevelPack>)> done) = 0;
  // Takes an enemy from the pool at `spawnPos`, gives it kind `kindIndex` of
  // the role's list and its idle target; returns what the loop needs of it.
  virtual SpawnedEnemy SpawnEnemy(const LevelPack& pack, WaveRole role, int kindIndex, lb::Vec2 spawnPos,
                                  lb::Vec2 idleTarget) = 0;
  // Takes an enemy at `spawnPos`, gives it boss kind `kindIndex`, moves it
  // to the boss's own start point and sets its own idle point.
  virtual SpawnedEnemy SpawnBoss(const LevelPack& pack, int kindIndex, lb::Vec2 spawnPos) = 0;

  // Goals and the tap counter.
  virtual void ReportBossWave() {}
  // The PASS_LEVEL achievement's progress at its top tier; none while the
  // achievement record is not loaded.
  virtual std::optional<int> PassLevelProgress() { return std::nullopt; }
  virtual bool PassLevelAllComplete() { return false; }
  virtual void PassLevelUpdate(int levelPass) {}
  virtual int TapOnStage() { return 0; }

  // The side in use: the installed one, else the game's own.
  static LevelEnemySide& Current();
  // Replaces the side (nullptr goes back to the game's own). Not owned.
  static void Install(LevelEnemySide* side);
};
