/*
 * Runs the saved spin-energy and owned-chest records against a clock the tests move by hand.
 * Energy below four gets a recovery plan: a number of missing points, 1800 seconds of waiting for
 * each, all due together. The tests load the live record through ShopRecords, change it, then read
 * the file again to see that the change was saved. A listener component counts the energy and
 * wood-chest events raised on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/events/event_manager.h"
#include "game/core/wallet/shop_records.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

class Heard : public lb::Component {
 public:
  int energy = 0, wood = 0;
  void Energy() { ++energy; }
  void Wood() { ++wood; }
  std::vector<Subscription> subs;
};

class EnergyChestTest : public storage_test::StorageTest {
 protected:
  void SetUp() override {
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    heard = lb::SceneObject::Create("Heard")->AddComponent<Heard>();
    heard->subs.push_back(EventManager::AddListener(GameEvent::CHANGE_ENERGY, {heard, &Heard::Energy}));
    heard->subs.push_back(EventManager::AddListener(GameEvent::CHANGE_CHEST_WOOD, {heard, &Heard::Wood}));
  }
  // Goes through the load on each call, which is how the date test below gets its reset on the
  // second call.
  ShopSpinDataRuntime& Spin() { return ShopRecords::LoadDataUserShopSpin(); }
  ShopSpinDataRuntime Saved() { return FileRecord<ShopSpinDataRuntime>(DataPersistantType::SHOP_SPIN_DATA); }
  static int Energy(const ShopSpinDataRuntime& s) { return s.GetEnergyTotal().ToInt(); }

  Heard* heard = nullptr;
};

// The plan is four minus what is left: 4 - 1 = 3, so one point is missing. Its wait of 1800
// seconds counts from a record made 10800 seconds ago, so it has run out and reads 0, not a
// negative number.
TEST_F(EnergyChestTest, ASpinBelowFourPlansTheMissingEnergyFromTheLastCollection) {
  ShopSpinDataRuntime& spin = Spin();
  spin.AddEnergy(BigNumber(4));
  lb::LocalClock::Advance(3 * 3600);  // the record was made three hours ago
  spin.SubEnergy(BigNumber(1));
  EXPECT_EQ(Energy(spin), 3);
  EXPECT_EQ(spin.recoverSpin.time, 1);
  EXPECT_EQ(spin.GetSecondRecover(), 0) << "the wait counts from the last collection: due at once";
  spin.SubEnergy(BigNumber(1));
  EXPECT_EQ(spin.recoverSpin.time, 1) << "a pending plan is never enlarged";

  // The countdown display collects, then plans again from now.
  spin.AddEneryFromFree();
  // Collecting took the energy from 2 to 3 and used up the plan, so this plans the one missing
  // point again with the full 1800 seconds ahead.
  spin.SetRecovery();
  EXPECT_EQ(Energy(spin), 3);
  EXPECT_EQ(spin.recoverSpin.time, 1);
  EXPECT_EQ(spin.GetSecondRecover(), 1800);
  lb::LocalClock::Advance(1799);
  EXPECT_EQ(spin.GetSecondRecover(), 1);
  lb::LocalClock::Advance(1);
  EXPECT_EQ(spin.GetSecondRecover(), 0);

  // Every change reached the file.
  ShopSpinDataRuntime saved = Saved();
  EXPECT_EQ(Energy(saved), 3);
  EXPECT_EQ(saved.recoverSpin.time, 1);
  EXPECT_EQ(saved.recoverSpin.lastTimeRecoverSpin.ticks, spin.recoverSpin.lastTimeRecoverSpin.ticks);
  EXPECT_EQ(heard->energy, 4);  // two credits, two spends
}

// With no energy the plan is 4 - 0 = 4 points and the wait 4 * 1800 = 7200 seconds. Collecting
// then adds the planned 4 to the 10 bought, which gives 14.
TEST_F(EnergyChestTest, EmptyPlansAllFourDueTogetherAndBoughtEnergyNeverShrinksAPlan) {
  ShopSpinDataRuntime& spin = Spin();
  spin.SetRecovery();
  EXPECT_EQ(spin.recoverSpin.time, 4);
  EXPECT_EQ(spin.GetSecondRecover(), 4 * 1800);

  spin.AddEnergy(BigNumber(10));  // bought while the plan is pending
  EXPECT_EQ(spin.recoverSpin.time, 4);
  lb::LocalClock::Advance(4 * 1800);
  spin.AddEneryFromFree();
  spin.SetRecovery();
  EXPECT_EQ(Energy(spin), 14) << "a collection can take the energy above four";
  EXPECT_EQ(spin.recoverSpin.time, 0) << "four or more plans nothing";
  EXPECT_EQ(spin.GetSecondRecover(), 0);
}

// The amount passed replaces the plan instead of joining it: 1 + 4 = 5, where the pending 3 would
// have made 8.
TEST_F(EnergyChestTest, TheTutorialsFreeEnergyClearsThePlanBeforeAdding) {
  ShopSpinDataRuntime& spin = Spin();
  spin.AddEnergy(BigNumber(1));
  spin.SetRecovery();
  ASSERT_EQ(spin.recoverSpin.time, 3);
  lb::LocalClock::Advance(1000);
  spin.AddEneryFromFree(4);
  EXPECT_EQ(Energy(spin), 5);
  EXPECT_EQ(spin.recoverSpin.time, 0);
  EXPECT_EQ(spin.recoverSpin.lastTimeRecoverSpin.ticks, lb::LocalClock::Now().Ticks()) << "the clock restarts";
}

TEST_F(EnergyChestTest, PackPurchasesShowTheirEnergyAndShareOneVideoCount) {
  ShopSpinDataRuntime& spin = Spin();
  std::vector<std::pair<std::string, std::vector<ItemRewarded>>> shown;
  // Keeps what the popup is asked to show and credits nothing, so the energy must still be 0
  // below.
  ShowRewardPopup show = [&](const std::string& title, std::vector<ItemRewarded> r) { shown.emplace_back(title, r); };

  spin.UpdateItem(ItemSpinID::X_3, 3, show);
  spin.UpdateItem(ItemSpinID::X_15, 15, show);
  spin.UpdateBuyTime(ItemSpinID::X_3);  // the slot machine's energy shop: no popup
  spin.UpdateItem(ItemSpinID::NONE, 9, show);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "Shop energy");
  EXPECT_EQ(shown[0].second[0].itemType, ItemType::ENERGYSMALL);
  EXPECT_EQ(shown[0].second[0].v, BigNumber(3));
  EXPECT_EQ(shown[1].second[0].itemType, ItemType::ENERGYBIG);
  EXPECT_EQ(Energy(spin), 0) << "the popup credits, on confirm";
  EXPECT_EQ(spin.GetShopSpinDynamicItem(ItemSpinID::X_3).buyTime, 2);
  EXPECT_EQ(Saved().shopDataDynamics[0].buyTime, 2);

  // The argument is the limit: a count of 2 is under 3 but has reached 2.
  EXPECT_FALSE(spin.isSpinSoldOut(3));
  EXPECT_TRUE(spin.isSpinSoldOut(2));
  EXPECT_TRUE(spin.isSpinSoldOut(0)) << "no data row reads as sold out";
}

TEST_F(EnergyChestTest, TheVideoCountStartsAgainOnANewLocalDateOnly) {
  // 2024-05-01 and 2025-05-02 are both day 122, because 2024 has a leap day: 121 + 1 and 120 + 2.
  // The last row would keep its count if the year were left out of the comparison.
  struct Row {
    const char* what;
    lb::LocalDateTime load;
    int videoCount;
  };
  // Bought on 2024-05-01 10:00 (day of the year 122).
  const Row rows[] = {
      {"the same day, later", {2024, 5, 1, 23, 59, 59}, 2},
      {"the next morning", {2024, 5, 2, 0, 0, 1}, 0},
      {"the same day of the year a year on", {2025, 5, 2, 10, 0, 0}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    lb::LocalClock::Set({2024, 5, 1, 10, 0, 0});
    // Each row needs a new record made on the purchase date. One left from the row before would
    // carry its X_10 count on and give 2 where 1 is expected.
    RuntimeStorage::DeleteData(DataPersistantType::SHOP_SPIN_DATA);
    ShopSpinDataRuntime& spin = Spin();
    spin.UpdateBuyTime(ItemSpinID::X_3);
    spin.UpdateBuyTime(ItemSpinID::X_3);
    spin.UpdateBuyTime(ItemSpinID::X_10);
    lb::LocalClock::Set(r.load);
    ShopSpinDataRuntime& loaded = Spin();
    EXPECT_EQ(loaded.GetShopSpinDynamicItem(ItemSpinID::X_3).buyTime, r.videoCount);
    EXPECT_EQ(loaded.GetShopSpinDynamicItem(ItemSpinID::X_10).buyTime, 1) << "gem packs are never reset";
    // Nothing changes the record after the load, so a 0 in the file was written by the load
    // itself.
    EXPECT_EQ(Saved().shopDataDynamics[0].buyTime, r.videoCount);
  }
}

TEST_F(EnergyChestTest, OwnedChestsAreSeededTakenOneAtATimeAndCounted) {
  ChestRuntime& chests = ShopRecords::LoadDataUserShopChest();
  ChestRuntime seeded = FileRecord<ChestRuntime>(DataPersistantType::SHOP_CHEST_DATA);
  ASSERT_EQ(seeded.chestRuntimeItems.size(), 3u);
  EXPECT_EQ(seeded.chestRuntimeItems[0].chestId, ChestId::CHEST_COMMON);
  EXPECT_EQ(seeded.chestRuntimeItems[2].chestId, ChestId::CHEST_EPIC);

  chests.AddChest(ChestId::CHEST_COMMON, BigNumber(1));
  chests.AddChest(ChestId::CHEST_EPIC, BigNumber(2));
  EXPECT_TRUE(chests.UseChest(ChestId::CHEST_COMMON));
  // This count covers the AddChest above too, so adding and then taking one common chest raise a
  // single wood event between them.
  EXPECT_EQ(heard->wood, 1);
  EXPECT_FALSE(chests.UseChest(ChestId::CHEST_COMMON)) << "none left";
  EXPECT_FALSE(chests.UseChest(ChestId::CHEST_RARE));
  EXPECT_TRUE(chests.UseChest(ChestId::CHEST_EPIC));
  EXPECT_EQ(heard->wood, 1) << "taking an epic chest raises nothing";
  chests.BuyChest(ChestId::CHEST_RARE);

  ChestRuntime saved = FileRecord<ChestRuntime>(DataPersistantType::SHOP_CHEST_DATA);
  // Added less taken: 1 - 1 = 0 common and 2 - 1 = 1 epic. The refused calls took nothing.
  EXPECT_EQ(saved.GetChestRuntimeItem(ChestId::CHEST_COMMON).total.ToInt(), 0);
  EXPECT_EQ(saved.GetChestRuntimeItem(ChestId::CHEST_EPIC).total.ToInt(), 1);
  EXPECT_EQ(saved.GetChestRuntimeItem(ChestId::CHEST_RARE).timeBuy, 1);
}

}  // namespace
