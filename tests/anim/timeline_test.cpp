/*
 * Plays a Timeline's states through whole engine frames and checks what comes out: values written
 * through setters, events with the frame they fired on, and the current state. The fixture builds
 * three states whose clips write into its own fields, so a test calls Play or SetTrigger, runs
 * frames and reads those fields. The expected numbers rest on a frame of 1/60 s, so 30 frames make
 * 0.5 s.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/timeline.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using namespace lb;

namespace {

// A panel that fades in ("open", then "idle" bobbing), and fades out on "_close".
class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    timeline = SceneObject::Create("panel")->AddComponent<Timeline>();

    TimelineClip open(0.5f);
    open.Float([this](float a) { alpha = a; }, {{0, 0}, {0.5f, 1}}).Event(0.5f, "opened").Then("idle");
    TimelineClip idle(1.0f, true);
    idle.Vector([this](Vec2 p) { offset = p; }, {{0, {0, 0}}, {0.5f, {0, 0.1f}}, {1, {0, 0}}}).Event(0.5f, "top");
    TimelineClip close(0.25f);
    close.Float([this](float a) { alpha = a; }, {{0, 1}, {0.25f, 0}})
        .Tint([this](Color c) { tint = c; }, {{0, Color::White()}, {0.25f, Color::Black(), Curve::Stepped()}})
        .Event(0.25f, "closed");
    timeline->AddState("open", std::move(open));
    timeline->AddState("idle", std::move(idle));
    timeline->AddState("close", std::move(close));
    timeline->AddTransition("_close", "close");
    timeline->AddTransition("_open", "open", "close");
    // The lambda copies the pointer e, which stays valid after the loop because it points at a
    // string literal.
    for (const char* e : {"opened", "top", "closed"})
      timeline->OnEvent(e, [this, e] { events.push_back(std::to_string(Time::FrameCount()) + ":" + e); });
  }

  Engine engine;
  Timeline* timeline = nullptr;
  // The start values lie outside what the clips write, so a check for 0 can't pass until a setter
  // has run.
  float alpha = -1;
  Vec2 offset{-1, -1};
  Color tint = Color::Clear();
  std::vector<std::string> events;
};

}  // namespace

TEST_F(TimelineTest, StatesApplyValuesFireEventsAndHandOver) {
  timeline->Play("open");
  EXPECT_FLOAT_EQ(alpha, 0) << "Play applies the start values at once";
  engine.RunFrames(15);
  EXPECT_NEAR(alpha, 0.5f, 1e-5f);
  EXPECT_TRUE(timeline->IsPlaying());
  engine.RunFrames(15);
  EXPECT_FLOAT_EQ(alpha, 1);
  EXPECT_EQ(timeline->CurrentState(), "idle") << "open goes on to idle at its end, in the same frame";
  engine.RunFrames(150);
  // idle begins on frame 30 and reaches its 0.5 s event 30 frames later, then once per 1 s loop.
  // Frame 180 is 2.5 s into idle, so 0.5 s into its third loop, where offset.y peaks at 0.1.
  EXPECT_EQ(events, (std::vector<std::string>{"30:opened", "60:top", "120:top", "180:top"}));
  EXPECT_TRUE(timeline->IsPlaying()) << "a looping state never ends";
  EXPECT_NEAR(offset.y, 0.1f, 1e-5f);
}

TEST_F(TimelineTest, TriggersSwitchStatesAndWaitUntilUsed) {
  timeline->Play("idle");
  timeline->SetTrigger("_open");  // only leads out of "close"
  engine.RunFrames(3);
  EXPECT_EQ(timeline->CurrentState(), "idle");
  EXPECT_TRUE(timeline->IsTriggerSet("_open")) << "an unused trigger stays set";

  timeline->SetTrigger("_close");
  engine.RunFrame();
  EXPECT_EQ(timeline->CurrentState(), "close");
  EXPECT_FALSE(timeline->IsTriggerSet("_close"));
  engine.RunFrame();
  EXPECT_EQ(timeline->CurrentState(), "open") << "the waiting trigger is used as soon as it leads somewhere";

  timeline->SetTrigger("_close");
  engine.RunFrames(15);  // 0.25 s, counting the trigger's own frame as for a Play before it
  EXPECT_EQ(timeline->CurrentState(), "close");
  EXPECT_FALSE(timeline->IsPlaying()) << "a one-shot without a next state ends";
  EXPECT_FLOAT_EQ(alpha, 0);
  EXPECT_EQ(tint, Color::Black());
  EXPECT_EQ(events.back(), std::to_string(Time::FrameCount()) + ":closed");
  timeline->SetTrigger("_open");
  timeline->ResetTrigger("_open");
  engine.RunFrames(2);
  EXPECT_EQ(timeline->CurrentState(), "close");
}

TEST_F(TimelineTest, UnscaledTimeRunsWhileTheGameIsPaused) {
  timeline->Play("open");
  // Scale 0 holds the state's clock for the first 15 frames. The next 15 add 0.25 s of unscaled
  // time, half of open's ramp, so the held frames are not caught up.
  Time::SetTimeScale(0);
  engine.RunFrames(15);
  EXPECT_FLOAT_EQ(alpha, 0);
  timeline->useUnscaledTime = true;
  engine.RunFrames(15);
  EXPECT_NEAR(alpha, 0.5f, 1e-5f);
}

TEST_F(TimelineTest, CallbacksAreGuardedAndAPlayInsideOneWins) {
  // The throwing listener is added before the one that calls Play, so the test also shows that one
  // failure does not stop the next listener.
  timeline->OnEvent("opened", [] { throw std::runtime_error("bad listener"); });
  timeline->OnEvent("opened", [this] { timeline->Play("close"); });
  timeline->Play("open");
  engine.RunFrames(30);
  EXPECT_TRUE(Log::Contains("bad listener", LogLevel::Error));
  EXPECT_EQ(events, (std::vector<std::string>{"30:opened"}));
  EXPECT_EQ(timeline->CurrentState(), "close") << "the event's Play beats open's own next state";
  EXPECT_FLOAT_EQ(alpha, 1);
}

TEST_F(TimelineTest, EntryStatePlaysWhenShown) {
  timeline->SetEntryState("idle");
  // The owner was already active when the entry state was set, so it has to be hidden and shown
  // again. No frame runs afterwards, which keeps the state time at 0.
  timeline->Owner().SetActive(false);
  timeline->Owner().SetActive(true);
  EXPECT_EQ(timeline->CurrentState(), "idle");
  EXPECT_FLOAT_EQ(timeline->StateTime(), 0);
  EXPECT_THROW(timeline->Play("missing"), std::invalid_argument);
  EXPECT_THROW(timeline->AddState("idle", TimelineClip(1)), std::invalid_argument);
  // The key times fall from 0.5 to 0.25. The error comes from AddState, not from Float.
  TimelineClip backwards;
  backwards.Float([](float) {}, {{0.5f, 0}, {0.25f, 1}});
  EXPECT_THROW(timeline->AddState("bad", std::move(backwards)), std::invalid_argument);
}
