/*
 * Connects the engine's services to SDL: where data is kept, how links open, and how app requests
 * and screen sleep are carried out. InstallDesktopPlatform sets the handlers for calls going out,
 * and HandleDesktopPlatformEvent turns incoming SDL events into pause and focus notices. A
 * background request passes through both: it minimises the window, and the window event that
 * follows reports the pause.
 */
#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/links.h"

namespace lb {

void InstallDesktopPlatform(Engine& engine, SDL_Window* window) {
  DataFolder::SetPlatformDefault([]() -> std::filesystem::path {
    char* pref = SDL_GetPrefPath("", "LanternBrawl");
    if (!pref) return {};
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
  });
  Links::SetLauncher(LaunchWithXdgOpen);
  AppLifecycle& app = engine.Service<AppLifecycle>();
  // The handler keeps the raw window pointer, so the window must outlive it. Without a window, a
  // background request falls through to the quit event.
  app.SetRequestHandler([window](AppRequest request) {
    if (request == AppRequest::Background && window) {
      // The desktop stand-in for a phone's "move task to back".
      SDL_MinimizeWindow(window);
      return;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  app.SetScreenSleepHandler([](bool neverSleeps) {
    if (neverSleeps) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  });
  // Applies a setting already in force when the handler is installed.
  if (app.ScreenNeverSleeps()) SDL_DisableScreenSaver();
}

void HandleDesktopPlatformEvent(Engine& engine, const SDL_Event& event) {
  AppLifecycle& app = engine.Service<AppLifecycle>();
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND: app.NotifyPause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: app.NotifyPause(false); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: app.NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: app.NotifyPause(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: app.NotifyFocus(false); break;
        default: break;
      }
      break;
    default: break;
  }
}

}  // namespace lb
