// The starter pack in the real window: a run past stage 100 is offered the
// pack at start; closed, it opens again from the side panel's shortcut, its
// amounts and prices readable in the shot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/ui_points.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/widgets/scroll_function_panel.h"
#include "game/store/starter/starter_pack_checker.h"
#include "game/store/starter/starter_pack_popup.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

class StarterPackScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_starter_screen", "starter-screen-test", [] {
      // Past the tutorial's first showing of the side panel, at stage 120.
      StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_DAILY, 1);
      SaveStage(120);
    });
    WaitForFirstWave();
  }
  // Looked up again on each call, so no pointer is kept from one step to the next; the result may
  // be null.
  StarterPackPopup* Popup() { return app->GetEngine().Scenes().Active()->FindComponent<StarterPackPopup>(true); }
  // A missing popup counts as closed, which lets StepUntil poll this from the first step on.
  bool Open() {
    StarterPackPopup* p = Popup();
    return p && p->IsOpen();
  }
  static Rect Of(const Ref<Text>& t) { return ScreenRectOf(t->Owner()); }
  // Every amount, the struck price and the price on the buy button show.
  void ExpectReadable(const std::string& shotName) {
    // Dereferenced unchecked: the popup must be open, which the test asserts before both of its
    // calls.
    StarterPackPopup& p = *Popup();
    Shot shot(Save(shotName));
    ASSERT_TRUE(shot.s);
    for (const Ref<Text>* label : {&p.tmeshAutoTap, &p.tmeshGoldBags, &p.tmeshGems, &p.tmeshEnergy, &p.tmeshSpeed}) {
      // Only the leading X is fixed and the amounts themselves are left free; the pixel count then
      // shows that the label is drawn and not merely set.
      EXPECT_EQ((*label)->text[0], 'X');
      EXPECT_GT(CountNear(shot, Of(*label), Palette::Text, 60), 12) << (*label)->text << " is written";
    }
    Rect buy = ScreenRect(RectOf(p.btnBuy->Owner()));
    EXPECT_GT(CountNear(shot, buy, Palette::Primary, 50), Samples(buy) / 3) << "the green buy button";
    EXPECT_GT(CountNear(shot, Of(p.tmeshCostReal), Palette::Text, 60), 12) << p.tmeshCostReal->text;
    EXPECT_GT(CountNear(shot, Of(p.tmeshCostVitual), Palette::DisabledText, 60), 12) << p.tmeshCostVitual->text;
    // The same rectangle is counted twice: the colour of the letters above, and here the colour of
    // the line across them, which needs fewer pixels, over 8 against over 12.
    EXPECT_GT(CountNear(shot, Of(p.tmeshCostVitual), Palette::Warning, 60), 8) << "struck through";
  }
};

TEST_F(StarterPackScreenTest, OfferedAtStartThenOpenedFromTheSidePanel) {
  ASSERT_TRUE(StepUntil([this] { return Open(); }, 15 * 60)) << "offered at start past stage 100";
  Step(60);
  ExpectReadable("starter_at_start");
  EXPECT_EQ(Popup()->tmeshCostReal->text, "2.99USD");
  // Twice the real price: 2 * 2.99 = 5.98.
  EXPECT_EQ(Popup()->tmeshCostVitual->text, "5.98USD");
  ClickObject(Popup()->btnClose->Owner());
  Step(60);
  ASSERT_FALSE(Open());
  // Closing must also leave the checker's flag cleared, not just hide the popup.
  EXPECT_FALSE(StarterPackChecker::Instance()->isShowStarterPack);

  ScrollFunctionPanel* panel = app->GetEngine().Scenes().FindComponent<ScrollFunctionPanel>();
  ASSERT_NE(panel, nullptr);
  // The side panel is expanded first; the icon is measured and clicked only after 40 steps, when
  // it should have its grown size.
  ClickObject(panel->btnScroll1->Owner());
  Step(40);
  SceneObject& starter = panel->imageStarterPack->Owner();
  {
    Shot expanded(Save("side_panel_expanded"));
    ASSERT_TRUE(expanded.s);
    Rect icon = ScreenRect(RectOf(starter));
    EXPECT_GT(icon.w, 60) << "the shortcut has grown";
    // More than three colours in the rectangle tells a drawn picture from a flat plate.
    EXPECT_GT(ColourCount(expanded, icon), 3) << "the starter-pack icon shows";
  }
  ClickObject(starter);
  Step(60);
  ASSERT_TRUE(Open()) << "the shortcut opens the offer";
  ExpectReadable("starter_from_side_panel");
}

}  // namespace
}  // namespace lb
