/*
 * Runs shop purchases and the shop tab's widgets inside a live engine and checks what they leave
 * behind: gems in the wallet, counts in ShopRecords, and the calls made to the two hooks in
 * shop->links. The purchase tests call ShopManager directly, while the tab tests press rows and
 * popup buttons that lead to the same manager. Both share one fixture, whose clock stands still at
 * 10:00 on 1 May 2024 until a test moves it, so waits and daily limits come out exact. Purchases
 * and popups need frames to finish, which is why most steps are followed by RunFrames before
 * anything is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/services_builder.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/free_chest.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "game/store/shop/shop_tab.h"
#include "game/store/shop/shop_tab_builder.h"
#include "game/store/shop_manager.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// The shop with the game's shop data, a wallet, the services, its panel page
// (closed) and its popups on a popup stack.
class ShopPurchaseTest : public storage_test::StorageTest {
 protected:
  // The prefs folder and the clock come first, so whatever the managers read or date while
  // starting belongs to this test. The static data is registered and loaded before ShopManager
  // exists, because its prices and limits come from there.
  void SetUp() override {
    GamePrefs::UseFolder(dir);
    lb::LocalClock::Set({2024, 5, 1, 10, 0, 0});
    lb::Assets& assets = engine.Service<lb::Assets>();
    ShopStatics::Register(assets);
    assets.LoadAll(std::filesystem::path(LB_SOURCE_DIR) / "assets/data");
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    lb::SceneObject* managers = lb::SceneObject::Create("Managers");
    managers->AddComponent<StaticVariable>();
    wallet = managers->AddComponent<CoinSystem>();
    shop = managers->AddComponent<ShopManager>();
    ServicesBuilder::Build(*engine.Scenes().Active(), *managers);
    // Both hooks record instead of showing anything. The items of successive calls run together in
    // one list, so a test that counts grants has to clear it between rounds.
    shop->links.showReward = [this](const std::string& title, std::vector<ItemRewarded> r) {
      rewardTitles.push_back(title);
      for (const ItemRewarded& i : r) rewards.push_back(i);
    };
    shop->links.openChest = [this](ChestId id) { opened.push_back(id); };
    lb::SceneObject* canvas = lb::CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<lb::Canvas>();
    panel = lb::CreateUiObject("Panel", canvas);
    lb::RectOf(*panel).SetSizeDelta({1080, 1570});
    lb::SceneObject* popups = lb::CreateUiObject("Popups", canvas);
    popups->AddComponent<lb::Canvas>();
    // The panel is off before the tab is built into it, so the page's first opening happens when a
    // test calls OpenPanel and not during setup.
    panel->SetActive(false);
    screens = ShopTabBuilder::Build(*panel, *popups);
    PopupCanvasBuilder::Build(*popups, *managers);
    engine.RunFrames(30);
  }
  void TearDown() override {
    // The folder and the clock are static state that outlives the fixture, so both are handed back
    // here or the next test in the process would inherit them.
    GamePrefs::UseFolder({});
    lb::LocalClock::UseSystemClock();
  }

  lb::RewardedVideo& Video() { return engine.Service<lb::RewardedVideo>(); }
  // The next video ends as `outcome`; none ready when `ready` is false.
  void NextVideo(lb::VideoOutcome outcome, bool ready = true) {
    Video().SetReady(ready);
    // The outcome is queued even when no video is ready. A Rewarded outcome with ready false
    // therefore shows that readiness alone can stop a grant.
    Video().QueueOutcome({outcome, 0});
    engine.RunFrames(2);
  }
  bool PopupOpen(PopupType type) {
    // A popup that cannot be found counts as closed, so the result is true just for one that
    // exists and is open.
    PopupUIComponent* p = BackgroundPopup::Instance()->GetPopup<PopupUIComponent>(type);
    return p && p->IsOpen();
  }
  void CloseAllPopups() {
    for (auto& p : BackgroundPopup::Instance()->popupRefs)
      if (p && p->IsOpen()) p->TurnoffPopup();
    // Closing takes time, and these frames let it finish before the next round opens a popup on
    // the same stack.
    engine.RunFrames(60);
  }
  int ChestsBought(ChestId id) { return ShopRecords::ShopChest().GetChestRuntimeItem(id).timeBuy; }
  // An unset reference reads as off, so a false result does not by itself prove that the widget
  // was built.
  static bool On(const lb::Ref<lb::SceneObject>& o) { return o && o->ActiveSelf(); }

  CoinSystem* wallet = nullptr;
  ShopManager* shop = nullptr;
  lb::SceneObject* panel = nullptr;
  ShopScreenRefs screens;
  std::vector<std::string> rewardTitles;
  std::vector<ItemRewarded> rewards;
  std::vector<ChestId> opened;
};

TEST_F(ShopPurchaseTest, GemPurchasesSpendExactlyThePriceAndRefuseWhenShort) {
  // Prices are read from the loaded data, so changing a price there does not break the test.
  const int energy10 = shop->GetShopSpinStatic().GetItemSpinStatic(ItemSpinID::X_10).cost;
  const int gold2 = shop->GetGoldPacksStatic().GetGoldStaticItem(PackGold::PACK2).cost;
  const int rare = shop->GetChestStatic().GetChestStaticItem(ChestId::CHEST_RARE).cost;
  struct Row {
    const char* what;
    int cost;
    std::function<void()> buy;
    std::function<bool()> granted;
  };
  // Each granted check looks at just the recorded lists and tests for empty before calling back(),
  // so it can also be asked after a refused purchase.
  const std::vector<Row> rows = {
      {"energy pack", energy10, [&] { shop->BuySpin(ItemSpinID::X_10, nullptr); },
       [&] { return !rewards.empty(); }},
      {"gold pack", gold2, [&] { shop->BuyGoldPack(PackGold::PACK2, nullptr); },
       [&] { return !rewards.empty() && rewards.back().itemType == ItemType::GOLDBIG; }},
      {"rare chest", rare, [&] { shop->BuyChest(ChestId::CHEST_RARE); },
       [&] { return !opened.empty() && opened.back() == ChestId::CHEST_RARE; }},
  };
  for (const Row& r : rows) {
    // One gem short, the exact price and five to spare cover both sides of the boundary. At a
    // price of 100 the wallet starts with 99, 100 and 105 and must end with 99, 0 and 5.
    for (int extra : {-1, 0, 5}) {
      SCOPED_TRACE(std::string(r.what) + " with " + std::to_string(extra) + " gems over the price");
      // Without clearing, a grant from the round before would make granted() true for a refused
      // purchase.
      rewards.clear();
      opened.clear();
      int chestsBefore = ChestsBought(ChestId::CHEST_RARE);
      wallet->SetGem(r.cost + extra);
      r.buy();
      engine.RunFrames(2);
      if (extra < 0) {
        EXPECT_EQ(wallet->GetGem(), r.cost - 1) << "nothing spent";
        EXPECT_FALSE(r.granted());
        EXPECT_EQ(ChestsBought(ChestId::CHEST_RARE), chestsBefore) << "a refused chest is not counted";
      } else {
        EXPECT_EQ(wallet->GetGem(), extra);
        EXPECT_TRUE(r.granted());
      }
      CloseAllPopups();
    }
  }
  // The rare chest is bought in the rounds with 0 and 5 extra gems, and the refused round adds
  // nothing, which makes two.
  EXPECT_EQ(ChestsBought(ChestId::CHEST_RARE), 2);
}

TEST_F(ShopPurchaseTest, AShortGoldPurchaseOffersTheGemPacks) {
  // With an empty wallet any price above zero is short, so the refusal does not depend on what the
  // pack costs.
  wallet->SetGem(0);
  shop->BuyGoldPack(PackGold::PACK1, nullptr);
  engine.RunFrames(2);
  ASSERT_TRUE(PopupOpen(PopupType::OOPS_POPUP));
  auto* oops = BackgroundPopup::Instance()->GetPopup<OopsPopup>(PopupType::OOPS_POPUP);
  EXPECT_EQ(oops->txtOosp->text, ShopManager::kNotEnoughGems);
}

TEST_F(ShopPurchaseTest, VideoPurchasesGrantOnlyForARewardedVideo) {
  struct Row {
    const char* what;
    lb::VideoOutcome outcome;
    bool ready;
    bool granted;
  };
  const Row rows[] = {
      {"rewarded", lb::VideoOutcome::Rewarded, true, true},
      {"failed", lb::VideoOutcome::ShowFailed, true, false},
      {"closed early", lb::VideoOutcome::ClosedEarly, true, false},
      {"none ready", lb::VideoOutcome::Rewarded, false, false},
  };
  // Each outcome is tried on an energy pack and then on a common chest, because the two count
  // differently: the pack's buyTime rises with the reward, the chest's timeBuy with the request.
  // For "failed" the pack stays at its old count and the chest still goes up by one.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    rewards.clear();
    opened.clear();
    // Counts carry over from one row to the next, so each row compares with what it found at its
    // start.
    int energyBought = ShopRecords::ShopSpin().GetShopSpinDynamicItem(ItemSpinID::X_3).buyTime;
    int chests = ChestsBought(ChestId::CHEST_COMMON);
    bool acted = false;
    NextVideo(r.outcome, r.ready);
    shop->BuySpin(ItemSpinID::X_3, [&] { acted = true; });
    // The video has to play out before its callback runs, hence more frames than a gem purchase
    // gets.
    engine.RunFrames(20);
    EXPECT_EQ(acted, r.granted);
    EXPECT_EQ(rewards.size(), r.granted ? 1u : 0u);
    EXPECT_EQ(ShopRecords::ShopSpin().GetShopSpinDynamicItem(ItemSpinID::X_3).buyTime, energyBought + (r.granted ? 1 : 0));
    CloseAllPopups();

    // The energy purchase had its own video, so the chest needs another one set up with the same
    // outcome.
    NextVideo(r.outcome, r.ready);
    shop->BuyChest(ChestId::CHEST_COMMON);
    engine.RunFrames(20);
    EXPECT_EQ(opened.size(), r.granted ? 1u : 0u);
    EXPECT_EQ(ChestsBought(ChestId::CHEST_COMMON), chests + 1) << "counted when the video is asked for";
    CloseAllPopups();
  }
}

TEST_F(ShopPurchaseTest, TheVideoEnergyPackSellsOutForTheDay) {
  int limit = shop->GetShopSpinStatic().GetItemSpinStatic(ItemSpinID::X_3).limit;
  for (int i = 0; i < limit; ++i) {
    // A video that is not rewarded leaves buyTime alone, so each pass needs a rewarded one to move
    // towards the limit.
    NextVideo(lb::VideoOutcome::Rewarded);
    shop->BuySpin(ItemSpinID::X_3, nullptr);
    engine.RunFrames(20);
    CloseAllPopups();
  }
  EXPECT_TRUE(shop->IsSpinSoldOut());
  lb::LocalClock::Set({2024, 5, 2, 9, 0, 0});
  // Moving the clock is not enough; the record is checked against the date when it is loaded. The
  // purchases were made at 10:00 and the load is at 9:00 the next day, 23 hours later, so the
  // change of date counts and not a full day passed.
  ShopRecords::LoadDataUserShopSpin();
  EXPECT_FALSE(shop->IsSpinSoldOut()) << "a new day, after the next load";
}

// ---- the tab ----

class ShopTabTest : public ShopPurchaseTest {
 protected:
  ShopUITabControll& Tab() { return *screens.tab; }
  void OpenPanel() {
    panel->SetActive(true);
    engine.RunFrames(2);
  }
};

TEST_F(ShopTabTest, TheSubTabsSwitchAndOnlyTheOpenPageShows) {
  OpenPanel();
  EXPECT_EQ(Tab().tabShopOpened, TabShop::SPIN);
  EXPECT_TRUE(On(Tab().dialogSpin));
  EXPECT_EQ(Tab().shopSpinItem.size(), 3u) << "one energy row per data row";
  struct Row {
    lb::Ref<lb::Toggle> toggle;
    TabShop tab;
    lb::Ref<lb::SceneObject> page;
  };
  // The page opens on SPIN, so starting with PACK makes each row a real switch. Ending on SPIN
  // shows that page a second time, which is what the row count after the loop relies on.
  for (const Row& r : {Row{Tab().togglePack, TabShop::PACK, Tab().dialogPack},
                       Row{Tab().toggleSimple, TabShop::SIMPLE, Tab().dialogShopSimple},
                       Row{Tab().toggleSpin, TabShop::SPIN, Tab().dialogSpin}}) {
    r.toggle->SetIsOn(true);
    engine.RunFrames(12);
    EXPECT_EQ(Tab().tabShopOpened, r.tab);
    // Each flag adds 0 or 1, so a sum of 1 rules out both an empty tab and two pages on top of
    // each other.
    int shown = On(Tab().dialogSpin) + On(Tab().dialogPack) + On(Tab().dialogShopSimple);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(On(r.page));
  }
  EXPECT_EQ(Tab().shopSpinItem.size(), 3u) << "built once, reused";

  // From code: Simple, and a second call changes nothing.
  Tab().OpenTabGem();
  EXPECT_TRUE(Tab().toggleSimple->IsOn());
  EXPECT_FALSE(Tab().toggleSpin->IsOn());
  EXPECT_EQ(Tab().toggleSimpleOn, 1);
  Tab().OpenTabSimple();
  EXPECT_TRUE(On(Tab().dialogShopSimple));

  panel->SetActive(false);
  // Hiding the panel clears the marks of all three tabs but leaves the switches as they were, and
  // the reopening below depends on that.
  EXPECT_EQ(Tab().toggleSimpleOn + Tab().toggleSpinOn + Tab().togglePackOn, 0);
  OpenPanel();
  EXPECT_TRUE(On(Tab().dialogShopSimple)) << "reopens the page whose switch is on";
}

TEST_F(ShopTabTest, TheFreeEnergyCountdownRunsOnTheClockAndCollects) {
  ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
  // One unit is added so that there is one to take away again. The total ends where it began, but
  // the spending leaves a recovery time behind.
  energy.AddEnergy(BigNumber(1));
  energy.SubEnergy(BigNumber(1));  // plans the recovery
  ASSERT_GT(energy.GetSecondRecover(), 0);
  // Read while the clock stands still, so the label must show exactly this value when the page
  // opens.
  int due = energy.GetSecondRecover();
  OpenPanel();
  lb::Text& label = Tab().tmeshCountdownFreeSpin.Get();
  ASSERT_TRUE(label.Owner().Parent()->ActiveSelf());
  EXPECT_EQ(label.text, StaticVariable::ConverSecondToHour(due));
  lb::LocalClock::FollowEngineTime(true);
  // At 60 frames a second this is three seconds plus five spare frames, enough for the third tick
  // but not for a fourth.
  engine.RunFrames(60 * 3 + 5);
  EXPECT_EQ(label.text, StaticVariable::ConverSecondToHour(due - 3));

  // A plan already due when the page opens is collected at once.
  panel->SetActive(false);
  // About three seconds of the wait have already run, so moving on by the full wait puts the clock
  // past the planned time.
  lb::LocalClock::Advance(due);
  BigNumber before = energy.GetEnergyTotal();
  OpenPanel();
  EXPECT_GT(energy.GetEnergyTotal(), before);
  EXPECT_EQ(Tab().txtEnergyTotal->text, std::to_string(energy.GetEnergyTotal().ToInt()));
}

TEST_F(ShopTabTest, TheCommonChestRowCountsDownLongerAfterEachVideoAndSellsOut) {
  OpenPanel();
  Tab().toggleSimple->SetIsOn(true);
  engine.RunFrames(12);
  ShopChestItemUI& row = Tab().shopChestItemUIs.at(0).Get();
  ASSERT_EQ(row.chestId, ChestId::CHEST_COMMON);
  EXPECT_TRUE(On(row.gobWatch));
  // Goes through the whole day's allowance: preview popup, video, chest opened, then a wait of 15
  // minutes times the number of videos so far. The last video leads to the sold-out mark instead
  // of another wait.
  for (int n = 1; n <= row.limitBuy; ++n) {
    SCOPED_TRACE(n);
    NextVideo(lb::VideoOutcome::Rewarded);
    row.EventChest();
    engine.RunFrames(2);
    ASSERT_TRUE(PopupOpen(PopupType::CONFIRM_BUY_SHOP_CHEST_POPUP));
    screens.confirmChest->btnWatchVideo->onClick.Invoke();
    engine.RunFrames(20);
    EXPECT_EQ(opened.size(), static_cast<size_t>(n));
    // After the first video the count stands at 899 seconds, after the second at 1799.
    if (n < row.limitBuy) {
      EXPECT_TRUE(On(row.gobTimeCountDown));
      // The count's first tick runs as it starts.
      EXPECT_EQ(row.second_cd, n * 15 * 60 - 1);
      // A tap while waiting only clicks.
      row.EventChest();
      engine.RunFrames(2);
      EXPECT_FALSE(PopupOpen(PopupType::CONFIRM_BUY_SHOP_CHEST_POPUP));
      lb::LocalClock::Advance(n * 15 * 60);
      // The clock was moved by hand, so the row is told to look again instead of waiting for its
      // own count to run down.
      row.ReloadButtonChestCommon();
      EXPECT_TRUE(On(row.gobWatch));
    } else {
      EXPECT_TRUE(On(row.gobSoldOut));
      EXPECT_TRUE(On(row.gobBlackHead));
    }
    CloseAllPopups();
  }
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total.ToInt(), 0)
      << "opened at once, never stored";

  lb::LocalClock::Set({2024, 5, 2, 8, 0, 0});
  row.ReloadButtonChestCommon();
  EXPECT_TRUE(On(row.gobWatch));
  EXPECT_FALSE(On(row.gobTimeCountDown));

  // An owned chest is opened instead.
  ShopRecords::ShopChest().AddChest(ChestId::CHEST_COMMON, BigNumber(1));
  row.ReloadButtonChestCommon();
  EXPECT_TRUE(On(row.gobOpen));
  // A stored chest needs no popup or video: the tap opens it at once and takes it from the record,
  // so the total goes from 1 to 0 without a frame being run.
  row.EventChest();
  EXPECT_EQ(opened.back(), ChestId::CHEST_COMMON);
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total.ToInt(), 0);
  EXPECT_FALSE(On(row.gobOpen));

  // A wait left running counts down again when the page is shown anew.
  lb::LocalClock::Set({2024, 5, 3, 8, 0, 0});
  // Starts a 15-minute wait without playing a video. The row learns of it when the panel is closed
  // and opened again.
  FreeChest::CountVideo();
  panel->SetActive(false);
  lb::LocalClock::FollowEngineTime(true);
  OpenPanel();
  ASSERT_TRUE(On(row.gobTimeCountDown));
  std::string shown = row.textTimeCoundownForCommonChest->text;
  engine.RunFrames(60 * 2 + 5);
  EXPECT_NE(row.textTimeCoundownForCommonChest->text, shown);
  lb::LocalClock::FollowEngineTime(false);
}

TEST_F(ShopTabTest, AGemChestAsksTwiceAndAShortWalletGetsOops) {
  OpenPanel();
  Tab().toggleSimple->SetIsOn(true);
  engine.RunFrames(12);
  ShopChestItemUI& epic = Tab().shopChestItemUIs.at(2).Get();
  ASSERT_EQ(epic.chestId, ChestId::CHEST_EPIC);
  // Both rounds pass through the preview, which does not depend on the wallet. The shortage shows
  // up in the second popup, the same one that otherwise asks for confirmation, so its title tells
  // the cases apart.
  for (int gems : {epic.cost - 10, epic.cost}) {
    SCOPED_TRACE(gems);
    wallet->SetGem(gems);
    epic.EventChest();
    engine.RunFrames(2);
    PopupConfirmBuyShopChest& preview = *screens.confirmChest;
    EXPECT_EQ(preview.tmpRewardItem->text, "x5");
    EXPECT_EQ(preview.tmpRewardCard->text, "x20");
    EXPECT_EQ(preview.tmpRewardGold->text, Formulas::GetRewardGold(5600).gold.ToStringMain()) << "what the opening pays";
    preview.btnConfirmBuy->onClick.Invoke();
    engine.RunFrames(2);
    PopupConfirmBuyShop& confirm = *screens.confirm;
    ASSERT_TRUE(confirm.IsOpen());
    bool shortOfGems = gems < epic.cost;
    EXPECT_EQ(confirm.tmpTitle->text, shortOfGems ? "Oops!" : "Epic Chest?");
    // The button is pressed just when the gems suffice. The wallet then holds exactly the price,
    // so a correct purchase leaves 0.
    if (!shortOfGems) {
      confirm.btnConfirm->onClick.Invoke();
      engine.RunFrames(2);
      EXPECT_EQ(wallet->GetGem(), 0);
      EXPECT_EQ(opened.back(), ChestId::CHEST_EPIC);
    }
    CloseAllPopups();
  }
}

TEST_F(ShopTabTest, WithoutAChestOpeningNoChestIsPaidForOrTaken) {
  // Without this hook a bought or stored chest could not be opened, so the manager has to find
  // that out before it takes gems, a stored chest or a count.
  shop->links.openChest = nullptr;
  OpenPanel();
  Tab().toggleSimple->SetIsOn(true);
  engine.RunFrames(12);
  ShopRecords::ShopChest().AddChest(ChestId::CHEST_COMMON, BigNumber(1));
  ShopChestItemUI& common = Tab().shopChestItemUIs.at(0).Get();
  common.EventChest();
  engine.RunFrames(2);
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total.ToInt(), 1) << "kept";
  EXPECT_TRUE(BackgroundPopup::IsNullPopup()) << "and no purchase offered in its place";

  wallet->SetGem(1000);
  // Calls the manager directly, past the row and its popups, so the refusal must come from
  // BuyChest itself.
  shop->BuyChest(ChestId::CHEST_EPIC);
  EXPECT_EQ(wallet->GetGem(), 1000) << "no gems spent";
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_EPIC).timeBuy, 0) << "nothing counted";
}

TEST_F(ShopTabTest, AGoldRowFollowsTheStageAndItsDailyPackSellsOut) {
  OpenPanel();
  Tab().toggleSimple->SetIsOn(true);
  engine.RunFrames(12);
  ShopGoldItemUI& row = Tab().shopSimple->shopGoldItemUIs.at(0).Get();
  ASSERT_EQ(row.goldPack, PackGold::PACK1);
  EXPECT_EQ(row.txtReward->text, Formulas::GetRewardShopgold(PackGold::PACK1).ToStringMain());
  wallet->SetGem(row.cost);
  row.BuyGold();
  engine.RunFrames(2);
  ASSERT_TRUE(screens.confirmGold->IsOpen());
  screens.confirmGold->btnConfirmBuy->onClick.Invoke();
  engine.RunFrames(2);
  EXPECT_EQ(wallet->GetGem(), 0);
  EXPECT_TRUE(On(row.gobSoldOut));
  EXPECT_FALSE(On(row.gobBuy)) << "no price offered under the mark";
  CloseAllPopups();
  // The wallet is filled again so that the daily limit, and not a lack of gems, is what keeps the
  // popup closed.
  wallet->SetGem(row.cost);
  row.BuyGold();
  engine.RunFrames(2);
  EXPECT_FALSE(screens.confirmGold->IsOpen()) << "sold out for the day";
  EXPECT_EQ(wallet->GetGem(), row.cost);
}

// Week 1 starts on 1 January whatever the weekday, and each later Monday begins a new week. In
// 2025 the Mondays run from 6 January to 29 December, 52 of them, so 31 December falls in week 53.
// ISO weeks differ: they would put that day in week 1 of the next year.
TEST(ShopPackWeek, WeeksStartOnMondayAfterTheFirstOfJanuary) {
  struct Row {
    lb::LocalDateTime day;
    int week;
  };
  const Row rows[] = {
      {{2024, 1, 1, 12, 0, 0}, 1},   // a Monday
      {{2024, 1, 7, 12, 0, 0}, 1},
      {{2024, 1, 8, 12, 0, 0}, 2},
      {{2025, 1, 1, 12, 0, 0}, 1},   // a Wednesday
      {{2025, 1, 5, 12, 0, 0}, 1},
      {{2025, 1, 6, 12, 0, 0}, 2},
      {{2025, 12, 31, 12, 0, 0}, 53},
  };
  for (const Row& r : rows) EXPECT_EQ(ShopPack::WeekOfYear(r.day), r.week) << r.day.ToString();
}

}  // namespace

namespace {
TEST_F(ShopTabTest, TheSlotMachineButtonUnlocksAtStageFiftyAndStaysUnlocked) {
  int stage = 49;
  // The lambda holds stage by reference, so the assignments below change what the tab reads at its
  // next refresh.
  shop->links.stageCurrent = [&] { return stage; };
  OpenPanel();
  EXPECT_TRUE(On(Tab().buttonLock));
  EXPECT_FALSE(On(Tab().buttonPlay));
  stage = 50;
  // The buttons are checked right after the event with no frame in between, so the tab must react
  // inside CallEvent.
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_FALSE(On(Tab().buttonLock));
  EXPECT_TRUE(On(Tab().buttonPlay));
  // The unlock is written to the prefs, which is how it can outlast a stage that drops below 50
  // again.
  EXPECT_TRUE(StaticVariable::HasPlayerPref(ShopUITabControll::kSpinKey));
  // After a prestige the stage is low again; a chest change must not lock it.
  stage = 1;
  EventManager::CallEvent(GameEvent::CHANGE_CHEST_WOOD);
  EXPECT_TRUE(On(Tab().buttonPlay));
}
}  // namespace
