// The boot scene: the loader with its loading screen, drawn over everything
// while the main scene (or the intro) loads behind it.
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/boot/loading_scene_manager.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/scenes/game_scenes.h"

namespace GameScenes {

// Builds the loader's canvas, the loading panel with its progress bar, and last hands both to
// LoadingSceneManager.
void BuildBootScene(lb::Scene& scene) {
  using namespace lb;
  // Comes first because the images below ask for their sprites by name.
  UiSprites::RegisterAll();
  SceneObject* root = scene.CreateObject("Loader");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = 1000;  // over every canvas of the scenes it loads
  // Without a raycaster on this canvas, the panel's raycast flag would catch no presses.
  root->AddComponent<UiRaycaster>();
  auto* loader = root->AddComponent<LoadingSceneManager>();

  SceneObject* loading = CreateUiObject("Loading", root);
  RectOf(*loading).Stretch();
  // Takes every press while loading.
  UiKit::Image(loading, "", {.color = Palette::PanelBackground, .raycast = true});

  UiKit::Image(UiKit::Place("Glow", loading, {0.5f, 0.62f}, {0, 0}, {760, 760}), UiSprites::Round,
               {.color = Palette::RowBackground});
  UiKit::Image(UiKit::Place("Emblem", loading, {0.5f, 0.64f}, {0, 0}, {300, 390}), UiSprites::Lantern);
  UiKit::Label(loading, "Title", "Lantern Brawl", {.size = 96}, {0.5f, 0.45f}, {0, 0}, {960, 120});

  SceneObject* bar = UiKit::Place("Slider", loading, {0.5f, 0.18f}, {0, 0}, {760, 56});
  UiKit::Image(bar, UiSprites::BarBack, {.sliced = true, .raycast = true});
  SceneObject* fillArea = CreateUiObject("Fill Area", bar);
  // Insets of 8 on each side keep the fill inside the bar's frame: a bar of 760 by 56 leaves 744
  // by 40.
  RectOf(*fillArea).Stretch({0, 0}, {1, 1}, 8, 8, 8, 8);
  SceneObject* fill = CreateUiObject("Fill", fillArea);
  RectOf(*fill).Stretch();
  UiKit::Image(fill, UiSprites::BarFill, {.color = Palette::Gold, .sliced = true});
  auto* slider = bar->AddComponent<Slider>();
  // The slider shows its value by resizing this rect, so the fill must be a child of the inset
  // area, not of the bar.
  slider->fillRect = Ref<RectTransform>(&RectOf(*fill));
  // The bar only displays progress; players can't drag it.
  slider->interactable = false;

  // Shares the bar's anchor, so the two stay together on any screen height.
  UiKit::Label(loading, "Hint", "Loading...",
               {.size = UiKit::TypeSize::Body, .color = Palette::DisabledText, .bold = false,
                   .outline = UiKit::Outline::None},
               {0.5f, 0.18f}, {0, -80}, {760, 60});

  // The loader works through these two references, so both must point at finished objects.
  loader->loading = Ref<SceneObject>(loading);
  loader->slider = Ref<Slider>(slider);
}

}  // namespace GameScenes
