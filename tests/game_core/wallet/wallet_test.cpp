/*
 * Checks that the wallet's balances, events, saves and analytics sums stay in step. The fixture
 * writes an earlier run's files, starts a CoinSystem on them and attaches a recorder once startup
 * is over, so each test sees only its own changes. Two ways of saving are told apart throughout:
 * gold spends and ChangeMoney queue one progress save for the next frame, while crystals, gems,
 * energy and chests are in their files as soon as the call returns. Tests therefore run a frame
 * before reading saved gold but read the other records straight away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/analytics.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/services/analytics_services.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// Hears every wallet event and the gold payload.
class Recorder : public lb::Component {
 public:
  std::vector<GameEvent> events;
  // Filled from the bus that carries a value, which is separate from the plain one. A ChangeGold
  // lands both here and in events; an IncreaseGold lands in events alone.
  std::vector<BigNumber> goldPayloads;
  void Gold() { events.push_back(GameEvent::CHANGE_GOLD); }
  void Crystal() { events.push_back(GameEvent::CHANGE_CRYSTAL); }
  void Gem() { events.push_back(GameEvent::CHANGE_GEM); }
  void Energy() { events.push_back(GameEvent::CHANGE_ENERGY); }
  void Wood() { events.push_back(GameEvent::CHANGE_CHEST_WOOD); }
  void Iron() { events.push_back(GameEvent::CHANGE_CHEST_IRON); }
  void GoldChest() { events.push_back(GameEvent::CHANGE_CHEST_GOLD); }
  void GoldValue(const BigNumber& v) { goldPayloads.push_back(v); }
  // Kept apart from creation so that the fixture can subscribe after the startup frames, leaving
  // their events out of the record.
  void Listen() {
    listeners.push_back(EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &Recorder::Gold}));
    listeners.push_back(EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {this, &Recorder::Crystal}));
    listeners.push_back(EventManager::AddListener(GameEvent::CHANGE_GEM, {this, &Recorder::Gem}));
    listeners.push_back(EventManager::AddListener(GameEvent::CHANGE_ENERGY, {this, &Recorder::Energy}));
    listeners.push_back(EventManager::AddListener(GameEvent::CHANGE_CHEST_WOOD, {this, &Recorder::Wood}));
    listeners.push_back(EventManager::AddListener(GameEvent::CHANGE_CHEST_IRON, {this, &Recorder::Iron}));
    listeners.push_back(EventManager::AddListener(GameEvent::CHANGE_CHEST_GOLD, {this, &Recorder::GoldChest}));
    listeners.push_back(EventManagerWithParam<BigNumber>::AddListener(GameEvent::CHANGE_GOLD, {this, &Recorder::GoldValue}));
  }
  std::vector<Subscription> listeners;
};

class WalletTest : public storage_test::StorageTest {
 protected:
  // The order matters: the files must exist before the CoinSystem starts, because it takes its
  // opening balances from the saved data. The prestige record is also set in memory, so that the
  // file and the live record agree from the beginning.
  void SetUp() override {
    GamePrefs::UseFolder(dir);
    // What an earlier run left: 500 gold at stage 7, 12 crystal, 30 gems.
    PersistantLevelData level;
    level.SetupData(7, BigNumber(500), 90.0f);
    RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, level);
    PrestigeCoinData coins;
    coins.SetupData(BigNumber(12), 30);
    RuntimeStorage::SaveData(DataPersistantType::PRESTIGE_DATA, coins);
    RuntimeStorage::persistantCoinPrestigeData() = coins;

    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    recorder = lb::SceneObject::Create("Recorder")->AddComponent<Recorder>();
    wallet = lb::SceneObject::Create("CoinSystem")->AddComponent<CoinSystem>();
    // The wallet asks for a progress save through this link. Counting here shows how often it
    // asks, and the real gold save still runs, so tests can read the file as well.
    wallet->links.savingDataProgress = [this] {
      ++progressSaves;
      CoinSystem::SaveGoldProgress();
    };
    lb::SceneObject::Create("AnalyticsServices")->AddComponent<AnalyticsServices>();
    engine.RunFrames(2);  // start, then the first progress save
    // Startup makes one save of its own; clearing the count lets each test count from zero.
    progressSaves = 0;
    recorder->Listen();
  }
  PersistantLevelData SavedLevel() { return FileRecord<PersistantLevelData>(DataPersistantType::LEVEL_DATA); }
  PrestigeCoinData SavedCoins() { return FileRecord<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA); }
  // A property that was never set must not dereference end(), so it falls back to a plain string
  // and the comparison fails normally.
  std::string Property(const std::string& name) {
    auto& props = engine.Service<lb::Analytics>().UserProperties();
    auto it = props.find(name);
    return it == props.end() ? "" : it->second;
  }

  Recorder* recorder = nullptr;
  CoinSystem* wallet = nullptr;
  int progressSaves = 0;
};

using G = GameEvent;
}  // namespace

TEST_F(WalletTest, StartsFromTheSavedBalancesAndSavesProgressEveryTwentySeconds) {
  EXPECT_EQ(wallet->GetGold(), BigNumber(500));
  EXPECT_EQ(wallet->GetCrystal(), BigNumber(12));
  EXPECT_EQ(wallet->GetGem(), 30);
  EXPECT_EQ(wallet->multiplyEff, 1);
  // 20 * 60 = 1200 frames, which is twenty seconds at sixty frames a second. Each such stretch
  // brings exactly one periodic save.
  engine.RunFrames(20 * 60);
  EXPECT_EQ(progressSaves, 1);
  engine.RunFrames(20 * 60);
  EXPECT_EQ(progressSaves, 2);
}

// The overload matters as much as the currency: gold changes only through the BigNumber form of
// ChangeMoney and gems only through the int form, and the other pairing does nothing. BigNumber(1,
// 1) is one thousand, so 500 becomes 1500. Gems have no floor here: 30 - 40 leaves -10.
TEST_F(WalletTest, EachChangeRaisesItsEvents) {
  struct Row {
    const char* what;
    std::function<void(CoinSystem&)> op;
    std::vector<GameEvent> events;
    BigNumber gold;
    BigNumber crystal;
    int gem;
  };
  const BigNumber g500(500), c12(12);
  const std::vector<Row> rows = {
      {"ChangeGold", [](CoinSystem& w) { w.ChangeGold(BigNumber(-200)); }, {G::CHANGE_GOLD}, BigNumber(300), c12, 30},
      {"IncreaseGold", [](CoinSystem& w) { w.IncreaseGold(BigNumber(5), false); }, {G::CHANGE_GOLD}, BigNumber(505), c12, 30},
      {"ChangeMoney gold", [](CoinSystem& w) { w.ChangeMoney(Currency::GOLD, BigNumber(1, 1)); }, {G::CHANGE_GOLD}, BigNumber(1500), c12, 30},
      {"ChangeMoney gold int", [](CoinSystem& w) { w.ChangeMoney(Currency::GOLD, 100); }, {}, g500, c12, 30},
      {"ChangeCrystal", [](CoinSystem& w) { w.ChangeCrystal(BigNumber(3)); }, {G::CHANGE_CRYSTAL}, g500, BigNumber(15), 30},
      {"ChangeMoney crystal int", [](CoinSystem& w) { w.ChangeMoney(Currency::CRYSTAL, -2); }, {G::CHANGE_CRYSTAL}, g500, BigNumber(10), 30},
      {"ChangeGem", [](CoinSystem& w) { w.ChangeGem(-5); }, {G::CHANGE_GEM}, g500, c12, 25},
      {"ChangeMoney gem int", [](CoinSystem& w) { w.ChangeMoney(Currency::GEM, 7); }, {G::CHANGE_GEM}, g500, c12, 37},
      {"ChangeMoney gem big", [](CoinSystem& w) { w.ChangeMoney(Currency::GEM, BigNumber(5)); }, {}, g500, c12, 30},
      {"SetGem", [](CoinSystem& w) { w.SetGem(3); }, {G::CHANGE_GEM}, g500, c12, 3},
      {"IncreaseOrDecreaseGem", [](CoinSystem& w) { w.IncreaseOrDecreaseGem(-40); }, {G::CHANGE_GEM}, g500, c12, -10},
      {"NoEvent", [](CoinSystem& w) { w.IncreaseOrDecreaseGemNoEvent(2); }, {}, g500, c12, 32},
      {"NotRefreshScreen", [](CoinSystem& w) { w.ChangeGemNotRefreshScreen(10); }, {}, g500, c12, 40},
      {"RefreshScreenGem", [](CoinSystem& w) { w.RefreshScreenGem(); }, {G::CHANGE_GEM}, g500, c12, 30},
      {"ResetCoinTotal", [](CoinSystem& w) { w.ResetCoinTotal(); }, {G::CHANGE_GOLD, G::CHANGE_CRYSTAL, G::CHANGE_GEM}, BigNumber(), BigNumber(), 0},
      {"ResetGold", [](CoinSystem& w) { w.ResetGold(); }, {}, BigNumber(), c12, 30},
      {"video", [](CoinSystem& w) { w.ChangeMoney(Currency::VIDEO, 5); w.ChangeMoney(Currency::FREE, BigNumber(5)); }, {}, g500, c12, 30},
  };
  for (const Row& r : rows) {
    // Written straight to the fields, which raises no event, so each row starts from the same
    // balances whatever the row before did.
    wallet->gold = g500;
    wallet->crystal = c12;
    wallet->gem = 30;
    recorder->events.clear();
    r.op(*wallet);
    // Comparing whole vectors checks the order and the absence of extra events too, as in
    // ResetCoinTotal's gold, crystal, gem.
    EXPECT_EQ(recorder->events, r.events) << r.what;
    // Compared as plain doubles, so it does not matter how each BigNumber splits its amount into
    // value and magnitude.
    EXPECT_EQ(wallet->GetGold().ToDouble(), r.gold.ToDouble()) << r.what;
    EXPECT_EQ(wallet->GetCrystal().ToDouble(), r.crystal.ToDouble()) << r.what;
    EXPECT_EQ(wallet->GetGem(), r.gem) << r.what;
  }
}

TEST_F(WalletTest, TheGoldPayloadIsTheAmountAdded) {
  wallet->ChangeGold(BigNumber(-200));
  wallet->IncreaseGold(BigNumber(5), false);
  ASSERT_EQ(recorder->goldPayloads.size(), 1u) << "only ChangeGold uses the payload bus";
  // The payload is the change, -200, and not the new balance of 300.
  EXPECT_EQ(recorder->goldPayloads[0].ToDouble(), -200.0);
}

TEST_F(WalletTest, DecreaseGoldRefusesWhenShort) {
  // One more than the 500 held. A refusal leaves no trace but the warning: no event, no spend sum
  // and no queued save.
  wallet->DecreaseGold(BigNumber(501), SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP);
  EXPECT_TRUE(lb::Log::Contains("Gold not enough", lb::LogLevel::Warning));
  EXPECT_EQ(wallet->GetGold(), BigNumber(500));
  EXPECT_TRUE(recorder->events.empty());
  // A queued save would run on the next frame, so frames must pass before the count of 0 means
  // anything.
  engine.RunFrames(2);
  EXPECT_EQ(progressSaves, 0);
  EXPECT_EQ(wallet->goldSpendHeroUp.ToDouble(), 0.0);

  int refreshed = 0;
  wallet->links.updateMainTextCoin = [&refreshed] { ++refreshed; };
  // Spending the exact balance is allowed; only a price above it is refused.
  wallet->DecreaseGold(BigNumber(500), SOURCE_GOLD_SPEND::FROM_WEAPON_LEVEL_UP);
  // The callback holds a reference to the local counter, so it is taken off before that counter
  // goes out of scope.
  wallet->links.updateMainTextCoin = nullptr;
  EXPECT_EQ(wallet->GetGold().ToDouble(), 0.0);
  EXPECT_EQ(recorder->events, std::vector<GameEvent>{G::CHANGE_GOLD});
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(wallet->goldSpendWeaponUp.ToDouble(), 500.0);
  EXPECT_EQ(SavedLevel().GetCoinTotal().ToDouble(), 500.0) << "saved on the next frame, not during the call";
  engine.RunFrame();
  EXPECT_EQ(progressSaves, 1);
  EXPECT_EQ(SavedLevel().GetCoinTotal().ToDouble(), 0.0);
  EXPECT_EQ(SavedLevel().GetStage(), 7) << "stage and time played stay as saved";
}

// The three changes give 500 - 100 - 50 + 10 = 360, and the single save on the next frame writes
// that final sum. A change in a later frame queues a save of its own.
TEST_F(WalletTest, GoldThroughChangeMoneyIsSavedOnceAFrame) {
  wallet->ChangeMoney(Currency::GOLD, BigNumber(-100));  // a hire price
  wallet->ChangeMoney(Currency::GOLD, BigNumber(-50));
  wallet->IncreaseGold(BigNumber(10), true);
  engine.RunFrame();
  EXPECT_EQ(progressSaves, 1) << "one save carries every change of the frame";
  EXPECT_EQ(SavedLevel().GetCoinTotal().ToDouble(), 360.0);
  wallet->ChangeMoney(Currency::GOLD, BigNumber(40));
  engine.RunFrame();
  EXPECT_EQ(progressSaves, 2);
  EXPECT_EQ(SavedLevel().GetCoinTotal().ToDouble(), 400.0);

  wallet->ChangeGold(BigNumber(1));  // pickups wait for the periodic save
  wallet->AddGoldFromCoin(BigNumber(1));
  // These few frames are far short of the 1200 between periodic saves, so the count can stay at 2
  // only if neither call queued one.
  engine.RunFrames(2);
  EXPECT_EQ(progressSaves, 2);
}

TEST_F(WalletTest, CrystalAndGemsAreSavedWhenCredited) {
  wallet->ChangeCrystal(BigNumber(8));
  // No frame has run since the credit, so 12 + 8 = 20 was written during the call itself.
  EXPECT_EQ(SavedCoins().GetGreenCrystalData().ToDouble(), 20.0);
  // The property names do not follow the currency names: blueGems carries the crystals and
  // greenGems the gems.
  EXPECT_EQ(Property("blueGems"), "20");
  wallet->ChangeMoney(Currency::GEM, 5);
  EXPECT_EQ(SavedCoins().GetGemData(), 35);
  EXPECT_EQ(Property("greenGems"), "35");

  // The gem-fly path shows the gems later; the save does not wait for it.
  wallet->ChangeGemNotRefreshScreen(10);
  // The two events are the crystal and gem changes above; this call added none, although its 10
  // gems are already in the file.
  EXPECT_EQ(recorder->events.size(), 2u) << "no CHANGE_GEM for the label yet";
  EXPECT_EQ(SavedCoins().GetGemData(), 45);
  wallet->IncreaseOrDecreaseGemNoEvent(-5);
  EXPECT_EQ(SavedCoins().GetGemData(), 40);

  // Anyone's CHANGE_GEM saves the wallet's balances.
  wallet->gem = 99;
  EventManager::CallEvent(GameEvent::CHANGE_GEM);
  EXPECT_EQ(SavedCoins().GetGemData(), 99);
}

TEST_F(WalletTest, EnergyAndChestsGoToTheirRecords) {
  EXPECT_FALSE(ShopRecords::shopSpinDataRuntime()) << "not loaded before the first credit";
  // The first credit also loads the record, which seeds its three shop rows. Both overloads reach
  // the same total: 3 + 2 = 5.
  wallet->ChangeMoney(Currency::ENERGY, 3);
  wallet->ChangeMoney(Currency::ENERGY, BigNumber(2));
  EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), 5);
  EXPECT_EQ(ShopRecords::ShopSpin().shopDataDynamics.size(), 3u) << "seeded when first loaded";
  EXPECT_EQ(FileRecord<ShopSpinDataRuntime>(DataPersistantType::SHOP_SPIN_DATA).energyTotal.ToInt(), 5);
  EXPECT_EQ(Property("slotEnergy"), "5");

  // Pairs each chest currency with its record row and event: wood with common, iron with rare,
  // gold with epic.
  struct Row {
    Currency currency;
    ChestId chest;
    GameEvent event;
  };
  for (Row r : {Row{Currency::CHESTWOOD, ChestId::CHEST_COMMON, G::CHANGE_CHEST_WOOD},
                Row{Currency::CHESTIRON, ChestId::CHEST_RARE, G::CHANGE_CHEST_IRON},
                Row{Currency::CHESTGOLD, ChestId::CHEST_EPIC, G::CHANGE_CHEST_GOLD}}) {
    // The int and BigNumber forms both count, so each chest ends at 2 + 1 = 3 with two events.
    wallet->ChangeMoney(r.currency, 2);
    wallet->ChangeMoney(r.currency, BigNumber(1));
    EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(r.chest).total.ToInt(), 3);
    ChestRuntime saved = FileRecord<ChestRuntime>(DataPersistantType::SHOP_CHEST_DATA);
    EXPECT_EQ(saved.GetChestRuntimeItem(r.chest).total.ToInt(), 3);
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), r.event), 2);
  }
  EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), G::CHANGE_ENERGY), 2);
  EXPECT_EQ(wallet->GetGold(), BigNumber(500));
  EXPECT_EQ(wallet->GetGem(), 30);
  // An id without a row gives back an item marked NONE, so the lookup can be used without a check
  // first.
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::NONE).chestId, ChestId::NONE);
}

// After NewEngine the test goes through ShopRecords alone, and the counts can only come from the
// files. Three chest rows again mean that the load found the saved rows and did not seed more.
TEST_F(WalletTest, ShopRecordsKeepTheirCountsAcrossRuns) {
  wallet->ChangeMoney(Currency::ENERGY, 4);
  wallet->ChangeMoney(Currency::CHESTIRON, 1);
  NewEngine();
  EXPECT_EQ(ShopRecords::LoadDataUserShopSpin().GetEnergyTotal().ToInt(), 4);
  EXPECT_EQ(ShopRecords::LoadDataUserShopChest().GetChestRuntimeItem(ChestId::CHEST_RARE).total.ToInt(), 1);
  EXPECT_EQ(ShopRecords::ShopChest().chestRuntimeItems.size(), 3u) << "not seeded twice";
}

// With the booster on, 600 becomes 1200, held as 1.2 with magnitude 1, that is 1.2 thousand. The
// payload therefore carries the doubled amount. With it off the next 600 counts once, which gives
// 1800.
TEST_F(WalletTest, PickedUpCoinsAndTheDoubleCoinBooster) {
  wallet->gold = BigNumber();
  wallet->TurnOnMultiplyCoin();
  wallet->AddGoldFromCoin(BigNumber(600));
  EXPECT_EQ(recorder->goldPayloads.back().v, 1.2);
  EXPECT_EQ(recorder->goldPayloads.back().m, 1);
  wallet->TurnOffMultiplyCoin();
  wallet->AddGoldFromCoin(BigNumber(600));
  EXPECT_DOUBLE_EQ(wallet->GetGold().ToDouble(), 1800.0);
}

// Earnings split as 300 / 400 = 0.75 enemy and 100 / 400 = 0.25 mystery; counting the spin's 1000
// would change both. Spending gives the heroes 50 / 200 = 0.25.
TEST_F(WalletTest, StageSumsAndTheirReset) {
  wallet->AddGoldEarnAnalytic(SOURCE_GOLD_EARN::FROM_ENEMY, BigNumber(300));
  wallet->AddGoldEarnAnalytic(SOURCE_GOLD_EARN::FROM_MYSTERY, BigNumber(100));
  wallet->AddGoldEarnAnalytic(SOURCE_GOLD_EARN::FROM_SPIN, BigNumber(1000));  // not summed
  wallet->AddGoldSpendAnalytic(SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP, BigNumber(50));
  wallet->AddGoldSpendAnalytic(SOURCE_GOLD_SPEND::FROM_WEAPON_LEVEL_UP, BigNumber(150));
  EXPECT_FLOAT_EQ(wallet->GetRatioGoldEarn().first, 0.75f);
  EXPECT_FLOAT_EQ(wallet->GetRatioGoldEarn().second, 0.25f);
  EXPECT_FLOAT_EQ(wallet->GetRatioGoldSpend().first, 0.25f);
  // The sums belong to one stage, so the event for the next stage clears earnings and spendings
  // alike.
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(wallet->goldEarnEnemy.ToDouble(), 0.0);
  EXPECT_EQ(wallet->goldSpendWeaponUp.ToDouble(), 0.0);
}
