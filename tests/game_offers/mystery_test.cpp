// The mystery offers: the roll, the gold, the plane launcher and the offer
// popup. The battle's box stands behind the links, recorded per test.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/json.h"
#include "engine/ui/canvas.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/mystery/mystery_builder.h"
#include "game/offers/mystery/mystery_manager.h"
#include "game/offers/mystery/mystery_popup.h"
#include "game/offers/mystery/mystery_so.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// The order matters: rolls and tests address entries by index. 0 is the normal gold, 1 the small
// gold, 2 AUTO_TAP, 3 GOLD_BAG and 4 SPEED_UP. Entries 2 and 3 need a video, the others are free.
constexpr const char* kOffers = R"({"mysteryItemSOs": [
  {"mysteryBoxReward": "NORMAL_GOLD", "reward": 0, "currency": "FREE", "chance": 1, "txtDescription": "gold"},
  {"mysteryBoxReward": "SMALL_GOLD", "reward": 0, "currency": "FREE", "chance": 1, "txtDescription": "small"},
  {"mysteryBoxReward": "AUTO_TAP", "reward": 120, "currency": "VIDEO", "chance": 1, "txtDescription": "tap"},
  {"mysteryBoxReward": "GOLD_BAG", "reward": 300, "currency": "VIDEO", "chance": 1, "txtDescription": "bag"},
  {"mysteryBoxReward": "SPEED_UP", "reward": 60, "currency": "FREE", "chance": 1, "txtDescription": "speed"}
]})";

// Holds just the boosters these tests grant. There is no AUTO_TAP here, so a test that claims
// entry 2 would first need one added.
constexpr const char* kCatalogue = R"({"listMerchant": [
  {"icon": "i", "itemName": "Gold bag", "merchantItem": "GOLD_BAG", "stageUnlock": 0, "usedTime": 300, "buyMethod": []},
  {"icon": "i", "itemName": "Speed", "merchantItem": "SPEED_UP", "stageUnlock": 0, "usedTime": 10, "buyMethod": []},
  {"icon": "i", "itemName": "Skip", "merchantItem": "SKIP_ADS_MYSTERYBOX", "stageUnlock": 0, "usedTime": 600, "buyMethod": []}
]})";

// Lets an exception from loading pass to the caller, which the short-list test relies on.
MysterySO Parse(const char* text) {
  lb::Json j = lb::JsonParse(text, "mystery.json");
  return MysterySO::Load(lb::DataNode(j, "mystery.json"));
}

// Keeps the offers, the bonuses and the records of what the links were asked to do. A test builds
// only the parts it needs: Manager for planes and rolls, Popup for an offer's window, and Merchant
// before any claim that should start a booster.
class MysteryTest : public storage_test::StorageTest {
 protected:
  void SetUp() override {
    // Preferences go to the test's own folder, since the plane tests write the highest stage and
    // the first-launch key.
    GamePrefs::UseFolder(dir);
    FormulaSources::Install().artifactRuntimeData = [this]() -> const ArtifactStruct& { return artifacts; };
    FormulaSources::Install().milestoneRuntimeData = [this]() -> const MilestoneRuntime& { return milestones; };
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    so = std::make_shared<const MysterySO>(Parse(kOffers));
  }

  MysteryManager& Manager() {
    lb::SceneObject* o = lb::SceneObject::Create("Mystery");
    MysteryManager* m = o->AddComponent<MysteryManager>();
    // The object is already active, so the offers and the launch link are set at once, before any
    // frame runs.
    m->mysterySO = so;
    // As the plane does: a launched plane carries one box.
    m->links.launchPlane = [this, m] {
      // A launch also raises the counter of boxes alive. A test that wants another plane must
      // lower it again with ChangeCounter(-1), as if the box had gone.
      ++launches;
      m->ChangeCounter(1);
    };
    return *m;
  }
  MysteryPopup& Popup() {
    lb::SceneObject* canvas = lb::SceneObject::Create("PopupCanvas");
    canvas->AddComponent<lb::Canvas>();
    MysteryPopup* p = MysteryBuilder::BuildPopup(*canvas);
    // Keeps the multiplier of each claim, so the vector's size is also the number of times a box
    // was asked to pay.
    p->links.claimBox = [this](lb::SceneObject&, int multiply) { claims.push_back(multiply); };
    p->links.removeBox = [this](lb::SceneObject&) { ++removed; };
    p->links.fallBox = [this](lb::SceneObject&) { ++falls; };
    // A plain object is enough, because the recording links ignore which box they get. It is null
    // until Popup has run, so call Popup before passing box on.
    box = lb::SceneObject::Create("Box");
    return *p;
  }
  // Activates the manager only once it has its catalogue, then runs half a second of frames for
  // its start. No badge columns or effect links are bound, so tests ask CheckBoosterRunning
  // instead.
  MerchantManager& Merchant() {
    lb::Json j = lb::JsonParse(kCatalogue, "merchant.json");
    lb::SceneObject* o = lb::SceneObject::Create("Merchant");
    o->SetActive(false);
    MerchantManager* m = o->AddComponent<MerchantManager>();
    m->merchantStaticData =
        std::make_shared<const MerchantStaticDatas>(MerchantStaticDatas::Load(lb::DataNode(j, "merchant.json")));
    o->SetActive(true);
    engine.RunFrames(30);
    return *m;
  }
  // Takes an index from 0 to 4 without checking it.
  MysteryItemSO Entry(int i) const { return so->mysteryItemSOs[i]; }
  // Gives the active state of the buttons in the order of btns: the free claim first, then the
  // video claim, then the claim that skips the video.
  static std::vector<bool> Shown(const MysteryPopup& p) {
    std::vector<bool> on;
    for (const auto& b : p.btns) on.push_back(b->ActiveSelf());
    return on;
  }
  // Adding a half rounds to the nearest frame. A plain cast would lose a frame whenever the float
  // product fell just below a whole number.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

