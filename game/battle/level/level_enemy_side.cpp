/*
 * Connects the stage loop to the enemy registry, pool, pack assets and goals through
 * GameEnemySide. LoadPack fetches a pack and Describe reduces it to counts and backdrops, keeping
 * the asset itself in data. The spawn methods get it back through PackOf, pick a kind by index and
 * set up a pooled Enemy. The goal and tap methods fall back to a neutral result when their manager
 * or record is absent. Current returns the installed side, or a game side created on first use.
 */
#include "game/battle/level/level_enemy_side.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/battle/enemies/enemy_data.h"
#include "game/battle/weapon/tap_tap_script.h"
#include "game/core/pools/pool_manager.h"
#include "game/goals/archiment_data.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"

namespace {
// The cast is unchecked, so data must hold an EnemyPackSO, as Describe stores it. The returned
// reference is good only while the asset is held, normally by pack.data.
const EnemyPackSO& PackOf(const LevelPack& pack) {
  if (!pack.data) throw std::logic_error("no enemy pack loaded");
  return *std::static_pointer_cast<const EnemyPackSO>(pack.data);
}

LevelPack Describe(std::shared_ptr<const EnemyPackSO> so) {
  LevelPack p;
  p.packName = static_cast<int>(so->packName);
  for (const auto& ref : so->backgrounds) {
    // A missing backdrop is logged and left out, so backgrounds can be shorter than the asset's
    // list, or empty.
    if (auto bg = BackgroundSO::Find(ref.key)) p.backgrounds.push_back(bg);
    else lb::Log::Error("enemy pack '" + so->key + "' names a missing backdrop '" + ref.key + "'");
  }
  p.flyCount = static_cast<int>(so->enemyWave.flyEnemies.size());
  p.moveCount = static_cast<int>(so->enemyWave.moveEnemies.size());
  p.idleCount = static_cast<int>(so->enemyWave.idleEnemies.size());
  p.bossCount = static_cast<int>(so->enemyWave.boss.size());
  // Moved last, because the counts above still read through so.
  p.data = std::move(so);
  return p;
}

Enemy& PopEnemy(lb::Vec2 pos) {
  Enemy* e = PoolManager::Instance()->PopPoolWithComponent<Enemy>(PoolName::ENEMY_ARCHETYPE, pos, 0);
  if (!e) throw lb::MissingObjectError("the enemy pool's template has no Enemy");
  return *e;
}

// The game's own enemy side: the registry, the pool and the pack assets.
class GameEnemySide : public LevelEnemySide {
 public:
  bool HaveEnemy() override {
    lb::Ref<EnemyManager> m = EnemyManager::Instance();
    return m && m->HaveEnemy();
  }
  void ClearEnemy() override {
    if (lb::Ref<EnemyManager> m = EnemyManager::Instance()) m->ClearEnemy();
  }
  lb::Vec2 EnemyPos(int index) override { return EnemyManager::Instance()->GetEnemyPosByIndex(index); }

  void LoadPack(const std::string& key, std::function<void(std::optional<LevelPack>)> done) override {
    lb::Assets& assets = lb::Engine::Current().Service<lb::Assets>();
    assets.LoadAsync(lb::AssetRef<EnemyPackSO>(key), [done](std::shared_ptr<const EnemyPackSO> so) {
      if (!so) {
        done(std::nullopt);
        return;
      }
      // Comes before the callback, so the skeletons are cached before the loop can spawn from this
      // pack.
      so->CacheSkeletonAssets();
      done(Describe(std::move(so)));
    });
  }

  SpawnedEnemy SpawnEnemy(const LevelPack& pack, WaveRole role, int kindIndex, lb::Vec2 spawnPos,
                          lb::Vec2 idleTarget) override {
    const EnemyWave& wave = PackOf(pack).enemyWave;
    const auto& kinds = role == WaveRole::FLY    ? wave.flyEnemies
                        : role == WaveRole::MOVE ? wave.moveEnemies
                                                 : wave.idleEnemies;
    // Looked up before PopEnemy, so an index out of range throws without taking an enemy from the
    // pool.
    const std::shared_ptr<const EnemyData>& kind = kinds.at(kindIndex);
    Enemy& e = PopEnemy(spawnPos);
    e.SetEnemyData(kind);
    e.idleTarget = idleTarget;
    // The flyer flag follows the kind's move type, not the role: a flying kind listed among the
    // movers is still reported as a flyer. Health is read only once the kind is set.
    return {lb::Ref<lb::SceneObject>(&e.Owner()), e.GetHealthBase(), kind->enemyMoveType == EnemyMoveType::FLY};
  }

  SpawnedEnemy SpawnBoss(const LevelPack& pack, int kindIndex, lb::Vec2 spawnPos) override {
    const std::shared_ptr<const BossData>& kind = PackOf(pack).enemyWave.boss.at(kindIndex);
    Enemy& e = PopEnemy(spawnPos);
    e.SetEnemyData(kind);
    e.Owner().SetPosition(kind->GetStartPos());
    e.idleTarget = kind->GetIdleTargetPos();
    return {lb::Ref<lb::SceneObject>(&e.Owner()), e.GetHealthBase(), false};
  }

  void ReportBossWave() override {
    if (lb::Ref<QuestManager> q = QuestManager::Instance()) q->UpdateQuest(QuestId::KILL_5_BOSS, 1);
  }
  std::optional<int> PassLevelProgress() override {
    if (!ArchimentStorage::IsLoaded()) return std::nullopt;
    return ArchimentStorage::archimentUserDataRuntime()
        ->GetAllLevelByIdAndLevel(ArchimentType::PASS_LEVEL, ArchimentLevel::max)
        .progress;
  }
  bool PassLevelAllComplete() override {
    lb::Ref<ArchimentManager> a = ArchimentManager::Instance();
    // Without a manager the achievement counts as complete, so a caller that checks this first
    // sends no progress; the base class answers false instead.
    return !a || a->IsAllTierFinished(ArchimentType::PASS_LEVEL);
  }
  void PassLevelUpdate(int levelPass) override {
    if (lb::Ref<ArchimentManager> a = ArchimentManager::Instance())
      a->UpdateArchiment(ArchimentType::PASS_LEVEL, ArchimentLevel::all, levelPass);
  }
  int TapOnStage() override {
    lb::Engine* engine = lb::Engine::TryCurrent();
    TapTapScript* tap = engine ? engine->Scenes().FindComponent<TapTapScript>() : nullptr;
    return tap ? tap->tapOnStage : 0;
  }
};


// The function-local static is initialised on first use, so the pointer does not depend on the
// order in which globals are set up.
LevelEnemySide*& Installed() {
  static LevelEnemySide* side = nullptr;
  return side;
}
}  // namespace

LevelEnemySide& LevelEnemySide::Current() {
  static GameEnemySide game;
  return Installed() ? *Installed() : game;
}

void LevelEnemySide::Install(LevelEnemySide* side) { Installed() = side; }
