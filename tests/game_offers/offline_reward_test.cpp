/*
 * Starts the game after a chosen time away and checks what the offline offer pays, when it opens
 * and when it lets go of its hold. StartAfter writes the last-seen stamp, moves the clock and
 * builds managers, wallet and popups; the checker then measures the gap and may open the offer. A
 * claim goes to a recording link, or straight to the wallet when that link is not bound.
 * isActivePopup is the hold other parts wait for, so the tests follow it through each way an offer
 * can end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/lifecycle.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/canvas.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/services_builder.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/offline/offline_reward_builder.h"
#include "game/offers/offline/offline_reward_checker.h"
#include "game/offers/offline/offline_reward_popup.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// One call of the reward popup link, so the size of the shown list is the number of payouts handed
// over.
struct Shown {
  std::string title;
  std::vector<ItemRewarded> rewards;
};

class OfflineRewardTest : public storage_test::StorageTest {
 protected:
  void SetUp() override { GamePrefs::UseFolder(dir); }
  void TearDown() override {
    // The prestige count is static and would carry over into the next test. The folder is reset
    // for the same reason.
    StaticVariable::prestigeCount() = 0;
    GamePrefs::UseFolder({});
  }

  // The game as it starts `away` seconds after the last stamp.
  void StartAfter(int64_t away, bool bindRewardPopup = true) {
    // The stamp is taken before the clock moves, so the gap is exactly `away`. A negative value
    // gives a clock that was set back.
    lb::LocalDateTime left = lb::LocalClock::Now();
    GamePrefs::Store().SetString(StaticVariable::lastTimeOnlineKey, OffLineRewardChecker::FormatTime(left));
    lb::LocalClock::Advance(away);
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    lb::SceneObject* managers = lb::SceneObject::Create("Managers");
    // Activation waits until the popups are built and the links bound, because the checker
    // measures the time away as it starts and may open the offer right then.
    managers->SetActive(false);
    managers->AddComponent<StaticVariable>();
    wallet = managers->AddComponent<CoinSystem>();
    ServicesBuilder::Build(*engine.Scenes().Active(), *managers);
    lb::SceneObject* canvas = lb::CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<lb::Canvas>();
    lb::SceneObject* popups = lb::CreateUiObject("Popups", canvas);
    refs = OfflineRewardBuilder::Build(*managers, *popups);
    PopupCanvasBuilder::Build(*popups, *managers);
    // Read through the fixture at each call, so a test sets stage before StartAfter.
    refs.checker->links.stageCurrent = [this] { return stage; };
    if (bindRewardPopup)
      refs.checker->links.showRewardPopup = [this](const std::string& title, std::vector<ItemRewarded> rewards) {
        shown.push_back({title, std::move(rewards)});
      };
    managers->SetActive(true);
    engine.RunFrames(3);
  }
  OffLineRewardChecker& Checker() { return *refs.checker; }
  OfflineRewardPopupUI& Popup() { return *refs.popup; }
  // Both are needed: the object has to be active and the popup has to count itself as open.
  bool PopupOpen() { return Popup().Owner().ActiveSelf() && Popup().IsOpen(); }
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60)); }

  int stage = 60;
  CoinSystem* wallet = nullptr;
  OfflineRewardRefs refs;
  std::vector<Shown> shown;
};

TEST_F(OfflineRewardTest, TheTimeAwayPaysFromTwoMinutesUpToEightHours) {
  // An empty `shows` skips the check of the text. Ten hours are 600 minutes, cut to 480. Stage 49
  // gets an offer only after a prestige, but the time away is spent there either way.
  struct Case {
    const char* name;
    int64_t away;
    int stage, prestiges;
    int minutes;  // 0: no popup
    const char* shows;
    bool stamped;  // the measurement itself wrote the time
  } cases[] = {
      {"1 min 59 s", 119, 60, 0, 0, "", false},
      {"2 min at stage 60", 120, 60, 0, 2, "426", true},
      {"10 hours: capped at 8", 10 * 3600, 60, 0, 480, "102K", true},
      {"stage 49, never prestiged", 3600, 49, 0, 0, "", true},
      {"stage 49 after a prestige", 3600, 49, 1, 60, "", true},
      {"a clock set back", -3600, 60, 0, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage = c.stage;
    StaticVariable::prestigeCount() = c.prestiges;
    StartAfter(c.away);
    EXPECT_EQ(PopupOpen(), c.minutes > 0);
    EXPECT_EQ(Checker().isActivePopup, c.minutes > 0) << "no offer, no hold";
    if (c.minutes > 0) {
      EXPECT_EQ(Checker().minute, c.minutes);
      EXPECT_EQ(Popup().goldReward, OfflineRewardPopupUI::Gold(c.minutes, c.stage));
      if (*c.shows) {
        EXPECT_EQ(Popup().tmeshGold->text, c.shows);
      }
    }
    // An offer spends the time away: the same hours are never offered twice.
    EXPECT_EQ(StaticVariable::GetPlayerPrefString(StaticVariable::lastTimeOnlineKey) ==
                  OffLineRewardChecker::FormatTime(lb::LocalClock::Now()),
              c.stamped);
    // The next case builds its scene and managers from the beginning, so it needs an engine
    // without this one's.
    NewEngine();
  }
  // The rate is 0.7 gold a minute times 1.1^stage. At stage 60 two minutes give 426.27, shown as
  // 426, and 480 minutes give about 102,300, shown as 102K.
  float two = 2 * 0.7f * std::pow(1.1f, 60.0f);
  EXPECT_EQ(OfflineRewardPopupUI::Gold(2, 60), BigNumber(two));
  EXPECT_NEAR(two, 426.27f, 0.01f);
  // 480 x 0.7 x 1.1^2000 is close to 2 x 10^85, so the result has to lie between these two bounds.
  const BigNumber huge = OfflineRewardPopupUI::Gold(480, 2000);  // 1.1^2000 is past a float
  EXPECT_GT(huge, BigNumber(1e85));
  EXPECT_LT(huge, BigNumber(1e86));
}

TEST_F(OfflineRewardTest, TheNormalClaimShowsAfterFiveSecondsAndPaysTheAmountOnce) {
  StartAfter(600);
  ASSERT_TRUE(PopupOpen());
  Seconds(4.9f);
  EXPECT_FALSE(Popup().btnClaimNormal->Owner().ActiveSelf());
  Seconds(0.2f);
  ASSERT_TRUE(Popup().btnClaimNormal->Owner().ActiveSelf());
  // Three clicks on two buttons: the first takes the offer, and neither a repeat nor a switch to
  // the video may pay again.
  Popup().btnClaimNormal->onClick.Invoke();
  Popup().btnClaimNormal->onClick.Invoke();
  Popup().btnClaimVideo->onClick.Invoke();
  Seconds(1);
  ASSERT_EQ(shown.size(), 1u) << "one claim per offer";
  EXPECT_EQ(shown[0].title, "offline reward");
  ASSERT_EQ(shown[0].rewards.size(), 1u);
  EXPECT_EQ(shown[0].rewards[0].itemType, ItemType::GOLDBIG);
  EXPECT_EQ(shown[0].rewards[0].v, OfflineRewardPopupUI::Gold(10, 60));
  EXPECT_FALSE(PopupOpen());
  EXPECT_TRUE(Checker().isActivePopup) << "held until the reward popup closes";
  // Plays the part of the reward popup closing, since the recording link opens no real one.
  Checker().ReleaseHold();
  EXPECT_EQ(wallet->GetGold(), BigNumber(0)) << "the reward popup credits, not the offer";
}

TEST_F(OfflineRewardTest, TheVideoTriplesTheGoldOnceAndEveryOtherEndReleasesTheHold) {
  struct Case {
    const char* name;
    std::optional<lb::VideoOutcome> outcome;  // none: no video ready
    bool paid;
  } cases[] = {
      {"rewarded", lb::VideoOutcome::Rewarded, true},
      {"closed early", lb::VideoOutcome::ClosedEarly, false},
      {"failed to show", lb::VideoOutcome::ShowFailed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and outlives NewEngine, so claims of the case before must be
    // dropped.
    shown.clear();
    StartAfter(600);
    // Fetched anew in each case, because the service belongs to the engine that was just replaced.
    lb::RewardedVideo& video = engine.Service<lb::RewardedVideo>();
    video.SetReady(true);
    video.QueueOutcome({*c.outcome, 1});
    engine.RunFrames(2);
    Popup().btnClaimVideo->onClick.Invoke();
    Popup().btnClaimVideo->onClick.Invoke();
    Seconds(2);
    EXPECT_FALSE(PopupOpen());
    ASSERT_EQ(shown.size(), c.paid ? 1u : 0u);
    if (c.paid) {
      // Ten minutes at stage 60 are about 2,131 gold, so the video pays about 6,394.
      EXPECT_EQ(shown[0].rewards[0].v, OfflineRewardPopupUI::Gold(10, 60) * BigNumber(3));
      EXPECT_TRUE(Checker().isActivePopup);
    } else {
      EXPECT_FALSE(Checker().isActivePopup) << "the tutorial and the starter pack may go on";
    }
    NewEngine();
  }
}

TEST_F(OfflineRewardTest, WithoutAVideoTheOfferStaysOpen) {
  StartAfter(600);
  engine.Service<lb::RewardedVideo>().SetReady(false);
  engine.RunFrames(2);
  Popup().btnClaimVideo->onClick.Invoke();
  Seconds(1);
  // Unlike a video closed early, which ends the offer, a missing one costs the player nothing: the
  // offer and its hold stay, and the normal claim can still come.
  EXPECT_TRUE(PopupOpen());
  EXPECT_TRUE(Checker().isActivePopup);
  EXPECT_TRUE(shown.empty());
}

TEST_F(OfflineRewardTest, ClosingBeforeAClaimForfeitsTheGoldAndReleasesTheHold) {
  struct Way {
    const char* name;
    bool button;  // else the stack closes it, as the back key and the backdrop do
  } ways[] = {{"close button", true}, {"back key or backdrop", false}};
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    shown.clear();
    StartAfter(600);
    ASSERT_TRUE(PopupOpen());
    if (w.button) {
      Popup().btnClose->onClick.Invoke();
      EXPECT_FALSE(Checker().isActivePopup) << "at once";
    } else {
      // Takes the popup off the stack without touching its button, so the hold has to be released
      // by the closing itself.
      BackgroundPopup::RemovePopup(&Popup());
    }
    // Runs past the five seconds after which the normal claim would appear, so a delayed step that
    // still paid or reopened the offer would be noticed.
    Seconds(6);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Checker().isActivePopup);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(wallet->GetGold(), BigNumber(0));
    NewEngine();
  }
}

TEST_F(OfflineRewardTest, WithoutARewardPopupTheClaimIsCreditedAtOnce) {
  // False leaves showRewardPopup unbound. The gold then goes straight to the wallet, and the hold
  // ends without a call to ReleaseHold.
  StartAfter(600, false);
  Seconds(5.1f);
  Popup().btnClaimNormal->onClick.Invoke();
  Seconds(1);
  EXPECT_EQ(wallet->GetGold(), OfflineRewardPopupUI::Gold(10, 60));
  EXPECT_FALSE(Checker().isActivePopup);
}

TEST_F(OfflineRewardTest, FocusIsStampedWhenLostAndMeasuredWhenRegained) {
  // Thirty seconds are under the two-minute minimum, so the start opens nothing and the popup seen
  // later comes from the focus change.
  StartAfter(30);
  ASSERT_FALSE(PopupOpen());
  lb::AppLifecycle& app = engine.Service<lb::AppLifecycle>();
  app.NotifyFocus(false);
  EXPECT_TRUE(Checker().isAFK);
  lb::LocalClock::Advance(300);
  app.NotifyFocus(true);
  engine.RunFrames(3);
  EXPECT_FALSE(Checker().isAFK);
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(Checker().minute, 5);
  EXPECT_FALSE(Checker().isActivePopup) << "a focus regain does not hold the tutorial";
}

// Needs no fixture, as both functions are static and work on values. The day comes before the
// month, so 07/03 is 7 March.
TEST(OfflineRewardTime, TheStampIsReadOnlyInItsPattern) {
  std::optional<lb::LocalDateTime> t = OffLineRewardChecker::ParseTime("07/03/2025 18:04:09");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (lb::LocalDateTime{2025, 3, 7, 18, 4, 9}));
  EXPECT_EQ(OffLineRewardChecker::FormatTime(*t), "07/03/2025 18:04:09");
  // Among these are another field order, a day that does not exist, a trailing character and
  // fields without leading zeros. Each must give no value rather than a guessed time.
  for (const char* bad : {"", "2025-03-07 18:04:09", "32/01/2025 10:00:00", "07/03/2025 18:04:09x", "7/3/2025 1:4:9"})
    EXPECT_FALSE(OffLineRewardChecker::ParseTime(bad)) << bad;
}

}  // namespace
