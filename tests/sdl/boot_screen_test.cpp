// The boot scene in the real window: the loading bar fills over the main
// scene as it loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/sdl_window.h"
#include "game/core/ui/ui_sprites.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {

// Gold pixels along the bar's middle line (reference pixels: the bar is
// 760 wide, centred, at 18 % from the bottom).
int GoldAlongBar(const Shot& shot) {
  int n = 0;
  float y = 1920 * (1 - 0.18f);
  for (float x = 160; x < 920; x += 2) n += Shot::Distance(shot.At(x, y), Palette::Gold) < 60;
  return n;
}

TEST(BootScreenTest, LoadingBarGrowsBetweenTwoShots) {
  namespace fs = std::filesystem;
  fs::path dir = PrepareGameFolder("lb_boot_screen", "screen-test");
  fs::remove_all(dir / "shots");  // the shots read below are this run's (the window makes the folder)
  WindowOptions options;
  options.screenshotDir = (dir / "shots").string();
  options.screenshotFrames = {25, 60};
  std::unique_ptr<SdlWindowApp> app = OpenGameWindow(options, [&dir] {
    GamePrefs::UseFolder(dir / "data");
    // The main scene's screens: the intro counts as played.
    StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, 1);
  });
  for (int i = 0; i < 70; ++i) ASSERT_TRUE(app->Step());

  Shot early((dir / "shots" / "frame_25.png").string());
  Shot later((dir / "shots" / "frame_60.png").string());
  ASSERT_TRUE(early.s && later.s) << "screenshots in " << dir;
  int a = GoldAlongBar(early), b = GoldAlongBar(later);
  EXPECT_GT(a, 10) << "the bar has started filling";
  EXPECT_GT(b, a + 60) << "the bar grew between the shots (" << a << " -> " << b << ")";
  // The title is drawn over the backdrop.
  EXPECT_GT(RegionDifference(early, later, Rect{0, 0, 1080, 1920}), 0);
  ASSERT_NE(app->GetEngine().Scenes().Active(), nullptr);
  EXPECT_EQ(app->GetEngine().Scenes().Active()->BuildIndex(), GameScenes::kMain);
}

}  // namespace
}  // namespace lb
