/*
 * Builds the intro's object tree in code and wires its components together through Refs and event
 * listeners. BuildIntroScene registers the assets first, then makes the cameras, backdrop, layout
 * and shake, and last the manager with the screens it controls. The start prompt's tap goes to the
 * manager. The egg screen is built hidden, and two timelines run it once it is shown: a short
 * opening one, whose first event calls the overlay's FadeIn, and the overlay's own, which animates
 * the fades and reports their ends to the controls.
 */
#include "game/intro/intro_scene_builder.h"

#include "engine/anim/timeline.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/level/level_scene_builder.h"
#include "game/battle/roster/roster_scene_builder.h"
#include "game/battle/texts/text_templates.h"
#include "game/battle/weapon/weapon_ui.h"
#include "game/core/audio/audio_objects.h"
#include "game/core/audio/sound_library.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/intro/age_manager.h"
#include "game/intro/egg_ui_control.h"
#include "game/intro/intro_art.h"
#include "game/intro/intro_shake.h"
#include "game/intro/intro_templates.h"
#include "game/intro/tap_ui_control.h"

namespace {
using lb::Color;
using lb::Ref;
using lb::SceneObject;
using lb::Vec2;
namespace P = Palette;

// Canvas units per world unit on a camera-space canvas of the battle camera.
constexpr float kUnitsPerWorld = 1920.0f / (2 * lb::Camera::kDefaultOrthographicSize);
// How dark the egg screen's backdrop gets, and the overlay's extra veil.
constexpr float kFadeAlpha = 0.72f;
// Used by both fades: the fade-in ends on this value and the fade-out starts from it, so the veil
// does not jump between them.
constexpr float kVeilAlpha = 0.3f;
constexpr float kFadeInTime = 0.6f;
constexpr float kFadeOutTime = 0.4f;
// The egg skeleton's size on the screen-space canvas: reference pixels per unit.
constexpr float kEggPixelsPerUnit = 400;

// Places a marker by world position, measured from the canvas centre. With an orthographic size of
// 5 the scale is 1920 / 10 = 192, so a world x of 2 lands 384 units right of the centre.
lb::RectTransform& Point(const std::string& name, SceneObject* parent, Vec2 world) {
  SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectTransform& r = lb::RectOf(*o);
  r.Place({0.5f, 0.5f}, world * kUnitsPerWorld, {24, 24});
  return r;
}

// The battlefield layout: the roster's slot and enemy points.
ConvertPoint* BuildLayout(SceneObject& canvas) {
  SceneObject* field = lb::CreateUiObject("Battlefield", &canvas);
  lb::RectOf(*field).Stretch();
  auto* convert = field->AddComponent<ConvertPoint>();
  // The entries follow the order of kHeroSlots, so an index means the same slot in both. Each one
  // starts without a hero, as NULL_.
  for (int i = 0; i < ConvertPoint::kSlotCount; ++i)
    convert->heroPos.push_back(
        {HeroName::NULL_, Ref<lb::RectTransform>(&Point("HeroPos" + std::to_string(i), field,
            RosterSceneBuilder::kHeroSlots[i]))});
  for (int i = 0; i < 5; ++i)
    convert->enemyPos.emplace_back(&Point("EnemyPos" + std::to_string(i), field, RosterSceneBuilder::kEnemyPoints[i]));
  convert->weaponPos = Ref<lb::RectTransform>(&Point("WeaponPos", field, RosterSceneBuilder::kWeaponPoint));
  convert->enemyIntro = Ref<lb::RectTransform>(&Point("EnemyIntro", field, RosterSceneBuilder::kEnemyIntroPoint));
  return convert;
}

// A ring that pulses and a hand pointing into it, at `at` on the canvas.
SceneObject* TapHint(const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 at) {
  SceneObject* hint = lb::CreateUiObject(name, parent);
  lb::RectOf(*hint).Place(anchor, at, {220, 220});
  // The pulse sits on the ring and not on the hint's root, so the hand and anything else put under
  // the hint keep their size.
  SceneObject* ring = lb::CreateUiObject("Ring", hint);
  lb::RectOf(*ring).Stretch();
  UiKit::Image(ring, IntroArt::kTapRing, {.color = P::GoldLight});
  auto* pulse = ring->AddComponent<ScaleRepeat>();
  // Both axes get the same range and time, which keeps the ring round while it goes between 0.8
  // and 1.1 of its size.
  pulse->_xAxis = pulse->_yAxis = true;
  pulse->_fromX = pulse->_fromY = 0.8f;
  pulse->_toX = pulse->_toY = 1.1f;
  pulse->_timeX = pulse->_timeY = 0.5f;
  SceneObject* hand = lb::CreateUiObject("Hand", hint);
  lb::RectOf(*hand).Place({0.5f, 0.5f}, {60, -90}, {130, 185});
  UiKit::Image(hand, IntroArt::kTapHand);
  return hint;
}

// The start prompt: the whole screen takes the tap; a hint over the boss
// and a line of text under the battlefield say what to do.
SceneObject* BuildStartPrompt(SceneObject& canvas, AgeManager& manager) {
  SceneObject* tapObj = lb::CreateUiObject("TapObj", &canvas);
  lb::RectOf(*tapObj).Stretch();
  // A fully clear image with raycast on: it shows nothing but gives the button an area to be hit,
  // here the whole screen.
  UiKit::Image(tapObj, "", {.color = Color::Clear(), .raycast = true});
  auto* button = tapObj->AddComponent<lb::Button>();
  button->transition = lb::Transition::None;
  button->onClick.AddListener(&manager, &AgeManager::ButtonTap);
  // The boss stands at kEnemyIntroPoint; the hint sits on its chest.
  const Vec2 bossChest = (RosterSceneBuilder::kEnemyIntroPoint + Vec2{0, 1.2f}) * kUnitsPerWorld;
  TapHint("Hint", tapObj, {0.5f, 0.5f}, bossChest + Vec2{0, 0});
  SceneObject* banner = lb::CreateUiObject("Banner", tapObj);
  lb::RectOf(*banner).Place({0.5f, 0}, {0, 560}, {960, 150});
  UiKit::Image(banner, UiSprites::Panel, {.sliced = true});
  SceneObject* line = lb::CreateUiObject("Text", banner);
  lb::RectOf(*line).Stretch();
  UiKit::Text(line, "Tap to start the battle!", {.size = 56});
  auto* blink = line->AddComponent<TextFadeLoop>();
  // The fade loop works on the Text that UiKit::Text has just put on this object, so it has to be
  // added after that call.
  blink->text = Ref<lb::Text>(line->GetComponent<lb::Text>());
  blink->minAlpha = 0.45f;
  blink->maxAlpha = 1;
  blink->speed = 1.2f;
  return tapObj;
}

// Plain pointers, used just to hand the two objects to the manager during the build; what outlives
// the build holds Refs.
struct EggScreen {
  SceneObject* root = nullptr;
  EggUIControl* egg = nullptr;
};

// Everything that appears later (backdrop, glow, skeleton, sparkle, texts) starts inactive or at
// alpha 0, and the controls receive Refs to the pieces they work with. The components must exist
// before the timelines, whose callbacks and state names are taken from them.
EggScreen BuildEggScreen(SceneObject& canvas) {
  EggScreen made;
  SceneObject* root = lb::CreateUiObject("EggScreen", &canvas);
  lb::RectOf(*root).Stretch();
  made.root = root;

  SceneObject* fade = lb::CreateUiObject("Fade", root);
  lb::RectOf(*fade).Stretch();
  // Starts at alpha 0 because the fade-in clip raises it from there; the colour itself comes from
  // here, as the clip changes alpha alone.
  lb::Image* fadeImage = UiKit::Image(fade, "", {.color = P::Ink.WithAlpha(0), .raycast = true});
  fade->SetActive(false);

  // The egg: its button covers the egg's place, the skeleton draws inside.
  SceneObject* eggObj = lb::CreateUiObject("Egg", root);
  lb::RectOf(*eggObj).Place({0.5f, 0.5f}, {0, 80}, {560, 700});
  // The clear image makes the whole 560 by 700 area tappable, whatever the skeleton inside it
  // draws.
  UiKit::Image(eggObj, "", {.color = Color::Clear(), .raycast = true});
  auto* eggButton = eggObj->AddComponent<lb::Button>();
  eggButton->transition = lb::Transition::None;
  SceneObject* glow = lb::CreateUiObject("FxIdleFly", eggObj);
  lb::RectOf(*glow).Place({0.5f, 0.5f}, {0, 20}, {900, 900});
  UiKit::Image(glow, IntroArt::kEggGlow);
  glow->SetActive(false);
  SceneObject* skel = lb::CreateUiObject("Skeleton", eggObj);
  lb::RectOf(*skel).Place({0.5f, 0.5f}, {0, 0}, {500, 640});
  auto* eggAnim = skel->AddComponent<lb::SkeletonAnimation>(IntroArt::Egg());
  skel->AddComponent<UiSkeletonGraphic>();
  // Skeleton units are far smaller than canvas pixels: a skeleton 1.5 units high becomes 600
  // reference pixels high.
  skel->SetLocalScale(kEggPixelsPerUnit);
  skel->SetActive(false);
  SceneObject* sparkle = lb::CreateUiObject("FxCrack", eggObj);
  lb::RectOf(*sparkle).Place({0.5f, 0.5f}, {0, 40}, {620, 620});
  UiKit::Image(sparkle, IntroArt::kEggSparkle);
  auto* twinkle = sparkle->AddComponent<ScaleRepeat>();
  twinkle->_xAxis = twinkle->_yAxis = true;
  twinkle->_fromX = twinkle->_fromY = 0.9f;
  twinkle->_toX = twinkle->_toY = 1.05f;
  twinkle->_timeX = twinkle->_timeY = 0.4f;
  sparkle->SetActive(false);
  SceneObject* tapText = lb::CreateUiObject("TxtTap", eggObj);
  lb::RectOf(*tapText).Place({0.5f, 0}, {0, -120}, {900, 110});
  // Created empty; the control gets this text through txtTap below.
  lb::Text* txt = UiKit::Text(tapText, "", {.size = 72});
  auto* blink = tapText->AddComponent<TextFadeLoop>();
  blink->text = Ref<lb::Text>(txt);
  blink->minAlpha = 0.5f;
  blink->maxAlpha = 1;
  blink->speed = 1.2f;
  tapText->SetActive(false);

  auto* egg = eggObj->AddComponent<EggUIControl>();
  egg->anim = Ref<lb::SkeletonAnimation>(eggAnim);
  egg->button = Ref<lb::Button>(eggButton);
  egg->txtTap = Ref<lb::Text>(txt);
  egg->egg = Ref<SceneObject>(skel);
  egg->fx_Idle_Fly = Ref<SceneObject>(glow);
  egg->fx_Crack = Ref<SceneObject>(sparkle);
  eggButton->onClick.AddListener(egg, &EggUIControl::Clicked);
  made.egg = egg;

  // The overlay over the egg: a light veil and the tap hint; its timeline is
  // the fade's animator.
  SceneObject* overlay = lb::CreateUiObject("TapOverlay", root);
  lb::RectOf(*overlay).Stretch();
  // The veil is also the overlay button's hit area, so it takes raycasts even while its alpha is
  // 0.
  lb::Image* veil = UiKit::Image(overlay, "", {.color = P::Ink.WithAlpha(0), .raycast = true});
  auto* overlayButton = overlay->AddComponent<lb::Button>();
  overlayButton->transition = lb::Transition::None;
  // Same anchor and offset as the egg's own rect, so the hint is centred on the egg.
  SceneObject* hint = TapHint("Tap", overlay, {0.5f, 0.5f}, {0, 80});
  SceneObject* hintText = lb::CreateUiObject("Text", hint);
  lb::RectOf(*hintText).Place({0.5f, 0}, {0, -150}, {600, 90});
  UiKit::Text(hintText, "TAP!", {.size = 64});
  hint->SetActive(false);
  auto* timeline = overlay->AddComponent<lb::Timeline>();
  auto* tap = overlay->AddComponent<TapUIControl>();
  tap->egg = Ref<EggUIControl>(egg);
  tap->anim = Ref<lb::Timeline>(timeline);
  tap->fade = Ref<SceneObject>(fade);
  tap->tap = Ref<SceneObject>(hint);
  overlayButton->onClick.AddListener(tap, &TapUIControl::Clicked);

  // The callbacks outlive this function, so they hold Refs and look the object up on each call; an
  // image that is gone is skipped.
  Ref<lb::Image> fadeRef(fadeImage), veilRef(veil);
  auto setFade = [fadeRef](float a) {
    if (lb::Image* i = fadeRef.TryGet()) i->color = i->color.WithAlpha(a);
  };
  auto setVeil = [veilRef](float a) {
    if (lb::Image* i = veilRef.TryGet()) i->color = i->color.WithAlpha(a);
  };
  // The backdrop goes from 0 to 0.72 and the veil from 0 to 0.3 over the same 0.6 seconds, and the
  // event fires at the clip's very end, when both have reached their values.
  lb::TimelineClip in(kFadeInTime);
  in.Float(setFade, {{0, 0}, {kFadeInTime, kFadeAlpha}})
      .Float(setVeil, {{0, 0}, {kFadeInTime, kVeilAlpha}})
      .Event(kFadeInTime, "FadeInComplete");
  // The state's name is read from the control, so the two cannot drift apart if the name is
  // changed there.
  timeline->AddState(tap->fadeIn, std::move(in));
  // There is no backdrop track here: the veil clears in 0.4 seconds while the dark backdrop stays
  // behind the egg.
  lb::TimelineClip out(kFadeOutTime);
  out.Float(setVeil, {{0, kVeilAlpha}, {kFadeOutTime, 0}}).Event(kFadeOutTime, "FadeOutComplete");
  timeline->AddState(tap->fadeOut, std::move(out));
  // One event reaches every receiver of its name on the animated objects.
  Ref<TapUIControl> tapRef(tap);
  Ref<EggUIControl> eggRef(egg);
  // The overlay's control is told before the egg's. Both may be gone by then, hence the checks.
  timeline->OnEvent("FadeInComplete", [tapRef, eggRef] {
    if (TapUIControl* t = tapRef.TryGet()) t->FadeInComplete();
    if (EggUIControl* e = eggRef.TryGet()) e->FadeInComplete();
  });
  timeline->OnEvent("FadeOutComplete", [tapRef] {
    if (TapUIControl* t = tapRef.TryGet()) t->FadeOutComplete();
  });

  // The egg screen's own animator: its opening starts the overlay's fade.
  auto* opening = root->AddComponent<lb::Timeline>();
  auto* ageEvent = root->AddComponent<AgeEvent>();
  // This clip has an event called FadeInComplete too, but events belong to their timeline: this
  // one reaches AgeEvent after 0.05 seconds, while the overlay's fade still has most of its 0.6
  // seconds to run.
  lb::TimelineClip open(0.05f);
  open.Event(0, "FadeIn").Event(0.05f, "FadeInComplete");
  opening->AddState("Open", std::move(open));
  opening->SetEntryState("Open");
  opening->OnEvent("FadeIn", [tapRef] {
    if (TapUIControl* t = tapRef.TryGet()) t->FadeIn();
  });
  Ref<AgeEvent> ageRef(ageEvent);
  opening->OnEvent("FadeInComplete", [ageRef] {
    if (AgeEvent* a = ageRef.TryGet()) a->FadeInComplete();
  });
  // Hidden last, once all is wired. The entry state above makes the opening play without a further
  // call when the screen is shown.
  root->SetActive(false);
  return made;
}
}  // namespace

