/*
 * Runs tweens on a headless engine and checks the values they leave on their targets. Time passes
 * only when a test calls Run or RunFrame, so a test can stop part way, look, and go on. Tweens
 * start by themselves and follow the frames until they end, are killed or lose their target; one
 * put into a Sequence is timed and ended by that sequence instead. End values compared with
 * EXPECT_EQ require a tween to land exactly on its target, not a rounding error away from it.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_system.h"

using namespace lb;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // Lines logged earlier must not satisfy or upset the Log::Contains checks.
    Log::Clear();
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    // Create is given no scene, so one is loaded first.
    obj = SceneObject::Create("box");
  }
  // Headless frames are 1/60 s.
  void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  Engine engine;
  SceneObject* obj = nullptr;
};

// An empty component that serves as the target of value tweens and as the host of a routine.
class Holder : public Component {};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  // The loop goes through the enum by number, so a curve added after InOutBounce would not be
  // checked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f) << i;
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f) << i;
    // Times outside 0 to 1 are clamped, so a late frame cannot carry a value past its end.
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << i;
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << i;
  }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // For example, OutQuad at 0.5 is 1 - 0.5^2 = 0.75 and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
  // The Back and Elastic curves may leave the range from 0 to 1, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

TEST_F(TweenTest, EveryEaseEndsExactlyOnTheTarget) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    obj->SetPosition({0.1f, 0.7f});
    int completions = 0;
    // 0.37 s is 22.2 frames, so no frame falls on the end: the 23rd passes it and must still write
    // the exact target. The runs below stop at frames 12 and 30.
    Tween::Move(obj, {0.3f, -1.7f}, 0.37f).SetEase(static_cast<Ease>(i)).OnComplete([&] { ++completions; });
    Run(0.2f);
    EXPECT_NE(obj->Position(), (Vec2{0.3f, -1.7f})) << i;
    Run(0.3f);
    EXPECT_EQ(obj->Position(), (Vec2{0.3f, -1.7f})) << i;
    EXPECT_EQ(completions, 1) << i;
  }
}

TEST_F(TweenTest, ValueTweensEndExactlyOnTheirValues) {
  auto* holder = obj->AddComponent<Holder>();
  float f = 0.1f;
  Vec2 v{3, 4};
  Color c{0.2f, 0.3f, 0.4f, 0.5f};
  // holder is only the target these tweens belong to; what they change are the locals, through the
  // getter and setter. InOutElastic and OutBack overshoot on the way, yet the end must be exact.
  Tween::To<float>(
      holder, [&] { return f; }, [&](float x) { f = x; }, 0.7f, 0.3f)
      .SetEase(Ease::InOutElastic);
  Tween::To<Vec2>(
      holder, [&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{-0.3f, 9.1f}, 0.3f);
  Tween::To<Color>(
      holder, [&] { return c; }, [&](Color x) { c = x; }, Color{0.9f, 0.1f, 0.7f, 0.0f}, 0.3f)
      .SetEase(Ease::OutBack);
  Run(0.5f);
  EXPECT_EQ(f, 0.7f);
  EXPECT_EQ(v, (Vec2{-0.3f, 9.1f}));
  EXPECT_EQ(c, (Color{0.9f, 0.1f, 0.7f, 0.0f}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTimeIsScaled) {
  obj->SetPosition({0, 0});
  Tween::MoveX(obj, 1, 1);
  Run(0.5f);
  // Half way through, OutQuad is at 0.75, where a linear tween would be at 0.5.
  EXPECT_NEAR(obj->Position().x, 0.75f, 1e-4f);
  Time::SetTimeScale(0);
  Run(1);
  EXPECT_NEAR(obj->Position().x, 0.75f, 1e-4f) << "scaled tweens stand still at time scale 0";
  Time::SetTimeScale(2);
  // At time scale 2, 0.25 s of frames supply the missing 0.5 s of tween time.
  Run(0.25f);
  EXPECT_EQ(obj->Position().x, 1.0f);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeScaleIsZero) {
  Time::SetTimeScale(0);
  bool done = false;
  Tween::Scale(obj, 3.0f, 0.5f).SetUnscaled().OnComplete([&] { done = true; });
  // This one stays on scaled time for comparison, so it must not move while the other finishes.
  Tween::Rotate(obj, 45, 0.5f);
  Run(0.6f);
  EXPECT_TRUE(done);
  EXPECT_EQ(obj->LocalScale(), (Vec2{3, 3}));
  EXPECT_EQ(obj->Rotation(), 0.0f);
}

TEST_F(TweenTest, KillLeavesTheValueOrJumpsToTheEnd) {
  obj->SetPosition({0, 0});
  int completions = 0;
  Tween t = Tween::MoveY(obj, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Run(0.5f);
  float mid = obj->Position().y;
  EXPECT_NEAR(mid, 5, 1e-3f);
  // A plain Kill leaves the value where it is and does not call OnComplete.
  t.Kill();
  Run(1);
  EXPECT_EQ(obj->Position().y, mid);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(t.IsActive());

  Tween::MoveY(obj, 20, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Tween::ScaleX(obj, 4, 1).SetDelay(5);
  Run(0.25f);
  // Counts both the endless tween and the one still in its delay. Only the first has a callback,
  // so completions becomes 1.
  EXPECT_EQ(Tween::KillTarget(obj, true), 2);
  EXPECT_EQ(obj->Position().y, 20.0f) << "an endless loop completes on its end value";
  EXPECT_EQ(obj->LocalScale().x, 4.0f) << "a delayed tween jumps to its end too";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(obj));
}

TEST_F(TweenTest, KillByIdAndByTargetTouchOnlyTheirOwn) {
  SceneObject* other = SceneObject::Create("other");
  Tween a = Tween::MoveX(obj, 5, 1).SetId("slide");
  Tween b = Tween::MoveX(other, 5, 1).SetId("slide");
  Tween c = Tween::MoveY(other, 5, 1);
  Tween d = Tween::ScaleX(obj, 5, 1);
  EXPECT_EQ(Tween::KillId("slide"), 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(c.IsActive());
  // a was also on obj but is already gone, so only d is counted. c survives both kills: it has no
  // id and another target.
  EXPECT_EQ(Tween::KillTarget(obj), 1);
  EXPECT_FALSE(d.IsActive());
  EXPECT_TRUE(c.IsActive());
}

TEST_F(TweenTest, CompletionThatRestartsOnTheSameTargetSurvivesKillWithCompletion) {
  // The usual "when it ends, go back" chain: the kill completes the running
  // tween, whose callback starts the next one; that one is not killed.
  obj->SetPosition({0, 0});
  // Lives outside the callback so that the test can look at the tween the callback starts.
  Tween back;
  Tween::MoveX(obj, 1, 1).OnComplete([&] { back = Tween::MoveX(obj, 0, 1); });
  Run(0.1f);
  // The tween started during the kill is neither ended nor counted.
  EXPECT_EQ(Tween::KillTarget(obj, true), 1);
  EXPECT_EQ(obj->Position().x, 1.0f);
  EXPECT_TRUE(back.IsActive());
  Run(1.1f);
  EXPECT_EQ(obj->Position().x, 0.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  int completions = 0;
  Tween t = Tween::Move(obj, {5, 5}, 1).OnComplete([&] { ++completions; });
  Run(0.2f);
  Destroy(obj);
  Run(0.2f);
  EXPECT_FALSE(t.IsActive());
  // Completing through the handle of an ended tween must do nothing: no write to the destroyed
  // object and no callback.
  t.Kill(true);
  Run(1);
  EXPECT_EQ(completions, 0);
  // The system must have dropped the tween, not just marked it as ended.
  EXPECT_EQ(engine.Service<TweenSystem>().ActiveCount(), 0u);
  EXPECT_FALSE(Log::Contains("failed"));
}

TEST_F(TweenTest, DelayReadsTheStartWhenItEnds) {
  obj->SetPosition({0, 0});
  Tween::MoveX(obj, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_EQ(obj->Position().x, 0.0f);
  obj->SetPosition({8, 0});
  Run(0.75f);
  // One second has passed, 0.5 s of it delay, so the tween is half way from 8 to 10. Had it read
  // its start at creation, it would be at 5.
  EXPECT_NEAR(obj->Position().x, 9, 1e-3f) << "starts from where the object is after the delay";
  Run(1);
  EXPECT_EQ(obj->Position().x, 10.0f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    float midValue;  // at 1.5 loops, linear 0 → 1
    // A yoyo ends where its last pass ends: two loops go 0 → 1 → 0, three finish on 1.
    float endValue;
  };
  const Case cases[] = {
      {2, LoopType::Restart, 0.5f, 1.0f},
      {2, LoopType::Yoyo, 0.5f, 0.0f},
      {3, LoopType::Yoyo, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    obj->SetLocalPosition({0, 0});
    int completions = 0;
    Tween::LocalMoveX(obj, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    Run(1.25f);
    float quarter = obj->LocalPosition().x;
    // A quarter into the second pass, Restart is at 0.25 and Yoyo, on its way back, at 0.75. At
    // 1.5 loops both are at 0.5, so this is the check on the way that tells them apart.
    EXPECT_NEAR(quarter, c.type == LoopType::Yoyo ? 0.75f : 0.25f, 1e-3f) << c.loops;
    Run(0.25f);
    EXPECT_NEAR(obj->LocalPosition().x, c.midValue, 1e-3f) << c.loops;
    // 1.5 s have already run; this covers the remaining loops plus 0.1 s to get past the end, so
    // 0.6 s for two loops.
    Run(c.loops - 1.5f + 0.1f);
    EXPECT_EQ(obj->LocalPosition().x, c.endValue) << c.loops;
    EXPECT_EQ(completions, 1) << c.loops;
  }
  Tween endless = Tween::LocalMoveX(obj, 5, 0.1f).SetLoops(-1);
  Run(3);
  EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, PerAxisMoveLeavesTheOtherAxisFree) {
  obj->SetPosition({0, 0});
  Tween::MoveX(obj, 1, 0.5f);
  for (int i = 0; i < 40; ++i) {
    // The test moves y between frames. A tween that wrote back a whole remembered position would
    // undo this, and y would not reach 40.
    obj->SetPosition({obj->Position().x, obj->Position().y + 1});
    engine.RunFrame();
  }
  EXPECT_EQ(obj->Position(), (Vec2{1, 40}));
}

TEST_F(TweenTest, WorldMoveUnderAParentAndLocalRotation) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->SetPosition({10, 0});
  parent->SetLocalScale(2.0f);
  obj->SetParent(parent);
  obj->SetLocalPosition({0, 0});
  Tween::Move(obj, {12, 4}, 0.2f);
  Tween::LocalRotate(obj, 30, 0.2f);
  // Turning the parent after the tweens are made changes which local position lies at world (12,
  // 4), so Move must keep aiming in world space. The local 30 adds to the parent's 90, which gives
  // the 120 below.
  parent->SetLocalRotation(90);
  Run(0.3f);
  EXPECT_NEAR(obj->Position().x, 12, 1e-4f);
  EXPECT_NEAR(obj->Position().y, 4, 1e-4f);
  EXPECT_EQ(obj->LocalRotation(), 30.0f);
  EXPECT_NEAR(obj->Rotation(), 120, 1e-4f);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
  obj->SetRotation(350);
  Tween::Rotate(obj, 10, 1).SetEase(Ease::Linear);
  Run(0.5f);
  // The short way from 350 to 10 is 20 degrees up through 360; the long way would be at 180 here.
  // The end is still written as 10, not 370.
  EXPECT_NEAR(obj->Rotation(), 360, 1e-2f);
  Run(0.6f);
  EXPECT_EQ(obj->Rotation(), 10.0f);

  obj->SetRotation(0);
  Tween::Rotate(obj, 720, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
  Run(0.5f);
  // Beyond360 takes 720 literally as two turns, so half way is 360; the short way would not turn
  // at all.
  EXPECT_NEAR(obj->Rotation(), 360, 1e-2f);
  Run(0.6f);
  EXPECT_EQ(obj->Rotation(), 720.0f);
}

TEST_F(TweenTest, SequencePlacesItemsOnItsTimeline) {
  obj->SetPosition({0, 0});
  std::vector<std::string> events;
  // Records the frame of each event; at 60 frames a second, 0.25 s is frame 15.
  auto at = [&](const std::string& what) { events.push_back(what + "@" + std::to_string(Time::FrameCount())); };
  Sequence s = Tween::NewSequence();
  // Join starts the scale together with the first move, so that step lasts 1 s and not 0.5 s. The
  // interval runs to 1.5 s, where the callback fires (frame 90), and the last move ends at 2 s
  // (frame 120). InsertCallback names its own time, so it fires first although it is added late.
  s.Append(Tween::MoveX(obj, 2, 0.5f).OnComplete([&] { at("moveX"); }))
      .Join(Tween::Scale(obj, 3.0f, 1))
      .AppendInterval(0.5f)
      .AppendCallback([&] { at("callback"); })
      .Append(Tween::MoveX(obj, 5, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.25f, [&] { at("early"); })
      .OnComplete([&] { at("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Run(1.0f);
  EXPECT_EQ(obj->Position().x, 2.0f);
  EXPECT_EQ(obj->LocalScale(), (Vec2{3, 3}));
  Run(0.75f);
  EXPECT_NEAR(obj->Position().x, 3.5f, 1e-3f) << "the last move starts where the first ended";
  Run(0.5f);
  EXPECT_EQ(obj->Position().x, 5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"early@15", "moveX@30", "callback@90", "done@120"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindAndYoyoBack) {
  obj->SetPosition({0, 0});
  int calls = 0, completions = 0;
  Sequence s = Tween::NewSequence();
  s.AppendCallback([&] { ++calls; })
      .Append(Tween::MoveX(obj, 1, 0.5f))
      .Append(Tween::MoveX(obj, 3, 0.5f))
      .SetLoops(2)
      .OnComplete([&] { ++completions; });
  // One loop lasts 1 s, so this stops half way through the first move of the second loop. The
  // callback sits at time 0 and has fired once in each loop.
  Run(1.25f);
  EXPECT_LT(obj->Position().x, 1.0f) << "the second loop starts from the rewound start";
  EXPECT_EQ(calls, 2);
  Run(1);
  EXPECT_EQ(obj->Position().x, 3.0f);
  EXPECT_EQ(completions, 1);

  obj->SetPosition({0, 0});
  Sequence y = Tween::NewSequence();
  y.Append(Tween::MoveX(obj, 1, 0.5f)).Append(Tween::MoveX(obj, 3, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // A quarter into the way back, the second move is running in reverse between 3 and 1.
  Run(1.25f);
  EXPECT_GT(obj->Position().x, 1.0f);
  EXPECT_LT(obj->Position().x, 3.0f);
  Run(1);
  EXPECT_EQ(obj->Position().x, 0.0f);
}

TEST_F(TweenTest, SequenceBoundToATargetDiesWithItAndIsKilledByIt) {
  SceneObject* other = SceneObject::Create("other");
  int completions = 0;
  Sequence s = Tween::NewSequence();
  s.Append(Tween::MoveX(other, 4, 1)).AppendCallback([&] { ++completions; }).SetTarget(obj);
  Run(0.5f);
  EXPECT_TRUE(Tween::IsTweening(obj));
  EXPECT_FALSE(Tween::IsTweening(other)) << "inner tweens belong to their sequence";
  EXPECT_EQ(Tween::KillTarget(other), 0);
  // The sequence counts as one tween, however many it contains, and completing it also completes
  // the inner move.
  EXPECT_EQ(Tween::KillTarget(obj, true), 1);
  EXPECT_EQ(other->Position().x, 4.0f);
  EXPECT_EQ(completions, 0) << "completing skips the inner callbacks";

  Sequence t = Tween::NewSequence();
  t.Append(Tween::MoveX(other, 0, 1)).SetTarget(obj).OnComplete([&] { ++completions; });
  Run(0.2f);
  Destroy(obj);
  Run(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
  // other set out from 4 towards 0, so a value above 0 shows that the sequence stopped part way
  // when its target was destroyed.
  EXPECT_GT(other->Position().x, 0.0f);
}

TEST_F(TweenTest, SequenceOnlyTakesFreshTweens) {
  Tween running = Tween::MoveX(obj, 1, 1);
  // A single frame is enough to make the tween a running one, which a sequence refuses.
  engine.RunFrame();
  Sequence s = Tween::NewSequence();
  EXPECT_THROW(s.Append(running), std::logic_error);
  Tween fresh = Tween::MoveY(obj, 1, 1);
  s.Append(fresh);
  EXPECT_THROW(Tween::NewSequence().Append(fresh), std::logic_error) << "one sequence only";
  fresh.Kill();
  EXPECT_TRUE(fresh.IsActive()) << "an inner tween is controlled through its sequence";
  engine.RunFrame();
  EXPECT_THROW(s.AppendInterval(1), std::logic_error) << "a running sequence is fixed";
  EXPECT_THROW(Tween::Move(nullptr, {0, 0}, 1), MissingObjectError);
}

TEST_F(TweenTest, FailingCallbacksAreLoggedAndFailingSettersEndTheirTween) {
  int completions = 0;
  Tween::MoveX(obj, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  Tween::MoveY(obj, 1, 0.1f).OnComplete([&] { ++completions; });
  auto* holder = obj->AddComponent<Holder>();
  int writes = 0;
  // The setter throws on its first write, which ends the tween: writes stays at 1 although Run
  // covers 12 frames. A throwing completion does less harm, as moveX above it has already reached
  // its end value.
  Tween bad = Tween::To<float>(
      holder, [] { return 0.0f; },
      [&](float) {
        ++writes;
        throw std::runtime_error("bad setter");
      },
      1.0f, 1);
  Run(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(obj->Position().x, 1.0f);
  EXPECT_TRUE(Log::Contains("tween completion of 'box' failed: boom", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("bad setter", LogLevel::Error));
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(writes, 1);
}

TEST_F(TweenTest, TweenKilledFromItsOwnSequenceCallbackStops) {
  obj->SetPosition({0, 0});
  Sequence s = Tween::NewSequence();
  // The callback kills the sequence that is running it. Nothing after it may run, so x stays at 1
  // and never heads for 9.
  s.Append(Tween::MoveX(obj, 1, 0.5f)).AppendCallback([&] { s.Kill(); }).Append(Tween::MoveX(obj, 9, 0.5f));
  Run(2);
  EXPECT_EQ(obj->Position().x, 1.0f);

  int completions = 0;
  Sequence c = Tween::NewSequence();
  c.Append(Tween::MoveX(obj, 2, 0.5f)).AppendCallback([&] { c.Kill(true); }).Append(Tween::MoveX(obj, 7, 0.5f));
  c.OnComplete([&] { ++completions; });
  // Only 0.1 s passes after the callback, too little for the last move to reach 7 by itself, so 7
  // can only come from the jump.
  Run(0.6f);
  EXPECT_EQ(obj->Position().x, 7.0f) << "completing from inside jumps to the end";
  EXPECT_EQ(completions, 1);
}

// Suspends until the tween completes, then records the position and the frame at which it resumed.
// It writes through its pointers after the wait, so the variables behind them must live until it
// has finished.
Routine MoveThenMark(SceneObject* obj, float* seenX, int64_t* frame) {
  co_await Tween::MoveX(obj, 3, 0.5f).WaitForCompletion();
  *seenX = obj->Position().x;
  *frame = Time::FrameCount();
}

TEST_F(TweenTest, RoutineWaitsForATween) {
  auto* host = obj->AddComponent<Holder>();
  float seenX = 0;
  int64_t frame = 0;
  host->StartRoutine(MoveThenMark(obj, &seenX, &frame));
  Run(1);
  EXPECT_EQ(seenX, 3.0f);
  EXPECT_EQ(frame, 31) << "the tween ends in frame 30's tween phase; the routine resumes next frame";
}

}  // namespace
