// The bottom of the main screen in the real window: the menu bar with its
// five buttons (the hero button unlocked, the others behind padlocks), then
// the hero panel opened by a click on its button, in MINI and full screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/sdl_window.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/tabs/tab_sprites.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/events/event_manager.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {
namespace fs = std::filesystem;

// The panel's own colour or the rows' drawn on it (the heroes tab fills it).
int CountPanel(const Shot& shot, Rect r) {
  return CountNear(shot, r, Palette::PanelBackground, 30) + CountNear(shot, r, Palette::RowBackground, 30);
}

class TabsScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_tabs_screen", "tabs-screen-test");
    WaitForFirstWave();
    // Until the main scene composes the bar itself, build it into its canvas
    // the way the composition will.
    if (!TabMenuControl::Instance()) {
      SceneObject* canvas = app->GetEngine().Scenes().Active()->Find("Canvas");
      ASSERT_NE(canvas, nullptr);
      ActivationBatch batch;
      refs = TabsBuilder::Build(*canvas);
    }
    ShopRecords::ShopChest();
    Step(150);  // the loader leaves and the canvases come on
  }
  Vec2 ButtonCentre(int i) const { return {TabsBuilder::kButtonWidth * (i + 0.5f), 1830}; }

  TabsRefs refs;
};

TEST_F(TabsScreenTest, MenuBarAndTheHeroPanel) {
  std::string barPath = Save("menu_bar");
  Shot bar(barPath);
  ASSERT_TRUE(bar.s) << barPath;
  // Five frames side by side; the hero's shield is blue, the padlocks grey.
  for (int i = 0; i < kMenuButtonCount; ++i) {
    Rect face{ButtonCentre(i).x - 80, 1760, 160, 140};
    Color frame = i == 0 ? Palette::RowBackground : Color::Rgb(0x232A3B);
    EXPECT_GT(CountNear(bar, face, frame, 50), Samples(face) / 5) << "button " << i << " frame";
  }
  Rect heroIcon{ButtonCentre(0).x - 40, 1790, 80, 70};
  EXPECT_GT(CountNear(bar, heroIcon, Palette::Secondary, 60), 20) << "the hero icon";
  for (int i = 1; i < kMenuButtonCount; ++i) {
    Rect lock{ButtonCentre(i).x - 30, 1790, 60, 60};
    EXPECT_GT(CountNear(bar, lock, Color::Rgb(0xB8BDC8), 70), 10) << "padlock " << i;
  }

  // No panel open: the battlefield's ground runs on behind the skill
  // buttons down to the DPS row, no empty panel-coloured band.
  Rect band{40, 1330, 1000, 330};
  EXPECT_LT(CountNear(bar, band, Palette::PanelBackground, 20), Samples(band) / 5)
      << "the band between the skill buttons and the DPS row";

  // Gold enough for the Archer: its hire button (checked full screen) is
  // the buying green.
  CoinSystem::Instance()->gold = BigNumber(1.0, 6);
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  Click(ButtonCentre(0));
  Step(40);
  std::string miniPath = Save("hero_mini");
  Shot mini(miniPath);
  ASSERT_TRUE(mini.s);
  Rect body{100, 1440, 880, 260};
  EXPECT_GT(CountPanel(mini, body), Samples(body) / 8) << "the panel in MINI (its header and the first rows)";
  Rect field{100, 600, 880, 400};
  EXPECT_LT(CountNear(mini, field, Palette::PanelBackground, 12), Samples(field) / 4) << "the battle stays visible";

  Click({540, 1368});  // the handle: full screen
  Step(40);
  std::string fullPath = Save("hero_full");
  Shot full(fullPath);
  ASSERT_TRUE(full.s);
  Rect high{100, 300, 880, 600};
  EXPECT_GT(CountPanel(full, high), Samples(high) / 3) << "the panel full screen";
  SceneObject* hire = app->GetEngine().Scenes().Active()->Find(
      "Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/Rows/HeroRow_archer/Btns/ButtonHire");
  ASSERT_NE(hire, nullptr);
  ASSERT_TRUE(hire->ActiveInHierarchy());
  Vec2 at = GameManager::Instance()->uiCam->WorldToScreen(hire->Position());
  Rect face{at.x - 110, at.y - 45, 220, 90};
  EXPECT_GT(CountNear(full, face, Palette::Primary, 40), Samples(face) / 3) << "the hire button at " << at.x << ","
                                                                              << at.y << " is green";
  EXPECT_LT(CountNear(full, face, Palette::Secondary, 40), Samples(face) / 10) << "not the secondary blue";
}

TEST_F(TabsScreenTest, UnlockedButtonsWithRedDots) {
  MenuUIControl& menu = MenuUIControl::Instance().Get();
  for (int i = 1; i < kMenuButtonCount; ++i) menu.UnlockAMenuBtn(i);
  menu.PushNotificationToQuest(RedDotNotiType::QUEST, true);
  menu.menuButtons[4].ActiveNotification();
  menu.ChangeColorBtt(2);
  Step(30);
  std::string path = Save("menu_bar_unlocked");
  Shot shot(path);
  ASSERT_TRUE(shot.s);
  for (int i : {1, 4}) {
    Vec2 dot = ButtonCentre(i) + Vec2{TabsBuilder::kButtonWidth / 2 - 40, -52};
    EXPECT_GT(CountNear(shot, Rect{dot.x - 12, dot.y - 12, 24, 24}, Palette::RedDot, 60), 10) << "red dot " << i;
  }
  Rect selected{ButtonCentre(2).x - 80, 1760, 160, 140};
  EXPECT_GT(CountNear(shot, selected, Palette::RowSelected, 40), Samples(selected) / 5) << "the selected frame";
}

}  // namespace
}  // namespace lb
