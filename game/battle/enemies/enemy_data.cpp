/*
 * Turns one pack file into an EnemyPackSO and rejects bad data while loading, so the stage loop
 * gets wave lists that are filled and resolved. Load first settles the pack's key and theme,
 * because ReadKind builds each kind's key and skeleton from them. It then collects the kinds by
 * id, and last resolves the wave lists against that map. The lists share ownership of the kinds,
 * so a kind that no list names is dropped when Load returns. Projectile names resolve in the
 * current BulletCatalog, which therefore has to be loaded before any pack.
 */
#include "game/battle/enemies/enemy_data.h"

#include <map>
#include <set>

#include "game/battle/art/enemy_art.h"
#include "game/battle/level/background_so.h"

void EnemyData::SetShape(std::shared_ptr<const lb::SkeletonData> skeleton, lb::Vec2 offsetColl, lb::Vec2 sizeColl,
                         lb::Vec2 offShadow, lb::Vec2 sShadow) {
  // Sets only the skeleton, collider and shadow. The wave lists hold kinds as pointers to const,
  // so this has to be called before a kind is handed out that way.
  skeletonData = std::move(skeleton);
  offsetColliderData = offsetColl;
  sizeColliderData = sizeColl;
  offsetShadow = offShadow;
  shadowSize = sShadow;
}

std::vector<std::shared_ptr<const lb::SkeletonData>> EnemyPackSO::CacheSkeletonAssets() const {
  std::vector<std::shared_ptr<const lb::SkeletonData>> out;
  // Bosses need a loop of their own, since their list has another element type. A kind named in
  // several lists, or twice in one, appears that many times in the result.
  for (const auto* list : {&enemyWave.flyEnemies, &enemyWave.moveEnemies, &enemyWave.idleEnemies})
    for (const auto& k : *list) out.push_back(k->skeletonData);
  for (const auto& b : enemyWave.boss) out.push_back(b->skeletonData);
  return out;
}

namespace {
EnemyArt::EnemyRole RoleOf(const EnemyData& k) {
  // Tested before the move type because a boss carries a move type too, and the switch would give
  // it an ordinary role.
  if (k.IsBoss()) return EnemyArt::EnemyRole::BOSS;
  switch (k.enemyMoveType) {
    case EnemyMoveType::IDLE: return EnemyArt::EnemyRole::IDLE;
    case EnemyMoveType::FLY: return EnemyArt::EnemyRole::FLY;
    case EnemyMoveType::MOVE: return EnemyArt::EnemyRole::MOVE;
  }
  return EnemyArt::EnemyRole::MOVE;
}

// How far (times the bar's scale) the head point sits over the health bar.
constexpr float kHeadPointOverBar = 0.4f;

std::shared_ptr<EnemyData> ReadKind(const lb::DataNode& n, const std::string& packKey, PACK_NAME theme) {
  std::shared_ptr<EnemyData> kind;
  // The presence of a "boss" node alone decides the class created here, and with it what IsBoss()
  // answers in RoleOf and in Load's list check.
  if (auto boss = n.Optional("boss")) {
    auto b = std::make_shared<BossData>();
    b->_idleTarget = DataRead::Vec((*boss)["idleTarget"]);
    b->_startPos = DataRead::Vec((*boss)["startPos"]);
    kind = b;
  } else {
    kind = std::make_shared<EnemyData>();
  }
  kind->key = packKey + "/" + n.String("id");
  kind->enemyMoveType = n.Enum("moveType", kEnemyMoveTypeNames);
  kind->speedMove = n.Float("speedMove", 0.01f, 20);
  kind->timeAttackCooldown = n.Float("timeAttackCooldown", 0.1f, 60);
  kind->timeAttackDelay = n.Float("timeAttackDelay", 0, 10);
  kind->coinHolding = n.Int("coinHolding", 0, 50);
  if (auto bullet = n.Optional("bullet")) {
    const std::string name = bullet->AsString();
    // A kind without a "bullet" entry keeps an empty bulletData, while a name the catalog doesn't
    // know fails the load.
    kind->bulletData = BulletCatalog::Current().FindEnemy(name);
    if (!kind->bulletData) bullet->Fail("no enemy projectile '" + name + "' in " + BulletCatalog::kFile);
  }
  kind->localScale = DataRead::VecOr(n, "localScale", {1, 1});
  const lb::DataNode collider = n["collider"];
  kind->offsetColliderData = DataRead::Vec(collider["offset"]);
  kind->sizeColliderData = DataRead::Vec(collider["size"]);
  if (kind->sizeColliderData.x <= 0 || kind->sizeColliderData.y <= 0) collider["size"].Fail("must be positive");
  if (auto sh = n.Optional("shadow")) {
    kind->shadowSize = DataRead::VecOr(*sh, "pos", kind->shadowSize);
    kind->offsetShadow = DataRead::VecOr(*sh, "scale", kind->offsetShadow);
  }
  if (auto bar = n.Optional("healthbar")) {
    kind->healthbarPosition = DataRead::VecOr(*bar, "pos", kind->healthbarPosition);
    kind->healthbarScale = DataRead::VecOr(*bar, "scale", kind->healthbarScale);
  }
  // Checked against the bar's final position and scale, so the bar has to be read first. With the
  // default bar at y 1 and scale 1 the limit is 1 + 0.4 * 1 = 1.4: a head point at 1.5 passes and
  // one at 1.3 fails.
  kind->headPoint = DataRead::Vec(n["headPoint"]);
  // A number that starts on the bar hides it, a crit burst's half-height
  // and all.
  if (kind->headPoint.y < kind->healthbarPosition.y + kHeadPointOverBar * kind->healthbarScale.y)
    n["headPoint"].Fail("must lie above the health bar, clear of a crit burst");
  kind->lookVariant = n.IntOr("variant", 0, 0, EnemyArt::kVariants - 1);
  try {
    // Needs the move type, boss class and variant set above. The theme crosses over by its number,
    // so PACK_NAME and BattleArt::PackTheme must number the themes alike. A build error is
    // reported again at this kind's node, which tells which entry caused it.
    kind->skeletonData = EnemyArt::Build(
        {static_cast<BattleArt::PackTheme>(static_cast<int>(theme)), RoleOf(*kind), kind->lookVariant});
  } catch (const std::exception& e) {
    n.Fail(std::string("no skeleton for this kind: ") + e.what());
  }
  return kind;
}
}  // namespace

