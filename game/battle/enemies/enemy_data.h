#pragma once
// The enemy side as data: one kind of enemy (EnemyData), a boss kind
// (BossData), and a themed pack of kinds with its backdrops (EnemyPackSO).
// Packs live one per file under "enemies/packs"; each file holds its own
// kinds, its wave lists name kinds of the same file, and kinds name their
// projectile in "projectiles/bullets.json". Every name is checked at load.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/math.h"
#include "game/battle/projectiles/bullet_data.h"

class BackgroundSO;

// The wave role of a kind.
enum class EnemyMoveType : int { IDLE = 0, FLY = 1, MOVE = 2 };

// A pack's theme. NULL_ is the value the game names NULL.
enum class PACK_NAME : int {
  NULL_ = 0,
  NORMAL = 1,
  EGYPT = 2,
  PIRATE = 3,
  CHESS = 4,
  MARVAL = 5,
  PREHISTORIC = 6,
  ALIEN = 7,
  POOL_PARTY = 8,
};

inline constexpr auto kEnemyMoveTypeNames = lb::MakeEnumNames<EnemyMoveType>({
    {"IDLE", EnemyMoveType::IDLE},
    {"FLY", EnemyMoveType::FLY},
    {"MOVE", EnemyMoveType::MOVE},
});
static_assert(kEnemyMoveTypeNames.NamesEachOnce(EnemyMoveType::IDLE, EnemyMoveType::MOVE));
inline constexpr auto kPackNameNames = lb::MakeEnumNames<PACK_NAME>({
    {"NULL", PACK_NAME::NULL_},
    {"NORMAL", PACK_NAME::NORMAL},
    {"EGYPT", PACK_NAME::EGYPT},
    {"PIRATE", PACK_NAME::PIRATE},
    {"CHESS", PACK_NAME::CHESS},
    {"MARVAL", PACK_NAME::MARVAL},
    {"PREHISTORIC", PACK_NAME::PREHISTORIC},
    {"ALIEN", PACK_NAME::ALIEN},
    {"POOL_PARTY", PACK_NAME::POOL_PARTY},
});
static_assert(kPackNameNames.NamesEachOnce(PACK_NAME::NULL_, PACK_NAME::POOL_PARTY));

inline std::string_view ToString(EnemyMoveType type) { return kEnemyMoveTypeNames.Name(type); }
inline std::string_view ToString(PACK_NAME name) { return kPackNameNames.Name(name); }

class EnemyData {
 public:
  virtual ~EnemyData() = default;

  std::string key;  // "<pack>/<kind>"
  std::shared_ptr<const BulletEnemySO> bulletData;  // may be empty
  EnemyMoveType enemyMoveType = EnemyMoveType::MOVE;
  float speedMove = 1;
  float timeAttackCooldown = 2;
  float timeAttackDelay = 0.1f;
  int coinHolding = 1;
  std::shared_ptr<const lb::SkeletonData> skeletonData;
  lb::Vec2 localScale{1, 1};
  lb::Vec2 offsetColliderData{0, 0.4f};
  lb::Vec2 sizeColliderData{0.5f, 0.8f};
  lb::Vec2 shadowSize{0, 0};        // the shadow's local position
  lb::Vec2 offsetShadow{0.6f, 0.2f};  // the shadow's local scale
  lb::Vec2 healthbarPosition{0, 1};
  lb::Vec2 healthbarScale{1, 1};
  // Where floating numbers start, above the health bar (local, as the bar).
  lb::Vec2 headPoint{0, 1.5f};
  // Which colour scheme of its theme and role the kind's skeleton uses.
  int lookVariant = 0;

  virtual bool IsBoss() const { return false; }
  virtual lb::Vec2 GetIdleTargetPos() const { return {0, 0}; }
  virtual lb::Vec2 GetStartPos() const { return {0, 0}; }

  lb::Vec2 GetLocalScale() const { return localScale; }
  float GetTimeAttackCooldown() const { return timeAttackCooldown; }
  int GetCoinHolding() const { return coinHolding; }
  EnemyMoveType GetEnemyMoveType() const { return enemyMoveType; }
  float GetSpeedMove() const { return speedMove; }
  const std::shared_ptr<const BulletEnemySO>& GetBulletData() const { return bulletData; }
  float GetTimeAttackDelay() const { return timeAttackDelay; }
  const std::shared_ptr<const lb::SkeletonData>& GetSkeletonData() const { return skeletonData; }
  lb::Vec2 GetHealthbarPosition() const { return healthbarPosition; }
  lb::Vec2 GetHealthbarScale() const { return healthbarScale; }

  struct Archetype {
    std::shared_ptr<const lb::SkeletonData> skeleton;
    lb::Vec2 offsetCollider;
    lb::Vec2 sizeCollider;
  };
  Archetype GetDataEnemyArchetype() const { return {skeletonData, offsetColliderData, sizeColliderData}; }
  // (shadow position, shadow scale).
  std::pair<lb::Vec2, lb::Vec2> GetShadowInfo() const { return {shadowSize, offsetShadow}; }
  // An authoring aid.
  void SetShape(std::shared_ptr<const lb::SkeletonData> skeleton, lb::Vec2 offsetColl, lb::Vec2 sizeColl,
                lb::Vec2 offShadow, lb::Vec2 sShadow);
};

class BossData : public EnemyData {
 public:
  lb::Vec2 _idleTarget{};  // world point where it stops
  lb::Vec2 _startPos{};    // world point where it enters

  bool IsBoss() const override { return true; }
  lb::Vec2 GetIdleTargetPos() const override { return _idleTarget; }
  lb::Vec2 GetStartPos() const override { return _startPos; }
};

struct EnemyWave {
  std::vector<std::shared_ptr<const EnemyData>> flyEnemies;
  std::vector<std::shared_ptr<const EnemyData>> moveEnemies;
  std::vector<std::shared_ptr<const EnemyData>> idleEnemies;
  std::vector<std::shared_ptr<const BossData>> boss;
};

class EnemyPackSO {
 public:
  static constexpr const char* kFolder = "enemies/packs";

  std::string key;  // "enemies/packs/<name>"
  PACK_NAME packName = PACK_NAME::NULL_;
  // Keys of the backdrops ("level/backgrounds/<theme>").
  std::vector<lb::AssetRef<BackgroundSO>> backgrounds;
  EnemyWave enemyWave;

  // Every kind's skeleton, in the order fly, move, idle, boss. The
  // skeletons are built when the pack loads, so nothing is left to warm.
  std::vector<std::shared_ptr<const lb::SkeletonData>> CacheSkeletonAssets() const;

  // Reads one pack file; bullet names resolve in BulletCatalog::Current().
  static EnemyPackSO Load(const lb::DataNode& root);
  // Registers the projectiles file and then the pack folder.
  static void Register(lb::Assets& assets);
};
