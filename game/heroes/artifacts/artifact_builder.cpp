/*
 * Builds the artifact screens out of code: it draws their sprites from vector shapes, assembles
 * scene objects for the tab page, the card, the prestige popup and the full-screen cinematic, and
 * hands the resulting objects to the controls that run them. Sprites are registered under string
 * names, and the scene objects refer to them by those names, so registration comes first on each
 * public path that creates objects. Build makes the manager, the page and the popup and returns
 * references to them; SetLinks then fills in their links as a second step. The cinematic is a
 * separate entry point with its own canvas. Parts meant for later are created up front and
 * switched off, so the controls have references to show and hide.
 */
#include "game/heroes/artifacts/artifact_builder.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/hud/currency_labels.h"
#include "game/core/balance/default_value.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/core/ui/widgets/widget_sprites.h"

namespace ArtifactBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;
using namespace ShapeKit;

constexpr float kCardHeight = 330;
constexpr float kCardWidth = 1016;
// Shared by the card's info lines and the cinematic's upgrade lines, so both have the same number
// of places.
constexpr int kLines = 5;
// Goes with the 60 degree step in BuildCinematic: six shards make one full turn. Another count
// needs another step.
constexpr int kFragments = 6;

constexpr const char* kPedestal = "artifact_pedestal";
constexpr const char* kBolt = "artifact_bolt";
constexpr const char* kGlow = "artifact_glow";
constexpr const char* kShard = "artifact_shard";
constexpr const char* kRays = "artifact_rays";
constexpr const char* kSky = "artifact_sky";
constexpr const char* kMystery = "artifact_mystery";
constexpr const char* kPlateFree = "artifact_plate_free";
constexpr const char* kPlateOk = "artifact_plate_ok";
constexpr const char* kPlateShort = "artifact_plate_short";

// The band is used directly as an index, so it must lie inside ARTIFACT_COLORS; the callers here
// pass 0 to kBands - 1.
lb::Color BandColour(int band) { return DefaultValue::ARTIFACT_COLORS[static_cast<size_t>(band)]; }

// Returns the drawing of a group in the icon's own space, centred on 0,0 with the sprite one unit
// wide. Shapes are listed back to front, so their order matters: a later one covers an earlier
// one. The caller adds the stone disc and ring beneath.
std::vector<Shape> Emblem(ArtifactOf group) {
  const Ink ink{Palette::Ink, 0.025f};
  switch (group) {
    case ArtifactOf::HERO:  // a shield crossed by a sword
      // The sword comes first so that the shield hides its middle and just the two ends stick out.
      return {Rotated(Pill({0, 0.02f}, {0.08f, 0.62f}, Palette::Steel, ink), 35),
              Poly({0, 0}, {{-0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, -0.02f}, {0, -0.26f}, {-0.2f, -0.02f}},
                   Palette::ShieldLit, ink),
              StarShape({0, 0.01f}, 0.18f, 5, 0.45f, Palette::Gold, Ink::None())};
    case ArtifactOf::ENEMY:  // a horned skull
      return {Poly({0, 0}, {{-0.2f, 0.08f}, {-0.34f, 0.3f}, {-0.12f, 0.16f}}, Palette::RelicHorn, ink),
              Poly({0, 0}, {{0.2f, 0.08f}, {0.34f, 0.3f}, {0.12f, 0.16f}}, Palette::RelicHorn, ink),
              Oval({0, 0.02f}, {0.44f, 0.42f}, Palette::RelicSkull, ink),
              Box({0, -0.18f}, {0.24f, 0.12f}, Palette::RelicSkull, 0.03f, ink),
              Disc({-0.09f, 0.03f}, {0.11f, 0.12f}, Palette::Ink), Disc({0.09f, 0.03f}, {0.11f, 0.12f}, Palette::Ink)};
    case ArtifactOf::CURRENCY:  // a gold coin set with a crystal
      // Two discs make the rim: 0.56 across under 0.46 leaves an edge 0.05 wide all round. The
      // pale polygon at the end shares the crystal's top point and stays inside it, as a
      // highlight.
      return {Disc({0, 0}, {0.56f, 0.56f}, Palette::CoinRim), Disc({0, 0}, {0.46f, 0.46f}, Palette::Gold),
              Poly({0, 0}, {{0, 0.17f}, {0.12f, 0.03f}, {0, -0.17f}, {-0.12f, 0.03f}}, Palette::Crystal,
                   {Palette::CrystalEdge, 0.02f}),
              Poly({0, 0}, {{0, 0.17f}, {0.05f, 0.03f}, {0, -0.05f}, {-0.05f, 0.03f}}, Palette::CrystalShine,
                   Ink::None())};
    case ArtifactOf::WEAPON:  // three dragon claws on a scale
      return {Oval({0, -0.14f}, {0.48f, 0.2f}, Palette::DragonIconHead, ink),
              Poly({0, 0}, {{-0.2f, -0.1f}, {-0.16f, 0.26f}, {-0.06f, -0.08f}}, Palette::Steel, ink),
              Poly({0, 0}, {{-0.05f, -0.08f}, {0, 0.32f}, {0.05f, -0.08f}}, Palette::Steel, ink),
              Poly({0, 0}, {{0.06f, -0.08f}, {0.16f, 0.26f}, {0.2f, -0.1f}}, Palette::Steel, ink)};
    // MERCHANT has no case of its own and is drawn here, as is any value without a case above, so
    // the function returns a drawing for whatever it is given.
    default:  // a merchant's bag of coins
      return {Oval({0, -0.06f}, {0.5f, 0.44f}, Palette::RelicBag, ink),
              Poly({0, 0}, {{-0.1f, 0.14f}, {0, 0.1f}, {0.1f, 0.14f}, {0.14f, 0.28f}, {-0.14f, 0.28f}},
                   Palette::RelicBag, ink),
              Box({0, 0.14f}, {0.26f, 0.06f}, Palette::RelicBagTie, 0.02f, Ink::None()),
              Disc({0, -0.08f}, {0.2f, 0.2f}, Palette::Gold), Letter({0, -0.08f}, 0.14f, "$", Palette::CoinRim,
                                                                      Ink::None())};
  }
}

