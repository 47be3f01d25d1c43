// The warning and message popups as callers use them.
#include "tests/game_core/ui/popups/popup_fixture.h"

namespace popups_test {
namespace {

// Each helper shows its popup as well as returning it, so a call is an action and not a lookup: a
// test that keeps using a popup holds the reference, and one that needs it open again calls the
// helper a second time.
class WarningTest : public PopupTest {
 protected:
  OopsPopup& Oops() { return *Bg().ShowPopup<OopsPopup>(PopupType::OOPS_POPUP); }
  OopsCommonPopup& Common() { return *Bg().ShowPopup<OopsCommonPopup>(PopupType::OOPS_COMMON_POPUP); }
  OopWarningPopup& Warning() { return *Bg().ShowPopup<OopWarningPopup>(PopupType::OOP_WARNING_POPUP); }
  // Scene paths from the canvas down. The spelling "ComonPopup" is that of the scene objects, so
  // correcting it here alone would make the presses miss.
  static constexpr const char* kOopsButton = "Canvas/PopupCanvas/OopsPopup/ComonPopup/Main/ButtonGetIt";
  static constexpr const char* kCommonButton = "Canvas/PopupCanvas/OopsCommonPopup/ComonPopup/Main/ButtonAction";
};

TEST_F(WarningTest, OopsWithoutSetupShowsTheLoginNoticeAndNoButton) {
  OopsPopup& p = Oops();
  EXPECT_EQ(p.txtOosp->text, " You need to log in 3 days in a row to unlock Zeus!");
  EXPECT_FALSE(p.button->ActiveSelf());
}

TEST_F(WarningTest, OopsSetupVariants) {
  struct Case {
    const char* name;
    bool withCaption;
    bool warningVariant;
    const char* caption;
    bool staysOpen;
  };
  // The third case goes through SetupWithWarning, the one set-up here whose press runs the action
  // yet leaves the popup open.
  for (Case c : {Case{"default caption", false, false, "GET IT", false}, Case{"own caption", true, false, "WATCH", false},
                 Case{"with warning", false, true, "GET IT", true}}) {
    SCOPED_TRACE(c.name);
    int acted = 0;
    OopsPopup& p = Oops();
    // An earlier set-up's action must not stack up with the new one.
    p.Setup(true, "old", [&acted] { acted += 100; });
    if (c.warningVariant) {
      p.SetupWithWarning(true, "Not enough gems", [&acted] { ++acted; });
    } else if (c.withCaption) {
      p.Setup(true, "Not enough gems", "WATCH", [&acted] { ++acted; });
    } else {
      p.Setup(true, "Not enough gems", [&acted] { ++acted; });
    }
    EXPECT_EQ(p.txtOosp->text, "Not enough gems");
    EXPECT_EQ(p.tmeshButton->text, c.caption);
    driver.StepSeconds(0.5f);
    driver.Press(kOopsButton);
    // The total tells which actions ran: 1 is the new one alone, 100 the old one alone, 101 both
    // stacked, and 0 means the press reached nothing.
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(p.IsOpen(), c.staysOpen);
    // The warning case has to be closed by hand, so that the closing check below holds for all
    // three cases and the next round starts from a closed popup.
    if (c.staysOpen) p.TurnoffPopup();
    driver.StepSeconds(0.6f);
    EXPECT_FALSE(p.Owner().ActiveSelf());
  }
}

TEST_F(WarningTest, OopsWarningLineFadesOutByItself) {
  OopsPopup& p = Oops();
  lb::Text* line = p.GetTextWarning();
  ASSERT_NE(line, nullptr);
  line->SetText("Watch the video first");
  // Switching the object on is what starts the fade; no call on the popup is needed.
  line->Owner().SetActive(true);
  EXPECT_LT(line->color.a, 1.0f);  // the first step runs in the same frame
  EXPECT_GT(line->color.a, 0.9f);
  // The two step counts pin the end of the fade to a narrow window: the line is still on after 38
  // steps and off by 41, so changing the fade's length fails here.
  driver.Step(38);
  EXPECT_TRUE(line->Owner().ActiveSelf());
  driver.Step(3);
  EXPECT_FALSE(line->Owner().ActiveSelf());
}

TEST_F(WarningTest, CommonPopupWithoutCallbackFlashesTheWarningEachClick) {
  OopsCommonPopup& p = Common();
  // A null callback selects the warning behaviour: the button flashes the fifth argument and the
  // popup stays open.
  p.Setup("NOT ENOUGH", "You need more gems.", "BUY", 1, "Come back later", nullptr);
  EXPECT_EQ(p._popupName->text, "NOT ENOUGH");
  EXPECT_EQ(p._btnText->text, "BUY");
  EXPECT_EQ(p._rawImageTitle->texture, p.tture_IconItem[1]);
  driver.StepSeconds(0.5f);
  lb::Text& warn = p._warningText.Get();
  driver.Press(kCommonButton);
  driver.StepSeconds(0.5f);
  EXPECT_TRUE(warn.Owner().ActiveSelf());
  float midway = warn.color.a;
  EXPECT_GT(midway, 0.5f);
  driver.Press(kCommonButton);  // starts again from the beginning
  driver.StepSeconds(0.1f);
  EXPECT_TRUE(warn.Owner().ActiveSelf());
  // This is 1.4 s after the second press, long enough for the restarted flash to run out.
  driver.StepSeconds(1.3f);
  EXPECT_FALSE(warn.Owner().ActiveSelf());
  EXPECT_TRUE(p.IsOpen());
}

TEST_F(WarningTest, CommonPopupWithCallbackClosesThenCalls) {
  OopsCommonPopup& p = Common();
  // Starts as true so that the false expected at the end can only come from a callback that ran
  // and found the popup already closed.
  bool openWhenCalled = true;
  int calls = 0;
  p.Setup("T", "I", "OK", 0, "W", [&] {
    ++calls;
    openWhenCalled = p.IsOpen();
  });
  // The second set-up replaces the first callback, so one press gives one call and not two. Index
  // 0 from the first set-up is the icon that must survive index 99.
  p.Setup("T", "I", "OK", 99, "W", [&] {  // an icon index past the list keeps the icon
    ++calls;
    openWhenCalled = p.IsOpen();
  });
  EXPECT_EQ(p._rawImageTitle->texture, p.tture_IconItem[0]);
  driver.StepSeconds(0.5f);
  driver.Press(kCommonButton);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(openWhenCalled);
}

TEST_F(WarningTest, WarningInitShowsTheKindsTextOnTwoLinesAndLiftsItsCanvas) {
  OopWarningPopup& p = Warning();
  p.Init(OopWarningPopupType::VIDEO_NOTAVAILABLE);
  EXPECT_EQ(p.textDescription->text, "No video is available right now.\nPlease try again in a moment.");
  EXPECT_EQ(p.icon->texture, UiSprites::IconNoVideo);
  auto* canvas = p.Owner().GetComponent<lb::Canvas>();
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 100 + OopWarningPopup::kSortingAbove);

