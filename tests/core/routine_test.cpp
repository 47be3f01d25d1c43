/*
 * Starts small coroutines on a host component, advances the engine frame by frame and checks in
 * which frame each one goes on. The coroutines report through pointers to variables of the test:
 * frame numbers, a finished flag or ids in order of arrival. StartRoutine runs the body up to its
 * first wait, and later RunFrame calls resume it. Frames are 1/60 s apart, so every wait can be
 * worked out as a frame number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"

using namespace lb;

namespace {
struct Host : Component {};

struct Trace {
  std::vector<int64_t> frames;
  bool finished = false;
  void Mark() { frames.push_back(Time::FrameCount()); }
};

// The first mark falls inside StartRoutine and gives the starting frame; the second gives the
// frame the wait ended in.
Routine WaitThenMark(Trace* t, float seconds) {
  t->Mark();
  co_await WaitSeconds(seconds);
  t->Mark();
  t->finished = true;
}

// Marks only after the wait and leaves the finished flag alone, so tests look at the number of
// marks.
Routine WaitRealThenMark(Trace* t, float seconds) {
  co_await WaitRealSeconds(seconds);
  t->Mark();
}

Routine WaitForTime(Trace* t, int64_t micros) {
  co_await WaitUntilScaledTime(micros);
  t->Mark();
}

Routine WaitForFlag(Trace* t, const bool* flag) {
  // Reads the flag through the pointer at each test, so it sees the current value and not the one
  // at the start.
  co_await WaitUntil([flag] { return *flag; });
  t->Mark();
}

Routine Inner(Trace* t) {
  co_await NextFrame();
  t->Mark();
}

Routine Outer(Trace* t) {
  // The child marks first; the parent goes on only after the child has ended.
  co_await Inner(t);
  t->Mark();
  t->finished = true;
}

Routine Throws(Trace* t) {
  // Puts the exception into a later frame, where it is raised while the engine resumes the routine
  // and not inside StartRoutine.
  co_await NextFrame();
  throw std::runtime_error("bad step");
}

struct Guardian {
  bool* destroyed;
  ~Guardian() { *destroyed = true; }
};

Routine HoldsLocal(bool* destroyed) {
  Guardian g{destroyed};
  // Far longer than any test here runs, so the guard's flag can turn true only when the suspended
  // coroutine is destroyed.
  co_await WaitSeconds(100);
}

Routine Note(std::vector<int>* out, int id, float seconds) {
  co_await WaitSeconds(seconds);
  out->push_back(id);
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    engine.Scenes().Register(0, "s", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    host = SceneObject::Create("host")->AddComponent<Host>();
  }
  Engine engine;
  Host* host = nullptr;
};
}  // namespace

TEST_F(RoutineTest, StartRunsToFirstWaitAndZeroWaitResumesNextFrame) {
  // Moves to frame 1, so the marks expected below are 1 and 2.
  engine.RunFrame();
  Trace t;
  host->StartRoutine(WaitThenMark(&t, 0.0f));
  // Asserted, not just expected, because the next line indexes the vector.
  ASSERT_EQ(t.frames.size(), 1u);
  EXPECT_EQ(t.frames[0], 1);
  engine.RunFrame();
  ASSERT_TRUE(t.finished);
  EXPECT_EQ(t.frames[1], 2);
}

TEST_F(RoutineTest, SecondsWaitEndsOnTheFirstFrameAtOrPastItsEnd) {
  // Frames are 1/60 s apart: 0.5 s after frame 1 (16,666 us) is 516,666 us,
  // first reached by frame 31 (516,666 us).
  engine.RunFrame();
  Trace t;
  host->StartRoutine(WaitThenMark(&t, 0.5f));
  // Frames 2 to 30: frame 30 stands at 500,000 us, still short of the end.
  engine.RunFrames(29);
  EXPECT_FALSE(t.finished);
  engine.RunFrame();
  EXPECT_TRUE(t.finished);
  EXPECT_EQ(t.frames[1], 31);
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroButRealWaitDoesNot) {
  Trace scaled, real;
  host->StartRoutine(WaitThenMark(&scaled, 0.1f));
  host->StartRoutine(WaitRealThenMark(&real, 0.1f));
  Time::SetTimeScale(0);
  // 20 frames are about 0.33 s of real time, well past 0.1 s, while scaled time stands still.
  engine.RunFrames(20);
  EXPECT_FALSE(scaled.finished);
  EXPECT_EQ(real.frames.size(), 1u);
  Time::SetTimeScale(1);
  // 0.1 s is six frames of scaled time; the seventh leaves room for rounding.
  engine.RunFrames(7);
  EXPECT_TRUE(scaled.finished);
}

// A time already reached goes on at once; a later one on the first frame
// at or past it; a scaled one freezes with the time scale.
TEST_F(RoutineTest, UntilAScaledTimeGoesOnOnTheFirstFrameThere) {
  engine.RunFrame();  // frame 1 at 16,666 us
  Trace reached, later, frozen;
  host->StartRoutine(WaitForTime(&reached, Time::ScaledMicros()));
  ASSERT_EQ(reached.frames, (std::vector<int64_t>{1}));
  host->StartRoutine(WaitForTime(&later, 100000));  // first reached by frame 6 (100,000 us)
  // Up to frame 5, at 83,333 us.
  engine.RunFrames(4);
  EXPECT_TRUE(later.frames.empty());
  engine.RunFrame();
  EXPECT_EQ(later.frames, (std::vector<int64_t>{6}));
  // One microsecond ahead, so the very next frame would release it if scaled time moved.
  host->StartRoutine(WaitForTime(&frozen, Time::ScaledMicros() + 1));
  Time::SetTimeScale(0);
  engine.RunFrames(5);
  EXPECT_TRUE(frozen.frames.empty());
  Time::SetTimeScale(1);
  engine.RunFrame();
  EXPECT_EQ(frozen.frames.size(), 1u);
}

TEST_F(RoutineTest, UntilIsFirstTestedNextFrame) {
  bool flag = true;
  Trace t;
  host->StartRoutine(WaitForFlag(&t, &flag));
  // The flag is already true, yet the condition is not looked at during the start.
  EXPECT_TRUE(t.frames.empty());
  engine.RunFrame();
  EXPECT_EQ(t.frames.size(), 1u);
}

TEST_F(RoutineTest, StoppedBeforeItsWaitEndsNeverContinues) {
  Trace t;
  bool destroyed = false;
  RoutineHandle h = host->StartRoutine(WaitThenMark(&t, 0.05f));
  host->StartRoutine(HoldsLocal(&destroyed));
  host->StopRoutine(h);
  EXPECT_FALSE(h.IsRunning());
  // 0.05 s is three frames, so ten would have ended the wait had the routine not been stopped.
  engine.RunFrames(10);
  EXPECT_FALSE(t.finished);
  host->StopAllRoutines();
  // No frame runs between the stop and this check: StopAllRoutines destroys the suspended
  // coroutine at once.
  EXPECT_TRUE(destroyed) << "the frame is destroyed so locals clean up";
}

TEST_F(RoutineTest, HidingOrDisablingTheOwnerStopsItsRoutines) {
  Trace a, b;
  host->StartRoutine(WaitThenMark(&a, 0.05f));
  host->Owner().SetActive(false);
  // Showing the owner again does not bring back a routine that hiding stopped.
  host->Owner().SetActive(true);
  host->StartRoutine(WaitThenMark(&b, 0.05f));
  host->SetEnabled(false);
  engine.RunFrames(10);
  EXPECT_FALSE(a.finished);
  EXPECT_FALSE(b.finished);
  host->SetEnabled(true);
  Trace c;
  engine.RunFrame();
  // After being enabled again, the host can start new routines as before.
  host->StartRoutine(WaitThenMark(&c, 0.0f));
  engine.RunFrame();
  EXPECT_TRUE(c.finished);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesAndTheirLocals) {
  Trace t;
  bool destroyed = false;
  host->StartRoutine(WaitThenMark(&t, 0.05f));
  host->StartRoutine(HoldsLocal(&destroyed));
  Destroy(&host->Owner());
  engine.RunFrame();  // destroyed at the end of this frame
  EXPECT_TRUE(destroyed) << "the frame is destroyed so locals clean up";
  // The host is gone by now and must not be used; these frames only prove that nothing resumes.
  engine.RunFrames(10);
  EXPECT_FALSE(t.finished);
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerRefusesToStart) {
  host->Owner().SetActive(false);
  Trace t;
  RoutineHandle h = host->StartRoutine(WaitThenMark(&t, 0));
  // The body is not run even as far as its first mark.
  EXPECT_TRUE(t.frames.empty());
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(Log::Contains("cannot start", LogLevel::Error));
}

TEST_F(RoutineTest, WaitingOnAChildRoutine) {
  Trace t;
  host->StartRoutine(Outer(&t));
  engine.RunFrame();
  // Only the child has marked in frame 1; the parent goes on one frame after the child ends, in
  // frame 2.
  ASSERT_EQ(t.frames.size(), 1u);
  engine.RunFrame();
  EXPECT_TRUE(t.finished);
}

TEST_F(RoutineTest, FailureEndsOnlyThatRoutine) {
  Trace bad, good;
  host->StartRoutine(Throws(&bad));
  host->StartRoutine(WaitThenMark(&good, 0.02f));
  // 0.02 s is reached in the second frame, at 33,333 us, after the other routine has failed.
  engine.RunFrames(3);
  EXPECT_TRUE(good.finished);
  EXPECT_TRUE(Log::Contains("bad step", LogLevel::Error));
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ManyEndingAtOnceLeaveTheRestInOrderAndLetGoWhenStopped) {
  std::vector<int> order;
  for (int i = 0; i < 40; ++i) host->StartRoutine(Note(&order, 100 + i, 0));
  host->StartRoutine(Note(&order, 1, 0.5f));
  bool destroyed = false;
  RoutineHandle held = host->StartRoutine(HoldsLocal(&destroyed));
  host->StartRoutine(Note(&order, 2, 0.5f));
  engine.RunFrames(2);  // the forty end together; their places are closed up
  ASSERT_EQ(order.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(order[i], 100 + i);
  // Left are the notes 1 and 2 and the held routine between them.
  EXPECT_EQ(engine.Routines().RunningCount(), 3u);

  // Stopped after the list closed up, it is let go by the scheduler at the
  // end of the next tick (the host lets go of its own copy on its next start).
  host->StopRoutine(held);
  EXPECT_TRUE(destroyed);
  engine.RunFrame();
  host->StartRoutine(Note(&order, 3, 0.5f));
  EXPECT_TRUE(held.IsEmpty());

  // The notes 1 and 2 end by about frame 30 and note 3, started in frame 3, about three frames
  // later; 60 frames cover them all.
  engine.RunFrames(60);
  // Skips the forty early ids. Notes 1 and 2 have equal waits, so they arrive in the order they
  // were started.
  EXPECT_EQ(std::vector<int>(order.begin() + 40, order.end()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}