// Called from Build, BuildCard and BuildCinematic, since any of them may be the first to need the
// names. Repeated calls are expected.
void RegisterSprites() {
  UiSprites::RegisterAll();
  WidgetSprites::RegisterAll();
  // One name stands for the whole set below: once the pedestal is registered, later calls stop
  // here and neither redraw nor register again. A new sprite of this screen belongs after this
  // check, and the pedestal has to stay among those registered.
  if (lb::Sprites::Has(kPedestal)) return;
  // The loop's numbers become ArtifactOf values and part of the icon names. BuildCard asks for
  // five groups by name, so those must have the values 0 to 4 for their icons to be found; a sixth
  // group needs a larger bound here.
  for (int g = 0; g < 5; ++g)
    for (int band = 0; band < ArtifactContainerControl::kBands; ++band) {
      const lb::Color c = BandColour(band);
      // The ring grows by 0.012 with each band, from 0.05 at band 0 to 0.074 at band 2, so a
      // higher band shows in its width as well as its colour.
      std::vector<Shape> shapes{Graded(Disc({}, {0.96f, 0.96f}, Palette::RelicStoneLit), Palette::RelicStone),
                                RingShape({}, {0.96f, 0.96f}, 0.05f + 0.012f * static_cast<float>(band), c,
                                          {Palette::Ink, 0.015f})};
      // The emblem goes on after the stone and ring, hence on top of them. Its shapes can be moved
      // out because the returned vector lives just as long as this loop.
      for (Shape& s : Emblem(static_cast<ArtifactOf>(g))) shapes.push_back(std::move(s));
      // One gem of the band's colour per band reached, along the foot.
      for (int k = 0; k <= band; ++k) {
        // Centres the row of gems on x = 0, 0.11 apart: band 2 gives -0.11, 0 and 0.11, band 1
        // gives -0.055 and 0.055. The division must be in floats; as integers band 1 would give 0
        // and 0.11, off centre.
        const float x = (static_cast<float>(k) - static_cast<float>(band) / 2) * 0.11f;
        shapes.push_back(Poly({x, -0.38f}, {{0, 0.05f}, {0.04f, 0}, {0, -0.05f}, {-0.04f, 0}}, c,
                              {Palette::Ink, 0.01f}));
      }
      lb::Sprites::Register(Sprite(IconName(static_cast<ArtifactOf>(g), band), {1, 1}, std::move(shapes)));
    }
  // The same stone as the real icons with a neutral ring, so it can stand in for an icon of any
  // group. It is the add button's picture and the one the cinematic starts with.
  lb::Sprites::Register(Sprite(kMystery, {1, 1},
      {Graded(Disc({}, {0.96f, 0.96f}, Palette::RelicStoneLit), Palette::RelicStone),
       RingShape({}, {0.96f, 0.96f}, 0.05f, Palette::PanelBorder, {Palette::Ink, 0.015f}),
       Letter({0, 0}, 0.5f, "?", Palette::PaleGold, {Palette::Ink, 0.03f})}));
  // Twice as wide as high, like the 560 by 280 Stand it is shown in; another shape on either side
  // would stretch it.
  lb::Sprites::Register(Sprite(kPedestal, {1, 0.5f},
      {Graded(Box({0, -0.06f}, {0.7f, 0.26f}, Palette::PedestalSide, 0.02f, {Palette::Ink, 0.02f}),
              Palette::PedestalShade),
       Box({0, -0.2f}, {0.92f, 0.08f}, Palette::PedestalShade, 0.03f, {Palette::Ink, 0.02f}),
       Oval({0, 0.08f}, {0.86f, 0.2f}, Palette::PedestalTop, {Palette::Ink, 0.02f}),
       Oval({0, 0.09f}, {0.56f, 0.1f}, Palette::PedestalSide, Ink::None())}));
  // Half as wide as high, matching the 260 by 520 Bolt object. The smaller bright polygon is
  // listed second so that it lies inside the halo-edged one.
  lb::Sprites::Register(Sprite(kBolt, {0.5f, 1},
      {Poly({0, 0}, {{0.06f, 0.5f}, {-0.16f, 0.02f}, {0.0f, 0.02f}, {-0.08f, -0.5f}, {0.18f, 0.08f}, {0.02f, 0.08f}},
            Palette::Lightning, {Palette::LightningHalo, 0.03f}),
       Poly({0, 0}, {{0.04f, 0.36f}, {-0.08f, 0.06f}, {0.02f, 0.06f}, {-0.03f, -0.3f}, {0.08f, 0.1f},
                     {-0.01f, 0.1f}}, Palette::LightningCore, Ink::None())}));
  // Three white discs laid over one another give a stepped fall-off: with ordinary blending the
  // middle reaches 1 - 0.88 * 0.8 * 0.7, about 0.51, the next ring about 0.30 and the rim 0.12. It
  // is white so that each use can give it its own tint.
  lb::Sprites::Register(Sprite(kGlow, {1, 1},
      {Disc({}, {1, 1}, Palette::White.WithAlpha(0.12f)), Disc({}, {0.8f, 0.8f}, Palette::White.WithAlpha(0.2f)),
       Disc({}, {0.6f, 0.6f}, Palette::White.WithAlpha(0.3f))}));
  // White for the same reason: the sparks tint it, while the fragments show it as it is.
  lb::Sprites::Register(Sprite(kShard, {1, 1},
      {Poly({0, 0}, {{-0.4f, -0.3f}, {0.1f, 0.45f}, {0.42f, -0.1f}, {0.05f, -0.42f}}, Palette::White,
            {Palette::Ink, 0.04f})}));
  lb::Sprites::Register(Sprite(kRays, {1, 1}, {StarShape({}, 1, 12, 0.22f, Palette::White.WithAlpha(0.35f),
                                                         Ink::None())}));
  lb::Sprites::Register(Sprite(kSky, {1, 1},
      {Graded(Box({}, {1, 1}, Palette::CinematicSkyTop, 0, Ink::None()), Palette::CinematicSkyBottom)}));
  // The slice border equals the corner radius, 0.18, so the round corners lie wholly in the
  // unstretched part when a plate is drawn at another size.
  lb::Sprites::Register(Sliced(kPlateFree, {1, 0.4f}, 0.18f, {RoundRect({}, {1, 0.4f}, Palette::Primary, 0.18f)}));
  lb::Sprites::Register(Sliced(kPlateOk, {1, 0.4f}, 0.18f, {RoundRect({}, {1, 0.4f}, Palette::TextOutline, 0.18f)}));
  lb::Sprites::Register(Sliced(kPlateShort, {1, 0.4f}, 0.18f, {RoundRect({}, {1, 0.4f}, Palette::Disabled, 0.18f)}));
}

