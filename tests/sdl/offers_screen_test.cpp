// The daily login and the offline reward in the real window: a scripted
// mouse opens the calendar from the top bar and claims its first day, then,
// after the clock has moved on while the game had no focus, takes the
// offline gold.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/local_clock.h"
#include "engine/render/sdl_window.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/offline/offline_reward_checker.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/store/rewards/reward_popup_ui.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

constexpr const char* kDaily = "Canvas/PopupCanvas/DailyLoginPopup";
constexpr const char* kOffline = "Canvas/PopupCanvas/OfflineRewardPopup";

class OffersScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    LocalClock::Set({2025, 3, 7, 18, 0, 0});
    LocalClock::FollowEngineTime(true);
    OpenMainScene("lb_offers_screen", "offers-screen-test", [] {
      // A player who has prestiged once and was last here just now.
      StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, 1);
      OffLineRewardChecker::StampTime();
    });
    WaitForFirstWave();
    Step(150);  // the loader leaves and the canvases come on
  }
  void TearDown() override {
    MainSceneWindowTest::TearDown();
    LocalClock::UseSystemClock();
  }
  bool Open(const char* path) {
    SceneObject* o = Find(path);
    return o && o->ActiveSelf();
  }
  // A rectangle of `size` around the pivot of the object at `path`.
  Rect Around(const std::string& path, Vec2 size) {
    SceneObject* o = Find(path);
    return o ? AroundPivot(*o, size) : Rect{0, 0, 0, 0};
  }
  Shot Save(const std::string& name) { return Shot(MainSceneWindowTest::Save(name)); }
};

TEST_F(OffersScreenTest, ADailyLoginClaimAndAnOfflineRewardAfterTheClockMoved) {
  ASSERT_FALSE(Open(kOffline)) << "no time away at the start";
  ClickObject("Canvas/TopBar/ButtonDailyLogin");
  Step(40);
  ASSERT_TRUE(Open(kDaily));
  const std::string day1 = std::string(kDaily) + "/ComonPopup/Main/Days/DailyLoginItem1";
  const std::string day2 = std::string(kDaily) + "/ComonPopup/Main/Days/DailyLoginItem2";
  Shot calendar = Save("daily_login_open");
  ASSERT_TRUE(calendar.s);
  Rect claim = Around(day1 + "/Bot/ButtonClaim", {200, 50});
  EXPECT_GT(CountNear(calendar, claim, Palette::Primary, 40), Samples(claim) / 3) << "day 1's green claim button";
  Rect countdown = Around(day2 + "/Bot/Countdown", {200, 50});
  EXPECT_GT(CountNear(calendar, countdown, Palette::Disabled, 40), Samples(countdown) / 3) << "day 2 counts down";
  Rect cells = Around(std::string(kDaily) + "/ComonPopup/Main/Days", {800, 1200});
  EXPECT_GT(CountNear(calendar, cells, Palette::RowBackground, 20), Samples(cells) / 5) << "seven cells";

  const int gems = CoinSystem::Instance()->GetGem();
  ClickObject(day1 + "/Bot/ButtonClaim");
  Step(40);
  EXPECT_EQ(CoinSystem::Instance()->GetGem(), gems + 50);
  Shot claimed = Save("daily_login_claimed");
  ASSERT_TRUE(claimed.s);
  EXPECT_LT(CountNear(claimed, claim, Palette::Primary, 40), Samples(claim) / 10) << "the claim button is gone";
  Rect tick = Around(day1 + "/Claimed/Tick", {60, 60});
  EXPECT_GT(CountNear(claimed, tick, Palette::DailyLogin::ClaimedTick, 60), 10) << "the claimed tick";
  ClickObject(std::string(kDaily) + "/ComonPopup/ButtonClose");
  Step(70);
  ASSERT_FALSE(Open(kDaily));

  // An hour away without focus.
  AppLifecycle& app_ = app->GetEngine().Service<AppLifecycle>();
  app_.NotifyFocus(false);
  Step(2);
  LocalClock::Advance(3600);
  app_.NotifyFocus(true);
  ASSERT_TRUE(StepUntil([this] { return Open(kOffline); }, 120));
  Step(40);
  Shot offer = Save("offline_reward_open");
  ASSERT_TRUE(offer.s);
  Rect gold = Around(std::string(kOffline) + "/ComonPopup/Main/TextGold", {200, 60});
  EXPECT_GT(CountNear(offer, gold, Palette::Gold, 60), 20) << "the gold amount";
  Rect normal = Around(std::string(kOffline) + "/ComonPopup/Main/ButtonNormal", {300, 100});
  EXPECT_LT(CountNear(offer, normal, Palette::Secondary, 40), Samples(normal) / 10) << "hidden for 5 s";
  Step(5 * 60);
  Shot later = Save("offline_reward_claimable");
  ASSERT_TRUE(later.s);
  EXPECT_GT(CountNear(later, normal, Palette::Secondary, 40), Samples(normal) / 3) << "the plain claim";

  const BigNumber before = CoinSystem::Instance()->GetGold();
  ClickObject(std::string(kOffline) + "/ComonPopup/Main/ButtonNormal");
  Step(100);
  EXPECT_FALSE(Open(kOffline));
  // The gold comes in the common reward popup and is credited by its OK.
  auto* reward = BackgroundPopup::Instance()->GetPopup<RewardPopupUI>(PopupType::REWARD_POPUP);
  ASSERT_TRUE(reward && reward->IsOpen());
  EXPECT_EQ(CoinSystem::Instance()->GetGold(), before) << "nothing before the claim";
  Step(30);
  Click(ScreenOf(reward->btnOK->Owner()));
  Step(60);
  EXPECT_GT(CoinSystem::Instance()->GetGold(), before);
  EXPECT_FALSE(OffLineRewardChecker::Instance()->isActivePopup) << "the popup's close ends the hold";
}

}  // namespace
}  // namespace lb
