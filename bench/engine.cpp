// One headless frame of a busy scene: 2,000 active objects with an updating
// component, 200 running tweens, 200 waiting routines and 100 moving trigger
// colliders. Goal: under 500 microseconds a frame on one core.
#include "engine/core/engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/physics2d.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace {
using namespace lb;

// Holds the figure of the latest run of BM_EngineFrame. The library may call that function several
// times while it settles on an iteration count, so main prints the last value, or 0 when a filter
// left the benchmark out.
double g_microsPerFrame = 0;

class Drifter : public Component {
 public:
  Drifter(float phase, float pulse) : phase_(phase), pulse_(pulse) {}
  int contacts = 0;
  int ticks = 0;

  // Coroutines are member functions taking plain values.
  Routine Pulse(float period) {
    while (true) {
      co_await WaitSeconds(period);
      ++ticks;
    }
  }

 protected:
  void OnStart() override {
    // Pulse loops without end, so a unit that starts it holds one running routine for the rest of
    // the run; a pulse of 0 means none.
    if (pulse_ > 0) StartRoutine(Pulse(pulse_));
  }
  void OnUpdate() override {
    Vec2 p = Owner().LocalPosition();
    // Worked out afresh from the clock, not added up, so x stays within -2.5 to 2.5 however long
    // the run is. The phase sets the units apart, so colliders in nearby rows keep meeting and
    // parting.
    p.x = 2.5f * std::sin(Time::TimeSinceStart() * 0.7f + phase_);
    Owner().SetLocalPosition(p);
  }
  void OnContactEnter(Collider&) override { ++contacts; }
  void OnContactExit(Collider&) override { --contacts; }

 private:
  float phase_;
  float pulse_;
};

void BuildScene(Scene& scene) {
  for (int i = 0; i < 2000; ++i) {
    SceneObject* o = scene.CreateObject("unit" + std::to_string(i));
    o->SetPosition({0, (i % 100) * 0.09f});
    // Units 300 to 499 make the 200 routines, with periods of 0.3 to 0.8 s: unit 300 waits 0.3 + 3
    // * 0.05 = 0.45 s between ticks.
    bool pulses = i >= 300 && i < 500;
    o->AddComponent<Drifter>(i * 0.37f, pulses ? 0.3f + (i % 11) * 0.05f : 0.0f);
    if (i < 100) {
      auto* c = o->AddComponent<Collider>();
      if (i % 2)
        c->SetCircle(0.2f);
      else
        c->SetBox({0.3f, 0.3f});
      c->contactPriority = i % 3;
    } else if (i < 300) {
      // Units 100 to 299 make the 200 tweens; seven durations from 0.4 to 1.0 s keep them from all
      // turning in the same frame.
      Tween::ScaleY(o, 1.5f, 0.4f + (i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
  }
}

void BM_EngineFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  engine.Scenes().Register(0, "bench", BuildScene);
  engine.Scenes().LoadNow(0);
  engine.RunFrames(120);  // past every start step, contacts settled
  int64_t frames = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    engine.RunFrame();
    ++frames;
  }
  auto t1 = std::chrono::steady_clock::now();
  g_microsPerFrame = std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(frames);
  state.counters["us_per_frame"] = g_microsPerFrame;
  state.counters["routines"] = static_cast<double>(engine.Routines().RunningCount());
  state.counters["tweens"] = static_cast<double>(engine.Service<TweenSystem>().ActiveCount());
  state.counters["colliders"] = static_cast<double>(engine.Service<Physics2D>().ColliderCount());
  state.counters["contacts"] = static_cast<double>(engine.Service<Physics2D>().ContactCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so whatever is left is unknown and ends the program
  // before a benchmark runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("engine frame: %.1f us per frame (2000 objects, 200 tweens, 200 routines, 100 colliders; goal < 500)\n",
              g_microsPerFrame);
  return 0;
}
