// The guided tutorial in the real window, from an empty data folder: the
// first chapter's tap and its quest, then the hand over the heroes button,
// the screen dimmed around it and the bubble's words; a click on the
// button opens the hero tab and hands the back key back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_points.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/goals/tutorial/tutorial_new.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

// The mean brightness (0-765) of a rectangle's samples.
double Brightness(const Shot& shot, Rect r) {
  double sum = 0;
  int n = 0;
  for (float y = r.y; y < r.y + r.h; y += 4)
    for (float x = r.x; x < r.x + r.w; x += 4) {
      SDL_Color c = shot.At(x, y);
      sum += c.r + c.g + c.b;
      ++n;
    }
  return n ? sum / n : 0;
}

class TutorialScreenTest : public MainSceneWindowTest {
 protected:
  TutorialNew* Runner() { return app->GetEngine().Scenes().Active()->FindComponent<TutorialNew>(true); }
  bool HandShown() {
    TutorialNew* t = Runner();
    return t && t->isFollowing && t->hand.TryGet() && t->hand->ActiveInHierarchy();
  }
};

TEST_F(TutorialScreenTest, TheFirstChaptersTapQuestThenTheHandOnTheHeroesButton) {
  // A new player at stage 2, where the chapter on heroes opens as soon as
  // the first one is done.
  OpenMainScene("lb_tutorial_screen", "tutorial-screen-test", [] {
    StaticVariable::SavePlayerPref("tutIndex", 0);
    SaveStage(2);
  });
  WaitForFirstWave();
  ASSERT_TRUE(StepUntil([this] { return Runner() && Runner()->isFollowing; }, 600)) << "the first chapter starts";
  EXPECT_FALSE(EscapeControl::Enabled()) << "the back key waits while a sequence runs";

  // Chapter 0: the first tap on the battlefield ends its step; twenty taps
  // make its quest, claimed by itself.
  const Vec2 field{540, 1000};
  Step(90);  // the step comes up after its waits
  Click(field);
  ASSERT_TRUE(StepUntil([this] { return !Runner()->isFollowing; }, 120)) << "the tap ends the step";
  for (int i = 0; i < 24; ++i) {
    Click(field);
    Step(2);
  }
  ASSERT_TRUE(StepUntil([this] { return HandShown(); }, 15 * 60)) << "the quest is claimed and the next chapter points";
  Step(30);  // the overlay's fade-in

  MenuUIControl* menu = app->GetEngine().Scenes().Active()->FindComponent<MenuUIControl>(true);
  ASSERT_NE(menu, nullptr);
  SceneObject* heroesButton = menu->GetButtonMenuByIndex(0);
  ASSERT_NE(heroesButton, nullptr);
  const Rect button = ScreenRect(RectOf(*heroesButton));
  const Vec2 hand = WorldToScreenPoint(RectOf(*heroesButton), Runner()->hand->Position());
  const Vec2 centre = ScreenCenter(RectOf(*heroesButton));
  EXPECT_LT(std::hypot(hand.x - centre.x, hand.y - centre.y), 260) << "the hand sits on the heroes button";

  Shot pointed(Save("tutorial_hand"));
  ASSERT_TRUE(pointed.s);
  Text* words = Runner()->tmeshDes.TryGet();
  ASSERT_TRUE(words && words->Owner().ActiveInHierarchy());
  EXPECT_FALSE(words->text.empty());
  const Rect bubble = ScreenRect(RectOf(*Runner()->subTut));
  EXPECT_GT(CountNear(pointed, bubble, Palette::Text, 90), 20) << "the bubble's words are drawn";

  // A click on the raised button: the hero tab opens, the overlay goes.
  Click(centre);
  ASSERT_TRUE(StepUntil([this] { return !Runner()->isFollowing; }, 240)) << "the press ends the sequence";
  Step(40);
  TabMenuControl* tabs = app->GetEngine().Scenes().Active()->FindComponent<TabMenuControl>(true);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabDetailCurrent, TabType::HERO_TAB);
  EXPECT_TRUE(EscapeControl::Enabled()) << "the back key is back after the sequence";
  Shot after(Save("tutorial_after"));
  ASSERT_TRUE(after.s);
  // The mask dimmed the battlefield and left the raised button bright.
  const Rect sky{100, 300, 400, 200};
  EXPECT_LT(Brightness(pointed, sky), Brightness(after, sky) * 0.8) << "the mask over the battlefield";
  EXPECT_GT(Brightness(pointed, button), Brightness(pointed, sky)) << "the button above the mask";
}

}  // namespace
}  // namespace lb
