/*
 * Translates SDL events into calls on the Input service, which queues pointer and back events and
 * takes a new window size at once. The return value tells the caller whether the event was used.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <map>

#include "engine/input/input.h"

namespace lb {
namespace {

// Touch fingers get pointer ids from 1 up; the mouse is pointer 0.
int FingerPointerId(SDL_FingerID finger, bool release) {
  static std::map<SDL_FingerID, int> ids;
  auto it = ids.find(finger);
  int id;
  if (it != ids.end()) {
    id = it->second;
  } else {
    // Takes the lowest free id. With 1 and 3 held, id 1 clashes and becomes 2, and the next pass
    // finds no clash. Passes repeat because the map is ordered by finger, not by id.
    id = 1;
    for (bool taken = true; taken; ) {
      taken = false;
      for (auto& [f, i] : ids)
        if (i == id) { ++id; taken = true; }
    }
    ids[finger] = id;
  }
  // Erased after the id is read, so the release carries the id of its press and the number is then
  // free again.
  if (release) ids.erase(finger);
  return id;
}

}  // namespace

bool FeedSdlInputEvent(const SDL_Event& ev) {
  Input& input = Input::Get();
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can also report touches as mouse events; dropping those keeps a touch from arriving
      // twice.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return false;
      input.QueuePointer(0, ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                         {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
      return true;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
      input.QueuePointer(0, PointerPhase::Move, {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      PointerPhase phase = ev.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : ev.type == SDL_FINGERUP ? PointerPhase::Up
                                                     : PointerPhase::Move;
      Vec2 size = input.WindowSize();
      int id = FingerPointerId(ev.tfinger.fingerId, phase == PointerPhase::Up);
      // SDL gives finger positions as fractions of the window: x 0.5 in a 540 wide window is pixel
      // 270.
      input.QueuePointer(id, phase, {ev.tfinger.x * size.x, ev.tfinger.y * size.y});
      return true;
    }
    case SDL_KEYDOWN:
      // Key repeats are ignored, so holding the key gives one back press.
      if (ev.key.repeat == 0 && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK)) {
        input.QueueBack();
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED) {
        input.SetWindowSize({static_cast<float>(ev.window.data1), static_cast<float>(ev.window.data2)});
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace lb
