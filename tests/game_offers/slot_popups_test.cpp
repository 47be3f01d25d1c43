/*
 * Drives the slot machine's popups without its reels: the builder puts them on a canvas, the host
 * shows one at a time, and tests close them by button, background tap or back key. Showing and
 * hiding take time, so tests run frames before looking at what is visible, while payments and
 * grants are checked with no frame in between. The screen's own back-key entry lies under the
 * popups' entry, and its counter reveals a popup that used up one key press too many. Energy, gems
 * and boosters are read back from the shared records, the wallet and the merchant. A second
 * fixture adds a small energy shop.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/ui/canvas.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/wallet/shop_records.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/slot/slot_popups_builder.h"
#include "game/offers/slot/spin_manager.h"
#include "tests/game_battle/goals/goals_fixture.h"

namespace {

// The run times differ per booster, and all three unlock at stage 0, so none is ruled out by the
// stage when a box draws one.
constexpr const char* kCatalogue = R"({"listMerchant": [
  {"icon": "i", "itemName": "Gold bag", "merchantItem": "GOLD_BAG", "stageUnlock": 0, "usedTime": 300, "buyMethod": []},
  {"icon": "i", "itemName": "Auto tap", "merchantItem": "AUTO_TAP", "stageUnlock": 0, "usedTime": 120, "buyMethod": []},
  {"icon": "i", "itemName": "Speed", "merchantItem": "SPEED_UP", "stageUnlock": 0, "usedTime": 60, "buyMethod": []}
]})";

// Popups on a bare canvas with a spin manager but no slot screen; the screen is represented only
// by its back-key entry.
class SlotPopupsTest : public goals_test::GoalsTest {
 protected:
  void SetUp() override {
    goals_test::GoalsTest::SetUp();
    // The provider returns a reference into the fixture, so later changes to the member are seen
    // without installing it again.
    FormulaSources::Install().artifactRuntimeData = [this]() -> const ArtifactStruct& { return artifacts; };
    // Must exist before the entry is pushed below, because Esc() dereferences the instance without
    // a check.
    lb::SceneObject::Create("EscapeControl")->AddComponent<EscapeControl>();
    manager = lb::SceneObject::Create("SpinManager")->AddComponent<SpinManager>();
    lb::SceneObject* canvas = lb::SceneObject::Create("SlotMachineCanvas");
    canvas->AddComponent<lb::Canvas>();
    popups = SlotPopupsBuilder::Build(*canvas);
    // The slot-machine screen's own entry, under the popups'.
    screenEntry = Esc().PushActionToStack([this] { ++screenClosed; });
    engine.RunFrames(1);
  }
  EscapeControl& Esc() { return *EscapeControl::Instance(); }
  // Counts at 60 frames per second; the extra frame makes up for the truncation, so 0.3 s runs 19
  // frames.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60) + 1); }
  bool Up(const BasePopupSpin* p) const { return p->Owner().ActiveSelf(); }
  bool VeilUp() const { return popups.host->rawBG->Owner().ActiveSelf(); }
  // Invokes the click handler directly, so the tap arrives even when the background is hidden or
  // covered.
  void TapVeil() { popups.host->rawBG->Owner().GetComponent<lb::Button>()->onClick.Invoke(); }

  ArtifactStruct artifacts;
  SpinManager* manager = nullptr;
  SlotPopupRefs popups;
  // A member rather than a local of SetUp, so the subscription lives as long as the test body
  // needs the entry.
  Subscription screenEntry;
  int screenClosed = 0;
};

// Swapping popups must not stack back-key entries: with bags and then the win rates shown, the
// count stays at base + 1.
TEST_F(SlotPopupsTest, ANewPopupTakesThePlaceAndTheBackKeyEntryOfTheShownOne) {
  const int base = Esc().Count();
  ASSERT_TRUE(popups.host->ShowPopup<BagsPopupUI>(SpinPopupType::BAGS));
  // A second request for the popup that is already up yields null, so callers have to check the
  // result before using it.
  EXPECT_EQ(popups.host->ShowPopup<BagsPopupUI>(SpinPopupType::BAGS), nullptr) << "already up";
  ASSERT_TRUE(popups.host->ShowPopup<PopupWinrateSpin>(SpinPopupType::WINRATE));
  EXPECT_EQ(Esc().Count(), base + 1) << "one entry per shown popup";
  // Long enough for the old popup to leave and the new one to arrive.
  Seconds(0.7f);
  EXPECT_FALSE(Up(popups.bags)) << "sent away";
  EXPECT_TRUE(Up(popups.winrate));
  // The same object is shown again later, so a scale left over from closing would distort its next
  // showing.
  EXPECT_EQ(popups.bags->Owner().LocalScale().x, 1.0f) << "back at rest for its next showing";

  popups.winrate->btnclose->onClick.Invoke();
  Seconds(0.3f);
  EXPECT_FALSE(Up(popups.winrate));
  EXPECT_FALSE(VeilUp()) << "nothing is shown again";
  EXPECT_EQ(Esc().Count(), base);

  // Back key: the popup first, then the screen beneath.
  popups.host->ShowPopup<BagsPopupUI>(SpinPopupType::BAGS);
  // The first key press is spent on the popup and the second one reaches the screen, which is why
  // the counter is checked after each.
  Esc().HandleBack();
  Seconds(0.3f);
  EXPECT_FALSE(Up(popups.bags));
  EXPECT_EQ(screenClosed, 0);
  Esc().HandleBack();
  EXPECT_EQ(screenClosed, 1);
}

TEST_F(SlotPopupsTest, TheBackgroundClosesOnlyPopupsThatAllowItAndTakesTheirEntry) {
  const int base = Esc().Count();
  popups.host->ShowPopup<RewardShopSpinPopup>(SpinPopupType::REWARD);
  // The tap is ignored by a reward popup, so the test has to close it through the host before
  // going on.
  TapVeil();
  EXPECT_TRUE(popups.host->IsShowing()) << "the reward waits for its buttons";
  popups.host->ClosePopup();
  Seconds(0.3f);

  popups.host->ShowPopup<BagsPopupUI>(SpinPopupType::BAGS);
  TapVeil();
  Seconds(0.3f);
  EXPECT_FALSE(Up(popups.bags));
  // Closing by the background must also remove the popup's entry; a stale one would swallow the
  // next back key.
  EXPECT_EQ(Esc().Count(), base) << "the next back key reaches the screen";
  Esc().HandleBack();
  EXPECT_EQ(screenClosed, 1);
}

// The reward is held until the popup closes, and whichever way that happens it must be credited
// exactly once, together with its callback.
TEST_F(SlotPopupsTest, EveryClosePathOfAPaidRewardCreditsOnce) {
  ShopRecords::ShopSpin();
  // The map runs its paths in key order: another popup, back key, close button, ok. The energy
  // total carries over from one path to the next.
  const std::map<std::string, std::function<void()>> paths = {
      {"ok", [this] { popups.reward->btnOK->onClick.Invoke(); }},
      {"close button", [this] { popups.reward->btnClose->onClick.Invoke(); }},
      {"back key", [this] { Esc().HandleBack(); }},
      {"another popup", [this] { popups.host->ShowPopup<BagsPopupUI>(SpinPopupType::BAGS); }},
  };
  // Grows by 4 per path, so the total runs 4, 8, 12, 16; a double credit shows up at the path that
  // caused it.
  int expected = 0;
  for (const auto& [name, close] : paths) {
    int actions = 0;
    auto* r = popups.host->ShowPopup<RewardShopSpinPopup>(SpinPopupType::REWARD);
    ASSERT_TRUE(r) << name;
    r->OnInitSingle("ENERGY", {ItemType::ENERGYSMALL, 4}, [&actions] { ++actions; });
    // Compared with the old total: showing and filling the popup must not pay yet.
    EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), expected) << name << ": not before closing";
    close();
    // Needed after the path that opens the bags. On the others it is a second close request, which
    // must not pay again.
    popups.host->ClosePopup();  // whatever is still up
    Seconds(0.8f);
    expected += 4;
    EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), expected) << name;
    EXPECT_EQ(actions, 1) << name;
    EXPECT_FALSE(r->HasPending()) << name;
  }
  EXPECT_EQ(screenClosed, 0) << "no close path used up the screen's entry";
}

// The mark depends on the currency and not on the size of the item; a chest has no currency and
// shows the bare number.
TEST_F(SlotPopupsTest, RewardAmountsCarryTheirCurrencyMark) {
  struct Case {
    ItemType kind;
    std::string text;
  };
  for (const Case& c : {Case{ItemType::ENERGYSMALL, "4<sprite=1>"}, Case{ItemType::GEMNORMAL, "4<sprite=3>"},
                        Case{ItemType::GOLDBIG, "4<sprite=0>"}, Case{ItemType::CHESTWOOD, "4"}})
    EXPECT_EQ(RewardShopSpinPopup::ItemToString(BigNumber(4), c.kind), c.text);
}

// Gems are added before gold, yet gold comes first: the rows keep a fixed order of currencies, not
// the order of winning.
TEST_F(SlotPopupsTest, TheBagsListOnlyWhatWasWonInTheirOrder) {
  manager->AddReward(Currency::GEM, BigNumber(3));
  manager->AddReward(Currency::GOLD, BigNumber(1500));
  popups.host->ShowPopup<BagsPopupUI>(SpinPopupType::BAGS);
  const auto& rows = popups.bags->itemBagUIs;
  EXPECT_TRUE(rows[0]->isSetup);
  EXPECT_EQ(rows[0]->itemType, ItemType::GOLDSMALL);
  EXPECT_EQ(rows[0]->textValue->text, BigNumber(1500).ToStringMain());
  EXPECT_EQ(rows[1]->itemType, ItemType::GEMSMALL);
  EXPECT_EQ(rows[1]->textValue->text, "3");
  // Only two currencies were won, so the remaining rows are hidden instead of showing zero.
  EXPECT_FALSE(rows[2]->Owner().ActiveSelf());
  EXPECT_FALSE(rows[3]->Owner().ActiveSelf());
}

// The grant and its reveal are separate: the booster runs as soon as the box is initialised, while
// the claim button and the picture wait for the animation.
TEST_F(SlotPopupsTest, ABoosterBoxGrantsAtOnceAndRevealsAfterTheSparkLands) {
  lb::Json j = lb::JsonParse(kCatalogue, "merchant.json");
  auto catalogue = std::make_shared<const MerchantStaticDatas>(MerchantStaticDatas::Load(lb::DataNode(j, "m.json")));
  lb::SceneObject* o = lb::SceneObject::Create("Merchant");
  // Kept inactive until the catalogue is assigned, so the manager never becomes active without its
  // data.
  o->SetActive(false);
  auto* merchant = o->AddComponent<MerchantManager>();
  merchant->merchantStaticData = catalogue;
  o->SetActive(true);
  engine.RunFrames(30);

  std::map<MerchantItem, int> seen;
  // Fixed seeds make the draws repeatable; twelve of them are enough for all three boosters to
  // turn up.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    lb::Random::Seed(seed);
    auto* box = popups.host->ShowPopup<PopupOpenBox>(SpinPopupType::BOXOPEN);
    ASSERT_TRUE(box);
    // Copies the remaining times, so that the state before and after can be compared.
    auto seconds = [merchant] {
      std::map<MerchantItem, int> s;
      for (const auto& [item, badge] : merchant->boosters) s[item] = badge.time;
      return s;
    };
    std::map<MerchantItem, int> before = seconds();
    box->Init(BoxType::BOOSTER);
    // No frame runs between the two copies, so a difference can only come from Init.
    std::map<MerchantItem, int> after = seconds();
    int grown = 0;
    // A booster that was not running is missing from the first copy; operator[] then gives 0, so a
    // new booster counts as grown just like an extended one.
    for (const auto& [item, time] : after)
      if (time > before[item]) ++grown, ++seen[item];
    EXPECT_EQ(grown, 1) << "one booster runs as soon as the box opens";
    EXPECT_TRUE(box->isEnable);
    // The timing is followed for one seed only; the others close the box early, which also covers
    // closing before the reveal.
    if (seed == 1) {
      EXPECT_FALSE(box->btnClaim->Owner().ActiveSelf());
      // Two idle loops and the wait bring the box to the moment the spark is in the air, just
      // before background taps are accepted.
      Seconds(2 * PopupOpenBox::kIdleLoop + PopupOpenBox::kSparkWait);
      EXPECT_FALSE(box->activeBgClick) << "still in flight";
      Seconds(PopupOpenBox::kSparkFlight + 0.1f);
      EXPECT_TRUE(box->activeBgClick);
      EXPECT_TRUE(box->btnClaim->Owner().ActiveSelf());
      EXPECT_TRUE(box->rawItem->Owner().ActiveSelf());
    }
    TapVeil();
    // With seed 1 the box has opened and the tap alone must close it; the other seeds tap too
    // early and close through the host.
    if (seed != 1) popups.host->ClosePopup();
    Seconds(0.3f);
    EXPECT_FALSE(box->isEnable) << "hidden, the payout may go on";
  }
  EXPECT_EQ(seen.size(), 3u) << "each of the three boosters comes up";
}

// The table is filled at the first opening and kept, so a later change of stage gold does not
// alter its numbers.
TEST_F(SlotPopupsTest, ThePayTableIsBuiltOnceFromTheStageAtItsFirstOpening) {
  BigNumber stageGold(100);
  // Captured by reference, so the assignment further down would reach the table if it were built
  // again.
  manager->links.allGoldDropOnLevel = [&stageGold] { return stageGold; };
  SpinDataStatic data;
  data.spinStaticItems = {{SpinName::GEM, 2, BigNumber(3)}, {SpinName::GEM, 3, BigNumber(10)}};
  data.spinItems = {{SpinName::GEM, "slot/gem"}};
  popups.winrate->spinDataStatic = std::make_shared<const SpinDataStatic>(data);
  popups.host->ShowPopup<PopupWinrateSpin>(SpinPopupType::WINRATE);
  engine.RunFrames(2);
  ASSERT_TRUE(popups.winrate->itemGoldBig);
  // With 100 gold for the stage, the cells checked here are 20 times (2000), 3 times (300) and 5
  // times (500) that amount.
  EXPECT_EQ(popups.winrate->itemGoldBig->txtValue1->text, BigNumber(2000).ToString()) << "three symbols first";
  EXPECT_EQ(popups.winrate->itemGoldBig->txtValue3->text, BigNumber(300).ToString());
  EXPECT_EQ(popups.winrate->itemGoldNormal->txtValue2->text, BigNumber(500).ToString());
  EXPECT_EQ(popups.winrate->rows->ChildCount(), 10u);

  stageGold = BigNumber(999999);
  popups.host->ClosePopup();
  Seconds(0.3f);
  popups.host->ShowPopup<PopupWinrateSpin>(SpinPopupType::WINRATE);
  engine.RunFrames(2);
  // Still 2000 although the stage gold is now 999999, and still ten rows: reopening neither
  // recalculates nor appends.
  EXPECT_EQ(popups.winrate->itemGoldBig->txtValue1->text, BigNumber(2000).ToString());
  EXPECT_EQ(popups.winrate->rows->ChildCount(), 10u);
}

}  // namespace

namespace {

// Adds a three-row energy shop: one pack for a video and two for gems, priced so that 50 gems buy
// the first but not the second.
class SlotEnergyShopTest : public SlotPopupsTest {
 protected:
  void SetUp() override {
    SlotPopupsTest::SetUp();
    ShopSpinStatic data;
    ItemShopSpinStatic video{.itemSpinID = ItemSpinID::X_3, .currency = Currency::VIDEO, .limit = 3, .itemName = "Video"};
    // The reward of 99 disagrees with the pack on purpose: the purchase must credit 10, which
    // shows that the amount comes from the item's id.
    ItemShopSpinStatic gems{.itemSpinID = ItemSpinID::X_10, .currency = Currency::GEM, .cost = 30, .reward = 99};
    ItemShopSpinStatic big{.itemSpinID = ItemSpinID::X_15, .currency = Currency::GEM, .cost = 60, .reward = 15};
    data.itemShopSpinStatics = {video, gems, big};
    // Assigned before the shop is first shown, because its rows are filled from this table.
    popups.shop->shopSpinStatic = std::make_shared<const ShopSpinStatic>(data);
  }
  PackageBuyEnery& Row(int i) { return *popups.shop->ShopSpinItem.at(i); }
};

// Follows a purchase through its three steps: buying only asks, confirming takes the gems, and OK
// on the reward popup adds the energy.
TEST_F(SlotEnergyShopTest, AGemPackIsConfirmedPaidAndCreditedOnOk) {
  wallet->ChangeMoney(Currency::GEM, 50);
  ASSERT_TRUE(popups.host->ShowPopup<SlotMachinePopupShop>(SpinPopupType::SHOP));
  ASSERT_EQ(popups.shop->ShopSpinItem.size(), 3u);
  EXPECT_EQ(Row(1).textCostGem->text, "30<sprite=3>");
  EXPECT_EQ(Row(2).textCostGem->text, "<color=#E52828>60</color><sprite=3>") << "too dear: red";
  EXPECT_FALSE(Row(2).btnBuy->interactable);

  Row(1).btnBuy->onClick.Invoke();
  EXPECT_EQ(popups.shop->textTime->text, "x10");
  EXPECT_EQ(popups.shop->txtDescription->text, "Are you sure to use 30 gems to \n buy 10 energies?");
  EXPECT_EQ(wallet->GetGem(), 50) << "nothing spent before the confirmation";
  popups.shop->btnConfirm->onClick.Invoke();
  // 50 - 30 leaves 20 at once, although the energy is still pending at this point.
  EXPECT_EQ(wallet->GetGem(), 20);
  ASSERT_TRUE(Up(popups.reward));
  EXPECT_EQ(popups.reward->tmeshTitle->text, "Shop energy");
  EXPECT_EQ(popups.reward->tmeshNumberSingle->text, "10<sprite=1>");
  // The three values must belong to the same event, so they are tested together for each event and
  // the results are joined with or.
  bool sent = false;
  for (const lb::AnalyticsEvent& e : CashFlows())
    sent |= Param(e, "sourceID") == "x10_spin" && Param(e, "value") == "30" && Param(e, "type") == "Spend";
  EXPECT_TRUE(sent);
  EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), 0);
  Seconds(0.3f);
  popups.reward->btnOK->onClick.Invoke();
  EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), 10);
  EXPECT_EQ(ShopRecords::ShopSpin().GetShopSpinDynamicItem(ItemSpinID::X_10).buyTime, 0) << "gem packs are not counted";
  // The row says 15 but the id yields 20, so the table cannot change the size of a pack.
  EXPECT_EQ(PackageBuyEnery::Energies(ItemSpinID::X_15), 20) << "whatever the row says";
}

// Three counted purchases reach the row's limit of 3; the sold-out button then replaces the watch
// button.
TEST_F(SlotEnergyShopTest, TheVideoPackIsSoldOutOnceItsDailyLimitIsCounted) {
  for (int i = 0; i < 3; ++i) ShopRecords::ShopSpin().UpdateBuyTime(ItemSpinID::X_3);
  popups.host->ShowPopup<SlotMachinePopupShop>(SpinPopupType::SHOP);
  EXPECT_TRUE(Row(0).btnSoldOut->Owner().ActiveSelf());
  EXPECT_FALSE(Row(0).btnWatch->Owner().ActiveSelf());
}

}  // namespace

namespace {
// A queued reward does not replace the one on display: a single OK credits 4 + 10 = 14 and runs
// both callbacks, with no frame needed.
TEST_F(SlotPopupsTest, ARewardArrivingWhileAnotherIsUpIsCreditedWithIt) {
  int actions = 0;
  auto* r = popups.host->ShowPopup<RewardShopSpinPopup>(SpinPopupType::REWARD);
  r->OnInitSingle("Shop energy", {ItemType::ENERGYSMALL, 4}, [&actions] { ++actions; });
  r->Queue({ItemType::ENERGYNORMAL, 10}, [&actions] { ++actions; });
  r->btnOK->onClick.Invoke();
  EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), 14);
  EXPECT_EQ(actions, 2);
}
}  // namespace
