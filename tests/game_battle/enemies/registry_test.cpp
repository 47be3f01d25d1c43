/*
 * Tests the enemy manager's list of living enemies, using enemies that the battle fixture puts in
 * the scene. ThreeEnemies fills the list in the order a, b, c, and the tests on removal, lookup,
 * shared damage and clearing build their expected results on that order. Stage and boss are plain
 * fixture values that the gold test sets before it asks the manager. The last two tests turn to
 * the data behind the enemies: the packs in use must be complete, and packs with one wrong value
 * must be refused while loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formulas.h"
#include "tests/game_battle/enemies/battle_fixture.h"

namespace {
class RegistryTest : public BattleFixture {
 protected:
  // Three enemies standing at the first three points: A, B, C.
  void ThreeEnemies() {
    a = &Standing({1.0f, -0.55f});
    b = &Standing({1.7f, 0.05f});
    c = &Standing({2.4f, -0.55f});
  }
  // Null until ThreeEnemies runs, so a test must call it before using them.
  Enemy *a = nullptr, *b = nullptr, *c = nullptr;
};
}  // namespace

TEST_F(RegistryTest, RemovalMovesTheLastEntryIntoTheGap) {
  ThreeEnemies();
  ASSERT_EQ(manager->enemies, (std::vector<Enemy*>{a, b, c}));
  // Damage equal to the current health kills a, and the entry is gone when the call returns, with
  // no frame stepped. The last entry, c, takes slot 0, so an index taken before a removal may name
  // another enemy after it.
  a->DamagedAction(a->hpCurrent, TypyTextDamage::SMALL);
  EXPECT_EQ(manager->enemies, (std::vector<Enemy*>{c, b}));
  manager->DeleteEnemy(a);  // not listed: nothing
  EXPECT_EQ(manager->enemies.size(), 2u);
}

TEST_F(RegistryTest, IndexQueriesCheckTheirIndex) {
  ThreeEnemies();
  EXPECT_EQ(manager->GetEnemyByIndex(2), c);
  // With three entries, 3 is one past the end and -1 is below the start. The log is cleared for
  // each, so the second index has to write its own error.
  for (int bad : {3, -1}) {
    lb::Log::Clear();
    EXPECT_EQ(manager->GetEnemyByIndex(bad), nullptr);
    EXPECT_TRUE(lb::Log::Contains("Issue with enemy index", lb::LogLevel::Error));
  }
}

TEST_F(RegistryTest, NearestAllAndRandomQueries) {
  EXPECT_EQ(manager->GetEnemyNear({0, 0}), nullptr);
  EXPECT_EQ(manager->GetRandomEnemy(), nullptr);
  ThreeEnemies();
  EXPECT_EQ(manager->GetEnemyNear({2.5f, -0.5f}), c);
  // Equal distances: the earlier entry wins.
  b->Owner().SetPosition({1.5f, 3.0f});
  c->Owner().SetPosition({2.0f, -0.5f});
  a->Owner().SetPosition({1.0f, -0.5f});
  // b is 3.5 away, while a and c are both exactly 0.5 away. Halves are exact in binary, so this is
  // a true tie and not a rounding accident.
  EXPECT_EQ(manager->GetEnemyNear({1.5f, -0.5f}), a);
  c->Owner().SetPosition({0.6f, -0.55f});
  // c is 0.2 away and a, 0.2 across and 0.05 up, about 0.206, so the later entry has to win on
  // distance.
  EXPECT_EQ(manager->GetEnemyNear({0.8f, -0.55f}), c);  // the nearest, not the first
  EXPECT_EQ(manager->GetTransformEnemiesArray().size(), 3u);
  EXPECT_EQ(manager->GetEnemyArray(), manager->enemies);
  // Drawn 20 times because a single draw could miss a by luck. Null is accepted too, so what this
  // pins down is that the excluded enemy does not come back.
  for (int i = 0; i < 20; ++i) {
    Entity* pick = manager->GetRandomHaveReq({a});
    EXPECT_TRUE(pick == nullptr || pick == b || pick == c);
  }
}

TEST_F(RegistryTest, RandomExcludingTheOnlyEnemyIsNone) {
  Enemy& only = Standing();
  EXPECT_EQ(manager->GetRandomHaveReq({&only}), nullptr);
  // An empty exclusion list leaves the one enemy as the sole candidate, so the random pick is
  // certain.
  EXPECT_EQ(manager->GetRandomHaveReq({}), &only);
}

TEST_F(RegistryTest, DamageByRatioHalvesEveryLivingEnemy) {
  ThreeEnemies();
  // With 200 each, a ratio of 0.5 makes both the loss and the rest 100, so the numbers on screen
  // can be counted by their text.
  for (Enemy* e : {a, b, c}) e->hpCurrent = BigNumber(200);
  manager->TakeDamageAllEnemyByRatio(0.5f);
  for (Enemy* e : {a, b, c}) EXPECT_DOUBLE_EQ(e->hpCurrent.ToDouble(), 100);
  int shown = 0;
  for (WorldText* t : scene->FindComponents<WorldText>()) shown += t->text == "100" ? 1 : 0;
  EXPECT_EQ(shown, 3);
}

TEST_F(RegistryTest, ClearSendsEnemiesBackWithoutADeath) {
  ThreeEnemies();
  manager->ClearEnemy();
  EXPECT_FALSE(manager->HaveEnemy());
  // The list is already empty here. The two seconds give a late drop or next-stage signal time to
  // show before the checks.
  StepSeconds(2);
  EXPECT_EQ(drops, 0);
  EXPECT_FALSE(canNext);
  EXPECT_EQ(CountActive<Enemy>(), 0);
}

TEST_F(RegistryTest, GoldOfALevelTakesTheStageBeforeABoss) {
  stage = 30;
  boss = true;
  EXPECT_EQ(manager->AllGoldDropOnLevel(), Formulas::GoldDropFromAStage(29));
  boss = false;
  EXPECT_EQ(manager->AllGoldDropOnLevel(), Formulas::GoldDropFromAStage(30));
}

TEST_F(RegistryTest, PacksHoldEveryRoleAndSkeletonsInOrder) {
  for (const char* name : {"normal", "egypt", "pirate", "chess"}) {
    auto pack = Pack(name);
    const EnemyWave& w = pack->enemyWave;
    EXPECT_FALSE(w.flyEnemies.empty() || w.moveEnemies.empty() || w.idleEnemies.empty() || w.boss.empty()) << name;
    EXPECT_EQ(pack->backgrounds[0].key, std::string("level/backgrounds/") + name);
    auto skeletons = pack->CacheSkeletonAssets();
    // The size is the plain sum of the four lists, so a kind named in two of them would count
    // twice. The order runs from the fly kinds to the bosses, which fixes the first and last
    // skeletons.
    ASSERT_EQ(skeletons.size(), w.flyEnemies.size() + w.moveEnemies.size() + w.idleEnemies.size() + w.boss.size());
    EXPECT_EQ(skeletons.front(), w.flyEnemies.front()->skeletonData);
    EXPECT_EQ(skeletons.back(), w.boss.back()->skeletonData);
    EXPECT_TRUE(w.boss[0]->IsBoss());
    for (const auto& k : w.flyEnemies) EXPECT_EQ(k->enemyMoveType, EnemyMoveType::FLY);
  }
}

// Wave lists name kinds by id and kinds name projectiles: a bad name must
// stop the game at load with the file and field, not crash a later wave.
// A head point on the health bar would let floating numbers hide the bar.
TEST_F(RegistryTest, BadNamesInPackDataAreReportedAtLoad) {
  // Each row spoils one value and keeps the other three good, so the expected message can come
  // only from the check for that value.
  struct Row {
    const char* waveMove;
    const char* bullet;
    const char* boss;
    const char* walkerHead;
    const char* expected;
  };
  const auto dir = std::filesystem::temp_directory_path() / "lb_enemy_pack_test";
  std::filesystem::create_directories(dir / "enemies/packs");
  std::filesystem::create_directories(dir / "projectiles");
  // The real projectile data is copied in, so enemy_rock resolves and laser is the name that does
  // not.
  std::filesystem::copy_file(std::string(LB_SOURCE_DIR) + "/assets/data/projectiles/bullets.json",
                             dir / "projectiles/bullets.json", std::filesystem::copy_options::overwrite_existing);
  for (Row r : {Row{"ghost", "enemy_rock", "king", "1.5", "no kind 'ghost'"},
                Row{"walker", "laser", "king", "1.5", "no enemy projectile 'laser'"},
                Row{"walker", "enemy_rock", "walker", "1.5", "'walker' is not a boss"},
                Row{"walker", "enemy_rock", "king", "1.1", "above the health bar"}}) {
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before LoadAll reads it. Opening it again for the next row replaces the content.
    std::ofstream(dir / "enemies/packs/bad.json") << R"({"packName": "NORMAL", "backgrounds": ["level/backgrounds/normal"],
      "kinds": [
        {"id": "walker", "moveType": "MOVE", "speedMove": 1, "timeAttackCooldown": 3, "timeAttackDelay": 0.1,
         "coinHolding": 3, "bullet": ")" << r.bullet << R"(", "collider": {"offset": [0, 0.4], "size": [0.5, 0.8]},
         "headPoint": [0, )" << r.walkerHead << R"(]},
        {"id": "king", "moveType": "MOVE", "speedMove": 1, "timeAttackCooldown": 3, "timeAttackDelay": 0.1,
         "coinHolding": 3, "collider": {"offset": [0, 0.8], "size": [1, 1.6]}, "headPoint": [0, 2],
         "boss": {"idleTarget": [1.6, -0.55], "startPos": [4, -0.55]}}],
      "enemyWave": {"fly": ["walker"], "move": [")" << r.waveMove << R"("], "idle": ["walker"], "boss": [")"
                                         << r.boss << R"("]}})";
    // A new engine for each row keeps assets loaded for an earlier one out of this load. The pack
    // type must be registered before LoadAll.
    lb::Engine fresh;
    auto& assets = fresh.Service<lb::Assets>();
    EnemyPackSO::Register(assets);
    try {
      assets.LoadAll(dir);
      ADD_FAILURE() << "no error for " << r.expected;
    } catch (const lb::DataError& e) {
      ASSERT_FALSE(e.Problems().empty());
      EXPECT_EQ(e.Problems()[0].file, "enemies/packs/bad.json");
      EXPECT_NE(e.Problems()[0].problem.find(r.expected), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(dir);
}
