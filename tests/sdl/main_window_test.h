#pragma once
// The main scene in the real window for a screen test: a folder of its own
// (an empty save, a shots folder), the intro counted as played, and the
// frames, waits and screenshots the tests take.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/sdl_window.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"

namespace lb {

class MainWindowTest : public ::testing::Test {
 protected:
  // Opens the window on the main scene and waits for its first wave.
  void OpenMainScene(const std::string& folder, const char* deviceId) {
    dir = PrepareGameFolder(folder, deviceId);
    app = OpenGameWindow({}, [this] {
      GamePrefs::UseFolder(dir / "data");
      // The main scene's screens: the intro counts as played.
      StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, 1);
    });
    ASSERT_TRUE(StepUntil([] { return StaticVariable::isSceneAvailble() && HeroManager::Instance(); }, 900))
        << "the main scene and its first wave came up";
  }

  void TearDown() override {
    app.reset();
    // The PNGs stay for a look; the save folder goes.
    std::error_code ec;
    std::filesystem::remove_all(dir / "data", ec);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(app->Step());
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return StepWindowUntil(*app, done, maxFrames); }
  // The frame as a PNG in the shots folder; its path.
  std::string Save(const std::string& name) {
    std::string path = (dir / "shots" / (name + ".png")).string();
    app->Screenshot(path);
    return path;
  }

  std::filesystem::path dir;
  std::unique_ptr<SdlWindowApp> app;
};

}  // namespace lb