  // A kind without an entry keeps the text shown before.
  p.popupTypes.erase(p.popupTypes.begin());  // drop WIFI
  p.Init(OopWarningPopupType::WIFI);
  EXPECT_EQ(p.textDescription->text, "No video is available right now.\nPlease try again in a moment.");

  // The back key leaves the lift on; the OK button ends it.
  driver.StepSeconds(0.5f);
  driver.Back();
  EXPECT_TRUE(canvas->overrideSorting);
  driver.StepSeconds(0.6f);
  // Shows the popup again after the back key closed it. The checks below still read p and canvas,
  // so they rely on the same popup object being reused.
  Warning().Init(OopWarningPopupType::VIDEO_NOTAVAILABLE);
  driver.StepSeconds(0.5f);
  driver.Press("Canvas/PopupCanvas/OopWarningPopup/ComonPopup/Main/ButtonOk");
  EXPECT_FALSE(canvas->overrideSorting);
  EXPECT_FALSE(p.IsOpen());
}

TEST_F(WarningTest, LineBreakExpansion) {
  // The input holds a backslash followed by the letter n, not a newline. Only that pair is
  // replaced: a backslash at the very end or before another letter stays as it is.
  EXPECT_EQ(OopWarningPopup::ExpandLineBreaks("a\\nb\\nc"), "a\nb\nc");
  EXPECT_EQ(OopWarningPopup::ExpandLineBreaks("ends\\"), "ends\\");
  EXPECT_EQ(OopWarningPopup::ExpandLineBreaks("\\x"), "\\x");
}

}  // namespace
}  // namespace popups_test
