/*
 * Plays the chest-opening popup in the booted game, from the drop of the chest to the closing tap,
 * with the bonus video in between. A test opens a chest through GameScenes, steps until the
 * popup's isChestOpen or isTapToClose tells how far it is, and then compares the cards on show
 * with the wallet, the inventory and the hero-card record. Those records carry over from one
 * opening to the next, so most checks work on differences from values taken earlier. An opening
 * has to be closed with TapToClose before a loop goes on to the next chest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"
#include "engine/platform/rewarded_video.h"
#include "game/battle/level/level_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/scenes/chest_binding.h"
#include "game/store/chest/open_chest_popup.h"
#include "tests/support/game_harness.h"

namespace {

constexpr const char* kPopup = "Canvas/PopupCanvas/OpenChestPopup";
constexpr const char* kTapArea = "Canvas/PopupCanvas/OpenChestPopup/TapArea";
constexpr const char* kBonusButton = "Canvas/PopupCanvas/OpenChestPopup/ButtonBonus";
constexpr const char* kBonusDialog = "Canvas/PopupCanvas/OpenChestPopup/DialogBonus";

// The hero-card record as counts per hero name.
std::map<std::string, int> CardCounts() {
  // A hero without a record is missing from the map. Callers that read with operator[] get 0 for
  // it; a const map needs a count() check first.
  std::map<std::string, int> counts;
  for (const auto& [hero, n] : RuntimeStorage::persistantHeroCardData().heroCardDic)
    counts[std::string(kHeroNames.Name(hero))] = n;
  return counts;
}

// Adds up the entries of all slots, so a new item is counted whichever slot it lands in.
int InventoryCount() {
  int n = 0;
  for (int slot = 0; slot < PersistentInventoryData::kSlots; ++slot)
    n += static_cast<int>(RuntimeStorage::persistantInventoryData().GetAllItemBySlotIndex(slot).size());
  return n;
}

// Returns a copy, so a balance taken before an opening stays as it was while the wallet changes.
BigNumber Gold() { return CoinSystem::Instance()->gold; }

// The main scene of a player past the intro, with the chest-opening popup
// bound as the game binds it.
class OpenChestTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kBoot);
    // Both are needed before a popup can be opened: the scene has to be available and the popup
    // stack has to exist.
    ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble() && BackgroundPopup::Instance(); }, 900));
    driver->StepSeconds(3);  // the loader leaves
  }

  OpenChestPopupNew& Popup() { return driver->Get<OpenChestPopupNew>(kPopup); }
  bool Shown() { return Popup().IsOpen(); }
  // The animation on track 0 of the chest chosen by chestIndexSelected. It can be null, which
  // ClipName turns into an empty string.
  const lb::TrackEntry* Clip() { return Popup().chest[static_cast<size_t>(Popup().chestIndexSelected)]->Current(0); }
  std::string ClipName() { return Clip() ? Clip()->Name() : ""; }

  // ASSERT_TRUE leaves only this helper. A refused opening marks the test as failed, but the
  // calling test runs on.
  void Open(ChestId id) { ASSERT_TRUE(GameScenes::OpenChestPopup(id)); }
  // Until the cards are out and a tap would close.
  void OpenToCards(ChestId id) {
    Open(id);
    ASSERT_TRUE(driver->StepUntil([this] { return Popup().isTapToClose; }, 900));
  }
  void TapToClose() {
    driver->Press(kTapArea);
    // Waits for the popup's object to go inactive and not just for the tap to be taken, so the
    // next opening starts from a popup at rest.
    ASSERT_TRUE(driver->StepUntil([this] { return !Popup().Owner().ActiveSelf(); }, 120));
  }
  // The queued outcome is meant for the next video, so this is called before the button press or
  // handler call that starts it.
  void NextVideo(lb::VideoOutcome outcome) {
    lb::RewardedVideo& video = driver->GetEngine().Service<lb::RewardedVideo>();
    video.SetReady(true);
    video.QueueOutcome({outcome, 0});
  }
  // Counts the i_videoAds events that hold both the popup's placement and the given result. Values
  // are matched under any parameter name, and an event adds at most 1. The events of the whole run
  // are searched, so the count grows over a test.
  int VideoEvents(const std::string& result) {
    int n = 0;
    for (const lb::AnalyticsEvent& e : driver->GetEngine().Service<lb::Analytics>().Events()) {
      if (e.name != "i_videoAds") continue;
      bool placement = false, outcome = false;
      for (const lb::AnalyticsParam& p : e.params) {
        if (std::holds_alternative<std::string>(p.value)) {
          const std::string& v = std::get<std::string>(p.value);
          placement |= v == OpenChestPopupNew::kPlacement;
          outcome |= v == result;
        }
      }
      n += placement && outcome;
    }
    return n;
  }
  // Presses the bonus button with the next video ending as `outcome`.
  void PressBonus(lb::VideoOutcome outcome) {
    NextVideo(outcome);
    driver->Press(kBonusButton);
    driver->StepSeconds(0.5f);
  }
};

// One row of expectations. goldFactor is what Formulas::GetRewardGold takes; items and cardDraws
// are totals over the counts on the cards, not numbers of cards.
struct Kind {
  ChestId id;
  float goldFactor;
  int items;
  int cardDraws;
  const char* title;
};

TEST_F(OpenChestTest, EachKindCreditsItsGoldItemsAndCardsAsItDrawsThemAndShowsThemNewestFirst) {
  const Kind kinds[] = {{ChestId::CHEST_COMMON, 350, 1, 1, "COMMON"},
                        {ChestId::CHEST_RARE, 1400, 2, 6, "RARE"},
                        {ChestId::CHEST_EPIC, 5600, 5, 20, "EPIC"}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.title);
    // Taken anew for each kind, as the gold, items and hero cards of the chest before are still
    // there.
    const BigNumber goldBefore = Gold();
    const int itemsBefore = InventoryCount();
    std::map<std::string, int> cardsBefore = CardCounts();
    const BigNumber expectedGold = Formulas::GetRewardGold(k.goldFactor).gold;
    Open(k.id);
    EXPECT_TRUE(Popup().Cards().empty()) << "nothing left of the opening before";
    EXPECT_EQ(Popup().tmeshTitle->text, k.title);
    EXPECT_EQ(Gold(), goldBefore) << "nothing is credited before the chest opens";
    ASSERT_TRUE(driver->StepUntil([this] { return Popup().isTapToClose; }, 900));

    EXPECT_EQ(Gold(), goldBefore + expectedGold);
    EXPECT_EQ(InventoryCount(), itemsBefore + k.items);
    std::vector<CardChestDetail*> cards = Popup().Cards();
    ASSERT_GE(cards.size(), 3u);
    // Created first, the gold card ends last; the hero cards, created last,
    // come first.
    const CardChestDetail& gold = *cards.back();
    EXPECT_EQ(gold.itemType, 0);
    EXPECT_EQ(gold.tmeshName->text, "GOLD");
    EXPECT_EQ(gold.tmeshDescription->text, expectedGold.ToStringMain());
    int items = 0, draws = 0;
    std::map<std::string, int> cardsAfter = CardCounts();
    bool heroSeen = false;
    // Stops one short of the end: the last card is the gold one, whose name has no count to read.
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
      const CardChestDetail& c = *cards[i];
      const std::string line = c.tmeshName->text;
      // A name ends in its count, as in "Name x3". rfind finds the last " x", so an earlier one
      // within the name does no harm; x + 2 steps over those two characters and stoi reads the 3.
      const size_t x = line.rfind(" x");
      ASSERT_NE(x, std::string::npos) << line;
      const int n = std::stoi(line.substr(x + 2));
      if (c.itemType == 2) {
        // Looking at neighbours is enough. With only items (1) and hero cards (2) in this range, a
        // hero card anywhere below an item means that some hero card directly follows an item.
        EXPECT_FALSE(i > 0 && cards[i - 1]->itemType == 1) << "hero cards above the items";
        EXPECT_EQ(c.tmeshDescription->text, "Hero Card");
        const std::string hero = line.substr(0, x);
        // Holds only if all draws of one hero share a card: two draws must read "x2", as two cards
        // of "x1" would each be compared with a growth of 2.
        EXPECT_EQ(cardsAfter[hero] - cardsBefore[hero], n) << hero << ": the record holds what the card shows";
        draws += n;
        heroSeen = true;
      } else {
        ASSERT_EQ(c.itemType, 1);
        items += n;
      }
    }
    EXPECT_TRUE(heroSeen);
    EXPECT_EQ(items, k.items);
    EXPECT_EQ(draws, k.cardDraws);
    int recordDraws = 0;
    // Sums the growth over all heroes, so a hero card that was credited but not shown is noticed
    // too.
    for (const auto& [hero, n] : cardsAfter) recordDraws += n - cardsBefore[hero];
    EXPECT_EQ(recordDraws, k.cardDraws);
    TapToClose();
    EXPECT_EQ(Gold(), goldBefore + expectedGold) << "closing takes nothing back";
  }
}

TEST_F(OpenChestTest, ACommonChestAtStageZeroShowsThreeCardsForThreeHundredFiftyGold) {
  LevelManager::Instance()->stageCurrent = 0;  // 1.1 to the power 0
  const BigNumber before = Gold();
  OpenToCards(ChestId::CHEST_COMMON);
  EXPECT_EQ(Gold(), before + BigNumber(350));
  std::vector<CardChestDetail*> cards = Popup().Cards();
  // One draw and one item give one card each, and the gold makes the third.
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->itemType, 2);
  EXPECT_EQ(cards[1]->itemType, 1);
  EXPECT_EQ(cards[2]->tmeshName->text, "GOLD");
  EXPECT_EQ(cards[2]->tmeshDescription->text, "350");
}

TEST_F(OpenChestTest, TheChestOpensByItselfAfterFiveIdleLoopsAndATapDuringTheDropDoesNothing) {
  Open(ChestId::CHEST_RARE);
  ASSERT_EQ(ClipName(), "appear");
  EXPECT_FALSE(driver->Get(kTapArea).ActiveSelf()) << "no tap area while the chest drops in";
  // A plain tap on the screen, as there is no active tap area to press yet.
  driver->Tap({270, 480});
  driver->Step(2);
  EXPECT_FALSE(Popup().isChestOpen);
  ASSERT_TRUE(driver->StepUntil([this] { return ClipName() == "idle"; }, 120));
  EXPECT_TRUE(driver->Get(kTapArea).ActiveSelf());
  // Read from the running animation, so the times below follow its real length. With a loop of 1 s
  // and five loops, the chest is checked at 4.8 s, still idle, and at 5.1 s, open.
  const float idle = Clip()->Duration();
  driver->StepSeconds(idle * OpenChestPopupNew::kIdleLoopsBeforeOpening - 0.2f);
  EXPECT_FALSE(Popup().isChestOpen) << "four loops and a bit: still waiting";
  EXPECT_EQ(ClipName(), "idle");
  driver->StepSeconds(0.3f);
  EXPECT_TRUE(Popup().isChestOpen) << "the fifth loop opens it";
  EXPECT_EQ(ClipName(), "open");
}

TEST_F(OpenChestTest, ATapOnTheIdleChestOpensItOnceAndTheBackKeyIsRefusedUntilTheCloseTap) {
  // Kept for the end: opening and closing the popup must leave the back-key stack as long as it
  // was.
  const int backEntries = EscapeControl::Instance()->Count();
  // Opened by the last press of a guided sequence, which lets go of its own
  // hold on the back key right after: the opening keeps its hold.
  EscapeControl::HeldBySequence() = true;
  Open(ChestId::CHEST_COMMON);
  EscapeControl::HeldBySequence() = false;
  ASSERT_TRUE(driver->StepUntil([this] { return ClipName() == "idle"; }, 120));
  driver->Back();
  driver->Step(2);
  EXPECT_TRUE(Shown()) << "back during the idle";
  const BigNumber before = Gold();
  driver->Press(kTapArea);
  EXPECT_TRUE(Popup().isChestOpen);
  EXPECT_EQ(ClipName(), "open");
  EXPECT_FALSE(driver->Get(kTapArea).ActiveSelf());
  // Called directly, because the tap area is switched off by now. A second opening would show as
  // gold credited twice.
  Popup().EventChestTap();  // a second tap while the opening runs
  ASSERT_TRUE(driver->StepUntil([this] { return Popup().isTapToClose; }, 600));
  EXPECT_EQ(Gold(), before + Formulas::GetRewardGold(350).gold) << "credited once";
  driver->Back();
  driver->Step(2);
  EXPECT_TRUE(Shown()) << "back with the cards out";
  // The hold taken by the opening lasts until the closing tap, although HeldBySequence was cleared
  // right after Open.
  EXPECT_FALSE(EscapeControl::CanEscape());
  TapToClose();
  EXPECT_TRUE(EscapeControl::CanEscape());
  EXPECT_EQ(EscapeControl::Instance()->Count(), backEntries) << "the popup's own back entry is gone";
  EXPECT_FALSE(Popup().chest[0]->Owner().Parent()->ActiveSelf()) << "the chest is put away";
}

TEST_F(OpenChestTest, AFailedBonusVideoKeepsTheButtonAndAWinPaysOnceWithItsCardOnTop) {
  OpenToCards(ChestId::CHEST_COMMON);
  ASSERT_TRUE(Popup().BonusOffered());
  // Taken once the chest's own item is in the inventory, so any growth from here on comes from the
  // bonus.
  const int items = InventoryCount();
  PressBonus(lb::VideoOutcome::ShowFailed);
  EXPECT_EQ(VideoEvents("Error"), 1);
  EXPECT_TRUE(Popup().BonusOffered()) << "a failed video leaves the button";
  EXPECT_EQ(InventoryCount(), items);
  PressBonus(lb::VideoOutcome::Rewarded);
  EXPECT_EQ(VideoEvents("Completed"), 1);
  EXPECT_FALSE(Popup().BonusOffered());
  EXPECT_EQ(InventoryCount(), items + 1) << "the common bonus is one item, credited when won";
  ASSERT_TRUE(driver->Get(kBonusDialog).ActiveSelf());
  // Another rewarded video in the same opening wins nothing more.
  NextVideo(lb::VideoOutcome::Rewarded);
  // The button is no longer offered, so the handler is called directly, with a winning video ready
  // to make a second credit possible.
  Popup().EventGetBonusItem();
  driver->StepSeconds(0.5f);
  EXPECT_EQ(InventoryCount(), items + 1);
  // The item was credited when the video was won, but its card joins the list only when the dialog
  // is pressed. The count is taken between the two.
  const size_t cards = Popup().Cards().size();
  driver->Press(kBonusDialog);
  driver->StepSeconds(0.5f);
  ASSERT_EQ(Popup().Cards().size(), cards + 1);
  EXPECT_EQ(Popup().Cards().front()->tmeshName->text, Popup().rewardChestBonus.name + " x1");
  EXPECT_FALSE(driver->Get(kBonusDialog).ActiveSelf());
  TapToClose();
  EXPECT_EQ(InventoryCount(), items + 1);
}

// The rare and the epic bonus each have two branches: openings go on until
// the branch under test comes up (the seed makes that the same every run).
TEST_F(OpenChestTest, TheRareGoldBonusAndTheEpicHeroCardBonusAreCreditedAsTheyAreShown) {
  struct Branch {
    ChestId id;
    int itemType;  // of the branch wanted
  };
  for (const Branch b : {Branch{ChestId::CHEST_RARE, 0}, Branch{ChestId::CHEST_EPIC, 2}}) {
    SCOPED_TRACE(static_cast<int>(b.id));
    bool seen = false;
    // At most twelve openings for each kind. When the other branch comes up, which is an item, it
    // is checked in passing; if the wanted one never comes, `seen` stays false and fails the test.
    for (int attempt = 0; attempt < 12 && !seen; ++attempt) {
      OpenToCards(b.id);
      // These values are taken after the chest has paid out and before the video, so the
      // differences below are the bonus alone.
      const BigNumber gold = Gold();
      const std::map<std::string, int> cards = CardCounts();
      const int items = InventoryCount();
      const BigNumber rareGold = Formulas::GetRewardGold(1400).gold;
      PressBonus(lb::VideoOutcome::Rewarded);
      // Refers to the popup's own field, so it is read before this opening is closed and the next
      // one fills it again.
      const RewardChestDisplay& bonus = Popup().rewardChestBonus;
      if (bonus.itemType == b.itemType) {
        seen = true;
        if (b.itemType == 0) {
          EXPECT_EQ(Gold(), gold + rareGold);
          EXPECT_EQ(Popup().tmeshItemBonusName->text, "GOLD");
          EXPECT_FALSE(Popup().rImageBgItemBonus->Enabled());
        } else {
          std::map<std::string, int> after = CardCounts();
          // A hero who had 4 cards must now have 5; one without a record must have 1. `cards` is
          // const, so at() is used only after count() has found the name.
          EXPECT_EQ(after[bonus.name], cards.count(bonus.name) ? cards.at(bonus.name) + 1 : 1);
          EXPECT_EQ(Popup().tmeshItemBonusName->text, bonus.name + " x1");
          EXPECT_EQ(Gold(), gold);
        }
        EXPECT_EQ(InventoryCount(), items) << "no item in this branch";
        driver->Press(kBonusDialog);
        driver->StepSeconds(0.5f);
        const CardChestDetail& top = *Popup().Cards().front();
        // A gold card carries its amount in the description, a hero card its count in the name.
        const std::string shown = b.itemType == 0 ? top.tmeshDescription->text : top.tmeshName->text;
        EXPECT_EQ(shown, b.itemType == 0 ? rareGold.ToStringMain() : bonus.name + " x1");
      } else {
        EXPECT_EQ(bonus.itemType, 1);
        EXPECT_EQ(InventoryCount(), items + 1);
      }
      TapToClose();
    }
    EXPECT_TRUE(seen);
  }
}

}  // namespace