EnemyPackSO EnemyPackSO::Load(const lb::DataNode& root) {
  EnemyPackSO pack;
  std::string file = root.File();
  if (file.size() > 5 && file.ends_with(".json")) file.resize(file.size() - 5);
  pack.key = file;
  pack.packName = root.Enum("packName", kPackNameNames);
  if (pack.packName == PACK_NAME::NULL_) root["packName"].Fail("a pack needs a theme");
  for (const lb::DataNode& b : root.Array("backgrounds", 1))
    pack.backgrounds.emplace_back(b.AsString());

  std::map<std::string, std::shared_ptr<EnemyData>> kinds;
  lb::UniqueIds ids;
  for (const lb::DataNode& k : root.Array("kinds", 1)) {
    // The map assignment below would silently replace an earlier kind with the same id, so the id
    // goes through the uniqueness check first.
    ids.Add(k["id"], k.String("id"));
    kinds[k.String("id")] = ReadKind(k, pack.key, pack.packName);
  }

  // Every wave list names kinds of this file, each of the right sort, and
  // none is empty: the stage loop draws an index into each of them.
  const lb::DataNode wave = root["enemyWave"];
  auto resolve = [&](std::string_view list, bool wantBoss, auto& out) {
    for (const lb::DataNode& entry : wave.Array(list, 1)) {
      const std::string id = entry.AsString();
      auto it = kinds.find(id);
      if (it == kinds.end()) entry.Fail("no kind '" + id + "' in this pack");
      // This check is what makes the static cast below valid: IsBoss() is true only for objects
      // that ReadKind made as BossData. An id repeated in a list is accepted, and its entries
      // share one kind object.
      if (it->second->IsBoss() != wantBoss) entry.Fail(wantBoss ? "'" + id + "' is not a boss" : "'" + id + "' is a boss");
      using Ptr = typename std::decay_t<decltype(out)>::value_type;
      out.push_back(std::static_pointer_cast<typename Ptr::element_type>(it->second));
    }
  };
  resolve("fly", false, pack.enemyWave.flyEnemies);
  resolve("move", false, pack.enemyWave.moveEnemies);
  resolve("idle", false, pack.enemyWave.idleEnemies);
  resolve("boss", true, pack.enemyWave.boss);
  return pack;
}

void EnemyPackSO::Register(lb::Assets& assets) {
  BulletCatalog::Register(assets);
  assets.RegisterFolder<EnemyPackSO>("EnemyPackSO", kFolder, &EnemyPackSO::Load);
}
