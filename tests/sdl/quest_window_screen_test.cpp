// The quest window in the real window: a scripted mouse opens the quest
// panel, goes through its three tabs and buys a milestone with gold.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/sdl_window.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/quest_window/quest_tab_control.h"
#include "game/heroes/milestones/mile_stone_item_ui.h"
#include "game/heroes/milestones/mile_stone_manager.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {

// Drives the quest window through rendered frames and reads the result back from saved pictures
// and from game state. The set-up stores the unlock flags and waits until the milestone rows can
// be read; the test then repeats one cycle of click, step frames, save a shot and count pixels
// near a palette colour. Its parts build on each other: the gold set at the start pays for the
// milestone, and the picture taken before the purchase is compared with the one after it.
constexpr const char* kWindow = "Canvas/TabMenu/TabQuest/Content/QuestWindow";

class QuestWindowScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_quest_window_screen", "quest-window-screen-test", [] {
      // A run past stage 40: the quest button and its three tabs are open.
      for (const char* key : {MenuUIControl::QUEST, StaticVariable::MILESTONE, StaticVariable::DAILYQUEST,
                              StaticVariable::ARCHIMENT})
        StaticVariable::SavePlayerPref(key, 1);
    });
    WaitForFirstWave();
    // Instance() is tested first because the manager may not exist in the early frames. The limit
    // of 600 frames turns a manager that never starts into a failed set-up instead of an endless
    // wait.
    ASSERT_TRUE(StepUntil([] { return MileStoneManager::Instance() && MileStoneManager::Instance()->IsStarted(); },
                          600));
    Step(150);  // the loader leaves and the canvases come on
  }
  // Hides the base Save, which returns a path, so tests here get the loaded picture and must check
  // its `s` before sampling it.
  Shot Save(const std::string& name) { return Shot(MainSceneWindowTest::Save(name)); }
  // The open tab's button is the secondary blue, the others the grey.
  void ExpectOpenTab(const Shot& shot, int open) {
    // The order gives `open` its meaning: 0 daily, 1 milestone, 2 archiment.
    const char* names[] = {"TabDaily", "TabMilestone", "TabArchiment"};
    for (int i = 0; i < 3; ++i) {
      SceneObject* b = Find(std::string(kWindow) + "/Tabs/" + names[i]);
      // A fatal assertion in a helper leaves just the helper; the calling test goes on.
      ASSERT_NE(b, nullptr);
      Vec2 at = ScreenOf(*b);
      Rect face{at.x - 120, at.y - 30, 240, 60};
      // The open tab needs over a third of its samples blue and a closed one under a tenth, so a
      // half-blue face passes as neither.
      const int blue = CountNear(shot, face, Palette::Secondary, 40);
      if (i == open) EXPECT_GT(blue, Samples(face) / 3) << names[i] << " is the open tab";
      else EXPECT_LT(blue, Samples(face) / 10) << names[i] << " is closed";
    }
  }
};

TEST_F(QuestWindowScreenTest, ThreeTabsAndAMilestoneBoughtWithGold) {
  // Stage 45 is past the stage 10 that the first milestone needs, yet leaves later rows locked for
  // the check further down.
  LevelManager::Instance()->stageCurrent = 45;
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  const BigNumber price = MileStoneRegister::GetCost(0);
  // The balance is exactly the price: it tests the edge of being affordable, and one correct
  // charge must leave zero.
  CoinSystem::Instance()->gold = price;
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);

  // One and a half button widths from the left edge is the middle of the second button.
  Click({TabsBuilder::kButtonWidth * 1.5f, 1830});  // the quest button
  Step(40);
  Shot mini = Save("quest_mini");
  ASSERT_TRUE(mini.s);
  ExpectOpenTab(mini, 0);  // in MINI the tabs stand right under the handle
  Click({540, 1368});  // the handle: full screen
  Step(40);
  Shot daily = Save("quest_daily");
  ASSERT_TRUE(daily.s);
  ExpectOpenTab(daily, 0);
  Rect rows{60, 420, 960, 700};
  EXPECT_GT(CountNear(daily, rows, Palette::RowBackground, 20), Samples(rows) / 4) << "the quest rows";
  EXPECT_GT(CountNear(daily, rows, Palette::Paper, 40), 100) << "the quest papers";

  ClickObject(std::string(kWindow) + "/Tabs/TabMilestone");
  Step(40);
  Shot milestones = Save("quest_milestones");
  ASSERT_TRUE(milestones.s);
  ExpectOpenTab(milestones, 1);
  MileStoneItemUI* first = MileStoneManager::Instance()->mileStoneItemUIs.at(0).TryGet();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->btnUpgrade->ActiveInHierarchy()) << "stage 10 is reached: the first row is for sale";
  // Taken before the purchase, since the row moves afterwards; the same point serves the colour
  // check and the click.
  const Vec2 buy = ScreenOf(first->btnUpgrade.Get());
  Rect face{buy.x - 100, buy.y - 40, 200, 80};
  EXPECT_GT(CountNear(milestones, face, Palette::Primary, 40), Samples(face) / 3) << "affordable: the buying green";
  Rect later{60, 1500, 960, 200};
  EXPECT_GT(CountNear(milestones, later, Palette::Disabled, 30), 200) << "rows of stages not reached are locked";

  Click(buy);
  Step(20);
  EXPECT_EQ(CoinSystem::Instance()->gold, BigNumber::ZERO) << "the price is taken";
  EXPECT_TRUE(first->IsBought());
  EXPECT_TRUE(first->gobTick->ActiveInHierarchy());
  EXPECT_EQ(RuntimeStorage::mileStoneRuntime().GetCurrentMileStone(), 1);
  Shot bought = Save("quest_milestone_bought");
  ASSERT_TRUE(bought.s);
  EXPECT_GT(RegionDifference(milestones, bought, Rect{60, 300, 960, 250}), 500) << "the bought row leaves the top";

  ClickObject(std::string(kWindow) + "/Tabs/TabArchiment");
  Step(40);
  Shot archiments = Save("quest_archiments");
  ASSERT_TRUE(archiments.s);
  ExpectOpenTab(archiments, 2);
  EXPECT_GT(CountNear(archiments, rows, Palette::Cloth, 30), 200) << "the first tiers' bronze badges";

  // A locked tab: a padlock in place of its label.
  ClickObject(std::string(kWindow) + "/Tabs/TabDaily");
  Step(20);
  // Index 2 is the archiment tab. The daily tab was opened first, so the tab being locked is not
  // the one on show.
  Find(kWindow)->GetComponent<QuestTabControl>()->CheckUnlock(2, false);
  Step(5);
  Shot locked = Save("quest_locked_tab");
  ASSERT_TRUE(locked.s);
  const Vec2 tab = ScreenOf(*Find(std::string(kWindow) + "/Tabs/TabArchiment"));
  Rect lock{tab.x - 30, tab.y - 30, 60, 60};
  EXPECT_GT(CountNear(locked, lock, Palette::PadlockShackle, 50), 10) << "the padlock";
  ClickObject(std::string(kWindow) + "/Tabs/TabArchiment");
  Step(20);
  EXPECT_EQ(Find(kWindow)->GetComponent<QuestTabControl>()->GetQuestTabOpening(), QUEST_TAB::DAILY_QUEST)
      << "a locked tab takes no press";
}

}  // namespace
}  // namespace lb
