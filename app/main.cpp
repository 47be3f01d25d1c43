// The desktop game: a 540 x 960 window running the game's scenes from the
// boot scene on, with the mouse (or touch) as the pointer and Escape as the
// back key. When the window is minimised or closed the game writes its
// progress record and the preferences are flushed.
#include <SDL2/SDL.h>

#include <cstdio>
#include <exception>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/desktop.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/overlays/desktop_overlays.h"
#include "game/core/prefs/game_prefs.h"
#include "game/scenes/game_data.h"
#include "game/scenes/game_scenes.h"

int main(int argc, char** argv) {
  try {
    lb::WindowOptions options = lb::SdlWindowApp::ParseArgs(argc, argv);
    lb::SdlWindowApp app(options);
    lb::Engine& engine = app.GetEngine();
    lb::InstallDesktopPlatform(engine, app.Window());
    lb::InstallDesktopOverlays(engine);
    if (auto device = lb::CreateSdlAudioDevice()) engine.Service<lb::Audio>().SetDevice(std::move(device));
    lb::Input::Get().SetWindowSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    auto& lifecycle = engine.Service<lb::AppLifecycle>();
    GamePrefs::FlushOnPause(lifecycle);

    bool paused = false;
    app.onSdlEvent = [&engine](const SDL_Event& event) {
      lb::FeedSdlInputEvent(event);
      lb::HandleDesktopPlatformEvent(engine, event);
    };
    app.onMinimise = [&paused] {
      paused = true;
      GamePrefs::Flush();
    };
    app.onRestore = [&paused] { paused = false; };
    app.onClose = [&lifecycle] {
      lifecycle.NotifyQuit();
      GamePrefs::AppStop();
      return true;
    };

    // Bad data stops the start with the file, the field and the problem.
    GameData::PrepareCurrent();
    GameScenes::Register(engine.Scenes());
    engine.Scenes().LoadNow(GameScenes::kBoot);
    while (!app.QuitRequested()) {
      if (paused) {
        // Minimised: no frames, just wait for the window to come back.
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100)) app.InjectEvent(event);
        continue;
      }
      if (!app.Step()) break;
    }
    // Also the way out of a quit the game asked for: the window never closed.
    lifecycle.NotifyQuit();
    GamePrefs::AppStop();
    return 0;
  } catch (const std::exception& e) {
    lb::Log::Error(std::string("Lantern Brawl cannot start: ") + e.what());
    return 1;
  }
}
