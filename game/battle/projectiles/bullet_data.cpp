/*
 * Reads the projectile kinds from the data file into a catalogue keyed by name and publishes it
 * for the whole program. Load builds a fresh catalogue entry by entry, then replaces the published
 * one, which Current hands out. The kinds are shared pointers, so copies of a catalogue refer to
 * the same kinds.
 */
#include "game/battle/projectiles/bullet_data.h"

#include "engine/core/engine.h"

void BulletEnemySO::SavingBulletEnemyData(lb::Vec2 offsetColl, float radius, std::string sprite, lb::Vec2 scale) {
  offsetCollider = offsetColl;
  radiusCollider = radius;
  bulletSprite = std::move(sprite);
  size = scale;
}

namespace DataRead {
lb::Vec2 Vec(const lb::DataNode& n) {
  auto xy = n.AsArray(2, 2);
  return {xy[0].AsFloat(), xy[1].AsFloat()};
}
lb::Vec2 VecOr(const lb::DataNode& parent, std::string_view key, lb::Vec2 fallback) {
  auto n = parent.Optional(key);
  return n ? Vec(*n) : fallback;
}
}  // namespace DataRead

namespace {
// Built on first use, so asking for the catalogue before a load gives an empty one.
BulletCatalog& Published() {
  static BulletCatalog catalog;
  return catalog;
}

void ReadCommon(const lb::DataNode& n, BulletDataAsset& b) {
  b.key = n.String("name");
  b.bulletName = n.Enum("pool", kPoolNameNames);
  if (b.bulletName == PoolName::NULL_) n["pool"].Fail("a projectile needs a pool");
  b.ballistic = n.Enum("ballistic", kBallisticTypeNames);
  // Bullet::ControlPoints divides by this value, so it must not be 0.
  b.hDiff = n.Float("hDiff", 0.01f);
  b.speed = n.Float("speed", 0.01f);
  b.timelife = n.Float("timelife", 0.01f);
  b.counterColl = n.IntOr("counterColl", 1, 1);
  b.rotateByDirect = n.BoolOr("rotateByDirect", false);
}
}  // namespace

BulletCatalog BulletCatalog::Load(const lb::DataNode& root) {
  BulletCatalog c;
  lb::UniqueIds ids;
  for (const lb::DataNode& n : root.Array("bullets", 1)) {
    std::shared_ptr<BulletDataAsset> kind;
    // The presence of "enemy" decides the type created, and with it whether FindEnemy can return
    // the kind.
    if (auto look = n.Optional("enemy")) {
      auto e = std::make_shared<BulletEnemySO>();
      e->bulletSprite = look->StringOr("sprite", "");
      e->bulletSkeleton = look->StringOr("skeleton", "");
      e->size = DataRead::VecOr(*look, "size", {1, 1});
      e->offsetCollider = DataRead::VecOr(*look, "offsetCollider", {0, 0});
      e->radiusCollider = look->Float("radiusCollider", 0.01f);
      kind = e;
    } else {
      kind = std::make_shared<BulletDataAsset>();
    }
    // Fills in the key, which the next two lines use.
    ReadCommon(n, *kind);
    ids.Add(n["name"], kind->key);
    c.kinds[kind->key] = kind;
  }
  // Published only after the last entry, so a load that throws part way leaves the earlier
  // catalogue in place.
  Published() = c;
  return c;
}

void BulletCatalog::Register(lb::Assets& assets) {
  assets.RegisterFile<BulletCatalog>("BulletCatalog", kFile, &BulletCatalog::Load);
}

std::shared_ptr<const BulletDataAsset> BulletCatalog::Find(const std::string& name) const {
  auto it = kinds.find(name);
  return it == kinds.end() ? nullptr : it->second;
}

// Gives nullptr both for an unknown name and for a kind without an enemy look.
std::shared_ptr<const BulletEnemySO> BulletCatalog::FindEnemy(const std::string& name) const {
  return std::dynamic_pointer_cast<const BulletEnemySO>(Find(name));
}

const BulletCatalog& BulletCatalog::Current() { return Published(); }
