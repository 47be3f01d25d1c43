#pragma once
// Playing the real window from a test: frames, waits and mouse clicks.
#include <SDL.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/render/sdl_window.h"

namespace lb {

// Runs frames until `done` holds (tested before each); false if the window
// stops or maxFrames pass first.
inline bool StepWindowUntil(SdlWindowApp& app, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    if (!app.Step()) return false;
  }
  return done();
}

// A left click at a screen point (reference pixels): down in one frame, up
// in the next. False if the window stopped.
inline bool ClickWindow(SdlWindowApp& app, Vec2 screen) {
  Vec2 w = Input::Get().ReferenceToWindow(screen);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = static_cast<int>(w.x);
  e.button.y = static_cast<int>(w.y);
  app.InjectEvent(e);
  if (!app.Step()) return false;
  e.type = SDL_MOUSEBUTTONUP;
  app.InjectEvent(e);
  return app.Step();
}

}  // namespace lb
