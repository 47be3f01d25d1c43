// The boot scene in the real window: the loading bar fills over the main
// scene as it loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/sdl_window.h"
#include "game/core/ui/ui_sprites.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {

// Gold pixels along the bar's middle line (reference pixels: the bar is
// 760 wide, centred, at 18 % from the bottom).
int GoldAlongBar(const Shot& shot) {
  int n = 0;
  float y = 1920 * (1 - 0.18f);
  for (float x = 160; x < 920; x += 2) n += Shot::Distance(shot.At(x, y), UiPalette::Gold) < 60;
  return n;
}

TEST(BootScreenTest, LoadingBarGrowsBetweenTwoShots) {
  setenv("SDL_VIDEODRIVER", kSanitizedBuild ? "dummy" : "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("lb_boot_screen_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  setenv("LANTERNBRAWL_DATA_DIR", (dir / "data").c_str(), 1);
  setenv("LANTERNBRAWL_DEVICE_ID", "screen-test", 1);
  game_test::ResetProcessState();
  GamePrefs::UseFolder(dir / "data");
  // The main scene's screens: the intro counts as played.
  StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, 1);

  WindowOptions options;
  options.realTimeClock = false;
  options.screenshotDir = (dir / "shots").string();
  options.screenshotFrames = {25, 60};
  SdlWindowApp app(options);
  GameScenes::Register(app.GetEngine().Scenes());
  app.GetEngine().Scenes().LoadNow(GameScenes::kBoot);
  for (int i = 0; i < 70; ++i) ASSERT_TRUE(app.Step());

  Shot early((dir / "shots" / "frame_25.png").string());
  Shot later((dir / "shots" / "frame_60.png").string());
  ASSERT_TRUE(early.s && later.s) << "screenshots in " << dir;
  int a = GoldAlongBar(early), b = GoldAlongBar(later);
  EXPECT_GT(a, 10) << "the bar has started filling";
  EXPECT_GT(b, a + 60) << "the bar grew between the shots (" << a << " -> " << b << ")";
  // The title is drawn over the backdrop.
  EXPECT_GT(RegionDifference(early, later, Rect{0, 0, 1080, 1920}), 0);
  ASSERT_NE(app.GetEngine().Scenes().Active(), nullptr);
  EXPECT_EQ(app.GetEngine().Scenes().Active()->BuildIndex(), GameScenes::kMain);
  game_test::ResetProcessState();
}

}  // namespace
}  // namespace lb
