// A panel's scrolling list follows the panel's height.
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "game/core/ui/tabs/scroll_control.h"
#include "tests/game_core/ui/tabs/tabs_fixture.h"

namespace tabs_test {
namespace {

// The list is built by hand inside the fixture's quest panel, so its height comes from the same
// panel changes that a real page sees.
class ScrollControlTest : public TabsTest {
 protected:
  // A list in the quest panel as a page would lay it out.
  ScrollControl& AddList(float spacer) {
    lb::SceneObject* page = Built().panels[1].content;
    auto* pageLayout = page->AddComponent<lb::VerticalLayoutGroup>();
    lb::SceneObject* container = lb::CreateUiObject("List", page);
    // Only a starting size: the tests expect the control to replace the container's height once
    // the panel opens.
    lb::RectOf(*container).Stretch({0, 1}, {1, 1}, 0, -400, 0, 0);
    auto* view = container->AddComponent<lb::ScrollView>();
    lb::SceneObject* content = lb::CreateUiObject("Rows", container);
    lb::RectOf(*content).Stretch({0, 1}, {1, 1}, 0, -900, 0, 0);
    auto* rows = content->AddComponent<lb::VerticalLayoutGroup>();
    view->content = lb::Ref<lb::RectTransform>(&lb::RectOf(*content));
    auto* s = page->AddComponent<ScrollControl>();
    s->tabMenu = lb::Ref<TabMenuControl>(&Tabs());
    s->rectParent = lb::Ref<lb::RectTransform>(&lb::RectOf(*page));
    s->rectContainer = lb::Ref<lb::RectTransform>(&lb::RectOf(*container));
    s->rectContent = lb::Ref<lb::RectTransform>(&lb::RectOf(*content));
    s->scroll = lb::Ref<lb::ScrollView>(view);
    s->layout = lb::Ref<lb::VerticalLayoutGroup>(rows);
    s->verParentAllComponent = lb::Ref<lb::VerticalLayoutGroup>(pageLayout);
    // From here on the values are chosen to be told apart in the checks. The bottom size 90
    // returns as the page's bottom padding in MINI, and the spacer value as the height of the
    // object added to the rows.
    s->isTickChangeRectParent = true;
    s->intBottomMiniSize = 90;
    s->defaultOffset_Y = 16;
    s->offset_Y = -20;
    s->addHeightToContent = spacer;
    return *s;
  }
};

TEST_F(ScrollControlTest, ListTakesTheHeightOfEachMode) {
  UnlockAll();
  ScrollControl& list = AddList(120);
  PressButton(1);
  lb::RectTransform& container = *list.rectContainer;
  // Measured from a panel's top edge to the bottom of the 1920-high screen: 1920 - 1320 = 600 and
  // 1920 - 170 = 1750.
  EXPECT_EQ(TabMenuControl::miniScreenScrollHeight(), 600) << "y 1320 to the bottom";
  EXPECT_EQ(TabMenuControl::fullScreenScrollHeight(), 1750) << "y 170 to the bottom";
  EXPECT_FLOAT_EQ(container.SizeDelta().y, 600);
  EXPECT_FLOAT_EQ(list.verParentAllComponent->padding.bottom, 90);
  EXPECT_FLOAT_EQ(list.layout->padding.bottom, 216);

  // ExpandPanel works as a toggle: the first call goes to full screen and the second comes back to
  // MINI.
  Tabs().ExpandPanel();
  Settle();
  EXPECT_FLOAT_EQ(container.SizeDelta().y, 1750);
  EXPECT_FLOAT_EQ(list.verParentAllComponent->padding.bottom, 200);
  EXPECT_FLOAT_EQ(list.verParentAllComponent->padding.top, 12);
  Tabs().ExpandPanel();
  Settle();
  EXPECT_FLOAT_EQ(container.SizeDelta().y, 600);

  lb::SceneObject* spacer = list.rectContent->Owner().Find("TempObj");
  ASSERT_NE(spacer, nullptr);
  EXPECT_FLOAT_EQ(lb::RectOf(*spacer).SizeDelta().y, 120);
  EXPECT_EQ(spacer->SiblingIndex(), static_cast<int>(list.rectContent->Owner().ChildCount()) - 1);
  // The list has been laid out for MINI, full screen and MINI again by now, and a spacer added on
  // each pass would give 3 children here.
  EXPECT_EQ(list.rectContent->Owner().ChildCount(), 1u) << "made once";
}

TEST_F(ScrollControlTest, DestroyedListIsNoLongerLaidOut) {
  UnlockAll();
  ScrollControl& list = AddList(0);
  PressButton(1);
  // Fatal, because the empty reference checked below proves nothing unless opening the panel had
  // set it.
  ASSERT_EQ(Tabs().activeScrollList.TryGet(), &list);
  lb::Destroy(&list);
  // Lets the destruction finish before the reference is read; from here on list must not be used.
  driver.Step();
  EXPECT_TRUE(Tabs().activeScrollList.IsEmpty());
  Tabs().ExpandPanel();  // no list to relayout
  Settle();
  // The mode still changes with no list to follow it.
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::FULLSCREEN);
}

}  // namespace
}  // namespace tabs_test
