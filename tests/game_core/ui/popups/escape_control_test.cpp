// The back key: what each press closes, in which order, and that every
// owner removes exactly its own entries.
#include "tests/game_core/ui/popups/popup_fixture.h"

namespace popups_test {
namespace {

TEST_F(PopupTest, BackClosesPopupFirstThenThePanelStepByStepThenSendsTheGameAway) {
  std::vector<std::string> log;
  FakePanel panel{&log};
  panel.Open(Esc(), /*full=*/true);
  Show(PopupType::SETTING_POPUP);
  driver.StepSeconds(0.5f);

  driver.Back();
  EXPECT_EQ(Popup("PopupA").hides, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Esc().Count(), 2);  // the popup's close dropped nothing else
  driver.Back();
  EXPECT_EQ(log, (std::vector<std::string>{"panel shrunk"}));
  driver.Back();
  EXPECT_EQ(log, (std::vector<std::string>{"panel shrunk", "panel closed"}));
  EXPECT_EQ(BackgroundRequests(), 0);
  driver.Back();
  EXPECT_EQ(BackgroundRequests(), 1);
  EXPECT_EQ(driver.GetEngine().Service<lb::AppLifecycle>().QuitRequests(), 0);
}

TEST_F(PopupTest, OwnersRemoveExactlyTheirOwnEntries) {
  std::vector<std::string> log;
  FakePanel panel{&log};
  panel.Open(Esc(), /*full=*/false);
  Show(PopupType::SETTING_POPUP);
  Show(PopupType::CREDIT_POPUP);
  driver.StepSeconds(0.5f);
  ASSERT_EQ(Esc().Count(), 3);

  // A, under B, closed by its button: A's entry goes, the panel's and B's stay.
  Popup("PopupA").TurnoffPopup();
  EXPECT_EQ(Esc().Count(), 2);
  // The panel closed by its own button while B is open: only its entry goes.
  panel.CloseByButton(Esc());
  EXPECT_EQ(Esc().Count(), 1);
  driver.Back();
  EXPECT_EQ(Popup("PopupB").hides, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Esc().Count(), 0);
}

TEST_F(PopupTest, EntryAlreadyPoppedByTheBackKeyIsNotRemovedTwice) {
  std::vector<std::string> log;
  FakePanel panel{&log};
  panel.Open(Esc(), false);
  Show(PopupType::SETTING_POPUP);
  driver.Back();  // pops and runs A's close; A's close finds its entry gone
  driver.StepSeconds(0.6f);
  EXPECT_EQ(Esc().Count(), 1);
  EXPECT_TRUE(Esc().HasEntry(panel.closeEntry));
  EXPECT_FALSE(Esc().RemoveEntry(Popup("PopupA").EscEntry()));
}

TEST_F(PopupTest, StackOperations) {
  std::vector<std::string> ran;
  auto act = [&ran](const char* n) { return [&ran, n] { ran.push_back(n); }; };

  Esc().PushActionsToStack({act("A"), act("B")});
  driver.Back();
  EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
  Esc().ClearEscapeStack();

  ran.clear();
  Esc().PushActionsToStack({act("1"), act("2"), act("3")});
  Esc().PopAllActions();
  EXPECT_EQ(ran, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(Esc().Count(), 0);

  ran.clear();
  Esc().PushActionsToStack({act("x"), act("y")});
  Esc().PopAction(false, 5);  // more than there are: the rest is skipped
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(Esc().Count(), 0);
  EXPECT_FALSE(static_cast<bool>(Esc().PopActionFromStack()));
}

TEST_F(PopupTest, BackWhileDisabledIsIgnoredAndNotRemembered) {
  int runs = 0;
  Esc().PushActionToStack([&runs] { ++runs; });
  EscapeControl::CanEscape() = false;
  driver.Back();
  EscapeControl::CanEscape() = true;
  driver.Step(2);
  EXPECT_EQ(runs, 0);
  driver.Back();
  EXPECT_EQ(runs, 1);
}

TEST_F(PopupTest, IsEscEventIsSetOnlyWhileTheBackKeyRunsAnAction) {
  std::vector<bool> seen;
  EscapeControl& esc = Esc();
  esc.PushActionToStack([&] { seen.push_back(esc.isEscEvent); });
  esc.PushActionToStack([&] { seen.push_back(esc.isEscEvent); });
  driver.Back();
  esc.PopAllActions();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(esc.isEscEvent);
}

}  // namespace
}  // namespace popups_test