  ArtifactStruct artifacts;
  MilestoneRuntime milestones;
  std::shared_ptr<const MysterySO> so;
  int launches = 0, removed = 0, falls = 0;
  std::vector<int> claims;
  lb::SceneObject* box = nullptr;
};

TEST_F(MysteryTest, TheRollPicksItsEntryByRangeAndTheGoldBagsStock) {
  struct Case {
    int r;
    bool soldOut;
    MysteryBoxReward kind;
  };
  // The rows probe the ends of the ranges within 0 to 99. Stock matters only from 75 to 79, where
  // a sold-out gold bag gives way to AUTO_TAP; from 80 to 84 the bag is offered even when sold
  // out.
  const Case cases[] = {
      {0, false, MysteryBoxReward::NORMAL_GOLD},  {69, false, MysteryBoxReward::NORMAL_GOLD},
      {70, false, MysteryBoxReward::SPEED_UP},    {74, true, MysteryBoxReward::SPEED_UP},
      {75, false, MysteryBoxReward::GOLD_BAG},    {79, true, MysteryBoxReward::AUTO_TAP},
      {80, true, MysteryBoxReward::GOLD_BAG},     {84, false, MysteryBoxReward::GOLD_BAG},
      {85, false, MysteryBoxReward::SPEED_UP},    {89, false, MysteryBoxReward::SPEED_UP},
      {90, false, MysteryBoxReward::NORMAL_GOLD}, {99, true, MysteryBoxReward::NORMAL_GOLD},
  };
  for (const Case& c : cases)
    EXPECT_EQ(so->GetRandomReward(c.r, c.soldOut).mysteryBoxReward, c.kind) << c.r << " sold out " << c.soldOut;
  // The fixed seed makes the 200 rolls the same on each run, so a failure can be repeated.
  lb::Rng rng(5);
  for (int i = 0; i < 200; ++i)
    EXPECT_NE(so->GetRandomReward(rng).mysteryBoxReward, MysteryBoxReward::SMALL_GOLD) << "entry 1 is never rolled";

  // The manager's rolls leave the game's own draws where they were.
  MysteryManager& m = Manager();
  // Read right before the rolls. A RollOffer that drew from the game's generator would change this
  // state and shift the random results of whatever draws next.
  const uint64_t game = lb::Random::Game().State();
  for (int i = 0; i < 20; ++i) m.RollOffer();
  EXPECT_EQ(lb::Random::Game().State(), game);
}

