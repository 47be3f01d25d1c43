/*
 * Checks how skeleton data is made from a builder, from JSON text and from a file, and how Sample
 * reads keyframes between their times. The error tests are tables that pair a broken input with a
 * fragment of the expected message. ErrorOf turns the thrown error into text, in which the tests
 * look for the skeleton's name and for that fragment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_data.h"
#include "engine/core/object.h"

using namespace lb;

namespace {

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const SkeletonDataError& e) {
    return e.what();
  }
  // Contains none of the expected fragments, so an input that is wrongly accepted fails the
  // search.
  return "(no error)";
}

}  // namespace

TEST(SkeletonData, TestFighterFileLoads) {
  auto data = SkeletonData::LoadFile(std::string(LB_SOURCE_DIR) + "/assets/skeletons/test_fighter.json");
  EXPECT_EQ(data->Name(), "test_fighter");
  ASSERT_EQ(data->Bones().size(), 5u);
  EXPECT_EQ(data->Bones()[0].name, "root");
  // parent is an index into Bones(), the same number that FindBone returns, so the two can be
  // compared directly.
  EXPECT_EQ(data->Bones()[data->FindBone("weaponPos")].parent, data->FindBone("arm"));
  EXPECT_FLOAT_EQ(data->Bones()[data->FindBone("arm")].rest.rotation, -30);
  // Parts come out in draw order, not file order.
  ASSERT_EQ(data->Parts().size(), 3u);
  EXPECT_EQ(data->Parts()[0].name, "torso");
  EXPECT_EQ(data->Parts()[1].name, "head");
  EXPECT_EQ(data->Parts()[2].name, "arm");
  EXPECT_TRUE(data->Parts()[0].sprite.shapes[0].gradient) << "fillBottom turns the gradient on";
  EXPECT_EQ(data->Parts()[1].sprite.shapes.size(), 2u);
  EXPECT_FLOAT_EQ(data->Duration("active"), 0.5f);
  const AnimationClip* active = data->FindClip("active");
  ASSERT_NE(active, nullptr);
  ASSERT_EQ(active->events.size(), 1u);
  EXPECT_EQ(active->events[0].name, "shoot");
  // Event times are also held as whole microseconds, in step with events: 0.3 s is 300000.
  EXPECT_EQ(active->eventMicros[0], 300000);
  // FindClip answers an unknown name with null, while Duration throws for it.
  EXPECT_EQ(data->FindClip("missing"), nullptr);
  EXPECT_THROW(data->Duration("missing"), MissingObjectError);
}

TEST(SkeletonData, DurationDefaultsToTheLastKeyOrEvent) {
  SkeletonDataBuilder b;
  b.Bone("arm", "root");
  b.Clip("keys").Rotate("arm", {{0, 0}, {0.75f, 10}});
  // The event at 0.6 s comes after the last key at 0.25 s, so it sets the clip's length.
  b.Clip("event").Rotate("arm", {{0, 0}, {0.25f, 10}}).Event(0.6f, "late");
  // A length given outright wins over the keys, even when they end much earlier.
  b.Clip("given", 2.0f).Rotate("arm", {{0, 0}, {0.25f, 10}});
  auto data = b.Build();
  EXPECT_FLOAT_EQ(data->Duration("keys"), 0.75f);
  EXPECT_FLOAT_EQ(data->Duration("event"), 0.6f);
  EXPECT_FLOAT_EQ(data->Duration("given"), 2.0f);
}

TEST(Keyframes, SamplingFollowsEachSegmentsCurve) {
  // A curve belongs to the key that opens its segment: 2 to 3 is stepped, 3 to 4 is eased, and 1
  // to 2 keeps the default, which is linear, so time 1.5 gives 15.
  std::vector<FloatKey> keys = {{1, 10}, {2, 20, Curve::Stepped()}, {3, 40, Curve::Bezier(0.42f, 0, 0.58f, 1)}, {4, 80}};
  struct Case {
    float time, expected;
  } cases[] = {
      {0.0f, 10},     // before the first key: its value
      {1.5f, 15},     // linear
      {2.0f, 20},     // on a key
      {2.99f, 20},    // stepped holds until the next key
      {3.5f, 60},     // ease-in-out is half way at half time
      {3.25f, 40 + 40 * 0.129162f},  // cubic-bezier(.42,0,.58,1) at x = 0.25 gives y = 0.129162
      {9.0f, 80},     // after the last key: its value
  };
  for (const Case& c : cases) EXPECT_NEAR(Sample(keys, c.time), c.expected, 1e-3f) << "at " << c.time;
  // With no keys at all there is nothing to hold, so the third argument comes back as the value.
  EXPECT_FLOAT_EQ(Sample(std::vector<FloatKey>{}, 1, 7), 7);
}

TEST(SkeletonData, BuilderErrorsNameTheProblem) {
  struct Case {
    const char* expected;
    std::function<void(SkeletonDataBuilder&)> build;
  } cases[] = {
      {"parent 'body' is not a bone", [](auto& b) { b.Bone("arm", "body"); }},
      {"parent 'body' must be listed before it", [](auto& b) { b.Bone("arm", "body").Bone("body", "root"); }},
      {"bone 'arm' is listed twice", [](auto& b) { b.Bone("arm", "root").Bone("arm", "root"); }},
      {"part 'hat': bone 'head' is not a bone", [](auto& b) { b.Part("head", Shape{}, {.name = "hat"}); }},
      {"clip 'idle': bone 'leg' is not a bone", [](auto& b) { b.Clip("idle", 1).Rotate("leg", {{0, 0}}); }},
      {"rotate key 1: times must not go backwards",
       [](auto& b) { b.Bone("arm", "root").Clip("idle", 1).Rotate("arm", {{0.5f, 0}, {0.25f, 1}}); }},
      {"rotate keys of bone 'arm' are given twice",
       [](auto& b) { b.Bone("arm", "root").Clip("idle", 1).Rotate("arm", {{0, 0}}).Rotate("arm", {{0, 1}}); }},
      {"event 'hit' comes after the clip's end", [](auto& b) { b.Clip("idle", 0.5f).Event(0.7f, "hit"); }},
      {"clip 'idle': listed twice", [](auto& b) { b.Clip("idle", 1); b.Clip("idle", 1); }},
      {"Bezier x values must lie in 0..1",
       [](auto& b) { b.Bone("arm", "root").Clip("c", 1).Rotate("arm", {{0, 0, Curve::Bezier(2, 0, 0.5f, 1)}, {1, 1}}); }},
  };
  for (const Case& c : cases) {
    SkeletonDataBuilder b("knight");
    // Runs outside ErrorOf, so the builder calls must take bad input quietly, Curve::Bezier
    // included; the problem is reported by Build.
    c.build(b);
    std::string error = ErrorOf([&] { b.Build(); });
    // The name given to the builder must lead the message, so that an error can be traced to its
    // skeleton.
    EXPECT_NE(error.find("skeleton 'knight': "), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// The expected texts carry the path to the faulty value, counted from 0: rotate[0][2] is the third
// element of the first key, the place of its curve.
TEST(SkeletonData, JsonErrorsNameTheField) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"bones": [{"name": "arm", "pos": [0, 0], "rotation": 5}]})", "bones[0].rotation: unknown field"},
      {R"({"bones": [{"name": "arm"}, {"name": "root"}]})", "bones[1]: \"root\" can only be the first bone"},
      {R"({"parts": [{"shapes": [{"kind": "rect", "fill": "red"}]}]})", "parts[0].shapes[0].fill: expected a colour"},
      {R"({"parts": [{"shapes": [{"kind": "blob"}]}]})", "parts[0].shapes[0].kind: unknown kind 'blob'"},
      {R"({"parts": [{"bone": "root"}]})", "parts[0]: needs either \"shapes\" or \"sprite\""},
      {R"({"bones": [{"name": "a"}], "clips": {"x": {"bones": {"a": {"translate": [[0, 1]]}}}}})",
       "clips.x.bones.a.translate[0]: expected 2 value(s) after the time"},
      {R"({"bones": [{"name": "a"}], "clips": {"x": {"bones": {"a": {"rotate": [[0, 1, "bouncy"]]}}}}})",
       "clips.x.bones.a.rotate[0][2]: expected \"linear\", \"stepped\""},
      {R"({"clips": {"x": {"events": [["hit", 0.5]]}}})", "clips.x.events[0]: expected [time, \"name\"]"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "bone 'a': parent 'b' is not a bone"},
      {R"({"bones": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    // The second argument stands in for the name in the message, even when the text is not valid
    // JSON and no name could be read from it.
    std::string error = ErrorOf([&] { SkeletonData::Parse(c.json, "bad.json"); });
    EXPECT_NE(error.find("skeleton 'bad.json': "), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  // A file that cannot be read must raise the same error type as bad content, or ErrorOf would let
  // it through.
  EXPECT_NE(ErrorOf([] { SkeletonData::LoadFile("/nonexistent/x.json"); }).find("cannot be read"), std::string::npos);
}

TEST(SkeletonData, JsonScaleKeysMayBeUniform) {
  auto data = SkeletonData::Parse(
      R"({"bones": [{"name": "a"}], "clips": {"x": {"bones": {"a": {"scale": [[0, 2], [1, 1, 3]]}}}}})", "s");
  // A clip lists the bones it keys, so index 0 is "a" here and not the skeleton's root.
  const auto& keys = data->FindClip("x")->bones[0].scale;
  ASSERT_EQ(keys.size(), 2u);
  // One number after the time serves both axes, so [0, 2] gives (2, 2); two numbers are taken as x
  // and y, so [1, 1, 3] gives (1, 3).
  EXPECT_EQ(keys[0].value, (Vec2{2, 2}));
  EXPECT_EQ(keys[1].value, (Vec2{1, 3}));
}
