/*
 * Checks the records and rules beneath the shop's purchases: seeding, daily resets, the free
 * chest's waits and the checks on chest data. The tests change a record in memory and, where
 * saving matters, read it back from storage to compare the two. Just the first test starts a
 * ShopManager; the others call the records, FreeChest or the data loader directly. Day changes are
 * produced by setting LocalClock and then loading or asking again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "game/core/balance/formulas.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/free_chest.h"
#include "game/store/shop_manager.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// Prefs go to the test's own folder and no scene is built, so a test that needs the manager and
// its static data calls StartShop first.
class ShopTest : public storage_test::StorageTest {
 protected:
  void SetUp() override { GamePrefs::UseFolder(dir); }
  void TearDown() override { GamePrefs::UseFolder({}); }

  // The shop's data as the game ships it, then a main scene with the shop.
  ShopManager& StartShop() {
    lb::Assets& assets = engine.Service<lb::Assets>();
    ShopStatics::Register(assets);
    assets.LoadAll(std::filesystem::path(LB_SOURCE_DIR) / "assets/data");
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    auto* shop = lb::SceneObject::Create("Shop")->AddComponent<ShopManager>();
    // One frame lets the manager finish starting, after which its records and data can be read.
    engine.RunFrames(1);
    return *shop;
  }
  // Reads the record from storage again and returns a copy, so it shows what was saved and not
  // what the record in memory holds.
  ShopGoldRuntime SavedGold() { return FileRecord<ShopGoldRuntime>(DataPersistantType::SHOP_GOLD_DATA); }
};

TEST_F(ShopTest, TheShopLoadsAndSeedsItsFourRecordsAndReadsItsData) {
  ShopManager& shop = StartShop();
  // The four files must exist right after the start, before anything is bought.
  for (DataPersistantType t : {DataPersistantType::SHOP_SPIN_DATA, DataPersistantType::SHOP_CHEST_DATA,
                               DataPersistantType::SHOP_GOLD_DATA, DataPersistantType::SHOP_GEM_DATA})
    EXPECT_TRUE(std::filesystem::exists(RuntimeStorage::GetPath(t))) << RuntimeStorage::LogicalName(t);

  ShopGoldRuntime gold = SavedGold();
  ASSERT_EQ(gold.goldPackRuntimes.size(), 4u);
  EXPECT_EQ(gold.goldPackRuntimes[0].pack, PackGold::PACK1);
  EXPECT_EQ(gold.goldPackRuntimes[3].pack, PackGold::PACK4);
  ShopGemDataRuntime gem = FileRecord<ShopGemDataRuntime>(DataPersistantType::SHOP_GEM_DATA);
  ASSERT_EQ(gem.shopItemRuntimes.size(), 5u);
  EXPECT_EQ(gem.shopItemRuntimes[0].packGem, PackGem::freepack);
  EXPECT_EQ(gem.shopItemRuntimes[4].packGem, PackGem::ultimatepack);
  EXPECT_EQ(ShopRecords::ShopSpin().shopDataDynamics.size(), 3u);

  // What the shop rows expect of the data.
  EXPECT_EQ(shop.GetChestStatic().chestStaticItems.front().chestID, ChestId::CHEST_COMMON);
  EXPECT_EQ(shop.GetGemPackStatic(PackGem::freepack).currency, Currency::VIDEO);
  EXPECT_EQ(shop.GetGemPackStatic(PackGem::tinypack).currency, Currency::IAP);
  EXPECT_EQ(shop.GetGemPackStatic(PackGem::NOADS).reward, 0) << "no row: the all-zero row";
  EXPECT_EQ(shop.GetGoldPacksStatic().GetGoldStaticItem(PackGold::PACK1).buyLimit, 1);
  EXPECT_EQ(shop.GetChestStatic().GetChestStaticItem(ChestId::NONE).currency, Currency::NONE);

  // The video pack's limit comes from its row.
  int limit = shop.GetShopSpinStatic().GetItemSpinStatic(ItemSpinID::X_3).limit;
  ASSERT_GT(limit, 0);
  // Counts purchases straight into the record, without videos. Sold out must stay false before
  // each of them and turn true once the count reaches the limit, so a limit of 3 gives false at 0,
  // 1 and 2 and true at 3.
  for (int i = 0; i < limit; ++i) {
    EXPECT_FALSE(shop.IsSpinSoldOut());
    ShopRecords::ShopSpin().UpdateBuyTime(ItemSpinID::X_3);
  }
  EXPECT_TRUE(shop.IsSpinSoldOut());
}

TEST_F(ShopTest, OnlyTheFirstGoldPackStartsAgainOnANewDateAndTheResetWaitsForAPurchaseToBeSaved) {
  struct Row {
    const char* what;
    lb::LocalDateTime load;
    int pack1;
  };
  const Row rows[] = {
      {"the same date", {2024, 5, 1, 22, 0, 0}, 1},
      {"the next day", {2024, 5, 2, 8, 0, 0}, 0},
      {"the same day of the year a year on", {2025, 5, 1, 10, 0, 0}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    lb::LocalClock::Set({2024, 5, 1, 10, 0, 0});
    // Each row starts from a newly seeded record. The clock is set back first, so that the record
    // and its purchases are dated 1 May 2024 and not with the previous row's load time.
    RuntimeStorage::DeleteData(DataPersistantType::SHOP_GOLD_DATA);
    ShopGoldRuntime& first = ShopPackRecords::LoadDataUserShopGold();
    // The empty callback shows no reward, yet the purchase is still counted and saved.
    first.UpdateShopData(PackGold::PACK1, {});
    first.UpdateShopData(PackGold::PACK3, {});
    lb::LocalClock::Set(r.load);
    ShopGoldRuntime& loaded = ShopPackRecords::LoadDataUserShopGold();
    EXPECT_EQ(loaded.GetUserGoldDataRuntime(PackGold::PACK1).buyTime, r.pack1);
    EXPECT_EQ(loaded.GetUserGoldDataRuntime(PackGold::PACK3).buyTime, 1);
    // On a new date the loaded record says 0 while the file still says 1. The reset reaches the
    // file with a later save, so code that reads the file directly can see the old count.
    EXPECT_EQ(SavedGold().goldPackRuntimes[0].buyTime, 1) << "the check itself does not save";
  }
}

TEST_F(ShopTest, AGoldPackShowsItsFormulaGoldAndOnlyTheFreeGemPackIsCounted) {
  ShopGoldRuntime& gold = ShopPackRecords::LoadDataUserShopGold();
  std::vector<ItemRewarded> shown;
  std::string title;
  gold.UpdateShopData(PackGold::PACK2, [&](const std::string& t, std::vector<ItemRewarded> r) {
    title = t;
    shown = r;
  });
  EXPECT_EQ(title, "Shop golds");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].itemType, ItemType::GOLDBIG);
  EXPECT_EQ(shown[0].v, Formulas::GetRewardShopgold(PackGold::PACK2));
  // Packs are stored in order, so index 1 is PACK2.
  EXPECT_EQ(SavedGold().goldPackRuntimes[1].buyTime, 1);

  ShopGemDataRuntime& gem = ShopPackRecords::LoadDataUserShopGem();
  gem.AddBuyTime(PackGem::freepack);
  gem.AddBuyTime(PackGem::freepack);
  // NOADS has no row in the record. Counting it must neither fail nor add a row, so the list stays
  // at five, and looking it up gives a row marked NONE.
  gem.AddBuyTime(PackGem::NOADS);
  EXPECT_EQ(gem.GetShopItemRuntime(PackGem::freepack).buyedTime, 2);
  EXPECT_EQ(gem.GetShopItemRuntime(PackGem::NOADS).packGem, PackGem::NONE) << "not in the record";
  EXPECT_EQ(gem.shopItemRuntimes.size(), 5u);
}

TEST_F(ShopTest, TheFreeChestWaitsLongerAfterEachVideoAndANewDayStartsAgain) {
  lb::LocalClock::Set({2024, 5, 1, 10, 0, 0});
  // The expected time is kept separately from FreeChest and moved along with the clock. Each wait
  // starts at its own video: 10:00 leads to 10:15, that to 10:45, and that to 11:30.
  int64_t now = lb::LocalClock::Now().SecondsSince1970();
  EXPECT_TRUE(FreeChest::CanWatch(3));
  for (int n = 1; n <= 3; ++n) {
    FreeChest::CountVideo();
    EXPECT_EQ(FreeChest::NextTime(), now + n * 15 * 60) << n;
    EXPECT_FALSE(FreeChest::CanWatch(3));
    lb::LocalClock::Advance(n * 15 * 60);
    now += n * 15 * 60;
  }
  // The third wait is over, so the count of videos alone decides here: 3 of 3 refuses, 3 of 4
  // allows.
  EXPECT_EQ(FreeChest::SecondsToWait(), 0);
  EXPECT_FALSE(FreeChest::CanWatch(3)) << "three videos: the day's limit";
  EXPECT_TRUE(FreeChest::CanWatch(4));

  lb::LocalClock::Set({2024, 4, 30, 23, 0, 0});  // set back: no reset
  EXPECT_EQ(FreeChest::VideosToday(), 3);
  // Five seconds past midnight is enough for a new day. The count returns to 0 and the stored next
  // time is cleared with it.
  lb::LocalClock::Set({2024, 5, 2, 0, 0, 5});
  EXPECT_EQ(FreeChest::VideosToday(), 0);
  EXPECT_EQ(GamePrefs::Store().GetInt(FreeChest::kNextTime), 0);
  EXPECT_TRUE(FreeChest::CanWatch(3));
}

TEST_F(ShopTest, BadShopDataIsRefusedNamingTheField) {
  struct Row {
    const char* json;
    const char* field;
  };
  // A problem is reported at the narrowest place that fits. The first case names the whole row, a
  // repeated chestID is blamed on the second row that uses it, and a negative cost on its own
  // field.
  const Row rows[] = {
      {R"({"chestStaticItems":[{"icon":"c","chestID":"CHEST_RARE","name":"n","cost":1,"limit":0,"currency":"GEM"}]})",
       "chestStaticItems[0]"},
      {R"({"chestStaticItems":[{"icon":"c","chestID":"CHEST_COMMON","name":"n","cost":0,"limit":3,"currency":"VIDEO"},
                                {"icon":"c","chestID":"CHEST_COMMON","name":"n","cost":0,"limit":3,"currency":"VIDEO"}]})",
       "chestStaticItems[1].chestID"},
      {R"({"chestStaticItems":[{"icon":"c","chestID":"NONE","name":"n","cost":0,"limit":3,"currency":"VIDEO"}]})",
       "chestStaticItems[0].chestID"},
      {R"({"chestStaticItems":[{"icon":"c","chestID":"CHEST_COMMON","name":"n","cost":-1,"limit":3,"currency":"VIDEO"}]})",
       "chestStaticItems[0].cost"},
  };
  for (const Row& r : rows) {
    lb::Json j = lb::JsonParse(r.json, "chests.json");
    try {
      ChestData::Load(lb::DataNode(j, "chests.json"));
      // Reached just when Load did not throw, so data accepted by mistake fails the test instead
      // of passing silently.
      ADD_FAILURE() << "accepted: " << r.json;
    } catch (const lb::DataError& e) {
      // Stops here if the list is empty, because the next line reads its first entry.
      ASSERT_FALSE(e.Problems().empty());
      EXPECT_EQ(e.Problems()[0].field, r.field) << e.what();
    }
  }
}

}  // namespace
