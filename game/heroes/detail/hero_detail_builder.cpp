/*
 * Builds the hero detail screen and its skill popup in code: it draws the sprites, places the
 * scene objects and stores references to them in the components that drive the screen. Build
 * creates the root and one HeroDetailUI, then passes it through the top, arrows, tabs, item and
 * skill builders, which write their parts into it. The skill panel also gets a tree control and an
 * effect component, wired to each other and to the screen. BuildPopups makes the popup under a
 * separate canvas and adds it to the caller's refs. Both entry points register the sprites first,
 * because images refer to them by name.
 */
#include "game/heroes/detail/hero_detail_builder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/battle/art/hero_art.h"
#include "game/battle/heroes/hero_data.h"
#include "game/battle/weapon/weapon_ui.h"
#include "game/core/balance/default_value.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/heroes/hero_portraits.h"

namespace HeroDetailBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;
namespace P = Palette;

// Keys of the sprite registry. RegisterSprites draws under these names and the builders below
// place images by them, so both sides must go through the constants.
constexpr const char* kSlotEmpty = "detail_slot_empty";
constexpr const char* kTriangle = "skilltree_triangle";
constexpr const char* kHexagon = "skilltree_hexagon";
constexpr const char* kRing = "skilltree_ring";
constexpr const char* kGlow = "skilltree_glow";
constexpr const char* kBurst = "skilltree_burst";
constexpr const char* kPedestal = "detail_pedestal";
// The single source of the border names, shared by registration and by the slots' list; levels run
// from 0 to 4.
std::string SlotBorder(int level) { return "detail_slot_border_" + std::to_string(level); }

// The skeleton is modelled in small units, so this becomes the figure's local scale: one unit
// covers 380 canvas pixels.
constexpr float kFigurePixelsPerUnit = 380;
// Distances from the centre of the skill hexagon: passives 1 to 3 sit inside its outline (172 <
// 240), passives 4 to 6 outside it (330 > 240). The light lines are cut to fit between these
// radii, so a change here moves their ends too.
constexpr float kInnerRadius = 172;
constexpr float kOuterRadius = 330;
constexpr float kHexRadius = 240;

// The glyph of each passive on its icon; the active skill wears a star.
std::vector<ShapeKit::Shape> SkillGlyph(int n) {
  using namespace ShapeKit;
  const Ink ink{P::Ink, 0.03f};
  // By skill index: 1 pill, 2 heart, 3 shield, 4 bolt, 5 clock, 6 crown. Index 0, the active
  // skill, has no case and falls to the star. Coordinates are fractions of the unit-sized icon,
  // measured from its centre with y upwards.
  switch (n) {
    case 1: return {Pill({0, 0}, {0.16f, 0.62f}, P::Steel, ink, 45)};
    case 2:
      // Two discs side by side over a triangle pointing down. The triangle has no ink, as an
      // outline along its top edge would cut the heart in two.
      return {Disc({-0.1f, 0.06f}, {0.24f, 0.24f}, P::Warning), Disc({0.1f, 0.06f}, {0.24f, 0.24f}, P::Warning),
              Poly({0, -0.04f}, {{-0.21f, 0.06f}, {0.21f, 0.06f}, {0, -0.22f}}, P::Warning, Ink::None())};
    case 3:
      return {Poly({0, 0}, {{-0.22f, 0.22f}, {0.22f, 0.22f}, {0.18f, -0.1f}, {0, -0.26f}, {-0.18f, -0.1f}},
                   P::ShieldLit, ink)};
    case 4:
      return {Poly({0, 0},
                   {{0.04f, 0.28f}, {-0.16f, -0.02f}, {0.0f, -0.02f}, {-0.06f, -0.28f}, {0.16f, 0.04f}, {0.0f, 0.04f}},
                   P::Energy, ink)};
    case 5:
      return {RingShape({0, 0}, {0.5f, 0.5f}, 0.07f, P::White, ink),
              Stroke({{0, 0}, {0, 0.16f}}, 0.05f, P::White, Ink::None()),
              Stroke({{0, 0}, {0.12f, 0}}, 0.05f, P::White, Ink::None())};
    case 6:
      return {Poly({0, 0},
                   {{-0.24f, -0.16f},
                    {-0.24f, 0.14f},
                    {-0.12f, 0.0f},
                    {0, 0.2f},
                    {0.12f, 0.0f},
                    {0.24f, 0.14f},
                    {0.24f, -0.16f}},
                   P::Gold, ink)};
    default: return {StarShape({0, 0}, 0.62f, 5, 0.45f, P::Gold, ink)};
  }
}

