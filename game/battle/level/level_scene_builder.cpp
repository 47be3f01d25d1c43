/*
 * Builds the stage loop's objects in code and wires their components to each other. BuildBackdrop
 * has to run first: BuildLevel takes its background control for the LevelManager and its container
 * for the camera shake. The LevelConfig read from JSON supplies the packs and the boss time. The
 * effect-camera scene is built on its own and shares only the small canvas helpers with the rest.
 */
#include "game/battle/level/level_scene_builder.h"

#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "engine/storage/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/art/backdrop_art.h"
#include "game/battle/hud/coin.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/kit/shape_kit.h"

LevelConfig LevelConfig::Load(const lb::DataNode& root) {
  LevelConfig c;
  for (const lb::DataNode& n : root.Array("packs", 1)) c.packs.push_back(n.AsString());
  c.timeBossFightDefault = root.Float("timeBossFightDefault", 1, 600);
  return c;
}

// Reads the whole file, parses it and hands the root node to Load. A file that cannot be opened
// ends in a DataError that carries its path, so start-up does not go on with an empty pack list.
LevelConfig LevelConfig::LoadFile() {
  const auto path = lb::AssetPaths::DataDir() / "level" / "level.json";
  std::ifstream in(path);
  if (!in) throw lb::DataError({{path.string(), "", "missing file"}});
  std::stringstream text;
  text << in.rdbuf();
  lb::Json json = lb::JsonParse(text.str(), path.string());
  return Load(lb::DataNode(json, path.string()));
}

namespace {
constexpr const char* kBorderSprite = "level_skill_border";

void RegisterBorderSprite() {
  // Sprites are registered by name, so building the level a second time finds the name taken and
  // leaves the first sprite in place.
  if (lb::Sprites::Has(kBorderSprite)) return;
  // A darkening frame over the whole field; the middle stays lighter.
  lb::Color dark = lb::Color::Black().WithAlpha(0.55f);
  lb::Sprites::Register(ShapeKit::Sprite(kBorderSprite, {6.4f, 11.4f},
                                       {ShapeKit::Box({0, 0}, {6.4f, 11.4f}, dark, 0, ShapeKit::Ink::None())}));
}

// Makes a picture slot that fills its parent and has no texture yet. BuildBackdrop then replaces
// the stretch with a fixed size and position and names the texture.
lb::SceneObject* StretchedRaw(const char* name, lb::SceneObject* parent) {
  lb::SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Stretch();
  UiKit::Picture(o, "");
  return o;
}

// Each cinematic canvas sorts by its own order instead of its parent's and starts switched off, so
// nothing of it is seen until its object is activated.
lb::SceneObject* CinematicCanvas(const char* name, lb::SceneObject* root, lb::Camera* cam, int order) {
  lb::SceneObject* o = lb::CreateUiObject(name, root);
  lb::RectOf(*o).Stretch();
  auto* canvas = o->AddComponent<lb::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
  o->AddComponent<lb::UiRaycaster>();
  (void)cam;
  o->SetActive(false);
  return o;
}
}  // namespace

BackdropRefs LevelSceneBuilder::BuildBackdrop(lb::Scene& scene, lb::Camera* mainCam) {
  BackdropRefs refs;
  lb::SceneObject* root = scene.CreateObject("Background");
  auto* canvas = root->AddComponent<lb::Canvas>();
  // Camera space on the Background sorting layer puts the backdrop into the battle camera's own
  // picture, where the layer and the negative order keep it behind the fighters.
  canvas->renderMode = lb::CanvasRenderMode::CameraSpace;
  canvas->worldCamera = lb::Ref<lb::Camera>(mainCam);
  canvas->sortingLayer = lb::SortingLayer::Background;
  canvas->sortingOrder = -10;
  lb::SceneObject* container = lb::CreateUiObject("Container", root);
  lb::RectOf(*container).Stretch();
  auto* control = root->AddComponent<BackgroundControl>();
  // Every theme's layers share one geometry: place the layer slots where the
  // backdrop art puts its sky, far silhouettes and ground.
  BackdropArt::RegisterAll();
  // Canvas units per world unit: the reference height divided by the world height the camera sees,
  // which is twice its orthographic size. With a height of 1000 and a size of 5, for example, a
  // layer 2 units wide would become 200 canvas units wide.
  const float ppu = lb::Renderer::kReferenceHeight / (2 * lb::Camera::kDefaultOrthographicSize);
  const char* names[] = {"Sky", "Far", "Ground"};
  // The NORMAL theme only lends its geometry and the first textures here.
  std::vector<BackdropArt::Layer> layers = BackdropArt::Build(BattleArt::PackTheme::NORMAL);
  // The loop stops at the shorter of the layer list and the three names. The order matters:
  // BackgroundRefs is filled as sky, far, ground, so an index there stands for the same layer as
  // in the art's list.
  for (size_t i = 0; i < layers.size() && i < 3; ++i) {
    lb::SceneObject* slot = StretchedRaw(names[i], container);
    lb::RectTransform& rect = lb::RectOf(*slot);
    // Both anchors go to the parent's centre. With the anchors together the size delta is the real
    // size and the anchored position an offset from the centre; left stretched, the size would be
    // added to the parent's.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(layers[i].sprite.pivot);
    rect.SetSizeDelta(layers[i].sprite.size * ppu);
    rect.SetAnchoredPosition(layers[i].position * ppu);
    slot->GetComponent<lb::RawImage>()->texture = layers[i].sprite.name;
    control->BackgroundRefs.push_back(lb::Ref<lb::RawImage>(slot->GetComponent<lb::RawImage>()));
  }
  lb::SceneObject* subs = lb::CreateUiObject("SubImages", container);
  lb::RectOf(*subs).Stretch();
  // Four spare picture slots, hidden and without a texture; the control gets references to them in
  // index order.
  for (int i = 0; i < 4; ++i) {
    lb::SceneObject* slot = lb::CreateUiObject("SubImage" + std::to_string(i), subs);
    lb::RawImage* raw = UiKit::Picture(slot, "");
    control->subImgs.push_back(lb::Ref<lb::RawImage>(raw));
    slot->SetActive(false);
  }
  lb::SceneObject* effs = lb::CreateUiObject("Effects", container);
  lb::RectOf(*effs).Stretch();
  control->backgroundEff = lb::Ref<lb::SceneObject>(effs);

  // The transition image sits over every canvas of the scene.
  lb::SceneObject* tRoot = scene.CreateObject("TransitionCanvas");
  auto* tCanvas = tRoot->AddComponent<lb::Canvas>();
  tCanvas->sortingOrder = 900;
  lb::SceneObject* tImage = lb::CreateUiObject("Transition", tRoot);
  lb::RectOf(*tImage).Stretch();
  // The image goes onto the object before the control does, so TransitionControl::OnCreate can
  // find it there even while its img field is still empty.
  lb::Image* img = UiKit::Image(tImage, "", {.color = Palette::TextOutline});
  auto* transition = tImage->AddComponent<TransitionControl>();
  transition->img = lb::Ref<lb::Image>(img);
  control->transitionEff = lb::Ref<lb::SceneObject>(tImage);

  refs.root = root;
  refs.background = control;
  refs.container = container;
  refs.transition = transition;
  return refs;
}

