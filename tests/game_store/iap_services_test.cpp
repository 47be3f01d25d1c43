/*
 * Runs the purchase service against the engine's store in a small booted scene and checks what it
 * hands on, saves and credits. SetUp loads the shop data and registers the scene but boots
 * nothing, so a test can script the store first and then call Start, which boots and adds the
 * service. Results are read from the recorded links, the saved preferences, the wallet and the
 * analytics events. Two routes are kept apart: a pack bought during play goes to the reward popup
 * and credits nothing yet, while a starter pack reported at start is credited directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/platform/analytics.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/services/analytics_services.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/iap/iap_services.h"
#include "game/store/shop_manager.h"
#include "tools/driver/driver.h"

namespace {

constexpr int kScene = 0;
// The store's own id for the starter pack, for the tests that talk to the store and not to the
// service through a PackGem.
constexpr const char* kStarter = "com.zeq.lanternbrawl.starterpack";

// One call of the showReward link. Calls are kept in order, so shown[2] is the third popup asked
// for.
struct Shown {
  std::string title;
  std::vector<ItemRewarded> rewards;
};

// A main scene with the wallet, the shop's data and the purchases; what the
// purchases hand on through their links is recorded.
class IAPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Assets& assets = driver.GetEngine().Service<lb::Assets>();
    // The shop data type is registered before LoadAll, so that it is known when the data directory
    // is read.
    ShopStatics::Register(assets);
    assets.LoadAll(std::filesystem::path(LB_SOURCE_DIR) / "assets/data");
    driver.Scenes().Register(kScene, "main", [](lb::Scene& scene) {
      lb::SceneObject* managers = scene.CreateObject("Managers");
      managers->AddComponent<CoinSystem>();
      managers->AddComponent<ShopManager>();
      managers->AddComponent<AnalyticsServices>();
    });
  }

  // Boots, then adds the purchases, as the main scene does.
  IAPServices& Start() {
    driver.Boot(kScene);
    iap = driver.Get("Managers").AddComponent<IAPServices>();
    // The links are set before any frame is stepped, so a pack the store reports in the very first
    // frames is recorded too. The redelivery test depends on this order.
    IAPLinks& l = iap->links;
    l.showReward = [this](const std::string& title, std::vector<ItemRewarded> r) { shown.push_back({title, r}); };
    l.addStoreTime = [this](ItemType t, int n) { boosters.push_back({t, BigNumber(n)}); };
    l.hiddenStarterPack = [this] { ++starterHidden; };
    l.checkSoldOutCardPack = [this] { ++cardChecks; };
    driver.Step(2);
    return *iap;
  }
  lb::Store& Store() { return driver.GetEngine().Service<lb::Store>(); }
  // A key that was never written reads as 0, so the tests can take 0 as "not bought".
  int64_t Pref(const char* key) { return GamePrefs::Store().GetInt(key, 0); }
  // Needs Start first. The store's answer is handled in later frames, hence the steps before the
  // caller checks anything.
  void Buy(PackGem pack) {
    iap->BuyProductID(pack);
    driver.Step(3);
  }

  lb::Driver driver;
  // Owned by the Managers object of the scene; null until Start has run.
  IAPServices* iap = nullptr;
  std::vector<Shown> shown;
  std::vector<ItemRewarded> boosters;
  int starterHidden = 0, cardChecks = 0;
};

TEST_F(IAPTest, TheSevenProductsMapToTheirIdsAndBack) {
  // Walks the PackGem values from 0 up to freepack. Three of them, NONE, NOADS and freepack, have
  // no product and must give an empty id; an id must lead back to the value it came from.
  for (int i = 0; i <= static_cast<int>(PackGem::freepack); ++i) {
    auto pack = static_cast<PackGem>(i);
    std::string id = IAPServices::EnumPacktoStringPack(pack);
    bool sold = pack != PackGem::NONE && pack != PackGem::NOADS && pack != PackGem::freepack;
    EXPECT_EQ(id.empty(), !sold) << i;
    if (sold) {
      EXPECT_EQ(IAPServices::StringPacktoEnumPack(id), pack) << id;
    }
  }
  EXPECT_EQ(IAPServices::EnumPacktoStringPack(PackGem::cardpack), "com.zeq.lanternbrawl.cardpack");
  EXPECT_EQ(IAPServices::StringPacktoEnumPack("com.other.pack"), PackGem::NONE);
  EXPECT_EQ(IAPServices::Products().size(), 7u);
}

TEST_F(IAPTest, AReadyStoreGivesTheCataloguePricesAndABoughtGemPackOpensItsPopup) {
  IAPServices& s = Start();
  ASSERT_TRUE(s.IsInitialized());
  EXPECT_EQ(s.GetLocalizePrice(PackGem::mediumpack), "$9.99");
  EXPECT_DOUBLE_EQ(s.GetLocalizePriceDecimal(PackGem::mediumpack), 9.99);
  EXPECT_EQ(s.GetIsoCode(PackGem::mediumpack), "USD");

  Buy(PackGem::mediumpack);
  // Read from the shop data, so the test follows a change of the amounts. The check for more than
  // 0 keeps the comparisons below from passing on an empty reward.
  int reward = ShopManager::Instance()->GetGemPackStatic(PackGem::mediumpack).reward;
  ASSERT_GT(reward, 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Shop Gems");
  ASSERT_EQ(shown[0].rewards.size(), 1u);
  EXPECT_EQ(shown[0].rewards[0].itemType, ItemType::GEMBIG);
  EXPECT_TRUE(shown[0].rewards[0].v == BigNumber(reward));
  EXPECT_EQ(CoinSystem::Instance()->gem, 0) << "gems arrive with the popup's confirmation";
  EXPECT_TRUE(Store().Unfinished().empty()) << "the grant answered complete";
  auto events = driver.GetEngine().Service<lb::Analytics>().EventsNamed("e_inAppPurchase");
  ASSERT_EQ(events.size(), 1u);
  // Finds a parameter by name. It must hold a string, as std::get throws for another type; a name
  // that is not there gives "(missing)", which fails the comparison with a readable text.
  auto param = [&](const char* name) {
    for (const lb::AnalyticsParam& p : events[0].params)
      if (p.name == name) return std::get<std::string>(p.value);
    return std::string("(missing)");
  };
  EXPECT_EQ(param("sku"), "com.zeq.lanternbrawl.mediumpack");
  // The event reports the pack's gem count as its price, with "gem" as the currency, and not the
  // store's $9.99.
  EXPECT_EQ(param("price"), std::to_string(reward));
  EXPECT_EQ(param("currencyCode"), "gem");
  EXPECT_EQ(param("sourceID"), "shop");
}

TEST_F(IAPTest, AFailedOrCancelledPurchaseGrantsNothing) {
  Start();
  for (lb::PurchaseOutcome outcome : {lb::PurchaseOutcome::Failure, lb::PurchaseOutcome::Cancel}) {
    // One outcome is queued for one purchase, so both packs meet both outcomes. These two packs
    // also leave traces outside the popup, a flag and a counter, which must stay at 0.
    Store().QueueOutcome(outcome);
    Buy(PackGem::starterpack);
    Store().QueueOutcome(outcome);
    Buy(PackGem::cardpack);
  }
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Pref(IAPServices::kBuyStarterPack), 0);
  EXPECT_EQ(Pref(IAPServices::kBuyTimeCardPack), 0);
  EXPECT_EQ(cardChecks, 0);
  EXPECT_EQ(CoinSystem::Instance()->gem, 0);
}

TEST_F(IAPTest, AStoreThatNeverInitialisesStartsNoPurchaseAndShowsPlaceholderPrices) {
  // Queued before Start, because the initialisation takes place within the frames that Start
  // steps.
  Store().FailNextInitialization(lb::InitializationFailure::PurchasingUnavailable);
  IAPServices& s = Start();
  EXPECT_FALSE(s.IsInitialized());
  EXPECT_TRUE(driver.LogContains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  // Without a store the price getters do not fail but answer with fixed values: "1", 1 and "US".
  EXPECT_EQ(s.GetLocalizePrice(PackGem::tinypack), "1");
  EXPECT_DOUBLE_EQ(s.GetLocalizePriceDecimal(PackGem::starterpack), 1);
  EXPECT_EQ(s.GetIsoCode(PackGem::tinypack), "US");
  Buy(PackGem::starterpack);
  EXPECT_TRUE(driver.LogContains("BuyProductID FAIL. Not initialized."));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(s.isActionBuyStarterPack);
}

TEST_F(IAPTest, AStarterPackBoughtFromTheOfferOpensItsListOnceAndItsRedeliveryGrantsNothing) {
  Start();
  Buy(PackGem::starterpack);
  EXPECT_EQ(Pref(IAPServices::kBuyStarterPack), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Starter Pack");
  const std::vector<std::pair<ItemType, int>> contents = {
      {ItemType::VAMPIRE_2_STAR, 1}, {ItemType::GEMBIG, 500},         {ItemType::BOOSTER_AUTO_TAP, 2},
      {ItemType::BOOSTER_GOLD_BAG, 2}, {ItemType::BOOSTER_SPEED_UP, 2}, {ItemType::ENERGYBIG, 8}};
  ASSERT_EQ(shown[0].rewards.size(), contents.size());
  // Compared position by position, so the order of the pack's contents counts as well as the
  // amounts.
  for (size_t i = 0; i < contents.size(); ++i) {
    EXPECT_EQ(shown[0].rewards[i].itemType, contents[i].first) << i;
    EXPECT_TRUE(shown[0].rewards[i].v == BigNumber(contents[i].second)) << i;
  }
  EXPECT_EQ(starterHidden, 1);

  // The store delivers the owned pack again (a restore).
  bool restored = false;
  Store().RestorePurchases([&](bool ok) { restored = ok; });
  driver.Step(3);
  ASSERT_TRUE(restored);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(boosters.empty());
  EXPECT_EQ(CoinSystem::Instance()->gem, 0);
}

TEST_F(IAPTest, AStarterPackReportedAtStartIsCreditedAtOnceWithoutAPopupAndOnlyOnce) {
  // Scripted before Start, so the store reports the pack while the service starts up and no
  // purchase was asked for.
  Store().ScriptRedelivery(kStarter);
  Start();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Pref(IAPServices::kBuyStarterPack), 1);
  EXPECT_EQ(CoinSystem::Instance()->gem, 500);
  // At least 8, because energy held before the start is not read here. The exact total is kept in
  // the next line for the comparison after the second delivery.
  EXPECT_TRUE(ShopRecords::ShopSpin().GetEnergyTotal() >= BigNumber(8));
  const BigNumber energy = ShopRecords::ShopSpin().GetEnergyTotal();
  ASSERT_EQ(boosters.size(), 3u);
  EXPECT_EQ(boosters[0].itemType, ItemType::BOOSTER_AUTO_TAP);
  EXPECT_EQ(boosters[1].itemType, ItemType::BOOSTER_GOLD_BAG);
  EXPECT_EQ(boosters[2].itemType, ItemType::BOOSTER_SPEED_UP);
  EXPECT_TRUE(boosters[2].v == BigNumber(2));
  EXPECT_TRUE(Store().Unfinished().empty());

  // Delivered again: nothing more.
  lb::Product again = *Store().FindProduct(kStarter);
  // Hands the product over directly, in the store's place. The answer is still Complete although
  // nothing is granted.
  EXPECT_EQ(iap->ProcessPurchase(again), lb::ProcessingResult::Complete);
  EXPECT_EQ(CoinSystem::Instance()->gem, 500);
  EXPECT_TRUE(ShopRecords::ShopSpin().GetEnergyTotal() == energy);
  EXPECT_EQ(boosters.size(), 3u);
}

TEST_F(IAPTest, TheCardAndBoosterPacksListTheirContentsAndCountTheCardPacks) {
  Start();
  // Unlike the starter pack, the card pack can be bought again: two purchases give a count of 2,
  // two sold-out checks and two popups.
  Buy(PackGem::cardpack);
  Buy(PackGem::cardpack);
  Buy(PackGem::boosterpack);
  EXPECT_EQ(Pref(IAPServices::kBuyTimeCardPack), 2);
  EXPECT_EQ(cardChecks, 2);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "Card Pack");
  ASSERT_EQ(shown[0].rewards.size(), 12u);
  EXPECT_EQ(shown[0].rewards[0].itemType, ItemType::GEMBIG);
  EXPECT_EQ(shown[0].rewards[5].itemType, ItemType::CARD_MAGE);
  EXPECT_EQ(shown[0].rewards[11].itemType, ItemType::CARD_SANTA);
  EXPECT_TRUE(shown[0].rewards[11].v == BigNumber(10));
  EXPECT_EQ(shown[2].title, "Booster Pack");
  ASSERT_EQ(shown[2].rewards.size(), 4u);
  EXPECT_EQ(shown[2].rewards[1].itemType, ItemType::BOOSTER_FRENZY_5M);
}

}  // namespace
