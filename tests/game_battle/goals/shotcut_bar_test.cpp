// The shortcut bar on its own: the four buttons built as the battle screen
// has them, the services it talks to, and links that stand in for the
// merchant, the slot machine and the stage loop.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"
#include "engine/ui/canvas.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/services_builder.h"
#include "game/core/wallet/shop_records.h"
#include "game/goals/shortcuts/shotcut_builder.h"
#include "game/store/free_chest.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

using SV = StaticVariable;
using Shown = std::set<Shotcut>;

// Covers the four shortcuts for loops. DotShown also uses a shortcut's enum value as its index
// into bar.buttons, so the enum and the built button order have to agree.
constexpr Shotcut kAll[] = {Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN, Shotcut::CHEST};

// One call of requestPopupBuy as the bar made it. isForTut marks the tutorial's gift, as opposed
// to a sale.
struct Press {
  Shotcut shotcut;
  bool isForTut;
  bool isOpenForShotcut;
};

// What the merchant is to a poll it starts: the host it runs on.
class PollHost : public lb::Component {};

class ShotcutBarTest : public storage_test::StorageTest {
 protected:
  // The preferences are pointed at the test's folder before any key is stored; TearDown releases
  // it again so that later tests do not use it.
  void SetUp() override { GamePrefs::UseFolder(dir); }
  void TearDown() override { GamePrefs::UseFolder({}); }

  // The main scene as far as the bar needs it; its start runs on the first
  // frames, so stored keys and energy must be in place before.
  void Boot(int energy = 0) {
    // The order matters: StaticVariable and the services exist before the energy is set, the bar
    // is built next, and its links are filled before the first frame runs its start and its polls.
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    lb::SceneObject* managers = lb::SceneObject::Create("Managers");
    managers->AddComponent<StaticVariable>();
    ServicesBuilder::Build(*engine.Scenes().Active(), *managers);
    ShopRecords::ShopSpin().energyTotal = BigNumber(energy);
    lb::SceneObject* canvas = lb::CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<lb::Canvas>();
    lb::SceneObject* topBar = lb::CreateUiObject("TopBar", canvas);
    bar = ShotcutBuilder::Build(*topBar, "booster_AUTO_TAP", "booster_GOLD_BAG");
    ShotcutLinks& l = bar.manager->links;
    // The lambdas read the fixture's fields when called, so a test can change the stage or a
    // booster's state midway and the next poll sees it.
    l.stageCurrent = [this] { return stage; };
    l.boosterRunning = [this](Shotcut) { return boosterRunning; };
    l.soldOutVideo = [this](Shotcut) { return soldOutVideo; };
    l.requestPopupBuy = [this](Shotcut s, bool tut, bool fromShotcut) { presses.push_back({s, tut, fromShotcut}); };
    // The free chest links use the real FreeChest counters, so the chest tests steer them through
    // stored preferences.
    l.freeChestVideosLeft = [] { return FreeChest::kShortcutLimit - FreeChest::VideosToday(); };
    l.freeChestSecondsToWait = [] { return FreeChest::SecondsToWait(); };
    l.countFreeChestVideo = [] { FreeChest::CountVideo(); };
    engine.RunFrames(3);
  }
  void Restart() {
    // A new engine drops what was in memory, and pointing the preferences at the same folder
    // brings back what was stored. Tests that want a blank state call DeleteAll as well.
    NewEngine();
    GamePrefs::UseFolder(dir);
  }
  static void Unlock(std::initializer_list<const char*> keys) {
    for (const char* k : keys) SV::SavePlayerPref(k, 1);
  }
  // Long enough for every dot poll to have looked once.
  void AfterAPoll() { RunSeconds(ShotcutManager::kPollSeconds + 0.5f); }
  // Counts 60 frames to a second and adds one against rounding down: 1.5 s gives 91 frames. The
  // local clock does not move with these frames.
  void RunSeconds(float s) { engine.RunFrames(static_cast<int>(s * 60) + 1); }

  ShotcutManager& M() { return *bar.manager; }
  // Asks the manager about each shortcut. A set is used because the tests care about which buttons
  // are up, not their order.
  Shown Visible() {
    Shown out;
    for (Shotcut s : kAll)
      if (M().IsShown(s)) out.insert(s);
    return out;
  }
  // Looks at the dot object itself, the first child of the button. DotFlag is the manager's own
  // idea of the dot, so comparing the two shows whether the screen follows it.
  bool DotShown(Shotcut s) { return bar.buttons[static_cast<int>(s)]->Owner().Child(0)->ActiveSelf(); }
  std::vector<std::string> Events(const char* name) {
    std::vector<std::string> out;
    for (const auto& e : engine.Service<lb::Analytics>().EventsNamed(name)) out.push_back(e.name);
    return out;
  }

