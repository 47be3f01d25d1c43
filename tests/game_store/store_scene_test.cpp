/*
 * Boots the game as far as its shop and follows a reward from the store to the player: the reward
 * popup opens first, and the balance or stored units change when OK is pressed. Each test makes
 * its own driver, so that a delivery can be scripted before Boot.
 */
#include <gtest/gtest.h>

#include "engine/platform/purchases.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/store/rewards/reward_popup_ui.h"
#include "game/store/shop_manager.h"
#include "tests/support/game_harness.h"

namespace {

constexpr const char* kOk = "Canvas/PopupCanvas/RewardPopup/ComonPopup/Main/ButtonOK";

class StoreSceneTest : public game_test::GameTest {
 protected:
  void Boot() {
    driver->Boot(GameScenes::kBoot);
    // Both conditions are needed, as the tests use ShopManager right after this.
    ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble() && ShopManager::Instance(); }, 900));
  }
  RewardPopupUI* Popup() { return driver->FindComponent<RewardPopupUI>(); }
  void PressOk() {
    ASSERT_TRUE(driver->StepUntil([this] { return driver->Find(kOk) && driver->Get(kOk).ActiveInHierarchy(); }));
    driver->Press(kOk);
  }
};

TEST_F(StoreSceneTest, AGemPackDeliveredAtStartWaitsForThePopupLayerAndIsPaidOnOk) {
  driver = game_test::StartGame(dir);
  // Must precede Boot, so the purchase is already waiting when the store starts.
  driver->GetEngine().Service<lb::Store>().ScriptRedelivery("com.zeq.lanternbrawl.smallpack");
  Boot();
  ASSERT_TRUE(driver->StepUntil([] {
    PopupUIComponent* top = BackgroundPopup::TopPopup();
    return top && top->popupType == PopupType::REWARD_POPUP;
  }, 900)) << "the reward popup opens once the popup layer is on";
  EXPECT_EQ(driver->Get<RewardPopupUI>("Canvas/PopupCanvas/RewardPopup").tmeshTitle->text, "Shop Gems");
  // Read with the popup already open; a payment made on showing would be missed here but for the
  // delay that follows.
  const int before = CoinSystem::Instance()->gem;
  driver->StepSeconds(3);  // the loader leaves
  EXPECT_EQ(CoinSystem::Instance()->gem, before) << "paid on OK, not on showing";
  PressOk();
  // The expected gain comes from the shop's own pack data, so changing the pack's size does not
  // break the test.
  EXPECT_EQ(CoinSystem::Instance()->gem, before + ShopManager::Instance()->GetGemPackStatic(PackGem::smallpack).reward);
}

TEST_F(StoreSceneTest, ABoosterRewardOfTheShopBecomesStoredMerchantUnits) {
  driver = game_test::StartGame(dir);
  Boot();
  driver->StepSeconds(3);
  MerchantManager& merchant = MerchantManager::Instance().Get();
  const int before = merchant.GetStoreTime(MerchantItem::FRENZY);
  ShopManager::Instance()->links.showReward(
      "Booster Pack", {ItemRewarded(ItemType::BOOSTER_FRENZY_5M, BigNumber(1)), ItemRewarded(ItemType::GEMBIG, 5)});
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->IsOpen());
  PressOk();
  // One five-minute booster adds one stored unit, not five: 2 would become 3.
  EXPECT_EQ(merchant.GetStoreTime(MerchantItem::FRENZY), before + 1);
}

}  // namespace
