/*
 * Boots a small scene in which the coin and crystal pools both build a pickup that remembers its
 * value, then spawns batches and checks how the value is shared out.
 */
#include <gtest/gtest.h>

#include "engine/core/template.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/wallet/coin_pickup.h"
#include "game/core/wallet/coin_system.h"
#include "tests/support/game_harness.h"

namespace {
struct FakePickup : lb::Component, CoinPickup {
  BigNumber held;
  void SetCoinHolding(BigNumber value) override { held = value; }
};
}  // namespace

TEST(SpawnManyCoinTest, FirstPickupCarriesTheWholeValue) {
  lb::Driver driver;
  GamePrefs::UseFolder(driver.DataDir());
  driver.Scenes().Register(0, "s", [](lb::Scene& s) {
    auto tpl = std::make_shared<lb::Template>("Coin", [](lb::SceneObject* parent) {
      lb::SceneObject* o = lb::SceneObject::Create("Coin", parent);
      o->AddComponent<FakePickup>();
      return o;
    });
    auto* pools = s.CreateObject("Pools")->AddComponent<PoolManager>();
    pools->otherPool.push_back({PoolName::COIN, tpl});
    pools->otherPool.push_back({PoolName::CRYSTAL, tpl});
    s.CreateObject("Wallet")->AddComponent<CoinSystem>();
  });
  driver.Boot(0);
  auto wallet = CoinSystem::Instance();
  for (auto [currency, count] : {std::pair{Currency::GOLD, 3}, std::pair{Currency::CRYSTAL, 2}, std::pair{Currency::GOLD, 0}}) {
    // Doubles as the index of the first new pickup, which relies on FindComponents listing new
    // pickups after the older ones.
    auto before = driver.Scenes().FindComponents<FakePickup>().size();
    wallet->SpawnManyCoin({1, 2}, currency, BigNumber(500), count, SOURCE_GOLD_EARN::FROM_ENEMY);
    auto pickups = driver.Scenes().FindComponents<FakePickup>();
    ASSERT_EQ(pickups.size(), before + count);
    // With no new pickup, pickups[before] would be past the end.
    if (count == 0) continue;
    EXPECT_EQ(pickups[before]->held, BigNumber(500));
    for (size_t i = before + 1; i < pickups.size(); ++i) EXPECT_EQ(pickups[i]->held, BigNumber(0));
  }
  // Each of the three calls adds its 500, the crystal one and the one without pickups included: 3
  // * 500 = 1500.
  EXPECT_EQ(wallet->goldEarnEnemy, BigNumber(1500));
}
