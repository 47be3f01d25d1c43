/*
 * Checks rendering from scene components down to pixels: draw order and camera passes, coordinate
 * conversions, text metrics, materials, the sprite registry, particles, trails, lines and the
 * rasteriser. The scene tests build objects, run frames and then read Renderer's last frame, where
 * commands carry bounds in reference pixels. The reference frame is 1080 by 1920 and shows 11.2
 * world units in height, which gives about 171.43 pixels per unit. The rest call the functions
 * directly, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"

namespace lb {
namespace {

// Returns the sprite of that name, or registers a unit square under it. Looking first avoids a
// second definition when tests share a name, since the registry outlives the single test. The
// reference stays valid because registered definitions are kept.
const SpriteDef& Square(const std::string& name) {
  if (auto* s = Sprites::Find(name)) return *s;
  SpriteDef d;
  d.name = name;
  Shape s;
  s.kind = ShapeKind::Rect;
  d.shapes.push_back(s);
  return Sprites::Register(d);
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    engine.Scenes().Register(0, "s", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    camObj = SceneObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camera = camObj->AddComponent<Camera>();
  }
  // Names the sprite after its object, so that the draw order can be checked as a list of names.
  // With a parent, the object becomes part of that parent's sorting group, if it has one.
  SpriteRenderer* AddSprite(const std::string& name, SortingLayer layer, int order, SceneObject* parent = nullptr) {
    auto* o = SceneObject::Create(name, parent);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = &Square(name);
    r->sortingLayer = layer;
    r->orderInLayer = order;
    return r;
  }
  std::vector<std::string> DrawnSpriteNames() {
    std::vector<std::string> out;
    for (auto& item : Renderer::Get().LastFrame().DrawOrder())
      if (item.command->sprite) out.push_back(item.command->sprite->name);
    return out;
  }
  Engine engine;
  SceneObject* camObj = nullptr;
  Camera* camera = nullptr;
};

TEST_F(RenderTest, WorldDrawOrderFollowsLayerThenOrderThenSubmission) {
  AddSprite("fx", SortingLayer::Effect, -5);
  AddSprite("hero-high", SortingLayer::Default, 3);
  AddSprite("backdrop", SortingLayer::Background, 100);
  AddSprite("hero-low", SortingLayer::Default, -1);
  AddSprite("tie-a", SortingLayer::Default, 0);
  AddSprite("tie-b", SortingLayer::Default, 0);
  AddSprite("ui", SortingLayer::UI, -100);
  engine.RunFrame();
  // The layer decides first: "backdrop" with order 100 is drawn before the rest and "ui" with -100
  // after them. Order decides within a layer, and the two ties keep the order in which they were
  // added.
  EXPECT_EQ(DrawnSpriteNames(),
            (std::vector<std::string>{"backdrop", "hero-low", "tie-a", "tie-b", "hero-high", "fx", "ui"}));
}

TEST_F(RenderTest, SortingGroupDrawsItsMembersAsOneUnit) {
  // The group sits at Default 5: both members draw after "between" (Default
  // 2) although one of them has a lower own order, and they keep their own
  // order inside the group.
  auto* group = SceneObject::Create("group");
  auto* g = group->AddComponent<SortingGroup>();
  g->sortingLayer = SortingLayer::Default;
  g->sortingOrder = 5;
  AddSprite("member-top", SortingLayer::Default, 1, group);
  AddSprite("member-bottom", SortingLayer::Background, 9, group);
  AddSprite("between", SortingLayer::Default, 2);
  AddSprite("after", SortingLayer::Default, 6);
  engine.RunFrame();
  // The group's 5 places both members between the sprites at 2 and 6. Inside it the layer again
  // beats the order, so Background 9 comes before Default 1.
  EXPECT_EQ(DrawnSpriteNames(), (std::vector<std::string>{"between", "member-bottom", "member-top", "after"}));
}

TEST_F(RenderTest, HiddenOrDisabledRenderersAndCulledLayersAreNotDrawn) {
  auto* hidden = AddSprite("hidden", SortingLayer::Default, 0);
  auto* disabled = AddSprite("disabled", SortingLayer::Default, 0);
  auto* culled = AddSprite("culled", SortingLayer::Default, 0);
  AddSprite("shown", SortingLayer::Default, 0);
  hidden->Owner().SetActive(false);
  disabled->SetEnabled(false);
  culled->Owner().layer = 5;
  // Clears bit 5 and leaves the other 31 set, so the sprite on layer 5 is dropped while the others
  // still pass.
  camera->cullingMask = ~(1u << 5);
  engine.RunFrame();
  EXPECT_EQ(DrawnSpriteNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderTest, ScreenCommandsJoinTheirCameraPassOrTheOverlay) {
  auto* uiCamObj = SceneObject::Create("UI Camera");
  auto* uiCam = uiCamObj->AddComponent<Camera>();
  // The higher depth puts this camera's pass after the battle camera's. Its empty mask keeps world
  // sprites out, so the quad assigned to it below is the pass's one command.
  uiCam->depth = 1;
  uiCam->cullingMask = 0;
  uiCam->clearFlags = CameraClear::None;
  AddSprite("world", SortingLayer::UI, 50);
  Renderer::Get().AddSubmitter([&](DrawList& list) {
    list.Quad({0, 0, 100, 100}, Color::White(), Color::White(), {SortingLayer::UI, 0}).camera = uiCam;
    // With no camera set, this quad goes to the overlay, which comes last even though the quad's
    // layer is Background.
    list.Quad({0, 0, 10, 10}, Color::Black(), Color::Black(), {SortingLayer::Background, 0});
  });
  engine.RunFrame();
  const RenderFrame& f = Renderer::Get().LastFrame();
  // Stops the test if a pass is missing, since the lines below index into the list.
  ASSERT_EQ(f.passes.size(), 3u);  // battle camera, UI camera, overlay
  EXPECT_EQ(f.passes[0].camera, camera);
  ASSERT_EQ(f.passes[0].commands.size(), 1u);
  EXPECT_EQ(f.passes[0].commands[0]->kind, DrawKind::Sprite);
  ASSERT_EQ(f.passes[1].commands.size(), 1u);
  // The widths, 100 and 10, tell the two quads apart.
  EXPECT_EQ(f.passes[1].commands[0]->rect.w, 100);
  ASSERT_EQ(f.passes[2].commands.size(), 1u);
  EXPECT_EQ(f.passes[2].commands[0]->rect.w, 10);
}

TEST_F(RenderTest, SpriteBoundsInReferencePixels) {
  // A unit square at (1, 2) scaled by 2: 2 units across = 2 * 1920 / 11.2 px.
  auto* r = AddSprite("box", SortingLayer::Default, 0);
  r->Owner().SetPosition({1, 2});
  r->Owner().SetLocalScale(2);
  engine.RunFrame();
  auto items = Renderer::Get().LastFrame().ItemsOfKind(DrawKind::Sprite);
  ASSERT_EQ(items.size(), 1u);
  // About 171.43 pixels per unit, so the box of 2 units should measure about 342.86 pixels each
  // way.
  float ppu = 1920 / 11.2f;
  Vec2 c = camera->WorldToScreen({1, 2});
  EXPECT_NEAR(items[0].bounds.w, 2 * ppu, 1e-2);
  EXPECT_NEAR(items[0].bounds.h, 2 * ppu, 1e-2);
  EXPECT_NEAR(items[0].bounds.Center().x, c.x, 1e-2);
  EXPECT_NEAR(items[0].bounds.Center().y, c.y, 1e-2);
}

TEST_F(RenderTest, CameraConversionsRoundTrip) {
  struct Case {
    Vec2 cameraPos;
    Rect viewport;
    Vec2 world;
    Vec2 screen;
  };
  // At this scale 3.15 units are 540 pixels and 5.6 units are 960, so world (-3.15, 5.6) lands on
  // the screen's top left corner: y grows upwards in the world and downwards on the screen. A
  // viewport covering the lower half moves the centre to 960 + 480 = 1440.
  float ppu = 1920 / 11.2f;
  Case cases[] = {
      {{0, 0}, {0, 0, 1, 1}, {0, 0}, {540, 960}},
      {{0, 0}, {0, 0, 1, 1}, {3.15f, 0}, {1080, 960}},
      {{0, 0}, {0, 0, 1, 1}, {-3.15f, 5.6f}, {0, 0}},
      {{2, -1}, {0, 0, 1, 1}, {2, -1}, {540, 960}},
      {{0, 0}, {0, 0.5f, 1, 0.5f}, {0, 0}, {540, 1440}},
      {{0, 0}, {0, 0, 1, 1}, {1, 1}, {540 + ppu, 960 - ppu}},
  };
  for (const Case& c : cases) {
    // Position and viewport count at once; the conversions need no frame in between.
    camObj->SetPosition(c.cameraPos);
    camera->viewport = c.viewport;
    Vec2 s = camera->WorldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.screen.y, 1e-2) << c.world.x << "," << c.world.y;
    // The way back gets a tighter tolerance because it is in world units, where 1e-4 is about
    // 0.017 pixels.
    Vec2 back = camera->ScreenToWorld(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    Vec2 vp = camera->WorldToViewport(c.world);
    Vec2 again = camera->ViewportToWorld(vp);
    EXPECT_NEAR(again.x, c.world.x, 1e-4);
    EXPECT_NEAR(again.y, c.world.y, 1e-4);
  }
  // Undoes the last row's settings, as the bounds below depend on both.
  camObj->SetPosition({0, 0});
  camera->viewport = {0, 0, 1, 1};
  // The field's edge: x beyond 3.15 is off-screen.
  EXPECT_NEAR(camera->WorldBounds().x + camera->WorldBounds().w, 3.15f, 1e-4);
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(RenderTest, WindowMappingLetterboxesTheReferenceFrame) {
  Renderer& r = Renderer::Get();
  r.SetWindowSize({540, 960});
  // 540 window pixels show 1080 reference pixels, so window positions double on the way to the
  // screen.
  EXPECT_FLOAT_EQ(r.WindowScale(), 0.5f);
  Vec2 s = r.WindowToScreen({270, 480});
  EXPECT_FLOAT_EQ(s.x, 540);
  EXPECT_FLOAT_EQ(s.y, 960);
  r.SetWindowSize({1000, 960});  // wider: bars left and right
  // The height still limits the scale to 0.5, so the frame is 540 wide and each bar gets (1000 -
  // 540) / 2 = 230.
  EXPECT_FLOAT_EQ(r.WindowOffset().x, 230);
  Vec2 back = r.ScreenToWindow(r.WindowToScreen({400, 300}));
  EXPECT_NEAR(back.x, 400, 1e-3);
  EXPECT_NEAR(back.y, 300, 1e-3);
}

TEST_F(RenderTest, WorldTextKeepsItsPixelSizeOnScreen) {
  // Measured in reference pixels, before any camera is involved; the drawn bounds must have the
  // same width.
  float w = MeasureText("123", 40, true).width;
  Renderer::Get().AddSubmitter([](DrawList& list) {
    TextPiece p;
    p.text = "123";
    p.size = 40;
    // The position is in world units but the text size stays in pixels. The last argument centres
    // the text on the point, which is why the bounds' centre is compared with it below.
    list.Text({p}, {1, 1}, {SortingLayer::Effect, 0}, DrawSpace::World, {0.5f, 0.5f});
  });
  engine.RunFrame();
  auto items = Renderer::Get().LastFrame().ItemsOfKind(DrawKind::Text);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].bounds.w, w, 1e-2);
  Vec2 c = camera->WorldToScreen({1, 1});
  EXPECT_NEAR(items[0].bounds.Center().x, c.x, 1e-2);
  EXPECT_NEAR(items[0].bounds.Center().y, c.y, 1e-2);
}

TEST(TextMetricsTest, MetricsAreSaneAndConsistent) {
  TextMetrics a = MeasureText("Gold", 34, true);
  TextMetrics b = MeasureText("Gold", 68, true);
  EXPECT_GT(a.width, 34 * 1.5f);  // four glyphs of about half an em or more
  EXPECT_LT(a.width, 34 * 4.0f);
  // Width grows in proportion to size, so a text measured once can be scaled.
  EXPECT_NEAR(b.width, 2 * a.width, 1e-3);
  EXPECT_NEAR(a.height, a.ascent + a.descent, 1e-4);
  EXPECT_GT(a.ascent, a.descent);
  EXPECT_GT(MeasureText("Gold", 34, true).width, MeasureText("Gold", 34, false).width);
  EXPECT_EQ(MeasureText("", 34, true).width, 0);
  // Kerning pulls "AV" together.
  EXPECT_LT(MeasureText("AV", 40, false).width, GlyphAdvance('A', 40, false) + GlyphAdvance('V', 40, false));
  // The glyphs the texts need, and sums of pieces.
  EXPECT_TRUE(FontFace::Get(true).HasGlyph(U'→'));
  EXPECT_TRUE(FontFace::Get(false).HasGlyph(U'ệ'));
  TextPiece p1, p2;
  p1.text = "12";
  p2.text = "34";
  p2.size = 20;
  TextPiece icon;
  icon.sprite = &Square("icon");
  icon.size = 30;
  TextMetrics run = MeasureRun({p1, icon, p2});
  // Pieces are laid end to end with nothing between them. The first keeps the defaults, size 34
  // and bold, and the icon is as wide as its size.
  EXPECT_NEAR(run.width, MeasureText("12", 34, true).width + 30 + MeasureText("34", 20, true).width, 1e-3);
  // Neither the icon of 30 nor the smaller text raises the run above the ascent of its largest
  // text.
  EXPECT_NEAR(run.ascent, MeasureText("x", 34, true).ascent, 1e-4);
}

TEST(TextMetricsTest, DecodeUtf8ReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a→b"), std::u32string(U"a→b"));
  // The literal is split because a hex escape takes every hex digit that follows, and "a" would be
  // read as one.
  EXPECT_EQ(DecodeUtf8("\xff" "a"), std::u32string(U"\uFFFDa"));
  // Each bad byte gives one replacement character, so the two bytes left of a three-byte sequence
  // give two.
  EXPECT_EQ(DecodeUtf8("\xe2\x86"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), std::u32string(U"\uFFFD\uFFFD"));  // overlong
}

TEST(MaterialTest, PropertiesDefaultByModeAndReachTheCommand) {
  Material grey(DrawMode::GreyScale);
  // Nothing was set yet: the default depends on the mode, 1 for GreyScale and 2 for TilingWipe
  // below.
  EXPECT_EQ(grey.GetFloat("_EffectAmount"), 1);
  grey.SetFloat("_EffectAmount", 0.25f);
  DrawEffect e = DrawEffect::From(&grey);
  EXPECT_EQ(e.mode, DrawMode::GreyScale);
  EXPECT_EQ(e.amount, 0.25f);
  Material wipe(DrawMode::TilingWipe);
  EXPECT_EQ(DrawEffect::From(&wipe).amount, 2);
  Material crack(DrawMode::Crack);
  crack.SetInt("_isSlash", 1);
  crack.SetFloat("_CrackRatio", 1.5f);
  e = DrawEffect::From(&crack);
  EXPECT_EQ(e.slash, 1);
  // The amount is fed by a different property per mode: _CrackRatio here, _EffectAmount for the
  // grey material.
  EXPECT_EQ(e.amount, 1.5f);
  // A renderer without a material can pass null and gets normal drawing.
  EXPECT_EQ(DrawEffect::From(nullptr).mode, DrawMode::Normal);
  EXPECT_FALSE(grey.HasFloat("_Additive"));
}

TEST(SpritesTest, RegistryKeepsDefinitionsAlive) {
  SpriteDef d;
  d.name = "registry-probe";
  d.size = {2, 1};
  const SpriteDef& first = Sprites::Register(d);
  EXPECT_EQ(Sprites::Find("registry-probe"), &first);
  d.size = {3, 1};
  // Registering a name again adds a definition instead of overwriting the old one, so lookups find
  // the new size while held references still read the old.
  const SpriteDef& second = Sprites::Register(d);
  EXPECT_EQ(Sprites::Find("registry-probe"), &second);
  EXPECT_EQ(first.size.x, 2);  // still readable through old pointers
  EXPECT_THROW(Sprites::Get("no-such-sprite"), std::out_of_range);
}

// ---- particles ----

class ParticleTest : public RenderTest {
 protected:
  // Builds a system that emits nothing by itself until the test gives it a rate, a burst or an
  // Emit call.
  ParticleSystem* Make(bool playOnShow = false) {
    auto* o = SceneObject::Create("fx");
    o->SetActive(false);  // configured before it is first shown
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnShow = playOnShow;
    ps->rateOverTime = 0;
    // Counts as the first showing, so with playOnShow the system starts here; what the test sets
    // after Make applies from the frames that follow.
    o->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleTest, BurstLifetimeAndStoppedCallback) {
  Random::Cosmetic().Seed(7);
  auto* ps = Make();
  // The fields are start time, count, number of firings and the gap between them: 12 particles
  // once, at time 0.
  ps->bursts = {{0, 12, 1, 0.01f}};
  ps->startLifetime = MinMax(0.5f);
  // Shorter than the lifetime, so that emission ends at 0.2 s while the particles live on to 0.5
  // s.
  ps->duration = 0.2f;
  int stopped = 0;
  ps->onStopped = [&] { ++stopped; };
  ps->Play();
  engine.RunFrame();
  EXPECT_EQ(ps->ParticleCount(), 12);
  EXPECT_EQ(Renderer::Get().LastFrame().ItemsOfKind(DrawKind::Sprite).size(), 12u);
  engine.RunFrames(20);  // 0.35 s in: still alive
  EXPECT_EQ(ps->ParticleCount(), 12);
  // Emitting has ended but the system still counts as playing, because its particles are alive;
  // the callback waits for the last of them.
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(stopped, 0);
  engine.RunFrames(20);  // past 0.5 s: all dead
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_EQ(stopped, 1);
  engine.RunFrames(5);
  // The callback does not repeat on later idle frames.
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, RateEmitsOverTheDurationAndLoopsRestartBursts) {
  auto* ps = Make();
  ps->rateOverTime = 30;
  ps->duration = 1;
  // Long enough that no particle dies in the test, so the count equals the number emitted.
  ps->startLifetime = MinMax(5);
  ps->Play();
  engine.RunFrames(90);  // 1.5 s, but the cycle ends at 1 s
  // 30 a second over one second; the tolerance allows for a particle falling on a frame boundary.
  EXPECT_NEAR(ps->ParticleCount(), 30, 1);

  auto* looped = Make();
  looped->loop = true;
  looped->duration = 0.5f;
  looped->startLifetime = MinMax(10);
  // Fires 4 at 0.1 s and 4 more at 0.2 s of each 0.5 s cycle, so one second gives 16.
  looped->bursts = {{0.1f, 4, 2, 0.1f}};
  looped->Play();
  engine.RunFrames(60);  // two cycles, each firing 2 x 4
  EXPECT_EQ(looped->ParticleCount(), 16);
  // The next cycle would bring 24, but the cap leaves room for two more.
  looped->maxParticles = 18;
  engine.RunFrames(30);
  EXPECT_EQ(looped->ParticleCount(), 18);
}

TEST_F(ParticleTest, StopAndPlayOnShow) {
  auto* ps = Make(true);
  ps->loop = true;
  ps->rateOverTime = 60;
  ps->startLifetime = MinMax(1);
  int stopped = 0;
  ps->onStopped = [&] { ++stopped; };
  engine.RunFrames(10);
  EXPECT_GT(ps->ParticleCount(), 5);
  // Ends emission and lets the living particles finish, so the count may fall but not rise, and
  // the callback is held back.
  ps->Stop();
  int left = ps->ParticleCount();
  engine.RunFrames(2);
  EXPECT_LE(ps->ParticleCount(), left);  // no new ones
  EXPECT_EQ(stopped, 0);
  // Passing true also removes the particles, so the callback comes inside this call, without a
  // frame.
  ps->Stop(true);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, GravityCollisionAndParticleReadWrite) {
  auto* ps = Make();
  ps->gravityModifier = 1;
  ps->collision.enabled = true;
  // The plane is given by a point on it and its normal: a floor at y = -1, facing up.
  ps->collision.point = {0, -1};
  ps->collision.normal = {0, 1};
  // Without bounce the particles come to rest on the floor, so their height can be compared
  // exactly.
  ps->collision.bounce = 0;
  ps->startSpeed = MinMax(0);
  ps->startLifetime = MinMax(3);
  ps->Emit(5);
  // Runs 1.5 s, half the lifetime, so all five are still there after landing.
  engine.RunFrames(90);
  ASSERT_EQ(ps->ParticleCount(), 5);
  for (const Particle& p : ps->Particles()) EXPECT_NEAR(p.position.y, -1, 1e-3);

  std::vector<Particle> parts;
  EXPECT_EQ(ps->GetParticles(parts), 5);
  // SetParticles drops entries with no lifetime left, so the particle edited next moves from index
  // 1 to index 0.
  parts[0].remainingLifetime = 0;  // dies when written back
  parts[1].position = {2, 2};
  ps->SetParticles(parts);
  EXPECT_EQ(ps->ParticleCount(), 4);
  EXPECT_EQ(ps->Particles()[0].position, (Vec2{2, 2}));
}

TEST_F(ParticleTest, SizeAndColourOverLifetime) {
  auto* ps = Make();
  ps->sizeOverLifetime = {{0, 1}, {1, 0}};
  ps->colorOverLifetime = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
  // Values between keys are interpolated linearly: a quarter of the way from 1 to 0 gives 0.75.
  EXPECT_FLOAT_EQ(ps->SizeAt(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(ps->ColorAt(0.5f).a, 0.5f);
  // Past the last key its value holds, so the size does not go negative.
  EXPECT_FLOAT_EQ(ps->SizeAt(2), 0);
}

// ---- trails ----

TEST_F(RenderTest, TrailKeepsTheLastTimeSecondsOfPath) {
  auto* o = SceneObject::Create("bullet");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  trail->minVertexDistance = 0.01f;
  // Each step of 0.05 exceeds the minimum vertex distance of 0.01, so every frame adds a point.
  for (int i = 0; i < 60; ++i) {
    o->SetPosition({i * 0.05f, 0});
    engine.RunFrame();
  }
  // 0.25 s at 60 frames a second: about 15 points, the oldest 0.25 s back.
  EXPECT_NEAR(trail->PositionCount(), 16, 1);
  // The object ends at 2.95 and 15 steps back is 2.2; the tolerance is about one step. Points()
  // starts with the oldest point, while the drawn line below starts with the head.
  EXPECT_NEAR(trail->Points().front().position.x, 59 * 0.05f - 15 * 0.05f, 0.051f);
  auto lines = Renderer::Get().LastFrame().ItemsOfKind(DrawKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  // The head is wide and opaque, the tail thin and faded.
  EXPECT_GT(lines[0].command->widths.front(), lines[0].command->widths.back());
  EXPECT_GT(lines[0].command->colors.front().a, lines[0].command->colors.back().a);

  // Standing still adds nothing, and the path runs out.
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  EXPECT_LE(trail->PositionCount(), 1);
  // Re-shown somewhere else (a pooled effect): no streak from the old place.
  o->SetActive(false);
  // Moved while hidden; if the old points were kept, a line would be drawn across the gap on
  // showing.
  o->SetPosition({-2, 0});
  o->SetActive(true);
  engine.RunFrame();
  // Showing the object again starts the path afresh with the point at its new place.
  EXPECT_EQ(trail->PositionCount(), 1);
}

TEST_F(RenderTest, LineRendererLocalSpaceFollowsItsObject) {
  auto* o = SceneObject::Create("line");
  auto* line = o->AddComponent<LineRenderer>();
  // The points are now offsets from the object, so moving it to (1, 1) draws the line from there
  // to (2, 1).
  line->useWorldSpace = false;
  line->SetPositions({{0, 0}, {1, 0}});
  o->SetPosition({1, 1});
  engine.RunFrame();
  auto items = Renderer::Get().LastFrame().ItemsOfKind(DrawKind::Line);
  ASSERT_EQ(items.size(), 1u);
  Vec2 a = camera->WorldToScreen({1, 1}), b = camera->WorldToScreen({2, 1});
  // The bounds reach 0.05 units, about 8.6 pixels, beyond either end, so they cover more than the
  // path between the points.
  EXPECT_NEAR(items[0].bounds.x, a.x - 0.05f * camera->PixelsPerUnit(), 1e-2);
  EXPECT_NEAR(items[0].bounds.x + items[0].bounds.w, b.x + 0.05f * camera->PixelsPerUnit(), 1e-2);
  // The line has points 0 and 1; setting index 2 throws instead of adding one.
  EXPECT_THROW(line->SetPosition(2, {0, 0}), std::out_of_range);
}

// ---- rasteriser ----

TEST(RasterTest, ShapesAreAntiAliasedOutlinedAndGraded) {
  SpriteDef d;
  d.name = "coin";
  Shape c;
  c.kind = ShapeKind::Ellipse;
  c.size = {0.8f, 0.8f};
  c.fill = Color::Rgb(0xFFC83D);
  c.outline = Color::Rgb(0x10182A);
  c.outlineWidth = 0.05f;
  c.gradient = true;
  c.fillBottom = Color::Rgb(0xC08000);
  d.shapes.push_back(c);
  RasterImage img = RasterizeSprite(d, 64, 64);
  ASSERT_EQ(img.width, 64);
  EXPECT_EQ(img.Alpha(0, 0), 0);    // corner: outside
  EXPECT_EQ(img.Alpha(32, 32), 255);  // centre: inside
  // Somewhere along the outer edge coverage is partial.
  bool partial = false;
  // Walks the left half of the middle row, from outside the coin to its centre, and so crosses the
  // edge once.
  for (int x = 0; x < 32; ++x) {
    uint8_t a = img.Alpha(x, 32);
    if (a > 0 && a < 255) partial = true;
  }
  EXPECT_TRUE(partial);
  // Outline just inside the outer edge is dark; the fill is lighter on top.
  auto px = [&](int x, int y, int k) { return img.rgba[(static_cast<size_t>(y) * 64 + x) * 4 + k]; };
  // Becomes the first fully opaque pixel of the row, just past the softened edge and still within
  // the outline; the opaque centre ends the search.
  int edgeX = 0;
  while (img.Alpha(edgeX, 32) < 255) ++edgeX;
  // The outline's red is 16, while the fill's lies between 192 and 255, so 60 separates them
  // clearly.
  EXPECT_LT(px(edgeX, 32, 0), 60);
  // Both rows are 18 pixels from the middle. Blue runs from 61 at the top to 0 at the bottom, and
  // the margin of 20 proves a real gradient.
  EXPECT_GT(px(32, 14, 2), px(32, 50, 2) + 20);  // the top's blue channel is brighter (FFC83D vs C08000)

  // Each effect works in place, so it gets a copy and the second does not start from the first's
  // result.
  RasterImage grey = img;
  ApplyGreyScale(grey, 1);
  // Red and blue differ strongly in the gold fill, so their being equal shows that the colour is
  // gone.
  EXPECT_EQ(grey.rgba[(32 * 64 + 32) * 4], grey.rgba[(32 * 64 + 32) * 4 + 2]);
  RasterImage white = img;
  ApplyWhite(white, 1);
  EXPECT_EQ(white.rgba[(32 * 64 + 32) * 4 + 2], 255);
  // Whitening changes colour and leaves alpha alone, or the transparent corner would become a
  // white box.
  EXPECT_EQ(white.Alpha(0, 0), 0);
}

TEST(RasterTest, ShapeDistanceTable) {
  struct Case {
    ShapeKind kind;
    Vec2 size;
    Vec2 point;
    float distance;
  };
  Case cases[] = {
      {ShapeKind::Rect, {2, 1}, {0, 0}, -0.5f},        {ShapeKind::Rect, {2, 1}, {2, 0}, 1.0f},
      {ShapeKind::Ellipse, {2, 2}, {2, 0}, 1.0f},      {ShapeKind::Ellipse, {4, 2}, {0, 0}, -1.0f},
      {ShapeKind::Capsule, {3, 1}, {0, 1}, 0.5f},      {ShapeKind::Capsule, {3, 1}, {2, 0}, 0.5f},
      {ShapeKind::Ring, {2, 2}, {0, 0}, 0.9f},         {ShapeKind::Ring, {2, 2}, {0.95f, 0}, -0.05f},
  };
  for (const Case& c : cases) {
    Shape s;
    s.kind = c.kind;
    s.size = c.size;
    // Set for every row, though only the ring's expected distances depend on it.
    s.thickness = 0.1f;
    EXPECT_NEAR(ShapeDistance(s, c.point), c.distance, 1e-4) << static_cast<int>(c.kind);
  }
  Shape tri;
  tri.kind = ShapeKind::Polygon;
  tri.points = {{-1, -1}, {1, -1}, {0, 1}};
  EXPECT_LT(ShapeDistance(tri, {0, 0}), 0);
  // The bottom edge lies at y = -1 and the point is straight below it, so the distance is 1.
  EXPECT_NEAR(ShapeDistance(tri, {0, -2}), 1, 1e-4);
}

}  // namespace
}  // namespace lb
