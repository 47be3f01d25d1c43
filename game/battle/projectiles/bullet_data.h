#pragma once
// Projectile kinds as data: the path, speed, lifetime and hit count of each
// kind, and for an enemy kind's projectile its look and hit circle. All
// kinds live in one data file, keyed by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/math.h"
#include "game/core/pools/pool_name.h"

enum class BallisticType : int { LINE = 0, BEZIER_2 = 1, BEZIER_3 = 2, SPIRAL = 3, TWISTED = 4 };

inline constexpr auto kBallisticTypeNames = lb::MakeEnumNames<BallisticType>({
    {"LINE", BallisticType::LINE},
    {"BEZIER_2", BallisticType::BEZIER_2},
    {"BEZIER_3", BallisticType::BEZIER_3},
    {"SPIRAL", BallisticType::SPIRAL},
    {"TWISTED", BallisticType::TWISTED},
});
static_assert(kBallisticTypeNames.NamesEachOnce(BallisticType::LINE, BallisticType::TWISTED));

struct ColliderCircle {
  lb::Vec2 offset{};
  float radius = 0;
};

class BulletDataAsset {
 public:
  virtual ~BulletDataAsset() = default;

  std::string key;  // the kind's name in the data file
  PoolName bulletName = PoolName::NULL_;
  BallisticType ballistic = BallisticType::LINE;
  float hDiff = 1;
  float speed = 1;
  float timelife = 1;
  int counterColl = 1;
  bool rotateByDirect = false;

  PoolName GetName() const { return bulletName; }
  BallisticType GetBallisticType() const { return ballistic; }
  float GetSpeed() const { return speed; }
  float GetTimeLife() const { return timelife; }
  int GetCounterColl() const { return counterColl; }
  bool IsRotateByDirect() const { return rotateByDirect; }
  float GetHDiff() const { return hDiff; }

  // Sprite name; "" in the base.
  virtual std::string GetSpriteEnemyBullet() const { return {}; }
  virtual ColliderCircle GetColliderEnemyBullet() const { return {}; }
  virtual lb::Vec2 GetScale() const { return {0, 0}; }
  virtual std::string GetSkeletonBullet() const { return {}; }
};

// The projectile of an enemy kind: adds its look.
class BulletEnemySO : public BulletDataAsset {
 public:
  std::string bulletSprite;
  std::string bulletSkeleton;  // carried, not read by the battle
  lb::Vec2 size{1, 1};
  lb::Vec2 offsetCollider{};
  float radiusCollider = 0.1f;

  std::string GetSpriteEnemyBullet() const override { return bulletSprite; }
  ColliderCircle GetColliderEnemyBullet() const override { return {offsetCollider, radiusCollider}; }
  lb::Vec2 GetScale() const override { return size; }
  std::string GetSkeletonBullet() const override { return bulletSkeleton; }

  // An authoring aid: writes the four look fields.
  void SavingBulletEnemyData(lb::Vec2 offsetColl, float radius, std::string sprite, lb::Vec2 scale);
};

// Every projectile kind of the data file "projectiles/bullets.json".
class BulletCatalog {
 public:
  static constexpr const char* kFile = "projectiles/bullets.json";
  static constexpr const char* kKey = "projectiles/bullets";

  std::map<std::string, std::shared_ptr<const BulletDataAsset>> kinds;

  static BulletCatalog Load(const lb::DataNode& root);
  // Registers the file with the asset service. Enemy packs name their
  // projectiles, so this is registered before them.
  static void Register(lb::Assets& assets);

  // The kind of that name, or nullptr.
  std::shared_ptr<const BulletDataAsset> Find(const std::string& name) const;
  std::shared_ptr<const BulletEnemySO> FindEnemy(const std::string& name) const;

  // The catalogue read last (packs resolve their projectile names in it
  // while they load); empty before the first load.
  static const BulletCatalog& Current();
};

namespace DataRead {
lb::Vec2 Vec(const lb::DataNode& n);
lb::Vec2 VecOr(const lb::DataNode& parent, std::string_view key, lb::Vec2 fallback);
}  // namespace DataRead
