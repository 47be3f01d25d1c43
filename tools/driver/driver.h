#pragma once
// The headless driver: boots any registered scene in a fresh engine with a
// temporary data folder ($LANTERNBRAWL_DATA_DIR), a fixed device id
// ($LANTERNBRAWL_DEVICE_ID), a seeded random generator and an injected local
// clock, then steps frames and plays input the way a player would. It knows
// nothing of the game: register the game's scenes on Scenes() first.
//
//   Driver d;
//   RegisterScenes(d.Scenes());          // the game's own registration
//   d.Boot(1);
//   d.Press("Canvas/BottomBar/ButtonHero");
//   d.StepSeconds(2);
//
// Screen points are reference pixels (1080 x 1920, origin top-left, y down).
// Failures of the driver's own checks throw DriverError with a message that
// names the object and what is wrong.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/local_clock.h"

namespace lb {

class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

struct DriverOptions {
  uint64_t seed = 20240601;
  std::string deviceId = "driver-device";
  // The injected local clock's start; it moves with the frames' time.
  LocalDateTime clock{2024, 6, 1, 12, 0, 0, 0};
  bool clockFollowsFrames = true;
  // Keep the temporary data folder after the driver ends (to look at it).
  bool keepDataDir = false;
  // Use this folder instead of a fresh temporary one (it is kept).
  std::filesystem::path dataDir;
  bool echoLog = false;
};

class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Engine& GetEngine() { return *engine_; }
  SceneManager& Scenes() { return engine_->Scenes(); }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  // Loads the scene at once and runs one frame (its first updates).
  Scene& Boot(int buildIndex);
  void Step(int frames = 1);
  // Whole frames of 1/60 s covering at least `seconds` of unscaled time.
  void StepSeconds(float seconds);
  // Steps until `done` holds (tested before each frame); false when it still
  // does not after maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

  // A press and release at a screen point: down in one frame, up in the next.
  void Tap(Vec2 screen);
  // Presses the UI object at `path` at its centre. Throws DriverError when it
  // is missing, not active, not interactable, off screen, or covered by
  // something else there (or when nothing there takes presses).
  void Press(std::string_view path);
  // As Press, for an object already in hand (named by its path in errors).
  void Press(SceneObject& o);
  // Presses at `from`, moves in `moves` steps (one per frame) to `to`, releases.
  void Drag(Vec2 from, Vec2 to, int moves = 8);
  // Presses and holds for `seconds`, then releases.
  void Hold(Vec2 screen, float seconds);
  void Back();
  // The app sent to the background (and, with false, back), and the app
  // closing, as the desktop window reports them.
  void SetBackground(bool background);
  void Quit();

  // "Root/Child/..." in the active scene, then every loaded scene (the
  // objects that survive loads too). Null when missing.
  SceneObject* Find(std::string_view path) const;
  // As Find; throws DriverError when missing.
  SceneObject& Get(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    SceneObject& o = Get(path);
    T* c = o.GetComponent<T>();
    if (!c) throw DriverError("'" + std::string(path) + "' has no " + typeid(T).name() + " component");
    return *c;
  }
  template <class T>
  T* FindComponent() const { return engine_->Scenes().FindComponent<T>(); }

  // Log lines written since the driver started (the newest 10,000).
  std::vector<std::string> LogLines() const;
  std::vector<std::string> LogLines(LogLevel level) const;
  bool LogContains(std::string_view fragment) const;

 private:
  void CheckPressable(std::string_view path, SceneObject& o, Vec2& point) const;

  DriverOptions options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace lb
