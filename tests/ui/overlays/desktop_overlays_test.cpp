// The desktop presenters of the rewarded video and the store, played through
// the services the way the game uses them, with a game screen under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/purchases.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlays/desktop_overlays.h"
#include "engine/ui/overlays/overlay_parts.h"
#include "engine/ui/overlays/video_overlay.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tools/driver/driver.h"

using namespace lb;

namespace {

std::vector<std::string> g_events;

class WorldTaps : public Component, public WorldPointerReceiver, public PointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { g_events.push_back("world tap"); }
};

Button* GameButton(SceneObject* canvas, const char* name, Vec2 center, Vec2 size) {
  SceneObject* b = CreateUiObject(name, canvas);
  RectOf(*b).Place({0, 1}, {center.x, -center.y}, size);
  b->AddComponent<Image>();
  auto* button = b->AddComponent<Button>();
  std::string tag = std::string(name) + " click";
  button->onClick.AddListener([tag] { g_events.push_back(tag); });
  return button;
}

// A game screen: a button low on the screen, a popup canvas of a high order
// across the middle (where the overlays put their controls), and a world
// receiver for presses no UI takes.
void BuildGame(Scene& scene) {
  SceneObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<UiRaycaster>();
  GameButton(canvas, "Play", {540, 1600}, {400, 160});
  SceneObject* popup = scene.CreateObject("Popup");
  popup->AddComponent<Canvas>()->sortingOrder = 1000;
  popup->AddComponent<UiRaycaster>();
  GameButton(popup, "Panel", {540, 960}, {1080, 1000});
  scene.CreateObject("Field")->AddComponent<WorldTaps>();
}

class DesktopOverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    d.Scenes().Register(0, "game", BuildGame);
    d.Scenes().Register(1, "other", BuildGame);
    d.Boot(0);
    InstallDesktopOverlays(d.GetEngine());

    RewardedVideoListener l;
    l.onOpened = [] { g_events.push_back("opened"); };
    l.onStarted = [] { g_events.push_back("started"); };
    l.onRewarded = [] { g_events.push_back("rewarded"); };
    l.onEnded = [] { g_events.push_back("ended"); };
    l.onClosed = [] { g_events.push_back("closed"); };
    l.onShowFailed = [](int code) { g_events.push_back("show failed " + std::to_string(code)); };
    video().Initialize("desktop-test-key");
    video().SetListener(l);

    store().SetCatalogue({{"gems_small", 0.99, "$0.99", "USD", "Pouch of Gems"},
                          {"no_ads", 2.99, "", "EUR", ""}});
    StoreListener s;
    s.processPurchase = [](const Product& p) {
      g_events.push_back("granted " + p.id);
      return ProcessingResult::Complete;
    };
    s.onPurchaseFailed = [](const Product& p, PurchaseFailure f) {
      g_events.push_back("failed " + p.id + " " + ToString(f));
    };
    store().Initialize({{"gems_small", ProductType::Consumable}, {"no_ads", ProductType::NonConsumable}}, s);
    d.Step(2);
    ASSERT_TRUE(store().IsInitialized());
  }

  // A failure inside a guarded call would only be logged.
  void TearDown() override { EXPECT_EQ(d.LogLines(LogLevel::Error), std::vector<std::string>{}); }

  RewardedVideo& video() { return d.GetEngine().Service<RewardedVideo>(); }
  Store& store() { return d.GetEngine().Service<Store>(); }
  std::string Countdown() { return d.Get<Text>("VideoOverlay/Countdown/Label").text; }
  bool Heard(const std::string& e) { return std::find(g_events.begin(), g_events.end(), e) != g_events.end(); }
  // Shows a video and steps until its overlay is up.
  void StartVideo(const char* placement = "double_gold") {
    video().Show(placement);
    ASSERT_TRUE(d.StepUntil([&] { return d.Find("VideoOverlay") != nullptr; }, 5));
    g_events.clear();
  }
  void StartPurchase(const char* id) {
    store().InitiatePurchase(id);
    ASSERT_TRUE(d.StepUntil([&] { return d.Find("PurchaseOverlay") != nullptr; }, 5));
  }

  Driver d;
};

