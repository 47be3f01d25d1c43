// The fight of the first stage in the composed main scene, watched frame by
// frame: the Archer's shots and their timing, the curves every shot flies,
// hits, enemies walking in and shooting back, and their gold reaching the
// wallet.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/hud/coin.h"
#include "game/battle/projectiles/bullet_data.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

class FirstStageFight : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Session>(FreshDir("f"));
    ASSERT_TRUE(s->ready);
    archer = s->HireArcher();
    ASSERT_NE(archer, nullptr);
  }
  void TearDown() override {
    for (const std::string& line : s->driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
    s.reset();
  }
  std::unique_ptr<Session> s;
  Hero* archer = nullptr;
};

// No taps: the Archer alone against stage 1, until the wave falls.
TEST_F(FirstStageFight, ArcherAndEnemiesTradeShotsOnTheirCurvesUntilTheWaveFalls) {
  std::vector<float> archerShots;  // times a new arrow left
  std::set<std::pair<const Bullet*, float>> seen;
  int offCurve = 0, checked = 0;
  int enemyShots = 0, heroHits = 0, enemyHits = 0;
  std::map<const Enemy*, float> lastX;
  std::set<const Enemy*> walking;
  std::map<const Enemy*, BigNumber> lastHp;
  BigNumber lastHeroHp = archer->hpCurrent;
  bool walkedBack = false, stoppedAtPoint = true;
  const BigNumber arrowDamage = archer->dpsBase;

  const int stage = s->Stage();
  for (int frame = 0; frame < 90 * kFramesPerSecond && s->Stage() == stage; ++frame) {
    s->driver->Step();
    if (s->Stage() != stage) break;  // the next wave reuses pooled enemies
    for (Bullet* b : s->Bullets()) {
      if (!b->_bulletData) continue;
      if (seen.insert({b, b->_timeStart}).second) {
        if (b->heroName == HeroName::ARCHER) {
          archerShots.push_back(b->_timeStart);
          EXPECT_LT((b->_fromPos - archer->Owner().Position()).Length(), 1.5f) << "arrows leave the Archer";
        } else if (b->Owner().tag == "BulletEnemy") {
          ++enemyShots;
        }
        continue;  // its first frame may precede its first move
      }
      ++checked;
      if ((b->Owner().Position() - OnCurve(*b)).Length() > 1e-3f) ++offCurve;
    }
    for (Enemy* e : s->LiveEnemies()) {
      const float x = e->Owner().Position().x;
      if (lastX.count(e) && x > lastX[e] + 1e-4f) walkedBack = true;
      lastX[e] = x;
      if (e->state == Entity::EntityState::MOVE) walking.insert(e);
      else if (walking.count(e) && (e->state == Entity::EntityState::IDLE || e->state == Entity::EntityState::ATTACK))
        stoppedAtPoint = stoppedAtPoint && std::abs(x - e->idleTarget.x) < 0.1f;
      if (lastHp.count(e) && e->hpCurrent < lastHp[e]) {
        ++enemyHits;
        EXPECT_GE((lastHp[e] - e->hpCurrent).ToDouble(), arrowDamage.ToDouble() * 0.999) << "a whole arrow's damage";
      }
      lastHp[e] = e->hpCurrent;
    }
    if (archer->hpCurrent < lastHeroHp) ++heroHits;
    lastHeroHp = archer->hpCurrent;
  }

  EXPECT_EQ(s->Stage(), stage + 1) << "the Archer alone wins stage 1";
  EXPECT_GT(checked, 100);
  EXPECT_EQ(offCurve, 0) << "every shot stays on its curve";
  // One shot every cooldown plus attack clip, while enemies stand.
  ASSERT_GE(archerShots.size(), 5u);
  const float period = archer->heroData->timeAttackCooldown + archer->timeAnimAttackBase;
  for (size_t i = 1; i < archerShots.size(); ++i)
    EXPECT_NEAR(archerShots[i] - archerShots[i - 1], period, 1.5f / kFramesPerSecond) << "shot " << i;
  EXPECT_GE(enemyHits, static_cast<int>(archerShots.size()) - 2) << "arrows hit";
  EXPECT_GT(enemyShots, 0) << "enemies shoot back";
  EXPECT_GT(heroHits, 0) << "and hit";
  EXPECT_FALSE(walkedBack) << "enemies only walk in";
  EXPECT_EQ(walking.size(), 2u) << "both enemies walk in";
  EXPECT_TRUE(stoppedAtPoint) << "and stop at their points";
}

