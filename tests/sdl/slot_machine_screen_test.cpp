// The slot machine in the real window: opened on the effect-camera scene
// with a few energies, a press on the spin button spends one and the reels
// are seen moving between two shots, then stopping and paying. Opened the
// way a player does, from the shop's Spin page, a hold on the play control
// spins on by itself until pressed again.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/ui_points.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/wallet/shop_records.h"
#include "game/offers/slot/popup_spin.h"
#include "game/offers/slot/slot_popups.h"
#include "game/offers/slot/spin_ui_manager.h"
#include "game/store/shop/shop_tab.h"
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
    WaitForFirstWave();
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

// A run past the machine's stage (below the starter pack's, so no offer
// covers the shop) with energy to spend.
class SlotFromShopScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_slot_shop_screen", "slot-shop-screen-test", [] {
      StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_SHOP, 1);
      SaveStage(60);
    });
    WaitForFirstWave();
    Step(150);
    ShopRecords::ShopSpin().AddEnergy(BigNumber(6));
  }
  // The left button held down over `frames` frames, then let go.
  void Hold(Vec2 screen, int frames) {
    Vec2 w = Input::Get().ReferenceToWindow(screen);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(w.x);
    e.button.y = static_cast<int>(w.y);
    app->InjectEvent(e);
    Step(frames);
    e.type = SDL_MOUSEBUTTONUP;
    app->InjectEvent(e);
    Step(1);
  }
  int Spins() { return StaticVariable::GetPlayerPref("spin_time_total"); }
  // A box won along the way is claimed as a player would, by its button.
  void ClaimBox(SpinUIManager& screen) {
    PopupSpin* host = screen.popupSpin.TryGet();
    auto* box = host && host->IsShowing() ? dynamic_cast<PopupOpenBox*>(host->basePopup.TryGet()) : nullptr;
    if (box && box->isEnable && box->activeBgClick && box->btnClaim->Owner().ActiveInHierarchy())
      Click(ScreenCenter(RectOf(box->btnClaim->Owner())));
  }
};

TEST_F(SlotFromShopScreenTest, OpenedFromTheShopsSpinPageAndHeldForAutoSpin) {
  Click({TabsBuilder::kButtonWidth * 4.5f, 1830});  // the menu bar's shop button
  Step(40);
  ShopUITabControll* tab = app->GetEngine().Scenes().Active()->FindComponent<ShopUITabControll>(true);
  ASSERT_TRUE(tab && tab->Owner().ActiveInHierarchy()) << "the shop's panel";
  ClickObject(tab->togglePack->Owner());  // away and back: the Spin page by its own switch
  Step(30);
  ClickObject(tab->toggleSpin->Owner());
  Step(30);
  ASSERT_EQ(tab->tabShopOpened, TabShop::SPIN);
  {
    Shot page(Save("shop_spin_page"));
    ASSERT_TRUE(page.s);
    Rect play = ScreenRect(RectOf(*tab->buttonPlay));
    EXPECT_GT(CountNear(page, play, Palette::Secondary, 50), Samples(play) / 4) << "the machine's button, unlocked";
  }
  ClickObject(*tab->buttonPlay);
  ASSERT_TRUE(StepUntil([] { return Engine::Current().Scenes().FindComponent<SpinUIManager>() != nullptr; }, 180))
      << "the shop's button opens the machine";
  SpinUIManager* screen = Engine::Current().Scenes().FindComponent<SpinUIManager>();
  Step(90);  // the reels drop in
  Save("slot_from_shop");

  const int before = Spins();
  Hold(ScreenCenter(RectOf(*screen->spinPlay)), static_cast<int>((SpinUIManager::kHoldForAuto + 0.2f) * 60));
  EXPECT_TRUE(screen->isScheduleSpinMultiTime) << "a hold turns auto-spin on";
  EXPECT_TRUE(screen->isRunSpin);
  Step(20);
  std::string a = Save("slot_auto_a");
  Step(4);
  std::string b = Save("slot_auto_b");
  Rect reels = ScreenRect(*screen->rectLines[0]->Owner().Parent()->GetComponent<RectTransform>());
  {
    Shot first(a), second(b);
    ASSERT_TRUE(first.s && second.s);
    EXPECT_GT(RegionDifference(first, second, reels), Samples(reels) / 20) << "the reels move between the shots";
    Rect toast = ScreenRect(RectOf(screen->txtToast->Owner()));
    EXPECT_GT(CountNear(second, toast, Palette::PaleGold, 60), 12) << screen->txtToast->text;
  }
  EXPECT_EQ(screen->txtToast->text, SpinUIManager::toastActive);
  // The next spin starts with no press.
  for (int i = 0; i < 30 * 60 && Spins() < before + 2; ++i) {
    ClaimBox(*screen);
    Step(1);
  }
  ASSERT_GE(Spins(), before + 2) << "spins on by itself";
  Click(ScreenCenter(RectOf(*screen->spinPlay)));
  EXPECT_FALSE(screen->isScheduleSpinMultiTime) << "a press turns it off";
  ASSERT_TRUE(StepUntil([screen] { return !screen->isRunSpin; }, 900)) << "the current spin ends and pays";
  const int spun = Spins();
  Step(120);
  EXPECT_EQ(Spins(), spun) << "no spin after the stop";
  Save("slot_auto_stopped");
}

}  // namespace
}  // namespace lb