TEST_F(MysteryTest, GoldOffersFollowTheStageInSinglePrecisionAndKeepGrowingPastIt) {
  EXPECT_EQ(MysterySO::GetRewardGold(MysteryBoxReward::NORMAL_GOLD, 100).ToString(), "4.8M");
  // 350 x 1.1^100 is about 4.82 million. The margin of 50 allows for the growth being computed in
  // single precision.
  EXPECT_NEAR(MysterySO::GetRewardGold(MysteryBoxReward::NORMAL_GOLD, 100).ToDouble(), 350 * std::pow(1.1, 100), 50.0);
  // Kinds other than the normal gold do not follow the curve: SMALL_GOLD at stage 100 and GOLD_BAG
  // at stage 900 give the same flat amount.
  EXPECT_EQ(MysterySO::GetRewardGold(MysteryBoxReward::SMALL_GOLD, 100).ToString(), "1.0K");
  EXPECT_EQ(MysterySO::GetRewardGold(MysteryBoxReward::GOLD_BAG, 900).ToString(), "1.0K");

  artifacts.gold_from_mystic = 0.5f;
  milestones.increaseGoldFromMystery = 0.25f;
  // The bonuses are added, not multiplied: 1 + 0.5 + 0.25 = 1.75, where 1.5 x 1.25 would be 1.875.
  // The next check is for exact equality, so the casts must round at the same steps as the formula
  // does.
  const float expected = (1.0f + 0.5f + 0.25f) * (static_cast<float>(std::pow(1.1f, 10.0)) * 350.0f);
  EXPECT_EQ(MysterySO::GetRewardGold(MysteryBoxReward::NORMAL_GOLD, 10).ToDouble(), static_cast<double>(expected));

  // Past the float range the same curve goes on instead of turning infinite.
  artifacts.gold_from_mystic = 0;
  milestones.increaseGoldFromMystery = 0;
  const BigNumber high = MysterySO::GetRewardGold(MysteryBoxReward::NORMAL_GOLD, 1000);
  EXPECT_TRUE(std::isfinite(high.ToDouble()));
  // The sum is near 10^43.9, beyond the largest float of about 3.4 x 10^38. Logarithms are
  // compared because at this size a fixed margin on the value itself would mean nothing.
  EXPECT_NEAR(std::log10(high.ToDouble()), 1000 * std::log10(1.1) + std::log10(350.0), 0.01);
}

TEST_F(MysteryTest, TheShippedOffersServeEveryRollAndAShortListIsRefused) {
  std::ifstream in(std::string(LB_SOURCE_DIR) + "/assets/data/" + MysterySO::kFile);
  std::stringstream text;
  text << in.rdbuf();
  lb::Json j = lb::JsonParse(text.str(), MysterySO::kFile);
  MysterySO shipped = MysterySO::Load(lb::DataNode(j, MysterySO::kFile));
  // Rolls reach up to entry 4, so fewer than five entries would leave some of them without an
  // offer.
  ASSERT_GE(shipped.mysteryItemSOs.size(), 5u);
  EXPECT_EQ(shipped.GetRewardNormalGold().mysteryBoxReward, MysteryBoxReward::NORMAL_GOLD);
  EXPECT_THROW(Parse(R"({"mysteryItemSOs": [
    {"mysteryBoxReward": "NORMAL_GOLD", "reward": 0, "currency": "FREE", "txtDescription": "a"},
    {"mysteryBoxReward": "NORMAL_GOLD", "reward": 0, "currency": "FREE", "txtDescription": "a"},
    {"mysteryBoxReward": "NORMAL_GOLD", "reward": 0, "currency": "FREE", "txtDescription": "a"},
    {"mysteryBoxReward": "NORMAL_GOLD", "reward": 0, "currency": "FREE", "txtDescription": "a"}]})"),
               std::exception);
}

TEST_F(MysteryTest, PlanesComeEveryNinetySecondsPastStageTwentyAndNeverWhileABoxIsAlive) {
  StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 20);
  MysteryManager& m = Manager();
  // More than two full intervals pass, so it is the stage alone that holds the plane back.
  Seconds(200);
  EXPECT_EQ(launches, 0) << "not at stage 20";
  EXPECT_FALSE(GamePrefs::Store().Has(MysteryManager::kFirstLaunchKey));

  StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 21);
  Seconds(1);
  // The wait is measured from the start, not from the moment stage 21 is reached, so the plane
  // comes without another 90 seconds.
  EXPECT_EQ(launches, 1) << "the interval since the start has long passed";
  EXPECT_EQ(GamePrefs::Store().GetInt(MysteryManager::kFirstLaunchKey, 0), 1);
  Seconds(300);
  EXPECT_EQ(launches, 1) << "the box on the field holds the next plane back";
  m.ForceApperFlyBox();
  EXPECT_EQ(launches, 1) << "not even the forced one comes";
  m.ChangeCounter(-1);
  Seconds(0.05f);
  EXPECT_EQ(launches, 2) << "the next frame after the box is gone";

  // The box is removed straight away so that the interval is the only thing left to wait for. 89
  // seconds are too few, and the further 1.1 pass the 90.
  m.ChangeCounter(-1);
  Seconds(89);
  EXPECT_EQ(launches, 2);
  Seconds(1.1f);
  EXPECT_EQ(launches, 3);
  m.ChangeCounter(-1);
  // Remembered to show that a forced plane leaves the regular schedule as it was.
  const float last = m.lastTimeAppear;
  m.ForceApperFlyBox();
  EXPECT_EQ(launches, 4);
  EXPECT_EQ(m.lastTimeAppear, last) << "a forced plane keeps the interval";
}

