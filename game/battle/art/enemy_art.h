#pragma once
// Enemy kinds of every pack theme as procedural skeletons. They face left
// (towards the heroes): the root is mirrored, so a kind's own local x runs
// towards the heroes. A normal kind is about 0.8 world units tall; a boss is
// built twice the size with a thicker outline.
//
// Every kind has the fighter clips "idle", "run", "active", "active2",
// "skill" and "dead" ("active", "active2" and "skill" carry a "shoot" event
// at the moment the shot leaves) and the bones "head", "body" and
// "weaponPos".
#include <cstdint>
#include <memory>

#include "engine/anim/skeleton_data.h"
#include "game/battle/art/battle_art.h"

namespace EnemyArt {

// A kind's part in a wave, numbered like the wave roles, plus the boss.
enum class EnemyRole : int32_t { IDLE = 0, FLY = 1, MOVE = 2, BOSS = 3 };
inline constexpr EnemyRole kRoles[] = {EnemyRole::IDLE, EnemyRole::FLY, EnemyRole::MOVE, EnemyRole::BOSS};

inline constexpr float kBossScale = 2.0f;
// Colour schemes per kind, so a pack can field several kinds of one role.
inline constexpr int kVariants = 3;

struct EnemyLook {
  BattleArt::PackTheme theme = BattleArt::PackTheme::NORMAL;
  EnemyRole role = EnemyRole::MOVE;
  int variant = 0;  // 0..kVariants-1 (taken modulo)
};

// Throws std::invalid_argument for a theme or role that does not exist.
std::shared_ptr<const lb::SkeletonData> Build(EnemyLook look);
// The kind's name ("slime", "mummy", ...), also the skeleton's name stem.
const char* KindName(EnemyLook look);

}  // namespace EnemyArt
