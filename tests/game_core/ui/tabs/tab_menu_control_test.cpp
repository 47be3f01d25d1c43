// The bottom panels: heights, back-key entries, switching, the detail
// sub-panel, the drag handle and the backdrop.
#include <gtest/gtest.h>

#include "tests/game_core/ui/tabs/tabs_fixture.h"

namespace tabs_test {
namespace {

// The tests watch two things besides the panels. openType is static and holds MINI or FULLSCREEN
// apart from any panel, so it outlives a close. Esc is the stack of back-key entries, where a
// panel puts its close and, when opened full screen, a shrink above it. Foreign adds an entry the
// panels do not own, and foreignRuns shows whether anyone ran it.
class TabMenuTest : public TabsTest {};

TEST_F(TabMenuTest, PanelsSlideToTheMiniAndFullScreenHeights) {
  UnlockAll();
  PressButton(1);
  ASSERT_TRUE(IsOpenPanel(1));
  EXPECT_NEAR(TopOf(*Panel(1)), TabsBuilder::kMiniTop, 1) << "MINI shows y 1320-1740";
  EXPECT_FALSE(Tabs().backgroundPanel->ActiveSelf()) << "no backdrop in MINI";
  EXPECT_FALSE(Tabs().isOpening);

  driver.Press("Canvas/TabMenu/TabQuest/Handle");  // a click on the handle enlarges
  Settle();
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::FULLSCREEN);
  EXPECT_NEAR(TopOf(*Panel(1)), TabsBuilder::kFullTop, 1) << "FULLSCREEN shows y 170-1740";
  EXPECT_TRUE(Tabs().backgroundPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(Tabs().iconExpandBtt->Owner().LocalScale().y, -1) << "the arrow points down";

  // The panel is closed from full screen, so the backdrop has to go together with the slide.
  PressButton(1);
  EXPECT_FALSE(Panel(1)->Owner().ActiveSelf()) << "switched off when its slide ends";
  EXPECT_GT(TopOf(*Panel(1)), 1920) << "below the screen";
  EXPECT_FALSE(Tabs().backgroundPanel->ActiveSelf());
}

TEST_F(TabMenuTest, OpenAndCloseByButtonPushAndRemoveTheirOwnEntries) {
  struct Case {
    OpenPanelType mode;
    int pushed;
  };
  UnlockAll();
  // Opening in MINI pushes only the close; opening in FULLSCREEN pushes the close and the shrink.
  // With the foreign entry below, the stack holds 2 and then 3.
  for (Case c : {Case{OpenPanelType::MINI, 1}, Case{OpenPanelType::FULLSCREEN, 2}}) {
    TabMenuControl::openType() = c.mode;
    Subscription below = Foreign();
    PressButton(1);
    EXPECT_EQ(Esc().Count(), 1 + c.pushed) << static_cast<int>(c.mode);
    PressButton(1);
    EXPECT_EQ(Esc().Count(), 1) << static_cast<int>(c.mode);
    EXPECT_TRUE(Esc().HasEntry(below)) << "the entry below is not the panel's";
    EXPECT_EQ(TabMenuControl::openType(), c.mode) << "closing keeps the mode";
    // Takes the foreign entry off so that the next round counts from an empty stack.
    below.Reset();
  }
}

TEST_F(TabMenuTest, ShopOpensFullScreenAndClosingItLeavesOthersEntries) {
  UnlockAll();
  Subscription below = Foreign();
  PressButton(4);
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::FULLSCREEN);
  EXPECT_NEAR(TopOf(*Panel(4)), TabsBuilder::kFullTop, 1);
  // The shop forces full screen but gets no shrink entry when opened from MINI: the two entries
  // are the foreign one and its close, so one back press would close it.
  EXPECT_EQ(Esc().Count(), 2) << "opened from MINI: only its close";

  PressButton(4);
  EXPECT_EQ(Esc().Count(), 1);
  EXPECT_TRUE(Esc().HasEntry(below)) << "closing the shop removes only its own entry";
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::FULLSCREEN);

  // Closing the shop by its own button keeps the full-screen mode for whatever opens next.
  // Switching straight from the shop to another panel goes back to the earlier mode instead.
  PressButton(3);
  EXPECT_NEAR(TopOf(*Panel(3)), TabsBuilder::kFullTop, 1) << "the next panel opens full screen";
}

