// The slot machine in the real window: opened on the effect-camera scene
// with a few energies, a press on the spin button spends one and the reels
// are seen moving between two shots, then stopping and paying.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/ui_points.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/wallet/shop_records.h"
#include "game/offers/slot/spin_ui_manager.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

class SlotMachineScreenTest : public MainSceneWindowTest {
 protected:
  void Esc() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    app->InjectEvent(e);
    Step(1);
    e.type = SDL_KEYUP;
    app->InjectEvent(e);
    Step(1);
  }
  void SetUp() override {
    OpenMainScene("lb_slot_screen", "slot-screen-test");
    ASSERT_TRUE(StepUntil([] { return StaticVariable::isSceneAvailble() && HeroManager::Instance(); }, 900));
    Step(150);
  }
};

TEST_F(SlotMachineScreenTest, APressSpinsTheReelsAndTheyStopOnTheOutcome) {
  ShopRecords::ShopSpin().AddEnergy(BigNumber(3));
  GameManager::Instance()->ChangeState(GameState::EFFECT_UI, EffectPopup::SLOT_MACHINE);
  ASSERT_TRUE(StepUntil([] { return Engine::Current().Scenes().FindComponent<SpinUIManager>() != nullptr; }, 120));
  SpinUIManager* screen = Engine::Current().Scenes().FindComponent<SpinUIManager>();
  Step(90);  // the reels drop in
  std::string restPath = Save("slot_rest");
  Rect reels = ScreenRect(*screen->rectLines[0]->Owner().Parent()->GetComponent<RectTransform>());
  Rect button = ScreenRect(RectOf(*screen->spinPlay));
  {
    Shot rest(restPath);
    ASSERT_TRUE(rest.s);
    EXPECT_GT(CountNear(rest, reels, Palette::Slot::ReelFace, 40), Samples(reels) / 8) << "the reels' faces show";
    EXPECT_GT(CountNear(rest, button, Palette::Primary, 50), Samples(button) / 4) << "the green spin button";
  }

  Click(ScreenCenter(RectOf(*screen->spinPlay)));
  EXPECT_TRUE(screen->isRunSpin);
  EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), 2);
  Step(20);
  std::string a = Save("slot_spinning_a");
  Step(4);
  std::string b = Save("slot_spinning_b");
  {
    Shot first(a), second(b);
    ASSERT_TRUE(first.s && second.s);
    EXPECT_GT(RegionDifference(first, second, reels), Samples(reels) / 20) << "the reels move between the shots";
    EXPECT_GT(CountNear(second, button, Palette::Warning, 50), Samples(button) / 4) << "the button turns to STOP";
  }

  ASSERT_TRUE(StepUntil([screen] { return !screen->isRunSpin; }, 900)) << "the spin pays and ends";
  EXPECT_EQ(StaticVariable::GetPlayerPref("spin_time_total"), 1);
  Step(60);
  Save("slot_paid");
  // The energy shop opens over the machine in its own popup host.
  Click(ScreenCenter(RectOf(screen->btnOpenShop->Owner())));
  Step(40);
  EXPECT_TRUE(screen->popupSpin->IsShowing());
  Save("slot_shop");
  Click(ScreenCenter(RectOf(screen->btnRewardRuler->Owner())));  // under the veil: nothing
  Step(10);
  Esc();
  Step(30);
  EXPECT_FALSE(screen->popupSpin->IsShowing()) << "the back key closes the popup";
  Click(ScreenCenter(RectOf(screen->btnRewardRuler->Owner())));
  Step(40);
  Save("slot_paytable");
  // The scripted first spin shows its symbols on the pay line.
  for (const LineProperty* line : {&screen->lineProperty1, &screen->lineProperty2, &screen->lineProperty3})
    EXPECT_NE(line->SpinItem.spinName, SpinName::NONE);
}

}  // namespace
}  // namespace lb
