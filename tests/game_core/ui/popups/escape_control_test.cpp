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
  panel.CloseByButton();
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
  EXPECT_FALSE(Popup("PopupA").EscEntry()) << "its close ended its token";
}

TEST_F(PopupTest, AnEntryGoesWithItsToken) {
  std::vector<std::string> ran;
  auto act = [&ran](const char* n) { return [&ran, n] { ran.push_back(n); }; };
  Subscription below = Esc().PushActionToStack(act("below"));
  {
    Subscription scoped = Esc().PushActionToStack(act("scoped"));
    Subscription reset = Esc().PushActionToStack(act("reset"));
    Subscription top = Esc().PushActionToStack(act("top"));
    ASSERT_EQ(Esc().Count(), 4);
    reset.Reset();  // from the middle: the others keep their places
    EXPECT_EQ(Esc().Count(), 3);
    driver.Back();
    EXPECT_EQ(ran, (std::vector<std::string>{"top"}));
    top.Reset();  // popped already: nothing else goes
    EXPECT_EQ(Esc().Count(), 2);
  }
  EXPECT_EQ(Esc().Count(), 1) << "the token's end took its entry off";
  EXPECT_TRUE(Esc().HasEntry(below));

  // A disarmed entry keeps its place and takes a back press, doing nothing.
  Subscription inert = Esc().PushActionToStack(act("inert"));
  Esc().Disarm(inert);
  EXPECT_EQ(Esc().Count(), 2);
  driver.Back();
  EXPECT_EQ(ran, (std::vector<std::string>{"top"}));
  EXPECT_FALSE(Esc().HasEntry(inert));
  driver.Back();
  EXPECT_EQ(ran, (std::vector<std::string>{"top", "below"}));
}

TEST_F(PopupTest, TokensOutliveTheStack) {
  Subscription entry = Esc().PushActionToStack([] {});
  Subscription cleared = Esc().PushActionToStack([] {});
  Esc().ClearEscapeStack();
  Subscription fresh = Esc().PushActionToStack([] {});
  cleared.Reset();
  EXPECT_TRUE(Esc().HasEntry(fresh)) << "an old token never reaches a newer entry";
  lb::Destroy(&Esc());
  driver.Step();
  ASSERT_FALSE(EscapeControl::HasInstance());
  entry.Reset();
  fresh.Reset();
  EXPECT_FALSE(fresh);
}

TEST_F(PopupTest, StackOperations) {
  std::vector<std::string> ran;
  auto act = [&ran](const char* n) { return [&ran, n] { ran.push_back(n); }; };

  std::vector<Subscription> entries = Esc().PushActionsToStack({act("A"), act("B")});
  driver.Back();
  EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
  Esc().ClearEscapeStack();

  ran.clear();
  entries = Esc().PushActionsToStack({act("1"), act("2"), act("3")});
  Esc().PopAllActions();
  EXPECT_EQ(ran, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(Esc().Count(), 0);

  ran.clear();
  entries = Esc().PushActionsToStack({act("x"), act("y")});
  Esc().PopAction(false, 5);  // more than there are: the rest is skipped
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(Esc().Count(), 0);
  EXPECT_FALSE(static_cast<bool>(Esc().PopActionFromStack()));
}

TEST_F(PopupTest, BackWhileDisabledIsIgnoredAndNotRemembered) {
  int runs = 0;
  Subscription entry = Esc().PushActionToStack([&runs] { ++runs; });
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
  Subscription first = esc.PushActionToStack([&] { seen.push_back(esc.isEscEvent); });
  Subscription second = esc.PushActionToStack([&] { seen.push_back(esc.isEscEvent); });
  driver.Back();
  esc.PopAllActions();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(esc.isEscEvent);
}

}  // namespace
}  // namespace popups_test
