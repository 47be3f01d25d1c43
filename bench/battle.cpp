// The battle as the player leaves it running: the main scene, headless, at
// stage 50 with five different kinds in the five slots (levelled so they hold
// their own there: the Archer, the Mage, the Summoner with its pet, Zeus and
// the Nun with its angels), each casting its active skill every 12 game
// seconds, the dragon firing at taps four times a second, and the
// stage loop going on by itself (the boss of stage 50, then full waves of
// five, taken back to stage 50 once it reaches 55). One iteration is one frame of 1/60 s. Run twice: with the frame's
// draw lists built every frame, as the window does, and once a game second,
// as a run that only simulates would (headless, nothing shows the lists;
// the render phase only reads the game, so both runs play the same game:
// the state hash after ten game minutes is the same for both). The
// simulating run goes on for an hour of game time.
// Goals, for the run that only simulates: at least 2,000 game seconds
// simulated per wall second (a 24-hour soak in under a minute), and a
// resident set under 50 MB. Run with
// --benchmark_repetitions=N to see that every repetition meets them.
//
// The save folder lives on /dev/shm: the stage loop saves after every wave,
// and the figure is about the game, not the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/core/random.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/battle/weapon/tap_tap_script.h"
#include "game/core/prefs/static_variable.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/game_harness.h"
#include "tests/support/state_hash.h"

namespace {
namespace fs = std::filesystem;

constexpr int kStartStage = 50;
constexpr int kHeroLevel = 40;
constexpr int kFramesPerTap = 15;
constexpr int kStagesHeld = 5;  // the stage stays within 50..54
constexpr int kFramesPerCast = 60 * 12;
constexpr HeroName kTeam[] = {HeroName::ARCHER, HeroName::MAGE, HeroName::SUMMONER, HeroName::ZEUS, HeroName::NUN};
constexpr double kGoalGamePerWall = 2000;
constexpr long kGoalResidentKb = 50 * 1024;

// Kilobytes from a "Key:   123 kB" line of /proc/self/status.
long StatusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  std::string prefix = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  return -1;
}

fs::path BenchDir() {
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("lb_bench_battle_" + std::to_string(::getpid()));
}

struct Battle {
  fs::path dir;
  std::unique_ptr<lb::Driver> driver;
  lb::Ref<TapTapScript> tap;  // found again only when gone
  int frame = 0;
  int lowestStage = 1 << 30, highestStage = 0;
  bool jumping = false;

  Battle() : dir(BenchDir()) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kBoot);
    auto mainUp = [this] {
      lb::Scene* s = driver->Scenes().Active();
      return s && s->BuildIndex() == GameScenes::kMain && StaticVariable::isSceneAvailble();
    };
    if (!driver->StepUntil(mainUp, 1200)) throw std::runtime_error("the main scene did not come up");

    HeroManager& heroes = HeroManager::Instance().Get();
    for (HeroName kind : kTeam) heroes.AddHeroAction(*heroes.GetHeroDataByID(kind).heroData, 0);
    if (!driver->StepUntil([&] { return heroes.HeroesOnField().size() == 5; }, 600))
      throw std::runtime_error("five heroes did not reach the field");
    // Set as a restored save sets it: the level-up path pops a pool effect
    // the main scene does not compose yet.
    for (Hero* h : heroes.HeroesOnField()) h->SetLevel(kHeroLevel);

    LevelManager& level = LevelManager::Instance().Get();
    level.StartRoutine(level.SetNextToStageCustom(kStartStage - 1));
    if (!driver->StepUntil([&] { return level.GetStage() == kStartStage; }, 600))
      throw std::runtime_error("the stage loop did not reach the start stage");
    driver->StepSeconds(2);  // the wave walks in
  }

  ~Battle() {
    driver.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // The dragon's tap script while its object is shown (as FindComponent
  // answers), without searching the scene for it every time.
  TapTapScript* TapScript() {
    TapTapScript* t = tap.TryGet();
    if (t && t->Owner().ActiveInHierarchy()) return t;
    t = driver->FindComponent<TapTapScript>();
    tap = lb::Ref<TapTapScript>(t);
    return t;
  }

  uint64_t Hash() const {
    game_test::StateHash h;
    LevelManager& level = LevelManager::Instance().Get();
    h.Add(level.GetStage());
    for (Hero* hero : HeroManager::Instance().Get().HeroesOnField()) {
      h.Add(hero->level);
      h.Add(hero->hpCurrent);
    }
    for (Enemy* e : driver->Scenes().FindComponents<Enemy>()) {
      h.Add(e->Owner().Position().x);
      h.Add(e->Owner().Position().y);
      h.Add(e->hpCurrent);
    }
    h.Add(lb::Random::Game().State());
    return h.Value();
  }

  void Frame() {
    if (++frame % kFramesPerTap == 0)
      if (TapTapScript* tap = TapScript()) tap->Tap({760, 900});
    // As the skill buttons would: a living hero that is not casting already.
    if (frame % kFramesPerCast == 0)
      for (Hero* h : HeroManager::Instance().Get().HeroesOnField())
        if (h->state != Entity::EntityState::DIE && h->state != Entity::EntityState::USING_SKILL && h->skillTree)
          h->skillTree->UsingSkill();
    driver->Step();
    LevelManager& level = LevelManager::Instance().Get();
    int stage = level.GetStage();
    // The stage loop climbs as the team wins; taking it back keeps the
    // field at the stage the figure is about, with full waves.
    if (stage >= kStartStage + kStagesHeld && !jumping) {
      jumping = true;
      level.StartRoutine(level.SetNextToStageCustom(kStartStage - 1));
    }
    if (jumping && stage == kStartStage) jumping = false;
    lowestStage = std::min(lowestStage, stage);
    highestStage = std::max(highestStage, stage);
  }
};

