/*
 * Runs the reward popup on a small popup layer with a wallet, and checks that rewards are credited
 * by closing the popup and not by showing it. A test opens the popup through the popup stack,
 * fills it with OnInitSingle or OnInitMulti, and closes it. The close works through the list in
 * order and sends each kind to the wallet, the shop records, the hero-card record or the booster
 * link. A fill that arrives while another is on show waits, and is shown when that one closes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/rewards/item_reward_static.h"
#include "game/store/rewards/reward_popup_builder.h"
#include "tools/driver/driver.h"

namespace {

constexpr int kScene = 0;
constexpr const char* kPopup = "Canvas/PopupCanvas/RewardPopup";

// Keeps the reward lists short. A plain number such as 500 turns into a BigNumber at the call.
ItemRewarded R(ItemType type, BigNumber amount) { return ItemRewarded(type, amount); }

// The popup layer of the main scene with the wallet and the reward popup;
// the popup's links are recorded.
class RewardPopupTest : public ::testing::Test {
 protected:
  struct Booster {
    ItemType type;
    int units;
  };

  void SetUp() override {
    lb::Assets& assets = driver.GetEngine().Service<lb::Assets>();
    ItemRewardStatic::Register(assets);
    assets.LoadAll(std::filesystem::path(LB_SOURCE_DIR) / "assets/data");
    driver.Scenes().Register(kScene, "rewards", [](lb::Scene& scene) {
      lb::SceneObject* canvasObj = scene.CreateObject("Canvas");
      canvasObj->AddComponent<lb::Canvas>();
      canvasObj->AddComponent<lb::UiRaycaster>();
      // The object names matter: kPopup finds the popup by its path through Canvas and
      // PopupCanvas.
      lb::SceneObject* popupCanvas = lb::CreateUiObject("PopupCanvas", canvasObj);
      lb::RectOf(*popupCanvas).Stretch();
      popupCanvas->AddComponent<lb::Canvas>();
      popupCanvas->AddComponent<lb::UiRaycaster>();
      lb::SceneObject* managers = scene.CreateObject("Managers");
      managers->AddComponent<CoinSystem>();
      PopupCanvasBuilder::Build(*popupCanvas, *managers);
      RewardPopupBuilder::Build(*popupCanvas);
    });
    driver.Boot(kScene);
    RewardLinks& l = Popup().links;
    l.addStoreTime = [this](ItemType t, int n) {
      // Fails a single call on request. The flag is cleared before the throw, so a retry of the
      // same reward goes through, and the failed call leaves nothing in `boosters`.
      if (failBoosterOnce) {
        failBoosterOnce = false;
        throw std::runtime_error("merchant not ready");
      }
      boosters.push_back({t, n});
    };
    l.showDailyLogin = [this] { ++dailyLogins; };
  }

  RewardPopupUI& Popup() { return driver.Get<RewardPopupUI>(kPopup); }
  // Only opens the popup. The caller has to fill it next with OnInitSingle or OnInitMulti.
  RewardPopupUI& Open() { return *BackgroundPopup::Instance()->ShowPopup<RewardPopupUI>(PopupType::REWARD_POPUP); }
  CoinSystem& Wallet() { return CoinSystem::Instance().Get(); }
  lb::SceneObject& Part(const std::string& path) { return driver.Get(std::string(kPopup) + "/" + path); }
  lb::SceneObject& Ok() { return Part("ComonPopup/Main/ButtonOK"); }
  // OK stays hidden until the rows have appeared, so this steps until it is active. Callers check
  // the wallet straight after the press.
  void PressOk() {
    ASSERT_TRUE(driver.StepUntil([this] { return Ok().ActiveSelf(); })) << "OK shows after the rows";
    driver.Press(std::string(kPopup) + "/ComonPopup/Main/ButtonOK");
  }
  int CardsOf(HeroName hero) { return RuntimeStorage::persistantHeroCardData().GetCardByHeroName(hero); }

  lb::Driver driver;
  std::vector<Booster> boosters;
  int dailyLogins = 0;
  bool failBoosterOnce = false;
};

TEST_F(RewardPopupTest, OneRewardShowsTheSingleLayoutWithItsDescriptionAndSpriteTag) {
  struct Case {
    ItemType type;
    BigNumber amount;
    const char* description;
    const char* amountText;
  };
  // The text follows the kind: gems get sprite 3, golds 0 and energy 1, while crystals, chests and
  // hero cards show the bare number. A gold bag booster counts as golds here. An amount of 1500 is
  // shortened to "1.50K".
  const Case cases[] = {
      {ItemType::GEMBIG, 500, "Here are your gems.", "500<sprite=3>"},
      {ItemType::BOOSTER_GOLD_BAG, 2, "Here are your golds.", "2<sprite=0>"},
      {ItemType::GOLDSMALL_MYSTERY, 1500, "Here are your golds.", "1.50K<sprite=0>"},
      {ItemType::ENERGYBIG, 8, "Here are your energy.", "8<sprite=1>"},
      {ItemType::CRYSTALBIG, 3, "Here are your crystals.", "3"},
      {ItemType::CHESTIRON, 1, "", "1"},
      {ItemType::CARD_MAGE, 10, "", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kItemTypeNames.Name(c.type)));
    RewardPopupUI& p = Open();
    // A list of one is shown like one reward.
    p.OnInitMulti("Shop Gems", {R(c.type, c.amount)});
    EXPECT_TRUE(p.rawardsingle->ActiveSelf());
    EXPECT_FALSE(p.rawardMulti->ActiveSelf());
    EXPECT_EQ(p.tmeshTitle->text, "Shop Gems");
    EXPECT_EQ(p.tmeshDesSingle->text, c.description);
    EXPECT_EQ(p.tmeshNumberSingle->text, c.amountText);
    EXPECT_EQ(p.iconSingle->texture, ItemRewardStatic::Current()->GetTextureItemTranferent(c.type));
    EXPECT_FALSE(p.iconSingle->texture.empty());
    // The single layout uses its own icon and number, so no rows are created for it.
    EXPECT_TRUE(p.rewardsTemps.empty());
    PressOk();
    // Gives the popup time to finish closing before the next case opens it again.
    driver.StepSeconds(1);
  }
}

TEST_F(RewardPopupTest, ListRowsAppearOneAfterAnotherAndOkFollowsTheLast) {
  RewardPopupUI& p = Open();
  p.OnInitMulti("Booster Pack", {R(ItemType::BOOSTER_AUTO_TAP, 2), R(ItemType::CHESTGOLD, 1)});
  EXPECT_FALSE(p.rawardsingle->ActiveSelf());
  EXPECT_TRUE(p.rawardMulti->ActiveSelf());
  ASSERT_EQ(p.rewardsTemps.size(), 2u);
  auto* first = p.rewardsTemps[0]->GetComponent<ItemRewardUI>();
  auto* second = p.rewardsTemps[1]->GetComponent<ItemRewardUI>();
  EXPECT_EQ(first->name->text, "Auto tap");
  EXPECT_EQ(first->textValue->text, "2") << "no sprite tag in rows";
  EXPECT_EQ(first->icon->texture, "reward_booster_auto_tap");
  EXPECT_EQ(second->name->text, "Epic chest");
  EXPECT_FALSE(p.itemRewardMoney->ActiveSelf()) << "the template stays hidden";

  EXPECT_TRUE(p.rewardsTemps[0]->ActiveSelf());
  EXPECT_FALSE(p.rewardsTemps[1]->ActiveSelf());
  EXPECT_FALSE(Ok().ActiveSelf());
  // The checks lie on both sides of the two due times. The second row is due at 0.1 s: hidden at
  // 0.05 s, shown at 0.12 s. OK is due 0.2 s later, at 0.3 s: hidden at 0.27 s, shown at 0.34 s.
  driver.StepSeconds(0.05f);
  EXPECT_FALSE(p.rewardsTemps[1]->ActiveSelf());
  driver.StepSeconds(0.07f);
  EXPECT_TRUE(p.rewardsTemps[1]->ActiveSelf()) << "0.1 s after the first";
  driver.StepSeconds(0.15f);
  EXPECT_FALSE(Ok().ActiveSelf());
  driver.StepSeconds(0.07f);
  EXPECT_TRUE(Ok().ActiveSelf()) << "0.2 s after the second row";
  EXPECT_FLOAT_EQ(p.rewardsTemps[0]->GetComponent<lb::CanvasGroup>()->alpha, 1);
  EXPECT_EQ(Wallet().gem, 0) << "nothing is credited by showing";
}

TEST_F(RewardPopupTest, ClaimCreditsEveryKindInListOrder) {
  // An amount with a large exponent, so a claim that passed it through a plain integer would fail
  // the comparison below.
  const BigNumber gold(1.5, 40);
  RewardPopupUI& p = Open();
  p.OnInitMulti("Starter Pack", {R(ItemType::VAMPIRE_2_STAR, 1), R(ItemType::GOLDBIG, gold), R(ItemType::GEMBIG, 500),
                                 R(ItemType::ENERGYBIG, 8), R(ItemType::CHESTWOOD, 2), R(ItemType::BOOSTER_GOLD_BAG, 3),
                                 R(ItemType::BOOSTER_FRENZY_5M, 1), R(ItemType::CARD_ARCHER, 10),
                                 R(ItemType::CARD_SUMMON, 4), R(ItemType::CRYSTALBIG, 9)});
  // Read after the popup is filled and before OK, so the difference is exactly what the claim
  // adds.
  const BigNumber goldBefore = Wallet().gold;
  const BigNumber energyBefore = ShopRecords::ShopSpin().GetEnergyTotal();
  PressOk();
  EXPECT_TRUE(Wallet().gold == goldBefore + gold) << "the exponent is kept";
  EXPECT_EQ(Wallet().gem, 500);
  EXPECT_TRUE(ShopRecords::ShopSpin().GetEnergyTotal() == energyBefore + BigNumber(8));
  // CHESTWOOD is recorded as the common chest, just as CARD_SUMMON below goes to the hero
  // SUMMONER; the names of reward and record differ.
  EXPECT_TRUE(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total == BigNumber(2));
  // Of the ten rewards only the two boosters go out through the link, in the order of the list.
  ASSERT_EQ(boosters.size(), 2u);
  EXPECT_EQ(boosters[0].type, ItemType::BOOSTER_GOLD_BAG);
  EXPECT_EQ(boosters[0].units, 3);
  EXPECT_EQ(boosters[1].type, ItemType::BOOSTER_FRENZY_5M);
  EXPECT_EQ(CardsOf(HeroName::ARCHER), 10);
  EXPECT_EQ(CardsOf(HeroName::SUMMONER), 4);
  EXPECT_EQ(CardsOf(HeroName::VAMPIRE), 0) << "the 2-star Vampire is only shown";
  EXPECT_TRUE(Wallet().crystal == BigNumber(0)) << "crystal rewards credit nothing here";
  // The popup counts as closed right after the press. Its object is checked a second later, when
  // it must be inactive and its rows removed.
  EXPECT_FALSE(p.IsOpen());
  driver.StepSeconds(1);
  EXPECT_FALSE(driver.Get(kPopup).ActiveSelf());
  EXPECT_TRUE(p.rewardsTemps.empty());
}

TEST_F(RewardPopupTest, EveryWayOutCreditsTheRewardExactlyOnce) {
  struct Way {
    const char* what;
    std::function<void()> close;
  };
  // The last way uses none of the popup's own controls, so the credit has to hang on the closing
  // itself and not on the OK button.
  const Way ways[] = {
      {"OK", [this] { PressOk(); }},
      {"the close button", [this] { driver.Press(std::string(kPopup) + "/ComonPopup/ButtonClose"); }},
      {"the back key", [this] { driver.Back(); }},
      {"a tap on the backdrop", [this] { driver.Tap({20, 20}); }},
      {"the stack closing its top popup", [] { BackgroundPopup::RemovePopup(); }},
  };
  int expected = 0;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    RewardPopupUI& p = Open();
    p.OnInitSingle("Shop Gems", R(ItemType::GEMBIG, 100));
    w.close();
    // One wallet serves all five ways, so the total climbs from 100 to 500. A reward lost or paid
    // twice would show at once as a total that is 100 off.
    expected += 100;
    EXPECT_EQ(Wallet().gem, expected);
    EXPECT_FALSE(p.IsOpen());
    EXPECT_FALSE(p.HasUnclaimedRewards());
    // A second close on its way out changes nothing.
    p.TurnoffPopup();
    driver.Back();
    driver.StepSeconds(1);
    EXPECT_EQ(Wallet().gem, expected);
    EXPECT_FALSE(driver.Get(kPopup).ActiveSelf());
  }
}

TEST_F(RewardPopupTest, ARewardShownWhileAnotherIsOpenWaitsForIt) {
  // Both senders get the same popup object, so `p` also shows what becomes of the second fill.
  RewardPopupUI& p = Open();
  p.OnInitSingle("Shop Gems", R(ItemType::GEMBIG, 100));
  // A second sender while the first is shown.
  Open().OnInitMulti("Card Pack", {R(ItemType::CARD_MONK, 10), R(ItemType::GEMBIG, 30)});
  EXPECT_EQ(p.tmeshTitle->text, "Shop Gems");
  // The second fill is held back whole: neither its title nor its rewards touch the one on show.
  EXPECT_EQ(p.WaitingFills(), 1u);

  PressOk();
  EXPECT_EQ(Wallet().gem, 100);
  // A close credits only the fill on show; the waiting cards and gems are still to come.
  EXPECT_EQ(CardsOf(HeroName::MONK), 0);
  EXPECT_TRUE(p.IsOpen()) << "reopened for the waiting rewards";
  EXPECT_EQ(p.tmeshTitle->text, "Card Pack");
  EXPECT_EQ(p.rewardsTemps.size(), 2u);

  driver.Back();
  // The 100 from the first fill plus the 30 from the second.
  EXPECT_EQ(Wallet().gem, 130);
  EXPECT_EQ(CardsOf(HeroName::MONK), 10);
  driver.StepSeconds(1);
  EXPECT_FALSE(driver.Get(kPopup).ActiveSelf());
  EXPECT_EQ(p.WaitingFills(), 0u);
}

TEST_F(RewardPopupTest, AWaitingRewardFollowsAlsoWhenTheStackClosesTheShownOne) {
  RewardPopupUI& p = Open();
  p.OnInitSingle("Shop Gems", R(ItemType::GEMBIG, 100));
  Open().OnInitSingle("Shop energy", R(ItemType::ENERGYBIG, 5));
  // Closes the popup from outside, without its buttons. The first reward must still be credited
  // and the waiting one brought up.
  BackgroundPopup::RemovePopup();
  EXPECT_EQ(Wallet().gem, 100);
  EXPECT_TRUE(p.IsOpen());
  EXPECT_EQ(p.tmeshTitle->text, "Shop energy");
  // Read after the reopening, so the 5 energy below can only come from the second fill.
  const BigNumber energy = ShopRecords::ShopSpin().GetEnergyTotal();
  PressOk();
  EXPECT_TRUE(ShopRecords::ShopSpin().GetEnergyTotal() == energy + BigNumber(5));
  EXPECT_EQ(Wallet().gem, 100);
  EXPECT_FALSE(p.IsOpen());
}

TEST_F(RewardPopupTest, AFailedClaimKeepsThePopupAndTheRetryCreditsOnlyWhatIsLeft) {
  RewardPopupUI& p = Open();
  // The failing booster sits between two gem rewards. The first claim credits 100 and stops at the
  // booster; the retry starts there and adds 50, which makes 150. Starting from the top again
  // would give 250.
  p.OnInitMulti("Booster Pack", {R(ItemType::GEMBIG, 100), R(ItemType::BOOSTER_SPEED_UP, 2), R(ItemType::GEMBIG, 50)});
  failBoosterOnce = true;
  PressOk();
  // The exception ends up in the log and does not leave the button press, so the popup stays
  // usable for a second try.
  EXPECT_TRUE(driver.LogContains("reward claim failed: merchant not ready"));
  EXPECT_EQ(Wallet().gem, 100) << "what came before the failure is credited";
  EXPECT_TRUE(p.IsOpen());
  EXPECT_TRUE(p.HasUnclaimedRewards());

  PressOk();
  EXPECT_EQ(Wallet().gem, 150) << "the first reward is not credited again";
  ASSERT_EQ(boosters.size(), 1u);
  EXPECT_EQ(boosters[0].units, 2);
  EXPECT_FALSE(p.IsOpen());
}

TEST_F(RewardPopupTest, OnlyAnOfflineRewardOpensTheHeldBackDailyLogin) {
  Open().OnInitSingle("offline reward", R(ItemType::GOLDBIG, 1000));
  EXPECT_TRUE(Popup().isDaily);
  PressOk();
  EXPECT_EQ(dailyLogins, 1);
  driver.StepSeconds(1);

  Open().OnInitMulti("Card Pack", {R(ItemType::CARD_THOR, 10), R(ItemType::CARD_SANTA, 10)});
  // The same popup object is filled again, so isDaily must be reset by the new fill. Otherwise
  // closing the card pack would raise the count to 2.
  EXPECT_FALSE(Popup().isDaily);
  PressOk();
  EXPECT_EQ(dailyLogins, 1);
}

}  // namespace
