#pragma once
// The enemy packs as the stage loop's links hand them over: loading a pack
// asset into a LevelPack, and finding the kinds a wave spawns in it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "game/battle/enemies/enemy_data.h"
#include "game/battle/level/level_links.h"

namespace LevelPacks {
// Starts loading the pack of `key`; `done` gets the pack, or nothing when it
// could not be loaded.
void Load(lb::Assets& assets, const std::string& key, std::function<void(std::optional<LevelPack>)> done);
// Kind `index` of the role's list; throws outside the list or without a pack.
const std::shared_ptr<const EnemyData>& Kind(const LevelPack& pack, WaveRole role, int index);
const std::shared_ptr<const BossData>& Boss(const LevelPack& pack, int index);
}  // namespace LevelPacks