void RegisterSkillIcons() {
  using namespace ShapeKit;
  for (HeroName kind : HeroArt::kHeroes)
    for (int n = 0; n < 7; ++n) {
      // Hero key plus skill index, index 0 being the active skill. Whoever looks an icon up has to
      // build exactly the same name.
      const std::string name = std::string("skill_icon_") + HeroArt::HeroKey(kind) + "_" + std::to_string(n);
      // Tested for each icon, so a repeated call draws nothing twice and a partly filled set is
      // completed.
      if (lb::Sprites::Has(name)) continue;
      const Color main = HeroPortraits::MainColour(kind);
      // Painted from back to front: a dark full disc, a graded disc of 0.86 that leaves a dark rim
      // of 0.07 all round, then the thin ring. Gold on the ring sets the active skill apart from
      // the passives.
      std::vector<Shape> shapes{Oval({}, {1, 1}, Darker(main, 0.45f), Ink::None()),
                                Graded(Oval({}, {0.86f, 0.86f}, Lighter(main, 0.3f), Ink::None()), Darker(main, 0.25f)),
                                RingShape({}, {0.98f, 0.98f}, 0.05f, n == 0 ? P::Gold : P::PanelBorder, Ink::None())};
      // The returned vector lives until the loop ends, so the references stay valid while the
      // shapes are copied. They come last to lie on top of the discs.
      for (Shape& s : SkillGlyph(n)) shapes.push_back(s);
      lb::Sprites::Register(Sprite(name, {1, 1}, shapes));
    }
}
}  // namespace

// Can be called repeatedly; Build and BuildPopups each do so, and neither depends on the other
// having run.
void RegisterSprites() {
  UiSprites::RegisterAll();
  HeroPortraits::RegisterAll();
  RegisterSkillIcons();
  // The triangle stands for the whole batch below, which is registered in one go. A sprite added
  // to the batch needs no test of its own, but one registered elsewhere under the triangle's name
  // would suppress them all.
  if (lb::Sprites::Has(kTriangle)) return;
  using namespace ShapeKit;
  // An outer and a slightly smaller rounded square make the frame; the two crossing strokes put a
  // plus sign in the empty slot.
  lb::Sprites::Register(
      Sprite(kSlotEmpty, {1, 1},
             {RoundRect({}, {1, 1}, P::PanelBorder, 0.14f), RoundRect({}, {0.9f, 0.9f}, P::RowBackground, 0.1f),
              Stroke({{-0.12f, 0}, {0.12f, 0}}, 0.05f, P::PanelBorder, Ink::None()),
              Stroke({{0, -0.12f}, {0, 0.12f}}, 0.05f, P::PanelBorder, Ink::None())}));
  // The border of a worn item brightens with its level (0 to 4).
  const Color levels[5] = {P::DisabledText, P::Primary, P::Secondary, P::Gem, P::Gold};
  for (int l = 0; l < 5; ++l)
    lb::Sprites::Register(
        Sprite(SlotBorder(l), {1, 1},
               {RoundRect({}, {1, 1}, levels[l], 0.14f), RoundRect({}, {0.88f, 0.88f}, P::RowSelected, 0.1f)}));
  // 0.866 is the height of an equilateral triangle with side 1 (half the square root of 3), so six
  // of them close into a hexagon without gaps. The tip points down, which the rotation in
  // BuildSkillPanel relies on.
  lb::Sprites::Register(
      Sprite(kTriangle, {1, 0.866f},
             {Poly({}, {{-0.5f, 0.433f}, {0.5f, 0.433f}, {0, -0.433f}}, P::White.WithAlpha(0.35f), Ink::None())}));
  std::vector<Vec2> hex;
  for (int k = 0; k < 6; ++k) {
    // Vertices run anticlockwise from the top: k = 0 gives 90 degrees and (0, 0.5), k = 1 gives
    // 150 degrees and about (-0.433, 0.25), k = 5 gives 390, the same as 30.
    const float a = (90 + 60 * k) * std::numbers::pi_v<float> / 180;
    hex.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
  }
  // Repeats the first vertex to close the path; otherwise the side from 30 to 90 degrees would be
  // missing.
  hex.push_back(hex.front());
  lb::Sprites::Register(Sprite(kHexagon, {1, 1}, {Stroke(hex, 0.018f, P::White, Ink::None())}));
  // Drawn in white so that the image placing it decides the colour, gold for the skill borders.
  lb::Sprites::Register(Sprite(kRing, {1, 1}, {RingShape({}, {1, 1}, 0.08f, P::White, Ink::None())}));
  lb::Sprites::Register(Sprite(kGlow, {1, 1}, {Oval({}, {1, 1}, P::GoldLight.WithAlpha(0.45f), Ink::None())}));
  lb::Sprites::Register(Sprite(kBurst, {1, 1}, {StarShape({}, 1, 8, 0.5f, P::GoldLight.WithAlpha(0.9f), Ink::None())}));
  lb::Sprites::Register(Sprite(
      kPedestal, {1, 0.3f},
      {Oval({}, {1, 0.3f}, P::RowSelected, Ink::None()), Oval({0, 0.02f}, {0.8f, 0.2f}, P::PanelBorder, Ink::None())}));
}

