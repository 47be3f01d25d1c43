// The reward popup in the real window, opened the way the shop opens it: a
// single reward, then the card pack's list of twelve, revealed row by row
// and claimed with OK.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/store/rewards/reward_popup_builder.h"
#include "game/store/shop_manager.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

// The popup is centred on the reference screen; its height follows the
// rows.
float PopupHeight() {
  // Read from the live object at each call, so the value belongs to the popup as last laid out.
  // Call it after ShowReward and some frames; a height kept from an earlier reward list would be
  // wrong.
  return RectOf(BackgroundPopup::Instance()->GetPopup<RewardPopupUI>(PopupType::REWARD_POPUP)->Owner()).SizeDelta().y;
}
float PopupTop() { return 960 - PopupHeight() / 2; }
// Measured up from the bottom edge, so OK moves with the height: a popup 1000 high ends at 1460
// and has OK at 1358.
float OkY() { return 960 + PopupHeight() / 2 - 32 - 70; }
// A constant, unlike the top, because the tests take the width as fixed.
constexpr float kLeft = 540 - RewardPopupBuilder::kSize.x / 2;

class RewardPopupScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_reward_popup_screen", "reward-popup-screen-test");
    WaitForFirstWave();
    Step(150);  // the loader leaves and the canvases come on
  }
  // Goes through the link the shop itself holds, so the binding is tested along with the popup. If
  // the link is unset the assertion ends this helper, not the test.
  void ShowReward(const std::string& title, std::vector<ItemRewarded> rewards) {
    ShopManager& shop = ShopManager::Instance().Get();
    ASSERT_TRUE(shop.links.showReward) << "the composition binds the shop's rewards";
    shop.links.showReward(title, std::move(rewards));
  }
};

TEST_F(RewardPopupScreenTest, SingleRewardThenTheCardPackListClaimedWithOk) {
  ShowReward("Shop Gems", {ItemRewarded(ItemType::GEMBIG, BigNumber(550))});
  Step(60);
  std::string singlePath = Save("reward_single");
  Shot single(singlePath);
  ASSERT_TRUE(single.s) << singlePath;
  const float kTop = PopupTop();
  float okY = OkY();
  Rect panel{kLeft + 60, kTop + 140, RewardPopupBuilder::kSize.x - 120, 200};
  EXPECT_GT(CountNear(single, panel, Palette::PanelBackground, 30), Samples(panel) / 4) << "the popup's panel";
  // A square of 300 centred on (540, 880), reaching from 730 to 1030 down the screen.
  Rect icon{540 - 150, 960 + 60 - 140 - 150, 300, 300};
  EXPECT_GT(CountNear(single, icon, Palette::Gem, 50), Samples(icon) / 10) << "the large gem";
  Rect ok{540 - 180, okY - 50, 360, 100};
  EXPECT_GT(CountNear(single, ok, Palette::Primary, 40), Samples(ok) / 3) << "OK is shown";
  // Read while the popup is already open: gems credited on opening would be in this baseline, and
  // the check after OK would fail.
  int gems = CoinSystem::Instance()->gem;
  ASSERT_TRUE(ClickWindow(*app, {540, okY}));
  EXPECT_EQ(CoinSystem::Instance()->gem, gems + 550);
  Step(60);

  // One gem reward and eleven cards make twelve; the Santa card is added last and so fills the
  // twelfth row.
  std::vector<ItemRewarded> cards = {ItemRewarded(ItemType::GEMBIG, BigNumber(500))};
  for (ItemType t : {ItemType::CARD_ARCHER, ItemType::CARD_ASSASSIN, ItemType::CARD_CYBORG, ItemType::CARD_GUNNER,
                     ItemType::CARD_MAGE, ItemType::CARD_VAMPIRE, ItemType::CARD_ZEUS, ItemType::CARD_SUMMON,
                     ItemType::CARD_MONK, ItemType::CARD_THOR, ItemType::CARD_SANTA})
    cards.emplace_back(t, BigNumber(10));
  ShowReward("Card Pack", cards);
  // Twelve frames catch the reveal while it is still under way; the second picture comes 120
  // frames after it.
  Step(12);
  std::string earlyPath = Save("reward_list_early");
  Step(120);
  std::string listPath = Save("reward_list");
  Shot early(earlyPath), list(listPath);
  ASSERT_TRUE(early.s && list.s);
  // The right-hand column of the sixth line: five steps of 136 below the first line, or 832 below
  // the popup's top. The same rectangle is applied to both pictures.
  Rect lastRow{540 + 8, PopupTop() + 32 + 96 + 24 + 5 * 136, 400, 120};
  okY = OkY();
  ok = Rect{540 - 180, okY - 50, 360, 100};
  EXPECT_LT(PopupHeight(), RewardPopupBuilder::kSize.y) << "the list's panel fits its six lines of rows";
  EXPECT_GT(CountNear(list, lastRow, Palette::RowBackground, 20), Samples(lastRow) / 4) << "the twelfth row";
  EXPECT_LT(CountNear(early, lastRow, Palette::RowBackground, 20), Samples(lastRow) / 10)
      << "not yet while the first rows appear";
  EXPECT_GT(CountNear(list, ok, Palette::Primary, 40), Samples(ok) / 3) << "OK after the rows";

  ASSERT_TRUE(ClickWindow(*app, {540, okY}));
  // The baseline dates from before the first claim, so both gem rewards count: 550 + 500 = 1050.
  EXPECT_EQ(CoinSystem::Instance()->gem, gems + 550 + 500);
  // The last reward in the list has arrived, so the claim did not stop part way.
  EXPECT_EQ(RuntimeStorage::persistantHeroCardData().GetCardByHeroName(HeroName::SANTA), 10);
  Step(60);
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());

  // Three rewards: two lines of rows, OK right under them.
  ShowReward("Booster Pack", {ItemRewarded(ItemType::BOOSTER_AUTO_TAP, BigNumber(2)),
                              ItemRewarded(ItemType::BOOSTER_GOLD_BAG, BigNumber(2)),
                              ItemRewarded(ItemType::CHESTGOLD, BigNumber(1))});
  Step(90);
  Shot shortList(Save("reward_short_list"));
  ASSERT_TRUE(shortList.s);
  // Computed afresh because the shorter panel moves OK up; the earlier okY belongs to the twelve
  // rewards.
  ok = Rect{540 - 180, OkY() - 50, 360, 100};
  EXPECT_GT(CountNear(shortList, ok, Palette::Primary, 40), Samples(ok) / 3) << "OK under the two lines";
}

}  // namespace
}  // namespace lb
