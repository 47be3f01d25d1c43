// The shortcut bar in the main scene: what its four buttons open, played by
// presses as a player would make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/analytics.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/core/game_manager.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/wallet/shop_records.h"
#include "game/goals/shortcuts/shotcut_builder.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/merchant/merchant_popups.h"
#include "game/offers/slot/spin_ui_manager.h"
#include "game/store/free_chest.h"
#include "game/store/shop_manager.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "tests/support/game_harness.h"

namespace {

using SV = StaticVariable;

// Walks from the object up to the root and puts each parent's name in front, so a button "A" under
// "TopBar" under "Canvas" gives "Canvas/TopBar/A", the form of path that the driver's Press takes.
std::string PathOf(const lb::SceneObject& o) {
  std::string path = o.Name();
  for (const lb::SceneObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// The enum's value is used as the index into kButtonNames, so the order of the names must follow
// the order of Shotcut.
std::string ButtonPath(Shotcut s) {
  return std::string("Canvas/TopBar/ShotcutManager/") + ShotcutBuilder::kButtonNames[static_cast<int>(s)];
}

class ShotcutSceneTest : public game_test::GameTest {
 protected:
  // The main scene of a player the tutorial has given the three shortcuts.
  void Boot() {
    driver = game_test::StartGame(dir);
    // Saved after StartGame and before Boot, so the flags are already set when the scene starts.
    // Each of the two boosters has a second, tutorial flag; the spin has one flag only.
    for (const char* k : {SV::SHOTCUT_GOLDBAG, SV::SHOTCUT_GOLDBAG_TUTORIAL, SV::SHOTCUT_AUTOTAP,
                          SV::SHOTCUT_AUTOTAP_TUTORIAL, SV::SHOTCUT_SPIN})
      SV::SavePlayerPref(k, 1);
    driver->Boot(GameScenes::kBoot);
    ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble() && ShotcutManager::Instance(); }, 900));
    driver->StepSeconds(3);  // the loader leaves, the bar has started
  }
  ShotcutManager& Bar() { return ShotcutManager::Instance().Get(); }
  // Looks the popup up on each call and dereferences the result unchecked, so a test calls it only
  // once the popup exists, after a press on a booster button.
  MerchantPopupController& BuyPopup() { return *driver->FindComponent<MerchantPopupController>(); }
  bool Open(const PopupUIComponent& p) { return p.Owner().ActiveInHierarchy(); }
  // Presses by the object's path instead of calling the component's handler, so the press takes
  // the same route through the driver as one written with a literal path.
  void Press(const lb::Component& c) { driver->Press(PathOf(c.Owner())); }
  // An event of that name with a text parameter of that value was sent.
  bool Sent(const char* event, const std::string& value) {
    // Parameters hold a variant: get_if gives null for one that is not text, and the test of v
    // comes first so that such a parameter is passed over and not dereferenced.
    for (const auto& e : driver->GetEngine().Service<lb::Analytics>().EventsNamed(event))
      for (const auto& p : e.params)
        if (const auto* v = std::get_if<std::string>(&p.value); v && *v == value) return true;
    return false;
  }
};

TEST_F(ShotcutSceneTest, TheBarHangsUnderTheTopBarAndTheTutorialPointsAtItsBoosters) {
  Boot();
  TopUIControl& top = TopUIControl::Instance().Get();
  ASSERT_TRUE(top.shotcutManager);
  // Compares addresses: the object linked from the top bar must carry the very component that
  // Instance() returns, not a second bar.
  EXPECT_EQ(top.shotcutManager->GetComponent<ShotcutManager>(), &Bar());
  EXPECT_EQ(SV::Instance()->btnShotcutGoldbag.TryGet(), &driver->Get(ButtonPath(Shotcut::GOLD_BAGS)));
  EXPECT_EQ(SV::Instance()->btnShotcutAutoTap.TryGet(), &driver->Get(ButtonPath(Shotcut::AUTO_TAP)));
  for (Shotcut s : {Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN})
    EXPECT_TRUE(Bar().IsShown(s)) << static_cast<int>(s);

  // The shop's common-chest row hands its wait over and drives the dot.
  ShopLinks& shop = ShopManager::Instance()->links;
  // No step is taken between the call and the check, so the countdown has had no time to fall
  // below 30.
  shop.chestShortcutTimer(30);
  EXPECT_EQ(Bar().cdInSecond, 30);
  shop.chestShortcutDot(true);
  EXPECT_TRUE(Bar().DotFlag(Shotcut::CHEST));
  // Clearing the dot takes the whole chest button away, while a booster's button stays and can be
  // pressed again after its dot has gone.
  shop.chestShortcutDot(false);
  EXPECT_FALSE(Bar().IsShown(Shotcut::CHEST));
}

