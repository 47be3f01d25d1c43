/*
 * Drives the folding shortcut panel through its life: hidden, first shown by the tutorial,
 * expanded, and collapsed by hand or by its timer. A stored preference decides whether a new panel
 * shows itself at start, so tests that skip the tutorial save that key before building. Presses go
 * through the driver by object path, while the timer tests mostly call EventScroll, which flips
 * between the two states. Size, fade and the 10 s wait run on driver time, so checks come just
 * before and just after each limit.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "widgets_fixture.h"

using widgets_test::WidgetTest;

namespace {
class ScrollPanelTest : public WidgetTest {
 protected:
  // The starter pack check is bound after building but before the frames run, so it is in place
  // when the panel's delayed start comes. Without an argument the link stays empty.
  ScrollFunctionPanel* Build(std::function<bool()> starterOffered = nullptr) {
    ScrollFunctionPanel* p = WidgetBuilders::BuildScrollFunctionPanel(canvas);
    p->links.checkStarterPackShowAvailble = std::move(starterOffered);
    Frames(2);  // start waits one frame
    return p;
  }
  static lb::Vec2 Size(const lb::Ref<lb::Image>& icon) { return lb::RectOf(*icon).SizeDelta(); }
  static bool IconButton(const lb::Ref<lb::Image>& icon) { return icon->GetComponent<lb::Button>()->Enabled(); }
  // A scrollStatusDirector of 0 means expanded; any other value counts as collapsed here.
  static bool Expanded(ScrollFunctionPanel* p) { return p->scrollStatusDirector == 0; }
  // Both parts are needed: expanding switches off the button's picture but leaves its object
  // active, whereas a panel not yet shown has the object itself inactive.
  static bool ExpandShown(ScrollFunctionPanel* p) {
    return p->btnScroll1->Owner().ActiveSelf() && p->btnScroll1->GetComponent<lb::Image>()->Enabled();
  }
};
}  // namespace

TEST_F(ScrollPanelTest, HiddenUntilTheTutorialFirstShowsIt) {
  ScrollFunctionPanel* first = Build();
  EXPECT_FALSE(first->GetComponent<lb::Image>()->Enabled());
  EXPECT_FALSE(first->btnScroll1->Owner().ActiveSelf());

  // The first-time call comes before the panel is shown; together they leave isForTutorials set,
  // which later holds the panel open.
  first->SetTheFirstTimeShow();
  first->ShowScrollPanel();
  EXPECT_TRUE(first->isForTutorials);
  EXPECT_TRUE(first->GetComponent<lb::Image>()->Enabled());
  EXPECT_TRUE(ExpandShown(first));
  EXPECT_TRUE(StaticVariable::HasPlayerPref(StaticVariable::SHOTCUT_DAILY));
  lb::Preferences reader(GamePrefs::Store().path());
  EXPECT_FALSE(reader.Has(StaticVariable::SHOTCUT_DAILY)) << "not flushed by the panel";

  // From then on it shows itself at start.
  ScrollFunctionPanel* later = Build();
  EXPECT_TRUE(later->GetComponent<lb::Image>()->Enabled());
  EXPECT_TRUE(ExpandShown(later));
  EXPECT_FALSE(later->isForTutorials);
}

TEST_F(ScrollPanelTest, ExpandsAndCollapsesItsIcons) {
  StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_DAILY, 1);
  struct Case {
    bool starterOffered;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.starterOffered ? "starter pack offered" : "no starter pack");
    ScrollFunctionPanel* p = Build([&c] { return c.starterOffered; });
    p->verticalLayoutGroup->spacing = 0;
    driver->Press(p->btnScroll1->Owner().Path());
    EXPECT_TRUE(Expanded(p));
    EXPECT_FALSE(ExpandShown(p)) << "the expand button's picture is hidden";
    EXPECT_TRUE(p->btnScroll1->Owner().ActiveSelf()) << "the button itself stays";
    EXPECT_TRUE(p->btnScroll0->Owner().ActiveSelf());
    EXPECT_FALSE(IconButton(p->imageDailyLogin)) << "enabled when grown";
    Seconds(ScrollFunctionPanel::SIZE_TIME);
    EXPECT_EQ(Size(p->imageDailyLogin), p->sizeDeltaMax);
    EXPECT_TRUE(IconButton(p->imageDailyLogin));
    EXPECT_FLOAT_EQ(p->verticalLayoutGroup->spacing, ScrollFunctionPanel::SPACING_EXPANDED);
    EXPECT_EQ(Size(p->imageStarterPack), c.starterOffered ? p->sizeDeltaMax : p->sizeDeltaMin);
    EXPECT_EQ(IconButton(p->imageStarterPack), c.starterOffered);
    // The icons finish growing before they finish fading in, so the rest of the fade is waited out
    // before alpha is checked.
    Seconds(ScrollFunctionPanel::FADE_TIME - ScrollFunctionPanel::SIZE_TIME);
    EXPECT_FLOAT_EQ(p->imageDailyLogin->color.a, 1);
    EXPECT_FLOAT_EQ(p->imageStarterPack->color.a, c.starterOffered ? 1 : 0);

    driver->Press(p->btnScroll0->Owner().Path());
    EXPECT_FALSE(Expanded(p));
    EXPECT_TRUE(ExpandShown(p));
    EXPECT_FALSE(p->btnScroll0->Owner().ActiveSelf());
    Seconds(ScrollFunctionPanel::FADE_TIME);
    for (auto* icon : {&p->imageDailyLogin, &p->imageStarterPack}) {
      EXPECT_EQ(Size(*icon), p->sizeDeltaMin);
      EXPECT_FALSE(IconButton(*icon));
      EXPECT_FLOAT_EQ((*icon)->color.a, 0);
    }
    EXPECT_FLOAT_EQ(p->verticalLayoutGroup->spacing, ScrollFunctionPanel::SPACING_COLLAPSED);
    // The panel goes at the end of each pass, since its callback refers to this pass's case and
    // the next panel is pressed by path on the same canvas.
    lb::Destroy(&p->Owner());
    Frames(1);
  }
}

TEST_F(ScrollPanelTest, CollapsesByItselfTenSecondsAfterTheLastExpansion) {
  StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_DAILY, 1);
  ScrollFunctionPanel* p = Build();
  p->EventScroll();
  Seconds(9.9f);
  EXPECT_TRUE(Expanded(p));
  // 9.9 + 0.15 = 10.05 s, just past the wait.
  Seconds(0.15f);
  EXPECT_FALSE(Expanded(p));

  // Collapsing by hand cancels the wait; a new expansion waits 10 s anew.
  p->EventScroll();
  Seconds(5);
  p->EventScroll();
  Seconds(1);
  // Expanded at 0 s, collapsed at 5 s, expanded again at 6 s. A wait left over from the first
  // expansion would close the panel at 10 s, only 4 s into this one.
  p->EventScroll();
  Seconds(9.9f);
  EXPECT_TRUE(Expanded(p)) << "15.9 s after the first expansion, 9.9 s after the last";
  Seconds(0.15f);
  EXPECT_FALSE(Expanded(p));
}

TEST_F(ScrollPanelTest, TheTutorialHoldsItOpenUntilTheDailyShortcutIsTapped) {
  ScrollFunctionPanel* p = Build();
  p->SetTheFirstTimeShow();
  p->ShowScrollPanel();
  driver->Press(p->btnScroll1->Owner().Path());
  // Three times the usual wait passes without a collapse while the tutorial flag is set.
  Seconds(30);
  EXPECT_TRUE(Expanded(p));
  EXPECT_TRUE(p->isEventDailyAvailble());
  // The tap clears the tutorial flag and starts the ordinary 10 s wait from this moment, not from
  // the expansion.
  driver->Press(p->imageDailyLogin->Owner().Path());
  EXPECT_FALSE(p->isForTutorials);
  Seconds(9.9f);
  EXPECT_TRUE(Expanded(p));
  Seconds(0.2f);
  EXPECT_FALSE(Expanded(p));
  // The shortcut is asked about again after the icons have had time to shrink.
  Seconds(ScrollFunctionPanel::SIZE_TIME);
  EXPECT_FALSE(p->isEventDailyAvailble());
}