// For the card's info lines, which sit in rows of fixed height: text stays on one line and may
// shrink to Smallest, since a wrapped line would run into the row below.
UiKit::TextStyle LineStyle() {
  return {.size = UiKit::TypeSize::Small, .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None,
          .wrap = false, .minSize = UiKit::TypeSize::Smallest};
}

// ---- One card ---------------------------------------------------------------------

SceneObject* BuildCard(SceneObject* parent) {
  // A card may be made from the template without Build having run, so the names it uses are made
  // sure of here. Normally this ends at the early return.
  RegisterSprites();
  SceneObject* card = lb::CreateUiObject("ArtifactCard", parent);
  lb::RectOf(*card).SetSizeDelta({kCardWidth, kCardHeight});
  UiKit::Row(card);
  auto* layout = card->AddComponent<lb::LayoutElement>();
  layout->preferredHeight = kCardHeight;
  // The minimum equals the preferred height so that a layout short of room does not squeeze the
  // card; the children are placed for exactly this height.
  layout->minHeight = kCardHeight;
  auto* control = card->AddComponent<ArtifactContainerControl>();

  // Shadow, glow and icon share one centre and are stacked by creation order. The 200 wide icon
  // leaves 30 of the 260 wide glow showing on each side.
  SceneObject* shadow = UiKit::Place("Shadow", card, {0, 0.5f}, {150, 20}, {236, 236});
  lb::Image* shadowImg = UiKit::Image(shadow, UiSprites::Panel, {.color = Palette::White.WithAlpha(0.35f), .sliced = true});
  SceneObject* glow = UiKit::Place("Glow", card, {0, 0.5f}, {150, 20}, {260, 260});
  lb::Image* glowImg = UiKit::Image(glow, kGlow);
  SceneObject* iconObj = UiKit::Place("Icon", card, {0, 0.5f}, {150, 20}, {200, 200});
  lb::RawImage* icon = UiKit::Picture(iconObj, IconName(ArtifactOf::HERO, 0));
  lb::Text* level = UiKit::Label(card, "Level", "LV.1", {.size = UiKit::TypeSize::Body, .color = Palette::Gold,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {150, 40}, {220, 48});

  for (int j = 0; j < kLines; ++j) {
    // The x is a left edge of 300 plus half the width of 440, so lines run from 300 to 740,
    // between the glow, which ends at 280, and the button, which starts at 748. Rows are 54 apart:
    // the centres go from -44 to -260 for the fifth, whose lower edge at -285 is still within the
    // card's 330.
    lb::Text* info = UiKit::Label(card, "Info" + std::to_string(j), "", LineStyle(), {0, 1},
        {300 + 220, -44 - 54.0f * static_cast<float>(j)}, {440, 50});
    info->richText = true;
    info->Owner().SetActive(false);
    // Added top to bottom, so an index in infos is also the row on the card. The rows start hidden
    // and empty.
    control->infos.emplace_back(info);
  }

  ButtonControl* button = WidgetBuilders::BuildPriceButton(card, "ButtonUpgrade", {240, 140}, true);
  lb::RectOf(button->Owner()).Place({1, 0.5f}, {-148, 0}, {240, 140});
  // The press goes to the control on this same card. If the price button holds no Button, the card
  // is still built, but without a listener.
  if (lb::Button* b = button->button.TryGet()) b->onClick.AddListener(control, &ArtifactContainerControl::UpgradeArtifact);

  // A card is built before its group is known, so it carries the icon names of all five groups for
  // every band, along with the band's colour. The names come from IconName, as in RegisterSprites,
  // which keeps the two in step.
  for (int band = 0; band < ArtifactContainerControl::kBands; ++band) {
    ArtifactIconFrame& f = control->artifactTextureIcons[static_cast<size_t>(band)];
    f.heroIcon = IconName(ArtifactOf::HERO, band);
    f.enemyIcon = IconName(ArtifactOf::ENEMY, band);
    f.currencyIcon = IconName(ArtifactOf::CURRENCY, band);
    f.weaponIcon = IconName(ArtifactOf::WEAPON, band);
    f.merchantIcon = IconName(ArtifactOf::MERCHANT, band);
    control->colors[static_cast<size_t>(band)] = BandColour(band);
  }
  control->icon = lb::Ref<lb::RawImage>(icon);
  control->level = lb::Ref<lb::Text>(level);
  control->effectImg = lb::Ref<lb::Image>(glowImg);
  control->shadowImg = lb::Ref<lb::Image>(shadowImg);
  control->btnUpgrade = lb::Ref<ButtonControl>(button);
  return card;
}

// ---- The tab's page -------------------------------------------------------------------

void BuildHeader(SceneObject* root, ArtifactUITabControl* tab) {
  SceneObject* header = UiKit::Place("Header", root, {0.5f, 1}, {0, -86}, {kCardWidth, 140});
  lb::Button* prestige = UiKit::Button(header, "ButtonPrestige", UiKit::Look::Secondary, {0, 0.5f}, {230, 0},
                                       {440, 124});
  prestige->onClick.AddListener(tab, &ArtifactUITabControl::OpenPrestige);
  lb::Text* caption = UiKit::Label(&prestige->Owner(), "Text", "PRESTIGE", {.size = UiKit::TypeSize::ButtonCaption,
      .outline = UiKit::Outline::Soft, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {400, 100});
  // The lock plate is a child of the button, has its full size and is made after the caption, so
  // it covers it. The 200 in its text is written out again in the popup's TextLock; the two have
  // to change together.
  SceneObject* lock = UiKit::Place("Lock", &prestige->Owner(), {0.5f, 0.5f}, {0, 0}, {440, 124});
  UiKit::Image(lock, UiSprites::ButtonDisabled, {.sliced = true});
  UiKit::Label(lock, "Text", "PRESTIGE\nfrom stage 200", {.size = UiKit::TypeSize::Small, .color = Palette::DisabledText,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {400, 110});
  // The header starts in its locked look: plate on, caption off. The tab receives references to
  // both.
  caption->Owner().SetActive(false);

  // The crystals the cards and the add button are priced in.
  SceneObject* wallet = UiKit::Place("Crystals", header, {1, 0.5f}, {-230, 0}, {420, 100});
  UiKit::Image(wallet, UiSprites::Panel, {.color = Palette::TextOutline.WithAlpha(0.6f), .sliced = true});
  SceneObject* crystalIcon = UiKit::Place("Icon", wallet, {0, 0.5f}, {56, 0}, {68, 68});
  UiKit::Picture(crystalIcon, UiSprites::IconCrystal);
  lb::Text* crystals = UiKit::Label(wallet, "Text", "0", {.size = UiKit::TypeSize::TopBar, .color = Palette::Crystal,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {36, 0}, {300, 80});
  crystals->richText = true;
  wallet->AddComponent<CrystalLabel>()->text = lb::Ref<lb::Text>(crystals);

  tab->prestigeBtn = lb::Ref<lb::Button>(prestige);
  tab->gobLockPrestigeBtn = lb::Ref<SceneObject>(lock);
  tab->gobTextPrestige = lb::Ref<SceneObject>(&caption->Owner());
}

void BuildAddButton(SceneObject* content, ArtifactUITabControl* tab) {
  // The button is a row of the scroll content with a layout height of its own, so it scrolls with
  // the rest of the list.
  SceneObject* add = lb::CreateUiObject("ButtonAddArtifact", content);
  lb::RectOf(*add).SetSizeDelta({kCardWidth, 200});
  auto* layout = add->AddComponent<lb::LayoutElement>();
  layout->preferredHeight = 200;
  layout->minHeight = 200;
  // The face takes the raycast, which makes the whole 1016 by 200 row the press area and not just
  // the captions.
  lb::Image* face = UiKit::Image(add, UiSprites::ButtonPrimary, {.sliced = true, .raycast = true});
  auto* button = add->AddComponent<lb::Button>();
  button->targetGraphic = lb::Ref<lb::Graphic>(face);
  button->onClick.AddListener(tab, &ArtifactUITabControl::UnlockNewArtifact);
  SceneObject* mystery = UiKit::Place("Icon", add, {0, 0.5f}, {110, 0}, {150, 150});
  UiKit::Picture(mystery, kMystery);
  // The row starts in its free state, with this caption on and the other caption and the price
  // plate off. The box of this one reaches 340 right of the centre, while the plate begins at 208,
  // so the two are not meant to be on together.
  lb::Text* first = UiKit::Label(add, "TextFirst", "FREE ARTIFACT", {.size = UiKit::TypeSize::ButtonCaption,
      .outline = UiKit::Outline::Soft, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {40, 0}, {600, 90});
  lb::Text* unlock = UiKit::Label(add, "TextUnlock", "NEW ARTIFACT", {.size = UiKit::TypeSize::ButtonCaption,
      .outline = UiKit::Outline::Soft, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {-20, 0}, {480, 90});
  unlock->Owner().SetActive(false);
  SceneObject* plate = UiKit::Place("Price", add, {1, 0.5f}, {-170, 0}, {260, 100});
  lb::Image* plateImg = UiKit::Image(plate, kPlateOk, {.sliced = true});
  lb::Text* price = UiKit::Label(plate, "TextPrice", "", {.size = UiKit::TypeSize::Body,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {240, 84});
  price->richText = true;
  plate->SetActive(false);

  tab->addArtifactBtn = lb::Ref<SceneObject>(add);
  tab->firstText = lb::Ref<SceneObject>(&first->Owner());
  tab->unlockText = lb::Ref<SceneObject>(&unlock->Owner());
  tab->artifactTextBtn = lb::Ref<lb::Image>(plateImg);
  tab->crystalAddText = lb::Ref<lb::Text>(price);
  // The position in this list is all that tells the looks apart: free, affordable, short of
  // crystals. Keep the order when changing it.
  tab->btnSprites = {kPlateFree, kPlateOk, kPlateShort};
}

ArtifactUITabControl* BuildPage(SceneObject& parent) {
  SceneObject* root = lb::CreateUiObject("ArtifactTab", &parent);
  lb::RectOf(*root).Stretch();
  auto* tab = root->AddComponent<ArtifactUITabControl>();
  // The page creates no cards itself; it hands the tab the shared template to make them from.
  tab->artifactTemplate = CardTemplate();
  BuildHeader(root, tab);

  // The header's lower edge is 86 + 70 = 156 below the top of the page, so 172 starts the list 16
  // beneath it.
  SceneObject* content = UiKit::ScrollList(root, 16, 16, 16, 172).content;
  // The add button goes into this same object, so code walking the children of contents must not
  // take every one for a card.
  tab->contents = lb::Ref<SceneObject>(content);
  BuildAddButton(content, tab);

  // The stage comes from the balance constant, so this text follows a change there. Made after the
  // list, it lies over it when switched on.
  lb::Text* warn = UiKit::Label(root, "WarnText", "Artifacts open at stage " + std::to_string(DefaultValue::STAGE_ARTIFACT),
      {.size = UiKit::TypeSize::Body, .color = Palette::DisabledText, .outline = UiKit::Outline::None},
      {0.5f, 0.5f}, {0, 0}, {900, 80});
  warn->Owner().SetActive(false);
  tab->warnText = lb::Ref<SceneObject>(&warn->Owner());
  return tab;
}

// ---- The prestige popup -------------------------------------------------------------

PrestigePopup* BuildPrestige(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "PrestigePopup", {900, 1080}, "PRESTIGE");
  auto* popup = f.root->AddComponent<PrestigePopup>();
  popup->popupType = PopupType::PRESTIGE_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  // The close button is optional. The cast gives AddListener an object pointer of the class that
  // the member pointer names.
  if (f.close) f.close->onClick.AddListener(static_cast<PopupUIComponent*>(popup), &PopupUIComponent::TurnoffPopup);
  SceneObject* m = f.main;
  UiKit::Label(m, "TextInfo", "Start again from an earlier stage for crystals.\nArtifacts and hero stars stay.",
      {.size = UiKit::TypeSize::Small, .bold = false, .outline = UiKit::Outline::None}, {0.5f, 1},
      {0, -UiKit::kPopupTitleHeight - 70}, {800, 110});
  // Makes one row and returns its value text for the popup to fill. The value is a child of the
  // main panel and not of the row, placed at the same y and made later so that it lies on the
  // row's plate; moving a row means moving both. Its right edge, 190 + 200 = 390, stays 20 inside
  // the plate's 410.
  auto statRow = [&](const char* name, const char* label, float y, lb::Color colour) {
    SceneObject* row = UiKit::Place(std::string(name) + "Row", m, {0.5f, 1}, {0, y}, {820, 110});
    UiKit::Row(row);
    UiKit::Label(row, "Label", label, {.size = UiKit::TypeSize::Body, .bold = false, .align = TextAnchor::MiddleLeft,
        .outline = UiKit::Outline::None}, {0, 0.5f}, {230, 0}, {400, 80});
    lb::Text* value = UiKit::Label(m, name, "", {.size = UiKit::TypeSize::Body, .color = colour,
        .align = TextAnchor::MiddleRight, .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest},
        {0.5f, 1}, {190, y}, {400, 80});
    value->richText = true;
    return value;
  };
  // The info text ends 125 below the title and the first row, 110 high, begins at 135. Steps of
  // 126 then leave 16 between rows.
  const float top = -UiKit::kPopupTitleHeight - 190;
  popup->timeplayed = lb::Ref<lb::Text>(statRow("TextTime", "Time played", top, Palette::Text));
  popup->stageReached = lb::Ref<lb::Text>(statRow("TextStage", "Highest stage", top - 126, Palette::Gold));
  popup->stageReward = lb::Ref<lb::Text>(statRow("TextReward", "Crystals now", top - 252, Palette::Crystal));
  lb::Text* lock = UiKit::Label(m, "TextLock", "Reach stage 200 to prestige", {.size = UiKit::TypeSize::Body,
      .color = Palette::Warning, .outline = UiKit::Outline::None}, {0.5f, 0}, {0, 250}, {800, 60});
  lb::Button* prestige = UiKit::Button(m, "ButtonPrestige", "PRESTIGE", UiKit::Look::Primary, {0.5f, 0},
                                       {-205, 110}, {380, 140});
  // The two buttons mirror each other at 205 from the centre; at 380 wide they leave a gap of 30.
  // This one gets a separate label because its two lines need the Small size.
  lb::Button* video = UiKit::Button(m, "ButtonVideo", "", UiKit::Look::Secondary, {0.5f, 0}, {205, 110}, {380, 140});
  UiKit::Label(&video->Owner(), "Text", "WATCH VIDEO\nx2 CRYSTALS", {.size = UiKit::TypeSize::Small,
      .outline = UiKit::Outline::Soft, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {350, 120});
  prestige->onClick.AddListener(popup, &PrestigePopup::Prestige);
  video->onClick.AddListener(popup, &PrestigePopup::PrestigeWithVideo);
  popup->lockText = lb::Ref<SceneObject>(&lock->Owner());
  popup->prestigeBtn = lb::Ref<SceneObject>(&prestige->Owner());
  // Apart from the popup's own reference, the button is also set as a target in StaticVariable,
  // where code that does not know the popup can find it. Whatever rebuilds this button has to set
  // the target again.
  StaticVariable::SetTarget(&StaticVariable::prestigeAccept, &prestige->Owner());
  popup->videoBtn = lb::Ref<SceneObject>(&video->Owner());
  return popup;
}

}  // namespace

// Group value 0 and band 2 give "artifact_icon_0_2". Registration and lookup both use this
// function, so the format can be changed here alone. It does not check that such a sprite exists.
std::string IconName(ArtifactOf group, int band) {
  return "artifact_icon_" + std::to_string(static_cast<int>(group)) + "_" + std::to_string(band);
}

// The template is created on the first call and kept for the rest of the program, so every caller
// shares one and the returned reference stays valid.
const lb::TemplatePtr& CardTemplate() {
  static const lb::TemplatePtr card = std::make_shared<lb::Template>("ArtifactCard", &BuildCard);
  return card;
}

ArtifactRefs Build(SceneObject& managers, SceneObject& tabContent, SceneObject& popupCanvas) {
  // Before anything else, because the page and popup are built from sprite names.
  RegisterSprites();
  ArtifactRefs refs;
  auto* manager = managers.AddComponent<ArtifactManager>();
  refs.manager = lb::Ref<ArtifactManager>(manager);
  refs.tab = lb::Ref<ArtifactUITabControl>(BuildPage(tabContent));
  // The manager exists before the page, but can be given its tab only now that the page is built.
  manager->artifactUITab = refs.tab;
  refs.prestige = lb::Ref<PrestigePopup>(BuildPrestige(popupCanvas));
  return refs;
}

// Call it after Build with the references that returned. Both controls get the same links; one
// that no longer exists, or was never set, is passed over without an error.
void SetLinks(const ArtifactRefs& refs, const ArtifactLinks& links) {
  if (ArtifactUITabControl* t = refs.tab.TryGet()) t->links = links;
  if (PrestigePopup* p = refs.prestige.TryGet()) p->links = links;
}

// ---- The cinematic ---------------------------------------------------------------------

ArtifactEffectCanvasControl* BuildCinematic(SceneObject& artifactCanvas) {
  // Registers for itself, so the cinematic can be built before Build or without it.
  RegisterSprites();
  SceneObject* root = lb::CreateUiObject("ArtifactCinematic", &artifactCanvas);
  lb::RectOf(*root).Stretch();
  // The sky fills the whole canvas and takes raycasts, so touches do not reach what lies beneath
  // while the cinematic is up.
  UiKit::Image(root, kSky, {.raycast = true});
  auto* canvas = root->AddComponent<ArtifactEffectCanvasControl>();

  // The pedestal's two places: high for the show, lower for the lines.
  SceneObject* startPos = UiKit::Place("PedestalStart", root, {0.5f, 0.5f}, {0, 160}, {10, 10});
  SceneObject* endPos = UiKit::Place("PedestalEnd", root, {0.5f, 0.5f}, {0, 330}, {10, 10});
  SceneObject* pedestalObj = UiKit::Place("Pedestal", root, {0.5f, 0.5f}, {0, 160}, {640, 900});
  auto* pedestal = pedestalObj->AddComponent<PedestalArtifactControl>();
  // The two markers have no image and serve just as positions. Index 0, at 160, is where the
  // pedestal is also placed to begin with; index 1, at 330, is 170 further up.
  pedestal->pedestalPos[0] = lb::Ref<lb::RectTransform>(&lb::RectOf(*startPos));
  pedestal->pedestalPos[1] = lb::Ref<lb::RectTransform>(&lb::RectOf(*endPos));
  pedestal->rect = lb::Ref<lb::RectTransform>(&lb::RectOf(*pedestalObj));
  SceneObject* stand = UiKit::Place("Stand", pedestalObj, {0.5f, 0}, {0, 160}, {560, 280});
  UiKit::Picture(stand, kPedestal);

  // Two nested boxes, so that a shake on the outer and a movement on the inner add up and do not
  // overwrite each other. The stand is outside both and keeps still. Inside Bob, creation order is
  // drawing order: rays and lights behind the artifact, merge light, sparks and fragments in
  // front.
  SceneObject* shakeBox = UiKit::Place("Shake", pedestalObj, {0.5f, 0.5f}, {0, 40}, {520, 520});
  SceneObject* bob = UiKit::Place("Bob", shakeBox, {0.5f, 0.5f}, {0, 0}, {520, 520});
  SceneObject* rays = UiKit::Place("LightRays", bob, {0.5f, 0.5f}, {0, 0}, {620, 620});
  UiKit::Image(rays, kRays);
  rays->SetActive(false);
  SceneObject* light = UiKit::Place("Light", bob, {0.5f, 0.5f}, {0, 0}, {560, 560});
  UiKit::Image(light, kGlow, {.color = Palette::LightningHalo});
  light->SetActive(false);
  SceneObject* glow = UiKit::Place("Glow", bob, {0.5f, 0.5f}, {0, 0}, {480, 480});
  lb::Image* glowImg = UiKit::Image(glow, kGlow);
  SceneObject* container = UiKit::Place("Artifact", bob, {0.5f, 0.5f}, {0, 0}, {360, 360});
  SceneObject* iconObj = UiKit::Place("Icon", container, {0.5f, 0.5f}, {0, 0}, {360, 360});
  lb::RawImage* icon = UiKit::Picture(iconObj, kMystery);
  SceneObject* merge = UiKit::Place("MergeLight", bob, {0.5f, 0.5f}, {0, 0}, {440, 440});
  UiKit::Image(merge, kGlow, {.color = Palette::PaleGold});
  merge->SetActive(false);
  SceneObject* sparks = UiKit::Place("Sparks", bob, {0.5f, 0.5f}, {0, 0}, {520, 520});
  for (int k = 0; k < 8; ++k) {
    // Eight sparks at 45 degree steps on a circle of radius 220, with degrees turned into radians
    // for the cosine and sine. Spark 1, for example, lands at about 155.6, 155.6.
    const float a = static_cast<float>(k) * 45.0f * 3.14159265f / 180.0f;
    SceneObject* s = UiKit::Place("Spark" + std::to_string(k), sparks, {0.5f, 0.5f},
                                  {std::cos(a) * 220, std::sin(a) * 220}, {44, 44});
    UiKit::Image(s, kShard, {.color = Palette::Lightning});
  }
  sparks->SetActive(false);

  // The strike: a bolt from above and its two points of light.
  SceneObject* strike = UiKit::Place("LightningShock", pedestalObj, {0.5f, 0.5f}, {0, 380}, {600, 800});
  // The bolt's foot is at 380 - 260 = 120, which is 80 above the artifact's centre at 40, so it
  // strikes into the upper half of the icon.
  SceneObject* bolt = UiKit::Place("Bolt", strike, {0.5f, 0.5f}, {0, 0}, {260, 520});
  UiKit::Image(bolt, kBolt);
  SceneObject* pointEff = UiKit::Place("PointEff", pedestalObj, {0.5f, 0.5f}, {0, 40}, {600, 600});
  // Unlike the strike, the two points of light remain active and begin in HIDE_COLOR, so a change
  // of colour is enough to show them. They share the artifact's centre but lie outside the Shake
  // box and do not move with it.
  lb::Image* pointEffImg = UiKit::Image(pointEff, kGlow, {.color = DefaultValue::HIDE_COLOR});
  SceneObject* pointOn = UiKit::Place("PointOn", pedestalObj, {0.5f, 0.5f}, {0, 40}, {320, 320});
  lb::Image* pointOnImg = UiKit::Image(pointOn, kGlow, {.color = DefaultValue::HIDE_COLOR});
  strike->SetActive(false);

  SceneObject* fragObj = UiKit::Place("Fragments", bob, {0.5f, 0.5f}, {0, 0}, {360, 360});
  auto* fragments = fragObj->AddComponent<FragmentArtifactControl>();
  SceneObject* wave = UiKit::Place("ShockWave", fragObj, {0.5f, 0.5f}, {0, 0}, {520, 520});
  UiKit::Image(wave, kGlow);
  wave->SetActive(false);
  fragments->shockwareGO = lb::Ref<SceneObject>(wave);
  for (int i = 0; i < kFragments; ++i) {
    SceneObject* frag = UiKit::Place("Fragment" + std::to_string(i), fragObj, {0.5f, 0.5f}, {0, 0}, {120, 120});
    // A child of the shard, so the light follows its movement and rotation.
    SceneObject* lightPs = UiKit::Place("Light", frag, {0.5f, 0.5f}, {0, 0}, {180, 180});
    lb::Image* lightImg = UiKit::Image(lightPs, kGlow);
    lb::Image* shard = UiKit::Image(frag, kShard);
    frag->SetLocalRotation(static_cast<float>(i) * 60.0f);
    // The three lists run in parallel: index i is the same fragment's rect, shard image and light
    // in each. Add to all of them or to none.
    fragments->frags.emplace_back(&lb::RectOf(*frag));
    fragments->raws.emplace_back(shard);
    fragments->lightPS.emplace_back(lightImg);
  }
  // Switches off the whole group. The shock wave is also off by itself, so turning the group on
  // shows the shards without the wave.
  fragObj->SetActive(false);

  // Added last, when every object it refers to exists. Canvas, pedestal and shock form a ring: the
  // canvas knows the pedestal, the pedestal the shock, and the shock knows both, so none of the
  // links can be left to a constructor.
  auto* shock = iconObj->AddComponent<LightningShockControl>();
  shock->pedestal = lb::Ref<PedestalArtifactControl>(pedestal);
  shock->canvasControl = lb::Ref<ArtifactEffectCanvasControl>(canvas);
  shock->iconOrigin = kMystery;
  shock->artifactIcon = lb::Ref<lb::RectTransform>(&lb::RectOf(*iconObj));
  shock->icon = lb::Ref<lb::RawImage>(icon);
  shock->lightAround = lb::Ref<lb::Image>(glowImg);
  shock->lightArtifactObj = lb::Ref<SceneObject>(light);
  // This is the Bob box and not the Artifact container inside it: moving it carries the rays,
  // lights, sparks and fragments along with the icon.
  shock->artifactRect = lb::Ref<lb::RectTransform>(&lb::RectOf(*bob));
  shock->artifactFragmentPS = lb::Ref<SceneObject>(sparks);
  shock->artifactContainer = lb::Ref<SceneObject>(container);
  shock->_pointEff = lb::Ref<lb::Image>(pointEffImg);
  shock->_pointOn = lb::Ref<lb::Image>(pointOnImg);
  shock->_pointLightColor = Palette::LightningHalo;
  shock->_pointLightOnColor = Palette::Lightning;
  shock->_shakeContainer = lb::Ref<lb::RectTransform>(&lb::RectOf(*shakeBox));
  shock->_lightningShockFX = lb::Ref<SceneObject>(strike);
  shock->_lightRayFX = lb::Ref<SceneObject>(rays);
  shock->_fragments = lb::Ref<FragmentArtifactControl>(fragments);
  shock->_mergeLightFX = lb::Ref<SceneObject>(merge);
  pedestal->_lightningShock = lb::Ref<LightningShockControl>(shock);
  canvas->pedestal = lb::Ref<PedestalArtifactControl>(pedestal);

  // The texts and the done button below the pedestal.
  lb::Text* happy = UiKit::Label(root, "HappyText", "NEW POWER!", {.size = UiKit::TypeSize::PopupTitle,
      .color = Palette::HappyText}, {0.5f, 0.5f}, {0, -200}, {900, 90});
  happy->Owner().SetActive(false);
  lb::Text* newLine = UiKit::Label(root, "NewArtifactText", "", {.size = UiKit::TypeSize::Body}, {0.5f, 0.5f},
                                   {0, -300}, {900, 70});
  newLine->richText = true;
  canvas->_newArtifactText = lb::Ref<lb::Text>(newLine);
  // Under the caption: its top edge 60 below the caption's centre.
  SceneObject* lines = UiKit::Place("UpgradeTexts", root, {0.5f, 0.5f}, {0, -410}, {900, 300});
  for (int j = 0; j < kLines; ++j) {
    // Rows of 46 at steps of 48 leave 2 between them. The fifth has its centre at -30 - 192 = -222
    // and ends at -245, within the box's 300.
    lb::Text* t = UiKit::Label(lines, "Line" + std::to_string(j), "", {.size = UiKit::TypeSize::Small},
                               {0.5f, 1}, {0, -30 - 48.0f * static_cast<float>(j)}, {900, 46});
    t->richText = true;
    t->Owner().SetActive(false);
    canvas->_upgradeArtifactTexts.emplace_back(t);
  }
  // The holder sets the origin for the button: its rect, handed to the canvas as doneRectBtn, has
  // a position relative to here, and -250 means 670 below the centre of the screen.
  SceneObject* doneHolder = UiKit::Place("DoneHolder", root, {0.5f, 0.5f}, {0, -420}, {10, 10});
  lb::Button* done = UiKit::Button(doneHolder, "ButtonDone", "DONE", UiKit::Look::Primary, {0.5f, 0.5f}, {0, -250},
                                   {360, 130});
  done->onClick.AddListener(canvas, &ArtifactEffectCanvasControl::BackGamePlay);
  // The button, the headline and the upgrade lines start switched off, while the caption is on but
  // empty. Until the button is activated, nothing built here calls BackGamePlay.
  done->Owner().SetActive(false);
  canvas->_doneBtn = lb::Ref<lb::Button>(done);
  canvas->doneRectBtn = lb::Ref<lb::RectTransform>(&lb::RectOf(done->Owner()));
  canvas->_happyText = lb::Ref<SceneObject>(&happy->Owner());
  return canvas;
}

}  // namespace ArtifactBuilder
