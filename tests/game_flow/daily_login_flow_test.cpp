// The daily login in the running game: opened from the top bar, claimed on
// three dates in a row, it unlocks the Zeus hire, and that survives a
// restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/local_clock.h"
#include "game/battle/level/level_manager.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/hero_list_ui.h"
#include "game/heroes/hero_ui_elem.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "game/heroes/select_hero_popup.h"
#include "game/offers/daily_login/daily_login_event.h"
#include "tests/support/game_harness.h"

namespace flow_test {
namespace {

// The step limits passed to StepUntil are counted in frames, so 10 * kFps gives the start at most
// 600 frames.
constexpr int kFps = 60;
constexpr const char* kPopup = "Canvas/PopupCanvas/DailyLoginPopup";

class DailyLoginFlow : public game_test::GameTest {
 protected:
  // Returns false on a timeout instead of asserting, so that each caller stops its own test with
  // ASSERT_TRUE. Every start uses the same dir, which is how the second start in a test sees what
  // the first one stored.
  bool StartMain() {
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kMain);
    if (!driver->StepUntil(
            [] { return StaticVariable::isSceneAvailble() && LevelManager::Instance() && CoinSystem::Instance(); },
            10 * kFps))
      return false;
    driver->StepSeconds(3);  // the loader leaves and the canvases take presses
    return true;
  }
  // Days count from 1, as in the item names: Cell(2) ends in "/Days/DailyLoginItem2".
  std::string Cell(int day) { return std::string(kPopup) + "/ComonPopup/Main/Days/DailyLoginItem" + std::to_string(day); }
  // A popup that cannot be found counts as closed, so the callers need no null check.
  bool PopupOpen() {
    lb::SceneObject* p = driver->Find(kPopup);
    return p && p->ActiveSelf();
  }
};

TEST_F(DailyLoginFlow, ThreeDatesInARowFromTheTopBarUnlockZeus) {
  ASSERT_TRUE(StartMain());
  EXPECT_FALSE(HeroUIElem::IsHireable(HeroName::ZEUS));
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(day);
    driver->Press("Canvas/TopBar/ButtonDailyLogin");
    driver->StepSeconds(1);
    ASSERT_TRUE(PopupOpen());
    ASSERT_TRUE(driver->Get(Cell(day) + "/Bot/ButtonClaim").ActiveSelf());
    driver->Press(Cell(day) + "/Bot/ButtonClaim");
    EXPECT_TRUE(driver->Get(Cell(day) + "/Claimed").ActiveSelf());
    // Checked straight after the press, with no frame stepped, so the claim itself must unlock the
    // hire: false for days 1 and 2, true for day 3.
    EXPECT_EQ(HeroUIElem::IsHireable(HeroName::ZEUS), day == 3);
    driver->StepSeconds(1);
    driver->Press(kPopup + std::string("/ComonPopup/ButtonClose"));
    driver->StepSeconds(1);
    EXPECT_FALSE(PopupOpen());
    // 86400 seconds move the clock to the next date, which makes the next cell claimable. It also
    // runs after day 3, so the restart below happens on a fourth date.
    lb::LocalClock::Advance(24 * 3600);
  }
  // The old game is gone before the new one starts on the same folder, so the unlock can only come
  // from stored data.
  driver.reset();
  ASSERT_TRUE(StartMain());
  EXPECT_TRUE(HeroUIElem::IsHireable(HeroName::ZEUS));
}

TEST_F(DailyLoginFlow, TheHeroScreensZeusNoticesOpenTheCalendar) {
  ASSERT_TRUE(StartMain());
  lb::Scene& scene = *driver->Scenes().Active();
  HeroUITabControl* tab = scene.FindComponent<HeroUITabControl>(true);
  HeroListUI* list = scene.FindComponent<HeroListUI>(true);
  SelectHeroPopup* hire = scene.FindComponent<SelectHeroPopup>(true);
  ASSERT_TRUE(tab && list && hire);
  for (const HeroTabLinks* links : {&tab->links, &list->links, &hire->links}) {
    links->OpenDailyLogin();
    driver->StepSeconds(1);
    EXPECT_TRUE(PopupOpen());
    driver->Press(kPopup + std::string("/ComonPopup/ButtonClose"));
    driver->StepSeconds(1);
    // Fatal, because a popup left open would let the next round's check pass without its own link
    // having worked.
    ASSERT_FALSE(PopupOpen());
  }
}

}  // namespace
}  // namespace flow_test
