/*
 * Runs an engine without a window and plays pointer input into it frame by frame. The constructor
 * points the environment, random generators, log and local clock at the driver's settings before
 * any scene loads, and the destructor puts the environment and the system clock back. These are
 * shared by the whole process, so two drivers alive at once would overwrite each other's setup. A
 * press by path goes through Find, then CheckPressable, which also works out the point, then Tap,
 * which runs the frames.
 */
#include "tools/driver/driver.h"

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_id.h"
#include "engine/platform/lifecycle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_points.h"
#include "engine/ui/ui_system.h"

namespace lb {
namespace {

// Whole pixels, for error messages only.
std::string Point(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
  return buf;
}

// An object counts as inside itself; a null object is inside nothing.
bool IsInside(const SceneObject* o, const SceneObject* root) {
  for (; o; o = o->Parent())
    if (o == root) return true;
  return false;
}

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lanternbrawl-driver-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable copy that ends in a zero
  // byte.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw DriverError("cannot make a temporary data folder from " + pattern);
  return std::filesystem::path(buf.data());
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) {
    dataDir_ = MakeTempDir();
    // Only a folder made here is ever deleted; for a caller's folder the flag stays false.
    ownsDataDir_ = !options_.keepDataDir;
  } else {
    dataDir_ = options_.dataDir;
    std::filesystem::create_directories(dataDir_);
  }
  for (const char* name : {"LANTERNBRAWL_DATA_DIR", "LANTERNBRAWL_DEVICE_ID"}) {
    const char* old = std::getenv(name);
    // Copied at once, since setenv below may invalidate the pointer. An unset variable is kept
    // apart from an empty one so that it can be unset again.
    savedEnv_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  }
  // Both variables are in place before the resets and before the engine is built, so code that
  // runs during its construction finds the driver's values.
  setenv("LANTERNBRAWL_DATA_DIR", dataDir_.c_str(), 1);
  setenv("LANTERNBRAWL_DEVICE_ID", options_.deviceId.c_str(), 1);
  DataFolder::Reset();
  DeviceId::Reset();
  Random::Seed(options_.seed);
  // The xor gives the cosmetic generator a different seed from the main one, yet one that repeats
  // with it.
  Random::Cosmetic().Seed(options_.seed ^ 0x9e3779b97f4a7c15ULL);
  Log::Clear();
  Log::SetEcho(options_.echoLog);
  engine_ = std::make_unique<Engine>();
  // After the engine: the clock anchors on the new engine's time, not on the
  // last frame of an engine that ran before in this process.
  LocalClock::Set(options_.clock);
  LocalClock::FollowEngineTime(options_.clockFollowsFrames);
}

Driver::~Driver() {
  // The engine goes first, while the folder, device id and clock are still the driver's, so its
  // shutdown does not run against the restored ones.
  engine_.reset();
  LocalClock::FollowEngineTime(false);
  LocalClock::UseSystemClock();
  for (auto& [name, value] : savedEnv_) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  DataFolder::Reset();
  DeviceId::Reset();
  if (ownsDataDir_) {
    // With an error code a failed delete is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

Scene& Driver::Boot(int buildIndex) {
  if (!Scenes().IsRegistered(buildIndex)) throw DriverError("no scene is registered at build index " + std::to_string(buildIndex));
  Scene& s = Scenes().LoadNow(buildIndex);
  engine_->RunFrame();
  return s;
}

void Driver::Step(int frames) { engine_->RunFrames(frames); }

void Driver::StepSeconds(float seconds) {
  // The small subtraction stops float error from adding a frame: 0.1f * 60 is slightly over 6 and
  // would round up to 7. A negative time steps no frames.
  int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) * 60.0 - 1e-6));
  engine_->RunFrames(std::max(frames, 0));
}

bool Driver::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine_->RunFrame();
  }
  // Tested once more, as the last frame may have made it true. With maxFrames 0 this is the only
  // test.
  return done();
}

void Driver::Tap(Vec2 screen) {
  Input& in = engine_->Service<Input>();
  in.QueuePointerReference(0, PointerPhase::Down, screen);
  engine_->RunFrame();
  in.QueuePointerReference(0, PointerPhase::Up, screen);
  engine_->RunFrame();
}

void Driver::Drag(Vec2 from, Vec2 to, int moves) {
  Input& in = engine_->Service<Input>();
  // At least one move, so the pointer reaches `to` before the release and the division below is
  // never by zero.
  moves = std::max(moves, 1);
  in.QueuePointerReference(0, PointerPhase::Down, from);
  engine_->RunFrame();
  for (int i = 1; i <= moves; ++i) {
    // From x 0 to 100 in 4 moves this gives 25, 50, 75 and 100; the last step lands on `to`.
    in.QueuePointerReference(0, PointerPhase::Move, Vec2::LerpUnclamped(from, to, static_cast<float>(i) / moves));
    engine_->RunFrame();
  }
  in.QueuePointerReference(0, PointerPhase::Up, to);
  engine_->RunFrame();
}

