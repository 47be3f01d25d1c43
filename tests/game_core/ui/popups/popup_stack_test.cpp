// The popup stack: order and backdrop, the queue's re-entrancy, the close
// paths and the mends (a show during closing, a popup closing itself).
#include <stdexcept>

#include "engine/tween/tween.h"
#include "tests/game_core/ui/popups/popup_fixture.h"

namespace popups_test {
namespace {

TEST_F(PopupTest, SecondPopupInFrontThenPreviousComesBackAfterTheReorderDelay) {
  Show(PopupType::SETTING_POPUP);
  driver.Step();
  ExpectInFront("PopupA");
  Show(PopupType::CREDIT_POPUP);
  driver.Step();
  ExpectInFront("PopupB");
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 2);

  CloseButton("PopupB");
  EXPECT_TRUE(Backdrop().ActiveSelf());
  EXPECT_EQ(BackgroundPopup::TopPopup(), &Popup("PopupA"));
  // The closing popup animates out in front of the dimmed one first.
  driver.StepSeconds(0.3f);
  EXPECT_GT(Obj("PopupB").SiblingIndex(), Obj("PopupA").SiblingIndex());
  driver.StepSeconds(0.4f);
  ExpectInFront("PopupA");
  EXPECT_FALSE(Obj("PopupB").ActiveSelf());
}

TEST_F(PopupTest, ClosingTheLastPopupDropsTheBackdropAtOnceAndThePopupAfterItsAnimation) {
  Show(PopupType::SETTING_POPUP);
  driver.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Obj("PopupA").LocalScale().x, 1);
  CloseButton("PopupA");
  EXPECT_FALSE(Backdrop().ActiveSelf());
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
  EXPECT_TRUE(Obj("PopupA").ActiveSelf());
  EXPECT_TRUE(Popup("PopupA").IsClosing());
  driver.StepSeconds(0.55f);
  EXPECT_FALSE(Obj("PopupA").ActiveSelf());
  EXPECT_FALSE(Popup("PopupA").IsClosing());
}

TEST_F(PopupTest, ShowDuringClosingCancelsTheClose) {
  struct Case {
    const char* how;
    bool queued;
  };
  for (Case c : {Case{"queued show", true}, Case{"immediate show", false}}) {
    SCOPED_TRACE(c.how);
    Show(PopupType::SETTING_POPUP);
    driver.StepSeconds(0.5f);
    Popup("PopupA").TurnoffPopup();
    driver.StepSeconds(0.2f);
    ASSERT_TRUE(Popup("PopupA").IsClosing());
    if (c.queued) {
      Bg().ShowPopup(PopupType::SETTING_POPUP);
    } else {
      EXPECT_EQ(&Show(PopupType::SETTING_POPUP), &Popup("PopupA"));
    }
    driver.StepSeconds(1.0f);
    EXPECT_TRUE(Obj("PopupA").ActiveSelf());
    EXPECT_TRUE(Popup("PopupA").IsOpen());
    EXPECT_FALSE(Popup("PopupA").IsClosing());
    EXPECT_FLOAT_EQ(Obj("PopupA").LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Popup("PopupA").canvasGroup->alpha, 1);
    EXPECT_TRUE(Backdrop().ActiveSelf());
    ExpectInFront("PopupA");
    // One back-key entry, its own: the back key closes it and nothing else is left.
    EXPECT_EQ(Esc().Count(), 1);
    EXPECT_TRUE(Esc().HasEntry(Popup("PopupA").EscEntry()));
    driver.Back();
    driver.StepSeconds(0.6f);
    EXPECT_FALSE(Obj("PopupA").ActiveSelf());
    EXPECT_EQ(Esc().Count(), 0);
  }
}

TEST_F(PopupTest, RepeatedShowOfAnOpenPopupRegistersItOnce) {
  Show(PopupType::SETTING_POPUP);
  Bg().ShowPopup(PopupType::SETTING_POPUP);
  Show(PopupType::SETTING_POPUP);
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 1);
  EXPECT_EQ(Esc().Count(), 1);
}

TEST_F(PopupTest, APopupClosesItselfNotTheOneOnTop) {
  Show(PopupType::SETTING_POPUP);
  Show(PopupType::CREDIT_POPUP);
  driver.StepSeconds(0.5f);
  Popup("PopupA").TurnoffPopup();  // e.g. its own timer runs out under B
  EXPECT_EQ(Popup("PopupA").hides, 1);
  EXPECT_EQ(Popup("PopupB").hides, 0);
  EXPECT_EQ(BackgroundPopup::TopPopup(), &Popup("PopupB"));
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 1);
  // A's own back-key entry went with it; B's is the one left.
  EXPECT_EQ(Esc().Count(), 1);
  EXPECT_TRUE(Esc().HasEntry(Popup("PopupB").EscEntry()));
  // Closing an already closed popup again changes nothing.
  Popup("PopupA").TurnoffPopup();
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 1);
  EXPECT_EQ(Popup("PopupA").hides, 1);
}

TEST_F(PopupTest, UnregisteredKindShowsNothing) {
  EXPECT_EQ(Bg().ShowPopup<TestPopup>(PopupType::LINEUP_POPUP), nullptr);
  EXPECT_EQ(Bg().GetPopup(PopupType::LINEUP_POPUP), nullptr);
  EXPECT_EQ(Bg().ShowPopup<OopsPopup>(PopupType::SETTING_POPUP), nullptr);  // registered, another class
  Bg().ShowPopup(PopupType::LINEUP_POPUP);
  BackgroundPopup::RemovePopup();
  BackgroundPopup::PopAPopup();
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
  EXPECT_FALSE(Backdrop().ActiveSelf());
  EXPECT_EQ(Bg().GetPopup<TestPopup>(PopupType::SETTING_POPUP), &Popup("PopupA"));
  EXPECT_FALSE(Obj("PopupA").ActiveSelf());
}

