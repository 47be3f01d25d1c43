/*
 * Assembles the whole object tree of the chest popup in code and hands its parts to
 * OpenChestPopupNew as references, so that the popup's logic never searches by name. Build makes
 * the root and the component first, then each helper adds one branch under the root and fills in
 * the popup fields that belong to it. The order of the helpers is the sibling order, and so the
 * order in which the layers cover one another. Nearly everything that moves or appears later is
 * left inactive or at alpha 0, and the popup switches it on during an opening.
 */
#include "game/store/chest/open_chest_builder.h"

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/widgets/ui_skeleton_graphic.h"
#include "game/store/chest/chest_art.h"
#include "game/store/chest/chest_star_group.h"

namespace OpenChestBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;
namespace C = Palette::Chest;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr float kItemsTop = 300;      // from the top of the screen
constexpr float kItemsBottom = 1240;  // above the open chest
// Two cards side by side and the gap between them; the 16 equals kColumnGap in the popup's layout,
// and the two must change together.
constexpr float kItemsWidth = 2 * CardChestDetail::kSize.x + 16;
constexpr const char* kPlay = "\u25B6 ";
constexpr const char* kTapToClose = "Tap to close";
constexpr const char* kTapToTake = "Tap to take";
// The position in this list is the chest index used for the art and for the popup's arrays: 0
// common, 1 rare, 2 epic.
constexpr std::array<const char*, 3> kChestNames{"ChestCommon", "ChestRare", "ChestEpic"};

// A card: the row it sits on, and its content (faded in once it has grown):
// the frame and icon on the left, the name over the description.
SceneObject* BuildCard(SceneObject* parent) {
  const Vec2 size = CardChestDetail::kSize;
  // The card starts as a strip 8 high, set half a full card below the top. The popup's layout
  // works with kSize and not with this height, so cards can be placed before they have grown.
  SceneObject* card = UiKit::Place("Item", parent, kTop, {0, -size.y / 2}, {size.x, 8});
  UiKit::Row(card);
  auto* detail = card->AddComponent<CardChestDetail>();
  detail->ttureBackground = {ChestArt::kFrameItem, ChestArt::kFrameHero};
  SceneObject* content = lb::CreateUiObject("Content", card);
  lb::RectOf(*content).Stretch();
  auto* group = content->AddComponent<lb::CanvasGroup>();
  group->alpha = 0;
  const float box = 96;
  SceneObject* frame = UiKit::Place("Frame", content, {0, 0.5f}, {12 + box / 2, 0}, {box, box});
  lb::Image* bg = UiKit::Image(frame, ChestArt::kFrameItem);
  lb::RawImage* icon = UiKit::Picture(UiKit::Place("Icon", content, {0, 0.5f}, {12 + box / 2, 0}, {84, 84}), "");
  // The text starts after the left margin, the frame and a gap, 12 + 96 + 16 = 124, and leaves 16
  // free on the right. Labels are placed by their centre, hence textX + textW / 2 below.
  const float textX = 12 + box + 16;
  const float textW = size.x - textX - 16;
  lb::Text* name = UiKit::Label(content, "TextName", "", {.size = UiKit::TypeSize::Body,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None, .wrap = false,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0.5f}, {textX + textW / 2, 22}, {textW, 46});
  lb::Text* des = UiKit::Label(content, "TextDescription", "", {.size = UiKit::TypeSize::Small, .bold = false,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None, .wrap = false,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0.5f}, {textX + textW / 2, -24}, {textW, 40});
  detail->cgroupContent = lb::Ref<lb::CanvasGroup>(group);
  detail->bgItem = lb::Ref<lb::Image>(bg);
  detail->icon = lb::Ref<lb::RawImage>(icon);
  detail->tmeshName = lb::Ref<lb::Text>(name);
  detail->tmeshDescription = lb::Ref<lb::Text>(des);
  return card;
}