  ShotcutRefs bar;
  int stage = 1;
  bool boosterRunning = false;
  bool soldOutVideo = true;
  std::vector<Press> presses;
};

TEST_F(ShotcutBarTest, DottedButtonsTakeThePlacesOfButtonsWithoutADot) {
  const Shown three{Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN};
  struct Case {
    const char* what;
    std::vector<const char*> unlocked;
    int energy;         // above 0: the spin's dot
    bool boosterDots;   // the polls find both boosters on offer
    Shown before;
    Shown afterChestDot;
  };
  const std::vector<const char*> all{SV::SHOTCUT_AUTOTAP, SV::SHOTCUT_GOLDBAG, SV::SHOTCUT_SPIN};
  // The chest brings no place of its own, so the number of visible buttons is the same before and
  // after its dot. It takes over a button without a dot; with three such buttons, auto tap is the
  // one to go. If each visible button has a dot, nothing changes.
  for (const Case& c : std::vector<Case>{
           {"three places, no dots: auto tap gives way", all, 0, false, three,
            {Shotcut::GOLD_BAGS, Shotcut::SPIN, Shotcut::CHEST}},
           {"one place, its dot off: the chest replaces it", {SV::SHOTCUT_GOLDBAG}, 0, false, {Shotcut::GOLD_BAGS},
            {Shotcut::CHEST}},
           {"one place, its dot on: the chest waits", {SV::SHOTCUT_GOLDBAG}, 0, true, {Shotcut::GOLD_BAGS},
            {Shotcut::GOLD_BAGS}},
           {"every button dotted: the chest waits", all, 3, true, three, three},
       }) {
    SCOPED_TRACE(c.what);
    Restart();
    // The cases share a folder, so the keys of the previous case would otherwise count as unlocked
    // here.
    GamePrefs::Store().DeleteAll();
    for (const char* k : c.unlocked) SV::SavePlayerPref(k, 1);
    // A poll gives a booster its dot when videos are left and the booster is not running. Sold-out
    // videos therefore keep both booster dots off for the whole case.
    soldOutVideo = !c.boosterDots;
    Boot(c.energy);
    AfterAPoll();
    EXPECT_EQ(Visible(), c.before);
    M().ShowRedNotificationChest();
    EXPECT_EQ(Visible(), c.afterChestDot);
    for (Shotcut s : Visible()) EXPECT_EQ(DotShown(s), M().DotFlag(s)) << static_cast<int>(s);
  }
}

TEST_F(ShotcutBarTest, AHiddenChestDotGivesThePlaceBack) {
  Unlock({SV::SHOTCUT_GOLDBAG});
  Boot();
  AfterAPoll();
  M().ShowRedNotificationChest();
  // The only place belonged to a button without a dot, so the chest takes it and the gold bags
  // disappear until the chest's dot is hidden.
  ASSERT_EQ(Visible(), Shown{Shotcut::CHEST});
  M().HiddenRedNotificationChest();
  EXPECT_EQ(Visible(), Shown{Shotcut::GOLD_BAGS});
  EXPECT_FALSE(DotShown(Shotcut::CHEST));
}

TEST_F(ShotcutBarTest, TheSpinDotFollowsTheEnergy) {
  Unlock({SV::SHOTCUT_SPIN});
  Boot(2);
  EXPECT_TRUE(M().DotFlag(Shotcut::SPIN));
  EXPECT_TRUE(DotShown(Shotcut::SPIN));
  // Spends the full 2, leaving 0. No frame runs before the next check, so the dot must react to
  // the change itself and not to a poll.
  ShopRecords::ShopSpin().SubEnergy(BigNumber(2));
  EXPECT_FALSE(M().DotFlag(Shotcut::SPIN));
  EXPECT_EQ(Visible(), Shown{Shotcut::SPIN}) << "without its dot it still fills its place";
}

