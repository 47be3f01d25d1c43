/*
 * Builds the evolve cinematic's object tree in code and wires each part into the control that
 * plays it. Build registers the sprites, lays a backdrop over the canvas, puts everything else
 * under one content object and returns the control. Texts and pictures that depend on the hero are
 * created empty, and the control fills them each time it is shown. Parts that appear later start
 * inactive, except the card, which the control hides through its alpha.
 */
#include "game/heroes/evolve/evolve_cinematic_builder.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/battle/art/hero_art.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/battle/weapon/weapon_ui.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/heroes/hero_portraits.h"

namespace EvolveCinematicBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;
namespace P = Palette;

constexpr const char* kRays = "evolve_rays";
constexpr const char* kHalo = "evolve_halo";
// Used as the figure's local scale, so one skeleton unit covers 600 layout pixels.
constexpr float kFigurePixelsPerUnit = 600;

void RegisterSprites() {
  HeroPortraits::RegisterAll();
  // The rays stand for both sprites: the two are registered together below, so finding one means
  // the halo exists too.
  if (lb::Sprites::Has(kRays)) return;
  using namespace ShapeKit;
  lb::Sprites::Register(
      Sprite(kRays, {1, 1}, {StarShape({}, 1, 12, 0.25f, P::GoldLight.WithAlpha(0.55f), Ink::None())}));
  lb::Sprites::Register(Sprite(kHalo, {1, 1},
                               {Oval({}, {1, 1}, P::GoldLight.WithAlpha(0.25f), Ink::None()),
                                Oval({}, {0.6f, 0.6f}, P::White.WithAlpha(0.35f), Ink::None())}));
}

// Creates a centre-anchored label with no text; fixed captions set theirs right after, the others
// wait for the control.
lb::Text* Caption(SceneObject* parent, const std::string& name, float size, lb::Color color, Vec2 pos, Vec2 box,
                  TextAnchor align = TextAnchor::MiddleCenter) {
  return UiKit::Label(parent, name, "",
                      {.size = size,
                       .color = color,
                       .align = align,
                       .outline = UiKit::Outline::None,
                       .minSize = UiKit::TypeSize::Smallest},
                      {0.5f, 0.5f}, pos, box);
}

// One side of the comparison card: portrait, level, HP and damage.
void CardSide(SceneObject* card, const char* name, float x, lb::Ref<lb::RawImage>& icon, lb::Ref<lb::Text>& level,
              lb::Ref<lb::Text>& hp, lb::Ref<lb::Text>& dmg) {
  // Writes the created widgets into the caller's references, so one function serves both the old
  // and the new side. x is the side's offset from the card's centre.
  SceneObject* side = UiKit::Place(name, card, {0.5f, 0.5f}, {x, 0}, {380, 380});
  SceneObject* pic = UiKit::Place("Icon", side, {0.5f, 1}, {0, -90}, {160, 160});
  icon = lb::Ref<lb::RawImage>(UiKit::Picture(pic, ""));
  // The picture must not catch presses, or a tap on it would miss the backdrop that speeds time
  // up.
  icon->raycastTarget = false;
  level = lb::Ref<lb::Text>(Caption(side, "Level", UiKit::TypeSize::Small, P::Gold, {0, -10}, {360, 40}));
  // Caption and value share a row without overlapping: centred at -110 with width 120, the caption
  // ends at -50, where the value's box (centre 60, width 220) begins.
  Caption(side, "HpCaption", UiKit::TypeSize::Small, P::DisabledText, {-110, -70}, {120, 44}, TextAnchor::MiddleLeft)
      ->SetText("HP");
  hp = lb::Ref<lb::Text>(
      Caption(side, "Hp", UiKit::TypeSize::Body, P::Crystal, {60, -70}, {220, 44}, TextAnchor::MiddleRight));
  Caption(side, "DmgCaption", UiKit::TypeSize::Small, P::DisabledText, {-110, -130}, {120, 44}, TextAnchor::MiddleLeft)
      ->SetText("DMG");
  dmg = lb::Ref<lb::Text>(
      Caption(side, "Dmg", UiKit::TypeSize::Body, P::Damage, {60, -130}, {220, 44}, TextAnchor::MiddleRight));
}
}  // namespace