UiParticleSystem* BuildSparkles(SceneObject* holder) {
  SceneObject* o = UiKit::Place("Sparkles", holder, kCentre, {0, 40}, {10, 10});
  auto* ps = o->AddComponent<UiParticleSystem>();
  // The graphic looks the emitter up on its own object, so the two must stay together.
  o->AddComponent<UiParticleGraphic>();
  ps->sprite = lb::Sprites::Find(ChestArt::kSparkle);
  // Nothing sparkles until the popup calls Play for the chest being opened; after that it loops
  // until OnHide stops it.
  ps->playOnShow = false;
  ps->loop = true;
  ps->duration = 1;
  // With lifetimes of 0.6 to 1.1 seconds this keeps roughly 8 to 15 sparkles alive at a time.
  ps->rateOverTime = 14;
  ps->startLifetime = {0.6f, 1.1f};
  ps->startSpeed = {120, 260};
  ps->startSize = {18, 40};
  ps->shape = lb::EmitShape::Cone;
  ps->coneAngle = 55;
  ps->radius = 60;
  ps->startRotation = {0, 90};
  ps->startColor = C::Rays;
  // A sparkle starts at 0.3 of its size, is full at 0.3 of its life and shrinks to nothing, while
  // the colour curve fades it out over the whole life.
  ps->sizeOverLifetime = {{0, 0.3f}, {0.3f, 1}, {1, 0}};
  ps->colorOverLifetime = {{0, lb::Color::White()}, {1, lb::Color::White().WithAlpha(0)}};
  return ps;
}

void BuildChests(SceneObject* root, OpenChestPopupNew& p) {
  SceneObject* chests = lb::CreateUiObject("Chests", root);
  lb::RectOf(*chests).Stretch();
  for (size_t i = 0; i < kChestNames.size(); ++i) {
    // The holder is what the popup moves, scales and switches on and off. The popup finds it as
    // the skeleton's parent, so the skeleton must stay its direct child; the sparkles hang on the
    // holder too and travel with the chest.
    SceneObject* holder = UiKit::Place(kChestNames[i], chests, kCentre, OpenChestPopupNew::kRestPosition, {400, 400});
    holder->SetLocalScale(OpenChestPopupNew::kRestScale);
    SceneObject* skeleton = UiKit::Place("Skeleton", holder, kCentre, {}, {2, 2});
    auto* anim = skeleton->AddComponent<lb::SkeletonAnimation>(ChestArt::Chest(static_cast<int>(i)));
    skeleton->AddComponent<UiSkeletonGraphic>();
    // Turns chest units into canvas units on the inner object only, so the holder's scale stays
    // free for kRestScale and kOpenScale.
    skeleton->SetLocalScale(kChestPixelsPerUnit);
    p.chest[i] = lb::Ref<lb::SkeletonAnimation>(anim);
    p.parStarChest[i] = lb::Ref<UiParticleSystem>(BuildSparkles(holder));
    holder->SetActive(false);
  }
}

// The light behind the open chest, with its turning halo and stars.
void BuildLight(SceneObject* root, OpenChestPopupNew& p) {
  // Centred 60 above the spot where the opened chest comes to rest, so a change of kOpenPosition
  // moves the light along.
  const Vec2 at = OpenChestPopupNew::kOpenPosition + Vec2{0, 60};
  SceneObject* light = UiKit::Place("LightChest", root, kCentre, at, {820, 820});
  lb::Image* image = UiKit::Image(light, ChestArt::kLight, {.color = lb::Color::White().WithAlpha(0)});
  SceneObject* haloObject = UiKit::Place("Halo", light, kCentre, {}, {1000, 1000});
  lb::Image* halo = UiKit::Image(haloObject, ChestArt::kHalo, {.color = lb::Color::White().WithAlpha(0.7f)});
  auto* stars = light->AddComponent<ChestStarGroup>();
  stars->halo = lb::Ref<lb::Graphic>(halo);
  stars->rectHalo = lb::Ref<lb::RectTransform>(&lb::RectOf(*haloObject));
  const Vec2 places[] = {{-300, 180}, {280, 240}, {-220, -160}, {330, -60}, {-40, 330}, {150, -250}};
  for (size_t i = 0; i < std::size(places); ++i) {
    const float size = i % 2 ? 46 : 70;
    SceneObject* s = UiKit::Place("Star" + std::to_string(i), light, kCentre, places[i], {size, size});
    // Each star starts at another alpha, 0.3 for the first up to 0.8 for the sixth. All of them
    // begin by brightening, so the offsets are what keeps them from pulsing in step.
    lb::Image* star = UiKit::Image(s, ChestArt::kStar, {.color = lb::Color::White().WithAlpha(0.3f + 0.1f * i)});
    stars->arrayStar.emplace_back(star);
  }
  light->SetActive(false);
  p.imageBackgroundChest = lb::Ref<lb::Image>(image);
}

