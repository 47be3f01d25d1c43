// The boot scene: the loader with its loading screen, drawn over everything
// while the main scene (or the intro) loads behind it.
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/boot/loading_scene_manager.h"
#include "game/core/ui/ui_sprites.h"
#include "game/scenes/game_scenes.h"

namespace GameScenes {

void BuildBootScene(lb::Scene& scene) {
  using namespace lb;
  UiSprites::RegisterAll();
  SceneObject* root = scene.CreateObject("Loader");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = 1000;  // over every canvas of the scenes it loads
  root->AddComponent<UiRaycaster>();
  auto* loader = root->AddComponent<LoadingSceneManager>();

  SceneObject* loading = CreateUiObject("Loading", root);
  RectOf(*loading).Stretch();
  auto* backdrop = loading->AddComponent<Image>();
  backdrop->color = UiPalette::PanelBackground;  // takes every press while loading

  SceneObject* glow = CreateUiObject("Glow", loading);
  RectOf(*glow).Place({0.5f, 0.62f}, {0, 0}, {760, 760});
  auto* glowImage = glow->AddComponent<Image>();
  glowImage->sprite = UiSprites::Round;
  glowImage->color = Color::Rgb(0x27375A);
  glowImage->raycastTarget = false;

  SceneObject* emblem = CreateUiObject("Emblem", loading);
  RectOf(*emblem).Place({0.5f, 0.64f}, {0, 0}, {300, 390});
  auto* emblemImage = emblem->AddComponent<Image>();
  emblemImage->sprite = UiSprites::Lantern;
  emblemImage->raycastTarget = false;

  SceneObject* title = CreateUiObject("Title", loading);
  RectOf(*title).Place({0.5f, 0.45f}, {0, 0}, {960, 120});
  auto* titleText = title->AddComponent<Text>();
  titleText->SetText("Lantern Brawl");
  titleText->fontSize = 96;
  titleText->bold = true;
  titleText->alignment = TextAnchor::MiddleCenter;
  titleText->outlineColor = UiPalette::TextOutline;
  titleText->outlineWidth = 4;
  titleText->raycastTarget = false;

  SceneObject* bar = CreateUiObject("Slider", loading);
  RectOf(*bar).Place({0.5f, 0.18f}, {0, 0}, {760, 56});
  auto* barBack = bar->AddComponent<Image>();
  barBack->sprite = UiSprites::BarBack;
  barBack->type = ImageType::Sliced;
  SceneObject* fillArea = CreateUiObject("Fill Area", bar);
  RectOf(*fillArea).Stretch({0, 0}, {1, 1}, 8, 8, 8, 8);
  SceneObject* fill = CreateUiObject("Fill", fillArea);
  RectOf(*fill).Stretch();
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->sprite = UiSprites::BarFill;
  fillImage->type = ImageType::Sliced;
  fillImage->color = UiPalette::Gold;
  fillImage->raycastTarget = false;
  auto* slider = bar->AddComponent<Slider>();
  slider->fillRect = Ref<RectTransform>(&RectOf(*fill));
  slider->interactable = false;

  SceneObject* hint = CreateUiObject("Hint", loading);
  RectOf(*hint).Place({0.5f, 0.18f}, {0, -80}, {760, 60});
  auto* hintText = hint->AddComponent<Text>();
  hintText->SetText("Loading...");
  hintText->fontSize = 34;
  hintText->alignment = TextAnchor::MiddleCenter;
  hintText->color = UiPalette::DisabledText;
  hintText->raycastTarget = false;

  loader->loading = Ref<SceneObject>(loading);
  loader->slider = Ref<Slider>(slider);
}

}  // namespace GameScenes
