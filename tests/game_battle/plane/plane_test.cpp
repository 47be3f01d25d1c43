// The plane, its dropped box and the first-aid kit, on the enemy side's
// small battle scene. The offers and the merchant stand behind the plane's
// links, recorded per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/platform/analytics.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/canvas.h"
#include "game/battle/plane/box_control.h"
#include "game/battle/plane/first_aid_kit_manager.h"
#include "game/battle/plane/first_aid_kit_popup.h"
#include "game/battle/plane/fly_control.h"
#include "game/battle/plane/plane_builder.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/wallet/coin_system.h"
#include "tests/game_battle/enemies/battle_fixture.h"

namespace {

// One call to show the mystery popup. The tutorial flag is copied at the moment of the call,
// because it is cleared soon after and could not be checked later.
struct ShownPopup {
  MysteryItemSO offer;
  int stage = 0;
  bool tutorialFlag = false;
};

// Puts the plane, the box and the kit on the battle scene. The links write into the fields below
// or read from them at the time of the call, so a test can change `rolled`, `stage` or
// `tutorialBox` at any point after the set-up.
class PlaneTest : public BattleFixture {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side out of each other's
    // folder; leftovers of an earlier run are removed first.
    dir = std::filesystem::temp_directory_path() /
          ("lb-plane-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    lb::DataFolder::SetPath(dir);
    GamePrefs::UseFolder(dir);
    // Comes after the folder is set, so that whatever the scene stores or reads goes to the test's
    // own folder.
    BattleFixture::SetUp();
    scene->CreateObject("AnalyticsServices")->AddComponent<AnalyticsServices>();
    kit = scene->CreateObject("FirstAidKitManager")->AddComponent<FirstAidKitManager>();
    // Asks the kit for its factor on each call, so enemies that appear later get the factor of
    // that moment.
    manager->links.firstAidEffect = [this] { return kit->effect; };
    plane = PlaneBuilder::PlaneTemplate();
    kit->flyGO = plane;
    stage = 42;
    rolled = Offer(MysteryBoxReward::SPEED_UP, Currency::VIDEO);
    links.mysteryCounter = [this](int d) { counter += d; };
    links.rollOffer = [this] { return rolled; };
    links.normalGoldOffer = [] { return MysteryItemSO(0); };
    // Normal gold is priced at 100 per stage, which lets a test tell from the sum which stage was
    // used: 4200 means stage 42.
    links.rewardGold = [](MysteryBoxReward kind, int s) {
      return kind == MysteryBoxReward::NORMAL_GOLD ? BigNumber(s * 100) : BigNumber(1.0, 1);
    };
    links.showMysteryPopup = [this](const MysteryItemSO& offer, lb::SceneObject&, int s) {
      shown.push_back({offer, s, tutorialBox});
    };
    links.grantFirstAid = [this] { ++kitsGranted; };
    links.stageCurrent = [this] { return stage; };
    links.isFlyBoxForTutorial = [this] { return tutorialBox; };
    links.clearFlyBoxForTutorial = [this] { tutorialBox = false; };
    // Done last, when each link has its function.
    kit->planeLinks = links;
  }
  void TearDown() override {
    lb::DataFolder::Reset();
    std::filesystem::remove_all(dir);
  }

  static MysteryItemSO Offer(MysteryBoxReward kind, Currency currency) {
    MysteryItemSO o;
    o.mysteryBoxReward = kind;
    o.currency = currency;
    o.reward = 300;
    return o;
  }
  // A box just dropped at `at`, as the plane drops it.
  BoxControl& Drop(bool firstAid, lb::Vec2 at = {0, 3.9f}) {
    // The flag serves as the index: 0 for the mystery box, 1 for the first-aid box. Each template
    // is built once and reused, so repeated drops of a kind go through the pool with the same
    // template.
    if (!boxTemplates[firstAid]) boxTemplates[firstAid] = PlaneBuilder::BoxTemplate(firstAid);
    lb::SceneObject* o = PoolByID::Instance()->GetClone(boxTemplates[firstAid], at, 0);
    BoxControl* box = o->GetComponent<BoxControl>();
    box->Dropped(links);
    return *box;
  }
  FlyControl& Launch(BoxControlType type) {
    FlyControl* fly = PoolByID::Instance()->GetClone(plane)->GetComponent<FlyControl>();
    // The links have to be in place before `Setup`, which already counts the box through them and
    // sends the offer events.
    fly->links = links;
    fly->Setup(type);
    return *fly;
  }
  void Tap(lb::Vec2 p) { EventManagerWithParam<lb::Vec2>::CallEvent(GameEvent::PICK_BOX, p); }
  // Uses the position of the moment, since the box may still be falling.
  void TapBox(const BoxControl& box) { Tap(box.Owner().Position()); }
  std::vector<lb::AnalyticsEvent> Events(const std::string& name) {
    return engine.Service<lb::Analytics>().EventsNamed(name);
  }
  // Offer events of that result, in order.
  std::vector<std::string> OfferEvents(const std::string& result) {
    std::vector<std::string> ids;
    for (const auto& e : Events("i_offerBox"))
      if (std::get<std::string>(e.params[2].value) == result) ids.push_back(std::get<std::string>(e.params[0].value));
    return ids;
  }