TEST_F(ShotcutSceneTest, TheBoosterButtonsOpenTheTutorialsGiftThenTheSale) {
  Boot();
  struct Case {
    Shotcut shotcut;
    MerchantItem item;
  };
  // Both boosters run through the same popup in one scene, so each pass has to leave it closed for
  // the next.
  for (Case c : {Case{Shotcut::GOLD_BAGS, MerchantItem::GOLD_BAG}, Case{Shotcut::AUTO_TAP, MerchantItem::AUTO_TAP}}) {
    SCOPED_TRACE(static_cast<int>(c.item));
    driver->Press(ButtonPath(c.shotcut));
    driver->StepSeconds(1);  // the popup opens
    MerchantPopupController& buy = BuyPopup();
    ASSERT_TRUE(Open(buy));
    EXPECT_EQ(buy.merchantItem, c.item);
    EXPECT_TRUE(buy.isOpenForShotcut);
    ASSERT_TRUE(buy.btnFree->Owner().ActiveInHierarchy()) << "the gift's free button";
    // This press closes the popup and starts the booster, with no second confirmation; the checks
    // after the one-second wait rely on both.
    Press(*buy.btnFree);
    driver->StepSeconds(1);
    EXPECT_FALSE(Open(buy));
    EXPECT_TRUE(MerchantManager::Instance()->CheckBoosterRunning(c.item)) << "the gift runs";
    EXPECT_FALSE(Bar().DotFlag(c.shotcut)) << "taken from the shortcut, its dot goes";
    // Each booster has its own polling coroutine on the bar, so the handle to look at depends on
    // the item.
    EXPECT_TRUE(c.item == MerchantItem::AUTO_TAP ? Bar().corAnimAutoTap : Bar().corAnimGoldBags)
        << "the booster's start polls for the next offer";

    // The gift was used up by the first press, so the same button now opens the popup without its
    // free button.
    driver->Press(ButtonPath(c.shotcut));
    driver->Step(2);
    ASSERT_TRUE(Open(buy));
    EXPECT_FALSE(buy.btnFree->Owner().ActiveInHierarchy()) << "the second press is the sale";
    // Nothing is bought here. The popup is turned off and given a second to close, so that the
    // next booster's press starts from a closed popup.
    buy.TurnoffPopup();
    driver->StepSeconds(1);
  }
}

TEST_F(ShotcutSceneTest, TheSpinButtonOpensTheSlotMachine) {
  Boot();
  driver->Press(ButtonPath(Shotcut::SPIN));
  // The state is checked straight after the press, while the slot machine itself may take up to
  // 120 more steps to appear.
  EXPECT_EQ(GameManager::Instance()->state, GameState::EFFECT_UI);
  EXPECT_TRUE(driver->StepUntil([this] { return driver->FindComponent<SpinUIManager>() != nullptr; }, 120));
  EXPECT_TRUE(Sent("i_buttonPressed", "shotcut_spin"));
}

TEST_F(ShotcutSceneTest, TheChestButtonRefusesWithoutTheChestOpeningAndOtherwiseTradesAVideoForAChest) {
  Boot();
  // The chest button shows only while its notification is up, so it is raised by hand before the
  // press.
  Bar().ShowRedNotificationChest();
  ASSERT_TRUE(Bar().IsShown(Shotcut::CHEST));

  // links.openChest has not been set at this point, which is the case the refusal is for.
  driver->Press(ButtonPath(Shotcut::CHEST));
  driver->Step(2);
  auto* oops = driver->FindComponent<OopsPopup>();
  ASSERT_TRUE(oops && Open(*oops)) << "unbound, it says so before any video";
  EXPECT_EQ(oops->txtOosp->text, ShotcutManager::kNoChestOpening);
  oops->TurnoffPopup();
  driver->StepSeconds(1);
  // The refusal must not use up one of the day's videos.
  EXPECT_EQ(FreeChest::VideosToday(), 0);

  std::vector<ChestId> opened;
  Bar().links.openChest = [&opened](ChestId id) { opened.push_back(id); };
  driver->Press(ButtonPath(Shotcut::CHEST));
  driver->Step(2);
  auto* confirm = driver->FindComponent<PopupConfirmBuyShop>();
  ASSERT_TRUE(confirm && Open(*confirm));
  EXPECT_EQ(confirm->tmpTitle->text, "Buy Chest");
  EXPECT_EQ(confirm->tmpDescription->text, "Watch a video to get a free chest?");
  EXPECT_EQ(confirm->tmpClick->text, "OK");
  Press(*confirm->btnConfirm);
  // Waits for the callback instead of a fixed time, since the chest opens only when the video has
  // ended.
  ASSERT_TRUE(driver->StepUntil([&opened] { return !opened.empty(); }, 900)) << "the video ends, the chest opens";
  // Comparing the whole list also proves that the chest was opened exactly once.
  EXPECT_EQ(opened, std::vector<ChestId>{ChestId::CHEST_COMMON});
  EXPECT_EQ(FreeChest::VideosToday(), 1);
  // The clock has moved on a little since the video ended.
  EXPECT_GT(FreeChest::SecondsToWait(), 14 * 60);
  EXPECT_FALSE(Bar().IsShown(Shotcut::CHEST)) << "hidden for the wait";
  // The bar's own countdown must have taken over the wait that FreeChest reports.
  EXPECT_GT(Bar().cdInSecond, 14 * 60);
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total.ToInt(), 0)
      << "opened at once, never owned";
  EXPECT_TRUE(Sent("i_videoAds", ShotcutManager::kChestPlacement));
  EXPECT_TRUE(Sent("i_buttonPressed", "shotcut_chest"));
}

}  // namespace
