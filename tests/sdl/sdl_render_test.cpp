// The real SDL backend on a virtual display: a small scene in the game's
// flat style is drawn to PNGs, and regions of them are checked.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sdl_window.h"
#include "engine/render/skeleton_renderer.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

// Draws a mock game screen through the engine and compares sampled pixels with the colours that
// went into it. Sprites are built from shapes in code, registered under "t." names, and used both
// by objects in the world and by a submitter that lays out the interface in screen pixels. The
// test steps 40 frames, injects a click, then steps 20 more, so the pictures of frames 40 and 60
// show the button before and after. The flag set by the pointer callback is what the submitter
// reads to switch the button's look.
const Color kInk = Color::Rgb(0x10182A);
const Color kPanel = Color::Rgb(0x1E2A44);
const Color kPanelBorder = Color::Rgb(0x34497A);
const Color kRow = Color::Rgb(0x27375A);
const Color kPrimary = Color::Rgb(0x3CB371);
const Color kPrimaryEdge = Color::Rgb(0x2A8552);
const Color kSecondary = Color::Rgb(0x3A7BD5);
const Color kSecondaryEdge = Color::Rgb(0x2B5DA3);
const Color kGold = Color::Rgb(0xFFC83D);
const Color kGem = Color::Rgb(0xE05CFF);

// An outline of 0 means none; a positive one is drawn in kInk. Shapes that need another outline
// colour, a corner radius or a thickness get it by hand afterwards.
Shape S(ShapeKind kind, Vec2 offset, Vec2 size, Color fill, float outline = 0) {
  Shape s;
  s.kind = kind;
  s.offset = offset;
  s.size = size;
  s.fill = fill;
  if (outline > 0) {
    s.outline = kInk;
    s.outlineWidth = outline;
  }
  return s;
}

// Takes the shape by value and returns the changed copy, so it can wrap S() directly; the shape's
// own fill stays as the upper colour.
Shape Graded(Shape s, Color bottom) {
  s.gradient = true;
  s.fillBottom = bottom;
  return s;
}