TEST_F(TabMenuTest, SwitchingKeepsTheHeightAndComesBackFromTheShop) {
  UnlockAll();
  PressButton(1);
  // A bare press and a single frame, so the new panel is checked before any slide could have
  // finished.
  driver.Press(kButtons[2]);
  driver.Step();
  EXPECT_TRUE(IsOpenPanel(2));
  EXPECT_NEAR(TopOf(*Panel(2)), TabsBuilder::kMiniTop, 1) << "placed at once, no slide";
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::MERCHANT_TAB);
  Settle();
  EXPECT_FALSE(Panel(1)->Owner().ActiveSelf());

  PressButton(4);
  EXPECT_NEAR(TopOf(*Panel(4)), TabsBuilder::kFullTop, 1);
  PressButton(3);
  EXPECT_NEAR(TopOf(*Panel(3)), TabsBuilder::kMiniTop, 1) << "back from the shop to the mode before it";
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI);
  EXPECT_EQ(Esc().Count(), 1) << "switches push and drop nothing";

  // Shrinking the shop, which was opened in MINI, removes nothing of the
  // panel's close.
  PressButton(4);
  driver.Press("Canvas/TabMenu/TabShop/Handle");
  Settle();
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI);
  // The shop has no shrink entry to remove, so shrinking it must leave the one close entry that
  // was pushed when the first panel opened.
  ASSERT_EQ(Esc().Count(), 1);
  driver.Back();
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr) << "the back key still closes it";
}

TEST_F(TabMenuTest, BackKeyShrinksThenCloses) {
  TabMenuControl::openType() = OpenPanelType::FULLSCREEN;
  PressButton(0);
  // The shrink lies on top of the close, so the first back press only changes the height and the
  // second one closes.
  driver.Back();
  Settle();
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI);
  EXPECT_NEAR(TopOf(*Panel(0)), TabsBuilder::kMiniTop, 1);
  driver.Back();
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
  EXPECT_EQ(Esc().Count(), 0);
  EXPECT_EQ(Menu().menuButtons[0].borderButton->sprite, Menu().borders[0]) << "its button is normal again";
}

TEST_F(TabMenuTest, PopupOverAPanelClosesFirst) {
  PressButton(0);
  BackgroundPopup::Instance()->ShowPopup<PlainPopup>(PopupType::SETTING_POPUP);
  driver.Step();
  // The popup was shown last, so its entry is on top and takes this press.
  driver.Back();
  Settle();
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
  EXPECT_TRUE(IsOpenPanel(0)) << "the popup's back press leaves the panel";
  driver.Back();
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_EQ(Esc().Count(), 0);
}

TEST_F(TabMenuTest, DragDownInMiniClosesAndLeavesItsEntry) {
  UnlockAll();
  PressButton(1);
  // Starts on the handle, 40 below the top edge of a MINI panel at 1320, and moves 140 down the
  // screen, where y grows downwards.
  driver.Drag({540, 1360}, {540, 1500});
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_FALSE(Panel(1)->Owner().ActiveSelf());
  EXPECT_EQ(Esc().Count(), 1) << "a drag keeps the stack as it is";
  EXPECT_EQ(Menu().menuButtons[1].borderButton->sprite, Menu().borders[0]);

  // The entry left behind still uses up one back press, but with the panel already closed it must
  // not reopen or switch anything.
  driver.Back();  // runs the old entry: nothing to see
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_EQ(Esc().Count(), 0);
  for (int i = 0; i < kMenuButtonCount; ++i) EXPECT_FALSE(Panel(i)->Owner().ActiveSelf()) << i;
}

TEST_F(TabMenuTest, DragsOnTheHandle) {
  PressButton(0);
  driver.Drag({540, 1360}, {540, 1200});  // up: enlarge
  Settle();
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::FULLSCREEN);
  EXPECT_EQ(Esc().Count(), 2);
  // In full screen the handle is grabbed at 210, again 40 below the panel's top at 170. There is
  // no larger mode to go to.
  driver.Drag({540, 210}, {540, 150});  // up again: nothing
  Settle();
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::FULLSCREEN);
  driver.Drag({540, 210}, {540, 400});  // down: shrink
  Settle();
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI);
  // Shrinking by a drag does remove its entry, from 2 to 1, unlike the drag that closes a MINI
  // panel and leaves the stack alone.
  EXPECT_EQ(Esc().Count(), 1);
  // A move of 10 does not count as a drag down, so the panel stays open.
  driver.Drag({540, 1360}, {540, 1370});  // too short
  Settle();
  EXPECT_TRUE(IsOpenPanel(0));
}

