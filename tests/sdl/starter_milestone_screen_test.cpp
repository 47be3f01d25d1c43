// The starter-quest card in the real window: a tap quest handed over shows
// its text and bar over the battlefield; met, it shows the green reward
// button with its gold, which a click claims, and the card goes away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/tutorial/starter_milestone.h"
#include "game/goals/tutorial/starter_milestone_builder.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

constexpr const char* kPanel = "Canvas/TutorialCanvas/StarterMilestoneCanvas/StarterMilestone";

class StarterMilestoneScreenTest : public MainSceneWindowTest {
 protected:
  // Hides the base Save and wraps its result in a Shot. The qualified call is needed, since a
  // plain Save(name) here would call this method again without end.
  Shot Save(const std::string& name) { return Shot(MainSceneWindowTest::Save(name)); }
};

TEST_F(StarterMilestoneScreenTest, ATapQuestAndThenItsRewardButton) {
  // The panel lives on the tutorial's canvas, on while the tutorial has
  // heads left: on its last head, done, the runner hands nothing over.
  OpenMainScene("lb_starter_milestone_screen", "starter-milestone-screen-test", [] {
    for (const char* key : {"followIndex", "currentFollowStatus", "currentMilestoneStatus"})
      StaticVariable::SavePlayerPref(key, 1);
    StaticVariable::SavePlayerPref("tutIndex", 13);
  });
  WaitForFirstWave();
  Step(150);  // the loader leaves and the canvases come on
  SceneObject* card = Find(kPanel);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->ActiveInHierarchy());
  StarterMilestone* panel = card->GetComponent<StarterMilestone>();
  using namespace StarterMilestoneLayout;
  // One rectangle serves the shots before, during and after the quest, so a change in the count
  // comes from what is drawn there and not from where the test looks.
  const Rect cardRect = AroundPivot(*card, {kWidth - 24, kHeight - 24});
  // Taken before a quest is handed over, as the baseline: the panel's colour must be scarce here,
  // or finding it later would prove nothing about the card.
  Shot empty = Save("starter_empty");
  ASSERT_TRUE(empty.s);

  Json rows = Json::parse(R"({"starterMilestones":[
      {"milestoneID":"TAP_TAP","target":10,"Description":"Tap the battlefield 10 times"}]})");
  // The one-row table goes in before SetMilestoneID, and its id and target of 10 agree with the
  // quest built below.
  panel->starterMilestones =
      std::make_shared<const StarterMilestoneSO>(StarterMilestoneSO::Load(DataNode(rows, "fixture.json")));
  StarterMilestoneRegister quest;
  quest.starterMilestoneID = StarterMilestoneID::TAP_TAP;
  quest.target = 10;
  quest.multiplyReward = 3;
  panel->SetMilestoneID(quest, "");
  Step(90);
  // Four taps against a target of 10 put the quest at 4/10, short of the reward, so the same shot
  // can show a part-filled bar and a grey button.
  for (int i = 0; i < 4; ++i) EventManager::CallEvent(GameEvent::TAP_TAP);
  Step(5);
  Shot running = Save("starter_quest");
  ASSERT_TRUE(running.s);
  EXPECT_LT(CountNear(empty, cardRect, Palette::PanelBackground, 30), Samples(cardRect) / 10) << "no card before";
  EXPECT_GT(CountNear(running, cardRect, Palette::PanelBackground, 30), Samples(cardRect) / 4) << "its panel";
  const Rect text = AroundPivot(*Find(std::string(kPanel) + "/TextDescription"), {360, 50});
  EXPECT_GT(CountNear(running, text, Palette::Text, 60), 12) << "the quest's text";
  SceneObject* bar = Find(std::string(kPanel) + "/Process");
  const Rect barRect = AroundPivot(*bar, {230, 24});
  // With a bar 230 wide, 4/10 ends at 92. This sample stops at 0.35 * 230 = 80.5 and the next
  // starts at 115, so neither touches the edge of the fill.
  const Rect filled{barRect.x, barRect.y, barRect.w * 0.35f, barRect.h};
  const Rect empty60{barRect.x + barRect.w * 0.5f, barRect.y, barRect.w * 0.45f, barRect.h};
  EXPECT_GT(CountNear(running, filled, Palette::Primary, 60), Samples(filled) / 4) << "4 of 10: the bar's left part";
  EXPECT_LT(CountNear(running, empty60, Palette::Primary, 60), Samples(empty60) / 10);
  SceneObject* button = Find(std::string(kPanel) + "/RewardButton");
  const Rect buttonRect = AroundPivot(*button, {150, 76});
  EXPECT_LT(CountNear(running, buttonRect, Palette::Primary, 40), Samples(buttonRect) / 10) << "no reward yet";
  EXPECT_GT(CountNear(running, buttonRect, Palette::Disabled, 40), Samples(buttonRect) / 3) << "the grey plate";

  // Six more make 4 + 6 = 10, the target exactly. The button's rectangle is then sampled again,
  // now for green where it was grey.
  for (int i = 0; i < 6; ++i) EventManager::CallEvent(GameEvent::TAP_TAP);
  Step(40);
  Shot done = Save("starter_reward");
  ASSERT_TRUE(done.s);
  EXPECT_GT(CountNear(done, buttonRect, Palette::Primary, 40), Samples(buttonRect) / 3) << "the green reward button";
  const Rect price = AroundPivot(*Find(std::string(kPanel) + "/RewardButton/TextReward"), {160, 40});
  EXPECT_GT(CountNear(done, price, Palette::Gold, 80), 10) << "the gold icon beside the amount";

  // A copy taken before the click. The check after it asks only for more gold, so a change in the
  // reward's size does not break the test.
  const BigNumber gold = CoinSystem::Instance()->gold;
  Click(ScreenOf(*button));
  Step(60);
  EXPECT_GT(CoinSystem::Instance()->gold, gold) << "the click claims the gold";
  Shot after = Save("starter_claimed");
  ASSERT_TRUE(after.s);
  EXPECT_LT(CountNear(after, cardRect, Palette::PanelBackground, 30), Samples(cardRect) / 10) << "the card has gone";
}

}  // namespace
}  // namespace lb