void BuildItems(SceneObject* root, OpenChestPopupNew& p) {
  // 1240 - 300 = 940 units, which puts the centre 300 + 470 = 770 below the top. The popup shrinks
  // the cards when their rows need more than this.
  const float height = kItemsBottom - kItemsTop;
  SceneObject* items = UiKit::Place("Items", root, kTop, {0, -kItemsTop - height / 2}, {kItemsWidth, height});
  auto* group = items->AddComponent<lb::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  SceneObject* grid = UiKit::Place("Grid", items, kTop, {}, {kItemsWidth, height});
  // With the pivot at the top, the scale set by LayoutItems shrinks the cards towards the first
  // row and not towards the middle of the area.
  lb::RectOf(*grid).SetPivot({0.5f, 1});
  SceneObject* templateCard = BuildCard(grid);
  // This card is never shown. It marks the grid in which CreateItem puts new cards, and Cards()
  // leaves it out.
  templateCard->SetActive(false);
  items->SetActive(false);
  p.canvasGroupItems = lb::Ref<lb::CanvasGroup>(group);
  p.item = lb::Ref<SceneObject>(templateCard);
  // New cards are made by running BuildCard again, so a change there reaches the marker card and
  // the real ones alike.
  p.itemTemplate = std::make_shared<const lb::Template>("Item", &BuildCard);
  p.itemsHeight = height;
}

void BuildTapArea(SceneObject* root, OpenChestPopupNew& p) {
  SceneObject* tap = lb::CreateUiObject("TapArea", root);
  lb::RectOf(*tap).Stretch();
  // Fully transparent, but it takes raycasts, which gives the button a surface over the whole
  // screen.
  UiKit::Image(tap, "", {.color = lb::Color::Clear(), .raycast = true});
  auto* button = tap->AddComponent<lb::Button>();
  // The listener holds a reference that can be tested, so a click after the popup is destroyed
  // does nothing.
  lb::Ref<OpenChestPopupNew> self(&p);
  button->onClick.AddListener([self] {
    if (OpenChestPopupNew* q = self.TryGet()) q->EventChestTap();
  });
  tap->SetActive(false);
  p.buttonTapchest = lb::Ref<SceneObject>(tap);
}

void BuildBonusButton(SceneObject* root, OpenChestPopupNew& p) {
  // Built after the tap area and so above it: a press here asks for the bonus and does not count
  // as the tap that closes the popup.
  lb::Button* button = UiKit::Button(root, "ButtonBonus", std::string(kPlay) + "BONUS", UiKit::Look::Primary, kCentre,
                                     {350, -560}, {300, 124});
  auto* group = button->Owner().AddComponent<lb::CanvasGroup>();
  group->alpha = 0;
  lb::Ref<OpenChestPopupNew> self(&p);
  button->onClick.AddListener([self] {
    if (OpenChestPopupNew* q = self.TryGet()) q->EventGetBonusItem();
  });
  button->Owner().SetActive(false);
  p.canvasGroupItemBonus = lb::Ref<lb::CanvasGroup>(group);
}

