// The shop in the real window: a scripted mouse opens the shop's panel,
// switches its three pages and buys a gold pack with gems through its
// confirm popup. Each step is checked in its shot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/ui_points.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/rewards/reward_popup_ui.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "game/store/shop/shop_tab.h"
#include "game/store/shop_pack_records.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

class ShopScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_shop_screen", "shop-screen-test", [] {
      StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_SHOP, 1);
      // A run past the shop's stage with gems to spend.
      SaveStage(120);
      PrestigeCoinData coins;
      coins.SetupData(BigNumber(0), 500);
      RuntimeStorage::SaveData(DataPersistantType::PRESTIGE_DATA, coins);
    });
    WaitForFirstWave();
    Step(150);  // the loader leaves and the canvases come on
    CloseStarterOffer();
  }
  ShopUITabControll* Tab() { return Find<ShopUITabControll>(); }
};

TEST_F(ShopScreenTest, ThreePagesAndAGoldPackBoughtWithGems) {
  Click({TabsBuilder::kButtonWidth * 4.5f, 1830});
  Step(40);
  ShopUITabControll* tab = Tab();
  ASSERT_TRUE(tab && tab->Owner().ActiveInHierarchy()) << "the shop's button opens its panel";
  Click({540, 1368});  // the handle: full screen
  Step(40);
  {
    Shot spin(Save("shop_spin"));
    ASSERT_TRUE(spin.s);
    EXPECT_EQ(tab->tabShopOpened, TabShop::SPIN);
    ASSERT_FALSE(tab->shopSpinItem.empty());
    Rect row = Inner(tab->shopSpinItem[0]->Owner(), 8);
    EXPECT_GT(CountNear(spin, row, Palette::RowBackground, 30), Samples(row) / 4) << "an energy row";
    Rect energy = Inner(tab->txtEnergyTotal->Owner(), 4);
    EXPECT_GT(CountNear(spin, energy, Palette::White, 60), 4) << "the energy held is written";
  }

  ClickObject(tab->togglePack->Owner());
  Step(30);
  EXPECT_EQ(tab->tabShopOpened, TabShop::PACK);
  {
    Shot pack(Save("shop_pack"));
    ASSERT_TRUE(pack.s);
    Rect block = Inner(*tab->shopPack->starterPackDialog, 8);
    EXPECT_GT(CountNear(pack, block, Palette::RowSelected, 30), Samples(block) / 4) << "the starter block";
  }

  ClickObject(tab->toggleSimple->Owner());
  Step(30);
  EXPECT_EQ(tab->tabShopOpened, TabShop::SIMPLE);
  ShopGoldItemUI& gold = tab->shopSimple->shopGoldItemUIs.at(1).Get();
  std::string beforePath = Save("shop_simple");
  Shot before(beforePath);
  ASSERT_TRUE(before.s);
  Rect buy = Inner(*gold.gobBuy, 16);
  EXPECT_GT(CountNear(before, buy, Palette::Primary, 50), Samples(buy) / 3) << "the gem price button is green";

  int gems = CoinSystem::Instance()->GetGem();
  ClickObject(*gold.gobBuy);
  Step(40);
  auto* confirm = BackgroundPopup::Instance()->GetPopup<PopupConfirmBuyShopGold>(PopupType::CONFIRM_BUY_SHOP_GOLD_POPUP);
  ASSERT_TRUE(confirm && confirm->IsOpen());
  {
    Shot popup(Save("shop_gold_confirm"));
    ASSERT_TRUE(popup.s);
    Rect total = Inner(confirm->tmpTotal->Owner(), 4);
    EXPECT_GT(CountNear(popup, total, Palette::Gold, 60), 10) << "the amount in gold";
    Rect icon = Inner(confirm->rawIcon->Owner(), 10);
    EXPECT_GT(ColourCount(popup, icon), 3) << "the pack's picture";
  }
  BigNumber goldBefore = CoinSystem::Instance()->GetGold();
  ClickObject(confirm->btnConfirmBuy->Owner());
  Step(40);
  EXPECT_EQ(CoinSystem::Instance()->GetGem(), gems - gold.cost);
  EXPECT_EQ(ShopPackRecords::shopGoldRunTime()->GetUserGoldDataRuntime(gold.goldPack).buyTime, 1);
  // The pack's gold comes in the reward popup and is credited by its OK.
  auto* reward = BackgroundPopup::Instance()->GetPopup<RewardPopupUI>(PopupType::REWARD_POPUP);
  ASSERT_TRUE(reward && reward->IsOpen());
  Step(30);  // the OK button shows after the reward
  ClickObject(reward->btnOK->Owner());
  Step(60);
  EXPECT_GT(CoinSystem::Instance()->GetGold(), goldBefore);

  // Short of gems: the Oops popup's button scrolls the page to the gem packs.
  CoinSystem::Instance()->SetGem(0);
  ClickObject(*gold.gobBuy);
  Step(40);
  ClickObject(confirm->btnConfirmBuy->Owner());
  Step(40);
  auto* oops = BackgroundPopup::Instance()->GetPopup<OopsPopup>(PopupType::OOPS_POPUP);
  ASSERT_TRUE(oops && oops->IsOpen());
  ClickObject(*oops->button);
  Step(60);
  ShopGemItemUI& gems0 = tab->shopSimple->shopGemItemUIs.at(0).Get();
  Shot gemShot(Save("shop_gem_packs"));
  ASSERT_TRUE(gemShot.s);
  Rect row = ScreenRect(RectOf(gems0.Owner()));
  EXPECT_GT(row.y, 170);
  EXPECT_LT(row.y + row.h, 1740) << "the first gem pack is on screen";
  Rect watch = Inner(*gems0.gobWatch, 16);
  EXPECT_GT(CountNear(gemShot, watch, Palette::Primary, 50), Samples(watch) / 3) << "the free pack's video button";
}

}  // namespace
}  // namespace lb
