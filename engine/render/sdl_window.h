#pragma once
// The desktop runner: a 540 x 960 window titled "Lantern Brawl", an Engine
// on a real-time clock, the SDL render backend, and the loop: pump events,
// run a frame, present, wait out the rest of the 1/60 s. Events go out
// through the hooks below; the app wires them to input and platform. Runs
// under SDL_VIDEODRIVER=offscreen or a virtual X display for tests, and can
// save chosen frames as PNGs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace lb {

class SdlRenderBackend;

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Lantern Brawl";
  // False: the engine steps exactly 1/60 s a frame and frames are not
  // waited for (tests, scripted runs).
  bool realTimeClock = true;
  // Stop after this many frames (0: until closed).
  int64_t maxFrames = 0;
  // Frames (by the engine's frame count) saved as
  // <screenshotDir>/frame_<n>.png right after they are drawn.
  std::string screenshotDir;
  std::vector<int64_t> screenshotFrames;
  // Also save every n-th frame (0: none).
  int64_t screenshotEvery = 0;
};

enum class WindowPointerPhase { Down, Move, Up };

struct WindowPointerEvent {
  int pointerId = 0;  // 0 the mouse, 1.. touch fingers
  WindowPointerPhase phase = WindowPointerPhase::Down;
  Vec2 window;  // window pixels
  Vec2 screen;  // reference pixels (1080 x 1920, origin top-left)
};

class SdlWindowApp {
 public:
  // Reads --screenshot-dir DIR, --screenshot-frames N,M,..,
  // --screenshot-every N, --frames N and --fixed-step; other arguments are
  // left alone. Throws std::invalid_argument on a malformed value.
  static WindowOptions ParseArgs(int argc, char** argv, WindowOptions defaults = {});

  // Opens the window and makes the engine (which becomes current).
  // Throws std::runtime_error when SDL cannot.
  explicit SdlWindowApp(WindowOptions options = {});
  ~SdlWindowApp();
  SdlWindowApp(const SdlWindowApp&) = delete;
  SdlWindowApp& operator=(const SdlWindowApp&) = delete;

  Engine& GetEngine() { return *engine_; }
  SdlRenderBackend& Backend() { return *backend_; }
  SDL_Window* Window() const { return window_; }
  const WindowOptions& Options() const { return options_; }

  // Every SDL event, before the hooks below (input's FeedSdlInputEvent).
  std::function<void(const SDL_Event&)> onSdlEvent;
  std::function<void(const WindowPointerEvent&)> onPointer;
  std::function<void()> onBack;      // Escape or the Android back key
  std::function<void()> onMinimise;  // minimised or lost to the background
  std::function<void()> onRestore;
  // The window's close button or the system's quit; return false to stay.
  std::function<bool()> onClose;
  // After each frame has been drawn, before it is presented.
  std::function<void(int64_t frame)> onFrameDrawn;

  // Runs until closed, RequestQuit, or maxFrames.
  void Run();
  // One iteration; false once the loop should end.
  bool Step();
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // Saves what the last frame drew.
  void Screenshot(const std::string& path);
  // Feeds an event as if SDL had delivered it (tests use it for clicks).
  void InjectEvent(const SDL_Event& event);

 private:
  void Handle(const SDL_Event& event);
  void SyncWindowSize();

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<SdlRenderBackend> backend_;
  std::unique_ptr<Engine> engine_;
  bool quit_ = false;
  bool sdlOwned_ = false;
  uint64_t nextFrameTicks_ = 0;
};

}  // namespace lb
