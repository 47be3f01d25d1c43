/*
 * Keeps the app's pause, focus and quit state and passes changes to listeners through one shared
 * list, told apart by kind. Reports come in through the Notify methods, which drop repeats, store
 * the new state and then call the listeners, so a listener that queries the state sees the new
 * value. Requests travel the other way: they are counted and passed to a handler if one is
 * installed, without telling the quit or pause listeners themselves.
 */
#include "engine/platform/lifecycle.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace lb {

AppLifecycle::AppLifecycle(Engine& engine) : engine_(engine) {}

AppLifecycle::ListenerId AppLifecycle::Add(Kind kind, std::function<void(bool)> fn) {
  // Ids only count up, so a removed listener's id does not come to mean another one.
  ListenerId id = nextId_++;
  listeners_.push_back(Listener{id, kind, std::move(fn)});
  return id;
}

AppLifecycle::ListenerId AppLifecycle::AddPauseListener(std::function<void(bool)> listener) {
  return Add(Kind::Pause, std::move(listener));
}

AppLifecycle::ListenerId AppLifecycle::AddFocusListener(std::function<void(bool)> listener) {
  return Add(Kind::Focus, std::move(listener));
}

AppLifecycle::ListenerId AppLifecycle::AddQuitListener(std::function<void()> listener) {
  // Wrapped to fit the shared bool signature; the value is ignored.
  return Add(Kind::Quit, [fn = std::move(listener)](bool) { fn(); });
}

void AppLifecycle::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void AppLifecycle::Notify(Kind kind, bool value) {
  // Works on a snapshot of ids, because a listener may add or remove others and so invalidate
  // iterators. One added meanwhile waits for the next notification; one removed meanwhile is not
  // found and is skipped.
  std::vector<ListenerId> ids;
  for (const Listener& l : listeners_)
    if (l.kind == kind) ids.push_back(l.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) continue;
    auto fn = it->fn;  // the listener may remove itself
    const char* what = kind == Kind::Pause ? "pause listener" : kind == Kind::Focus ? "focus listener" : "quit listener";
    Guarded(what, "app", [&] { fn(value); });
  }
}

void AppLifecycle::NotifyPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Notify(Kind::Pause, paused);
}

void AppLifecycle::NotifyFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Notify(Kind::Focus, focused);
}

void AppLifecycle::NotifyQuit() {
  if (quitting_) return;
  // Set before the listeners run, so a listener that reports quit again does not start a second
  // round.
  quitting_ = true;
  Notify(Kind::Quit, true);
}

void AppLifecycle::RequestQuit() {
  ++quitRequests_;
  if (requestHandler_) requestHandler_(AppRequest::Quit);
}

void AppLifecycle::RequestBackground() {
  ++backgroundRequests_;
  if (requestHandler_) requestHandler_(AppRequest::Background);
}

void AppLifecycle::SetTargetFrameRate(int framesPerSecond) { engine_.targetFrameRate = framesPerSecond; }

int AppLifecycle::TargetFrameRate() const { return engine_.targetFrameRate; }

void AppLifecycle::SetScreenNeverSleeps(bool neverSleeps) {
  neverSleeps_ = neverSleeps;
  if (sleepHandler_) sleepHandler_(neverSleeps);
}

}  // namespace lb
