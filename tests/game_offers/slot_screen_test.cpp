/*
 * Plays the complete slot screen by pressing and releasing its spin button and running frames,
 * from the first tap to the credited win. The screen is built on an inactive canvas, given its
 * data and then opened with a chosen amount of energy. A win that opens a box waits for a claim,
 * so the helpers that run a spin also act as the player. Further tests cover auto-spin, the back
 * key and closing the screen in the middle of a spin, where the win must still be paid once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/data_node.h"
#include "engine/storage/json.h"
#include "engine/ui/canvas.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/wallet/shop_records.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/slot/slot_builder.h"
#include "tests/game_battle/goals/goals_fixture.h"

namespace {

std::shared_ptr<const SpinDataStatic> RealData() {
  std::string path = goals_test::DataFile(SpinDataStatic::kFile);
  std::ifstream in(path);
  // The inner parentheses make this a variable; without them it would declare a function.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::make_shared<const SpinDataStatic>(SpinDataStatic::Load(lb::DataNode(lb::JsonParse(text, path), path)));
}

// The screen as the effect-camera scene holds it, with the slot machine's
// data and a wallet; spins are driven through the button's press and release.
class SlotScreenTest : public goals_test::GoalsTest {
 protected:
  void SetUp() override {
    goals_test::GoalsTest::SetUp();
    lb::SceneObject::Create("EscapeControl")->AddComponent<EscapeControl>();
    canvas = lb::SceneObject::Create("SlotMachineCanvas");
    canvas->AddComponent<lb::Canvas>();
    // Stays inactive until Open, so the data and links below are set before the screen first runs.
    canvas->SetActive(false);
    slot = SlotBuilder::Build(*canvas);
    slot.manager->spinDataStatic = RealData();
    slot.manager->links.updateQuest = [this](QuestId, int) { ++spinsReported; };
    // Stands for whatever lies beneath the slot screen; its counter rises only if a back key gets
    // past the screen.
    screenEntryBelow = EscapeControl::Instance()->PushActionToStack([this] { ++backBelow; });
  }
  // Energy is added before the screen appears, and 90 frames, 1.5 s, let it settle before the
  // first press.
  SpinUIManager& Open(int energy) {
    if (energy) ShopRecords::ShopSpin().AddEnergy(BigNumber(energy));
    canvas->SetActive(true);
    engine.RunFrames(90);
    return *slot.screen;
  }
  void Tap() {
    slot.screen->EventPointerDown();
    // Three frames are 0.05 s, far below the hold time that starts auto-spin, so this counts as a
    // tap.
    engine.RunFrames(3);
    slot.screen->EventPointerUp();
  }
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60)); }
  // Runs the spin to its end; a box win waits for the player, who claims
  // it once it has opened.
  void StepClaiming() {
    PopupOpenBox* box = slot.popups.box;
    // Claims only a box that is shown and has finished opening; without the claim the spin would
    // never end.
    if (box->isEnable && box->activeBgClick) box->btnClaim->onClick.Invoke();
    engine.RunFrames(1);
  }
  // Returns at once when no spin is running, so run a frame after a tap before calling it. False
  // means the spin did not end in time, by default after 1200 frames.
  bool RunUntilIdle(int maxSeconds = 20) {
    for (int i = 0; i < maxSeconds * 60; ++i) {
      if (!slot.screen->isRunSpin) return true;
      StepClaiming();
    }
    return false;
  }
  int Energy() { return ShopRecords::ShopSpin().GetEnergyTotal().ToInt(); }

  lb::SceneObject* canvas = nullptr;
  SlotScreenRefs slot;
  Subscription screenEntryBelow;
  int spinsReported = 0;
  int backBelow = 0;
};

// First a single tap is followed to its end, then the button is held until auto-spin has used up
// the energy, wins included.
TEST_F(SlotScreenTest, ATapSpinsOnceAndAHoldSpinsUntilTheEnergyIsGone) {
  SpinUIManager& ui = Open(3);
  Tap();
  engine.RunFrames(1);
  EXPECT_TRUE(ui.isRunSpin);
  // The energy is taken when the spin starts, not when it pays.
  EXPECT_EQ(Energy(), 2);
  EXPECT_EQ(ui.btnSpinLabel->text, "STOP");
  EXPECT_FALSE(ui.btnBack->interactable);
  ASSERT_TRUE(RunUntilIdle());
  engine.RunFrames(2);
  EXPECT_EQ(ui.btnSpinLabel->text, "SPIN");
  EXPECT_TRUE(ui.btnBack->interactable);
  for (const LineProperty* line : {&ui.lineProperty1, &ui.lineProperty2, &ui.lineProperty3}) {
    EXPECT_FALSE(line->isRunLine);
  }
  // Every reel came to rest with its target on the pay line.
  const std::array<lb::Ref<lb::Image>, 4>* images[] = {&ui.imageLine1, &ui.imageLine2, &ui.imageLine3};
  const LineProperty* lines[] = {&ui.lineProperty1, &ui.lineProperty2, &ui.lineProperty3};
  // Gives the pictures time to come to rest before their exact positions are compared.
  Seconds(1);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ((*images[r])[2]->sprite, lines[r]->SpinItem.icon) << "reel " << r + 1;
    EXPECT_FLOAT_EQ((*images[r])[2]->Owner().GetComponent<lb::RectTransform>()->AnchoredPosition().y,
                    SpinUIManager::kPictureY[2]);
  }

  // Held for 0.6 s: auto-spin, spin after spin, until the energy is spent.
  int energyAfterTap = Energy();  // the first scripted spin may have paid energy
  ui.EventPointerDown();
  // The extra 0.1 s takes the press safely past the hold time.
  Seconds(SpinUIManager::kHoldForAuto + 0.1f);
  EXPECT_TRUE(ui.isScheduleSpinMultiTime);
  EXPECT_EQ(ui.txtToast->text, SpinUIManager::toastActive);
  ui.EventPointerUp();  // the release after the hold changes nothing
  EXPECT_TRUE(ui.isScheduleSpinMultiTime);
  // Both flags are needed, because between two automatic spins none is running although the next
  // is still planned. The limit is 120 s.
  for (int i = 0; i < 120 * 60 && (ui.isRunSpin || ui.isScheduleSpinMultiTime); ++i) StepClaiming();
  EXPECT_EQ(Energy(), 0);
  EXPECT_FALSE(ui.isScheduleSpinMultiTime);
  EXPECT_EQ(ui.btnSpinLabel->text, "SPIN");
  // Only a lower bound: energy won along the way pays for more spins. With 2 left after the tap,
  // at least 3 are reported.
  EXPECT_GE(spinsReported, 1 + energyAfterTap);
  EXPECT_EQ(spinsReported, StaticVariable::GetPlayerPref("spin_time_total"));
}

TEST_F(SlotScreenTest, APressDuringAutoSpinStopsAfterTheCurrentSpinWhichStillPays) {
  SpinUIManager& ui = Open(10);
  ui.EventPointerDown();
  Seconds(SpinUIManager::kHoldForAuto + 0.1f);
  ui.EventPointerUp();
  ASSERT_TRUE(ui.isRunSpin);
  // Taken before the stop, so it is the number of spins started so far; the saved count must still
  // equal it at the end.
  int spent = 10 - Energy();
  Tap();  // force-stop and auto-spin off
  EXPECT_FALSE(ui.isScheduleSpinMultiTime);
  ASSERT_TRUE(RunUntilIdle());
  Seconds(1);
  EXPECT_FALSE(ui.isRunSpin);
  EXPECT_EQ(StaticVariable::GetPlayerPref("spin_time_total"), spent) << "no further spin started";
}

// A tap with no energy leads to the shop instead of a spin, and leaves no count, report or hint
// behind.
TEST_F(SlotScreenTest, WithoutEnergyATapOpensTheEnergyShopAndSpendsNothing) {
  SpinUIManager& ui = Open(0);
  Tap();
  Seconds(1);
  EXPECT_FALSE(ui.isRunSpin);
  EXPECT_EQ(spinsReported, 0);
  EXPECT_FALSE(StaticVariable::HasPlayerPref("spin_time_total"));
  EXPECT_FALSE(ui.txtToast->Owner().ActiveSelf()) << "no hint without energy";
  EXPECT_TRUE(slot.popups.shop->Owner().ActiveSelf());
}

// The back key is refused while the reels run, but closing the canvas cannot be refused, so the
// pending win is paid at that moment.
TEST_F(SlotScreenTest, TheBackKeyWaitsForARunningSpinAndLeavingMidSpinStillPays) {
  SpinUIManager& ui = Open(2);
  Tap();
  engine.RunFrames(1);
  ASSERT_TRUE(ui.isRunSpin);
  EscapeControl::Instance()->HandleBack();
  EXPECT_EQ(backBelow, 0) << "refused, and kept for later";
  ASSERT_TRUE(RunUntilIdle());
  // The first scripted spin always pays something; what it paid is credited.
  SpinName paid = ui.spinStaticItem.spinName;
  EXPECT_NE(paid, SpinName::NONE);

  // A spin cut off by the screen closing is credited once, on the way out.
  int spins = StaticVariable::GetPlayerPref("spin_time_total");
  Tap();
  engine.RunFrames(1);
  ASSERT_TRUE(ui.isRunSpin);
  // The balances are noted after the spin has started, so its energy cost is already taken and
  // cannot hide an energy win.
  BigNumber goldBefore = wallet->gold;
  int gemsBefore = wallet->GetGem();
  int energyBefore = Energy();
  BigNumber crystalBefore = wallet->GetCrystal();
  // The checks follow without a frame in between: the payment must happen while the screen closes.
  canvas->SetActive(false);
  EXPECT_FALSE(ui.isRunSpin);
  EXPECT_EQ(StaticVariable::GetPlayerPref("spin_time_total"), spins + 1);
  bool credited = wallet->gold > goldBefore || wallet->GetGem() > gemsBefore || Energy() > energyBefore ||
                  wallet->GetCrystal() > crystalBefore;
  SpinName second = ui.spinStaticItem.spinName;
  // Booster and item wins give boxes rather than one of the four balances, so for them no change
  // is expected.
  bool pays = second != SpinName::NONE && second != SpinName::BOSSTER && second != SpinName::ITEM;
  EXPECT_EQ(credited, pays) << kSpinNameNames.Name(second);
  engine.RunFrames(60);
  canvas->SetActive(true);
  engine.RunFrames(60);
  EXPECT_FALSE(ui.isRunSpin) << "nothing resumes or pays twice";
}

// A box that never got to open must still hand over its booster when the screen closes.
TEST_F(SlotScreenTest, ABoxWinCutOffBeforeItOpensIsStillGranted) {
  ArtifactStruct artifacts;
  FormulaSources::Install().artifactRuntimeData = [&artifacts]() -> const ArtifactStruct& { return artifacts; };
  const char* catalogue = R"({"listMerchant": [
    {"icon": "i", "itemName": "Gold bag", "merchantItem": "GOLD_BAG", "stageUnlock": 0, "usedTime": 300, "buyMethod": []},
    {"icon": "i", "itemName": "Auto tap", "merchantItem": "AUTO_TAP", "stageUnlock": 0, "usedTime": 120, "buyMethod": []},
    {"icon": "i", "itemName": "Speed", "merchantItem": "SPEED_UP", "stageUnlock": 0, "usedTime": 60, "buyMethod": []}]})";
  lb::SceneObject* o = lb::SceneObject::Create("Merchant");
  // Inactive until the catalogue is assigned, so the merchant starts with its boosters known.
  o->SetActive(false);
  auto* merchant = o->AddComponent<MerchantManager>();
  merchant->merchantStaticData = std::make_shared<const MerchantStaticDatas>(
      MerchantStaticDatas::Load(lb::DataNode(lb::JsonParse(catalogue, "m.json"), "m.json")));
  o->SetActive(true);
  SpinUIManager& ui = Open(1);
  Tap();
  engine.RunFrames(1);
  ASSERT_TRUE(ui.isRunSpin);
  // Replaces the result of the running spin with three boosters, so the test does not depend on
  // which outcome was prepared.
  ui.spinStaticItem = {SpinName::BOSSTER, 3, BigNumber(1)};
  canvas->SetActive(false);
  EXPECT_EQ(merchant->boosters.size(), 1u) << "one booster runs";
}

}  // namespace
