/*
 * Drives the rewarded video wrapper against the engine's substitute video service, whose outcome
 * and readiness each test sets beforehand. A request names a placement and passes a success and a
 * failure action; the driver is then stepped so the outcome can arrive, and the tests count which
 * actions ran. Around that they check the side effects of a reward: the stored video count, its
 * user property and the quest update. Separate cases cover no video being ready, the pass flag,
 * pauses and a request made from inside a success action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/lifecycle.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "tests/game_core/services/services_fixture.h"

namespace {

class VideoAdsServicesTest : public services_test::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Set after the base set-up, since the wrapper exists only once the scene is booted. Quest
    // updates are recorded here instead of reaching a real quest system.
    ads().links.updateQuest = [this](QuestId id, int time) { quests.push_back({id, time}); };
  }
  VideoAdsServices& ads() { return VideoAdsServices::Instance().Get(); }
  // Asks for a video for `placement`, counting the actions' runs.
  void Request(const std::string& placement) {
    ads().CallshowVideo(placement, [this] { ++successes; }, [this] { ++failures; });
  }

  // Counters rather than flags, so an action that runs twice shows up as 2.
  int successes = 0;
  int failures = 0;
  std::vector<std::pair<QuestId, int>> quests;
};

// Both counts may be zero: a video closed before its reward runs neither action, as only a failed
// show counts as a failure.
struct OutcomeCase {
  const char* what;
  lb::VideoResult result;
  int successes;
  int failures;
};

TEST_F(VideoAdsServicesTest, EachOutcomeRunsTheRightActionOnceOnALaterFrame) {
  const std::vector<OutcomeCase> cases = {
      {"ended, then closed", {lb::VideoOutcome::Rewarded, 0}, 1, 0},
      {"rewarded, closed without an end", {lb::VideoOutcome::RewardedWithoutEnd, 0}, 1, 0},
      {"closed before the reward", {lb::VideoOutcome::ClosedEarly, 0}, 0, 0},
      {"show failed", {lb::VideoOutcome::ShowFailed, 42}, 0, 1},
  };
  // The stored count carries over from case to case, so the test keeps its own total: 1, 2, 2, 2
  // over the four cases.
  int completed = 0;
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    successes = failures = 0;
    quests.clear();
    size_t errorsBefore = analytics().EventsNamed("i_videoAds_showErr").size();
    // Queued before the request, so that it is the outcome this request gets.
    video().QueueOutcome(c.result);
    Request("mystery_offer_50hp");
    EXPECT_EQ(successes + failures, 0) << "nothing runs inside the request";
    // Ten frames leave room for a second, unwanted run of an action to show as well.
    driver->Step(10);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    completed += c.successes;
    EXPECT_EQ(StaticVariable::GetPlayerPref("adsCount"), completed);
    EXPECT_EQ(quests.size(), static_cast<size_t>(c.successes));
    // Guards quests[0] and the property lookup, which need a rewarded video.
    if (c.successes) {
      EXPECT_EQ(quests[0], std::make_pair(QuestId::WATCH_2_VIDEO, 1));
      EXPECT_EQ(analytics().UserProperties().at("adsCount"), std::to_string(completed));
    }
    auto errors = analytics().EventsNamed("i_videoAds_showErr");
    ASSERT_EQ(errors.size(), errorsBefore + static_cast<size_t>(c.failures));
    if (c.failures) {
      EXPECT_EQ(services_test::ParamsOf(errors.back()),
                (std::vector<std::pair<std::string, lb::AnalyticsValue>>{
                    {"offerID", std::string("mystery_offer_50hp")}, {"errCode", int64_t{42}}}));
    }
  }
  EXPECT_EQ(video().Shown().size(), 3u) << "a failed show never played";
}

// With no video ready the request ends in a warning popup on top of the stack. The failure action
// stays unused, so callers get no callback in this case.
TEST_F(VideoAdsServicesTest, NoVideoReadyShowsTheWarningAndRunsNeitherAction) {
  video().SetReady(false);
  EXPECT_FALSE(ads().isVideoAvailble());
  Request("prestige_offer");
  driver->Step(10);
  EXPECT_EQ(successes + failures, 0);
  EXPECT_TRUE(video().Shown().empty());
  auto* top = BackgroundPopup::TopPopup();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->popupType, PopupType::OOP_WARNING_POPUP);
  EXPECT_NE(dynamic_cast<OopWarningPopup*>(top), nullptr);
  // The placement is remembered even though nothing was shown.
  EXPECT_EQ(ads().eventID, "prestige_offer");
}

TEST_F(VideoAdsServicesTest, ThePassFlagRewardsAtOnceWithoutCountingAVideo) {
  StaticVariable::Instance()->isPassVideo = true;
  Request("chest_bonus");
  // Checked before any step: unlike a real video, the pass flag runs the success action inside the
  // request itself. The frames after it show that it does not run again.
  EXPECT_EQ(successes, 1);
  driver->Step(10);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(video().Shown().empty());
  EXPECT_FALSE(StaticVariable::HasPlayerPref("adsCount"));
  EXPECT_TRUE(quests.empty());
}

// Pauses are raised on the engine's lifecycle service, not on the wrapper, so this covers the
// whole path from there to the video service.
TEST_F(VideoAdsServicesTest, TheWrapperInitialisesTheServiceAndPassesPausesOn) {
  EXPECT_EQ(video().AppKey(), VideoAdsServices::kAppKey);
  EXPECT_EQ(std::string(VideoAdsServices::kAppKey).size(), 8u);
  auto& lifecycle = engine().Service<lb::AppLifecycle>();
  lifecycle.NotifyPause(true);
  EXPECT_TRUE(video().IsPaused());
  lifecycle.NotifyPause(false);
  EXPECT_FALSE(video().IsPaused());
}

TEST_F(VideoAdsServicesTest, ASuccessActionMayAskForTheNextVideo) {
  // The second request must not be wiped when the first one's action ends.
  ads().CallshowVideo(
      "merchant_1",
      [this] {
        ++successes;
        ads().CallshowVideo("merchant_2", [this] { successes += 10; }, nullptr);
      },
      nullptr);
  driver->Step(20);
  // The second action adds 10 so that the sum tells which ones ran: 1 + 10 = 11 means each ran
  // once, while 1 would mean the nested request was lost.
  EXPECT_EQ(successes, 11);
  EXPECT_EQ(video().Shown(), (std::vector<std::string>{"merchant_1", "merchant_2"}));
  EXPECT_EQ(StaticVariable::GetPlayerPref("adsCount"), 2);
}

}  // namespace