EvolveCanvasControl* Build(SceneObject& evolveCanvas, EffectCamControl* effectCam) {
  RegisterSprites();
  SceneObject* root = lb::CreateUiObject("EvolveCinematic", &evolveCanvas);
  lb::RectOf(*root).Stretch();
  // The backdrop takes every press on the canvas (a tap speeds it up).
  UiKit::Image(root, "", {.color = P::PanelBackground, .raycast = true});
  // The control sits on the same object as the backdrop image, so presses that hit the backdrop
  // reach its OnPointerDown.
  auto* control = root->AddComponent<EvolveCanvasControl>();
  // Everything but the backdrop shakes, so no edge of the screen opens up.
  SceneObject* content = lb::CreateUiObject("Content", root);
  lb::RectOf(*content).Stretch();
  control->shakeTarget = lb::Ref<lb::RectTransform>(&lb::RectOf(*content));
  control->effectCam = lb::Ref<EffectCamControl>(effectCam);
  // The order is a contract with EvolveCanvasControl::IconIndex: MAGE is pushed second and looked
  // up as 1. Reordering one without the other shows the wrong portrait.
  for (HeroName kind :
       {HeroName::ARCHER, HeroName::MAGE, HeroName::ASSASSIN, HeroName::GUNNER, HeroName::CYBORG, HeroName::SUMMONER})
    control->icons.push_back(std::string("hero_icon_") + HeroArt::HeroKey(kind) + "_5");

  UiKit::Label(content, "Title", "EVOLVE", {.size = 72, .color = P::Gold}, {0.5f, 1}, {0, -170}, {900, 100});
  control->heroName = lb::Ref<lb::Text>(
      UiKit::Label(content, "HeroName", "", {.size = UiKit::TypeSize::PopupTitle}, {0.5f, 1}, {0, -280}, {700, 80}));
  control->heroLevel = lb::Ref<lb::Text>(UiKit::Label(
      content, "HeroLevel", "", {.size = UiKit::TypeSize::Body, .color = P::Gold}, {0.5f, 1}, {0, -350}, {500, 50}));
  StarSetup* stars = WidgetBuilders::BuildStarRow(content, "Stars", 5, 64, 8);
  // The width follows from the row above: 5 stars of 64 plus 4 gaps of 8 make 352. Change them
  // together.
  lb::RectOf(stars->Owner()).Place({0.5f, 1}, {0, -420}, {352, 64});
  control->star = lb::Ref<StarSetup>(stars);
  SceneObject* portrait = UiKit::Place("IconHero", content, {0, 1}, {150, -300}, {180, 180});
  control->iconHero = lb::Ref<lb::RawImage>(UiKit::Picture(portrait, ""));
  control->iconHero->raycastTarget = false;
  // Stays hidden until the control has a texture to show, since an empty picture would appear as a
  // blank square.
  portrait->SetActive(false);

  SceneObject* vfx = UiKit::Place("UpgradeVfx", content, {0.5f, 0.5f}, {0, 200}, {820, 820});
  UiKit::Image(vfx, kRays);
  // A child of the rays, so switching the effect object on or off takes both along.
  SceneObject* halo = UiKit::Place("Halo", vfx, {0.5f, 0.5f}, {0, 0}, {700, 700});
  UiKit::Image(halo, kHalo);
  vfx->SetActive(false);
  control->_upgradeVfx = lb::Ref<SceneObject>(vfx);
  SceneObject* figure = UiKit::Place("HeroSkeleton", content, {0.5f, 0.5f}, {0, 10}, {600, 600});
  control->heroSkeleton = lb::Ref<lb::SkeletonAnimation>(figure->AddComponent<lb::SkeletonAnimation>());
  figure->AddComponent<UiSkeletonGraphic>();
  figure->SetLocalScale(kFigurePixelsPerUnit);

  SceneObject* card = UiKit::Place("InfoCard", content, {0.5f, 0}, {0, 560}, {960, 420});
  UiKit::Image(card, UiSprites::Panel, {.sliced = true});
  // The group lets the control fade the whole card with a single alpha value.
  control->infoCanvas = lb::Ref<lb::CanvasGroup>(card->AddComponent<lb::CanvasGroup>());
  // Taps on the card pass through to the backdrop, even while the card is still invisible.
  control->infoCanvas->blocksRaycasts = false;
  // Sides 380 wide at -250 and 250 leave a gap from -60 to 60, exactly the arrow's box of 120, and
  // stay inside the card's half width of 480.
  CardSide(card, "Old", -250, control->oldIcon, control->tmeshLevelOld, control->oldHp, control->oldDmg);
  CardSide(card, "New", 250, control->newIcon, control->tmeshLevelNew, control->newHp, control->newDmg);
  UiKit::Label(card, "Arrow", ">", {.size = 96, .color = P::Gold}, {0.5f, 0.5f}, {0, 40}, {120, 120});

  lb::Button* done = UiKit::Button(content, "ButtonDone", "DONE", UiKit::Look::Primary, {0.5f, 0}, {0, 240}, {440, 136});
  done->onClick.AddListener(control, &EvolveCanvasControl::BackToInGame);
  // The control keeps the button's image rather than the button, because it fades that image's
  // colour and reaches the object to switch through its owner.
  control->doneBtn = lb::Ref<lb::Image>(done->Owner().GetComponent<lb::Image>());
  // Hidden from the start, so the cinematic cannot be left before ShowNewInfo turns the button on.
  done->Owner().SetActive(false);
  return control;
}

}  // namespace EvolveCinematicBuilder