TEST_F(TabMenuTest, ReopeningWhileTheCloseSlideRunsKeepsThePanelOpen) {
  // Makes the slide long enough to be interrupted halfway. The third press comes 0.25 s into the
  // close, which is also late enough for the bar not to ignore it as a quick second press.
  Tabs().timeOpenPanel = 0.5f;
  PressButton(0);
  driver.Press(kButtons[0]);
  driver.StepSeconds(0.25f);
  driver.Press(kButtons[0]);
  // Waits past the end of both slides: the close that was interrupted must not switch the panel
  // off when its time is up.
  driver.StepSeconds(1);
  EXPECT_TRUE(IsOpenPanel(0));
  EXPECT_NEAR(TopOf(*Panel(0)), TabsBuilder::kMiniTop, 1);
  EXPECT_FALSE(Tabs().isOpening);
}

TEST_F(TabMenuTest, SkillButtonsFadeOutWhileAPanelIsOpen) {
  lb::CanvasGroup& skills = *Tabs().infoCanvasGroup;
  PressButton(0);
  EXPECT_FLOAT_EQ(skills.alpha, 0);
  // Alpha alone would leave invisible buttons that still take taps, so the raycasts have to go off
  // and on with it.
  EXPECT_FALSE(skills.blocksRaycasts);
  PressButton(0);
  EXPECT_FLOAT_EQ(skills.alpha, 1);
  EXPECT_TRUE(skills.blocksRaycasts);
}

TEST_F(TabMenuTest, HeroDetailCoversTheHeroPanelAndClosesWithIt) {
  PressButton(0);
  // Pushed between the panel's close and the detail's entry. Closing both must therefore pick out
  // its own entries, as popping the top two would take the foreign one.
  Subscription below = Foreign();
  Tabs().ShowHeroDetailTab(AHero());
  Settle();
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::HERO_DETAIL_TAB);
  EXPECT_TRUE(Detail().Owner().ActiveSelf());
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
  EXPECT_NEAR(TopOf(Detail()), TabsBuilder::kFullTop, 1) << "full height from MINI";
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI) << "the mode is kept";
  // From the bottom: the panel's close, the foreign entry and the detail's close.
  EXPECT_EQ(Esc().Count(), 3);

  PressButton(0);  // the hero button closes both
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_FALSE(Detail().Owner().ActiveSelf());
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
  EXPECT_EQ(Esc().Count(), 1);
  EXPECT_TRUE(Esc().HasEntry(below));
  EXPECT_EQ(foreignRuns, 0);
}

TEST_F(TabMenuTest, BackKeyClosesTheDetailBackToTheHeroList) {
  PressButton(0);
  Tabs().ShowHeroDetailTab(AHero());
  Settle();
  // Takes only the detail's entry. The hero panel, switched off while covered, comes back in the
  // mode that was kept.
  driver.Back();
  Settle();
  EXPECT_FALSE(Detail().Owner().ActiveSelf());
  EXPECT_TRUE(IsOpenPanel(0));
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::HERO_TAB);
  EXPECT_NEAR(TopOf(*Panel(0)), TabsBuilder::kMiniTop, 1);
  EXPECT_EQ(Esc().Count(), 1);
}

TEST_F(TabMenuTest, AnotherButtonWhileTheDetailIsOpenSwitchesPanels) {
  UnlockAll();
  PressButton(0);
  Tabs().ShowHeroDetailTab(AHero());
  Settle();
  PressButton(1);
  EXPECT_FALSE(Detail().Owner().ActiveSelf());
  EXPECT_TRUE(IsOpenPanel(1));
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::QUEST_TAB);
  EXPECT_EQ(Esc().Count(), 1) << "the detail's entry is gone, the panel's stays";
}

