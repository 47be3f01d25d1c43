/*
 * Checks the scripted platform services: rewarded video, analytics, store and review. A test
 * scripts an outcome, makes a call, confirms that nothing was reported yet, then runs frames and
 * compares the recorded callbacks in order. VideoTest and StoreTest hold the recording listeners;
 * the video one adds frame numbers, so its tests also fix the timing. Store tests that need a
 * restart build a second Engine over the same data folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/analytics.h"
#include "engine/platform/purchases.h"
#include "engine/platform/review.h"
#include "engine/platform/rewarded_video.h"
#include "platform_fixture.h"

namespace lb {
namespace {

using test::PlatformTest;

class VideoTest : public PlatformTest {
 protected:
  VideoTest() {
    video.Initialize("0a1b2c3d");
    RewardedVideoListener l;
    l.onOpened = [this] { Hear("opened"); };
    l.onStarted = [this] { Hear("started"); };
    l.onRewarded = [this] { Hear("rewarded"); };
    l.onEnded = [this] { Hear("ended"); };
    l.onClosed = [this] { Hear("closed"); };
    l.onShowFailed = [this](int code) { Hear("failed " + std::to_string(code)); };
    l.onAvailabilityChanged = [this](bool a) { Hear(a ? "available" : "unavailable"); };
    video.SetListener(l);
  }
  // Prefixes the event with the frame it arrived on, as in "2 closed", so that one comparison
  // covers order and timing.
  void Hear(const std::string& what) { heard.push_back(std::to_string(Time::FrameCount()) + " " + what); }
  std::vector<std::string> Run(int frames) {
    // Drops earlier events, so the result holds what these frames produced.
    heard.clear();
    engine.RunFrames(frames);
    return heard;
  }

  // Bound after the base class has built the engine, and before the constructor body uses it.
  RewardedVideo& video = engine.Service<RewardedVideo>();
  std::vector<std::string> heard;
};

TEST_F(VideoTest, ScriptedOutcomesArriveOnLaterFrames) {
  using V = std::vector<std::string>;
  struct Case {
    VideoResult result;
    V expected;
  } cases[] = {
      {{VideoOutcome::Rewarded}, {"1 opened", "1 started", "2 rewarded", "2 ended", "2 closed"}},
      {{VideoOutcome::RewardedWithoutEnd}, {"1 opened", "1 started", "2 rewarded", "2 closed"}},
      {{VideoOutcome::ClosedEarly}, {"1 opened", "1 started", "2 closed"}},
      {{VideoOutcome::ShowFailed, 42}, {"1 failed 42"}},
  };
  for (const Case& c : cases) {
    // The counter would otherwise run on from row to row, and the expected frame numbers start at
    // 1 in each.
    Time::Current().frameCount = 0;
    heard.clear();
    video.QueueOutcome(c.result);
    EXPECT_TRUE(video.IsReady());
    video.Show("chest_bonus");
    EXPECT_TRUE(heard.empty());
    // The third frame produces nothing in any row; it is run to catch events that come late or
    // twice.
    EXPECT_EQ(Run(3), c.expected);
    EXPECT_FALSE(video.IsShowing());
  }
  EXPECT_EQ(video.Shown().size(), 3u);  // the failed show never opened
}

TEST_F(VideoTest, NotReadyOrBusyFailsWithTheServiceCode) {
  Time::Current().frameCount = 0;
  video.Show("a");
  video.Show("b");  // while "a" is showing
  // The refused second video gets its own failure and leaves the first one running.
  EXPECT_EQ(Run(1), (std::vector<std::string>{"1 opened", "1 started", "1 failed 520"}));
  // Lets "a" finish on frame 2, so that the next failure comes from readiness and not from a video
  // still showing.
  Run(1);
  video.SetReady(false);
  EXPECT_FALSE(video.IsReady());
  video.Show("c");
  // Both reports wait for the next frame and keep the order of the calls that caused them.
  EXPECT_EQ(Run(1), (std::vector<std::string>{"3 unavailable", "3 failed 509"}));
}

TEST_F(VideoTest, PresenterDecidesHowTheVideoEnds) {
  std::function<void(VideoResult)> finish;
  std::string placement;
  video.SetPresenter([&](const std::string& p, std::function<void(VideoResult)> done) {
    placement = p;
    // Kept to end the video later: until it is called, the video stays open, here over ten frames.
    finish = std::move(done);
  });
  Time::Current().frameCount = 0;
  video.Show("prestige_offer");
  EXPECT_EQ(Run(10), (std::vector<std::string>{"1 opened", "1 started"}));
  EXPECT_EQ(placement, "prestige_offer");
  EXPECT_TRUE(video.IsShowing());
  // Takes effect on the next frame like the scripted outcomes, hence "11 closed" after ten frames.
  finish({VideoOutcome::ClosedEarly});
  EXPECT_EQ(Run(1), (std::vector<std::string>{"11 closed"}));
}

TEST_F(PlatformTest, AnalyticsLinesAreWrittenAndReadBack) {
  Analytics& a = engine.Service<Analytics>();
  a.LogEvent("e_inGameCashflow", {{"sourceID", std::string("enemy")}, {"value", int64_t{5}}, {"ratio", 0.5}});
  // Moves the fixed clock, so that the second line carries 10:01:00 and shows that the time is
  // taken at each write.
  LocalClock::Advance(60);
  a.SetUserProperty("maxStage", "12");
  a.LogEvent("ads_offer_gold_mysterybox");
  engine.Service<Attribution>().TrackPurchase("com.x.pack", 0.99, "USD");

  // The user property and the purchase are not counted as events, though they share the file: two
  // events here, four lines below.
  ASSERT_EQ(a.Events().size(), 2u);
  EXPECT_EQ(a.EventsNamed("e_inGameCashflow").size(), 1u);
  EXPECT_EQ(a.UserProperties().at("maxStage"), "12");

  std::istringstream lines(ReadText(dir / "analytics.jsonl"));
  // The ordered variant keeps keys as they stand in the file, so dump() can be compared as text;
  // the plain json type would sort them.
  std::vector<nlohmann::ordered_json> got;
  for (std::string line; std::getline(lines, line);) got.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].dump(),
            R"({"time":"2024-05-01 10:00:00","event":"e_inGameCashflow","params":{"sourceID":"enemy","value":5,"ratio":0.5}})");
  EXPECT_EQ(got[1].dump(), R"({"time":"2024-05-01 10:01:00","user_property":"maxStage","value":"12"})");
  EXPECT_EQ(got[2]["params"].dump(), "{}");
  EXPECT_EQ(got[3]["attribution"], "purchase");
  EXPECT_EQ(got[3]["cost"], 0.99);
  EXPECT_EQ(got[3]["currency"], "USD");

  // A name that cannot be written as JSON stays in memory and breaks nothing.
  a.LogEvent("bad\xff");
  EXPECT_EQ(a.Events().size(), 3u);
}

class StoreTest : public PlatformTest {
 protected:
  // "unlisted" is defined here but has no entry in Catalogue(), which makes it a known product
  // that cannot be bought.
  static std::vector<ProductDefinition> Defs() {
    return {{"gems.small", ProductType::Consumable}, {"starter", ProductType::NonConsumable}, {"unlisted", ProductType::Consumable}};
  }
  static std::vector<CatalogueEntry> Catalogue() {
    return {{"gems.small", 0.99, "$0.99", "USD", "Small"}, {"starter", 4.99, "$4.99", "USD", "Starter"}};
  }
  // A store as at a start of the app.
  Store& Start(Engine& e) {
    Store& s = e.Service<Store>();
    // The catalogue has to be in place before Initialize, which matches the definitions against
    // it.
    s.SetCatalogue(Catalogue());
    StoreListener l;
    l.onInitialized = [this] { events.push_back("ready"); };
    l.onInitializeFailed = [this](InitializationFailure f) { events.push_back(std::string("init failed ") + ToString(f)); };
    l.processPurchase = [this](const Product& p) {
      // Recorded before the throw, so a grant that fails still shows up as attempted.
      events.push_back("grant " + p.id);
      if (throwOnGrant) throw std::runtime_error("grant failed");
      return answer;
    };
    l.onPurchaseFailed = [this](const Product& p, PurchaseFailure f) {
      events.push_back("failed " + p.id + " " + ToString(f));
    };
    s.Initialize(Defs(), l);
    return s;
  }
  // Returns the events and empties the list in one step, so each check sees what came since the
  // last one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  // Read when a purchase is delivered, so a test can change it between purchases without a new
  // listener.
  ProcessingResult answer = ProcessingResult::Complete;
  // Makes the grant fail by exception after it is recorded; the answer is then not returned.
  bool throwOnGrant = false;
};

TEST_F(StoreTest, InitialisesOnALaterFrameWithLocalPrices) {
  Store& s = Start(engine);
  EXPECT_FALSE(s.IsInitialized());
  EXPECT_TRUE(Take().empty());
  engine.RunFrame();
  EXPECT_EQ(Take(), std::vector<std::string>{"ready"});
  const Product* p = s.FindProduct("starter");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->localizedPriceString, "$4.99");
  EXPECT_DOUBLE_EQ(p->localizedPrice, 4.99);
  EXPECT_EQ(p->isoCurrencyCode, "USD");
  // A product without a catalogue entry is still found, but marked as not for sale.
  EXPECT_FALSE(s.FindProduct("unlisted")->availableToPurchase);
}

TEST_F(StoreTest, ScriptedOutcomesAndRefusals) {
  Store& s = Start(engine);
  // The refusal is held until the frame that reports "ready" and comes after it.
  s.InitiatePurchase("gems.small");  // before the store is ready
  engine.RunFrame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"ready", "failed gems.small PurchasingUnavailable"}));

  // Outcomes are used up in order: the first two steps take these, and the third finds none left
  // and succeeds. The second purchase of "starter" fails because it is non-consumable and already
  // owned.
  s.QueueOutcome(PurchaseOutcome::Cancel);
  s.QueueOutcome(PurchaseOutcome::Failure);
  struct Step {
    const char* id;
    std::vector<std::string> expected;
  } steps[] = {
      {"gems.small", {"failed gems.small UserCancelled"}},
      {"gems.small", {"failed gems.small PaymentDeclined"}},
      {"gems.small", {"grant gems.small"}},
      {"starter", {"grant starter"}},
      {"starter", {"failed starter DuplicateTransaction"}},
      {"unlisted", {"failed unlisted ProductUnavailable"}},
      {"nothing", {"failed nothing ProductUnavailable"}},
  };
  for (const Step& st : steps) {
    s.InitiatePurchase(st.id);
    EXPECT_TRUE(events.empty()) << st.id;
    engine.RunFrame();
    EXPECT_EQ(Take(), st.expected) << st.id;
  }
  EXPECT_TRUE(s.Owns("starter"));
  // A finished consumable leaves no ownership, which is why it can be bought again below.
  EXPECT_FALSE(s.Owns("gems.small"));

  s.InitiatePurchase("gems.small");
  // The first purchase is still waiting for its frame, so this one is refused; a frame later both
  // results arrive in call order.
  s.InitiatePurchase("gems.small");
  engine.RunFrame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"grant gems.small", "failed gems.small ExistingPurchasePending"}));
  EXPECT_TRUE(s.Unfinished().empty());
}

TEST_F(StoreTest, UnfinishedPurchaseIsDeliveredAgainAtTheNextStart) {
  {
    // The inner scope destroys this engine before the next is built, so whatever the second store
    // knows must have been kept outside the first.
    Engine first;
    Store& s = Start(first);
    first.RunFrame();
    // An exception from the grant leaves the purchase unfinished, just as the Pending answer does
    // for the next one.
    throwOnGrant = true;
    s.InitiatePurchase("starter");
    first.RunFrame();
    answer = ProcessingResult::Pending;
    throwOnGrant = false;
    s.InitiatePurchase("gems.small");
    first.RunFrame();
    EXPECT_EQ(s.Unfinished(), (std::vector<std::string>{"starter", "gems.small"}));
    // Ownership begins when a purchase is finished, not when it is paid for.
    EXPECT_FALSE(s.Owns("starter"));
  }
  Take();
  answer = ProcessingResult::Complete;
  Engine second;
  Store& s = Start(second);
  second.RunFrame();
  // Redelivery follows "ready" on the same frame, in the order of purchase, and Complete now
  // finishes both.
  EXPECT_EQ(Take(), (std::vector<std::string>{"ready", "grant starter", "grant gems.small"}));
  EXPECT_TRUE(s.Unfinished().empty());
  EXPECT_TRUE(s.Owns("starter"));
}

TEST_F(StoreTest, PendingIsFinishedByConfirmationAndRestoreRedeliversOwned) {
  Store& s = Start(engine);
  engine.RunFrame();
  answer = ProcessingResult::Pending;
  s.InitiatePurchase("starter");
  engine.RunFrame();
  EXPECT_EQ(s.Unfinished(), std::vector<std::string>{"starter"});
  // Finishes the purchase at once, with no frame needed, and makes the product owned.
  s.ConfirmPendingPurchase("starter");
  EXPECT_TRUE(s.Unfinished().empty());
  EXPECT_TRUE(s.Owns("starter"));
  Take();
  bool restored = false;
  // An owned non-consumable goes through processPurchase again, so the grant code has to cope with
  // a repeat.
  s.RestorePurchases([&](bool ok) { restored = ok; });
  engine.RunFrame();
  EXPECT_TRUE(restored);
  EXPECT_EQ(Take(), std::vector<std::string>{"grant starter"});
}

TEST_F(StoreTest, ScriptedRedeliveryAndInitialisationFailure) {
  {
    Engine first;
    // Start fetches this same store, so the scripts are in place before it calls Initialize.
    Store& s = first.Service<Store>();
    s.ScriptRedelivery("starter");
    s.FailNextInitialization(InitializationFailure::AppNotKnown);
    Start(first);
    first.RunFrame();
    EXPECT_EQ(Take(), std::vector<std::string>{"init failed AppNotKnown"});
    EXPECT_FALSE(s.IsInitialized());
    EXPECT_EQ(s.FindProduct("starter"), nullptr);
  }
  Engine second;
  Start(second);
  second.RunFrame();
  // The scripted redelivery outlives both the failed start and the first engine, and comes with
  // the first start that succeeds.
  EXPECT_EQ(Take(), (std::vector<std::string>{"ready", "grant starter"}));
}

TEST_F(PlatformTest, ReviewIsRequestedThenLaunched) {
  Review& r = engine.Service<Review>();
  std::vector<std::string> steps;
  r.RequestReviewFlow([&](const ReviewRequest& req) {
    steps.push_back(req.succeeded ? "request ok" : "request failed");
    // Called from inside the request's callback, yet "launched" waits for another frame, so the
    // two steps never share one.
    r.LaunchReviewFlow(req, [&] { steps.push_back("launched"); });
  });
  EXPECT_TRUE(steps.empty());
  engine.RunFrame();
  EXPECT_EQ(steps, std::vector<std::string>{"request ok"});
  engine.RunFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"request ok", "launched"}));
  r.SetRequestsSucceed(false);
  r.RequestReviewFlow([&](const ReviewRequest& req) { steps.push_back(req.succeeded ? "request ok" : "request failed"); });
  engine.RunFrame();
  EXPECT_EQ(steps.back(), "request failed");
  // The failed request counts too; the launch count stays at one because the second callback does
  // not launch.
  EXPECT_EQ(r.Requests(), 2);
  EXPECT_EQ(r.Launches(), 1);
}

}  // namespace
}  // namespace lb
