// The starter-quest panel in the running main scene: it sits on the
// tutorial canvas (sorted under the screens and popups), reads the stage, the dragon and
// the archer of the battle, and pays gold by the stage's gold value, the
// stage before during a boss wave.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/ui/ui_system.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/popups/background_popup.h"
#include "tests/game_battle/goals/tutorial/starter_milestone_fixture.h"

namespace starter_milestone_test {
namespace {

constexpr const char* kPanel = "Canvas/TutorialCanvas/StarterMilestoneCanvas/StarterMilestone";

class StarterMilestoneSceneTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A new game with the archer on the field.
    PersistantHeroData heroes;
    const int32_t tree[HeroDataStruct::kSkillCount] = {};
    heroes.AddHeroToListData(HeroName::ARCHER, 0, 7, 1, tree, {}, 0);
    heroes.listHeroData.back().isHeroBattle = true;
    driver = game_test::StartGame(dir);
    // The panel lives on the tutorial's canvas, which is on while the
    // tutorial has heads left: on its last head, done, the runner hands
    // nothing over and the panel is the test's.
    for (const char* key : {"followIndex", "currentFollowStatus", "currentMilestoneStatus"})
      StaticVariable::SavePlayerPref(key, 1);
    StaticVariable::SavePlayerPref("tutIndex", 13);
    RuntimeStorage::SaveData(DataPersistantType::HERO_DATA, heroes);
    driver->Boot(GameScenes::kMain);
    ASSERT_TRUE(driver->StepUntil(
        [this] {
          lb::SceneObject* o = driver->Find(kPanel);
          return o && o->ActiveInHierarchy() && WeaponManager::Instance() &&
                 HeroManager::Instance()->GetHeroBattleByID(HeroName::ARCHER);
        },
        900))
        << "the tutorial canvas comes on with the panel";
  }
  StarterMilestone& Panel() { return driver->Get<StarterMilestone>(kPanel); }
};

TEST_F(StarterMilestoneSceneTest, ThePanelReadsTheBattle) {
  LevelManager& level = LevelManager::Instance().Get();
  WeaponManager& dragon = WeaponManager::Instance().Get();
  level.stageCurrent = 23;
  dragon.level = 14;
  const StarterMilestoneLinks& links = Panel().links;
  EXPECT_EQ(links.StageCurrent(), 23);
  EXPECT_EQ(links.WeaponLevel(), 14);
  EXPECT_EQ(links.ArcherLevel(), 7);
  EXPECT_TRUE(links.completeOneStarterMilestone) << "the runner's report is bound";
  EXPECT_EQ(Panel().canvasGroup->alpha, 0) << "hidden until a quest is handed over";
}

TEST_F(StarterMilestoneSceneTest, AGoldRewardDuringABossWaveIsWorthTheStageBefore) {
  StarterMilestone& panel = Panel();
  panel.starterMilestones = Table(R"({"milestoneID":"KILL_BOSS","target":1,"Description":"Beat a boss"})");
  LevelManager& level = LevelManager::Instance().Get();
  panel.SetMilestoneID(Quest(StarterMilestoneID::KILL_BOSS, 1, 0, 0, 4), "");
  ASSERT_TRUE(driver->StepUntil([&panel] { return panel.isQuestRunning; }, 120));
  level.stageCurrent = 30;
  level.IsBossWave = true;
  EventManager::CallEvent(GameEvent::KILL_BOSS);
  driver->Step(2);
  ASSERT_FALSE(panel.isClaiming);
  EXPECT_EQ(panel.rewardValue, Formulas::GoldDropFromAStage(29) * BigNumber(4));
  EXPECT_NE(panel.rewardValue, Formulas::GoldDropFromAStage(30) * BigNumber(4));
}

// The card shows over the battle, but the screens cover it: the hero tab's
// panel, which slides up over the field, and an open popup, though the card
// sits on the tutorial's canvas, which sorts above both.
TEST_F(StarterMilestoneSceneTest, TheHeroTabAndAnOpenPopupDrawOverTheCard) {
  Panel().canvasGroup->alpha = 1;
  driver->Press("Canvas/MenuBar/ButtonHero");
  driver->Step(30);
  ASSERT_TRUE(BackgroundPopup::Instance()->ShowPopup<PopupUIComponent>(PopupType::SETTING_POPUP));
  driver->Step(30);
  auto under = [](const lb::Graphic& g, std::string_view path) { return g.Owner().Path().rfind(path, 0) == 0; };
  int lastCard = -1, firstTab = -1, firstPopup = -1, i = 0;
  for (const lb::UiSystem::Item& item : lb::UiSystem::Get().CollectGraphics()) {
    if (under(*item.graphic, kPanel)) lastCard = i;
    if (firstTab < 0 && under(*item.graphic, "Canvas/TabMenu/TabHero")) firstTab = i;
    if (firstPopup < 0 && under(*item.graphic, "Canvas/PopupCanvas")) firstPopup = i;
    ++i;
  }
  ASSERT_GE(lastCard, 0) << "the card is drawn";
  ASSERT_GE(firstTab, 0) << "the hero tab is drawn";
  ASSERT_GE(firstPopup, 0) << "the popup is drawn";
  EXPECT_LT(lastCard, firstTab) << "back to front: the whole card before the hero tab";
  EXPECT_LT(lastCard, firstPopup) << "back to front: the whole card before the popup";
}

}  // namespace
}  // namespace starter_milestone_test
