// The hero detail screen in the real window, driven by the mouse: a hero's
// row opens it, the skill tab spends a point, the evolve button plays the
// cinematic and its done button returns to play with the star raised.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/ui_points.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/heroes/evolve/evolve_canvas_control.h"
#include "tests/game_battle/herodetail/detail_fixture.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

class HeroDetailScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_detail_screen", "detail-screen-test", [] {
      StaticVariable::SavePlayerPref(ToggleControl::AUTO_UPGRADE_SKILL, 1);
      detail_test::SeedFiles({{HeroName::ARCHER, 0, 0, 2, 5}, {HeroName::MAGE, 1}}, 400);
    });
    ASSERT_TRUE(StepUntil(
        [] {
          return StaticVariable::isSceneAvailble() && HeroManager::Instance() &&
                 HeroManager::Instance()->FindHero(HeroName::ARCHER);
        },
        900));
    Step(150);  // the loader leaves and the canvases come on
  }
  void TearDown() override {
    MainSceneWindowTest::TearDown();
    Time::SetTimeScale(1);
  }
  SceneObject& Get(const std::string& path) {
    SceneObject* o = app->GetEngine().Scenes().Active()->Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
  }
  Hero& Archer() { return *HeroManager::Instance()->FindHero(HeroName::ARCHER); }
};

TEST_F(HeroDetailScreenTest, RowOpensTheDetailASkillIsLearnedAndTheHeroEvolves) {
  const std::string screen = detail_test::kScreen;
  // The heroes tab, full screen, then the Archer's portrait in its row.
  ASSERT_TRUE(ClickWindow(*app, {TabsBuilder::kButtonWidth * 0.5f, 1830}));
  Step(30);
  TabMenuControl::Instance()->ExpandPanel();
  Step(30);
  ClickObject(Get("Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/Rows/HeroRow_archer/IconHero"));
  Step(40);
  ASSERT_EQ(TabMenuControl::Instance()->tabDetailCurrent, TabType::HERO_DETAIL_TAB);
  const std::string items = Save("detail_items");
  {
    Shot shot(items);
    ASSERT_NE(shot.s, nullptr);
    // The figure stands on the top part; the four slots and the evolve
    // button (in its evolve face: it is affordable) sit in the item tab.
    EXPECT_GT(ColourCount(shot, {300, 350, 480, 420}), 4) << "the figure and its pedestal";
    EXPECT_GT(CountNear(shot, {80, 960, 920, 190}, Palette::RowBackground, 30), 200) << "the empty slots";
    EXPECT_GT(CountNear(shot, {330, 1540, 420, 110}, Palette::Evolve, 40), 200) << "the evolve button";
  }

  // The skill tab: a click on the first passive learns it.
  ClickObject(Get(screen + "/Tabs/TabSkill"));
  Step(20);
  const std::string before = Save("detail_skills");
  ClickObject(Get(screen + "/SkillPanel/Hexagon/Skill1"));
  EXPECT_EQ(Archer().skillTree->GetLevel(1), 1);
  EXPECT_EQ(Archer().GetSkillPoint(), 1);
  Step(200);  // the unlock lights run their course
  const std::string after = Save("detail_skill_learned");
  {
    Shot a(before), b(after);
    ASSERT_NE(a.s, nullptr);
    ASSERT_NE(b.s, nullptr);
    EXPECT_GT(RegionDifference(a, b, {340, 1030, 400, 330}), 40) << "passive 1 lit up";
  }

  // Back to the items and evolve: the cinematic, then done.
  ClickObject(Get(screen + "/Tabs/TabItem"));
  Step(20);
  ClickObject(Get(screen + "/ItemPanel/ButtonEvolve"));
  ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->state == GameState::EFFECT_UI; }, 60));
  Step(50);
  const std::string flash = Save("evolve_flash");
  auto* cinematic = app->GetEngine().Scenes().FindComponent<EvolveCanvasControl>();
  ASSERT_NE(cinematic, nullptr);
  ASSERT_TRUE(ClickWindow(*app, {540, 1000}));  // a tap speeds it up
  ASSERT_TRUE(StepUntil([&] { return cinematic->doneBtn->Owner().ActiveInHierarchy(); }, 60 * 6));
  Step(20);
  const std::string card = Save("evolve_card");
  {
    Shot a(flash), b(card);
    ASSERT_NE(b.s, nullptr);
    EXPECT_GT(CountNear(b, {100, 1100, 880, 300}, Palette::PanelBackground, 30), 0);
    EXPECT_GT(RegionDifference(a, b, {60, 1000, 960, 420}), 100) << "the comparison card came in";
    EXPECT_GT(CountNear(b, {330, 1620, 420, 110}, Palette::Primary, 40), 200) << "the done button";
  }
  ClickObject(cinematic->doneBtn->Owner());
  Step(5);
  EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Archer().GetStar(), 1);
  EXPECT_EQ(CoinSystem::Instance()->GetCrystal(), BigNumber(240));
  Save("back_to_play");
}

}  // namespace
}  // namespace lb