void Driver::Hold(Vec2 screen, float seconds) {
  Input& in = engine_->Service<Input>();
  in.QueuePointerReference(0, PointerPhase::Down, screen);
  engine_->RunFrame();
  // These frames come on top of the down and up frames: holding for 1 second runs 62 in all.
  StepSeconds(seconds);
  in.QueuePointerReference(0, PointerPhase::Up, screen);
  engine_->RunFrame();
}

void Driver::Back() {
  engine_->Service<Input>().QueueBack();
  engine_->RunFrame();
}

void Driver::SetBackground(bool background) { engine_->Service<AppLifecycle>().NotifyPause(background); }

void Driver::Quit() { engine_->Service<AppLifecycle>().NotifyQuit(); }

SceneObject* Driver::Find(std::string_view path) const {
  SceneManager& sm = engine_->Scenes();
  // The active scene wins when several loaded scenes have an object at the same path.
  if (Scene* active = sm.Active())
    if (SceneObject* o = active->Find(path)) return o;
  for (Scene* s : sm.Loaded())
    if (SceneObject* o = s->Find(path)) return o;
  return nullptr;
}

SceneObject& Driver::Get(std::string_view path) const {
  SceneObject* o = Find(path);
  if (!o) throw DriverError("no object at '" + std::string(path) + "'");
  return *o;
}

// Checks the object itself first and then what lies over it, so the error names the nearest cause.
// `point` is meant for use only when this returns without throwing.
void Driver::CheckPressable(std::string_view path, SceneObject& o, Vec2& point) const {
  std::string p(path);
  if (!o.ActiveInHierarchy()) {
    const SceneObject* off = &o;
    // Goes on to the root without stopping, so `off` ends as the topmost object that is switched
    // off, the one to turn on first.
    for (const SceneObject* a = &o; a; a = a->Parent())
      if (!a->ActiveSelf()) off = a;
    throw DriverError("'" + p + "' is not active" + (off == &o ? "" : " ('" + off->Path() + "' is off)"));
  }
  if (auto* s = o.GetComponent<Selectable>()) {
    if (!s->IsActiveAndEnabled() || !s->IsInteractable()) throw DriverError("'" + p + "' is not interactable");
  }
  auto* rt = o.GetComponent<RectTransform>();
  if (!rt || !rt->RootCanvas()) throw DriverError("'" + p + "' is not a UI object under a canvas");
  point = ScreenCenter(*rt);
  // Written as a negated range so that a NaN coordinate fails too.
  if (!(point.x >= 0 && point.x <= kReferenceWidth && point.y >= 0 && point.y <= kReferenceHeight))
    throw DriverError("'" + p + "' is off screen at " + Point(point));
  auto& ui = engine_->Service<UiSystem>();
  ui.Refresh();
  // Taken again after the refresh, so the raycast uses the rect as it is now.
  point = ScreenCenter(*rt);
  SceneObject* hit = ui.RaycastPointer(point);
  if (!hit) throw DriverError("'" + p + "' takes no press at " + Point(point) + ": nothing there is a raycast target");
  // A hit on a child, such as a button's label, is fine.
  if (!IsInside(hit, &o)) throw DriverError("'" + p + "' is covered by '" + hit->Path() + "' at " + Point(point));
  // A press bubbles up from the hit: a handler below the target takes it first.
  SceneObject* press = FindPointerHandler<PointerDownHandler>(hit);
  if (!press) press = FindPointerHandler<PointerClickHandler>(hit);
  if (press && press != &o && IsInside(press, &o))
    throw DriverError("'" + p + "' is covered by '" + press->Path() + "' at " + Point(point));
  // The handler is above the object here, as with an icon in a button: the press is allowed and
  // goes to that ancestor, unless it is a Selectable that is not interactable.
  if (press && press != &o)
    if (auto* s = press->GetComponent<Selectable>(); s && !s->IsInteractable())
      throw DriverError("'" + p + "' presses '" + press->Path() + "', which is not interactable");
}

void Driver::Press(std::string_view path) {
  SceneObject& o = Get(path);
  Vec2 point;
  // Throws before any input is queued, so a refused press leaves no pointer down.
  CheckPressable(path, o, point);
  Tap(point);
}

void Driver::Press(SceneObject& o) {
  Vec2 point;
  CheckPressable(o.Path(), o, point);
  Tap(point);
}

std::vector<std::string> Driver::LogLines() const {
  std::vector<std::string> out;
  for (const LogRecord& r : Log::Records()) out.push_back(r.text);
  return out;
}

// Takes records of exactly this level, not of more severe ones.
std::vector<std::string> Driver::LogLines(LogLevel level) const {
  std::vector<std::string> out;
  for (const LogRecord& r : Log::Records())
    if (r.level == level) out.push_back(r.text);
  return out;
}

bool Driver::LogContains(std::string_view fragment) const { return Log::Contains(std::string(fragment)); }

}  // namespace lb
