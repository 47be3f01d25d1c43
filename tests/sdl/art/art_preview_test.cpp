// temporary preview
#include <SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_window.h"
#include "engine/render/skeleton_renderer.h"
#include "game/battle/art/hero_art.h"
#include "game/battle/art/battle_art.h"
namespace lb {
// Poses the heroes of kHeroes in a grid, plays one looping clip on them and saves the result as a
// PNG for viewing by eye; CLIP, ZOOM, STAR and FRAMES adjust the picture, and the one assertion is
// that the app keeps stepping.
TEST(ArtPreview, Heroes) {
  // The final 0 keeps a driver already set in the environment; both calls come before the app so
  // SDL sees them when it starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  WindowOptions options;
  options.realTimeClock = false;
  SdlWindowApp app(options);
  Engine& engine = app.GetEngine();
  const char* clip = getenv("CLIP") ? getenv("CLIP") : "idle";
  float zoom = getenv("ZOOM") ? atof(getenv("ZOOM")) : 1.9f;
  int star = getenv("STAR") ? atoi(getenv("STAR")) : 0;
  engine.Scenes().Register(0, "p", [&](Scene&) {
    auto* camObj = SceneObject::Create("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = zoom;
    cam->clearColor = Color::Rgb(0x8FD3FF);
    int i = 0;
    for (HeroName h : HeroArt::kHeroes) {
      auto* o = SceneObject::Create(HeroArt::HeroKey(h));
      // Three per row, filled left to right: i = 4 gives column 1, row 1, so x = 0 and y = 0.3.
      float x = -0.7f + (i % 3) * 0.7f, y = 1.25f - (i / 3) * 0.95f;
      o->SetPosition({x, y});
      auto* a = o->AddComponent<SkeletonAnimation>(HeroArt::Build(h, star));
      a->SetAnimation(0, clip, true);
      o->AddComponent<SkeletonRenderer>();
      ++i;
    }
  });
  engine.Scenes().LoadNow(0);
  int frames = getenv("FRAMES") ? atoi(getenv("FRAMES")) : 10;
  // A failed step ends the test here, before the screenshot is written.
  for (int i = 0; i < frames; ++i) ASSERT_TRUE(app.Step());
  app.Screenshot("/tmp/artshots/heroes.png");
}
}  // namespace lb
