/*
 * Checks the shared wait objects and the helpers that run actions later. Routines start on a host
 * component or on the static runner, and the tests step frames at a fixed rate and compare the
 * frame numbers at which actions ran. Expected numbers count from frame 1, which the fixture has
 * already run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
class Host : public lb::Component {};

// The vector is passed by pointer and written after the wait, so it has to outlive the routine.
lb::Routine AwaitShared(float seconds, std::vector<int64_t>* frames) {
  co_await WaitForSecondCache::GetWFSCache(seconds);
  frames->push_back(lb::Time::FrameCount());
}

lb::Routine AwaitNamed(std::vector<int64_t>* frames) {
  co_await WaitForSecondCache::WAIT_TIME_QUARTER;
  frames->push_back(lb::Time::FrameCount());
}

class RoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    lb::Log::Clear();
    engine.Scenes().Register(0, "boot", [](lb::Scene&) {});
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    host = lb::SceneObject::Create("host")->AddComponent<Host>();
    engine.RunFrame();  // frame 1
  }
  lb::Engine engine;
  Host* host = nullptr;
};
}  // namespace

TEST(WaitForSecondCacheTest, OneSharedObjectPerExactDuration) {
  struct Row {
    float a, b;
    bool same;
  };
  // Durations are compared as exact floats: 0.350001f gets its own object, while 0.0f and -0.0f
  // compare equal and share one.
  for (Row r : {Row{0.35f, 0.35f, true}, Row{0.35f, 0.350001f, false}, Row{0.0f, -0.0f, true}, Row{1.0f, 2.0f, false}}) {
    const lb::WaitSeconds& x = WaitForSecondCache::GetWFSCache(r.a);
    const lb::WaitSeconds& y = WaitForSecondCache::GetWFSCache(r.b);
    EXPECT_EQ(&x == &y, r.same) << r.a << " vs " << r.b;
    EXPECT_EQ(x.Seconds(), r.a);
  }
  EXPECT_NE(&WaitForSecondCache::GetWFSCache(0.5f), &WaitForSecondCache::WAIT_TIME_HAFT);
  EXPECT_EQ(WaitForSecondCache::WAIT_TIME_HAFT.Seconds(), 0.5f);
  EXPECT_EQ(WaitForSecondCache::WAIT_TIME_MIN.Seconds(), 0.05f);
  EXPECT_EQ(WaitForSecondCache::WAIT_TIME_EIGHT.Seconds(), 8.0f);
}

TEST_F(RoutinesTest, ASharedWaitEndsEachRoutineAtItsOwnTime) {
  // Frames are 1/60 s apart: 0.5 s after frame 1 is first reached by frame
  // 31, after frame 11 by frame 41.
  std::vector<int64_t> first, second, named;
  host->StartRoutine(AwaitShared(0.5f, &first));
  engine.RunFrames(10);
  host->StartRoutine(AwaitShared(0.5f, &second));
  // A quarter second is 15 frames, so starting after frame 11 it ends at frame 26.
  host->StartRoutine(AwaitNamed(&named));
  engine.RunFrames(40);
  EXPECT_EQ(first, std::vector<int64_t>{31});
  EXPECT_EQ(second, std::vector<int64_t>{41});
  EXPECT_EQ(named, std::vector<int64_t>{26});
}

TEST_F(RoutinesTest, PlayRoutineRunsLaterOnTheRunnerThatSurvivesLoads) {
  int ran = 0;
  int64_t ranAt = 0;
  RoutineUtils::PlayRoutine([&] { ++ran, ranAt = lb::Time::FrameCount(); }, 0);
  EXPECT_EQ(ran, 0) << "not during the call";
  engine.RunFrame();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ranAt, 2);

  // The delay is 6 frames from frame 2, so the action is due at frame 8, after the scene change
  // has been requested.
  RoutineUtils::PlayRoutine([&] { ++ran; }, 0.1f);
  engine.Scenes().LoadAsync(0);
  engine.RunFrames(7);
  EXPECT_EQ(ran, 2) << "outlives the scene that started it";

  lb::RoutineHandle h = RoutineUtils::PlayRoutine([&] { ++ran; }, 0.1f);
  RoutineHandler::StopStaticRoutine(h);
  // Stopping a routine twice, or stopping an empty handle, has no effect.
  RoutineHandler::StopStaticRoutine(h);
  RoutineHandler::StopStaticRoutine(lb::RoutineHandle());
  engine.RunFrames(10);
  EXPECT_EQ(ran, 2) << "stopped before its delay ended";
}

TEST_F(RoutinesTest, ManyActionsAndRequiredCondition) {
  std::vector<int64_t> at;
  auto mark = [&] { at.push_back(lb::Time::FrameCount()); };
  // The null entry runs nothing but keeps its step: frame 7, an empty turn at 10, then 13.
  RoutineUtils::PlayManyRoutine(0.1f, 0.05f, {mark, nullptr, mark});
  engine.RunFrames(30);
  // 0.1 s after frame 1 is frame 7; 0.05 s steps of 3 frames each.
  EXPECT_EQ(at, (std::vector<int64_t>{7, 13}));

  at.clear();
  bool ready = false;
  RoutineUtils::PlayRoutineRequire(mark, 0.05f, [&ready] { return ready; });
  // Ten frames exceed the 3-frame delay, so it is the condition that holds the action back.
  engine.RunFrames(10);
  EXPECT_TRUE(at.empty());
  ready = true;
  engine.RunFrame();
  EXPECT_EQ(at.size(), 1u);

  at.clear();
  // Do runs its action during the start call, yet the routine itself ends one frame later.
  lb::RoutineHandle h = RoutineHandler::StartStaticRoutine(RoutineUtils::Do(mark));
  EXPECT_EQ(at.size(), 1u);
  EXPECT_TRUE(h.IsRunning());
  engine.RunFrame();
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutinesTest, AFailingDelayedActionIsLoggedAndEndsOnlyItsRoutine) {
  int ran = 0;
  // The failing action is started first and due in the same frame as the second, so an exception
  // escaping the frame could keep the counter at zero.
  RoutineUtils::PlayRoutine([] { throw std::runtime_error("delayed action broke"); }, 0);
  RoutineUtils::PlayRoutine([&] { ++ran; }, 0);
  engine.RunFrame();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(lb::Log::Contains("delayed action broke", lb::LogLevel::Error));
}
