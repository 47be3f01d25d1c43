// What the main scene's composition binds between the foundation, the goals
// and the hero tab: each link reaches its owner in the composed scene.
#include <gtest/gtest.h>

#include "game/battle/hud/top_ui_control.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"
#include "game/heroes/detail/hero_detail_ui.h"
#include "game/heroes/hero_ui_elem.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

TEST(MainSceneLinks, GoalsReadTheStageLoopAndAWatchedVideoCountsForItsQuest) {
  Session s(FreshDir("goals"));
  ASSERT_TRUE(s.ready);
  ASSERT_TRUE(s.JumpTo(12));
  EXPECT_EQ(QuestManager::Instance()->links.StageCurrent(), s.Stage());
  EXPECT_EQ(ArchimentManager::Instance()->links.StageCurrent(), s.Stage());

  const DailyQuestRuntime* video = RuntimeStorage::dailyQuestRuntime().Get(QuestId::WATCH_2_VIDEO);
  ASSERT_NE(video, nullptr) << "the day's list holds the video quest";
  const int before = video->progress;
  VideoAdsServices& ads = *VideoAdsServices::Instance();
  ASSERT_TRUE(static_cast<bool>(ads.links.updateQuest));
  ads.links.updateQuest(QuestId::WATCH_2_VIDEO, 1);
  EXPECT_EQ(RuntimeStorage::dailyQuestRuntime().Get(QuestId::WATCH_2_VIDEO)->progress, before + 1);
}

TEST(MainSceneLinks, GoldChangesReachTheTopBarAndTheHeroRowOpensItsFightersDetail) {
  Session s(FreshDir("tab"));
  ASSERT_TRUE(s.ready);
  // A reset raises no gold event: only the wallet's link refreshes the bar.
  s.Wallet().ChangeMoney(Currency::GOLD, BigNumber(1234));
  const std::string credited = TopUIControl::Instance()->textCoin->text;
  s.Wallet().ResetGold();
  EXPECT_NE(TopUIControl::Instance()->textCoin->text, credited);
  EXPECT_EQ(TopUIControl::Instance()->textCoin->text, BigNumber(0).ToStringMain());

  TabMenuControl& tabs = *TabMenuControl::Instance();
  lb::SceneObject* detail = &tabs.heroDetailRect->Owner();

  ASSERT_NE(s.HireArcher(), nullptr);
  s.driver->StepSeconds(0.25f);  // the menu bar's press guard
  s.driver->Press("Canvas/MenuBar/ButtonHero");
  s.driver->StepSeconds(0.5f);
  // What a press on the row's icon runs (the row lies below the MINI panel's fold).
  s.driver->Get<HeroUIElem>("Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/Rows/HeroRow_archer")
      .OpenHeroDetailUI();
  s.driver->StepSeconds(0.5f);
  EXPECT_EQ(tabs.tabDetailCurrent, TabType::HERO_DETAIL_TAB);
  EXPECT_TRUE(detail->ActiveSelf());
  EXPECT_EQ(HeroDetailUI::heroCurrent().TryGet(), s.Heroes().FindHero(HeroName::ARCHER)) << "the screen shows it";
}

}  // namespace
}  // namespace battle_it
