/*
 * Turns a loaded pack asset into the plain LevelPack that the stage loop holds, and finds enemy
 * and boss kinds in it again. Load copies the list sizes into counts and keeps the asset itself in
 * the untyped data field; Kind and Boss cast that field back, so they need a pack that Load has
 * delivered.
 */
#include "game/battle/level/level_packs.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace {
const EnemyPackSO& PackOf(const LevelPack& pack) {
  if (!pack.data) throw std::logic_error("no enemy pack loaded");
  // The cast is unchecked, so data must hold an EnemyPackSO. The reference stays valid only as
  // long as something still owns that asset.
  return *std::static_pointer_cast<const EnemyPackSO>(pack.data);
}

LevelPack Describe(std::shared_ptr<const EnemyPackSO> so) {
  LevelPack p;
  p.packName = static_cast<int>(so->packName);
  for (const auto& ref : so->backgrounds) {
    if (auto bg = BackgroundSO::Find(ref.key)) p.backgrounds.push_back(bg);
    else lb::Log::Error("enemy pack '" + so->key + "' names a missing backdrop '" + ref.key + "'");
  }
  p.flyCount = static_cast<int>(so->enemyWave.flyEnemies.size());
  p.moveCount = static_cast<int>(so->enemyWave.moveEnemies.size());
  p.idleCount = static_cast<int>(so->enemyWave.idleEnemies.size());
  p.bossCount = static_cast<int>(so->enemyWave.boss.size());
  // Moved last, because the counts above still read through the pointer.
  p.data = std::move(so);
  return p;
}
}  // namespace

namespace LevelPacks {

void Load(lb::Assets& assets, const std::string& key, std::function<void(std::optional<LevelPack>)> done) {
  assets.LoadAsync(lb::AssetRef<EnemyPackSO>(key), [done](std::shared_ptr<const EnemyPackSO> so) {
    if (!so) {
      done(std::nullopt);
      return;
    }
    so->CacheSkeletonAssets();
    done(Describe(std::move(so)));
  });
}

const std::shared_ptr<const EnemyData>& Kind(const LevelPack& pack, WaveRole role, int index) {
  const EnemyWave& wave = PackOf(pack).enemyWave;
  const auto& kinds = role == WaveRole::FLY    ? wave.flyEnemies
                      : role == WaveRole::MOVE ? wave.moveEnemies
                                               : wave.idleEnemies;
  return kinds.at(index);
}

const std::shared_ptr<const BossData>& Boss(const LevelPack& pack, int index) {
  return PackOf(pack).enemyWave.boss.at(index);
}

}  // namespace LevelPacks
