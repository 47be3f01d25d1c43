#pragma once
// The game in the real window, as the app runs it, for the screen tests.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/ui_points.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/scenes/game_scenes.h"
#include "game/store/starter/starter_pack_popup.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {

// Set (LB_SHORT_WINDOW_PLAY=1) by the sanitizer test preset, where the
// software renderer makes every frame slow: window tests that play minutes
// of the game play the same steps with fewer frames between them (fewer
// taps, gold topped up). The default run plays them in full.
inline bool ShortWindowPlay() {
  const char* v = std::getenv("LB_SHORT_WINDOW_PLAY");
  return v && *v && std::string_view(v) != "0";
}

// The test's folder under the temp folder ("<name>_<pid>"), with an empty
// data folder and a shots folder, and the app's environment pointed at it.
// Sanitized builds draw in software on the dummy driver.
inline std::filesystem::path PrepareGameFolder(const std::string& name, const char* deviceId) {
  namespace fs = std::filesystem;
  setenv("SDL_VIDEODRIVER", kSanitizedBuild ? "dummy" : "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
  fs::remove_all(dir / "data");
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "shots");
  setenv("LANTERNBRAWL_DATA_DIR", (dir / "data").c_str(), 1);
  setenv("LANTERNBRAWL_DEVICE_ID", deviceId, 1);
  return dir;
}

// The window as the app opens it: mouse and touch as pointers, the game's
// scenes, the boot scene loaded. `beforeBoot` runs in the window's engine
// (a new game) before the boot scene loads: what a test stores up front.
inline std::unique_ptr<SdlWindowApp> OpenGameWindow(WindowOptions options = {},
                                                    const std::function<void()>& beforeBoot = {}) {
  options.realTimeClock = false;
  auto app = std::make_unique<SdlWindowApp>(options);
  Input::Get().SetWindowSize({static_cast<float>(options.width), static_cast<float>(options.height)});
  app->onSdlEvent = [](const SDL_Event& e) { FeedSdlInputEvent(e); };
  GameScenes::Register(app->GetEngine().Scenes());
  if (beforeBoot) beforeBoot();
  // The guided tutorial counts as finished unless the test stored its own
  // position: its mask would take the clicks a test scripts.
  if (!GamePrefs::Store().Has("tutIndex")) StaticVariable::SavePlayerPref("tutIndex", 14);
  app->GetEngine().Scenes().LoadNow(GameScenes::kBoot);
  return app;
}

// An object's rect on screen (reference pixels, axis-aligned).
inline Rect ScreenRectOf(const SceneObject& o) { return ScreenRect(RectOf(const_cast<SceneObject&>(o))); }
// That rect, `inset` in from every side.
inline Rect Inner(const SceneObject& o, float inset) {
  Rect r = ScreenRectOf(o);
  return {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

// A click where a player taps a UI object: the centre of its rect. A hidden
// one could take no press: the test fails and nothing is clicked.
inline void ClickObject(SdlWindowApp& app, const SceneObject& o) {
  ASSERT_TRUE(o.ActiveInHierarchy()) << o.Name() << " is on screen";
  ASSERT_TRUE(ClickWindow(app, ScreenCenter(RectOf(const_cast<SceneObject&>(o)))));
}

// A test in the main scene of the real window: the intro counts as played,
// `seed` stores what the test needs before the boot, the save folder goes
// at the end (the PNGs stay for a look).
class MainSceneWindowTest : public ::testing::Test {
 protected:
  void OpenMainScene(const std::string& name, const char* deviceId, const std::function<void()>& seed = {}) {
    dir = PrepareGameFolder(name, deviceId);
    app = OpenGameWindow({}, [this, &seed] {
      GamePrefs::UseFolder(dir / "data");
      StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, 1);
      if (seed) seed();
    });
  }
  // Before the boot: the level record of a run at `stage`.
  static void SaveStage(int stage) {
    PersistantLevelData level;
    level.SetupData(stage, BigNumber(1000), 3725.0f);
    RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, level);
  }
  void TearDown() override {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir / "data", ec);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(app->Step());
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return StepWindowUntil(*app, done, maxFrames); }
  // Waits for the main scene and its first wave.
  void WaitForFirstWave() {
    ASSERT_TRUE(StepUntil([] { return StaticVariable::isSceneAvailble() && HeroManager::Instance(); }, 900))
        << "the main scene and its first wave came up";
  }
  void Click(Vec2 screen) { ASSERT_TRUE(ClickWindow(*app, screen)); }
  // The click of a player's tap on a shown object, by the object, a
  // reference to it or its path in the active scene.
  void ClickObject(const SceneObject& o) { lb::ClickObject(*app, o); }
  void ClickObject(const Ref<SceneObject>& o) {
    ASSERT_TRUE(o) << "the object to click is gone";
    ClickObject(*o);
  }
  void ClickObject(const std::string& path) {
    SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ClickObject(*o);
  }
  // The object at `path` in the active scene, or null.
  SceneObject* Find(const std::string& path) { return app->GetEngine().Scenes().Active()->Find(path); }
  // The active scene's first T, inactive objects included, or null.
  template <class T>
  T* Find() {
    Scene* s = app->GetEngine().Scenes().Active();
    return s ? s->FindComponent<T>(true) : nullptr;
  }
  // An object's pivot on screen.
  static Vec2 ScreenOf(const SceneObject& o) { return GameManager::Instance()->uiCam->WorldToScreen(o.Position()); }
  // A rectangle of `size` centred on an object's pivot on screen.
  static Rect AroundPivot(const SceneObject& o, Vec2 size) { return Around(ScreenOf(o), size.x / 2, size.y / 2); }
  // A run past stage 100 is offered the starter pack soon after the start:
  // closed as a player would, by its close button.
  void CloseStarterOffer() {
    StarterPackPopup* offer = Find<StarterPackPopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(StepUntil([offer] { return offer->IsOpen(); }, 15 * 60)) << "the starter pack is offered";
    Step(40);
    Click(ScreenCenter(RectOf(offer->btnClose->Owner())));
    Step(60);
    ASSERT_FALSE(offer->IsOpen());
  }
  std::string Save(const std::string& name) {
    std::string path = (dir / "shots" / (name + ".png")).string();
    app->Screenshot(path);
    return path;
  }

  std::filesystem::path dir;
  std::unique_ptr<SdlWindowApp> app;
};

}  // namespace lb