// The bonus won: a panel over the cards with the prize; a tap on it takes it.
void BuildBonusDialog(SceneObject* root, OpenChestPopupNew& p) {
  SceneObject* dialog = UiKit::Place("DialogBonus", root, kCentre, {0, 180}, {640, 600});
  auto* group = dialog->AddComponent<lb::CanvasGroup>();
  group->alpha = 0;
  // The panel takes the raycasts for the dialog's button, so a tap anywhere on it takes the prize
  // and does not reach the tap area below.
  lb::Image* panel = UiKit::Image(dialog, UiSprites::Panel, {.sliced = true, .raycast = true});
  panel->pixelsPerUnit = 160;
  auto* button = dialog->AddComponent<lb::Button>();
  button->targetGraphic = lb::Ref<lb::Graphic>(panel);
  lb::Ref<OpenChestPopupNew> self(&p);
  button->onClick.AddListener([self] {
    if (OpenChestPopupNew* q = self.TryGet()) q->EventTapBonusItem();
  });
  UiKit::Label(dialog, "TextTitle", "BONUS", {.size = UiKit::TypeSize::PopupTitle, .color = Palette::Gold}, kTop,
               {0, -70}, {560, 90});
  SceneObject* frame = UiKit::Place("Frame", dialog, kCentre, {0, 20}, {260, 260});
  // Frame, icon and name are only placeholders here; ShowingBonusItem fills them before the dialog
  // fades in.
  lb::Image* bg = UiKit::Image(frame, ChestArt::kFrameItem);
  lb::RawImage* icon = UiKit::Picture(UiKit::Place("Icon", dialog, kCentre, {0, 20}, {220, 220}), "");
  lb::Text* name = UiKit::Label(dialog, "TextName", "", {.size = UiKit::TypeSize::PanelTitle, .outline = UiKit::Outline::None,
      .wrap = false, .minSize = UiKit::TypeSize::Small}, kBottom, {0, 130}, {580, 60});
  lb::Text* total = UiKit::Label(dialog, "TextTotal", "", {.size = UiKit::TypeSize::Small, .bold = false,
      .outline = UiKit::Outline::None}, kBottom, {0, 80}, {580, 40});
  UiKit::Label(dialog, "TextTapToTake", kTapToTake, {.size = UiKit::TypeSize::Small, .color = Palette::DisabledText,
      .bold = false, .outline = UiKit::Outline::None}, kBottom, {0, 40}, {580, 40});
  dialog->SetActive(false);
  p.canvasGroupDialogItemBonus = lb::Ref<lb::CanvasGroup>(group);
  p.rImageBgItemBonus = lb::Ref<lb::Image>(bg);
  p.rImageIconItemBonus = lb::Ref<lb::RawImage>(icon);
  p.tmeshItemBonusName = lb::Ref<lb::Text>(name);
  p.tmeshItemBonusTotal = lb::Ref<lb::Text>(total);
  // The order matters: ShowingBonusItem takes the first entry for item type 1 and the second for
  // item type 2.
  p.ttureBgItembonus = {ChestArt::kFrameItem, ChestArt::kFrameHero};
}
}  // namespace

OpenChestPopupNew* Build(SceneObject& popupCanvas) {
  // Both registrations must come before the branches are built, since BuildSparkles looks its
  // sprite up at once and keeps the result.
  UiSprites::RegisterAll();
  ChestArt::RegisterSprites();
  SceneObject* root = UiKit::Place("OpenChestPopup", &popupCanvas, kCentre, {}, kScreen);
  auto* group = root->AddComponent<lb::CanvasGroup>();
  auto* p = root->AddComponent<OpenChestPopupNew>();
  p->popupType = PopupType::OPEN_CHEST;
  p->hideOnBackground = false;
  p->popup = lb::Ref<SceneObject>(root);
  p->canvasGroup = lb::Ref<lb::CanvasGroup>(group);

  SceneObject* back = lb::CreateUiObject("Background", root);
  lb::RectOf(*back).Stretch();
  p->background = lb::Ref<lb::Image>(UiKit::Image(back, "", {.color = C::Veil}));
  p->tmeshTitle = lb::Ref<lb::Text>(UiKit::Label(root, "TextTitle", "", {.size = 84, .color = Palette::Gold}, kTop,
                                                 {0, -200}, {900, 120}));
  // Back to front: the light lies behind the chests, the cards over them, then the tap area, and
  // the bonus button and dialog on top so that they get their own taps.
  BuildLight(root, *p);
  BuildChests(root, *p);
  BuildItems(root, *p);
  BuildTapArea(root, *p);
  BuildBonusButton(root, *p);
  BuildBonusDialog(root, *p);
  lb::Text* hint = UiKit::Label(root, "TextTap", kTapToClose, {.size = UiKit::TypeSize::PanelTitle}, kBottom, {0, 120},
                                {800, 70});
  // Inactive and also transparent, so ShowItems can switch it on and fade it in from nothing.
  hint->color.a = 0;
  hint->Owner().SetActive(false);
  p->txtbTap = lb::Ref<lb::Text>(hint);
  // The popup stays off until it is shown, and its whole tree with it.
  root->SetActive(false);
  return p;
}

}  // namespace OpenChestBuilder