void RegisterSprites() {
  // One name stands for the whole set, as the panel is registered together with the rest. A second
  // call in the same process does nothing.
  if (Sprites::Has("t.panel")) return;
  {
    SpriteDef d;
    d.name = "t.panel";
    d.size = {1, 1};
    d.border = 0.3f;
    // 0.96 wide in a unit square leaves 0.02 free on each side for the border line.
    Shape s = S(ShapeKind::Rect, {0, 0}, {0.96f, 0.96f}, kPanel);
    s.corner = 0.25f;
    s.outline = kPanelBorder;
    s.outlineWidth = 0.04f;
    d.shapes.push_back(s);
    Sprites::Register(d);
  }
  auto button = [](const std::string& name, Color face, Color edge) {
    SpriteDef d;
    d.name = name;
    d.size = {1, 1};
    d.border = 0.3f;
    // Heights run upwards. The edge spans -0.5 to 0.46 and the face, drawn over it, -0.42 to 0.5,
    // so a strip 0.08 high of the darker colour shows along the bottom.
    Shape e = S(ShapeKind::Rect, {0, -0.02f}, {1, 0.96f}, edge);
    e.corner = 0.24f;
    Shape f = S(ShapeKind::Rect, {0, 0.04f}, {1, 0.92f}, face);
    f.corner = 0.24f;
    d.shapes = {e, f};
    Sprites::Register(d);
  };
  button("t.button.primary", kPrimary, kPrimaryEdge);
  button("t.button.secondary", kSecondary, kSecondaryEdge);
  {
    SpriteDef d;
    d.name = "t.coin";
    d.size = {1, 1};
    d.shapes = {Graded(S(ShapeKind::Ellipse, {0, 0}, {0.9f, 0.9f}, kGold, 0.06f), Color::Rgb(0xE09A1A)),
                S(ShapeKind::Ring, {0, 0}, {0.62f, 0.62f}, Color::Rgb(0xFFE08A))};
    // S() has no parameter for thickness, so the ring's is set once it is in the list; index 1 is
    // the ring.
    d.shapes[1].thickness = 0.07f;
    Sprites::Register(d);
  }
  {
    SpriteDef d;
    d.name = "t.gem";
    d.size = {1, 1};
    Shape g = S(ShapeKind::Polygon, {0, 0}, {1, 1}, kGem, 0.06f);
    g.points = {{0, -0.45f}, {0.42f, 0.1f}, {0.25f, 0.38f}, {-0.25f, 0.38f}, {-0.42f, 0.1f}};
    Shape shine = S(ShapeKind::Polygon, {0, 0}, {1, 1}, Color::Rgb(0xF3B6FF));
    shine.points = {{-0.25f, 0.32f}, {-0.05f, 0.32f}, {-0.18f, 0.1f}, {-0.34f, 0.1f}};
    d.shapes = {g, shine};
    Sprites::Register(d);
  }
  {
    SpriteDef d;  // an archer: green hood, bow, letter on the chest
    d.name = "t.archer";
    d.size = {1.3f, 1.7f};
    Shape bow = S(ShapeKind::Line, {0.42f, -0.1f}, {1, 1}, Color::Rgb(0x8B5A2B));
    bow.thickness = 0.09f;
    // Thirteen points from -70 to 70 degrees along an ellipse. The middle one, i = 6, has angle 0
    // and lands at (0.20, 0), while the ends lie further left, so the bow bulges to the right.
    for (int i = 0; i <= 12; ++i) {
      float a = (-70 + i * 140 / 12.0f) * kDeg2Rad;
      bow.points.push_back({std::cos(a) * 0.35f - 0.15f, std::sin(a) * 0.55f});
    }
    bow.outline = kInk;
    bow.outlineWidth = 0.04f;
    Shape body = Graded(S(ShapeKind::Capsule, {0, -0.3f}, {0.7f, 0.95f}, Color::Rgb(0x4CB85C), 0.05f),
                        Color::Rgb(0x2E7A3C));
    Shape head = S(ShapeKind::Ellipse, {0, 0.38f}, {0.56f, 0.56f}, Color::Rgb(0xF2C9A0), 0.05f);
    Shape hood = S(ShapeKind::Polygon, {0, 0.5f}, {1, 1}, Color::Rgb(0x2F8F45), 0.05f);
    // The points are relative to the hood's offset: its lower edge is at 0.5 - 0.12 = 0.38, the
    // middle of the head, so the face stays visible below it.
    hood.points = {{-0.34f, -0.12f}, {0.34f, -0.12f}, {0.12f, 0.3f}, {0.0f, 0.36f}, {-0.12f, 0.3f}};
    Shape letter = S(ShapeKind::Glyph, {0, -0.3f}, {0.3f, 0.3f}, Color::White());
    letter.text = "A";
    letter.outline = kInk;
    letter.outlineWidth = 0.025f;
    // Listed from back to front: the bow lies behind the body and the letter on top of it.
    d.shapes = {bow, body, head, hood, letter};
    Sprites::Register(d);
  }
  {
    SpriteDef d;  // a meadow slime
    d.name = "t.slime";
    d.size = {1.2f, 1.0f};
    // Each pupil sits 0.03 to the right of its eye's centre and 0.02 below it, which makes the
    // slime look to the right.
    d.shapes = {Graded(S(ShapeKind::Ellipse, {0, -0.05f}, {1.1f, 0.85f}, Color::Rgb(0xB04CE0), 0.06f),
                       Color::Rgb(0x6E2A9A)),
                S(ShapeKind::Ellipse, {-0.2f, 0.05f}, {0.22f, 0.26f}, Color::White(), 0.03f),
                S(ShapeKind::Ellipse, {0.2f, 0.05f}, {0.22f, 0.26f}, Color::White(), 0.03f),
                S(ShapeKind::Ellipse, {-0.17f, 0.03f}, {0.1f, 0.12f}, kInk),
                S(ShapeKind::Ellipse, {0.23f, 0.03f}, {0.1f, 0.12f}, kInk)};
    Sprites::Register(d);
  }
  {
    SpriteDef d;  // the meadow backdrop: far hills and a ground band
    d.name = "t.meadow";
    d.size = {6.4f, 5.9f};
    Shape h1 = S(ShapeKind::Ellipse, {-1.8f, -1.2f}, {4.5f, 2.4f}, Color::Rgb(0x7FC99A));
    Shape h2 = S(ShapeKind::Ellipse, {2.0f, -1.4f}, {5.0f, 2.2f}, Color::Rgb(0x69B887));
    // Centred at -2.35 and 1.2 high, the ground runs from -2.95 to -1.75. Its foot meets the lower
    // edge of the 5.9 high sprite, and being last it covers the feet of the hills.
    Shape ground = Graded(S(ShapeKind::Rect, {0, -2.35f}, {6.4f, 1.2f}, Color::Rgb(0x5FA34A)), Color::Rgb(0x3F7A32));
    d.shapes = {h1, h2, ground};
    Sprites::Register(d);
  }
  {
    SpriteDef d;
    d.name = "t.lock";
    d.size = {1, 1};
    Shape shackle = S(ShapeKind::Ring, {0, 0.2f}, {0.5f, 0.55f}, Color::Rgb(0xB8BDC8));
    shackle.thickness = 0.1f;
    // The body reaches up to 0.1 and the ring down to -0.075, so the body, drawn second, hides the
    // ring's lower end.
    d.shapes = {shackle, S(ShapeKind::Rect, {0, -0.15f}, {0.7f, 0.5f}, Color::Rgb(0xB8BDC8), 0.04f)};
    d.shapes[1].corner = 0.08f;
    Sprites::Register(d);
  }
  {
    SpriteDef d;
    d.name = "t.skill";
    d.size = {1, 1};
    Shape star = S(ShapeKind::Star, {0, 0}, {0.62f, 0.62f}, kGold, 0.04f);
    d.shapes = {Graded(S(ShapeKind::Ellipse, {0, 0}, {0.96f, 0.96f}, Color::Rgb(0x3A7BD5), 0.05f), Color::Rgb(0x2B5DA3)),
                star};
    Sprites::Register(d);
  }
}