TEST_F(FirstStageFight, EachKillDropsItsGoldAndTheCoinsReachTheWallet) {
  const BigNumber start = s->Wallet().gold;
  BigNumber dropped = BigNumber::ZERO;
  int coinsSeen = 0;
  std::map<const Enemy*, BigNumber> drops;
  const int stage = s->Stage();
  // Kill through taps: the dragon fires at the enemy under the finger.
  s->RaiseWeaponTo(9);
  const BigNumber afterLevels = s->Wallet().gold;
  EXPECT_EQ(afterLevels, start);
  for (int frame = 0; frame < 60 * kFramesPerSecond && s->Stage() == stage; frame += 6) {
    for (Enemy* e : s->LiveEnemies()) drops[e] = e->goldDropBase;
    if (Enemy* e = s->NearestEnemy(); e && e->Owner().Position().x < 3.0f) s->TapAt(*e);
    s->driver->Step(5);
    std::set<const Enemy*> alive;
    for (Enemy* e : s->LiveEnemies()) alive.insert(e);
    for (auto it = drops.begin(); it != drops.end();)
      if (!alive.count(it->first)) {
        dropped = dropped + it->second;
        it = drops.erase(it);
      } else {
        ++it;
      }
    for (Coin* c : s->driver->Scenes().FindComponents<Coin>()) coinsSeen += c->Owner().ActiveInHierarchy();
  }
  ASSERT_EQ(s->Stage(), stage + 1);
  EXPECT_GT(coinsSeen, 0) << "coins lie on the field before they fly";
  ASSERT_GT(dropped.ToDouble(), 0);
  // The coins land within a few seconds; nothing else earns gold meanwhile
  // as long as no enemy of the next wave dies.
  s->driver->StepSeconds(4);
  EXPECT_NEAR((s->Wallet().gold - start).ToDouble(), dropped.ToDouble(), 1e-3 * dropped.ToDouble());
}

// A level bought the hero rows' way and a death both run to their end:
// the level is saved, the dead hero leaves the live list and comes back.
TEST_F(FirstStageFight, ALevelUpIsSavedAndADeathReachesTheRoster) {
  const BigNumber cost = Formulas::FormulaCostPerLevelUpHero(archer->level);
  s->Wallet().ChangeMoney(Currency::GOLD, cost);
  const BigNumber gold = s->Wallet().gold;
  s->Wallet().DecreaseGold(cost, SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP);
  ASSERT_EQ(s->Wallet().gold, gold - cost);
  archer->UpLevel(1);
  EXPECT_EQ(archer->level, 2);
  const PersistantHeroData saved = RuntimeStorage::ReadData<PersistantHeroData>(DataPersistantType::HERO_DATA);
  EXPECT_EQ(const_cast<PersistantHeroData&>(saved).GetHeroStructBuyName(HeroName::ARCHER)->level, 2);

  // Stage 30's enemies shoot a level-2 Archer down in a few shots.
  ASSERT_TRUE(s->JumpTo(31));
  ASSERT_TRUE(s->driver->StepUntil([this] { return archer->IsDead(); }, 60 * kFramesPerSecond));
  s->driver->Step();
  EXPECT_EQ(s->Heroes().GetHeroALive(), 0);
  ASSERT_EQ(s->Heroes().heroDieList.size(), 1u);
  EXPECT_EQ(s->Heroes().heroDieList[0].TryGet(), archer);
  ASSERT_TRUE(s->driver->StepUntil([this] { return !archer->IsDead(); }, 35 * kFramesPerSecond)) << "revived";
  s->driver->Step();
  EXPECT_EQ(s->Heroes().GetHeroALive(), 1);
  EXPECT_EQ(archer->hpCurrent, archer->hpBase);
}

}  // namespace
}  // namespace battle_it