LevelRefs LevelSceneBuilder::BuildLevel(lb::Scene& scene, lb::SceneObject* mainCamera, const BackdropRefs& backdrop,
                                       const LevelConfig& config) {
  LevelRefs refs;
  lb::SceneObject* levelObj = scene.CreateObject("LevelManager");
  auto* level = levelObj->AddComponent<LevelManager>();
  // The order of the packs is kept as the file has it, since their position is the pack index.
  level->packs = config.packs;
  level->timeBossFightDefault = config.timeBossFightDefault;
  level->background = lb::Ref<BackgroundControl>(backdrop.background);

  lb::SceneObject* shakeObj = scene.CreateObject("EffectShakeCamera");
  auto* shake = shakeObj->AddComponent<EffectShakeCamera>();
  shake->_camera = lb::Ref<lb::SceneObject>(mainCamera);
  // The shake gets the camera and the backdrop's container, not the backdrop root, so the canvas
  // object itself stays untouched.
  shake->_container_background = lb::Ref<lb::SceneObject>(backdrop.container);

  RegisterBorderSprite();
  lb::SceneObject* camEffObj = scene.CreateObject("SkillCamEff");
  auto* camEff = camEffObj->AddComponent<SkillCamEff>();
  // The frame sits on a child object because SkillCamEff hides it by deactivating the frame's
  // owner. On the same object as the component, that would switch the component off along with the
  // frame.
  lb::SceneObject* border = lb::SceneObject::Create("Border", camEffObj);
  auto* borderRenderer = border->AddComponent<lb::SpriteRenderer>();
  borderRenderer->SetSprite(kBorderSprite);
  borderRenderer->sortingLayer = lb::SortingLayer::Default;
  borderRenderer->orderInLayer = 4;  // under a raised figure (5), over the rest
  camEff->border = lb::Ref<lb::SpriteRenderer>(borderRenderer);

  refs.level = level;
  refs.shake = shake;
  refs.skillCamEff = camEff;
  return refs;
}

std::vector<PoolNameAndTemplate> LevelSceneBuilder::PoolTemplates(const CoinLinks& pickups) {
  return {{PoolName::COIN, Coin::CoinTemplate(pickups)}, {PoolName::CRYSTAL, Coin::CrystalTemplate(pickups)}};
}

// The root is created before anything else, as the scene's users look for the control on the first
// root object. The three canvases share order 300, so nothing here ranks one above another if two
// are shown together.
void LevelSceneBuilder::BuildEffectCamScene(lb::Scene& scene) {
  lb::SceneObject* root = scene.CreateObject("EffectCam");
  lb::SceneObject* camObj = lb::SceneObject::Create("EffectCamera", root);
  auto* cam = camObj->AddComponent<lb::Camera>();
  cam->depth = 5;
  cam->clearColor = Palette::TextOutline;
  auto* control = root->AddComponent<EffectCamControl>();
  control->_evolveCanvas = lb::Ref<lb::SceneObject>(CinematicCanvas("EvolveCanvas", root, cam, 300));
  control->_artifactCanvas = lb::Ref<lb::SceneObject>(CinematicCanvas("ArtifactCanvas", root, cam, 300));
  control->_slotMachineCanvas = lb::Ref<lb::SceneObject>(CinematicCanvas("SlotMachineCanvas", root, cam, 300));
}