TEST_F(DesktopOverlaysTest, VideoWatchedToTheEndRewardsThenEndsAndClosesInUnscaledTime) {
  video().Show("double_gold");
  d.Step(2);
  EXPECT_EQ(g_events, (std::vector<std::string>{"opened", "started"}));
  ASSERT_NE(d.Find("VideoOverlay"), nullptr);
  EXPECT_EQ(d.Find("VideoOverlay")->GetComponent<Canvas>()->sortingOrder, overlay::kSortingOrder);
  EXPECT_EQ(Countdown(), "Reward in 5 s");
  g_events.clear();

  // The game may pause itself while the video plays; the video goes on.
  Time::SetTimeScale(0);
  d.StepSeconds(2);
  EXPECT_EQ(Countdown(), "Reward in 3 s");
  EXPECT_NEAR(d.Get<Image>("VideoOverlay/Progress/Fill").fillAmount, 0.4f, 0.02f);
  d.StepSeconds(2.8f);
  EXPECT_EQ(Countdown(), "Reward in 1 s");
  EXPECT_TRUE(g_events.empty()) << "no reward before the end";

  ASSERT_TRUE(d.StepUntil([&] { return Heard("closed"); }, 30));
  EXPECT_EQ(g_events, (std::vector<std::string>{"rewarded", "ended", "closed"}));
  EXPECT_EQ(d.Find("VideoOverlay"), nullptr);
  EXPECT_FALSE(video().IsShowing());
  EXPECT_TRUE(video().IsReady());
  Time::SetTimeScale(1);

  // The next video plays from the full length again.
  StartVideo("chest");
  EXPECT_EQ(Countdown(), "Reward in 5 s");
}

TEST_F(DesktopOverlaysTest, CountdownHoldsWhileTheAppIsPaused) {
  StartVideo();
  d.StepSeconds(1);
  video().SetPaused(true);
  d.StepSeconds(10);
  EXPECT_EQ(Countdown(), "Reward in 4 s");
  EXPECT_TRUE(g_events.empty());
  video().SetPaused(false);
  d.StepSeconds(3);
  EXPECT_EQ(Countdown(), "Reward in 1 s");
  ASSERT_TRUE(d.StepUntil([&] { return Heard("closed"); }, 90));
  EXPECT_EQ(g_events, (std::vector<std::string>{"rewarded", "ended", "closed"}));
}

TEST_F(DesktopOverlaysTest, ClosedEarlyGivesNoRewardAndSurvivesASceneLoad) {
  StartVideo();
  d.StepSeconds(1);
  // The game changes scenes under the video: the overlay stays.
  d.Scenes().LoadAsync(1);
  d.Step(2);
  ASSERT_EQ(d.Scenes().Active()->BuildIndex(), 1);
  EXPECT_EQ(Countdown(), "Reward in 4 s");

  d.Press("VideoOverlay/Close");
  ASSERT_TRUE(d.StepUntil([&] { return Heard("closed"); }, 5));
  EXPECT_EQ(g_events, (std::vector<std::string>{"closed"}));
  EXPECT_EQ(d.Find("VideoOverlay"), nullptr);
  d.StepSeconds(6);
  EXPECT_EQ(g_events, (std::vector<std::string>{"closed"})) << "no late reward from the closed video";
  EXPECT_FALSE(video().IsShowing());
}

TEST_F(DesktopOverlaysTest, PurchaseShowsTitleAndPriceAndAnswersTheStore) {
  struct Case {
    const char* product;
    const char* press;
    const char* title;
    const char* price;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"gems_small", "Buy", "Pouch of Gems", "$0.99", {"granted gems_small"}},
      {"gems_small", "Cancel", "Pouch of Gems", "$0.99", {"failed gems_small UserCancelled"}},
      // No title or price text in the catalogue: the id and the amount.
      {"no_ads", "Buy", "no_ads", "2.99 EUR", {"granted no_ads"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.product) + " " + c.press);
    g_events.clear();
    StartPurchase(c.product);
    EXPECT_EQ(d.Get<Text>("PurchaseOverlay/Panel/Title/Text").text, c.title);
    EXPECT_EQ(d.Get<Text>("PurchaseOverlay/Panel/PriceRow/Price").text, c.price);
    d.Step(30);
    EXPECT_TRUE(g_events.empty()) << "the store waits for the player";

    d.Press(std::string("PurchaseOverlay/Panel/") + c.press);
    d.Step(3);
    EXPECT_EQ(g_events, c.heard);
    EXPECT_EQ(d.Find("PurchaseOverlay"), nullptr);
  }
  EXPECT_TRUE(store().Owns("no_ads"));
  EXPECT_TRUE(store().Unfinished().empty());
}