// The order matters: templates and sprites are registered before objects name them, and the
// layout, shake and manager exist before they are passed on. The hero data and the sound library
// must already be in Assets, as both are dereferenced here or in Register.
void BuildIntroScene(lb::Scene& scene) {
  using namespace lb;
  Assets& assets = Engine::Current().Service<Assets>();
  IntroTemplates::Register(assets);
  UiSprites::RegisterAll();
  IntroArt::RegisterSprites();

  SceneObject* mainCamObj = scene.CreateObject("Main Camera");
  mainCamObj->tag = "MainCamera";
  auto* mainCam = mainCamObj->AddComponent<Camera>();
  mainCam->depth = 0;
  mainCam->clearColor = P::Ink;
  SceneObject* uiCamObj = scene.CreateObject("UI Camera");
  auto* uiCam = uiCamObj->AddComponent<Camera>();
  uiCam->depth = 1;
  // Drawn after the battle camera because of its higher depth, it must not clear, or the battle
  // picture would be lost.
  uiCam->clearFlags = CameraClear::None;
  uiCam->cullingMask = 0;  // only its canvas: the fighters are the battle camera's

  SceneObject* managers = scene.CreateObject("Managers");
  managers->AddComponent<StaticVariable>();
  CreateAudioManagers(*assets.Get<SoundLibrary>(SoundLibrary::kAssetKey), managers);

  BackdropRefs backdrop = LevelSceneBuilder::BuildBackdrop(scene, mainCam);
  // The battle's transition waits for the main scene; the intro has none.
  if (backdrop.transition)
    if (SceneObject* t = backdrop.transition->Owner().Parent()) t->SetActive(false);

  SceneObject* canvasObj = scene.CreateObject("Canvas");
  auto* canvas = canvasObj->AddComponent<Canvas>();
  canvas->renderMode = CanvasRenderMode::CameraSpace;
  // Bound to the UI camera, which the shake does not move, so the slot and enemy points stay still
  // during a jolt.
  canvas->worldCamera = Ref<Camera>(uiCam);
  ConvertPoint* convert = BuildLayout(*canvasObj);

  SceneObject* shakeObj = scene.CreateObject("IntroShake");
  auto* shake = shakeObj->AddComponent<IntroShake>();
  shake->camera = Ref<SceneObject>(mainCamObj);
  shake->backdrop = Ref<SceneObject>(backdrop.container);
  // The same scale that placed the layout points, so a camera offset in world units turns into the
  // matching backdrop offset.
  shake->backdropUnitsPerWorld = kUnitsPerWorld;

  SceneObject* ui = scene.CreateObject("IntroCanvas");
  auto* uiCanvas = ui->AddComponent<Canvas>();
  uiCanvas->sortingOrder = 10;
  // Needed for taps on the prompt, the egg and the overlay, which are all under this canvas.
  ui->AddComponent<UiRaycaster>();

  SceneObject* managerObj = scene.CreateObject("AgeManager");
  auto* manager = managerObj->AddComponent<AgeManager>();
  manager->convertPoint = Ref<ConvertPoint>(convert);
  // The entries name their hero templates, which the Register call above has put into Assets.
  manager->heroDataCombines = IntroTemplates::HeroEntries(assets);
  manager->templateEnemy = AssetRef<Template>(IntroTemplates::kBoss);
  manager->txtDamage = TextTemplates::Damage();
  manager->shake = Ref<IntroShake>(shake);
  manager->TapObj = Ref<SceneObject>(BuildStartPrompt(*ui, *manager));
  EggScreen egg = BuildEggScreen(*ui);
  manager->eggObj = Ref<SceneObject>(egg.root);
  manager->eggUI = Ref<EggUIControl>(egg.egg);
}
