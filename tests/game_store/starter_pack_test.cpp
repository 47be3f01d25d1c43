/*
 * Runs the whole game headless and checks when the starter pack is offered, what buying it grants
 * and when the flag isShowStarterPack is up. The tests go through Start, which replaces the
 * driver, stores a level plus any seeded preferences, boots and samples the flag. After that a
 * test steps the driver, presses buttons by scene path and reads popups, wallet and preferences. A
 * second Start in one test reuses the same `dir`, so it plays the part of the same player's next
 * session.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/purchases.h"
#include "game/battle/level/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/offline/offline_reward_checker.h"
#include "game/offers/offline/offline_reward_popup.h"
#include "game/store/rewards/reward_popup_ui.h"
#include "game/store/shop/shop_tab.h"
#include "game/store/starter/starter_pack_checker.h"
#include "game/store/starter/starter_pack_popup.h"
#include "tests/support/game_harness.h"

namespace {

constexpr const char* kPopup = "Canvas/PopupCanvas/StarterPackPopup";
constexpr const char* kBuy = "Canvas/PopupCanvas/StarterPackPopup/ComonPopup/Main/ButtonBuy";
constexpr const char* kClose = "Canvas/PopupCanvas/StarterPackPopup/ComonPopup/ButtonClose";
constexpr const char* kOfflineClose = "Canvas/PopupCanvas/OfflineRewardPopup/ComonPopup/ButtonClose";
constexpr const char* kOk = "Canvas/PopupCanvas/RewardPopup/ComonPopup/Main/ButtonOK";
// The store answers, the offline reward is measured, the loader leaves:
// what any start has settled by then.
constexpr float kStartSettled = 12;

// Drops the leading 'X' and parses the digits: "X50" gives 50. std::stoi stops at the first
// non-digit, so "X1,000" would read as 1, and it throws when no digit follows.
int Amount(const lb::Ref<lb::Text>& label) { return std::stoi(label->text.substr(1)); }

// The whole game headless, started from the boot scene on a run at a chosen
// stage; `seed` stores what a test needs before the start.
class StarterPackTest : public game_test::GameTest {
 protected:
  // The seed runs after the level is saved and before the boot, so it can store preferences or
  // script services that the start will meet. A failed ASSERT here leaves Start alone; the calling
  // test still goes on.
  void Start(int stage, const std::function<void()>& seed = {}) {
    // Ends the previous game before the next is built. Plain assignment would construct the new
    // one while the old still lived.
    driver.reset();
    driver = game_test::StartGame(dir);
    PersistantLevelData level;
    level.SetupData(stage, BigNumber(1000), 100.0f);
    RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, level);
    if (seed) seed();
    driver->Boot(GameScenes::kBoot);
    ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble() && StarterPackChecker::Instance(); },
                                  900));
    // Sampled as soon as the checker exists, because the flag may already have dropped by the time
    // the loader has left.
    flagAtStart = Checker().isShowStarterPack;
    driver->StepSeconds(3);  // the loader leaves
  }
  StarterPackChecker& Checker() { return StarterPackChecker::Instance().Get(); }
  // Looked up again on each call, since Start replaces the game; a reference kept across a Start
  // would dangle.
  StarterPackPopup& Popup() { return driver->Get<StarterPackPopup>(kPopup); }
  // Find comes first so that Popup() is not asked for an object the scene lacks.
  bool Open() { return driver->Find(kPopup) && Popup().IsOpen(); }
  // Returns true at the first step that finds the offer open, false once the time runs out.
  // Seconds become steps at 60 a second: the default 12 gives 720. Used with EXPECT_FALSE, it
  // therefore watches the whole span.
  bool WaitOpen(float seconds = kStartSettled) {
    return driver->StepUntil([this] { return Open(); }, static_cast<int>(seconds * 60));
  }
  // Waits until the button exists and is active in its hierarchy, then lets a tenth of a second
  // pass so the effects of the press can land before the caller looks.
  void Press(const char* path) {
    ASSERT_TRUE(driver->StepUntil([this, path] { return driver->Find(path) && driver->Get(path).ActiveInHierarchy(); }))
        << path;
    driver->Press(path);
    driver->StepSeconds(0.1f);
  }
  bool flagAtStart = false;
  void CloseOffer() {
    driver->StepSeconds(PopupUIComponent::kScaleInTime);  // in place
    Press(kClose);
    driver->StepSeconds(1);
    ASSERT_FALSE(Open());
  }
};

TEST_F(StarterPackTest, OfferedPastStage100UntilBoughtAndWhileShownFewerThanFourTimes) {
  // Stage 60 is below the limit, so this start makes no offer of its own while the table changes
  // stage and keys.
  Start(60);
  driver->StepSeconds(kStartSettled);
  struct Case {
    const char* name;
    int stage;
    int buyKey;  // -1: absent
    int shownKey;
    bool available;
  } cases[] = {
      {"stage 100", 100, -1, 0, false},
      {"stage 101", 101, -1, 0, true},
      {"bought", 101, 1, 0, false},
      {"the bought key present at 0", 150, 0, 0, false},
      {"shown by the tutorial", 150, -1, 1, true},
      {"shown three times", 150, -1, 3, true},
      {"shown four times", 150, -1, 4, false},
  };
  lb::Preferences& prefs = GamePrefs::Store();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row sets the stage and both keys, so nothing carries over from the row before. The
    // bought key is deleted first because absent and present at 0 give different answers.
    LevelManager::Instance()->stageCurrent = c.stage;
    prefs.DeleteKey(StaticVariable::buyStarterPack);
    if (c.buyKey >= 0) prefs.SetInt(StaticVariable::buyStarterPack, c.buyKey);
    prefs.SetInt(StarterPackChecker::kStarterPackKey, c.shownKey);
    EXPECT_EQ(Checker().CheckStarterPackShowAvailble(), c.available);
  }
}

TEST_F(StarterPackTest, AtStartTheOfferOpensOnlyPastStage100AndItsFlagDropsOtherwise) {
  Start(100);
  EXPECT_TRUE(flagAtStart) << "up while the start decides";
  // A full 12 seconds pass without the offer opening, which gives the start time to decide and
  // drop the flag.
  EXPECT_FALSE(WaitOpen());
  EXPECT_FALSE(Checker().isShowStarterPack);

  Start(101);
  ASSERT_TRUE(WaitOpen());
  EXPECT_TRUE(Checker().isShowStarterPack) << "up while the start's offer is shown";
  // The numbers the shop's Pack page shows too, and the store's price.
  StarterPackPopup& p = Popup();
  ShopPack* page = driver->Scenes().Active()->FindComponent<ShopPack>(true);
  ASSERT_NE(page, nullptr);
  page->ShowStarterPack();
  // The offer writes a capital X and the shop page a small one, so the texts are compared from the
  // second character: "X10" matches "x10".
  for (auto [offer, shop] : {std::pair{&p.tmeshAutoTap, &page->tmeshAutotap}, {&p.tmeshGoldBags, &page->tmeshGoldbags},
                             {&p.tmeshGems, &page->tmeshGems}, {&p.tmeshEnergy, &page->tmeshEnergy},
                             {&p.tmeshSpeed, &page->tmeshSpeeds}}) {
    EXPECT_EQ((*offer)->text[0], 'X');
    EXPECT_EQ((*shop)->text, "x" + (*offer)->text.substr(1));
  }
  EXPECT_EQ(p.tmeshCostReal->text, "2.99USD");
  // Twice the store's price: 2 x 2.99 = 5.98.
  EXPECT_EQ(p.tmeshCostVitual->text, "5.98USD");
  CloseOffer();
  EXPECT_FALSE(Checker().isShowStarterPack) << "the close drops it";
}

TEST_F(StarterPackTest, BuyingFromTheOfferClosesItDropsTheFlagAndGrantsWhatItShowsOnce) {
  Start(120);
  ASSERT_TRUE(WaitOpen());
  StarterPackPopup& p = Popup();
  // Balances are read before the purchase, so the checks compare increases and do not depend on
  // what the start gave.
  const int gems = CoinSystem::Instance()->GetGem();
  const int energy = ShopRecords::ShopSpin().GetEnergyTotal().ToInt();
  const int autoTap = MerchantManager::Instance()->GetStoreTime(MerchantItem::AUTO_TAP);
  const int goldBag = MerchantManager::Instance()->GetStoreTime(MerchantItem::GOLD_BAG);
  const int speedUp = MerchantManager::Instance()->GetStoreTime(MerchantItem::SPEED_UP);

  // Kept as a number because it is needed after the second Start, when the popup behind `p` is
  // gone.
  const int shownGems = Amount(p.tmeshGems);
  driver->StepSeconds(PopupUIComponent::kScaleInTime);
  Press(kBuy);
  driver->StepSeconds(0.5f);
  // The purchase is recorded and the flag dropped before the reward popup is confirmed.
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::buyStarterPack), 1);
  EXPECT_FALSE(Checker().isShowStarterPack) << "a tutorial step waiting for it goes on";
  auto* reward = BackgroundPopup::Instance()->GetPopup<RewardPopupUI>(PopupType::REWARD_POPUP);
  ASSERT_TRUE(reward && reward->IsOpen());
  EXPECT_FALSE(p.IsOpen()) << "the purchase closes the offer";
  Press(kOk);
  driver->StepSeconds(1);
  // Read after OK, each balance must have grown by the number on its label.
  EXPECT_EQ(CoinSystem::Instance()->GetGem(), gems + shownGems);
  EXPECT_EQ(ShopRecords::ShopSpin().GetEnergyTotal().ToInt(), energy + Amount(p.tmeshEnergy));
  EXPECT_EQ(MerchantManager::Instance()->GetStoreTime(MerchantItem::AUTO_TAP), autoTap + Amount(p.tmeshAutoTap));
  EXPECT_EQ(MerchantManager::Instance()->GetStoreTime(MerchantItem::GOLD_BAG), goldBag + Amount(p.tmeshGoldBags));
  EXPECT_EQ(MerchantManager::Instance()->GetStoreTime(MerchantItem::SPEED_UP), speedUp + Amount(p.tmeshSpeed));

  // Never offered again, and the store delivering it again grants nothing.
  Start(120, [this] { driver->GetEngine().Service<lb::Store>().ScriptRedelivery("com.zeq.lanternbrawl.starterpack"); });
  // `p` belongs to the game that was just replaced, so the checks from here use the saved numbers.
  EXPECT_FALSE(WaitOpen());
  EXPECT_FALSE(Checker().isShowStarterPack);
  // The same total as before the restart: the gems were kept and the redelivery added none.
  EXPECT_EQ(CoinSystem::Instance()->GetGem(), gems + shownGems);
}

TEST_F(StarterPackTest, TheTutorialsShowingMarksItAndTheOfferIsStillMadeAtTheNextStart) {
  Start(130);
  ASSERT_TRUE(WaitOpen());
  CloseOffer();
  // Not while the game is off in a cinematic or the slot machine.
  GameManager::Instance()->state = GameState::EFFECT_UI;
  // The request is held, not lost: the offer opens below once the state is PLAYING, without a
  // second call.
  Checker().CallShowFirstTime();
  driver->StepSeconds(1);
  EXPECT_FALSE(Open());
  // Still 0 after the start's own offer and after the held request, so the count rises when the
  // tutorial's offer is shown.
  EXPECT_EQ(StaticVariable::GetPlayerPref(StarterPackChecker::kStarterPackKey), 0);
  GameManager::Instance()->state = GameState::PLAYING;
  // One second, or 60 steps, is enough once play resumes.
  ASSERT_TRUE(WaitOpen(1));
  EXPECT_EQ(StaticVariable::GetPlayerPref(StarterPackChecker::kStarterPackKey), 1);
  CloseOffer();

  Start(130);
  // The count stands at 1, below the limit of four.
  EXPECT_TRUE(WaitOpen()) << "offered again at the next start";

  // Below the stage the tutorial's call does nothing.
  CloseOffer();
  LevelManager::Instance()->stageCurrent = 90;
  // Deleting the key lets the last check tell an untouched key from one written as 0.
  GamePrefs::Store().DeleteKey(StarterPackChecker::kStarterPackKey);
  Checker().CallShowFirstTime();
  driver->StepSeconds(1);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(StaticVariable::HasPlayerPref(StarterPackChecker::kStarterPackKey));
}

TEST_F(StarterPackTest, WithAnOfflineRewardWaitingTheOfferOpensASecondAfterThatPopupClosed) {
  Start(120, [] {
    // A player who has prestiged, away for an hour by the driver's clock.
    StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, 1);
    StaticVariable::SavePlayerPref(StaticVariable::lastTimeOnlineKey, "01/06/2024 11:00:00");
  });
  auto* offline = driver->Scenes().Active()->FindComponent<OfflineRewardPopupUI>(true);
  ASSERT_NE(offline, nullptr);
  ASSERT_TRUE(driver->StepUntil([offline] { return offline->IsOpen(); }, 600));
  // Long enough for the offer to have opened had the other popup not been in the way.
  driver->StepSeconds(kStartSettled);
  EXPECT_FALSE(Open()) << "not over the offline reward";
  // The offer is still pending, so the flag must stay up through the wait.
  EXPECT_TRUE(Checker().isShowStarterPack);

  // Closed before its claim.
  ASSERT_TRUE(driver->StepUntil([this] { return driver->Get(kOfflineClose).ActiveInHierarchy(); }));
  // Taken just before the press, so the difference below covers the whole wait from closing to
  // offer.
  const float closed = lb::Time::TimeSinceStart();
  driver->Press(kOfflineClose);
  // The 5 seconds bound the wait from above, the next check from below.
  ASSERT_TRUE(WaitOpen(5));
  EXPECT_GE(lb::Time::TimeSinceStart() - closed, StarterPackChecker::kAfterOfflineDelay);
  EXPECT_TRUE(Checker().isShowStarterPack);
}

TEST_F(StarterPackTest, AStoreThatNeverAnswersLetsTheFlagDrop) {
  // Scripted before the boot, so the failure is in place when the game first turns to the store.
  Start(120, [this] {
    driver->GetEngine().Service<lb::Store>().FailNextInitialization(lb::InitializationFailure::PurchasingUnavailable);
  });
  EXPECT_TRUE(flagAtStart);
  // The limit is the usual settling time plus twice the checker's own store wait, turned into
  // steps; the loop ends as soon as the flag drops.
  EXPECT_TRUE(driver->StepUntil([this] { return !Checker().isShowStarterPack; },
                                static_cast<int>((kStartSettled + 2 * StarterPackChecker::kStoreWaitSeconds) * 60)));
  EXPECT_FALSE(Open()) << "an offer nobody could buy is not made";
  EXPECT_FALSE(Checker().isShowStarterPack);
}

}  // namespace
