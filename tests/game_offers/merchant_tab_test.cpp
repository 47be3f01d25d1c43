/*
 * Runs the merchant from its tab to its two popups against a three-item catalogue: rows unlock by
 * stage, units are bought with gems or a video, and stored units are started later. The popups act
 * through MerchantManager, which keeps the day's purchases, the stored units and the running
 * boosters, while gems come from the wallet. The tests set stage, artifacts and gems directly and
 * call the button handlers. Frames are run after a popup is opened or closed, and a video's
 * outcome is queued before the purchase that uses it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/rewarded_video.h"
#include "engine/storage/json.h"
#include "engine/ui/canvas.h"
#include "game/core/services/services_builder.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/merchant/merchant_popups.h"
#include "game/offers/merchant/merchant_tab.h"
#include "game/offers/merchant/merchant_tab_builder.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// Gold bag and speed up each have one video unit and three gem units, so four a day, and a unit
// lasts 300 seconds. The kit has no way to be bought.
constexpr const char* kCatalogue = R"({"listMerchant": [
  {"icon": "i", "itemName": "Gold bag", "merchantItem": "GOLD_BAG", "stageUnlock": 25, "usedTime": 300,
   "desctiption": "Double gold",
   "buyMethod": [{"currency": "VIDEO", "maximumBuyTotal": 1, "maximumBuyOneTime": 1, "cost": 0},
                 {"currency": "GEM", "maximumBuyTotal": 3, "maximumBuyOneTime": 3, "cost": 25}]},
  {"icon": "i", "itemName": "Speed", "merchantItem": "SPEED_UP", "stageUnlock": 35, "usedTime": 300,
   "buyMethod": [{"currency": "VIDEO", "maximumBuyTotal": 1, "maximumBuyOneTime": 1, "cost": 0},
                 {"currency": "GEM", "maximumBuyTotal": 3, "maximumBuyOneTime": 3, "cost": 25}]},
  {"icon": "i", "itemName": "Kit", "merchantItem": "FAK", "stageUnlock": 0, "usedTime": 120, "buyMethod": []}
]})";

class MerchantTabTest : public storage_test::StorageTest {
 protected:
  void SetUp() override {
    GamePrefs::UseFolder(dir);
    // The callback returns the fixture's own struct by reference, so a test can change a discount
    // after set-up and the next price sees it.
    FormulaSources::Install().artifactRuntimeData = [this]() -> const ArtifactStruct& { return artifacts; };
    lb::Json j = lb::JsonParse(kCatalogue, "merchant.json");
    auto catalogue = std::make_shared<const MerchantStaticDatas>(MerchantStaticDatas::Load(lb::DataNode(j, "m.json")));
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    lb::SceneObject* managers = lb::SceneObject::Create("Managers");
    managers->AddComponent<StaticVariable>();
    wallet = managers->AddComponent<CoinSystem>();
    ServicesBuilder::Build(*engine.Scenes().Active(), *managers);
    lb::SceneObject* o = lb::SceneObject::Create("Merchant");
    // The object stays inactive until the catalogue and the stage link are in place, so the
    // manager does not become active without them.
    o->SetActive(false);
    merchant = o->AddComponent<MerchantManager>();
    merchant->merchantStaticData = catalogue;
    merchant->links.stageCurrent = [this] { return stage; };
    o->SetActive(true);
    lb::SceneObject* canvas = lb::CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<lb::Canvas>();
    panel = lb::CreateUiObject("Panel", canvas);
    lb::SceneObject* popups = lb::CreateUiObject("Popups", canvas);
    popups->AddComponent<lb::Canvas>();
    // The panel starts hidden, and a test chooses when its rows first appear by calling OpenTab.
    panel->SetActive(false);
    screens = MerchantTabBuilder::Build(*panel, *popups);
    PopupCanvasBuilder::Build(*popups, *managers);  // the stack collects the merchant's popups too
    engine.RunFrames(30);
  }
  void TearDown() override { GamePrefs::UseFolder({}); }

  MerchantItemUI& Row(int i) { return screens.tab->merchantItemUIs.at(static_cast<size_t>(i)).Get(); }
  void OpenTab() {
    panel->SetActive(true);
    engine.RunFrames(2);
  }
  // Two overloads let tests ask the same question of an object and of a component. For an object
  // reference the plain function wins over the template, which would look for an Owner.
  static bool On(const lb::Ref<lb::SceneObject>& o) { return o->ActiveSelf(); }
  template <class C>
  static bool On(const lb::Ref<C>& c) { return c->Owner().ActiveSelf(); }

  ArtifactStruct artifacts;
  CoinSystem* wallet = nullptr;
  MerchantManager* merchant = nullptr;
  lb::SceneObject* panel = nullptr;
  MerchantScreenRefs screens;
  // Below both unlock stages in the catalogue, 25 and 35, so the two sale rows begin locked.
  int stage = 10;
};

TEST_F(MerchantTabTest, RowsUnlockByStageAndShowTheirPhase) {
  OpenTab();
  ASSERT_EQ(screens.tab->merchantItemUIs.size(), 3u);
  EXPECT_FALSE(Row(2).Owner().ActiveSelf()) << "the kit's row is hidden";
  EXPECT_TRUE(On(Row(0).Lock));
  EXPECT_EQ(Row(0).tmeshUnlock->text, "Unlock at Stage 25");

  // Exactly the unlock stage, which shows that the limit is inclusive. The row is then asked to
  // check again, because changing the variable notifies nobody.
  stage = 25;
  Row(0).CheckUnlock();
  EXPECT_FALSE(On(Row(0).Lock));
  EXPECT_TRUE(StaticVariable::HasPlayerPref("merchant_goldbag"));
  EXPECT_TRUE(On(Row(0).btnBuyFree)) << "the day's first unit is for a video";
  EXPECT_TRUE(On(Row(1).Lock)) << "speed up waits for stage 35";

  // A restart: the key keeps the row open whatever the stage.
  stage = 1;
  Row(0).CheckUnlock();
  EXPECT_FALSE(On(Row(0).Lock));
}

TEST_F(MerchantTabTest, TheBuyPopupSellsGemUnitsWithinTheDaysStockAndRefusesWhenShort) {
  // 25 less a tenth is 22.5, and the fraction is dropped.
  artifacts.merchant_cost = 0.1f;  // 22 gems a unit
  merchant->DoMerchantGoldBag(Currency::GOLD, 1, 0, 0);  // the day's video unit is gone
  MerchantPopupController& buy = *screens.buyPopup;
  // Stands in for the screen code that opens the popup: the manager passes on the item and flags,
  // and Init has to run before the popup is shown.
  merchant->links.requestPopupBuy = [&](MerchantItem item, bool tut, bool shortcut) {
    buy.Init(item, tut, shortcut);
    buy.Owner().SetActive(true);
  };
  // Inside this test the struct hides the fixture's Row function.
  struct Row {
    int gems;
    int gemsAfter;
    int unitsAfter;
  };
  // Three units cost 66. With 65 gems the whole purchase is refused, not cut down to two, and the
  // count stays at the 1 used above. With 70 there are 4 gems left and 1 + 3 = 4 units. The
  // refused case comes first because it leaves the stock untouched for the second.
  for (Row r : {Row{65, 65, 1}, Row{70, 4, 4}}) {
    SCOPED_TRACE(r.gems);
    wallet->SetGem(r.gems);
    merchant->RequestPopupBuyMerchantItem(MerchantItem::GOLD_BAG, false, false);
    engine.RunFrames(2);
    ASSERT_EQ(buy.currency, Currency::GEM);
    EXPECT_TRUE(On(buy.btnBuyByCrystal));
    EXPECT_FALSE(On(buy.btnBuyByVideo));
    buy.EventAddMoreItem();
    buy.EventAddMoreItem();
    EXPECT_FALSE(buy.btnAddMoreItem->interactable) << "three gem units a day";
    EXPECT_EQ(buy.textNumberBuy->text, "3");
    // The duration covers the whole selection: 3 units of 300 seconds are 900 seconds, or 15
    // minutes.
    EXPECT_EQ(buy.textDescription->text, "Double gold \nDuration 15 minutes.");
    buy.EventBuyMerchant();
    EXPECT_EQ(wallet->GetGem(), r.gemsAfter);
    EXPECT_EQ(merchant->GetMerchantBuyed(MerchantItem::GOLD_BAG).buyedTime, r.unitsAfter);
    buy.TurnoffPopup();
    engine.RunFrames(40);
  }
  EXPECT_TRUE(merchant->CheckSoldOut(MerchantItem::GOLD_BAG));
  merchant->RequestPopupBuyMerchantItem(MerchantItem::GOLD_BAG, false, false);
  engine.RunFrames(2);
  EXPECT_TRUE(On(buy.SoldOut));
  EXPECT_FALSE(On(buy.btnBuyByCrystal));
}

TEST_F(MerchantTabTest, AVideoBuysTheDaysFirstUnitAndTheTutorialGiftIsFree) {
  lb::RewardedVideo& video = engine.Service<lb::RewardedVideo>();
  video.SetReady(true);
  MerchantPopupController& buy = *screens.buyPopup;
  buy.Init(MerchantItem::SPEED_UP, false, false);
  buy.Owner().SetActive(true);
  engine.RunFrames(2);
  ASSERT_EQ(buy.currency, Currency::VIDEO);
  // The outcome is queued before the press, so the video the press starts has a result to report
  // during the following frames.
  video.QueueOutcome({lb::VideoOutcome::ClosedEarly, 0});
  buy.EventBuyMerchant();
  engine.RunFrames(20);
  EXPECT_FALSE(merchant->CheckBoosterRunning(MerchantItem::SPEED_UP)) << "closed early: nothing";
  video.QueueOutcome({lb::VideoOutcome::Rewarded, 0});
  buy.EventBuyMerchant();
  engine.RunFrames(20);
  EXPECT_TRUE(merchant->CheckBoosterRunning(MerchantItem::SPEED_UP));
  // The video closed early used up nothing: after two attempts one unit is counted.
  EXPECT_EQ(merchant->GetMerchantBuyed(MerchantItem::SPEED_UP).buyedTime, 1);

  engine.RunFrames(40);
  // The second argument marks the tutorial, which offers a single free unit in place of the sale.
  buy.Init(MerchantItem::GOLD_BAG, true, false);
  buy.Owner().SetActive(true);
  engine.RunFrames(2);
  EXPECT_TRUE(On(buy.btnFree));
  EXPECT_EQ(buy.textDescription->text, "Double gold \nDuration 5 minutes.");
  buy.EventFree();
  EXPECT_TRUE(merchant->CheckBoosterRunning(MerchantItem::GOLD_BAG));
  EXPECT_EQ(merchant->GetMerchantBuyed(MerchantItem::GOLD_BAG).buyedTime, 0) << "a gift is not counted";
  // The gold bag was started after speed up, so it is the last entry; its time is one unit of 300
  // seconds.
  EXPECT_EQ(merchant->boosters.back().second.time, 300);
  engine.RunFrames(40);
  // Shown again without another Init, so the free offer is gone only if taking the gift cleared
  // it.
  buy.Owner().SetActive(true);
  engine.RunFrames(2);
  EXPECT_FALSE(On(buy.btnFree)) << "the next opening shows the sale";
}

TEST_F(MerchantTabTest, StoredUnitsAreStartedFromTheirPopupEvenWhenSoldOut) {
  merchant->AddStoreTime(MerchantItem::GOLD_BAG, 3);
  // Four purchases use up the day's one video and three gem units. The three stored units are a
  // separate count.
  for (int i = 0; i < 4; ++i) merchant->DoMerchantGoldBag(Currency::GOLD, 1, 0, 0);  // sold out today
  stage = 30;
  OpenTab();
  Row(0).CheckUnlock();
  EXPECT_TRUE(On(Row(0).gobOpen));
  EXPECT_EQ(Row(0).gobOpen->Child(0)->GetComponent<lb::Text>()->text, "Use(3)");
  // With units in store the row's button leads to the confirm popup instead of the sale.
  Row(0).EventBuy();
  engine.RunFrames(2);
  MerchantPopupConfirm& use = *screens.confirmPopup;
  ASSERT_TRUE(use.Owner().ActiveSelf());
  use.EventAddMoreItem();
  use.EventAddMoreItem();
  // The selection starts at 1 and is capped by the store, so two additions reach 3 and disable the
  // button. The steps below go to 2, then to 1 where subtracting is disabled, and back to 2.
  EXPECT_FALSE(use.btnAddMoreItem->interactable);
  EXPECT_EQ(use.tmeshTime->text, "3");
  use.EventSubItem();
  EXPECT_TRUE(use.btnSubMoreItem->interactable);
  use.EventSubItem();
  EXPECT_FALSE(use.btnSubMoreItem->interactable);
  use.EventAddMoreItem();  // two units
  // The purchases above may have left the gold bag running, so the check below is on the time
  // added: 2 units of 300 seconds, 600 in all.
  int before = merchant->boosters.empty() ? 0 : merchant->boosters.back().second.time;
  use.btnConfirm->onClick.Invoke();
  EXPECT_EQ(merchant->GetStoreTime(MerchantItem::GOLD_BAG), 1);
  EXPECT_EQ(merchant->boosters.back().second.time, before + 600);
  EXPECT_EQ(merchant->GetMerchantBuyed(MerchantItem::GOLD_BAG).buyedTime, 4) << "started units are not bought";
  EXPECT_EQ(Row(0).gobOpen->Child(0)->GetComponent<lb::Text>()->text, "Use(1)");
}

}  // namespace