std::shared_ptr<const SkeletonData> Knight() {
  SkeletonDataBuilder b("knight");
  // Head and arm hang from the body, so a move of the body in a clip carries both along. Their
  // offsets are relative to the body, not to the root.
  b.Bone("body", "root", {0, 0.1f}).Bone("head", "body", {0, 0.62f}).Bone("arm", "body", {0.28f, 0.32f});
  Shape torso = Graded(S(ShapeKind::Rect, {0, 0.25f}, {0.62f, 0.7f}, Color::Rgb(0x3A7BD5), 0.05f), Color::Rgb(0x2B5DA3));
  torso.corner = 0.12f;
  b.Part("body", torso, {.name = "torso", .order = 1});
  b.Part("head", std::vector<Shape>{S(ShapeKind::Ellipse, {0, 0.12f}, {0.52f, 0.52f}, Color::Rgb(0xF2C9A0), 0.05f),
                                     S(ShapeKind::Rect, {0, 0.2f}, {0.5f, 0.12f}, Color::Rgb(0x6E7C96), 0.03f)},
         {.name = "head", .order = 2});
  // Half of the 0.9 length as the offset puts the sword's lower end on the bone's origin, so it
  // swings about its grip and not about its middle.
  Shape sword = S(ShapeKind::Capsule, {0, 0.45f}, {0.12f, 0.9f}, Color::Rgb(0xD8DEE8), 0.04f);
  b.Part("arm", std::vector<Shape>{sword, S(ShapeKind::Rect, {0, 0.02f}, {0.3f, 0.08f}, Color::Rgb(0x8B5A2B), 0.03f)},
         {.name = "sword", .order = 3});
  // The first and last keys are equal, so the clip loops without a jump. Halfway through, the arm
  // has turned by 110 degrees, from 30 to -80.
  b.Clip("attack", 1.0f).Rotate("arm", {{0, 30}, {0.5f, -80}, {1, 30}}).Translate("body", {{0, {0, 0}}, {0.5f, {0, 0.08f}}, {1, {0, 0}}});
  return b.Build();
}