TEST_F(PopupTest, NestedRequestsFromACloseStepAllRunInOrder) {
  Show(PopupType::SETTING_POPUP);
  Show(PopupType::CREDIT_POPUP);
  driver.StepSeconds(0.5f);
  std::vector<std::string> order;
  // B's close takes A off the stack and opens C, while another close waits.
  Popup("PopupB").duringHide = [&] {
    order.push_back("B hides");
    BackgroundPopup::PopAPopup();
    Bg().ShowPopup(PopupType::RATE_POPUP);
    order.push_back("B done");
  };
  Popup("PopupC").duringHide = [&] { order.push_back("C hides"); };
  BackgroundPopup::RemovePopup();
  EXPECT_EQ(order, (std::vector<std::string>{"B hides", "B done"}));
  EXPECT_EQ(BackgroundPopup::TopPopup(), &Popup("PopupC"));
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 1);
  BackgroundPopup::RemovePopup();
  EXPECT_EQ(order.back(), "C hides");
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
  EXPECT_FALSE(Backdrop().ActiveSelf());
}

TEST_F(PopupTest, AFailingCloseStepDoesNotWedgeTheQueue) {
  Show(PopupType::SETTING_POPUP);
  Show(PopupType::CREDIT_POPUP);
  Popup("PopupB").duringHide = [] { throw std::runtime_error("broken close"); };
  BackgroundPopup::RemovePopup();
  EXPECT_TRUE(driver.LogContains("broken close"));
  EXPECT_EQ(BackgroundPopup::TopPopup(), &Popup("PopupA"));
  BackgroundPopup::RemovePopup();
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
  Show(PopupType::RATE_POPUP);
  EXPECT_EQ(BackgroundPopup::TopPopup(), &Popup("PopupC"));
  EXPECT_TRUE(Backdrop().ActiveSelf());
}

// HideAllPopup as the tutorial starts it: on its own component.
class HideAllRunner : public lb::Component {
 public:
  void Run() { StartRoutine(BackgroundPopup::HideAllPopup()); }
};

TEST_F(PopupTest, HideAllClosesOnePerFrameTopFirst) {
  Show(PopupType::SETTING_POPUP);
  Show(PopupType::CREDIT_POPUP);
  Show(PopupType::RATE_POPUP);
  driver.Step();
  auto* runner = driver.Get("Managers").AddComponent<HideAllRunner>();
  runner->Run();
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 3);  // it waits a frame first
  driver.Step();
  EXPECT_EQ(Popup("PopupC").hides, 1);
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 2);
  driver.Step();
  EXPECT_EQ(Popup("PopupB").hides, 1);
  EXPECT_EQ(Popup("PopupA").hides, 0);
  driver.Step();
  EXPECT_EQ(Popup("PopupA").hides, 1);
  EXPECT_TRUE(BackgroundPopup::IsNullPopup());
  EXPECT_EQ(Esc().Count(), 0);
}

TEST_F(PopupTest, BackdropClickFollowsThePopupShownLast) {
  // C does not close on the backdrop, A does. C under A: A's setting rules.
  Show(PopupType::RATE_POPUP);
  Show(PopupType::SETTING_POPUP);
  driver.StepSeconds(0.5f);
  driver.Tap({540, 120});  // beside the popups: the backdrop
  EXPECT_EQ(Popup("PopupA").hides, 1);
  driver.StepSeconds(0.6f);
  driver.Tap({540, 120});
  EXPECT_EQ(Popup("PopupC").hides, 1);
  driver.StepSeconds(0.6f);

  // A under C: C's setting rules, and a click does nothing.
  Show(PopupType::SETTING_POPUP);
  Show(PopupType::RATE_POPUP);
  driver.StepSeconds(0.5f);
  driver.Tap({540, 120});
  EXPECT_EQ(Popup("PopupC").hides, 1);
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 2);
}

TEST_F(PopupTest, ImmediateShowReturnsWithTheOpenAnimationStarted) {
  TestPopup& a = Show(PopupType::SETTING_POPUP);
  EXPECT_TRUE(a.IsOpen());
  EXPECT_FLOAT_EQ(a.Owner().LocalScale().x, PopupUIComponent::kStartScale);
  EXPECT_FLOAT_EQ(a.canvasGroup->alpha, 0);
  EXPECT_TRUE(lb::Tween::IsTweening(&a.Owner()));
  EXPECT_TRUE(a.canvasGroup->blocksRaycasts);
  EXPECT_TRUE(Backdrop().ActiveSelf());
}

TEST_F(PopupTest, BackdropAlphaOverrideAndRestore) {
  auto* img = Backdrop().GetComponent<lb::Image>();
  EXPECT_FLOAT_EQ(img->color.a, 0.7f);
  BackgroundPopup::OverrideNewValueAlpha(0.88f);
  EXPECT_FLOAT_EQ(img->color.a, 0.88f);
  EXPECT_EQ(img->color.r, 0);
  BackgroundPopup::RestoreValueAlpha();
  EXPECT_FLOAT_EQ(img->color.a, 0.7f);
}

}  // namespace
}  // namespace popups_test
