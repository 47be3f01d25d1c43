#pragma once
// The app's lifecycle: pause (sent to the background and back), focus and
// quit events with listeners, the game's requests to quit or go to the
// background, and the screen settings. The desktop platform reports the
// window's events here and carries out the requests; headless, requests and
// settings are only recorded, for tests.
#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace lb {

enum class AppRequest { Quit, Background };

class AppLifecycle : public EngineService {
 public:
  using ListenerId = int;

  explicit AppLifecycle(Engine& engine);

  ListenerId AddPauseListener(std::function<void(bool paused)> listener);
  ListenerId AddFocusListener(std::function<void(bool focused)> listener);
  // Heard once, when the app is about to end: the last moment to write what
  // a player would miss after a restart.
  ListenerId AddQuitListener(std::function<void()> listener);
  // Safe inside a notification: a removed listener is not called again.
  void RemoveListener(ListenerId id);

  // Reported by the backend (or a test); listeners hear changes only.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  // Only the first report reaches the listeners.
  void NotifyQuit();
  bool IsPaused() const { return paused_; }
  bool HasFocus() const { return focused_; }

  void RequestQuit();
  void RequestBackground();
  int QuitRequests() const { return quitRequests_; }
  int BackgroundRequests() const { return backgroundRequests_; }
  // The desktop app's executor of requests.
  void SetRequestHandler(std::function<void(AppRequest)> handler) { requestHandler_ = std::move(handler); }

  // Also sets the engine's target frame rate (the desktop loop's cap).
  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const;
  void SetScreenNeverSleeps(bool neverSleeps);
  bool ScreenNeverSleeps() const { return neverSleeps_; }
  void SetScreenSleepHandler(std::function<void(bool neverSleeps)> handler) { sleepHandler_ = std::move(handler); }

 private:
  enum class Kind { Pause, Focus, Quit };
  struct Listener {
    ListenerId id;
    Kind kind;
    std::function<void(bool)> fn;
  };
  ListenerId Add(Kind kind, std::function<void(bool)> fn);
  void Notify(Kind kind, bool value);

  Engine& engine_;
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;
  int quitRequests_ = 0;
  int backgroundRequests_ = 0;
  bool neverSleeps_ = false;
  std::function<void(AppRequest)> requestHandler_;
  std::function<void(bool)> sleepHandler_;
};

}  // namespace lb