TEST_F(DesktopOverlaysTest, NothingUnderAnOverlayTakesInput) {
  for (const char* which : {"VideoOverlay", "PurchaseOverlay"}) {
    SCOPED_TRACE(which);
    std::string name = which;
    if (name == "VideoOverlay") StartVideo();
    else StartPurchase("gems_small");
    g_events.clear();

    // A game button under the backdrop, the popup across the middle, and an
    // empty spot that would reach the world.
    for (Vec2 p : {Vec2{540, 1600}, Vec2{540, 1400}, Vec2{540, 500}, Vec2{60, 60}}) d.Tap(p);
    EXPECT_TRUE(g_events.empty()) << g_events.front();
    try {
      d.Press("Canvas/Play");
      ADD_FAILURE() << "the game button takes presses under the overlay";
    } catch (const DriverError& e) {
      EXPECT_NE(std::string(e.what()).find(name + "/Backdrop"), std::string::npos) << e.what();
    }
    EXPECT_EQ(d.Find(which)->GetComponentInChildren<Canvas>()->sortingOrder, overlay::kSortingOrder);

    // Closed, the game takes its presses again.
    d.Press(name == "VideoOverlay" ? "VideoOverlay/Close" : "PurchaseOverlay/Panel/Cancel");
    d.Step(3);
    g_events.clear();
    d.Press("Canvas/Play");
    d.Tap({60, 60});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Play click", "world tap"}));
  }
}

// The game's back key stack listens on the input service; while a service
// overlay is up the key is the overlay's own.
TEST_F(DesktopOverlaysTest, BackKeyClosesTheOverlayAndNeverReachesTheGame) {
  int gameBacks = 0;
  Input& input = d.GetEngine().Service<Input>();
  const Input::ListenerId game = input.AddBackListener([&gameBacks] { ++gameBacks; });
  struct Case {
    const char* which;
    std::vector<std::string> heard;
  };
  const Case cases[] = {{"VideoOverlay", {"closed"}}, {"PurchaseOverlay", {"failed gems_small UserCancelled"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.which);
    if (std::string(c.which) == "VideoOverlay") StartVideo();
    else StartPurchase("gems_small");
    g_events.clear();
    // Two presses in one frame: the first closes, the second finds the
    // overlay on its way out and is still not the game's.
    d.GetEngine().Service<Input>().QueueBack();
    d.Back();
    d.Step(2);
    EXPECT_EQ(g_events, c.heard) << "answered once, as its close button would";
    EXPECT_EQ(d.Find(c.which), nullptr);
    EXPECT_EQ(gameBacks, 0);
    d.Back();
    d.Step();
    EXPECT_EQ(gameBacks, 1) << "with the overlay gone the game hears the key again";
    gameBacks = 0;
  }
  EXPECT_FALSE(video().IsShowing());
  input.RemoveBackListener(game);
}

TEST_F(DesktopOverlaysTest, AnOverlayTakenAwayUnansweredStillAnswersItsService) {
  StartVideo();
  StartPurchase("gems_small");
  g_events.clear();
  d.Scenes().UnloadAll();
  d.Step(2);
  EXPECT_EQ(g_events.size(), 2u);
  EXPECT_TRUE(Heard("closed"));
  EXPECT_TRUE(Heard("failed gems_small UserCancelled"));
  EXPECT_FALSE(video().IsShowing());
  // Neither service is left waiting: both take the next request.
  d.Scenes().LoadNow(0);
  StartVideo();
  StartPurchase("gems_small");
}

}  // namespace
