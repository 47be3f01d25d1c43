// The stage loop, the goals, the weapon and the wallet send their analytics
// through the game's wrapper: read back from the analytics substitute of a
// running main scene, with the wrapper's names and parameters.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/goals/goals_common.h"
#include "tests/game_core/services/services_fixture.h"
#include "tests/support/game_harness.h"

namespace {
using services_test::ParamsOf;
using Params = std::vector<std::pair<std::string, lb::AnalyticsValue>>;

// Parameters stay in a vector, so comparing them checks their order as well as their names and
// values.
struct Sent {
  std::string event;
  Params params;
};

// One action of the game and what it must send: events (by name, with
// exactly these parameters in this order) and user properties afterwards.
struct Expected {
  // Events are looked up by name among those the action sent, so the order of this list does not
  // matter and extra events are allowed.
  std::vector<Sent> events;
  std::map<std::string, std::string> properties;
};

// Rows share one running game and run in table order, so each starts from the state the rows
// before it left. That is why act works out its expectation from live values instead of fixed
// ones.
struct Row {
  const char* what;
  // Does the action and returns what it must have sent (computed from the
  // state just before it).
  std::function<Expected()> act;
};

class AnalyticsRoutingTest : public game_test::GameTest {
 protected:
  // Boots straight into the main scene and steps until it reports itself available, giving up
  // after 600. The managers the rows use belong to that running scene, and a fatal failure here
  // makes gtest skip the test body.
  void SetUp() override {
    GameTest::SetUp();
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kMain);
    ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble(); }, 600));
  }
  lb::Analytics& analytics() { return driver->GetEngine().Service<lb::Analytics>(); }
};

// Each row acts on the live managers, and the checks follow with no driver step in between. An
// event therefore has to go out within the action's own call; one put off to a later frame would
// count as not sent.
TEST_F(AnalyticsRoutingTest, CashFlowStageAndWalletEventsGoOutWithTheWrappersNames) {
  LevelManager& level = *LevelManager::Instance();
  CoinSystem& wallet = *CoinSystem::Instance();
  const std::vector<Row> rows = {
      {"gems from a quest claim",
       [] {
         goals_detail::SendGemCashFlow("daily_quest_kill_5_boss", 12);
         return Expected{{{"e_inGameCashflow",
                           {{"sourceID", std::string("daily_quest_kill_5_boss")},
                            {"currency", std::string("gem")},
                            {"value", int64_t{12}},
                            {"type", std::string("Earn")}}}},
                         {}};
       }},
      {"a weapon level-up",
       [&wallet] {
         WeaponManager& weapon = *WeaponManager::Instance();
         // The cost is taken before LevelUp, because it depends on the level that the call raises.
         // Adding twice the cost makes sure the wallet can pay, whatever it held before.
         const BigNumber cost = Formulas::UpgradeWeaponCostPerLevel(weapon.level);
         wallet.ChangeGold(cost * BigNumber(2));
         EXPECT_TRUE(weapon.LevelUp(1, cost));
         return Expected{{{"e_inGameCashflow",
                           {{"sourceID", std::string("weapon_levelup")},
                            {"currency", std::string("gold")},
                            {"value", cost.ToStringMain()},
                            {"type", std::string("Spend")}}}},
                         {}};
       }},
      {"a won stage that reaches a once-only stage",
       [&level, &wallet] {
         // Stage 4 is the stage being won, so the played event carries 4, while the once-only
         // event and both stage properties carry the next stage, 5.
         level.stageCurrent = 4;
         // The expected cash flow value is the enemies' share of the gold earned, not an amount:
         // 30 / (30 + 10) = 0.75.
         wallet.AddGoldEarnAnalytic(SOURCE_GOLD_EARN::FROM_ENEMY, BigNumber(30));
         wallet.AddGoldEarnAnalytic(SOURCE_GOLD_EARN::FROM_MYSTERY, BigNumber(10));
         // The best stage, the time and the hero count are read before the event is raised, since
         // winning the stage moves the game on. With nothing stored the best stage reads 0, so 4
         // >= 0 and isFirstWin is expected to be 1.
         const int maxStage = static_cast<int>(GamePrefs::Store().GetInt(StaticVariable::MAX_STAGE, 0));
         const int64_t seconds = static_cast<int64_t>(level.timeOnStage);
         const std::string heroes = std::to_string(FormulaSources::HeroNumber());
         EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
         // This is built after the event has run, so the gold property is compared with the
         // balance the win left behind.
         return Expected{{{"g_gamePlayed",
                           {{"gameType", std::string("Campain")},
                            {"progressionValue", int64_t{4}},
                            {"result", std::string("Win")},
                            {"isFirstWin", int64_t{4 >= maxStage ? 1 : 0}},
                            {"totalLoseOnFistWin", std::string("0")},
                            {"totalTap", int64_t{0}},
                            {"time", seconds}}},
                          {"e_inGameCashflow",
                           {{"sourceID", std::string("enemy")},
                            {"currency", std::string("gold")},
                            {"value", double{0.75f}},
                            {"type", std::string("Earn")}}},
                          {"play_stage_005", {{"hero_owned", heroes}}}},
                         {{"currentStage", "5"}, {"maxStage", "5"}, {"gold", wallet.GetGold().ToString()}}};
       }},
      {"a prestige counted by the stage loop",
       [&level] {
         // The count becomes "1" because no earlier row makes a prestige.
         level.IncreasePrestige();
         return Expected{{}, {{"prestigecount", "1"}}};
       }},
      {"crystals, gems and energy in the wallet",
       [&wallet] {
         // The expected texts come from the balances after the changes, so the starting amounts do
         // not matter. Crystals may hold a fraction, as 42.7 does here, but the property carries
         // the whole number from ToInt().
         wallet.ChangeCrystal(BigNumber(42.7));
         wallet.ChangeGem(9);
         // Energy is changed through the wallet, but its total is read back from the shop's spin
         // record.
         wallet.ChangeMoney(Currency::ENERGY, 5);
         return Expected{{},
                         {{"blueGems", std::to_string(wallet.crystal.ToInt())},
                          {"greenGems", std::to_string(wallet.gem)},
                          {"slotEnergy", std::to_string(ShopRecords::ShopSpin().energyTotal.ToInt())}}};
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Booting and earlier rows have already sent events; only those past this index belong to the
    // row.
    const size_t before = analytics().Events().size();
    const Expected expected = row.act();
    const std::vector<lb::AnalyticsEvent> all = analytics().Events();
    const std::vector<lb::AnalyticsEvent> sent(all.begin() + static_cast<long>(before), all.end());
    for (const Sent& e : expected.events) {
      SCOPED_TRACE(e.event);
      const lb::AnalyticsEvent* match = nullptr;
      // The first event of the right name is taken, and a later one replaces it only when its
      // parameters match exactly. If a stage sends one cash flow event per gold source, the enemy
      // one is found wherever it stands. Without an exact match the first stays, so the comparison
      // below can print how it differs.
      for (const lb::AnalyticsEvent& s : sent)
        if (s.name == e.event && (!match || ParamsOf(s) == e.params)) match = &s;
      // Must be fatal, as the next line dereferences the match.
      ASSERT_NE(match, nullptr) << "not sent";
      EXPECT_EQ(ParamsOf(*match), e.params);
    }
    for (const auto& [name, value] : expected.properties) {
      auto it = analytics().UserProperties().find(name);
      ASSERT_NE(it, analytics().UserProperties().end()) << name << " unset";
      EXPECT_EQ(it->second, value) << name;
    }
  }
}

}  // namespace
