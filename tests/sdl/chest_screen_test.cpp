// The chest opening in the real window: an owned chest opened from the
// shop's chest row, the chest on screen, then its cards, and the close tap.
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
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/chest/open_chest_popup.h"
#include "game/store/shop/shop_tab.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

// The fixture brings up the main scene and lets it settle, then the test plays one chest through
// by mouse clicks. State comes from the live components and the chest record, while looks come
// from saved screenshots read back by region. Each click is followed by stepped frames, because
// the game only advances when stepped. The order matters: the popup's two tap flags gate the
// opening tap and the closing tap, and each screenshot is taken before the tap that changes the
// screen.
class ChestScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_chest_screen", "chest-screen-test", [] {
      StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_SHOP, 1);
    });
    WaitForFirstWave();
    Step(150);  // the loader leaves and the canvases come on
  }
};

TEST_F(ChestScreenTest, AnOwnedChestOpensFromItsRowShowsItsCardsAndClosesOnATap) {
  // Exactly one chest goes into the record, so the later check for a total of 0 holds only if the
  // save started with none.
  ShopRecords::ShopChest().AddChest(ChestId::CHEST_RARE, BigNumber(1));
  // Four whole button widths plus half of one lands on the centre of the fifth menu button.
  Click({TabsBuilder::kButtonWidth * 4.5f, 1830});
  Step(40);
  ShopUITabControll* tab = Find<ShopUITabControll>();
  ASSERT_TRUE(tab && tab->Owner().ActiveInHierarchy()) << "the shop's button opens its panel";
  Click({540, 1368});  // the handle: full screen
  Step(40);
  ClickObject(tab->toggleSimple->Owner());
  Step(30);
  ShopChestItemUI& rare = tab->shopSimple->shopChestItemUIs.at(1).Get();
  ASSERT_EQ(rare.chestId, ChestId::CHEST_RARE);
  // The chest was added straight to the record, so the row's button is reloaded here before its
  // open object is clicked.
  rare.ReloadBuyButtonChest();
  Step(2);
  ClickObject(*rare.gobOpen);
  Step(2);
  OpenChestPopupNew* popup = Find<OpenChestPopupNew>();
  ASSERT_TRUE(popup && popup->IsOpen()) << "the row's OPEN shows the chest opening";
  // The count drops from 1 to 0 once the popup is open, before the tap that reveals the cards.
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_RARE).total.ToInt(), 0) << "the chest is taken";
  ASSERT_TRUE(StepUntil([popup] { return popup->isTapToOpenchest; }, 120));
  Step(10);
  {
    Shot chest(Save("chest_idle"));
    ASSERT_TRUE(chest.s);
    Rect body = Inner(*popup->chest[1]->Owner().Parent(), 120);
    EXPECT_GT(CountNear(chest, body, Palette::Shop::IronBody, 40), Samples(body) / 10) << "the iron chest";
    Rect title = Inner(popup->tmeshTitle->Owner(), 10);
    EXPECT_GT(CountNear(chest, title, Palette::Gold, 60), 10) << "RARE in gold";
  }
  Click({540, 960});
  ASSERT_TRUE(StepUntil([popup] { return popup->isTapToClose; }, 600)) << "a tap opens it";
  Step(20);
  {
    Shot cards(Save("chest_cards"));
    ASSERT_TRUE(cards.s);
    std::vector<CardChestDetail*> shown = popup->Cards();
    // This must stop the test on failure, since front() and back() below need a non-empty list.
    ASSERT_GE(shown.size(), 3u);
    Rect gold = Inner(shown.back()->Owner(), 6);
    EXPECT_GT(CountNear(cards, gold, Palette::RowBackground, 30), Samples(gold) / 5) << "the gold card";
    EXPECT_GT(CountNear(cards, gold, Palette::White, 60), 10) << "its text";
    // The newest card is a hero card: its frame is violet where an item's is
    // blue (the portrait fills the middle).
    Rect hero = ScreenRect(RectOf(shown.front()->bgItem->Owner()));
    int violet = 0;
    for (float y = hero.y; y < hero.y + hero.h; y += 2)
      for (float x = hero.x; x < hero.x + hero.w; x += 2) {
        SDL_Color c = cards.At(x, y);
        // Violet means red and blue both beat green by more than 40: (150, 80, 200) counts, while
        // a blue such as (60, 110, 220) fails on red.
        violet += c.r > c.g + 40 && c.b > c.g + 40;
      }
    EXPECT_GT(violet, Samples(hero) / 10) << "a hero card's frame";
    // More than one colour shows that something is drawn there, not just a flat fill.
    EXPECT_GT(ColourCount(cards, Inner(popup->canvasGroupItemBonus->Owner(), 10)), 1) << "the bonus button";
  }
  Click({540, 1750});
  Step(40);
  EXPECT_FALSE(popup->Owner().ActiveSelf()) << "a tap closes it";
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
}

}  // namespace
}  // namespace lb