TEST_F(ShotcutBarTest, ABoosterDotWaitsForTheOfferAndComesBackAfterTheNextPurchase) {
  Unlock({SV::SHOTCUT_AUTOTAP});
  soldOutVideo = false;
  boosterRunning = true;
  Boot();
  // Both polls in this time find the booster running, and the routine must go on waiting instead
  // of giving up.
  RunSeconds(12);  // polls at 5 s and 10 s
  EXPECT_FALSE(M().DotFlag(Shotcut::AUTO_TAP)) << "a running booster holds the dot back";
  boosterRunning = false;
  // Brings the time to about 14 s, still short of the poll at 15 s. The following 1.5 s carries it
  // past that.
  RunSeconds(2);
  EXPECT_FALSE(M().DotFlag(Shotcut::AUTO_TAP)) << "seen at the next poll, not before";
  RunSeconds(1.5f);
  ASSERT_TRUE(M().DotFlag(Shotcut::AUTO_TAP));
  // The empty handle is what lets a later ShowAnimAutoTap start a new poll.
  EXPECT_FALSE(M().corAnimAutoTap) << "the poll ends with the dot";

  // A purchase from the shortcut clears the dot, and its booster starts a
  // new poll (twice here: the second start finds one running).
  M().HidenRedNotificationAutoTap();
  boosterRunning = true;
  // The routine runs on another component, as it does when a purchase starts it, so the guard
  // against a second poll has to sit in the manager and not in the host.
  auto* merchant = lb::SceneObject::Create("Merchant")->AddComponent<PollHost>();
  merchant->StartRoutine(M().ShowAnimAutoTap());
  merchant->StartRoutine(M().ShowAnimAutoTap());
  // Long enough for two more polls, both held back by the running booster.
  RunSeconds(11);
  EXPECT_FALSE(M().DotFlag(Shotcut::AUTO_TAP));
  boosterRunning = false;
  AfterAPoll();
  EXPECT_TRUE(M().DotFlag(Shotcut::AUTO_TAP)) << "the booster has ended";

  // Today's video units gone: the poll gives up without a dot.
  M().HidenRedNotificationAutoTap();
  soldOutVideo = true;
  merchant->StartRoutine(M().ShowAnimAutoTap());
  AfterAPoll();
  EXPECT_FALSE(M().DotFlag(Shotcut::AUTO_TAP));
  // Giving up must clear the handle too, or the next purchase could not start a poll.
  EXPECT_FALSE(M().corAnimAutoTap);
}

TEST_F(ShotcutBarTest, TheTutorialsUnlocksHoldOnceAndSurviveARestart) {
  soldOutVideo = false;
  Boot(1);
  // Energy and an offer are present, but no key is stored, so no button may show.
  EXPECT_TRUE(Visible().empty());
  M().ShowShotcutGoldBag();
  M().ShowShotcutGoldBag();
  // maxbuttonShow is the number of places. Counting a repeated unlock would give the bar a place
  // with no button of its own.
  EXPECT_EQ(M().maxbuttonShow, 1) << "a second unlock does nothing";
  EXPECT_EQ(Visible(), Shown{Shotcut::GOLD_BAGS});
  EXPECT_TRUE(DotShown(Shotcut::GOLD_BAGS)) << "the tutorial's gift waits behind it";
  M().ShowButtonShotcutAutoTap();
  M().ShowShotcutSpin();
  M().SetKeyChestShotcut();
  // Gold bags, auto tap and spin add one place each. The chest key is stored but leaves the count
  // at 3.
  EXPECT_EQ(M().maxbuttonShow, 3);
  for (const char* k : {SV::SHOTCUT_GOLDBAG, SV::SHOTCUT_GOLDBAG_TUTORIAL, SV::SHOTCUT_AUTOTAP,
                        SV::SHOTCUT_AUTOTAP_TUTORIAL, SV::SHOTCUT_SPIN, SV::SHOTCUT_CHEST})
    EXPECT_EQ(SV::GetPlayerPref(k), 1) << k;

  Restart();
  Boot(1);
  // The count is not carried over in memory: the new bar has to arrive at 3 from the stored keys.
  EXPECT_EQ(M().maxbuttonShow, 3);
  EXPECT_TRUE(M().isActiveShotcutGoldBags && M().isActiveShotcutAutotap && M().isActiveShotcutSpin);
  AfterAPoll();
  EXPECT_EQ(Visible(), (Shown{Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN}));
}