TEST_F(TabMenuTest, BackdropClickWithTheDetailOpenClosesAllOfThePanels) {
  TabMenuControl::openType() = OpenPanelType::FULLSCREEN;
  PressButton(0);
  Subscription below = Foreign();
  Tabs().ShowHeroDetailTab(AHero());
  Settle();
  ASSERT_TRUE(Tabs().backgroundPanel->ActiveSelf());
  // The panels start at 170, so a tap at 80 lands above them and reaches only the backdrop.
  driver.Tap({540, 80});  // the backdrop over the top bar
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_FALSE(Detail().Owner().ActiveSelf());
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::NULL_);
  EXPECT_EQ(Tabs().OwnEntryCount(), 0);
  // Before the tap the stack held the panel's close and shrink, the foreign entry and the detail's
  // close; only the foreign one may remain.
  EXPECT_EQ(Esc().Count(), 1) << "only the panels' entries go";
  EXPECT_TRUE(Esc().HasEntry(below));
}

TEST_F(TabMenuTest, DetailHandleClosesDetailAndPanel) {
  PressButton(0);
  Tabs().ShowHeroDetailTab(AHero());
  Settle();
  driver.Press("Canvas/TabMenu/HeroDetail/Handle");
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_FALSE(Detail().Owner().ActiveSelf());
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
  // Its entries stay but do nothing: the back key then leaves everything shut.
  driver.Back();
  // Two presses for the two entries left behind, the detail's and the panel's.
  driver.Back();
  Settle();
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
  EXPECT_FALSE(Detail().Owner().ActiveSelf());
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::NULL_);
  // A closing that left some state set would use up this press as a second close.
  PressButton(0);
  EXPECT_TRUE(IsOpenPanel(0)) << "the hero button opens on its first press";
}

TEST_F(TabMenuTest, TurnOffTabsAndPopupsClosesEverything) {
  TabMenuControl::openType() = OpenPanelType::FULLSCREEN;
  PressButton(0);
  Tabs().ShowHeroDetailTab(AHero());
  BackgroundPopup::Instance()->ShowPopup<PlainPopup>(PopupType::SETTING_POPUP);
  Settle();
  // Closes the popup, the detail and the panel in one call, and also resets the mode to MINI,
  // which closing by a button does not do.
  Tabs().TurnOffTabsAndPopups();
  driver.StepSeconds(1);
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
  EXPECT_FALSE(Detail().Owner().ActiveSelf());
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::NULL_);
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI);
  EXPECT_FLOAT_EQ(Tabs().infoCanvasGroup->alpha, 1);
  // The panels' entries are left on the stack and do nothing.
  while (Esc().Count() > 0) driver.Back();
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_FALSE(Panel(0)->Owner().ActiveSelf());
}

TEST_F(TabMenuTest, DestroyedPanelsLeaveNoEntryBehind) {
  UnlockAll();
  Subscription below = Foreign();
  PressButton(1);
  driver.Drag({540, 1360}, {540, 1500});  // closes and leaves its entry
  Settle();
  TabMenuControl::openType() = OpenPanelType::FULLSCREEN;
  PressButton(0);  // its close and its shrink
  // The foreign entry, the close left by the drag, and the new panel's close and shrink make 4, of
  // which 3 belong to the panels.
  ASSERT_EQ(Esc().Count(), 4);
  ASSERT_EQ(Tabs().OwnEntryCount(), 3);
  lb::Destroy(&Tabs());
  driver.Step();
  // Destroying the control takes all three of its entries off, the stale one included, since a
  // later back press would otherwise call into an object that is gone. They are removed without
  // being run.
  EXPECT_EQ(Esc().Count(), 1);
  EXPECT_TRUE(Esc().HasEntry(below));
  EXPECT_EQ(foreignRuns, 0);
}

TEST_F(TabMenuTest, IndexesOutsideThePanelsDoNothing) {
  // The panels have indexes 0 to 4, so 5 is the first one past the end.
  Tabs().ActiveTabByIndex(5);
  Tabs().ActiveTabByIndex(-1);
  // With no panel open there is nothing to enlarge or close, and neither call may push an entry.
  Tabs().ExpandPanel();
  Tabs().InactiveCurrentTab();
  driver.Step();
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_EQ(Esc().Count(), 0);
  // The detail is not one of the indexed panels, even though it opens over one.
  EXPECT_EQ(Tabs().GetIndexTab(&Detail()), -1);
}

}  // namespace
}  // namespace tabs_test
