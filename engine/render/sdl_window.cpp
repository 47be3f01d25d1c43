/*
 * Opens an SDL window and drives the engine from it, one Step per frame. Step drains SDL's event
 * queue through Handle, which turns raw events into hook calls, window size updates or a quit
 * request; it then runs an engine frame, saves a screenshot if one is due, presents, and waits
 * when on the real-time clock. Closing, RequestQuit and the frame limit all meet in quit_, which
 * ends the loop. The window, renderer, backend and engine depend on each other in that order, so
 * they are built in it and torn down in reverse.
 */
#include "engine/render/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"

namespace lb {
namespace {

class SdlFrameClock : public FrameClock {
 public:
  SdlFrameClock() : start_(SDL_GetPerformanceCounter()), freq_(SDL_GetPerformanceFrequency()) {}
  int64_t NextFrameMicros() override {
    uint64_t now = SDL_GetPerformanceCounter() - start_;
    // Whole seconds and the remainder are scaled apart, because now * 1000000 would overflow 64
    // bits after about five hours at a 1 GHz counter. At 10,000,000 ticks a second, 25,000,000
    // ticks give 2,000,000 + 500,000 microseconds.
    return static_cast<int64_t>(now / freq_ * 1000000 + (now % freq_) * 1000000 / freq_);
  }

 private:
  uint64_t start_, freq_;
};

int64_t ParseInt(const std::string& s, const char* what) {
  try {
    size_t used = 0;
    long long v = std::stoll(s, &used);
    // stoll stops at the first non-digit, so "12x" uses 2 of 3 characters and is refused. Its own
    // out-of-range error is caught below too, so callers see one exception type that names the
    // option.
    if (used != s.size() || v < 0) throw std::invalid_argument(s);
    return v;
  } catch (const std::exception&) {
    throw std::invalid_argument(std::string("bad value for ") + what + ": '" + s + "'");
  }
}

}  // namespace

WindowOptions SdlWindowApp::ParseArgs(int argc, char** argv, WindowOptions o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(name) + " needs a value");
      // Advances the outer loop's index, so the value is not read again as an option.
      return argv[++i];
    };
    if (a == "--screenshot-dir") {
      o.screenshotDir = value("--screenshot-dir");
    } else if (a == "--screenshot-frames") {
      std::string list = value("--screenshot-frames");
      size_t pos = 0;
      // Reaching pos == size is allowed, since substr there yields an empty item. "3,,10,"
      // therefore gives 3 and 10: the gap and the trailing comma are skipped. Frames are appended
      // to those in the defaults.
      while (pos <= list.size()) {
        size_t comma = list.find(',', pos);
        std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        if (!item.empty()) o.screenshotFrames.push_back(ParseInt(item, "--screenshot-frames"));
        if (comma == std::string::npos) break;
        pos = comma + 1;
      }
    } else if (a == "--screenshot-every") {
      o.screenshotEvery = ParseInt(value("--screenshot-every"), "--screenshot-every");
    } else if (a == "--frames") {
      o.maxFrames = ParseInt(value("--frames"), "--frames");
    } else if (a == "--fixed-step") {
      o.realTimeClock = false;
    }
  }
  return o;
}

SdlWindowApp::SdlWindowApp(WindowOptions options) : options_(std::move(options)) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
      throw std::runtime_error(std::string("SDL_Init failed: ") + SDL_GetError());
    // Set only when SDL video was not already running, so the destructor leaves a host's SDL
    // alone.
    sdlOwned_ = true;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Touch and mouse stay apart: input reads each on its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // Copied before the window is destroyed, as that call may replace SDL's error text. The window
    // is released by hand because a throwing constructor never runs the destructor.
    std::string err = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot create a renderer: " + err);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0)
    Log::Info(std::string("renderer: ") + info.name + " (video driver " + SDL_GetCurrentVideoDriver() + ")");
  backend_ = std::make_shared<SdlRenderBackend>(renderer_);
  std::unique_ptr<FrameClock> clock;
  if (options_.realTimeClock) clock = std::make_unique<SdlFrameClock>();
  else clock = std::make_unique<HeadlessFrameClock>();
  engine_ = std::make_unique<Engine>(std::move(clock));
  engine_->Service<Renderer>().SetBackend(backend_);
  SyncWindowSize();
  if (!options_.screenshotDir.empty()) std::filesystem::create_directories(options_.screenshotDir);
}

SdlWindowApp::~SdlWindowApp() {
  // The engine goes first because its Renderer service was given the backend, and the backend goes
  // before the SDL_Renderer it must not outlive.
  engine_.reset();
  backend_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlOwned_) {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  }
}

void SdlWindowApp::SyncWindowSize() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  engine_->Service<Renderer>().SetWindowSize({static_cast<float>(w), static_cast<float>(h)});
}