namespace {
// Fixes the plain look of most small texts here: no outline, and the smallest type size as the
// lower limit. Labels that keep the default outline, such as the card count, call UiKit::Label
// directly.
lb::Text* Caption(SceneObject* parent, const std::string& name, const std::string& value, float size, lb::Color color,
                  Vec2 anchor, Vec2 pos, Vec2 box, TextAnchor align = TextAnchor::MiddleCenter) {
  return UiKit::Label(parent, name, value,
                      {.size = size,
                       .color = color,
                       .align = align,
                       .outline = UiKit::Outline::None,
                       .minSize = UiKit::TypeSize::Smallest},
                      anchor, pos, box);
}

// A line from `from` to `to` (parent space) that fills from its start.
lb::Image* Line(SceneObject* parent, const std::string& name, Vec2 from, Vec2 to, float width, lb::Color colour) {
  // The track is centred on the midpoint, made as long as the distance and turned to its
  // direction. From (0, 80) to (0, 100) that gives a centre of (0, 90), a length of 20 and a
  // rotation of 90 degrees.
  const Vec2 d{to.x - from.x, to.y - from.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  SceneObject* track =
      UiKit::Place(name + "Track", parent, {0.5f, 0.5f}, {(from.x + to.x) / 2, (from.y + to.y) / 2}, {length, width});
  UiKit::Image(track, "", {.color = P::RowSelected});
  track->SetLocalRotation(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
  // A child of the track at offset zero, so it inherits position and rotation, and its horizontal
  // fill runs along the line whatever the angle. Swapping the two end points reverses the
  // direction in which it fills.
  SceneObject* o = UiKit::Place(name, track, {0.5f, 0.5f}, {0, 0}, {length, width});
  lb::Image* img = UiKit::Image(o, "", {.color = colour});
  img->type = lb::ImageType::Filled;
  img->fillMethod = lb::FillMethod::Horizontal;
  // Starts empty, leaving just the dim track visible until the returned image's fill is raised.
  img->fillAmount = 0;
  return img;
}

// The circular counterpart of Line, but without a track: at fill 0 nothing of it is seen.
lb::Image* RadialRing(SceneObject* parent, const std::string& name, Vec2 pos, float size, const char* sprite,
                      lb::Color colour) {
  SceneObject* o = UiKit::Place(name, parent, {0.5f, 0.5f}, pos, {size, size});
  lb::Image* img = UiKit::Image(o, sprite, {.color = colour});
  img->type = lb::ImageType::Filled;
  img->fillMethod = lb::FillMethod::Radial360;
  img->fillOrigin = 2;
  img->fillAmount = 0;
  return img;
}

// Angles are in degrees, anticlockwise from the right, so 90 is straight up: Polar(172, 90) is (0,
// 172). The results serve as offsets from the parent's centre, which is why their users anchor at
// {0.5, 0.5}.
Vec2 Polar(float radius, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return {radius * std::cos(a), radius * std::sin(a)};
}

// ---- The top: name, level, stars, portrait and figure --------------------------

void BuildTop(SceneObject* root, HeroDetailUI& ui) {
  // Sections hang from the top edge by their centres: this one covers 0 to 600 down, the tabs 605
  // to 705 and both panels 710 to 1470. Changing one height means moving the sections under it.
  SceneObject* top = UiKit::Place("ContainerTop", root, {0.5f, 1}, {0, -300}, {1080, 600});
  ui.containerTop = lb::Ref<lb::RectTransform>(&lb::RectOf(*top));
  ui.heroName = lb::Ref<lb::Text>(UiKit::Label(
      top, "HeroName", "",
      {.size = UiKit::TypeSize::PanelTitle, .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest},
      {0.5f, 1}, {0, -44}, {600, 64}));
  ui.levelIndex = lb::Ref<lb::Text>(
      Caption(top, "LevelIndex", "", UiKit::TypeSize::Body, P::Gold, {0.5f, 1}, {0, -100}, {400, 48}));
  StarSetup* stars = WidgetBuilders::BuildStarRow(top, "Stars", 5, 44, 6);
  lb::RectOf(stars->Owner()).Place({0.5f, 1}, {0, -150}, {250, 44});
  ui.stars = lb::Ref<StarSetup>(stars);
  SceneObject* max = UiKit::Place("MaxStar", top, {0.5f, 1}, {200, -150}, {110, 46});
  UiKit::Image(max, UiSprites::BarFill, {.color = P::Gold, .sliced = true});
  Caption(max, "Text", "MAX", UiKit::TypeSize::Small, P::Ink, {0.5f, 0.5f}, {0, 0}, {100, 40});
  // Hidden from the start; maxGO keeps the handle for switching it on.
  max->SetActive(false);
  ui.maxGO = lb::Ref<SceneObject>(max);

  SceneObject* iconObj = UiKit::Place("HeroIcon", top, {0.5f, 0.5f}, {-370, -40}, {180, 180});
  ui.heroIcon = lb::Ref<lb::RawImage>(UiKit::Picture(iconObj, ""));
  // Lets touches through to what lies behind, so a swipe that begins on the portrait still reaches
  // the screen.
  ui.heroIcon->raycastTarget = false;

  // Created before the figure so that it is drawn behind the hero's feet.
  SceneObject* pedestal = UiKit::Place("Pedestal", top, {0.5f, 0.5f}, {0, -240}, {360, 108});
  UiKit::Image(pedestal, kPedestal);
  SceneObject* figure = UiKit::Place("HeroUI", top, {0.5f, 0.5f}, {0, -228}, {360, 360});
  auto* anim = figure->AddComponent<lb::SkeletonAnimation>();
  figure->AddComponent<UiSkeletonGraphic>();
  // The scale, not the 360 by 360 rectangle, sets how large the skeleton appears.
  figure->SetLocalScale(kFigurePixelsPerUnit);
  ui.heroUI = lb::Ref<lb::SkeletonAnimation>(anim);
}

// The arrows lie within the height of the top section and are built after it, which puts them over
// the figure. They share one canvas group, so both can be faded or blocked together.
void BuildArrows(SceneObject* root, HeroDetailUI& ui) {
  SceneObject* arrows = UiKit::Place("Arrows", root, {0.5f, 1}, {0, -330}, {1080, 160});
  ui.arrowGroup = lb::Ref<lb::CanvasGroup>(arrows->AddComponent<lb::CanvasGroup>());
  lb::Button* prev = UiKit::Button(arrows, "ButtonPrev", "<", UiKit::Look::Secondary, {0, 0.5f}, {60, 0}, {88, 150});
  lb::Button* next = UiKit::Button(arrows, "ButtonNext", ">", UiKit::Look::Secondary, {1, 0.5f}, {-60, 0}, {88, 150});
  // The handlers hold this checked reference by value; a press after the screen is gone finds null
  // and does nothing.
  lb::Ref<HeroDetailUI> ref(&ui);
  prev->onClick.AddListener([ref] {
    if (HeroDetailUI* d = ref.TryGet()) d->ChangeHero(-1);
  });
  next->onClick.AddListener([ref] {
    if (HeroDetailUI* d = ref.TryGet()) d->ChangeHero(1);
  });
}

void BuildTabs(SceneObject* root, HeroDetailUI& ui) {
  SceneObject* tabs = UiKit::Place("Tabs", root, {0.5f, 1}, {0, -655}, {1080, 100});
  ui.btnImgs = {UiSprites::Row, UiSprites::ButtonSecondary};
  // Makes one tab and hands its face and caption back through the last two parameters, so that
  // HeroDetailUI can restyle them. At x = -265 and 265 the 490 wide tabs leave a gap of 40.
  auto tab = [&](const char* name, const char* caption, float x, lb::Ref<lb::Image>& img, lb::Ref<lb::Text>& text) {
    SceneObject* o = UiKit::Place(name, tabs, {0.5f, 0.5f}, {x, 0}, {490, 96});
    lb::Image* face = UiKit::Image(o, UiSprites::Row, {.sliced = true, .raycast = true});
    auto* b = o->AddComponent<lb::Button>();
    b->targetGraphic = lb::Ref<lb::Graphic>(face);
    img = lb::Ref<lb::Image>(face);
    text = lb::Ref<lb::Text>(
        Caption(o, "Text", caption, UiKit::TypeSize::ButtonCaption, P::White, {0.5f, 0.5f}, {0, 0}, {460, 80}));
    return b;
  };
  lb::Button* items = tab("TabItem", "ITEMS", -265, ui.itemTabImg, ui.itemTextTab);
  lb::Button* skills = tab("TabSkill", "SKILLS", 265, ui.skillTabImg, ui.skillTextTab);
  items->onClick.AddListener(&ui, &HeroDetailUI::ActiveItemTab);
  skills->onClick.AddListener(&ui, &HeroDetailUI::ActiveSkillTab);
  // Published so that code outside this screen can find the two buttons.
  StaticVariable::SetTarget(&StaticVariable::btnItemTab, &items->Owner());
  StaticVariable::SetTarget(&StaticVariable::btnSkillTab, &skills->Owner());
  ui.itemNoti = lb::Ref<lb::CanvasGroup>(UiKit::RedDot(&items->Owner(), "Noti", {-8, -8}, 40));
  // Larger than the plain dot on the item tab (56 against 40) because it carries a number.
  lb::CanvasGroup* badge = UiKit::RedDot(&skills->Owner(), "Noti", {-14, -14}, 56);
  ui.skillPointNoti = lb::Ref<lb::CanvasGroup>(badge);
  ui.skillPointNotiText = lb::Ref<lb::Text>(UiKit::Label(
      &badge->Owner(), "Number", "", {.size = UiKit::TypeSize::Small, .minSize = UiKit::TypeSize::Smallest},
      {0.5f, 0.5f}, {0, 0}, {56, 56}));
}

// ---- The item tab -------------------------------------------------------------------

void BuildItemPanel(SceneObject* root, HeroDetailUI& ui) {
  // Has the same place and size as the skill panel, so just one of the two may be active at a
  // time. This one stays active after building.
  SceneObject* panel = UiKit::Place("ItemPanel", root, {0.5f, 1}, {0, -1090}, {1080, 760});
  ui.itemPanel = lb::Ref<SceneObject>(panel);
  SceneObject* slots = UiKit::Place("Slots", panel, {0.5f, 1}, {0, -120}, {1000, 200});
  static constexpr const char* kSlotNames[4] = {"WEAPON", "ARMOR", "HELMET", "RING"};
  for (int i = 0; i < 4; ++i) {
    // Centres at -375, -125, 125 and 375; with a width of 190 the gaps are 60 and the outer edges,
    // at 470, stay inside the 1000 wide row.
    SceneObject* s = UiKit::Place("Slot" + std::to_string(i), slots, {0.5f, 0.5f}, {-375.0f + 250 * i, 0}, {190, 190});
    lb::Image* border = UiKit::Image(s, kSlotEmpty, {.raycast = true});
    auto* b = s->AddComponent<lb::Button>();
    b->targetGraphic = lb::Ref<lb::Graphic>(border);
    auto* slot = s->AddComponent<EquipmentUI>();
    // Set here too: the screen fills its slots before their creation step.
    slot->slotIndex = i;
    // Entry 0 is the empty slot, so the border of level l sits at l + 1: level 0 at 1, level 4 at
    // 5.
    slot->borderImgs = {kSlotEmpty};
    for (int l = 0; l < 5; ++l) slot->borderImgs.push_back(SlotBorder(l));
    slot->border = lb::Ref<lb::Image>(border);
    SceneObject* icon = UiKit::Place("Icon", s, {0.5f, 0.5f}, {0, 0}, {150, 150});
    slot->icon = lb::Ref<lb::RawImage>(UiKit::Picture(icon, "", lb::Color::Clear()));
    // The icon covers most of the slot; without this it could catch the press meant for the slot's
    // button.
    slot->icon->raycastTarget = false;
    icon->SetActive(false);
    Caption(s, "Kind", kSlotNames[i], UiKit::TypeSize::Smallest, P::DisabledText, {0.5f, 0}, {0, -20}, {190, 30});
    slot->notiCanvas = lb::Ref<lb::CanvasGroup>(UiKit::RedDot(s, "Noti", {-4, -4}, 40));
    slot->detail = lb::Ref<HeroDetailUI>(&ui);
    b->onClick.AddListener(slot, &EquipmentUI::PressEvent);
    // The array position equals slotIndex, and both follow the order of kSlotNames.
    ui.itemInfos[static_cast<size_t>(i)] = lb::Ref<EquipmentUI>(slot);
    if (i == 0) StaticVariable::SetTarget(&StaticVariable::btnSlotItem, s);
  }

  SceneObject* stats = UiKit::Place("Stats", panel, {0.5f, 1}, {0, -330}, {1000, 150});
  static constexpr const char* kStatNames[4] = {"HP", "DAMAGE", "ATK/SEC", "DEFENCE"};
  const lb::Color kStatColours[4] = {P::Crystal, P::Damage, P::Energy, P::Steel};
  // Two columns and two rows: even indices go left, the first two on top, so i = 2 lands at (-252,
  // -38). The names and colours hold four entries, which kStatCount must not exceed, and
  // infoHeroTexts has to be filled in this same order.
  for (int i = 0; i < HeroDetailUI::kStatCount; ++i) {
    SceneObject* row = UiKit::Place(std::string("Stat") + std::to_string(i), stats, {0.5f, 0.5f},
                                    {i % 2 == 0 ? -252.0f : 252.0f, i < 2 ? 38.0f : -38.0f}, {492, 66});
    UiKit::Row(row);
    Caption(row, "Caption", kStatNames[i], UiKit::TypeSize::Small, P::DisabledText, {0, 0.5f}, {110, 0}, {200, 56},
            TextAnchor::MiddleLeft);
    ui.infoHeroTexts[static_cast<size_t>(i)] = lb::Ref<lb::Text>(
        Caption(row, "Value", "", 34, kStatColours[i], {1, 0.5f}, {-130, 0}, {240, 56}, TextAnchor::MiddleRight));
  }

  SceneObject* cards = UiKit::Place("CardBar", panel, {0.5f, 1}, {0, -470}, {1000, 70});
  Caption(cards, "Caption", "CARDS", UiKit::TypeSize::Small, P::DisabledText, {0, 0.5f}, {80, 0}, {160, 56},
          TextAnchor::MiddleLeft);
  // Bar returns the moving fill rather than its frame. The count label below uses the same centre
  // and is created later, so it reads on top of the fill.
  lb::Image* fill = UiKit::Bar(cards, "Slider", {0.5f, 0.5f}, {80, 0}, {760, 52}, P::Evolve);
  ui.cardSlider = lb::Ref<lb::Image>(fill);
  ui.collectCardText = lb::Ref<lb::Text>(
      UiKit::Label(cards, "Count", "", {.size = UiKit::TypeSize::Small, .minSize = UiKit::TypeSize::Smallest},
                   {0.5f, 0.5f}, {80, 0}, {700, 48}));
  ui.cardObj = lb::Ref<SceneObject>(cards);

  ButtonControl* evolve = WidgetBuilders::BuildPriceButton(panel, "ButtonEvolve", {440, 140}, true);
  // The price button is built by size alone, so its place in the panel has to be set afterwards.
  lb::RectOf(evolve->Owner()).Place({0.5f, 1}, {0, -620}, {440, 140});
  evolve->upgradeText->SetText(DefaultValue::EVOLVE_TEXT);
  evolve->SetMaxText("MAX STARS");
  evolve->button->onClick.AddListener(&ui, &HeroDetailUI::ToEvolveScene);
  ui.evolveBtn = lb::Ref<ButtonControl>(evolve);
  StaticVariable::SetTarget(&StaticVariable::btnEvolveHero, &evolve->Owner());
}

// ---- The skill tab ----------------------------------------------------------------------

lb::TemplatePtr BurstTemplate() {
  // A recipe that runs on every instantiation. Each burst grows from 0.4 to 1.2 in 0.35 s, fades
  // out in 0.45 s and then removes itself, so whoever spawns it has nothing to clean up.
  return std::make_shared<lb::Template>("SkillBurst", [](SceneObject* parent) {
    SceneObject* o = UiKit::Place("SkillBurst", parent, {0.5f, 0.5f}, {0, 0}, {170, 170});
    lb::Image* img = UiKit::Image(o, kBurst);
    o->SetLocalScale(0.4f);
    lb::Tween::Scale(o, 1.2f, 0.35f);
    // The burst may be destroyed with its parent before the fade ends; the checked reference then
    // makes the callback a no-op.
    lb::Ref<SceneObject> self(o);
    lb::UiTween::Fade(img, 0, 0.45f).OnComplete([self] {
      if (SceneObject* s = self.TryGet()) lb::Destroy(s);
    });
    return o;
  });
}

void BuildSkillPanel(SceneObject* root, HeroDetailUI& ui) {
  SceneObject* panel = UiKit::Place("SkillPanel", root, {0.5f, 1}, {0, -1090}, {1080, 760});
  ui.skillPanel = lb::Ref<SceneObject>(panel);
  auto* control = panel->AddComponent<SkillTreeUIControl>();
  control->heroDetailUI = lb::Ref<HeroDetailUI>(&ui);
  ui.skillTreeUI = lb::Ref<SkillTreeUIControl>(control);

  SceneObject* hexRoot = UiKit::Place("Hexagon", panel, {0.5f, 1}, {0, -400}, {720, 720});
  auto* fx = hexRoot->AddComponent<SkillTreeEffectUI>();
  // One canvas group over the whole hexagon covers skills, lines and triangles together, while the
  // foot with the points and the toggle stays outside it.
  fx->skillGroup = lb::Ref<lb::CanvasGroup>(hexRoot->AddComponent<lb::CanvasGroup>());
  fx->eff = BurstTemplate();
  control->skillTreeEffectUI = lb::Ref<SkillTreeEffectUI>(fx);

  SceneObject* triRoot = UiKit::Place("Triangles", hexRoot, {0.5f, 0.5f}, {0, 0}, {720, 720});
  auto* tris = triRoot->AddComponent<TriangleControl>();
  // In a regular hexagon the side equals the distance from centre to vertex, so the radius doubles
  // as the triangles' side.
  const float side = kHexRadius;
  for (int k = 0; k < 6; ++k) {
    const float bisector = 120 + 60.0f * k;  // between vertices 90 + 60k and 150 + 60k
    // Centred half a triangle height out along the bisector. For k = 0 that is 240 * 0.866 / 2,
    // about 104, at 120 degrees, or roughly (-52, 90).
    SceneObject* t = UiKit::Place("Triangle" + std::to_string(k), triRoot, {0.5f, 0.5f},
                                  Polar(side * 0.866f / 2, bisector), {side, side * 0.866f});
    // The tip points to 270 degrees in the sprite. Turned by 120 - 90 = 30 for k = 0 it points to
    // 300, opposite the bisector, and so meets the centre.
    t->SetLocalRotation(bisector - 90);
    lb::Image* img = UiKit::Image(t, kTriangle, {.color = DefaultValue::HIDE_COLOR});
    tris->triangles[static_cast<size_t>(k)] = lb::Ref<lb::Image>(img);
  }
  fx->triangles = lb::Ref<TriangleControl>(tris);
  // The sprite's vertices lie at 0.5 of its size, so twice the radius puts them at 240, on the
  // triangles' outer corners and the ends of the side lights.
  SceneObject* hex = UiKit::Place("HexBorder", hexRoot, {0.5f, 0.5f}, {0, 0}, {2 * kHexRadius, 2 * kHexRadius});
  fx->hexagonBorder = lb::Ref<lb::Image>(UiKit::Image(hex, kHexagon, {.color = DefaultValue::HIDE_COLOR}));

  // Passive p (1 to 3) sits at the vertex 90 + 120 (p - 1) degrees, its
  // outer partner p + 3 further out on the same spoke.
  auto angleOf = [](int skill) { return 90.0f + 120.0f * ((skill - 1) % 3); };
  for (int p = 1; p <= 3; ++p) {
    const float a = angleOf(p);
    auto& light = fx->light_skill[static_cast<size_t>(p - 1)];
    // A glow of 190 behind an icon of 128. All effects in this loop are made before the skill
    // icons, which therefore cover them.
    light.circle = lb::Ref<lb::Image>(
        RadialRing(hexRoot, "Circle" + std::to_string(p), Polar(kInnerRadius, a), 190, kGlow, P::White));
    // Runs from 80 to 100, in the gap between the active icon, whose edge is at 75, and the
    // passive's, at 172 - 64 = 108. It fills outwards.
    light.lights[0] = lb::Ref<lb::Image>(
        Line(hexRoot, "Light" + std::to_string(p) + "_0", Polar(80, a), Polar(kInnerRadius - 72, a), 10, P::Gold));
    // This light and the next are the two hexagon sides that meet at the passive's vertex, both
    // filling away from it. For p = 1 they run from 90 to 30 and from 90 to 150 degrees; the three
    // passives together cover each of the six sides once.
    light.lights[1] = lb::Ref<lb::Image>(
        Line(hexRoot, "Light" + std::to_string(p) + "_1", Polar(kHexRadius, a), Polar(kHexRadius, a - 60), 8, P::Gold));
    light.lights[2] = lb::Ref<lb::Image>(
        Line(hexRoot, "Light" + std::to_string(p) + "_2", Polar(kHexRadius, a), Polar(kHexRadius, a + 60), 8, P::Gold));
    // Joins the passive to its outer partner: from 244, just past the vertex at 240, to 266, the
    // edge of the outer icon.
    fx->sub_light_skill[static_cast<size_t>(p - 1)] =
        lb::Ref<lb::Image>(Line(hexRoot, "SubLight" + std::to_string(p), Polar(kInnerRadius + 72, a),
                                Polar(kOuterRadius - 64, a), 10, P::Gold));
  }
  for (int s = 0; s < SkillTreeUIControl::kSkills; ++s) {
    // Skill 0 takes the centre and never reaches angleOf, which would give it -30 degrees. Skill 5
    // gives (5 - 1) % 3 = 1, so 210 degrees, the spoke of skill 2.
    const Vec2 at = s == 0 ? Vec2{0, 0} : Polar(s <= 3 ? kInnerRadius : kOuterRadius, angleOf(s));
    const float size = s == 0 ? 150 : 128;
    // Just the passives have a border, hence the index s - 1. At size + 24 it shows 12 pixels
    // around the icon, which is created after it and covers its middle.
    if (s > 0)
      fx->lightBorders[static_cast<size_t>(s - 1)] =
          lb::Ref<lb::Image>(RadialRing(hexRoot, "Border" + std::to_string(s), at, size + 24, kRing, P::Gold));
    SceneObject* o = UiKit::Place("Skill" + std::to_string(s), hexRoot, {0.5f, 0.5f}, at, {size, size});
    // No sprite yet, because the picture depends on the hero as well as on the skill.
    lb::Image* icon = UiKit::Image(o, "", {.raycast = true});
    auto* b = o->AddComponent<lb::Button>();
    b->targetGraphic = lb::Ref<lb::Graphic>(icon);
    b->pressScale = 0.94f;
    lb::Ref<SkillTreeUIControl> ref(control);
    // The index is captured by value, so each button keeps its own number after the loop moves on.
    b->onClick.AddListener([ref, s] {
      if (SkillTreeUIControl* c = ref.TryGet()) c->PressSkillUIEvent(s);
    });
    control->skillIcons[static_cast<size_t>(s)] = lb::Ref<lb::Image>(icon);
    // The active skill can always take the first point.
    if (s == 0) StaticVariable::SetTarget(&StaticVariable::btnSkillIconUI, o);
    SceneObject* levels = UiKit::Place("Level", o, {0.5f, 0}, {0, 14}, {100, 38});
    UiKit::Image(levels, UiSprites::BarBack, {.sliced = true});
    // The two texts meet at x = 0: this box ends there and is right-aligned, the next begins there
    // and is left-aligned. They read as one "0/3", yet can be changed separately.
    control->textLevelSkills[static_cast<size_t>(s)] =
        lb::Ref<lb::Text>(Caption(levels, "Now", "0", UiKit::TypeSize::Small, P::Gold, {0.5f, 0.5f}, {-20, 0}, {40, 36},
                                  TextAnchor::MiddleRight));
    control->textLevelMaxSkills[static_cast<size_t>(s)] =
        lb::Ref<lb::Text>(Caption(levels, "Max", "/3", UiKit::TypeSize::Small, P::White, {0.5f, 0.5f}, {25, 0},
                                  {50, 36}, TextAnchor::MiddleLeft));
  }

  // Anchored to the bottom edge, unlike the hexagon, so it would follow a change of the panel's
  // height.
  SceneObject* foot = UiKit::Place("Foot", panel, {0.5f, 0}, {0, 60}, {1000, 90});
  Caption(foot, "PointsCaption", "SKILL POINTS", UiKit::TypeSize::Small, P::DisabledText, {0, 0.5f}, {130, 0},
          {260, 56}, TextAnchor::MiddleLeft);
  control->skillPointText = lb::Ref<lb::Text>(
      Caption(foot, "SkillPoint", "0", UiKit::TypeSize::PanelTitle, P::Gold, {0, 0.5f}, {310, 0}, {100, 64}));
  Caption(foot, "AutoCaption", "TAP TO UPGRADE", UiKit::TypeSize::Small, P::DisabledText, {1, 0.5f}, {-340, 0},
          {300, 56}, TextAnchor::MiddleRight);
  ToggleControl* toggle = WidgetBuilders::BuildToggle(foot, "Toggle");
  lb::RectOf(toggle->Owner()).Place({1, 0.5f}, {-80, 0}, {150, 64});
  control->toggle = lb::Ref<ToggleControl>(toggle);
  // Hidden after everything is wired, leaving the item tab as the one on show.
  panel->SetActive(false);
}
}  // namespace

HeroDetailRefs Build(SceneObject& content) {
  RegisterSprites();
  SceneObject* root = lb::CreateUiObject("HeroDetailUI", &content);
  lb::RectOf(*root).Stretch();
  // The whole screen takes the swipe (its buttons pass drags up to it).
  UiKit::Image(root, "", {.color = lb::Color::Clear(), .raycast = true});
  // Must exist before the section builders run, since they store their parts and bind their
  // buttons to it.
  auto* ui = root->AddComponent<HeroDetailUI>();
  auto* swipe = root->AddComponent<ChangeHeroDetail>();
  swipe->heroDetailUI = lb::Ref<HeroDetailUI>(ui);
  BuildTop(root, *ui);
  BuildArrows(root, *ui);
  BuildTabs(root, *ui);
  BuildItemPanel(root, *ui);
  BuildSkillPanel(root, *ui);
  HeroDetailRefs refs;
  refs.screen = lb::Ref<HeroDetailUI>(ui);
  // Set by BuildSkillPanel, so it can be read only after that call. The popup reference stays
  // unset until BuildPopups runs.
  refs.skillTree = ui->skillTreeUI;
  return refs;
}

void BuildPopups(SceneObject& popupCanvas, HeroDetailRefs& refs) {
  RegisterSprites();
  PopupFrame f = UiKit::Popup(&popupCanvas, "SkillDetailPopup", {860, 900}, "SKILL");
  auto* popup = f.root->AddComponent<SkillDetailPopup>();
  popup->popup = lb::Ref<SceneObject>(f.root);
  popup->popupType = PopupType::SKILLDETAIL_POPUP;
  // The frame may come without a close button. The cast makes the object's type match the class
  // that the member function is taken from.
  if (f.close) f.close->onClick.AddListener(static_cast<PopupUIComponent*>(popup), &PopupUIComponent::TurnoffPopup);
  SceneObject* skill = UiKit::Place("Skill", f.main, {0.5f, 1}, {0, -300}, {780, 440});
  popup->skillObj = lb::Ref<SceneObject>(skill);
  SceneObject* icon = UiKit::Place("Icon", skill, {0.5f, 1}, {0, -110}, {200, 200});
  popup->_skillIcon = lb::Ref<lb::Image>(UiKit::Image(icon, ""));
  popup->_skillName = lb::Ref<lb::Text>(UiKit::Label(
      skill, "Name", "",
      {.size = UiKit::TypeSize::PanelTitle, .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest},
      {0.5f, 1}, {0, -250}, {760, 60}));
  popup->_detailSkill = lb::Ref<lb::Text>(UiKit::Label(skill, "Detail", "",
                                                       {.size = UiKit::TypeSize::Body,
                                                        .color = P::DisabledText,
                                                        .bold = false,
                                                        .outline = UiKit::Outline::None,
                                                        .minSize = UiKit::TypeSize::Smallest},
                                                       {0.5f, 1}, {0, -370}, {760, 150}));
  lb::Text* caption = nullptr;
  lb::Button* button = UiKit::Button(f.main, "Button", DefaultValue::UPGRADE_TEXT, UiKit::Look::Primary, {0.5f, 0},
                                     {0, 80}, {420, 124}, &caption);
  popup->button = lb::Ref<lb::Button>(button);
  StaticVariable::SetTarget(&StaticVariable::btnUpgradeSkill, &button->Owner());
  // The button's own face, kept so that its sprite can be exchanged along with the caption and
  // colour.
  popup->borderBtn = lb::Ref<lb::Image>(button->Owner().GetComponent<lb::Image>());
  popup->textBtn = lb::Ref<lb::Text>(caption);
  // Sprite, caption and caption colour for each state: 0 can be upgraded, 1 at the maximum, 2 not
  // ready. The entries carry no key, so their order is the contract with SkillDetailPopup.
  popup->btnContainers = {
      SkillDetailPopup::ButtonContainer{UiSprites::ButtonPrimary, DefaultValue::UPGRADE_TEXT, P::White},
      SkillDetailPopup::ButtonContainer{UiSprites::ButtonDisabled, "MAX", P::DisabledText},
      SkillDetailPopup::ButtonContainer{UiSprites::ButtonDisabled, "NOT READY", P::DisabledText}};
  // Built closed; the caller reaches the popup through the reference stored next.
  f.root->SetActive(false);
  refs.skillPopup = lb::Ref<SkillDetailPopup>(popup);
}

}  // namespace HeroDetailBuilder
