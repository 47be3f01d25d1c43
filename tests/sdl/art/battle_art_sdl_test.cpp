// The battle's look drawn by the real SDL backend: a line-up of the heroes,
// each theme's battlefield with its enemies, the dragon's forms and the
// effects, saved as PNGs. Every figure is checked against the same frame
// drawn without it, so a kind that draws nothing (or off its place) fails.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/sanitizers.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/render/sdl_window.h"
#include "engine/render/skeleton_renderer.h"
#include "game/battle/art/backdrop_art.h"
#include "game/battle/art/battle_art.h"
#include "game/battle/art/bullet_art.h"
#include "game/battle/art/dragon_art.h"
#include "game/battle/art/effect_art.h"
#include "game/battle/art/enemy_art.h"
#include "game/battle/art/hero_art.h"

namespace lb {
namespace {

using BattleArt::PackTheme;
using EnemyArt::EnemyRole;

struct Shot {
  SDL_Surface* s = nullptr;
  explicit Shot(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Shot() {
    if (s) SDL_FreeSurface(s);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  // At reference pixels (the window is half the reference size).
  Uint32 At(float rx, float ry) const {
    int x = std::clamp(static_cast<int>(rx / 2), 0, s->w - 1), y = std::clamp(static_cast<int>(ry / 2), 0, s->h - 1);
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  }
};

int Diff(Uint32 a, Uint32 b) {
  auto ch = [](Uint32 v, int sh) { return static_cast<int>((v >> sh) & 0xff); };
  return std::abs(ch(a, 16) - ch(b, 16)) + std::abs(ch(a, 8) - ch(b, 8)) + std::abs(ch(a, 0) - ch(b, 0));
}

// Share of the box's pixels (reference pixels) that differ between two shots.
float Changed(const Shot& with, const Shot& without, Rect box) {
  int n = 0, changed = 0;
  for (float y = box.y; y < box.y + box.h; y += 2)
    for (float x = box.x; x < box.x + box.w; x += 2) {
      ++n;
      changed += Diff(with.At(x, y), without.At(x, y)) > 40;
    }
  return n ? static_cast<float>(changed) / static_cast<float>(n) : 0;
}

// One figure of a sheet: its object and its box in world units.
struct Figure {
  std::string name;
  SceneObject* object;
  Rect world;
};

class BattleArtSdlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // As the engine's own screenshot test: sanitized builds draw with the
    // software renderer on the dummy driver (the GL driver's allocations
    // read as leaks there).
    constexpr bool kSanitized = LB_ADDRESS_SANITIZER;
    setenv("SDL_VIDEODRIVER", kSanitized ? "dummy" : "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dir_ = (std::filesystem::temp_directory_path() / ("lb_battle_art_" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    WindowOptions options;
    options.realTimeClock = false;
    app_ = new SdlWindowApp(options);
    BattleArt::RegisterAll();
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
    std::printf("battle art screenshots in %s\n", dir_.c_str());
  }
  void TearDown() override {
    for (auto id : submitters_) Renderer::Get().RemoveSubmitter(id);
  }

  // Builds a sheet in a fresh scene, lets its clips play, and saves two
  // shots: with every figure, and with the figures hidden.
  void Sheet(const std::string& name, float orthoSize, Vec2 cameraAt, const std::function<void()>& build, int frames = 24) {
    figures_.clear();
    Engine& engine = app_->GetEngine();
    int index = ++sheets_;
    engine.Scenes().Register(index, name, [&](Scene&) {
      auto* camObj = SceneObject::Create("Main Camera");
      camObj->tag = "MainCamera";
      camObj->SetPosition(cameraAt);
      camera_ = camObj->AddComponent<Camera>();
      camera_->orthographicSize = orthoSize;
      camera_->clearColor = Color::Rgb(0x8FD3FF);
      build();
    });
    engine.Scenes().LoadNow(index);
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(app_->Step());
    with_ = dir_ + "/" + name + ".png";
    app_->Screenshot(with_);
    for (Figure& f : figures_) f.object->SetActive(false);
    ASSERT_TRUE(app_->Step());
    without_ = dir_ + "/" + name + "_empty.png";
    app_->Screenshot(without_);
  }

  SceneObject* Skeleton(const std::string& name, std::shared_ptr<const SkeletonData> data, Vec2 at, const char* clip,
                        Rect local, int order = 0) {
    auto* o = SceneObject::Create(name);
    o->SetPosition(at);
    auto* anim = o->AddComponent<SkeletonAnimation>(std::move(data));
    anim->SetAnimation(0, clip, true);
    auto* r = o->AddComponent<SkeletonRenderer>();
    r->orderInLayer = order;
    figures_.push_back({name, o, {at.x + local.x, at.y + local.y, local.w, local.h}});
    return o;
  }
  SceneObject* SpriteAt(const std::string& sprite, Vec2 at, float scale, SortingLayer layer, int order, float rotation = 0,
                        bool figure = true) {
    auto* o = SceneObject::Create(sprite);
    o->SetPosition(at);
    o->SetLocalScale(scale);
    o->SetRotation(rotation);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingLayer = layer;
    r->orderInLayer = order;
    if (figure) {
      const SpriteDef& d = Sprites::Get(sprite);
      Vec2 h = d.size * (scale * 0.25f);  // the middle half, where every shot has its body
      figures_.push_back({sprite, o, {at.x - h.x, at.y - h.y, 2 * h.x, 2 * h.y}});
    }
    return o;
  }
  void Backdrop(PackTheme theme) {
    for (const BackdropArt::Layer& l : BackdropArt::Build(theme))
      SpriteAt(l.sprite.name, l.position, 1, SortingLayer::Background, l.order, 0, false);
  }
  // A health bar over a fighter, filled to `fill`, with a crown of stars.
  void HealthBar(Vec2 at, float width, float fill, bool hero, int stars) {
    submitters_.push_back(Renderer::Get().AddSubmitter([=](DrawList& list) {
      SortKey key{SortingLayer::UI, 0};
      Affine2 back = Affine2::FromTRS(at, 0, {width, width});
      list.Sprite(Sprites::Get(EffectArt::kBarBack), back, Color::White(), key);
      DrawCommand& c = list.Sprite(Sprites::Get(hero ? EffectArt::kBarHero : EffectArt::kBarEnemy), back, Color::White(), key);
      c.fillAmount = fill;
      for (int i = 0; i < stars; ++i)
        list.Sprite(Sprites::Get(EffectArt::kBarStar),
                    Affine2::FromTRS(at + Vec2{(i - (stars - 1) / 2.0f) * 0.085f, 0.1f}, 0, {0.08f, 0.08f}), Color::White(), key);
    }));
  }
  ParticleSystem* Effect(EffectArt::Effect e, Vec2 at) {
    auto* o = SceneObject::Create(EffectArt::SpriteName(e));
    o->SetPosition(at);
    auto* ps = o->AddComponent<ParticleSystem>();
    EffectArt::Apply(e, *ps);
    if (!ps->loop) ps->loop = true;  // keep the burst on screen for the shot
    ps->collision.point = at + Vec2{0, -0.5f};
    return ps;
  }

  // Every figure's box on the screen differs from the empty frame.
  void ExpectFiguresDrawn(float minShare) {
    Shot with(with_), without(without_);
    ASSERT_TRUE(with.s && without.s) << "screenshots missing in " << dir_;
    for (const Figure& f : figures_) {
      Vec2 a = camera_->WorldToScreen({f.world.x, f.world.y + f.world.h});
      Vec2 b = camera_->WorldToScreen({f.world.x + f.world.w, f.world.y});
      float share = Changed(with, without, {a.x, a.y, b.x - a.x, b.y - a.y});
      EXPECT_GT(share, minShare) << f.name << " in " << with_;
    }
  }

  static inline SdlWindowApp* app_ = nullptr;
  static inline std::string dir_;
  static inline int sheets_ = 0;
  Camera* camera_ = nullptr;
  std::vector<Figure> figures_;
  std::vector<Renderer::SubmitterId> submitters_;
  std::string with_, without_;
};

// Hero boxes around the feet (local units), the central body only: weapons
// and hats differ between kinds.
constexpr Rect kHeroBox{-0.15f, 0.05f, 0.3f, 0.7f};

TEST_F(BattleArtSdlTest, HeroLineUpAtEachEndOfTheStarRange) {
  for (int star : {0, 5}) {
    Sheet("heroes_star" + std::to_string(star), 2.3f, {0, 0}, [&] {
      int i = 0;
      for (HeroName h : HeroArt::kHeroes) {
        Vec2 at{-0.72f + static_cast<float>(i % 3) * 0.72f, 1.25f - static_cast<float>(i / 3) * 1.05f};
        Skeleton(HeroArt::HeroKey(h), HeroArt::Build(h, star), at, BattleArt::IDLE, kHeroBox);
        ++i;
      }
    });
    ExpectFiguresDrawn(0.35f);
  }
  // The figures at star 5 are lighter on the whole than at star 0: only
  // their outlines differ.
  auto figureLuma = [](const Shot& shot) {
    const Uint32 clear = 0xff8fd3ff;
    double sum = 0;
    int n = 0;
    for (float y = 0; y < 1920; y += 2)
      for (float x = 0; x < 1080; x += 2) {
        Uint32 p = shot.At(x, y);
        if (Diff(p, clear) < 40) continue;
        sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
        ++n;
      }
    return n ? sum / n : 0.0;
  };
  Shot low(dir_ + "/heroes_star0.png"), high(dir_ + "/heroes_star5.png");
  ASSERT_TRUE(low.s && high.s);
  EXPECT_GT(figureLuma(high), figureLuma(low) + 40);
}

TEST_F(BattleArtSdlTest, EveryThemeFieldsItsEnemiesOverItsBackdrop) {
  for (PackTheme theme : BattleArt::kThemes) {
    std::string key = BattleArt::ThemeKey(theme);
    Sheet("battle_" + key, Camera::kDefaultOrthographicSize, {0, 0}, [&] {
      Backdrop(theme);
      // Five hero slots on the left, the dragon above them.
      const Vec2 slots[] = {{-2.35f, 0.15f}, {-1.45f, 0.15f}, {-2.7f, -0.75f}, {-1.8f, -0.75f}, {-0.9f, -0.75f}};
      const HeroName team[] = {HeroName::MAGE, HeroName::ARCHER, HeroName::THOR, HeroName::GUNNER, HeroName::NUN};
      for (int i = 0; i < 5; ++i) {
        int star = i % 3 + 1;
        Skeleton(HeroArt::HeroKey(team[i]), HeroArt::Build(team[i], star), slots[i], i == 1 ? BattleArt::ACTIVE : BattleArt::IDLE,
                 kHeroBox, static_cast<int>(-slots[i].y * 100));
        HealthBar(slots[i] + Vec2{0, 0.98f}, 0.5f, 0.4f + 0.12f * i, true, star);
      }
      Skeleton("dragon", DragonArt::Build(static_cast<int>(theme) % DragonArt::kForms), {-1.7f, 1.85f}, BattleArt::DRAGON_IDLE,
               {-0.2f, -0.15f, 0.4f, 0.3f});
      // Enemies: two walkers and a shooter on the ground, a flyer, the boss.
      struct Placed {
        EnemyRole role;
        int variant;
        Vec2 at;
        Rect box;
      };
      const Placed enemies[] = {
          {EnemyRole::MOVE, 0, {0.35f, -0.55f}, {-0.15f, 0.05f, 0.3f, 0.25f}},
          {EnemyRole::IDLE, 0, {1.05f, 0.2f}, {-0.12f, 0.05f, 0.24f, 0.45f}},
          {EnemyRole::MOVE, 1, {1.0f, -0.95f}, {-0.15f, 0.05f, 0.3f, 0.25f}},
          {EnemyRole::FLY, 0, {0.6f, 1.1f}, {-0.12f, 0.28f, 0.24f, 0.18f}},
          {EnemyRole::BOSS, 0, {2.15f, -0.6f}, {-0.3f, 0.1f, 0.6f, 0.9f}},
      };
      for (const Placed& e : enemies) {
        Skeleton(std::string(EnemyArt::KindName({theme, e.role, e.variant})), EnemyArt::Build({theme, e.role, e.variant}), e.at,
                 e.role == EnemyRole::IDLE ? BattleArt::ACTIVE : BattleArt::RUN, e.box, static_cast<int>(-e.at.y * 100));
        float top = e.role == EnemyRole::BOSS ? 1.85f : e.role == EnemyRole::FLY ? 0.85f : 0.9f;
        HealthBar(e.at + Vec2{0, top}, e.role == EnemyRole::BOSS ? 0.8f : 0.45f, 0.7f, false, 0);
      }
      // Shots in flight and a few effects.
      SpriteAt(BulletArt::HeroBulletName(HeroName::ARCHER), {-0.6f, 0.55f}, 1.2f, SortingLayer::Effect, 0);
      SpriteAt(BulletArt::FireballName(static_cast<int>(theme) % DragonArt::kForms), {-0.4f, 1.5f}, 1.2f, SortingLayer::Effect, 0, -25);
      SpriteAt(BulletArt::EnemyBulletName(theme), {0.2f, 0.45f}, 1.4f, SortingLayer::Effect, 0, 180);
      Effect(EffectArt::Effect::Burn, {2.15f, -0.6f});
      Effect(EffectArt::Effect::Coin, {0.35f, -0.2f});
      Effect(EffectArt::Effect::StunStars, {1.05f, 0.95f});
    });
    ExpectFiguresDrawn(0.3f);
    // The field is a backdrop, not one colour: sky and ground differ.
    Shot empty(without_);
    ASSERT_TRUE(empty.s);
    EXPECT_GT(Diff(empty.At(540, 230), empty.At(540, 1150)), 60) << key;
  }
}

TEST_F(BattleArtSdlTest, DragonFormsBulletsAndEffects) {
  Sheet("dragons_and_effects", 2.3f, {0, 0}, [&] {
    for (int f = 0; f < DragonArt::kForms; ++f) {
      Vec2 at{f % 2 ? 0.2f : -0.7f, 1.45f - static_cast<float>(f) * 0.62f};
      Skeleton("dragon" + std::to_string(f), DragonArt::Build(f), at, BattleArt::DRAGON_IDLE, {-0.15f, -0.1f, 0.3f, 0.2f});
      SpriteAt(BulletArt::FireballName(f), at + Vec2{0.75f, -0.12f}, 1.4f, SortingLayer::Effect, 0);
    }
    int i = 0;
    for (HeroName h : HeroArt::kHeroes) {
      SpriteAt(BulletArt::HeroBulletName(h), {-1.05f + static_cast<float>(i % 6) * 0.42f, -1.65f - static_cast<float>(i / 6) * 0.3f},
               1.2f, SortingLayer::Effect, 0);
      ++i;
    }
    i = 0;
    for (EffectArt::Effect e : EffectArt::kEffects) {
      SpriteAt(EffectArt::SpriteName(e), {-1.0f + static_cast<float>(i) * 0.28f, -2.3f}, 0.2f, SortingLayer::Effect, 0);
      ++i;
    }
    HealthBar({0, 2.05f}, 1.0f, 0.6f, true, 3);
    HealthBar({0, 1.9f}, 1.0f, 0.3f, false, 0);
  });
  ExpectFiguresDrawn(0.3f);
}

}  // namespace
}  // namespace lb
