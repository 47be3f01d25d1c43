// The shortcut bar in the real window: a player the tutorial has given the
// three shortcuts sees them under the top bar, and a mouse opens the
// merchant's booster popups, the free chest's answer and the slot machine.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_points.h"
#include "game/core/game_manager.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/wallet/shop_records.h"
#include "game/goals/shortcuts/shotcut_builder.h"
#include "game/offers/merchant/merchant_popups.h"
#include "game/offers/slot/spin_ui_manager.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

// Grants the three shortcuts through saved prefs, presses the bar's buttons with the mouse and
// checks the outcome twice over, in the state of the components and in the pixels of saved shots.
// The rectangle sampled in a shot and the point clicked both come from the same button lookup. The
// test is one sequence on shared state: the energy added during set-up lights the spin's dot and
// is spent before the chest is offered, and each popup is closed before the next press.
class ShortcutsScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_shortcuts_screen", "shortcuts-screen-test", [] {
      for (const char* k : {StaticVariable::SHOTCUT_GOLDBAG, StaticVariable::SHOTCUT_AUTOTAP,
                            StaticVariable::SHOTCUT_SPIN})
        StaticVariable::SavePlayerPref(k, 1);
      ShopRecords::ShopSpin().AddEnergy(BigNumber(2));  // the spin's dot
    });
    WaitForFirstWave();
    Step(150);  // the loader leaves and the canvases come on
  }
  // The enum's value is the index into `shotcuts`, so that list has to keep the enum's order.
  SceneObject& Button(Shotcut s) { return *ShotcutManager::Instance()->shotcuts[static_cast<int>(s)]; }
  Rect Face(Shotcut s) { return ScreenRect(RectOf(Button(s))); }
  void ClickButton(Shotcut s) {
    Click(ScreenOf(Button(s)));
    // Callers look for the opened popup straight after this returns, so the frames it needs are
    // stepped here.
    Step(40);
  }
};

TEST_F(ShortcutsScreenTest, TheBarShowsItsButtonsAndEachOpensItsFeature) {
  ShotcutManager& bar = ShotcutManager::Instance().Get();
  for (Shotcut s : {Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN}) ASSERT_TRUE(bar.IsShown(s));
  {
    Shot shot(Save("shortcuts_bar"));
    ASSERT_TRUE(shot.s);
    for (Shotcut s : {Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN}) {
      Rect face = Face(s);
      // A face of 100 by 100 reference pixels gives 50 * 50 = 2500 samples, so more than 312 must
      // be near the badge colour; the picture may cover the rest.
      EXPECT_GT(CountNear(shot, face, Palette::Booster::BadgeFace, 30), Samples(face) / 8)
          << "the badge face of button " << static_cast<int>(s);
      EXPECT_GT(ColourCount(shot, face), 3) << "a picture on the face of button " << static_cast<int>(s);
    }
    // The dot is found as the button's first child, so a child placed ahead of it would move the
    // sampled region.
    Rect dot = AroundPivot(*Button(Shotcut::SPIN).Child(0), {20, 20});
    EXPECT_GT(CountNear(shot, dot, Palette::RedDot, 50), Samples(dot) / 6) << "energy held: the spin's red dot";
  }

  for (auto [s, item] : {std::pair{Shotcut::GOLD_BAGS, MerchantItem::GOLD_BAG},
                         std::pair{Shotcut::AUTO_TAP, MerchantItem::AUTO_TAP}}) {
    SCOPED_TRACE(static_cast<int>(s));
    ClickButton(s);
    auto* buy = app->GetEngine().Scenes().FindComponent<MerchantPopupController>();
    ASSERT_TRUE(buy && buy->Owner().ActiveInHierarchy()) << "the merchant's buy popup";
    // Both buttons open the same controller type, so only the item tells which one was pressed.
    EXPECT_EQ(buy->merchantItem, item);
    Save(s == Shotcut::GOLD_BAGS ? "shortcuts_goldbag_popup" : "shortcuts_autotap_popup");
    // Left open, this popup would satisfy the next round's active check even if that click did
    // nothing.
    buy->TurnoffPopup();
    Step(40);
  }

  // The free chest, offered: the spin, its energy spent and its dot gone,
  // gives way; its press asks for a video before any chest.
  ShopRecords::ShopSpin().SubEnergy(ShopRecords::ShopSpin().GetEnergyTotal());
  bar.ShowRedNotificationChest();
  Step(2);
  ASSERT_TRUE(bar.IsShown(Shotcut::CHEST));
  ClickButton(Shotcut::CHEST);
  Step(30);
  auto* confirm = app->GetEngine().Scenes().FindComponent<PopupConfirmBuyShop>();
  ASSERT_TRUE(confirm && confirm->Owner().ActiveInHierarchy());
  EXPECT_EQ(confirm->tmpTitle->text, "Buy Chest");
  {
    Shot shot(Save("shortcuts_chest_confirm"));
    ASSERT_TRUE(shot.s);
    Rect text = AroundPivot(confirm->tmpDescription->Owner(), {120, 120});
    EXPECT_GT(ColourCount(shot, text), 2) << "the question is written out";
  }
  confirm->TurnoffPopup();
  Step(40);
  bar.HiddenRedNotificationChest();
  Step(40);
  ASSERT_TRUE(bar.IsShown(Shotcut::SPIN)) << "back in its place";

  // The energy is zero by now: opening the machine is expected to work without any.
  ClickButton(Shotcut::SPIN);
  ASSERT_TRUE(StepUntil([this] { return app->GetEngine().Scenes().FindComponent<SpinUIManager>() != nullptr; }, 120));
  // The wait above ends once the component exists, so further frames pass before the reels are
  // sampled.
  Step(90);
  Shot machine(Save("shortcuts_slot_machine"));
  ASSERT_TRUE(machine.s);
  SpinUIManager* screen = app->GetEngine().Scenes().FindComponent<SpinUIManager>();
  Rect reels = ScreenRect(*screen->rectLines[0]->Owner().Parent()->GetComponent<RectTransform>());
  EXPECT_GT(CountNear(machine, reels, Palette::Slot::ReelFace, 40), Samples(reels) / 8) << "the slot machine's reels";
}

}  // namespace
}  // namespace lb
