/*
 * Calls the analytics wrapper directly in a small scene and reads the results back from the
 * engine's analytics substitute. A table of calls pins each event's name and its parameters with
 * their order and types; the other tests cover enumeration names, user properties and what must
 * survive a restart. Restart() reopens the preferences and rebuilds the scene but keeps the
 * engine, so events and properties recorded earlier can still be read afterwards. Tests on stored
 * flags and counters rely on this to tell what reached the disk from what was only in memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "tests/game_core/services/services_fixture.h"

namespace {
using services_test::ParamsOf;
using Value = lb::AnalyticsValue;
using Expected = std::vector<std::pair<std::string, Value>>;

class AnalyticsServicesTest : public services_test::ServicesTest {
 protected:
  // Looked up on each call, so that no test keeps a reference from before Restart() rebuilt the
  // scene.
  AnalyticsServices& wrapper() { return AnalyticsServices::Instance().Get(); }
  // A missing property comes back as "<unset>", so tests can compare it like any other value and a
  // failure shows it plainly.
  std::string Property(const std::string& name) {
    auto it = analytics().UserProperties().find(name);
    return it == analytics().UserProperties().end() ? "<unset>" : it->second;
  }
};

// One wrapper call and the single event it must produce.
struct EventCase {
  const char* what;
  std::function<void(AnalyticsServices&)> send;
  std::string event;
  Expected params;
};

// The type of a value is part of what is checked: cash flow sends integers as int64_t, floats as
// double and big numbers as text, while a purchase price of 99 goes out as the text "99".
TEST_F(AnalyticsServicesTest, EventsCarryTheirNamesParametersAndTypes) {
  // The float case uses 2.5 because it is exact in binary and stays equal when widened to double.
  // A value such as 0.1f would become about 0.100000001 and fail the comparison with 0.1.
  const std::vector<EventCase> cases = {
      {"cash flow, integer value", [](auto& a) { a.SendEventInGameCashFlow("enemy", Currency::GEM, 5, TypeUsed::Spend); },
       "e_inGameCashflow",
       {{"sourceID", std::string("enemy")}, {"currency", std::string("gem")}, {"value", int64_t{5}},
        {"type", std::string("Spend")}}},
      {"cash flow, float value",
       [](auto& a) { a.SendEventInGameCashFlowGold("fly_offer", Currency::GOLD, 2.5f, TypeUsed::Earn); },
       "e_inGameCashflow",
       {{"sourceID", std::string("fly_offer")}, {"currency", std::string("gold")}, {"value", 2.5},
        {"type", std::string("Earn")}}},
      {"cash flow, big number text",
       [](auto& a) { a.SendEventInGameCashFlowGold("hero_levelup", Currency::GOLD, std::string("1.50K"), TypeUsed::Spend); },
       "e_inGameCashflow",
       {{"sourceID", std::string("hero_levelup")}, {"currency", std::string("gold")}, {"value", std::string("1.50K")},
        {"type", std::string("Spend")}}},
      {"purchase", [](auto& a) { a.SendEventIAP("gem_pack_1", 99, Currency::CRYSTAL, "shop"); }, "e_inAppPurchase",
       {{"sku", std::string("gem_pack_1")}, {"price", std::string("99")}, {"currencyCode", std::string("crystal")},
        {"sourceID", std::string("shop")}}},
      {"offer box", [](auto& a) { a.SendEventOfferBox("mysteryBox", OfferType::RewardVideo, OfferResult::Timeout); },
       "i_offerBox",
       {{"offerID", std::string("mysteryBox")}, {"offerType", std::string("RewardVideo")},
        {"offerResult", std::string("Timeout")}}},
      {"video result", [](auto& a) { a.SendEventVideoAds("prestige_offer", AdsResult::Cancel); }, "i_videoAds",
       {{"offerID", std::string("prestige_offer")}, {"result", std::string("Cancel")}}},
      {"video show error", [](auto& a) { a.SendEventShowFailedEvent("chest_bonus", 509); }, "i_videoAds_showErr",
       {{"offerID", std::string("chest_bonus")}, {"errCode", int64_t{509}}}},
      {"stage played",
       [](auto& a) { a.SendEventGamePlayer("Campain", 12, GamePlayedResult::Lose, 0, "3", 140, 37); },
       "g_gamePlayed",
       {{"gameType", std::string("Campain")}, {"progressionValue", int64_t{12}}, {"result", std::string("Lose")},
        {"isFirstWin", int64_t{0}}, {"totalLoseOnFistWin", std::string("3")}, {"totalTap", int64_t{140}},
        {"time", int64_t{37}}}},
      {"button", [](auto& a) { a.SendEventPressButton("bottom_shop_btn", SCREENID::HERO_DETAIL_TAB); },
       "i_buttonPressed", {{"buttonID", std::string("bottom_shop_btn")}, {"screenID", std::string("HERO_DETAIL_TAB")}}},
      {"no parameter", [](auto& a) { a.SendNoParam("ads_offer_gold_mysterybox"); }, "ads_offer_gold_mysterybox", {}},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    size_t before = analytics().Events().size();
    c.send(wrapper());
    // Exactly one event per call: this catches a double send, and being fatal it also keeps back()
    // from being called on an empty list.
    ASSERT_EQ(analytics().Events().size(), before + 1);
    const lb::AnalyticsEvent& e = analytics().Events().back();
    EXPECT_EQ(e.name, c.event);
    EXPECT_EQ(ParamsOf(e), c.params);
  }
}

// Currencies are written in lower case, while screens, offer results and ad results keep the exact
// spelling of their enumerators.
TEST_F(AnalyticsServicesTest, EnumerationsAreWrittenByTheirNames) {
  EXPECT_EQ(CurrencyEventName(Currency::MERCHANT_GOLD_DROP), "merchant_gold_drop");
  EXPECT_EQ(CurrencyEventName(Currency::CHESTWOOD), "chestwood");
  EXPECT_EQ(ToString(SCREENID::SETTING_POPUP), "SETTING_POPUP");
  EXPECT_EQ(ToString(OfferResult::Ignored), "Ignored");
  EXPECT_EQ(ToString(AdsResult::Completed), "Completed");

  // Numbers and texts both arrive as text, so 12 is read back as "12".
  wrapper().SetUserProperty(UserProperty::maxStage, 12);
  wrapper().SetUserProperty(UserProperty::gold, std::string("1.50K"));
  EXPECT_EQ(Property("maxStage"), "12");
  EXPECT_EQ(Property("gold"), "1.50K");
}

// The once-only rule rests on a stored preference with the same name as the event, the stage
// padded to three digits: stage 10 gives play_stage_010, which is set to 1 once sent.
TEST_F(AnalyticsServicesTest, StageEventsGoOutOncePerDeviceAndOnlyForTheirStages) {
  wrapper().SendParamsHeroOwned(10);
  wrapper().SendParamsHeroOwned(10);
  // A prestige rebuilds the scene and plays the stage again; a new launch too.
  Restart();
  // The preferences have just been read again from disk, so this call stays silent only if the
  // flag was flushed when the first event went out.
  wrapper().SendParamsHeroOwned(10);
  auto sent = analytics().EventsNamed("play_stage_010");
  // The analytics service outlives the restart, so this count covers all three calls.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ParamsOf(sent[0]), (Expected{{"hero_owned", std::string("0")}}));
  EXPECT_EQ(StaticVariable::GetPlayerPref("play_stage_010"), 1);

  struct StageCase {
    int stage;
    const char* event;  // nullptr: none
  };
  // Stages other than 10 are used because its flag is already set. Stages 51, 60 and 850 have no
  // event, so a call for them must send nothing at all.
  for (StageCase c : {StageCase{1, "play_stage_001"}, StageCase{60, nullptr}, StageCase{150, "play_stage_150"},
                      StageCase{800, "play_stage_800"}, StageCase{850, nullptr}, StageCase{51, nullptr}}) {
    SCOPED_TRACE(c.stage);
    size_t before = analytics().Events().size();
    wrapper().SendParamsHeroOwned(c.stage);
    if (!c.event) {
      EXPECT_EQ(analytics().Events().size(), before);
    } else {
      ASSERT_EQ(analytics().Events().size(), before + 1);
      EXPECT_EQ(analytics().Events().back().name, c.event);
    }
  }
  // The list holds 30 names; adding or removing a stage event has to change this number too.
  EXPECT_EQ(AnalyticsServices::StageEventNames().size(), 15u + 15u);
}

// The counters are written by a delayed action, so the test steps to just before and just after
// four seconds: 3.8, then 3.8 + 0.3 = 4.1. The margins keep it from depending on the exact frame.
TEST_F(AnalyticsServicesTest, EachLaunchCountsTheDayAndSessionFourSecondsAfterStart) {
  driver->StepSeconds(3.8f);
  // Neither the stored value nor the property may exist yet; a launch that ends before the delay
  // is not counted.
  EXPECT_FALSE(StaticVariable::HasPlayerPref("playday"));
  EXPECT_EQ(Property("playDay"), "<unset>");
  driver->StepSeconds(0.3f);
  EXPECT_EQ(Property("playDay"), "1");
  EXPECT_EQ(Property("prestigecount"), "0");
  EXPECT_EQ(Property("sessionCount"), "1");

  // Stored and flushed: a launch that follows reads them from disk.
  Restart();
  // The rebuilt scene starts the delay afresh, so the full four seconds have to pass again. Both
  // counters then go from 1 to 2, with the day rising on each launch even though the test never
  // changes the date.
  driver->StepSeconds(4.1f);
  EXPECT_EQ(StaticVariable::GetPlayerPref("playday"), 2);
  EXPECT_EQ(StaticVariable::GetPlayerPref("sessionCount"), 2);
  EXPECT_EQ(Property("playDay"), "2");
  EXPECT_EQ(Property("sessionCount"), "2");
}

// The service has to be the same object after the scene is rebuilt, which the pointer comparison
// shows. The scene builder runs again, so a second copy that stayed would make the component count
// 2.
TEST_F(AnalyticsServicesTest, AttributionIsKeptAcrossLoadsAndNeverDoubled) {
  AttributionServices* first = AttributionServices::Instance().TryGet();
  ASSERT_NE(first, nullptr);
  driver->Step();
  Restart();
  driver->Step();
  EXPECT_EQ(AttributionServices::Instance().TryGet(), first);
  EXPECT_EQ(driver->Scenes().FindComponents<AttributionServices>().size(), 1u);
  // The attribution service gets no purchase data from this game.
  first->TrackPurchase("starter_pack", 4.99, "USD");
  EXPECT_TRUE(engine().Service<lb::Attribution>().Purchases().empty());
}

}  // namespace