TEST_F(MysteryTest, ThePopupShowsTheOffersIconTextAndOnlyItsOwnButton) {
  MysteryPopup& p = Popup();
  p.SetupMystery(Entry(0), box, 100);
  EXPECT_EQ(p.coinText->text, std::string(DefaultValue::GOLD_ICON) + " 4.8M<br><size=33>gold</size>");
  EXPECT_EQ(Shown(p), (std::vector<bool>{true, false, false}));
  p.SetupMystery(Entry(1), box, 7);
  EXPECT_EQ(p.coinText->text, std::string(DefaultValue::GOLD_ICON) + " 1.0K<br><size=33>small</size>");
  p.SetupMystery(Entry(3), box, 100);
  // An offer that is not gold shows its description alone, with no icon or amount.
  EXPECT_EQ(p.coinText->text, "bag");
  EXPECT_EQ(Shown(p), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(p.mysteryIcon->sprite, MysteryPopup::IconOf(MysteryBoxReward::GOLD_BAG));
  EXPECT_NE(p.mysteryIcon->sprite, MysteryPopup::IconOf(MysteryBoxReward::NORMAL_GOLD));
  EXPECT_EQ(MysteryPopup::OfferId(MysteryBoxReward::AUTO_TAP), "mystery_offer_auto_tap");

  // The tutorial's box shows the sum it pays.
  p.links.isFlyBoxForTutorial = [] { return true; };
  // The stage is still 100, yet the text must not show 4.8M: the tutorial's fixed sum replaces the
  // stage's.
  p.SetupMystery(Entry(0), box, 100);
  EXPECT_EQ(p.coinText->text, std::string(DefaultValue::GOLD_ICON) + " " + BigNumber(2.0, 3).ToString() +
                                  "<br><size=33>gold</size>");
}

TEST_F(MysteryTest, EachOfferKindPaysWhatItGives) {
  MerchantManager& merchant = Merchant();
  MysteryPopup& p = Popup();
  // Gold: the box pays it once.
  p.SetupMystery(Entry(0), box, 30);
  p.ClaimFreeGoldIgnoreAds();
  // A gold claim goes to the box with multiplier 1. The popup does not remove the box itself,
  // which is why removed stays 0.
  EXPECT_EQ(claims, std::vector<int>{1});
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(falls, 0) << "a claim closes without letting the box fall";
  // A booster: its seconds, and the box is put away.
  p.SetupMystery(Entry(4), box, 30);
  p.ClaimFreeGoldIgnoreAds();
  EXPECT_TRUE(merchant.CheckBoosterRunning(MerchantItem::SPEED_UP));
  // The booster's path is the reverse: the popup grants the seconds and has the box removed, and
  // claimBox is not called.
  EXPECT_EQ(removed, 1);
  // A video offer's button without a video service grants nothing.
  p.SetupMystery(Entry(3), box, 30);
  p.Claim();
  EXPECT_FALSE(merchant.CheckBoosterRunning(MerchantItem::GOLD_BAG));
  // A free offer's video button does nothing.
  p.SetupMystery(Entry(0), box, 30);
  p.Claim();
  // Still the single claim from the first offer: neither the booster nor the two Claim calls after
  // it made a box pay.
  EXPECT_EQ(claims.size(), 1u);
  // Declined: the box falls on.
  p.TurnoffPopup();
  EXPECT_EQ(falls, 1);
}

TEST_F(MysteryTest, WhileSkipAdsRunsEveryOfferShowsTheSkipButtonAndClaimsWithoutAVideo) {
  MerchantManager& merchant = Merchant();
  // Must run before SetupMystery, which chooses the button to show. The loop below then covers a
  // free offer and a video offer.
  merchant.AddFreeTimeForBooster(MerchantItem::SKIP_ADS_MYSTERYBOX, 600);
  ASSERT_TRUE(merchant.CheckBoosterRunning(MerchantItem::SKIP_ADS_MYSTERYBOX));
  MysteryPopup& p = Popup();
  for (int entry : {0, 3}) {
    p.SetupMystery(Entry(entry), box, 30);
    EXPECT_EQ(Shown(p), (std::vector<bool>{false, false, true})) << entry;
  }
  // Acts on the offer set up last, the gold bag of entry 3. The same call granted nothing in the
  // test above, where no skip was running.
  p.Claim();
  EXPECT_TRUE(merchant.CheckBoosterRunning(MerchantItem::GOLD_BAG));
  EXPECT_EQ(removed, 1);
}

}  // namespace