// Arg: draw lists built every n-th frame (1: every frame, as the window
// does; 60: once a game second, as a run that only simulates would).
void BM_BattleFrame(benchmark::State& state) {
  lb::Log::SetEcho(false);
  const int renderEvery = static_cast<int>(state.range(0));
  Battle battle;
  battle.driver->GetEngine().SetRenderEvery(renderEvery);
  // The first boss fight settles before the measured frames.
  for (int i = 0; i < 60 * 30; ++i) battle.Frame();

  auto start = std::chrono::steady_clock::now();
  int64_t frames = 0;
  constexpr int64_t kHashFrame = 60 * 600;  // ten game minutes
  uint64_t hashAtTenMinutes = 0;
  for (auto _ : state) {
    battle.Frame();
    if (++frames == kHashFrame) hashAtTenMinutes = battle.Hash();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double microsPerFrame = seconds * 1e6 / static_cast<double>(frames);
  double gamePerWall = (static_cast<double>(frames) / 60.0) / seconds;
  long rss = StatusKb("VmRSS"), peak = StatusKb("VmHWM");
  int alive = HeroManager::Instance().Get().GetHeroALive();
  const lb::LayoutMemo& layout = battle.driver->GetEngine().Service<lb::UiSystem>().Layout();
  size_t commands = 0;
  for (const lb::RenderPass& pass : battle.driver->GetEngine().Service<lb::Renderer>().LastFrame().passes)
    commands += pass.commands.size();

  state.counters["us_per_frame"] = microsPerFrame;
  state.counters["game_s_per_wall_s"] = gamePerWall;
  state.counters["rss_MB"] = static_cast<double>(rss) / 1024.0;
  const bool simulationOnly = renderEvery > 1;
  std::printf(
      "\nbattle, %s (draw lists every %d frame(s)): %.1f us a frame, %.0f game seconds per wall second%s\n"
      "        resident %.1f MB, peak %.1f MB (goal < 50 MB): %s\n"
      "        %lld frames (%.0f game s), stages %d..%d, %d of 5 heroes alive at the end, %zu draw commands"
      " in the last frame,\n"
      "        UI laid out in %llu frames, left as it was in %llu,\n"
      "        state hash after 600 game s %016llx, at the end %016llx\n",
      simulationOnly ? "simulation only" : "window-style", renderEvery, microsPerFrame, gamePerWall,
      simulationOnly ? (gamePerWall >= kGoalGamePerWall ? " (goal >= 2000): met" : " (goal >= 2000): MISSED") : "",
      rss / 1024.0, peak / 1024.0, rss < kGoalResidentKb ? "met" : "MISSED", static_cast<long long>(frames), frames / 60.0,
      battle.lowestStage, battle.highestStage, alive, commands,
      static_cast<unsigned long long>(layout.Runs()), static_cast<unsigned long long>(layout.Skips()), static_cast<unsigned long long>(hashAtTenMinutes),
      static_cast<unsigned long long>(battle.Hash()));
}
// The window-style run plays ten game minutes; the simulating one an hour,
// long enough for anything the run keeps and never lets go to show in the
// resident figure.
BENCHMARK(BM_BattleFrame)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(60 * 600);
BENCHMARK(BM_BattleFrame)->Arg(60)->Unit(benchmark::kMicrosecond)->Iterations(60 * 3600);

}  // namespace

BENCHMARK_MAIN();
