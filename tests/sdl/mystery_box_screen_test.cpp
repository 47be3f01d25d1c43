// A mystery box in the real window: a plane brings it past stage 20, a
// scripted mouse taps it on its way down and its offer popup opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "game/battle/plane/box_control.h"
#include "game/battle/plane/first_aid_kit_manager.h"
#include "game/battle/plane/first_aid_kit_popup.h"
#include "game/battle/plane/fly_control.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/offers/mystery/mystery_manager.h"
#include "game/offers/mystery/mystery_popup.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

// Both tests boot the main scene, ask a manager for a box, wait for an active one and click it
// where its world position falls on screen. Each takes one shot while the box falls and another
// once the popup has opened, and checks them by colour or by the difference between the two. The
// box pointer is kept across the click, so its pick state can be read afterwards.
class MysteryBoxScreenTest : public MainSceneWindowTest {
 protected:
  // Null until a box is active in the hierarchy, so a test can poll it while frames run; inactive
  // boxes are passed over.
  BoxControl* LiveBox() {
    for (BoxControl* b : app->GetEngine().Scenes().Active()->FindComponents<BoxControl>())
      if (b->Owner().ActiveInHierarchy()) return b;
    return nullptr;
  }
  // For things in the battle world only: popup parts are projected through uiCam instead.
  Vec2 OnScreen(Vec2 world) const { return GameManager::Instance()->mainCam->WorldToScreen(world); }
};

TEST_F(MysteryBoxScreenTest, AScriptedTapOnAFallingBoxOpensItsOffer) {
  // A player who has been past stage 20.
  OpenMainScene("lb_mystery_box_screen", "mystery-box-screen-test",
                [] { StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 25); });
  // OpenMainScene only loads the boot scene, so the managers used below can't be relied on until
  // this wait ends.
  ASSERT_TRUE(StepUntil([] { return StaticVariable::isSceneAvailble() && HeroManager::Instance(); }, 900));
  Step(150);
  ASSERT_TRUE(MysteryManager::Instance());
  MysteryManager::Instance()->ForceApperFlyBox();
  ASSERT_TRUE(StepUntil([this] { return LiveBox() != nullptr; }, 400)) << "the plane drops its box";
  Step(70);  // under its parachute, on its way down
  BoxControl* box = LiveBox();
  ASSERT_NE(box, nullptr);
  // Measured after the last Step before the click. The box is moving, so a Step added in between
  // would leave this point behind it.
  const Vec2 at = OnScreen(box->Owner().Position());
  const Vec2 chute = OnScreen(box->Owner().Position() + Vec2{0, 0.72f});
  Shot before(Save("mystery_box_falling"));
  // Around takes half sizes: 30 and 24 give a 60 by 48 area centred on the box.
  EXPECT_GT(CountNear(before, Around(at, 30, 24), Palette::Plane::Crate, 70), 20) << "the purple crate";
  EXPECT_GT(CountNear(before, Around(chute, 60, 20), Palette::Plane::Chute, 70), 20) << "its parachute";

  Click(at);
  MysteryPopup* popup = BackgroundPopup::Instance()->GetPopup<MysteryPopup>(PopupType::MYSTERY_POPUP);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(StepUntil([popup] { return popup->IsOpen(); }, 30)) << "the tap opened the offer";
  EXPECT_EQ(box->isPick, 2);
  Step(60);  // the open animation
  Shot open(Save("mystery_box_popup"));
  EXPECT_EQ(popup->mysteryItemSO.mysteryBoxReward, MysteryBoxReward::NORMAL_GOLD) << "the first box ever";
  const Vec2 icon = GameManager::Instance()->uiCam->WorldToScreen(popup->mysteryIcon->Owner().Position());
  EXPECT_GT(CountNear(open, Around(icon, 50, 50), Palette::Gold, 80), 40) << "the gold icon";
  lb::SceneObject* claim = popup->btns[MysteryPopup::FREE_BTN].TryGet();
  ASSERT_TRUE(claim && claim->ActiveInHierarchy());
  const Vec2 button = GameManager::Instance()->uiCam->WorldToScreen(claim->Position());
  // Compares the same 300 by 80 area in both shots, so it needs the shot taken before the popup
  // opened.
  EXPECT_GT(RegionDifference(before, open, Around(button, 150, 40)), 200) << "the claim button drawn";

  Click(button);
  // Reads the box after it has gone, which relies on it being deactivated and not destroyed.
  ASSERT_TRUE(StepUntil([box] { return !box->Owner().ActiveInHierarchy(); }, 240)) << "claimed, it opens and goes";
  EXPECT_LE(MysteryManager::Instance()->counter, 0);
}

TEST_F(MysteryBoxScreenTest, AFirstAidBoxOffersItsKitAndAGemButtonThatShowsItCannotBePaid) {
  // The folder name is shared with the test above, but the data folder is emptied before each
  // opening, so the stage saved there doesn't carry over.
  OpenMainScene("lb_mystery_box_screen", "mystery-box-screen-test");
  ASSERT_TRUE(StepUntil([] { return StaticVariable::isSceneAvailble() && HeroManager::Instance(); }, 900));
  Step(150);
  ASSERT_TRUE(FirstAidKitManager::Instance());
  FirstAidKitManager::Instance()->ShowFirstAidKit();
  ASSERT_TRUE(StepUntil([this] { return LiveBox() != nullptr; }, 400));
  Step(70);
  BoxControl* box = LiveBox();
  ASSERT_NE(box, nullptr);
  const Vec2 at = OnScreen(box->Owner().Position());
  Shot before(Save("first_aid_box_falling"));
  EXPECT_GT(CountNear(before, Around(at, 30, 24), Palette::Booster::Kit, 70), 20) << "the white kit";

  Click(at);
  FirstAidKitPopup* popup = BackgroundPopup::Instance()->GetPopup<FirstAidKitPopup>(PopupType::FIRST_AID_KIT_POPUP);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(StepUntil([popup] { return popup->IsOpen(); }, 30));
  Step(60);
  Shot open(Save("first_aid_box_popup"));
  EXPECT_EQ(popup->buyFace->sprite, UiKit::ButtonSprite(UiKit::Look::Disabled)) << "no gems in a new game";
  const Vec2 buy = GameManager::Instance()->uiCam->WorldToScreen(popup->buyBtn->Position());
  // The disabled face doesn't swallow the press: the click must still get through for the note to
  // appear.
  Click(buy);
  // A fixed wait, as a popup that should stay open gives no change to wait for.
  Step(30);
  EXPECT_TRUE(popup->IsOpen()) << "refused: the popup stays";
  EXPECT_EQ(popup->noteText->text, "Not enough gems");
  EXPECT_EQ(box->isPick, 2);
}

}  // namespace
}  // namespace lb