  std::filesystem::path dir;
  FirstAidKitManager* kit = nullptr;
  lb::TemplatePtr plane;
  lb::TemplatePtr boxTemplates[2];
  PlaneLinks links;
  MysteryItemSO rolled;
  int counter = 0;
  int kitsGranted = 0;
  bool tutorialBox = false;
  std::vector<ShownPopup> shown;
};

TEST_F(PlaneTest, EachKindOfPlaneCountsItsBoxSendsItsEventsAndDropsItBeforeArriving) {
  struct Case {
    BoxControlType type;
    int counted;
    size_t goldEvents;
  };
  for (Case c : {Case{BoxControlType::MYSTERY, 1, 1}, Case{BoxControlType::FIRST_AID_KIT, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Events pile up over both passes of the loop, so each pass compares with the count before its
    // launch.
    const size_t goldBefore = Events("ads_offer_gold_mysterybox").size();
    const size_t hpBefore = Events("ads_offer_decreaseHp_mysterybox").size();
    counter = 0;
    FlyControl& fly = Launch(c.type);
    EXPECT_EQ(counter, c.counted);
    EXPECT_EQ(Events("ads_offer_gold_mysterybox").size() - goldBefore, c.goldEvents);
    EXPECT_EQ(Events("ads_offer_decreaseHp_mysterybox").size() - hpBefore, 1u);
    // The flight is symmetric: it ends as far from the centre as it began, on the other side.
    EXPECT_FLOAT_EQ(fly.endPos.x, -fly.startPos.x);

    // The two waits bracket the drop: no box 0.6 s before the arrival, exactly one box 0.4 s
    // before it.
    StepSeconds(fly.timeMove - 0.6f);
    EXPECT_EQ(CountActive<BoxControl>(), 0);
    StepSeconds(0.2f);
    ASSERT_EQ(CountActive<BoxControl>(), 1);
    for (BoxControl* b : scene->FindComponents<BoxControl>())
      if (b->Owner().ActiveInHierarchy()) {
        EXPECT_EQ(b->boxType, c.type);
        EXPECT_EQ(b->levelAppear, 42);
      }
    // Adds up to 1.95 x `timeMove` + 0.2 s since the launch, by when the plane must have been
    // returned.
    StepSeconds(0.5f + 0.95f * fly.timeMove + 0.1f);
    EXPECT_FALSE(fly.Owner().ActiveInHierarchy()) << "the plane goes back to its pool";
    // Clears the field, or the next pass would start with this box still active and its count of 0
    // would fail.
    for (BoxControl* b : scene->FindComponents<BoxControl>())
      if (b->Owner().ActiveInHierarchy()) b->RemoveBox();
  }
}

TEST_F(PlaneTest, ABoxLeftAloneLandsAndDisappearsAfterItsTimeOnTheGround) {
  BoxControl& box = Drop(false);
  ASSERT_TRUE(StepUntil([&] { return box.isOnGround; }, 60 * 10));
  EXPECT_NEAR(box.Owner().Position().y, PlaneBuilder::kLandingY, 1e-3f);
  // The box is dropped at x = 0, so its distance from the centre is the sideways drift, which
  // `rangeRand` limits.
  EXPECT_LE(std::abs(box.Owner().Position().x), box.rangeRand + 1e-3f);
  // Checked 0.2 s before the time is up and 0.2 s after it.
  StepSeconds(box.timeOnGround - 0.2f);
  EXPECT_TRUE(box.Owner().ActiveInHierarchy());
  StepSeconds(0.4f);
  EXPECT_FALSE(box.Owner().ActiveInHierarchy());
  // The box was dropped without a plane, so nothing counted it up and the count goes from 0 to -1.
  EXPECT_EQ(counter, -1) << "the mystery count goes down with the box";
  EXPECT_EQ(OfferEvents("Timeout"), std::vector<std::string>{"mysteryBox"});
}

TEST_F(PlaneTest, TapsAreThrottledOnTheEngineClockWhereverTheyLand) {
  // Marks the gift of the first mystery box as already given; without it the box would offer
  // normal gold and not `rolled`.
  StaticVariable::SavePlayerPref(BoxControl::kFirstRewardKey, 1);
  BoxControl& box = Drop(false);
  StepSeconds(3);  // on its way down, past the first window
  Tap({-3, -5});   // far from the box: opens a window all the same
  StepSeconds(1);
  // Only 1 s after the far tap, so the window it opened is still running. The next tap on the box
  // comes 2.1 s after the far one and is accepted.
  TapBox(box);
  EXPECT_EQ(box.isPick, 0) << "a tap inside the window is ignored, also on the box";
  EXPECT_TRUE(shown.empty());
  StepSeconds(1.1f);
  // A clock set back by the player does not matter.
  lb::LocalClock::Set({2024, 5, 1, 0, 0, 0});
  const lb::Vec2 frozenAt = box.Owner().Position();
  TapBox(box);
  EXPECT_EQ(box.isPick, 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(StaticVariable::isBoxSelected());
  StepSeconds(2);
  EXPECT_EQ(box.Owner().Position(), frozenAt) << "a picked box stops in the air";
  lb::LocalClock::UseSystemClock();
}

TEST_F(PlaneTest, TheFirstMysteryBoxEverOffersTheNormalGoldAndLaterOnesTheirRoll) {
  for (int i = 0; i < 2; ++i) {
    BoxControl& box = Drop(false);
    // Waits out the tap window; in the second pass it is the one opened by the tap on the first
    // box.
    StepSeconds(2.1f);
    TapBox(box);
    box.RemoveBox();
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].offer.mysteryBoxReward, MysteryBoxReward::NORMAL_GOLD);
  EXPECT_EQ(shown[1].offer.mysteryBoxReward, MysteryBoxReward::SPEED_UP);
  EXPECT_EQ(StaticVariable::GetPlayerPref(BoxControl::kFirstRewardKey), 1);
}

TEST_F(PlaneTest, TheTutorialBoxKeepsItsFlagUntilThePopupIsSetUpAndPaysItsSum) {
  // With the first gift already used, normal gold can only come from the tutorial flag.
  StaticVariable::SavePlayerPref(BoxControl::kFirstRewardKey, 1);
  tutorialBox = true;
  BoxControl& box = Drop(false);
  StepSeconds(2.1f);
  TapBox(box);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].tutorialFlag) << "the popup still sees the tutorial's box";
  EXPECT_EQ(shown[0].offer.mysteryBoxReward, MysteryBoxReward::NORMAL_GOLD);
  EXPECT_FALSE(tutorialBox);
  // The tutorial box holds a sum of its own, not the 4200 that the gold link would give at stage
  // 42.
  EXPECT_EQ(box.coinHolding.ToString(), BigNumber(2.0, 3).ToString());
}

TEST_F(PlaneTest, AGoldOfferIsPricedAtTheStageTheBoxCameAndPaidWhenClaimed) {
  StaticVariable::SavePlayerPref(BoxControl::kFirstRewardKey, 1);
  rolled = Offer(MysteryBoxReward::NORMAL_GOLD, Currency::FREE);
  CoinSystem* wallet = scene->CreateObject("CoinSystem")->AddComponent<CoinSystem>();
  BoxControl& box = Drop(false);
  box.emitNumber = 0;  // no coin objects on this small field; the sum still counts
  // A price taken at the tap would be 50 x 100 = 5000; the box must keep the 42 x 100 from its
  // drop.
  stage = 50;  // the stage moves on; the box keeps its own
  StepSeconds(2.1f);
  TapBox(box);
  EXPECT_EQ(box.coinHolding.ToString(), BigNumber(4200).ToString());
  box.ClaimLogic(1);
  // A tap on a box that was already claimed must not pay or count again: the checks below still
  // expect 4200, -1 and one event.
  TapBox(box);
  StepSeconds(3);
  EXPECT_FALSE(box.Owner().ActiveInHierarchy());
  EXPECT_EQ(wallet->goldEarnMystery.ToString(), BigNumber(4200).ToString());
  EXPECT_EQ(counter, -1);
  EXPECT_EQ(Events("i_offerBox").size(), 1u) << "one Timeout event, also after a claim";
}

TEST_F(PlaneTest, DecliningLetsTheBoxFallOnAndAnOldLandedBoxGoesSooner) {
  StaticVariable::SavePlayerPref(BoxControl::kFirstRewardKey, 1);
  BoxControl& box = Drop(false);
  StepSeconds(2.1f);
  TapBox(box);
  ASSERT_EQ(box.isPick, 2);
  // Stands for closing the popup without taking the offer: the box is released and falls on to the
  // ground.
  box.Fall();
  ASSERT_TRUE(StepUntil([&] { return box.isOnGround; }, 60 * 10));
  StepSeconds(60);
  EXPECT_FALSE(box.Owner().ActiveInHierarchy());
  BoxControl& old = Drop(false);
  ASSERT_TRUE(StepUntil([&] { return old.isOnGround; }, 60 * 10));
  StepSeconds(2);
  old.timeOnGround = 100;  // held on the ground past its first minute
  old.Fall();
  StepSeconds(61);
  ASSERT_TRUE(old.Owner().ActiveInHierarchy());
  // About 63 of the 100 seconds have passed, so the box going within the next 5.2 s shows the
  // shortened wait and not the normal end of its time.
  old.Fall();  // its popup closed when it was older than a minute
  StepSeconds(5.2f);
  EXPECT_FALSE(old.Owner().ActiveInHierarchy());
}

TEST_F(PlaneTest, AKitHalvesTheLiveEnemiesAndTheNewOnesUntilTheBoosterEnds) {
  struct Case {
    int stacks;
    float factor;
  };
  // Each stack halves again: two give 0.5 x 0.5 = 0.25.
  for (Case c : {Case{1, 0.5f}, Case{2, 0.25f}}) {
    SCOPED_TRACE(c.stacks);
    std::vector<Enemy*> alive = {&Standing({1.0f, -0.55f}), &Standing({1.7f, 0.05f}), &Standing({2.4f, -0.55f})};
    std::vector<double> before;
    for (Enemy* e : alive) before.push_back(e->hpCurrent.ToDouble());
    for (int i = 0; i < c.stacks; ++i) kit->AddEffect();
    EXPECT_FLOAT_EQ(kit->effect, c.factor);
    for (size_t i = 0; i < alive.size(); ++i) EXPECT_NEAR(alive[i]->hpCurrent.ToDouble(), before[i] * c.factor, before[i] * 1e-6);
    Enemy& late = Standing({1.0f, 0.65f});
    // Measured against the enemy's own base HP, which stays at the full value while the current HP
    // starts reduced.
    EXPECT_NEAR(late.hpCurrent.ToDouble(), late.hpBase.ToDouble() * c.factor, late.hpBase.ToDouble() * 1e-6);
    // A single call ends the effect however many stacks were added: after two the count is 0, the
    // factor is back at 1 and the living enemies have their HP from before.
    kit->RemoveEffect();
    EXPECT_EQ(kit->numberEffect, 0);
    EXPECT_FLOAT_EQ(kit->effect, 1.0f);
    for (size_t i = 0; i < alive.size(); ++i) EXPECT_NEAR(alive[i]->hpCurrent.ToDouble(), before[i], before[i] * 1e-6);
    // Empties the field, so the next pass can place its enemies on the same spots with full HP.
    manager->ClearEnemy();
    Step(2);
  }
}

TEST_F(PlaneTest, TheKitPopupChargesGemsOnlyWhenThePlayerHasThem) {
  lb::SceneObject* canvas = scene->CreateObject("PopupCanvas");
  canvas->AddComponent<lb::Canvas>();
  FirstAidKitPopup* popup = PlaneBuilder::BuildPopup(*canvas);
  CoinSystem* wallet = scene->CreateObject("CoinSystem")->AddComponent<CoinSystem>();
  Step(2);  // the wallet has read its records
  struct Case {
    int gems, left, granted;
  };
  // The kit costs 100 gems: 99 buys nothing and stays whole, 100 leaves 0 and 250 leaves 150.
  for (Case c : {Case{99, 99, 0}, Case{100, 0, 1}, Case{250, 150, 1}}) {
    SCOPED_TRACE(c.gems);
    kitsGranted = 0;
    wallet->SetGem(c.gems);
    BoxControl& box = Drop(true);
    StepSeconds(2.1f);
    popup->SetupBox(&box);
    popup->Buy();
    // Gives a bought box time to open and leave before its state is checked.
    StepSeconds(3);
    EXPECT_EQ(wallet->GetGem(), c.left);
    EXPECT_EQ(kitsGranted, c.granted);
    EXPECT_EQ(box.Owner().ActiveInHierarchy(), c.granted == 0) << "a bought kit's box opens and goes";
    // A box whose kit was refused is still in play and is taken away before the next case drops
    // its own.
    if (box.Owner().ActiveInHierarchy()) box.RemoveBox();
  }
}

}  // namespace
