#pragma once
// The SDL side of input: turns SDL's mouse, touch, key and window events
// into queued events of the running engine's Input service.
union SDL_Event;

namespace lb {

// True when the event was one input handles.
bool FeedSdlInputEvent(const SDL_Event& event);

}  // namespace lb