TEST(SdlRenderTest, SceneDrawsInStyleAndAButtonReactsToAClick) {
  // The final 0 keeps a value already set in the environment, so a developer can choose another
  // driver. Both calls must come before the window is made, because SDL reads these variables when
  // it starts up.
  setenv("SDL_VIDEODRIVER", kSanitizedBuild ? "dummy" : "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string dir = (std::filesystem::temp_directory_path() / ("lb_sdl_render_" + std::to_string(getpid()))).string();
  // The process id keeps parallel runs apart, but ids are reused: an old folder could hold
  // pictures that satisfy the checks below even if this run saved none.
  std::filesystem::remove_all(dir);

  WindowOptions options;
  options.realTimeClock = false;
  options.screenshotDir = dir;
  // Tied to the loops below: 40 is the last frame before the click and 60 the last of all. Change
  // them together with the step counts and the file names.
  options.screenshotFrames = {10, 40, 60};
  SdlWindowApp app(options);
  Engine& engine = app.GetEngine();
  engine.Scenes().Register(0, "render test", [](Scene&) {});
  engine.Scenes().LoadNow(0);
  RegisterSprites();

  auto* camObj = SceneObject::Create("Main Camera");
  camObj->tag = "MainCamera";
  auto* camera = camObj->AddComponent<Camera>();
  camera->clearColor = kInk;

  // Battlefield (y 170..1180 on screen): sky, backdrop, fighters, effects.
  Vec2 top = camera->ScreenToWorld({540, 170}), bottom = camera->ScreenToWorld({540, 1180});
  // Screen y grows downwards and world y upwards, so the upper screen point has the larger world y
  // and the height comes out positive; the rectangle starts at its lower edge.
  Rect field{-3.2f, bottom.y, 6.4f, top.y - bottom.y};
  Renderer::Get().AddSubmitter([field](DrawList& list) {
    // Order -10 puts the sky behind the meadow, which shares the layer at order 0.
    list.Quad(field, Color::Rgb(0x8FD3FF), Color::Rgb(0xD8F1FF), {SortingLayer::Background, -10}, DrawSpace::World);
  });
  // One name serves as both the object's name and its sprite. The renderer is returned so that a
  // caller can adjust it further, as the boss does with its material.
  auto sprite = [](const char* name, Vec2 at, SortingLayer layer, int order, float scale = 1) {
    auto* o = SceneObject::Create(name);
    o->SetPosition(at);
    o->SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(name);
    r->sortingLayer = layer;
    r->orderInLayer = order;
    return r;
  };
  sprite("t.meadow", {0, field.y + field.h / 2}, SortingLayer::Background, 0);
  sprite("t.archer", {-2.2f, -0.1f}, SortingLayer::Default, 0);
  sprite("t.slime", {1.9f, -0.35f}, SortingLayer::Default, 0);
  auto* boss = sprite("t.slime", {1.2f, 2.3f}, SortingLayer::Default, 0, 1.6f);
  auto flash = std::make_shared<Material>(DrawMode::AdditiveWhite);
  flash->SetFloat("_Additive", 0.6f);
  // The material is set on this renderer alone, so the other slime, drawn from the same sprite,
  // keeps its normal look.
  boss->material = flash;

  auto* knightObj = SceneObject::Create("knight");
  knightObj->SetPosition({-0.6f, -0.4f});
  auto* anim = knightObj->AddComponent<SkeletonAnimation>(Knight());
  anim->SetAnimation(0, "attack", true);
  knightObj->AddComponent<SkeletonRenderer>();

  auto* coins = SceneObject::Create("coins");
  coins->SetPosition({1.9f, 0.1f});
  auto* ps = coins->AddComponent<ParticleSystem>();
  ps->sprite = Sprites::Find("t.coin");
  ps->loop = true;
  // With a lifetime of 1.2 seconds this settles at about 17 coins in the air (14 × 1.2).
  ps->rateOverTime = 14;
  ps->startSpeed = MinMax(2.5f, 4);
  ps->coneAngle = 35;
  ps->gravityModifier = 0.8f;
  ps->startSize = MinMax(0.22f, 0.3f);
  ps->startLifetime = MinMax(1.2f);
  ps->sortingLayer = SortingLayer::Effect;
  ps->collision.enabled = true;
  ps->collision.point = {0, -0.9f};

  auto* bolt = SceneObject::Create("bolt");
  auto* line = bolt->AddComponent<LineRenderer>();
  line->SetPositions({{-2.0f, 0.6f}, {-1.0f, 1.3f}, {0.0f, 0.9f}, {1.0f, 1.6f}, {1.7f, 0.2f}});
  line->startWidth = 0.07f;
  line->endWidth = 0.03f;
  line->startColor = Color::Rgb(0x3DC8FF);
  line->endColor = Color::White();
  line->sortingLayer = SortingLayer::Effect;

  auto* arrow = SceneObject::Create("arrow");
  auto* trail = arrow->AddComponent<TrailRenderer>();
  trail->time = 0.4f;
  trail->startWidth = 0.12f;
  trail->startColor = kGold;
  trail->endColor = kGold.WithAlpha(0);
  trail->sortingLayer = SortingLayer::Effect;
  // The trail needs an object that moves, so a triangle wave drives it: at 0 seconds t is 1 and x
  // is 1.6, at 1 second t is 0 and x is -1.8, at 2 seconds it is back. The sine lifts the path to
  // a peak of 1.4 at t = 0.5.
  engine.AddHook(Phase::Update, [arrow] {
    float t = std::fabs(std::fmod(Time::TimeSinceStart(), 2.0f) - 1.0f);  // there and back
    arrow->SetPosition({-1.8f + 3.4f * t, 0.2f + std::sin(t * kPi) * 1.2f});
  });

  // Screen: the top bar, skill buttons, a panel with a button, the menu bar.
  bool clicked = false;
  Rect buttonRect{620, 1500, 380, 120};
  // Reacts to the release and not to the press. The position is compared in screen reference
  // pixels, the same units as the button's rectangle, so no conversion is needed here.
  app.onPointer = [&](const WindowPointerEvent& e) {
    if (e.phase == WindowPointerPhase::Up && buttonRect.Contains(e.screen)) clicked = true;
  };
  const SpriteDef& panel = Sprites::Get("t.panel");
  // Runs again for each frame and captures by reference, which is how a change of `clicked`
  // reaches the drawing. The captured locals must therefore outlive the last frame that is
  // stepped.
  Renderer::Get().AddSubmitter([&](DrawList& list) {
    // The interface shares this one key, so layer and order cannot separate its parts: backgrounds
    // have to be submitted before what lies on them.
    SortKey ui{SortingLayer::UI, 0};
    auto text = [&](std::string s, float size, bool bold, Color color, Vec2 at, Vec2 align = {0, 0},
                    float outline = 0) {
      TextPiece p;
      p.text = std::move(s);
      p.size = size;
      p.bold = bold;
      p.color = color;
      if (outline > 0) {
        p.outline = kInk;
        p.outlineWidth = outline;
      }
      return list.Text({p}, at, ui, DrawSpace::Screen, align);
    };
    list.Quad({0, 0, 1080, 170}, Color::Rgb(0x24335A), kPanel, ui);
    list.SpriteRect(Sprites::Get("t.coin"), {24, 36, 72, 72}, Color::White(), ui);
    text("1.50K", 44, true, Color::White(), {110, 72}, {0, 0.5f}, 3);
    // Stage with its progress bar, filled from the left.
    text("Stage 12", 34, true, Color::White(), {540, 40}, {0.5f, 0.5f}, 3);
    list.SpriteRect(panel, {380, 80, 320, 40}, Color::Rgb(0x0E1424), ui).sliceScale = 40;
    // The returned reference is the queued command itself, and the fields set on it below still
    // take effect. At 0.65 about 203 of the bar's 312 pixels are filled.
    DrawCommand& bar = list.SpriteRect(Sprites::Get("t.button.primary"), {384, 84, 312, 32}, Color::White(), ui);
    bar.sliceScale = 30;
    bar.fillAmount = 0.65f;
    // A line of rich text: words and an inline gem.
    TextPiece a, gem, b;
    a.text = "Reward ";
    a.size = 34;
    gem.sprite = &Sprites::Get("t.gem");
    gem.size = 40;
    b.text = " 250";
    b.size = 34;
    b.color = kGem;
    // An alignment of 1 makes x = 1050 the right-hand end of the line, so a longer amount grows to
    // the left and stays on screen.
    list.Text({a, gem, b}, {1050, 130}, ui, DrawSpace::Screen, {1, 0.5f});

    // Skill buttons: one cooling down (radial fill), one locked (grey).
    for (int i = 0; i < 5; ++i) {
      // The buttons start at 60, 260, 460, 660 and 860; the grey check at the end of the test
      // depends on the last of them.
      Rect r{60.0f + i * 200.0f, 1190, 120, 120};
      DrawCommand& c = list.SpriteRect(Sprites::Get("t.skill"), r, Color::White(), ui);
      if (i == 1) {
        c.fillMethod = FillMethod::Radial360;
        c.fillOrigin = 2;
        c.fillAmount = 0.7f;
      }
      if (i == 4) {
        c.effect = DrawEffect::From(std::make_shared<Material>(DrawMode::GreyScale).get());
        // A separate command, so the grey effect on the button does not apply to it. An inset of
        // 30 centres the 60 pixel lock in the 120 pixel button.
        list.SpriteRect(Sprites::Get("t.lock"), {r.x + 30, r.y + 30, 60, 60}, Color::White(), ui);
      }
    }
    // The bottom panel with two rows and the upgrade button.
    list.SpriteRect(panel, {16, 1330, 1048, 400}, Color::White(), ui).sliceScale = 60;
    for (int i = 0; i < 2; ++i) {
      // Rows 154 high at a step of 170 leave a gap of 16; the second ends at 1686, inside the
      // panel, which ends at 1730.
      list.Quad({48, 1362.0f + i * 170, 984, 154}, kRow, kRow, ui);
      text(i == 0 ? "Archer  Lv. 12" : "Knight  Lv. 7", 34, true, Color::White(), {80, 1400.0f + i * 170});
      text(i == 0 ? "Damage 1.25K → 1.40K" : "Locked", 28, false, Color::Rgb(0xB8BDC8), {80, 1450.0f + i * 170});
    }
    // An artifact cracking, and a tile wipe clearing (the scene transition).
    auto crack = std::make_shared<Material>(DrawMode::Crack);
    crack->SetFloat("_CrackRatio", 0.8f);
    crack->SetInt("_isSlash", 1);
    list.SpriteRect(Sprites::Get("t.gem"), {820, 1372, 96, 96}, Color::White(), ui).effect = DrawEffect::From(crack.get());
    auto wipe = std::make_shared<Material>(DrawMode::TilingWipe);
    wipe->SetFloat("_TilingRatio", 1.3f);
    wipe->SetFloat("_Tiles", 4);
    list.SpriteRect(Sprites::Get("t.button.secondary"), {930, 1376, 80, 80}, Color::White(), ui).effect =
        DrawEffect::From(wipe.get());
    // The two sprites differ in their face colour, and that is what the pixel checks on frames 40
    // and 60 look for.
    list.SpriteRect(Sprites::Get(clicked ? "t.button.primary" : "t.button.secondary"), buttonRect, Color::White(), ui)
        .sliceScale = 60;
    text(clicked ? "DONE" : "UPGRADE", 40, true, Color::White(), buttonRect.Center(), {0.5f, 0.5f}, 3);
    // Menu bar: five buttons of 216 px with a red dot on the second.
    list.Quad({0, 1740, 1080, 180}, Color::Rgb(0x27375A), Color::Rgb(0x1A2440), ui);
    const char* labels[5] = {"Heroes", "Quests", "Shop", "Artifacts", "Merchant"};
    for (int i = 0; i < 5; ++i) {
      float x = i * 216.0f;
      // Five columns of 216 fill the 1080 width; each panel is 200 wide with a margin of 8 on
      // either side.
      list.SpriteRect(panel, {x + 8, 1752, 200, 156}, Color::White(), ui).sliceScale = 40;
      list.SpriteRect(Sprites::Get(i == 2 ? "t.gem" : "t.coin"), {x + 72, 1768, 72, 72}, Color::White(), ui);
      text(labels[i], 28, true, Color::White(), {x + 108, 1870}, {0.5f, 0.5f});
    }
    list.SpriteRect(Sprites::Get("t.coin"), {392, 1756, 28, 28}, Color::Rgb(0xFF3B30), ui);
  });

  for (int i = 0; i < 40; ++i) ASSERT_TRUE(app.Step());
  // Injected events carry window pixels, so the button's centre, (810, 1560) in reference pixels,
  // has to be converted first.
  Vec2 w = Renderer::Get().ScreenToWindow(buttonRect.Center());
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.which = 0;
  down.button.x = static_cast<int>(w.x);
  down.button.y = static_cast<int>(w.y);
  app.InjectEvent(down);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  // Press and release are both queued before the next step, so a whole click is waiting when frame
  // 41 begins.
  app.InjectEvent(up);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(app.Step());
  EXPECT_TRUE(clicked);

  Shot f10(dir + "/frame_10.png"), f40(dir + "/frame_40.png"), f60(dir + "/frame_60.png");
  ASSERT_TRUE(f10.s && f40.s && f60.s) << "screenshots missing in " << dir;
  // Half the 1080 by 1920 reference size. The sampling below still uses reference coordinates,
  // such as x = 1000.
  EXPECT_EQ(f10.s->w, 540);
  EXPECT_EQ(f10.s->h, 960);

  // The top bar is the panel colour away from its texts.
  EXPECT_LT(Shot::Distance(f40.At(1000, 20), kPanel), 60);
  // The gold label is drawn: white text pixels inside its box.
  int white = 0;
  // A step of 2 reference pixels is one pixel of the half-size picture. The box gives 1495
  // samples, of which more than 20 must be near white, so thin glyphs are enough.
  for (float y = 50; y < 95; y += 2)
    for (float x = 110; x < 240; x += 2) white += Shot::Distance(f40.At(x, y), Color::White()) < 60;
  EXPECT_GT(white, 20);
  // The button turned from secondary to primary after the click.
  Vec2 face{buttonRect.x + 30, buttonRect.y + 30};
  EXPECT_LT(Shot::Distance(f40.At(face.x, face.y), kSecondary), 40);
  EXPECT_LT(Shot::Distance(f60.At(face.x, face.y), kPrimary), 40);
  // The skeleton moved between frames.
  Vec2 k = camera->WorldToScreen({-0.6f, 0.4f});
  EXPECT_GT(RegionDifference(f10, f40, {k.x - 120, k.y - 200, 240, 300}), 40);
  // The battlefield is not one colour.
  int distinct = RegionDifference(f40, f40, {0, 0, 0, 0});
  // The reference colour comes from the picture itself, since the sky is a gradient and no single
  // constant describes it.
  SDL_Color sky = f40.At(540, 200);
  // A grid of 83 rows by 90 columns, 7470 samples, so roughly one in fifteen has to differ clearly
  // from the sky.
  for (float y = 180; y < 1170; y += 12)
    for (float x = 0; x < 1080; x += 12) distinct += Shot::Distance(f40.At(x, y), Color(sky.r / 255.f, sky.g / 255.f, sky.b / 255.f)) > 60;
  EXPECT_GT(distinct, 500);
  // The locked skill is grey: its channels agree.
  SDL_Color locked = f40.At(880 + 60, 1190 + 20);
  EXPECT_LT(std::abs(locked.r - locked.b), 12);
  // The folder is left in place after the test, so the pictures can be opened from the printed
  // path.
  std::printf("screenshots in %s\n", dir.c_str());
}

}  // namespace
}  // namespace lb
