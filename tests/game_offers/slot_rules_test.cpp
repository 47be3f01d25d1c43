/*
 * Checks the slot machine's rules against the shipped data: which symbol a draw gives, how the
 * first spins are scripted, what a combination pays and where a win is credited. The fixture puts
 * the manager and the reel screen on one object, and the tests call the steps directly instead of
 * pressing the button. Targets go into the three line properties, the evaluation reads them and
 * leaves its result in spinStaticItem, and Reward books an amount. Expected gold is worked out
 * separately in the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/wallet/shop_records.h"
#include "tests/game_battle/goals/goals_fixture.h"
#include "game/offers/slot/spin_ui_manager.h"

namespace {

using S = SpinName;

std::string Name(S s) { return std::string(kSpinNameNames.Name(s)); }

// Loads the data file the game ships, so a change to its tables can make these tests fail.
SpinDataStatic RealData() {
  std::string path = goals_test::DataFile(SpinDataStatic::kFile);
  std::ifstream in(path);
  // The extra parentheses around the first iterator keep this line from being read as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return SpinDataStatic::Load(lb::DataNode(lb::JsonParse(text, path), path));
}

// A seed whose first draw in [0, 100) is `draw`.
uint64_t SeedForDraw(int draw) {
  // The search has no upper limit, so a draw outside 0 to 99 would never return. It also relies on
  // the shared generator giving the same first draw as this probe for the same seed.
  for (uint64_t seed = 1;; ++seed) {
    lb::Rng probe(seed);
    if (probe.Range(0, 100) == draw) return seed;
  }
}

// float as the machine works it out, so the test does not share the code's
// arithmetic.
double GoldAt(int stage, int factor) { return static_cast<double>(7.0f * std::pow(1.089f, float(stage))) * factor; }

// Each test starts with a fresh machine on the real data; the stage is read through a link, so a
// test can change it at any time.
class SlotRulesTest : public goals_test::GoalsTest {
 protected:
  void SetUp() override {
    goals_test::GoalsTest::SetUp();
    data = std::make_shared<const SpinDataStatic>(RealData());
    Start();
  }
  // Separate from SetUp so that a test can destroy the machine and build it again, as after a
  // restart, while the saved preferences stay.
  void Start() {
    lb::SceneObject* o = lb::SceneObject::Create("SlotMachine");
    // Inactive while it is wired up: data, links and the reel pictures must be in place before the
    // components become active.
    o->SetActive(false);
    manager = o->AddComponent<SpinManager>();
    manager->spinDataStatic = data;
    manager->links.stageCurrent = [this] { return stage; };
    manager->links.updateQuest = [this](QuestId id, int n) { quests.emplace_back(id, n); };
    ui = o->AddComponent<SpinUIManager>();
    for (auto* line : {&ui->line1, &ui->line2, &ui->line3})
      for (auto& picture : *line) picture = lb::Ref<lb::SceneObject>(lb::SceneObject::Create("Symbol", o));
    o->SetActive(true);
    engine.RunFrames(1);
  }
  // Sets the targets directly, without a spin, so no energy is used and no draw is made.
  void Reels(S a, S b, S c) {
    ui->lineProperty1.RepairToRun(data->GetSpinItem(a));
    ui->lineProperty2.RepairToRun(data->GetSpinItem(b));
    ui->lineProperty3.RepairToRun(data->GetSpinItem(c));
  }
  std::vector<S> Shown() const {
    return {ui->lineProperty1.SpinItem.spinName, ui->lineProperty2.SpinItem.spinName,
            ui->lineProperty3.SpinItem.spinName};
  }
  // Translates the winning pictures into reel numbers 1 to 3. Only the picture at index 2 of a
  // reel counts, as that is the one on the pay line; a win on the outer reels gives {1, 3}.
  std::vector<int> PayLineReels() const {
    std::vector<int> reels;
    for (const auto& r : ui->transformSymboysReward)
      for (int i = 0; i < 3; ++i)
        if (r.Raw() == (i == 0 ? ui->line1 : i == 1 ? ui->line2 : ui->line3)[2].Raw()) reels.push_back(i + 1);
    return reels;
  }
  void GiveEnergy(int n) { ShopRecords::ShopSpin().AddEnergy(BigNumber(n)); }
  int Energy() { return ShopRecords::ShopSpin().GetEnergyTotal().ToInt(); }

  std::shared_ptr<const SpinDataStatic> data;
  SpinManager* manager = nullptr;
  SpinUIManager* ui = nullptr;
  // Records the quest reports in order, so both their number and their content can be checked.
  std::vector<std::pair<QuestId, int>> quests;
};

// Tests the first and last draw of each symbol's band, where a shifted limit would show. Gem, for
// example, covers 0 to 4 and small gold 85 to 99; together the bands fill all 100 draws.
TEST_F(SlotRulesTest, ARollFollowsTheTableAtEveryBound) {
  struct Row {
    int draw;
    S symbol;
  };
  const Row rows[] = {{0, S::GEM},           {4, S::GEM},           {5, S::ITEM},          {9, S::ITEM},
                      {10, S::BOSSTER},      {14, S::BOSSTER},      {15, S::NORMAL_CRYSTAL}, {24, S::NORMAL_CRYSTAL},
                      {25, S::SMALL_CRYSTAL}, {34, S::SMALL_CRYSTAL}, {35, S::NORMAL_ENERGY}, {44, S::NORMAL_ENERGY},
                      {45, S::SMALL_ENERGY}, {59, S::SMALL_ENERGY}, {60, S::BIG_GOLD},     {69, S::BIG_GOLD},
                      {70, S::NORMAL_GOLD},  {84, S::NORMAL_GOLD},  {85, S::SMALL_GOLD},   {99, S::SMALL_GOLD}};
  for (const Row& row : rows) {
    lb::Random::Seed(SeedForDraw(row.draw));
    SpinItem item = ui->GetIconRandom();
    EXPECT_EQ(item.spinName, row.symbol) << "draw " << row.draw;
    EXPECT_EQ(item.icon, data->GetTexture(row.symbol)) << "the symbol comes with its picture";
  }

  // A symbol the data gives no picture comes back as no symbol.
  SpinDataStatic partial = *data;
  // Works on a copy because the loaded data is shared and const; only the gem's picture is
  // removed, its pay rows stay.
  std::erase_if(partial.spinItems, [](const SpinItem& s) { return s.spinName == S::GEM; });
  manager->spinDataStatic = std::make_shared<const SpinDataStatic>(partial);
  // A draw of 3 lies inside the gem band, so the roll does pick the symbol that has lost its
  // picture.
  lb::Random::Seed(SeedForDraw(3));
  EXPECT_EQ(ui->GetIconRandom().spinName, S::NONE);
}

// The first four spins of a player use four prepared outcomes, each once, in an order that is
// stored and survives a restart.
TEST_F(SlotRulesTest, TheFirstFourLifetimeSpinsFollowTheScriptAndEachPays) {
  GiveEnergy(10);
  struct Expect {
    std::vector<S> reels;
    S pays;
  };
  // Keyed by the stored text, since the order of the outcomes is not fixed; the digit in a key is
  // the number of matching symbols.
  const std::map<std::string, Expect> script = {
      {"medium_gold_2", {{S::NORMAL_GOLD, S::GEM, S::NORMAL_GOLD}, S::NORMAL_GOLD}},
      {"small_energy_2", {{S::SMALL_ENERGY, S::SMALL_ENERGY, S::NORMAL_GOLD}, S::SMALL_ENERGY}},
      {"item_3", {{S::ITEM, S::ITEM, S::ITEM}, S::ITEM}},
      {"gem_2", {{S::GEM, S::GEM, S::ITEM}, S::GEM}},
  };
  std::set<std::string> seen;
  for (int spin = 1; spin <= 4; ++spin) {
    if (spin == 3) {  // a restart between spins 2 and 3 keeps the order
      lb::Destroy(&ui->Owner());
      // Lets a frame pass after the destruction before the new machine is built.
      engine.RunFrames(1);
      Start();
    }
    ASSERT_TRUE(ui->BeginSpin());
    // Keys count from zero: spin 1 reads reward_spin_0 and spin 4 reads reward_spin_3.
    std::string text = StaticVariable::GetPlayerPrefString("reward_spin_" + std::to_string(spin - 1));
    ASSERT_TRUE(script.count(text)) << "spin " << spin << " stored '" << text << "'";
    seen.insert(text);
    EXPECT_EQ(Shown(), script.at(text).reels) << text;
    EXPECT_EQ(ui->spinStaticItem.spinName, script.at(text).pays) << text;
    EXPECT_GT(ui->spinStaticItem.reward, BigNumber(0)) << text;
  }
  EXPECT_EQ(seen.size(), 4u) << "the four outcomes once each";
  EXPECT_EQ(StaticVariable::GetPlayerPref("spin_time_total"), 4);
  // 10 - 4 = 6: starting a spin costs one energy, and the energy outcome among the four has not
  // been credited here.
  EXPECT_EQ(Energy(), 6);
  EXPECT_EQ(quests.size(), 4u);
  EXPECT_EQ(quests.front(), std::make_pair(QuestId::SPIN_8_TIME, 1));

  // The fifth is rolled: over a few seeds the reels leave the script.
  bool leftScript = false;
  // A free roll may match a scripted outcome by chance, so up to five seeds are tried; the six
  // energy left are enough for them.
  for (uint64_t seed = 1; seed <= 5 && !leftScript; ++seed) {
    lb::Random::Seed(seed);
    ASSERT_TRUE(ui->BeginSpin());
    std::vector<S> reels = Shown();
    leftScript = std::none_of(script.begin(), script.end(), [&](const auto& s) { return s.second.reels == reels; });
  }
  EXPECT_TRUE(leftScript);
}

// A scripted spin whose stored outcome is not recognised must still give all three reels a real
// symbol, so the machine cannot hang without a target.
TEST_F(SlotRulesTest, AScriptedSpinWithoutItsKeyStillSpins) {
  GiveEnergy(3);
  ASSERT_TRUE(ui->BeginSpin());
  for (const char* stored : {"", "jackpot"}) {
    StaticVariable::SavePlayerPref("reward_spin_1", stored);
    ASSERT_TRUE(ui->BeginSpin());
    for (const LineProperty* line : {&ui->lineProperty1, &ui->lineProperty2, &ui->lineProperty3}) {
      EXPECT_TRUE(line->hasTarget) << "'" << stored << "'";
      EXPECT_NE(line->SpinItem.spinName, S::NONE) << "'" << stored << "'";
    }
    // Puts both the saved count and the one in memory back to 1, so the next round is again the
    // second spin and reads the same key.
    StaticVariable::SavePlayerPref("spin_time_total", 1);
    ui->spinTimeTotal = 1;
  }
}

// The refusal comes before anything is written: no count, no quest report and no stored script.
TEST_F(SlotRulesTest, WithoutEnergyNothingStarts) {
  EXPECT_FALSE(ui->BeginSpin());
  EXPECT_TRUE(quests.empty());
  EXPECT_EQ(ui->spinTimeTotal, 0);
  EXPECT_FALSE(StaticVariable::HasPlayerPref("spin_time_total"));
  EXPECT_FALSE(StaticVariable::HasPlayerPref("reward_spin_0"));
}

// Each row gives three reels, the symbol and count that pay, the gold factor and the reels marked
// as the pay line.
TEST_F(SlotRulesTest, CombinationsPayByTheTableAtTwoStages) {
  struct Case {
    S a, b, c;
    S pays;
    int count;
    int goldFactor;  // 0: the pay table's row pays
    std::vector<int> payLine;
  };
  // A pair goes before a single symbol: two normal gold with a big gold pay 75 for the pair, not
  // 50 for the big one. Pairs of crystals, items or boosters are marked on the pay line but pay
  // nothing. Among single symbols, gold and normal energy pay, while small energy and small
  // crystal do not.
  const Case cases[] = {
      {S::BIG_GOLD, S::BIG_GOLD, S::BIG_GOLD, S::BIG_GOLD, 3, 200, {1, 2, 3}},
      {S::SMALL_GOLD, S::SMALL_GOLD, S::SMALL_GOLD, S::SMALL_GOLD, 3, 100, {1, 2, 3}},
      {S::GEM, S::GEM, S::GEM, S::GEM, 3, 0, {1, 2, 3}},
      {S::SMALL_CRYSTAL, S::SMALL_CRYSTAL, S::SMALL_CRYSTAL, S::SMALL_CRYSTAL, 3, 0, {1, 2, 3}},
      {S::BOSSTER, S::BOSSTER, S::BOSSTER, S::BOSSTER, 3, 0, {1, 2, 3}},
      {S::NORMAL_GOLD, S::NORMAL_GOLD, S::BIG_GOLD, S::NORMAL_GOLD, 2, 75, {1, 2}},
      {S::SMALL_GOLD, S::GEM, S::SMALL_GOLD, S::SMALL_GOLD, 2, 50, {1, 3}},
      {S::ITEM, S::SMALL_ENERGY, S::SMALL_ENERGY, S::SMALL_ENERGY, 2, 0, {2, 3}},
      {S::GEM, S::GEM, S::ITEM, S::GEM, 2, 0, {1, 2}},
      {S::NORMAL_ENERGY, S::BIG_GOLD, S::NORMAL_ENERGY, S::NORMAL_ENERGY, 2, 0, {1, 3}},
      {S::NORMAL_CRYSTAL, S::NORMAL_CRYSTAL, S::GEM, S::NONE, 0, 0, {1, 2}},
      {S::ITEM, S::GEM, S::ITEM, S::NONE, 0, 0, {1, 3}},
      {S::BOSSTER, S::BOSSTER, S::NORMAL_GOLD, S::NONE, 0, 0, {1, 2}},
      {S::BIG_GOLD, S::SMALL_GOLD, S::GEM, S::BIG_GOLD, 1, 50, {1}},
      {S::GEM, S::SMALL_GOLD, S::NORMAL_GOLD, S::NORMAL_GOLD, 1, 30, {3}},
      {S::NORMAL_ENERGY, S::GEM, S::ITEM, S::NORMAL_ENERGY, 1, 0, {1}},
      {S::SMALL_ENERGY, S::GEM, S::ITEM, S::NONE, 0, 0, {}},
      {S::SMALL_CRYSTAL, S::GEM, S::ITEM, S::NONE, 0, 0, {}},
  };
  // Two stages far apart show that gold grows with the stage while the rewards from the table stay
  // the same.
  for (int at : {1, 120}) {
    stage = at;
    for (const Case& k : cases) {
      // The evaluation adds to this list, so without clearing it the reels of the previous case
      // would be reported again.
      ui->transformSymboysReward.clear();
      Reels(k.a, k.b, k.c);
      ui->CalculatorReward();
      std::string name = Name(k.a) + " " + Name(k.b) + " " + Name(k.c) + " at stage " + std::to_string(at);
      EXPECT_EQ(ui->spinStaticItem.spinName, k.pays) << name;
      EXPECT_EQ(ui->spinStaticItem.itemCount, k.count) << name;
      // Gold follows the stage formula times the factor; everything else takes its amount from the
      // matching row of the table.
      double expected = k.goldFactor ? GoldAt(at, k.goldFactor)
                                     : data->GetSpinStaticItem(k.pays, k.count).reward.ToDouble();
      // The tolerance is relative, so an expected reward of 0 has to be met exactly.
      EXPECT_NEAR(ui->spinStaticItem.reward.ToDouble(), expected, expected * 1e-9) << name;
      EXPECT_EQ(PayLineReels(), k.payLine) << name;
    }
  }
  stage = 1;
  Reels(S::BIG_GOLD, S::BIG_GOLD, S::BIG_GOLD);
  ui->CalculatorReward();
  // At stage 1: 7 * 1.089 = 7.623, times 200 for three big gold is 1524.6.
  EXPECT_NEAR(ui->spinStaticItem.reward.ToDouble(), 1524.6, 0.01);
}

// Gold amounts come from a formula, but the win itself still depends on its row in the table;
// without the row the result is NONE.
TEST_F(SlotRulesTest, AMissingPayRowPaysNothingEvenForGold) {
  SpinDataStatic partial = *data;
  std::erase_if(partial.spinStaticItems, [](const SpinStaticItem& r) { return r.spinName == S::BIG_GOLD; });
  manager->spinDataStatic = std::make_shared<const SpinDataStatic>(partial);
  Reels(S::BIG_GOLD, S::BIG_GOLD, S::BIG_GOLD);
  ui->CalculatorReward();
  EXPECT_EQ(ui->spinStaticItem.spinName, S::NONE);
}

// Past the float range the amount must come from another calculation. At stage 1000 the base is
// still finite, about 7e37, but times 25 it exceeds a float, so the product has to be taken in
// double.
TEST_F(SlotRulesTest, GoldStaysFiniteWherePrecisionRunsOut) {
  float f = 7.0f * std::pow(1.089f, 1100.0f);
  ASSERT_FALSE(std::isfinite(f)) << "the stage must lie past the float range";
  BigNumber gold = SpinManager::GoldReward(S::BIG_GOLD, 3, 1100);
  // Compared as logarithms, because the amount, about 10 to the power 43.9, is far too large for a
  // float.
  double expectedLog10 = std::log10(7.0) + 1100 * std::log10(1.089) + std::log10(200.0);
  BigNumber n = gold.Normalize();
  EXPECT_TRUE(std::isfinite(n.v));
  EXPECT_NEAR(std::log10(n.v) + 3.0 * n.m, expectedLog10, 1e-6);
  // Below the edge the float value is kept as it is.
  EXPECT_EQ(SpinManager::GoldReward(S::SMALL_GOLD, 1, 1000).ToDouble(), double(7.0f * std::pow(1.089f, 1000.0f)) * 25);
}

// Sends one win of each kind through Reward and checks the balance, the running total of winnings
// and the analytics.
TEST_F(SlotRulesTest, AWinIsCreditedToItsCurrencyAndTotal) {
  GiveEnergy(1);
  int gemsBefore = wallet->GetGem();
  stage = 1;
  ui->Reward(S::BIG_GOLD, SpinManager::GoldReward(S::BIG_GOLD, 3, 1));
  ui->Reward(S::GEM, BigNumber(3));
  ui->Reward(S::NORMAL_CRYSTAL, BigNumber(10));
  ui->Reward(S::SMALL_ENERGY, BigNumber(2));
  ui->Reward(S::ITEM, BigNumber(1));
  ui->Reward(S::BOSSTER, BigNumber(1));

  EXPECT_NEAR(wallet->gold.ToDouble(), 1524.6, 0.01);
  EXPECT_EQ(wallet->GetGem(), gemsBefore + 3);
  EXPECT_EQ(wallet->GetCrystal().ToInt(), 10);
  // One energy was there before and two were won, so the balance is 3 while the total of winnings
  // below is only 2.
  EXPECT_EQ(Energy(), 3);
  EXPECT_NEAR(manager->itemRewardedGold.v.ToDouble(), 1524.6, 0.01);
  EXPECT_EQ(manager->itemRewardedGem.v.ToInt(), 3);
  EXPECT_EQ(manager->itemRewardedCrystal.v.ToInt(), 10);
  EXPECT_EQ(manager->itemRewardedEnergy.v.ToInt(), 2);

  // Collects the amounts in the order of the calls, so a missing or extra event changes the list.
  std::vector<std::string> values;
  for (const lb::AnalyticsEvent& e : CashFlows()) {
    EXPECT_EQ(Param(e, "sourceID"), "run_spin");
    EXPECT_EQ(Param(e, "type"), "Earn");
    values.push_back(Param(e, "value"));
  }
  // Gold always reports 1; energy and the boxes report nothing.
  EXPECT_EQ(values, (std::vector<std::string>{"1", "3", "10"}));
}

// Guards the shipped table: gold needs a row for one, two and three symbols, because a missing row
// turns the win into nothing.
TEST(SlotData, TheShippedTableMarksEveryWinAndRejectsRepeats) {
  SpinDataStatic d = RealData();
  for (S g : {S::SMALL_GOLD, S::NORMAL_GOLD, S::BIG_GOLD})
    for (int count = 1; count <= 3; ++count) EXPECT_EQ(d.GetSpinStaticItem(g, count).spinName, g);
  EXPECT_EQ(d.GetSpinStaticItem(S::BOSSTER, 3).spinName, S::BOSSTER);
  EXPECT_EQ(d.GetSpinStaticItem(S::ITEM, 3).spinName, S::ITEM);
  EXPECT_GT(d.GetSpinStaticItem(S::NORMAL_ENERGY, 1).reward, BigNumber(0));
  for (int v = 1; v <= 10; ++v) EXPECT_FALSE(d.GetTexture(S(v)).empty()) << v;
  EXPECT_GT(d.SpinStoreMax, 0);

  // The two rows share symbol and count but differ in reward; loading must fail, as it would be
  // unclear which one pays.
  const char* repeated = R"({"SpinStoreMax": 5,
    "spinStaticItems": [{"spinName": "GEM", "itemCount": 2, "reward": 3},
                        {"spinName": "GEM", "itemCount": 2, "reward": 9}],
    "spinItems": [{"spinName": "GEM", "icon": "g"}]})";
  EXPECT_THROW(SpinDataStatic::Load(lb::DataNode(lb::JsonParse(repeated, "spin.json"), "spin.json")), lb::DataError);
}

}  // namespace
