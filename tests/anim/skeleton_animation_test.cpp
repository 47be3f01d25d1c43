/*
 * Runs SkeletonAnimation inside an Engine frame by frame and checks the events, poses and errors
 * that come out. The fixture puts the display on an object named "fighter" with the ArmRig data.
 * Timing tests call Record, which writes callbacks into log as "frame:what", so comparing the
 * whole log checks order, number and frame at once. Expected frames rest on a step of 1/60 s, with
 * the first frame after SetUp being frame 1. Expected poses are worked out by hand from the rigs'
 * numbers, so changing a rig changes many results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using namespace lb;

namespace {

Shape MakeShape(ShapeKind kind, Vec2 size) {
  Shape s;
  s.kind = kind;
  s.size = size;
  return s;
}

// body at (0, 0.5) on the root, arm 0.4 to its right, hand 0.3 further out.
std::shared_ptr<const SkeletonData> ArmRig() {
  // Parts are given as hand, body, arm while their order values ask for body, arm, hand, so the
  // draw order test fails if the list is left unsorted.
  SkeletonDataBuilder b("arm_rig");
  b.Bone("body", "root", {0, 0.5f}).Bone("arm", "body", {0.4f, 0}).Bone("hand", "arm", {0.3f, 0});
  b.Part("hand", MakeShape(ShapeKind::Ellipse, {0.1f, 0.1f}), {.name = "fist", .order = 2});
  b.Part("body", MakeShape(ShapeKind::Rect, {0.4f, 0.6f}), {.name = "torso", .order = 0});
  b.Part("arm", MakeShape(ShapeKind::Capsule, {0.3f, 0.1f}), {.name = "upper", .order = 1, .offset = {0.15f, 0}});
  // The arm turns 90 degrees and the body rises 0.2 in one second, both linearly. Events at 0, the
  // middle and the very end put two of them on the loop's seam, where the order is easiest to get
  // wrong.
  b.Clip("swing", 1.0f)
      .Rotate("arm", {{0, 0}, {1, 90}})
      .Translate("body", {{0, {0, 0}}, {1, {0, 0.2f}}})
      .Event(0, "start")
      .Event(0.5f, "hit")
      .Event(1.0f, "end");
  b.Clip("attack", 0.5f).Rotate("arm", {{0, 0}, {0.5f, -40}}).Event(0.25f, "shoot");
  // Has no events, so it adds just completions to a log, and it leaves the arm unkeyed.
  b.Clip("idle", 1.0f).Rotate("body", {{0, 0}, {1, 10}});
  return b.Build();
}

// A second look for the same fighter: longer swing, no attack, no hand.
std::shared_ptr<const SkeletonData> OtherRig() {
  SkeletonDataBuilder b("other_rig");
  b.Bone("body", "root", {0, 1}).Bone("arm", "body", {0.1f, 0});
  // "hit" lies at 1.5 s instead of 0.5 s, so a clip swapped in at frame 30 fires it again at frame
  // 90, which shows that the new data is being played.
  b.Clip("swing", 2.0f).Rotate("arm", {{0, 0}, {2, 180}}).Event(1.5f, "hit");
  return b.Build();
}

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // The engine log is reached through static calls and outlives a fixture; without clearing it,
    // Log::Contains could match an error from an earlier test.
    Log::Clear();
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    object = SceneObject::Create("fighter");
    anim = object->AddComponent<SkeletonAnimation>(ArmRig());
  }
  // Writes "frame:what" for every event and completion the display reports.
  void Record(SkeletonAnimation* a) {
    a->onEvent = [this](TrackEntry& e, const AnimationEvent& ev) { log.push_back(Frame() + ":" + ev.name); };
    a->onComplete = [this](TrackEntry& e) { log.push_back(Frame() + ":complete " + e.Name()); };
  }
  // Uses the engine's frame count, not the clip's time, so a callback that comes one frame late
  // shows up in the log.
  static std::string Frame() { return std::to_string(Time::FrameCount()); }

  Engine engine;
  SceneObject* object = nullptr;
  SkeletonAnimation* anim = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(SkeletonAnimationTest, LoopingEventsFireOncePerPassAtTheirFrame) {
  Record(anim);
  anim->SetAnimation(0, "swing", true);
  // One frame more than two passes, to show that the events of the seam at frame 120 are not
  // repeated on the frame after it.
  engine.RunFrames(121);
  // 1/60 s frames: 0.5 s is frame 30, each pass ends 60 frames later; at a
  // pass's end its last event and completion come before the next pass's
  // event at 0.
  EXPECT_EQ(log, (std::vector<std::string>{"1:start", "30:hit", "60:end", "60:complete swing", "60:start", "90:hit",
                                           "120:end", "120:complete swing", "120:start"}));
  EXPECT_EQ(anim->Current(0)->CompletedCount(), 2);
}

TEST_F(SkeletonAnimationTest, OneShotCompletesOnceAndHoldsItsLastPose) {
  Record(anim);
  anim->SetAnimation(0, "attack", false);
  // "attack" lasts 0.5 s and ends at frame 30. The 60 frames after that would show a second
  // completion, a pose falling back to rest or an entry being removed.
  engine.RunFrames(90);
  EXPECT_EQ(log, (std::vector<std::string>{"15:shoot", "30:complete attack"}));
  EXPECT_FLOAT_EQ(anim->BoneLocalPose("arm").rotation, -40);
  EXPECT_EQ(anim->Current(0)->Name(), "attack");
  EXPECT_FLOAT_EQ(anim->Duration("attack"), 0.5f);
}

TEST_F(SkeletonAnimationTest, BoneWorldPositionMidClip) {
  object->SetPosition({1, 2});
  object->SetRotation(90);
  object->SetLocalScale(2);
  anim->SetAnimation(0, "swing", true);
  engine.RunFrames(30);  // t = 0.5 s
  // Skeleton space at t = 0.5: body = rest (0, 0.5) + translate (0, 0.1) = (0, 0.6);
  // arm rotation = 90 * 0.5 = 45, arm at body + (0.4, 0) = (0.4, 0.6);
  // hand = arm + R45 (0.3, 0) = (0.4 + 0.212132, 0.6 + 0.212132) = (0.612132, 0.812132).
  // Object: scale 2, rotate 90 ((x, y) -> (-y, x)), move by (1, 2):
  // (1 - 2 * 0.812132, 2 + 2 * 0.612132) = (-0.624264, 3.224264); rotation 90 + 45.
  ExpectNear(anim->BoneLocalPose("body").position, {0, 0.6f}, "body");
  EXPECT_NEAR(anim->BoneLocalPose("arm").rotation, 45, 1e-4f);
  ExpectNear(anim->BoneWorldPosition("hand"), {-0.624264f, 3.224264f}, "hand");
  EXPECT_NEAR(anim->BoneWorldRotation("hand"), 135, 1e-3f);
  // The root lies at the skeleton's origin, so scale and rotation do not move it and it lands on
  // the object's own position.
  ExpectNear(anim->BoneWorldPosition("root"), {1, 2}, "root");
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesAndUnscaledIgnoresTheGameScale) {
  Record(anim);
  anim->SetAnimation(0, "swing", true);
  anim->timeScale = 0;
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(anim->Current(0)->TrackTime(), 0);
  EXPECT_TRUE(log.empty()) << "a frozen clip fires nothing, not even its start";
  anim->timeScale = 2;
  engine.RunFrames(15);  // 0.25 s at double speed
  // The 30 frozen frames count for nothing, so the clip starts on frame 31. Fifteen frames at
  // double speed then make 0.5 s, which puts "hit" on frame 45.
  EXPECT_EQ(log, (std::vector<std::string>{"31:start", "45:hit"}));

  Time::SetTimeScale(0);
  anim->timeScale = 1;
  engine.RunFrames(6);
  EXPECT_FLOAT_EQ(anim->Current(0)->TrackTime(), 0.5f) << "paused game time";
  anim->useUnscaledTime = true;
  engine.RunFrames(6);
  // Six unscaled frames add 0.1 s to the 0.5 s where the pause stopped the track, although the
  // game scale is still 0.
  EXPECT_FLOAT_EQ(anim->Current(0)->TrackTime(), 0.6f);
}

TEST_F(SkeletonAnimationTest, BoneOverrideSurvivesClipUpdates) {
  anim->SetAnimation(0, "swing", true);
  // Sets the rotation alone, so the arm's position still comes from the rig and the clip.
  anim->SetBoneOverride("arm", {.rotation = 10.0f});
  engine.RunFrames(30);
  // body still follows the clip, (0, 0.6); arm held at 10 degrees:
  // hand = (0.4 + 0.3 cos 10, 0.6 + 0.3 sin 10) = (0.695442, 0.652094).
  EXPECT_FLOAT_EQ(anim->BoneLocalPose("arm").rotation, 10);
  ExpectNear(anim->BoneWorldPosition("hand"), {0.695442f, 0.652094f}, "hand");
  anim->SetAnimation(0, "attack", false);
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(anim->BoneLocalPose("arm").rotation, 10) << "a new clip does not undo the override";
  anim->SetBoneLocalPosition("arm", {0.5f, 0});
  EXPECT_FLOAT_EQ(anim->BoneLocalPose("arm").rotation, 10) << "fields of one override add up";
  anim->ClearBoneOverride("arm");
  // The clip went on beneath the override: 10 of the 30 frames of "attack" give about -13.33
  // degrees as soon as the override is cleared, with no further frame run.
  EXPECT_NEAR(anim->BoneLocalPose("arm").rotation, -40 * (10.0f / 30), 1e-3f);
  // "attack" does not key the arm's position, so clearing the override returns it to the rest
  // value and not to the 0.5 set above.
  EXPECT_EQ(anim->BoneLocalPose("arm").position, (Vec2{0.4f, 0}));
}

TEST_F(SkeletonAnimationTest, SetBoneWorldPositionPlacesTheBone) {
  object->SetPosition({-1, 0.5f});
  object->SetRotation(30);
  anim->SetAnimation(0, "swing", true);
  // After 20 frames the arm stands at 90 / 3 = 30 degrees and the object is moved and turned as
  // well, so the setter has to undo the parents' and the object's transforms to hit the target.
  engine.RunFrames(20);
  anim->SetBoneWorldPosition("hand", {2, 1});
  ExpectNear(anim->BoneWorldPosition("hand"), {2, 1}, "hand");
}

TEST_F(SkeletonAnimationTest, DataSwapKeepsPlayingClipsByName) {
  Record(anim);
  anim->SetAnimation(0, "swing", true);
  anim->SetAnimation(1, "attack", false);
  engine.RunFrames(30);
  // Drops what the old rig fired in the first 30 frames, so the final comparison covers just the
  // time after the swap.
  log.clear();
  anim->SetSkeletonData(OtherRig());
  ASSERT_NE(anim->Current(0), nullptr);
  EXPECT_EQ(anim->Current(0)->Name(), "swing");
  // The track keeps its time and not its share of the clip: 0.5 s stays 0.5 s although the
  // duration goes from 1 s to 2 s.
  EXPECT_FLOAT_EQ(anim->Current(0)->TrackTime(), 0.5f);
  EXPECT_FLOAT_EQ(anim->Current(0)->Duration(), 2.0f);
  EXPECT_EQ(anim->Current(1), nullptr) << "the new data has no attack";
  EXPECT_FALSE(anim->HasBone("hand"));
  // The new swing turns 180 degrees in 2 s: 45 at 0.5 s.
  EXPECT_NEAR(anim->BoneLocalPose("arm").rotation, 45, 1e-4f);
  // Body rest (0, 1) plus arm rest (0.1, 0); turning the arm about its own origin does not shift
  // it.
  ExpectNear(anim->BoneWorldPosition("arm"), {0.1f, 1}, "arm");
  engine.RunFrames(60);
  // 0.5 s plus 60 frames is 1.5 s, where the new "hit" lies. An "end" at frame 60 would mean that
  // the old clip was still playing.
  EXPECT_EQ(log, (std::vector<std::string>{"90:hit"}));
}

TEST_F(SkeletonAnimationTest, DataSwapInsideAnEventCallback) {
  // The display holds the only reference to the old data; swapping it from
  // its own event must not read the freed clip.
  anim->SetAnimation(0, "swing", true).onEvent = [this](TrackEntry& e, const AnimationEvent& ev) {
    log.push_back(Frame() + ":" + ev.name);
    // The name check limits the swap to the first "hit"; the one at frame 90 already comes from
    // other_rig.
    if (ev.name == "hit" && anim->Data()->Name() == "arm_rig") anim->SetSkeletonData(OtherRig());
  };
  engine.RunFrames(90);
  // The listener belongs to the track entry, so its second "hit" also shows that the entry and its
  // callback survive the swap.
  EXPECT_EQ(log, (std::vector<std::string>{"1:start", "30:hit", "90:hit"}));
  EXPECT_EQ(anim->Data()->Name(), "other_rig");
}

// The start frame follows from when the previous clip ends. "attack" ends at frame 30, and a delay
// of 0.25 s adds 15 frames to make 45. "swing" is queued at frame 70, inside its second pass, so
// the wait runs to that pass's end at 120.
TEST_F(SkeletonAnimationTest, QueuedAnimationStartsWhenThePreviousCompletes) {
  struct Case {
    const char* what;
    const char* first;
    bool loop;
    int framesBefore;
    float delay;
    int startFrame;
  } cases[] = {
      {"after a one-shot", "attack", false, 0, 0, 30},
      {"after a one-shot, plus the delay", "attack", false, 0, 0.25f, 45},
      {"at the end of the looping pass", "swing", true, 70, 0, 120},
      // Queued at frame 40, after the attack ended: 40/60 s + 0.25 s = frame 55.
      {"after a one-shot that has ended", "attack", false, 40, 0.25f, 55},
  };
  for (const Case& c : cases) {
    SceneObject* o = SceneObject::Create(c.what);
    auto* a = o->AddComponent<SkeletonAnimation>(ArmRig());
    // The cases share one engine whose count keeps rising, so the start is measured from here.
    int64_t base = Time::FrameCount();
    a->SetAnimation(0, c.first, c.loop);
    engine.RunFrames(c.framesBefore);
    a->AddAnimation(0, "idle", true, c.delay);
    int started = -1;
    // The limit of 200 frames ends the search when "idle" never starts; started then stays -1 and
    // the comparison fails.
    for (int i = 0; i < 200 && started < 0; ++i) {
      engine.RunFrame();
      if (a->Current(0)->Name() == "idle") started = static_cast<int>(Time::FrameCount() - base);
    }
    EXPECT_EQ(started, c.startFrame) << c.what;
    EXPECT_FLOAT_EQ(a->Current(0)->TrackTime(), 0) << c.what << ": starts exactly at its time";
  }
  anim->SetAnimation(0, "attack", false);
  anim->AddAnimation(0, "idle", true);
  anim->SetAnimation(0, "swing", false);
  // Long enough for the queued "idle" to show itself: "swing" is over at frame 60, and a queue
  // that survived would have taken over by frame 100.
  engine.RunFrames(100);
  EXPECT_EQ(anim->Current(0)->Name(), "swing") << "SetAnimation drops the queue";
}

TEST_F(SkeletonAnimationTest, AddAnimationOnAnEmptyTrackWaitsForItsDelay) {
  Record(anim);
  TrackEntry& e = anim->AddAnimation(0, "attack", false, 0.5f);
  // A waiting entry counts up from minus its delay and begins to play at 0.
  EXPECT_FLOAT_EQ(e.TrackTime(), -0.5f);
  engine.RunFrames(20);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(anim->BoneLocalPose("arm").rotation, 0) << "rest pose while waiting";
  engine.RunFrames(50);
  // The delay takes 30 frames, so "shoot" at 0.25 s comes on frame 30 + 15 and the end on frame 30
  // + 30.
  EXPECT_EQ(log, (std::vector<std::string>{"45:shoot", "60:complete attack"}));
}

TEST_F(SkeletonAnimationTest, CompletionCallbacksRunPerEntryThenGloballyAndAreGuarded) {
  Record(anim);
  TrackEntry& idle = anim->SetAnimation(0, "idle", true);
  idle.onComplete = [this](TrackEntry& e) {
    log.push_back(Frame() + ":entry " + std::to_string(e.CompletedCount()));
    // A throwing listener must not stop the rest: the global completion at frame 120 is still
    // logged and the loop reaches its third pass.
    if (e.CompletedCount() == 2) throw std::runtime_error("listener failed");
    if (e.CompletedCount() == 3) anim->SetAnimation(0, "attack", false);
  };
  engine.RunFrames(220);
  // The entry's own callback comes before the global one. "attack", put in at frame 180, has no
  // callback of its own, so it leaves global lines alone: "shoot" 15 frames later and its
  // completion after 30.
  EXPECT_EQ(log, (std::vector<std::string>{"60:entry 1", "60:complete idle", "120:entry 2", "120:complete idle",
                                           "180:entry 3", "180:complete idle", "195:shoot", "210:complete attack"}));
  EXPECT_TRUE(Log::Contains("listener failed", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("fighter", LogLevel::Error)) << "the log names the object";
}

TEST_F(SkeletonAnimationTest, ReplacingTheClipInACallbackDropsTheRestOfItsFrame) {
  Record(anim);
  anim->SetAnimation(0, "swing", true).onComplete = [this](TrackEntry&) { anim->SetAnimation(0, "attack", false); };
  engine.RunFrames(75);
  // At frame 60 the next pass's "start" would follow the completion.
  EXPECT_EQ(log, (std::vector<std::string>{"1:start", "30:hit", "60:end", "60:complete swing", "75:shoot"}));
}

TEST_F(SkeletonAnimationTest, HigherTrackWinsOnTheChannelsItKeys) {
  anim->SetAnimation(0, "swing", true);
  anim->SetAnimation(1, "attack", false);
  engine.RunFrames(15);  // 0.25 s
  // Halfway through "attack" its arm is at -20, while "swing" below would give 22.5; the upper
  // track replaces the value and does not add to it.
  EXPECT_NEAR(anim->BoneLocalPose("arm").rotation, -20, 1e-4f) << "attack's arm";
  // "attack" has no keys for the body, so track 0 shows through: 0.5 + 0.2 * 0.25 = 0.55.
  ExpectNear(anim->BoneLocalPose("body").position, {0, 0.55f}, "swing's body");
  anim->ClearTrack(1);
  // Read straight after ClearTrack, so the pose must be worked out again without waiting for a
  // frame.
  EXPECT_NEAR(anim->BoneLocalPose("arm").rotation, 22.5f, 1e-4f) << "swing's arm again";
  anim->ClearTracks();
  EXPECT_EQ(anim->Current(0), nullptr);
  EXPECT_FLOAT_EQ(anim->BoneLocalPose("arm").rotation, 0);
}

TEST_F(SkeletonAnimationTest, PosedPartsFollowBonesAndTheObject) {
  object->SetPosition({1, 0});
  const auto& parts = anim->PosedParts();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].part->name, "torso");
  EXPECT_EQ(parts[1].part->name, "upper");
  EXPECT_EQ(parts[2].part->name, "fist");
  // Rest pose: torso on body (1, 0.5); upper 0.15 along the arm at 1 + 0.4;
  // fist on the hand at 1 + 0.4 + 0.3.
  ExpectNear(parts[0].position, {1, 0.5f}, "torso");
  ExpectNear(parts[1].position, {1.55f, 0.5f}, "upper");
  ExpectNear(parts[2].position, {1.7f, 0.5f}, "fist");
  EXPECT_EQ(parts[2].Sprite().shapes[0].kind, ShapeKind::Ellipse);

  object->SetPosition({0, 0});
  object->SetRotation(90);
  object->SetLocalScale({2, 1});
  // No frame is run after moving the object, so PosedParts itself has to pick up the new
  // transform.
  const auto& moved = anim->PosedParts();
  // The fist at skeleton (0.7, 0.5): scale (2, 1) -> (1.4, 0.5), rotate 90 -> (-0.5, 1.4).
  ExpectNear(moved[2].position, {-0.5f, 1.4f}, "fist follows the object without a frame");
  EXPECT_NEAR(moved[2].rotation, 90, 1e-4f);
  ExpectNear(moved[2].scale, {2, 1}, "fist scale");
  // The point 0.05 to the fist's right becomes 0.1 under the x scale of 2 and points up after the
  // turn, so 0.1 is added to y = 1.4.
  ExpectNear(moved[2].world.Apply({0.05f, 0}), {-0.5f, 1.5f}, "part units map through the world matrix");
}

TEST_F(SkeletonAnimationTest, MisuseFailsLoudly) {
  // Starting an unknown clip is a bad argument, whereas asking for the length of one, further
  // down, reports a missing object.
  EXPECT_THROW(anim->SetAnimation(0, "jump", false), std::invalid_argument);
  EXPECT_THROW(anim->SetAnimation(-1, "idle", false), std::invalid_argument);
  EXPECT_THROW(anim->BoneWorldPosition("tail"), MissingObjectError);
  EXPECT_THROW(anim->SetBoneOverride("tail", {}), MissingObjectError);
  EXPECT_THROW(anim->Duration("jump"), MissingObjectError);
  auto* empty = SceneObject::Create("empty")->AddComponent<SkeletonAnimation>();
  EXPECT_THROW(empty->SetAnimation(0, "idle", true), std::logic_error);
  // A display without data can be asked for parts and entries and answers with nothing; only the
  // attempt to play a clip on it throws.
  EXPECT_TRUE(empty->PosedParts().empty());
  EXPECT_EQ(empty->Current(0), nullptr);
}

TEST_F(SkeletonAnimationTest, AuthoredFilePosesAsWritten) {
  auto* fighter = SceneObject::Create("file")->AddComponent<SkeletonAnimation>(
      SkeletonData::LoadFile(std::string(LB_SOURCE_DIR) + "/assets/skeletons/test_fighter.json"));
  Record(fighter);
  // Frames are counted from here, so the expected log line holds whatever the count is at this
  // point.
  int64_t base = Time::FrameCount();
  fighter->SetAnimation(0, "active", false);
  engine.RunFrames(18);  // 0.3 s: the stepped key's own value, -20
  // arm: rest -30 plus -20 = -50 degrees, at body (0, 0.5) + (0.2, 0.15);
  // weaponPos = (0.2 + 0.35 cos -50, 0.65 + 0.35 sin -50) = (0.424976, 0.381884).
  ExpectNear(fighter->BoneWorldPosition("weaponPos"), {0.424976f, 0.381884f}, "weaponPos");
  EXPECT_EQ(log, (std::vector<std::string>{std::to_string(base + 18) + ":shoot"}));
  engine.RunFrames(5);
  // Frame 23 is about 0.38 s, past the key at 0.3 s; a linear segment would already have moved the
  // arm off -50 if the next key differs.
  EXPECT_NEAR(fighter->BoneLocalPose("arm").rotation, -50, 1e-4f) << "stepped holds until the next key";
}