TEST_F(ShotcutBarTest, TheFirstBoosterPressAfterItsUnlockIsTheTutorialsGift) {
  struct Case {
    Shotcut shotcut;
    void (ShotcutManager::*unlock)();
    void (ShotcutManager::*press)();
    const char* event;
  };
  // Both boosters follow the same rule, so each case holds pointers to its own unlock and press
  // methods and the body is shared.
  for (const Case& c : {Case{Shotcut::AUTO_TAP, &ShotcutManager::ShowButtonShotcutAutoTap,
                             &ShotcutManager::EventAutoTap, "ads_offer_autotap_mystery_clickbutton"},
                        Case{Shotcut::GOLD_BAGS, &ShotcutManager::ShowShotcutGoldBag, &ShotcutManager::EventGoldBag,
                             "ads_offer_goldbag_mystery_clickbutton"}}) {
    SCOPED_TRACE(c.event);
    Restart();
    GamePrefs::Store().DeleteAll();
    presses.clear();
    Boot();
    (M().*c.unlock)();
    (M().*c.press)();
    (M().*c.press)();
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].shotcut, c.shotcut);
    EXPECT_TRUE(presses[0].isForTut);
    EXPECT_FALSE(presses[1].isForTut) << "the second press is the sale";
    EXPECT_TRUE(presses[0].isOpenForShotcut && presses[1].isOpenForShotcut);
    // The click is logged for the gift as well as for the sale.
    EXPECT_EQ(Events(c.event).size(), 2u);

    // A restart after the gift keeps it given.
    Restart();
    presses.clear();
    Boot();
    (M().*c.press)();
    ASSERT_EQ(presses.size(), 1u);
    // No DeleteAll came before this start, so the used gift is known from storage. Kept in memory
    // alone, it would be handed out again after each restart.
    EXPECT_FALSE(presses[0].isForTut);
  }
}

// ---- the free chest ----

TEST_F(ShotcutBarTest, TheChecksOfferTheFreeChestFromStage175WithinTheDaysVideosAndWaits) {
  struct Case {
    const char* what;
    int stage;
    int videos;      // "chest_ValueStatus"
    int waitLeft;    // seconds until "chest_NextTime"
    int dayOffset;   // "chest_DayStatus" relative to today
    bool offered;
    int countdown;   // cdInSecond afterwards
  };
  // Each refusal has one cause. Stage 174 has videos and no wait; the 900 s wait comes with just
  // one video taken; three videos come with no wait. The last case has both a full count and 2700
  // s to wait, yet yesterday's day stamp clears them. Stage 175 itself is included.
  for (const Case& c : {
           Case{"a first free chest", 175, 0, 0, 0, true, 0},
           Case{"below stage 175", 174, 0, 0, 0, false, 0},
           Case{"waiting after a video", 200, 1, 900, 0, false, 900},
           Case{"the day's three videos taken", 200, 3, 0, 0, false, 0},
           Case{"a new day clears count and wait", 200, 3, 2700, -1, true, 0},
       }) {
    SCOPED_TRACE(c.what);
    Restart();
    GamePrefs::Store().DeleteAll();
    Unlock({SV::SHOTCUT_GOLDBAG});  // the chest takes a place, it has none of its own
    stage = c.stage;
    lb::Preferences& prefs = GamePrefs::Store();
    // These values go in before Boot, because the bar's start already checks the chest. The test
    // never calls the check itself.
    prefs.SetInt(FreeChest::kDayStatus, CurrentTimeStatic::CurrenTimeInDay() + c.dayOffset);
    prefs.SetInt(FreeChest::kValueStatus, c.videos);
    prefs.SetInt(FreeChest::kNextTime, CurrentTimeStatic::CurrentTimeInSecond() + c.waitLeft);
    Boot();
    EXPECT_EQ(M().IsShown(Shotcut::CHEST), c.offered);
    EXPECT_EQ(M().DotFlag(Shotcut::CHEST), c.offered);
    // A pending wait becomes the countdown in seconds; in the other cases nothing is left to
    // count.
    EXPECT_EQ(M().cdInSecond, c.countdown);
    if (c.dayOffset < 0) {
      EXPECT_EQ(prefs.GetInt(FreeChest::kValueStatus), 0);
      EXPECT_EQ(prefs.GetInt(FreeChest::kDayStatus), CurrentTimeStatic::CurrenTimeInDay());
    }
  }
}

