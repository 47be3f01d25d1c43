#pragma once
// The stage loop: owns the stage counter and turns it into waves of enemies.
// Every stage is one wave; every 10th is a boss fight against a countdown; a
// lost boss fight goes on 4 stages lower with the same pack; a new random
// pack (with its backdrop) comes at stages 21, 41, 61, ... on the winning
// path. It also keeps the time played, reports the stage analytics and saves
// stage, gold and time played after every wave.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/core/object.h"
#include "game/battle/level/background_so.h"
#include "game/battle/level/level_links.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"

class BackgroundControl;

// The rules of the stage loop's waves and spawn points.
namespace StageRules {
// Every 10th stage is a boss fight.
inline constexpr int kBossEvery = 10;
// A new pack comes after every 20 stages won (at 21, 41, 61, ...).
inline constexpr int kNewPackEvery = 20;
// The field's enemy points; a wave fills them by index.
inline constexpr int kEnemyPoints = 5;
// From this stage a wave also fills points 4 and 3 (point 3 with an idle or
// a walking kind, even odds); from kFlyerFrom a flyer takes point 2.
inline constexpr int kFullWaveFrom = 11;
inline constexpr int kFlyerFrom = 6;
inline constexpr int kPointThreeRoll = 2000;
inline constexpr int kPointThreeIdleBelow = 1000;
// Enemies appear this far right of their point and walk in; a flyer's
// x is stretched further out.
inline constexpr float kSpawnDistance = 2;
inline constexpr float kFlyerSpawnStretch = 1.5f;
// A lost boss fight sets the stage this far back before the next wave adds
// one (so the loop goes on 4 stages lower).
inline constexpr int kLostBossStepBack = 5;
// PASS_LEVEL counts stages in steps of 5 once the loop is more than 4
// ahead of the achievement.
inline constexpr int kPassLevelStep = 5;
}  // namespace StageRules

class LevelManager : public Singleton<LevelManager> {
 public:
  // Editor data: every enemy pack of the game (their order gives the pack
  // indexes) and the base length of a boss fight.
  // Asset keys of the enemy packs.
  std::vector<std::string> packs;
  int packNameCurrent = 0;
  // The pack in use: its enemy lists are the current wave's kinds.
  LevelPack enemyWaveCurrent;
  // Null from the request of a new pack until it has loaded.
  std::shared_ptr<const BackgroundSO> backgroundCurrent;
  std::array<lb::Vec2, StageRules::kEnemyPoints> posEnemyStart{};
  int stageCurrent = 0;
  bool canNextStage = false;
  bool IsBossWave = false;
  float timeplayed = 0;
  float timeOnStage = 0;
  float timeBossFightDefault = 30;
  std::vector<int> packRandomList;
  // The backdrop that shows each new pack's theme; set by the builder.
  lb::Ref<BackgroundControl> background;
  LevelLinks links;

  // Runs after the other managers' creation steps.
  static constexpr int kExecutionOrder = 100;
  int ExecutionOrder() const override { return kExecutionOrder; }

  lb::Routine NextWave(bool isSendEvent);
  void SetCanNextStage();
  void SetNextStageImmediately();
  void ResetStage(int toStage);
  void SendEventPlayOnStage(bool isWin);
  void IncreasePrestige();
  void ResetTimePlayed() { timeplayed = 0; }
  lb::Routine SetNextToStageCustom(int level);
  int GetStage() const { return stageCurrent; }
  // Whether an enemy of the wave still stands (a boss fight is lost then).
  bool HaveEnemy() const;

  // Writes stage, gold and time played into the level record and saves it
  // (the wallet's progress save runs through this while the loop exists).
  static void SavingDataProgress();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void CheckStartStage();
  void InitPackRandom();
  int RandomNextPack();
  void RandomNewPack();
  void LoadPackFromBag(int triesLeft);
  // A failed load: the pack in use goes on, or at start-up the next pack of
  // the bag is tried (at most once per pack).
  void PackNotLoaded(const std::string& key, int triesLeft);
  lb::Routine AffterAwake();
  lb::Routine NextEnemyPack();
  void SpawnWave();
  void RandomEnemyByType(WaveRole role, int count, int i);
  void IncreaseStage();
  void SavingMaxStage();
  void UpdateArchievement(int levelPass);
  void NextToStage(int level);
  void OnNextStageAction(const bool& isSendEvent);
  lb::Vec2 EnemyPos(int index) const;
  bool IsBackgroundReady() const { return backgroundCurrent != nullptr; }
  bool startedAwake_ = false;
  // Added when created, dropped when hidden (a later show does not add it
  // again).
  Subscription nextStageListener_;
  // The backdrop of the last pack that loaded.
  std::shared_ptr<const BackgroundSO> backgroundInUse_;
};