// Skips SDL's queue: the hooks have run by the time this returns, while an injected quit takes
// effect at the next Step.
void SdlWindowApp::InjectEvent(const SDL_Event& e) { Handle(e); }

void SdlWindowApp::Handle(const SDL_Event& e) {
  if (onSdlEvent) Guarded("window event", "SdlWindowApp", [&] { onSdlEvent(e); });
  Renderer& r = engine_->Service<Renderer>();
  auto pointer = [&](int id, WindowPointerPhase phase, Vec2 w) {
    if (!onPointer) return;
    WindowPointerEvent pe{id, phase, w, r.WindowToScreen(w)};
    Guarded("pointer hook", "SdlWindowApp", [&] { onPointer(pe); });
  };
  auto call = [](const std::function<void()>& f, const char* what) {
    if (f) Guarded(what, "SdlWindowApp", [&] { f(); });
  };
  switch (e.type) {
    case SDL_QUIT: {
      // Stays true when no hook is set, so the window then simply closes.
      bool close = true;
      if (onClose) Guarded("close hook", "SdlWindowApp", [&] { close = onClose(); });
      if (close) quit_ = true;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events SDL makes up from touches are dropped, or a finger would be reported twice.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointer(0, e.type == SDL_MOUSEBUTTONDOWN ? WindowPointerPhase::Down : WindowPointerPhase::Up,
                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointer(0, WindowPointerPhase::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 size = r.WindowSize();
      auto phase = e.type == SDL_FINGERDOWN ? WindowPointerPhase::Down
                   : e.type == SDL_FINGERUP ? WindowPointerPhase::Up
                                            : WindowPointerPhase::Move;
      // SDL gives finger positions as 0 to 1 fractions of the window: x 0.25 in a 540 wide window
      // becomes 135. The added 1 keeps fingers off id 0, the mouse, so finger 1003 becomes pointer
      // 4.
      pointer(static_cast<int>(e.tfinger.fingerId % 1000) + 1, phase, {e.tfinger.x * size.x, e.tfinger.y * size.y});
      break;
    }
    case SDL_KEYDOWN:
      // Key repeats are ignored, so holding the key goes back once.
      if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        call(onBack, "back hook");
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: SyncWindowSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED: call(onMinimise, "minimise hook"); break;
        case SDL_WINDOWEVENT_RESTORED: call(onRestore, "restore hook"); break;
        case SDL_WINDOWEVENT_CLOSE: {
          bool close = true;
          if (onClose) Guarded("close hook", "SdlWindowApp", [&] { close = onClose(); });
          if (close) quit_ = true;
          break;
        }
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: call(onMinimise, "minimise hook"); break;
    case SDL_APP_DIDENTERFOREGROUND: call(onRestore, "restore hook"); break;
    default: break;
  }
}

bool SdlWindowApp::Step() {
  if (quit_) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // Checked again so that no frame runs after an event has asked to quit.
  if (quit_) return false;

  engine_->RunFrame();
  int64_t frame = Time::FrameCount();
  if (onFrameDrawn) Guarded("frame hook", "SdlWindowApp", [&] { onFrameDrawn(frame); });
  bool shot = std::find(options_.screenshotFrames.begin(), options_.screenshotFrames.end(), frame) !=
                  options_.screenshotFrames.end() ||
              (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0);
  // Must come before the present, after which SDL no longer guarantees the back buffer's contents.
  if (shot && !options_.screenshotDir.empty()) {
    std::string path = options_.screenshotDir + "/frame_" + std::to_string(frame) + ".png";
    Guarded("screenshot", path, [&] { Screenshot(path); });
  }
  SDL_RenderPresent(renderer_);

  if (options_.realTimeClock) {
    // At most 60 frames a second, so the game's per-frame constants hold.
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t step = freq / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    // Starts the schedule on the first frame, and restarts it after a stall of more than four
    // steps (about 67 ms) instead of rushing through the backlog. A smaller lag is made up by
    // frames that do not wait.
    if (nextFrameTicks_ == 0 || now > nextFrameTicks_ + step * 4) nextFrameTicks_ = now;
    // The deadline moves by a fixed step rather than from now, so rounding the wait down to whole
    // milliseconds does not add up. At 10,000,000 ticks a second a step is 166,666 ticks, a wait
    // of 16 ms.
    nextFrameTicks_ += step;
    if (nextFrameTicks_ > now) {
      uint64_t waitMs = (nextFrameTicks_ - now) * 1000 / freq;
      if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    }
  }
  // Compares the engine's frame count, after the present, so the last frame is still shown.
  if (options_.maxFrames > 0 && frame >= options_.maxFrames) quit_ = true;
  return !quit_;
}

void SdlWindowApp::Run() {
  while (Step()) {
  }
}

// A direct caller gets the backend's exception on failure; Step wraps its own call in Guarded.
void SdlWindowApp::Screenshot(const std::string& path) { backend_->SaveScreenshot(path); }

}  // namespace lb