TEST_F(ShotcutBarTest, EachVideoLengthensTheWaitAndTheCountdownOffersTheChestAgain) {
  stage = 200;
  Unlock({SV::SHOTCUT_GOLDBAG});
  Boot();
  ASSERT_TRUE(M().IsShown(Shotcut::CHEST));
  for (int video = 1; video <= 2; ++video) {
    SCOPED_TRACE(video);
    // This pair stands for one watched video: the first call records it and its wait, the second
    // withdraws the chest and starts the countdown, 900 s after the first video and 1800 s after
    // the second.
    M().SetTimerChestAds();
    M().CheckFreeChestAds();
    EXPECT_FALSE(M().IsShown(Shotcut::CHEST));
    EXPECT_EQ(M().cdInSecond, video * 15 * 60);
    // Frames drive the countdown, while the stored next time is compared with the local clock.
    // Both have to pass, so the test runs the frames to 2 s before the end, moves the clock by
    // hand and then runs the last seconds.
    RunSeconds(video * 15 * 60 - 2);
    lb::LocalClock::Advance(video * 15 * 60);
    EXPECT_FALSE(M().IsShown(Shotcut::CHEST));
    RunSeconds(3);
    EXPECT_TRUE(M().IsShown(Shotcut::CHEST));
  }
  M().SetTimerChestAds();
  M().CheckFreeChestAds();
  // Covers the third wait of 45 minutes, so the wait can no longer be the reason for refusing:
  // what remains is the limit of three. No countdown may run either, as it would offer the chest
  // when it ended.
  lb::LocalClock::Advance(45 * 60);
  M().CheckFreeChestAds();
  EXPECT_FALSE(M().IsShown(Shotcut::CHEST)) << "three videos a day";
  EXPECT_FALSE(M().CDTimer.IsRunning());
}

TEST_F(ShotcutBarTest, OwningACommonChestFreezesTheChestShortcut) {
  stage = 200;
  Unlock({SV::SHOTCUT_GOLDBAG});
  Boot();
  ASSERT_TRUE(M().IsShown(Shotcut::CHEST));
  ShopRecords::ShopChest().AddChest(ChestId::CHEST_COMMON, BigNumber(1));
  // A full count would normally withdraw the chest. While a common chest is owned the check
  // changes nothing, so the button and its dot stay.
  GamePrefs::Store().SetInt(FreeChest::kValueStatus, 3);
  M().CheckFreeChestAds();
  EXPECT_TRUE(M().IsShown(Shotcut::CHEST)) << "offered as it was";
  EXPECT_TRUE(M().DotFlag(Shotcut::CHEST));

  M().HiddenRedNotificationChest();
  // The opposite direction: a count of 0 would normally offer the chest, but it stays hidden as it
  // was left.
  GamePrefs::Store().SetInt(FreeChest::kValueStatus, 0);
  M().CheckFreeChestAds();
  EXPECT_FALSE(M().IsShown(Shotcut::CHEST)) << "hidden as it was";
}

TEST_F(ShotcutBarTest, ARestartedCountdownReplacesTheRunningOneAndShowsTheChestBelowStage175) {
  stage = 10;
  Unlock({SV::SHOTCUT_GOLDBAG});
  Boot();
  M().StartTimerChest(100);
  RunSeconds(10);
  // Starts over with 3 s while the first countdown still has 90 s to go. The chest must appear
  // between 2 and 4 s from here.
  M().StartTimerChest(3);
  EXPECT_EQ(M().cdInSecond, 3);
  RunSeconds(2);
  EXPECT_FALSE(M().IsShown(Shotcut::CHEST));
  RunSeconds(2);
  EXPECT_TRUE(M().IsShown(Shotcut::CHEST)) << "a finished countdown offers the chest at any stage";
  M().HiddenRedNotificationChest();
  // Longer than the 90 s the first countdown had left. If it were still alive, it would bring the
  // chest back within this time.
  RunSeconds(100);
  EXPECT_FALSE(M().IsShown(Shotcut::CHEST)) << "the replaced countdown never ends";
}

TEST_F(ShotcutBarTest, TheDotsPulseWithinTheirSwing) {
  Boot();
  // Both start outside the expected swing, so the first frame replaces them.
  float low = 10, high = 0;
  // Two seconds of frames, enough for the scale to reach both turning points. No shortcut is
  // unlocked here: the dot pulses whether or not its button is shown.
  for (int i = 0; i < 120; ++i) {
    engine.RunFrame();
    float s = bar.buttons[0]->Owner().Child(0)->LocalScale().x;
    low = std::min(low, s);
    high = std::max(high, s);
  }
  // About 0.7 to 1.55: the step turns once the scale has left 0.75..1.5.
  EXPECT_GE(low, 0.69f);
  // The swing has to pass each limit, which proves that it really turns there, but by no more than
  // about one step.
  EXPECT_LE(low, 0.75f);
  EXPECT_GE(high, 1.5f);
  EXPECT_LE(high, 1.56f);
}

}  // namespace
