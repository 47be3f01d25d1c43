/*
 * Runs a real MerchantManager inside a test engine and checks how bought, gifted and stored
 * booster time is counted, saved and ended. A test calls Start, which builds the scene, wires the
 * manager to counters and activates it, and then moves time with Seconds. Time spent closed is
 * made by moving LocalClock and calling Restart before a second Start. The stored record is what
 * carries purchases, running ends and stored units from one manager to the next, so many checks
 * read it back after a restart.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/storage/json.h"
#include "game/core/balance/formula_sources.h"
#include "game/offers/merchant/merchant_manager.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// Only the gold bag has buy methods: two units for videos and three for gems, five a day without
// bonuses. The other items can still run, because grants and gifts need only their usedTime, which
// is in seconds per unit.
constexpr const char* kCatalogue = R"({"listMerchant": [
  {"icon": "i", "itemName": "Gold bag", "merchantItem": "GOLD_BAG", "stageUnlock": 25, "usedTime": 300,
   "buyMethod": [{"currency": "VIDEO", "maximumBuyTotal": 2, "maximumBuyOneTime": 1, "cost": 0},
                 {"currency": "GEM", "maximumBuyTotal": 3, "maximumBuyOneTime": 1, "cost": 25}]},
  {"icon": "i", "itemName": "Auto tap", "merchantItem": "AUTO_TAP", "stageUnlock": 25, "usedTime": 10, "buyMethod": []},
  {"icon": "i", "itemName": "Speed", "merchantItem": "SPEED_UP", "stageUnlock": 35, "usedTime": 10, "buyMethod": []},
  {"icon": "i", "itemName": "Frenzy", "merchantItem": "FRENZY", "stageUnlock": 60, "usedTime": 10, "buyMethod": []},
  {"icon": "i", "itemName": "Auto", "merchantItem": "AUTO_SKILL", "stageUnlock": 80, "usedTime": 10, "buyMethod": []},
  {"icon": "i", "itemName": "Kit", "merchantItem": "FAK", "stageUnlock": 0, "usedTime": 120, "buyMethod": []}
]})";

// Holds everything that must outlive a restart: the artifact bonuses and the parsed catalogue
// stay, while the manager and the counters belong to one engine's run.
class MerchantTest : public storage_test::StorageTest {
 protected:
  void SetUp() override {
    // The lambda hands out the fixture's own struct, so a bonus changed in the middle of a test
    // counts from the next formula call on.
    FormulaSources::Install().artifactRuntimeData = [this]() -> const ArtifactStruct& { return artifacts; };
    lb::Json j = lb::JsonParse(kCatalogue, "merchant.json");
    catalogue = std::make_shared<const MerchantStaticDatas>(MerchantStaticDatas::Load(lb::DataNode(j, "merchant.json")));
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
  }

  // A main scene with the merchant and two badge columns; the effects and
  // reports are counted by name.
  MerchantManager& Start() {
    engine.Scenes().LoadNow(1);
    lb::SceneObject* right = lb::SceneObject::Create("Right");
    lb::SceneObject* left = lb::SceneObject::Create("Left");
    lb::SceneObject* o = lb::SceneObject::Create("Merchant");
    // The object stays inactive until the catalogue, columns and links are in place. Activated
    // earlier, the manager could start its work with nothing to look items up in or report to.
    o->SetActive(false);
    merchant = o->AddComponent<MerchantManager>();
    merchant->merchantStaticData = catalogue;
    merchant->gobParentBoosterRight = lb::Ref<lb::SceneObject>(right);
    merchant->gobParentBoosterLeft = lb::Ref<lb::SceneObject>(left);
    // Each badge is a bare child of the column it is given, so a column's ChildCount is the number
    // of badges placed there.
    merchant->makeBadge = [](lb::SceneObject& column) {
      BoosterRunningUI ui;
      ui.gobBoosterItem = lb::Ref<lb::SceneObject>(lb::SceneObject::Create("Badge", &column));
      return ui;
    };
    MerchantLinks& l = merchant->links;
    // Counts on as +1 and off as -1. A running effect reads 1, a finished one 0, and one switched
    // off twice would show as -1. The name is captured by value because the lambda outlives this
    // call.
    auto effect = [this](std::string name) { return [this, name](bool on) { on_[name] += on ? 1 : -1; }; };
    l.goldBag = effect("goldBag");
    l.autoTap = effect("autoTap");
    l.speedUp = effect("speedUp");
    l.firstAidAdd = [this] { ++calls["firstAidAdd"]; };
    l.firstAidRemove = [this] { ++calls["firstAidRemove"]; };
    // Stores the number passed instead of counting calls, so it tells how many kits were restored.
    // It reads 0 when the link was never called.
    l.firstAidInit = [this](int kits) { calls["firstAidInit"] = kits; };
    l.reportMerchantPurchase = [this] { ++calls["achievement"]; };
    l.pushNotiMerchant = [this] { ++calls["dot"]; };
    o->SetActive(true);
    engine.RunFrames(30);  // past the start routine's wait
    return *merchant;
  }
  void Seconds(int s) { engine.RunFrames(s * 60); }
  // Reads the record through the storage fixture and not from the manager, so these checks cover
  // what was stored, not what is held in memory.
  MerchantRuntimeDataPersistent Saved() {
    return FileRecord<MerchantRuntimeDataPersistent>(DataPersistantType::MERCHANT_DATA);
  }
  // Stands for closing and reopening the game. The pointer and counters are cleared first because
  // they describe the old engine; the scene and formula source are then set up again for the new
  // one. The clock and the stored record are left alone, and the caller still has to call Start.
  void Restart() {
    merchant = nullptr;
    calls.clear();
    on_.clear();
    NewEngine();
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    FormulaSources::Install().artifactRuntimeData = [this]() -> const ArtifactStruct& { return artifacts; };
  }

  ArtifactStruct artifacts;
  std::shared_ptr<const MerchantStaticDatas> catalogue;
  MerchantManager* merchant = nullptr;
  std::map<std::string, int> on_, calls;
};

TEST_F(MerchantTest, TheDaysUnitsGoFirstForVideosThenForGemsWithTheArtifactsBonuses) {
  MerChantStaticItem bag = catalogue->GetMerChantStaticData(MerchantItem::GOLD_BAG);
  EXPECT_EQ(bag.GetCostByCurrency(Currency::GEM), 25);
  artifacts.merchant_cost = 0.1f;
  // The bonus is read at the call, not when the item was fetched: the same bag costs 25 before the
  // line above and 22 after it, from 0.9 x 25 = 22.5.
  EXPECT_EQ(bag.GetCostByCurrency(Currency::GEM), 22) << "(1 - 0.1) x 25, truncated";
  EXPECT_EQ(bag.GetCostByCurrency(Currency::VIDEO), 0);
  artifacts.merchant_limit = 2.7f;
  // 2.7 adds two units to the three for gems. The video limit stays at 2, so the day's total is 2
  // + 5 = 7.
  EXPECT_EQ(bag.GetMaximumBuyTotalByCurrency(Currency::GEM), 5) << "the whole part of the limit bonus";
  EXPECT_EQ(bag.GetMaximumBuyTotalByCurrency(Currency::VIDEO), 2);
  EXPECT_EQ(bag.GetMaximumBuy(), 7);
  // Must go back to zero before the loop, or the gem phase would last five units and the phases
  // below would not fit.
  artifacts.merchant_limit = 0;

  MerchantManager& m = Start();
  const Currency phases[] = {Currency::VIDEO, Currency::VIDEO, Currency::GEM, Currency::GEM, Currency::GEM,
                             Currency::NONE};
  // Here bought is the number of units taken before this pass, since the purchase comes last. At 2
  // the videos are used up and gems begin; at 5 nothing is left and the currency is NONE.
  for (int bought = 0; bought < 6; ++bought) {
    EXPECT_EQ(m.GetCurrentcyOfMerchantItemWhenBuy(MerchantItem::GOLD_BAG), phases[bought]) << bought;
    EXPECT_EQ(m.CheckSoldOutVideo(MerchantItem::GOLD_BAG), bought >= 2) << bought;
    EXPECT_EQ(m.CheckSoldOut(MerchantItem::GOLD_BAG), bought >= 5) << bought;
    m.DoMerchantGoldBag(Currency::GOLD, 1, 0, 0);
  }
}

TEST_F(MerchantTest, ABoughtBoosterRunsItsTimeWithItsEffectAndItsBadgeThenEnds) {
  artifacts.merchant_duration = 0.2f;
  MerchantManager& m = Start();
  EXPECT_EQ(m.GrantSeconds(MerchantItem::GOLD_BAG, 3, 0, 0), 1080) << "truncate(1.2 x 900)";
  m.DoMerchantGoldBag(Currency::GOLD, 3, 0, 0);
  EXPECT_EQ(calls["achievement"], 1) << "one step per purchase, whatever the units";
  EXPECT_EQ(Saved().GetMerchantBuyedByItem(MerchantItem::GOLD_BAG).buyedTime, 3);
  EXPECT_EQ(Saved().GetMerchantBuyedByItem(MerchantItem::GOLD_BAG).getTimeSecond(), 1080);
  EXPECT_TRUE(m.CheckBoosterRunning(MerchantItem::GOLD_BAG));
  EXPECT_EQ(on_["goldBag"], 1);
  EXPECT_EQ(m.gobParentBoosterRight->ChildCount(), 1u);

  // A gift while it runs adds to the same badge and extends the saved end.
  artifacts.merchant_duration = 0;
  // The third argument counts gifted units and the fourth plain seconds: 1 x 300 + 20 = 320 with
  // the bonus back at zero. Neither raises buyedTime.
  m.DoMerchantGoldBag(Currency::NONE, 0, 1, 20);
  EXPECT_EQ(calls["achievement"], 1) << "a gift is not a purchase";
  EXPECT_EQ(m.boosters.size(), 1u);
  EXPECT_EQ(Saved().GetMerchantBuyedByItem(MerchantItem::GOLD_BAG).getTimeSecond(), 1080 + 320);
  EXPECT_EQ(Saved().GetMerchantBuyedByItem(MerchantItem::GOLD_BAG).buyedTime, 3);

  // The countdown's first step comes at once.
  Seconds(1395);
  // 1080 + 320 = 1400 seconds were granted, so after 1395 the booster must still run, and five
  // more end it.
  EXPECT_TRUE(m.CheckBoosterRunning(MerchantItem::GOLD_BAG));
  Seconds(5);
  EXPECT_FALSE(m.CheckBoosterRunning(MerchantItem::GOLD_BAG));
  EXPECT_EQ(on_["goldBag"], 0) << "switched off once";
  EXPECT_TRUE(m.boosters.empty());
  EXPECT_FALSE(m.isRunning);
}

TEST_F(MerchantTest, GrantsOfNoTimeRecordButStartNothingAndOnlyOneBoosterEndsPerSecond) {
  MerchantManager& m = Start();
  m.DoMerchantFAK(0, 0);
  EXPECT_FALSE(m.CheckBoosterRunning(MerchantItem::FAK));
  EXPECT_EQ(calls["firstAidAdd"], 0);
  EXPECT_GT(Saved().merchantRuntimeData.lastTimeSaved.ticks, 0) << "stamped and saved";

  m.AddFreeTimeForBooster(MerchantItem::AUTO_TAP, 3);
  m.AddFreeTimeForBooster(MerchantItem::SPEED_UP, 3);
  // Both boosters have three seconds, but the step that ends AUTO_TAP does not get as far as
  // SPEED_UP, which therefore lasts one step longer.
  Seconds(3);
  EXPECT_FALSE(m.CheckBoosterRunning(MerchantItem::AUTO_TAP));
  EXPECT_TRUE(m.CheckBoosterRunning(MerchantItem::SPEED_UP)) << "the walk stops at the first that ends";
  Seconds(1);
  EXPECT_FALSE(m.CheckBoosterRunning(MerchantItem::SPEED_UP));
  EXPECT_EQ(on_["autoTap"], 0);
  EXPECT_EQ(on_["speedUp"], 0);
}

TEST_F(MerchantTest, TheFifthRunningBadgeGoesToTheLeftColumn) {
  MerchantManager& m = Start();
  for (MerchantItem item : {MerchantItem::GOLD_BAG, MerchantItem::AUTO_TAP, MerchantItem::SPEED_UP,
                            MerchantItem::FRENZY, MerchantItem::AUTO_SKILL})
    m.AddFreeTimeForBooster(item, 100);
  // The right column takes four badges before the left gets its first. The 100 seconds given to
  // each item keep all five running during the check.
  EXPECT_EQ(m.gobParentBoosterRight->ChildCount(), 4u);
  EXPECT_EQ(m.gobParentBoosterLeft->ChildCount(), 1u);
}

TEST_F(MerchantTest, RunningBoostersResumeAfterARestartAndStoredUnitsStay) {
  {
    // The inner block ends this reference before Restart replaces the engine its manager lives in.
    MerchantManager& m = Start();
    m.DoMerchantSpeedUp(Currency::GOLD, 1, 0, 0);  // 10 s
    m.DoMerchantAutoTap(Currency::GOLD, 0, 0, 2);  // 2 s
    m.AddStoreTime(MerchantItem::GOLD_BAG, 2);
    m.AddStoreTime(MerchantItem::AUTO_SKILL, 1);  // the record has no entry for it yet
    EXPECT_EQ(calls["dot"], 2);
  }
  // Moves the clock without running frames, so no countdown sees these seconds. Only the saved
  // ends can account for them: SPEED_UP keeps 10 - 4 = 6, and AUTO_TAP's two are over.
  lb::LocalClock::Advance(4);  // closed for four seconds
  Restart();
  MerchantManager& m = Start();
  EXPECT_TRUE(m.CheckBoosterRunning(MerchantItem::SPEED_UP));
  EXPECT_FALSE(m.CheckBoosterRunning(MerchantItem::AUTO_TAP)) << "its end passed while closed";
  EXPECT_EQ(m.boosters[0].second.time, 5) << "six seconds left, and the countdown's first step";
  EXPECT_EQ(m.GetStoreTime(MerchantItem::GOLD_BAG), 2);
  // A unit for an item without an entry is not stored, although the call did push the notice
  // counted above.
  EXPECT_EQ(m.GetStoreTime(MerchantItem::AUTO_SKILL), 0);
  EXPECT_TRUE(m.CheckStoreTimeExits());
  EXPECT_TRUE(m.isInit);
}

TEST_F(MerchantTest, AClockSetBackEndsTheBoostersButBuysNoNewStock) {
  {
    MerchantManager& m = Start();
    m.DoMerchantGoldBag(Currency::GOLD, 2, 0, 0);  // 600 s
    m.AddStoreTime(MerchantItem::AUTO_TAP, 1);
    m.SaveWithProgress();
  }
  lb::LocalClock::Advance(-3600);
  Restart();
  MerchantManager& m = Start();
  EXPECT_FALSE(m.CheckBoosterRunning(MerchantItem::GOLD_BAG));
  EXPECT_FALSE(m.CheckBoosterRunning(MerchantItem::FAK)) << "no entry's end lies ahead of the clock any more";
  EXPECT_EQ(calls["firstAidInit"], 0);
  // Setting the clock back must not refill the shop, so the two units bought still count against
  // the day's limit.
  EXPECT_EQ(m.GetMerchantBuyed(MerchantItem::GOLD_BAG).buyedTime, 2) << "the day's count stays";
  EXPECT_EQ(m.GetStoreTime(MerchantItem::AUTO_TAP), 1);
}

TEST_F(MerchantTest, TheDaysCountsStartAgainOnANewLocalDate) {
  struct Row {
    const char* what;
    lb::LocalDateTime next;
    int count;
  };
  // The last row changes only the year. A check that compared just the day of the year would keep
  // the count there and fail.
  const Row rows[] = {
      {"later the same day", {2024, 5, 1, 23, 0, 0}, 2},
      {"the next day", {2024, 5, 2, 9, 0, 0}, 0},
      {"the same day of the year a year on", {2025, 5, 1, 10, 0, 0}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    lb::LocalClock::Set({2024, 5, 1, 10, 0, 0});
    // Each row needs an empty record, otherwise the units bought and stored in the row before
    // would add to this one's.
    RuntimeStorage::DeleteData(DataPersistantType::MERCHANT_DATA);
    Restart();
    MerchantManager& first = Start();
    first.DoMerchantGoldBag(Currency::GOLD, 2, 0, 0);
    first.AddStoreTime(MerchantItem::GOLD_BAG, 1);
    lb::LocalClock::Set(r.next);
    Restart();
    MerchantManager& m = Start();
    EXPECT_EQ(m.GetMerchantBuyed(MerchantItem::GOLD_BAG).buyedTime, r.count);
    EXPECT_EQ(m.GetStoreTime(MerchantItem::GOLD_BAG), 1);
  }
}

TEST_F(MerchantTest, AKitStillRunningAtAStartIsCountedAgain) {
  {
    MerchantManager& m = Start();
    m.DoMerchantFAK(1, 0);
    m.DoMerchantFAK(1, 0);
    EXPECT_EQ(calls["firstAidAdd"], 2);
  }
  lb::LocalClock::Advance(10);
  Restart();
  MerchantManager& m = Start();
  EXPECT_EQ(calls["firstAidInit"], 2) << "the kits granted since the reset";
  // Two kits of 120 seconds make 240, less the ten spent closed. Time from both grants is joined
  // in one entry, which is why only one stack is added again below.
  EXPECT_EQ(m.usedTimeFAK, 230);
  EXPECT_TRUE(m.CheckBoosterRunning(MerchantItem::FAK));
  EXPECT_EQ(calls["firstAidAdd"], 1) << "the restored kit adds one stack";
  EXPECT_EQ(Saved().merchantRuntimeData.lastTimeSaved.ticks, lb::LocalClock::Now().Ticks()) << "stamped at creation";
}

}  // namespace
