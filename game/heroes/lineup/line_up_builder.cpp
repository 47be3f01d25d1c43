/*
 * Builds the line-up popup's object tree in code and wires it: a row of slot icons, a drawing of
 * the battle formation and a scrolling grid for the waiting heroes. BuildPopup creates each part,
 * stores references to it in the LineUpPopup and connects the buttons to their handlers. Pictures
 * and stars start empty or hidden; the popup fills them from the roster when it reloads. Waiting
 * heroes get no buttons here, only the template from which the popup makes them.
 */
#include "game/heroes/lineup/line_up_builder.h"

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/roster/roster_scene_builder.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/heroes/hero_portraits.h"
#include "game/heroes/hero_screen_parts.h"

namespace LineUpBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

// Width of a slot's frame; the height is 40 more, 196.
constexpr float kIconFrame = 156;
// Battlefield units to popup pixels for the formation.
constexpr float kFormationScale = 230;

SceneObject* BuildWaitingHero(SceneObject* parent) {
  SceneObject* root = lb::CreateUiObject("HeroBuyed", parent);
  lb::RectOf(*root).SetSizeDelta({200, 250});
  UiKit::Image(root, UiSprites::Row, {.sliced = true, .raycast = true});
  auto* item = root->AddComponent<HeroBuyedLineUp>();
  auto* button = root->AddComponent<lb::Button>();
  button->pressScale = 0.95f;
  // The press goes to the component on the same object, which knows its hero from Setup.
  button->onClick.AddListener(item, &HeroBuyedLineUp::AddToBattle);
  lb::RawImage* icon = UiKit::Picture(UiKit::Place("Icon", root, {0.5f, 1}, {0, -80}, {140, 140}), "");
  lb::Text* level = UiKit::Label(root, "TextLevel", "", {.size = UiKit::TypeSize::Small, .color = Palette::Gold,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0}, {0, 62}, {190, 36});
  StarSetup* stars = WidgetBuilders::BuildStarRow(root, "Stars", 5, 28);
  lb::RectOf(stars->Owner()).Place({0.5f, 0}, {0, 24}, {160, 28});
  item->rawIcon = lb::Ref<lb::RawImage>(icon);
  item->tmpLevel = lb::Ref<lb::Text>(level);
  item->starSetup = lb::Ref<StarSetup>(stars);
  // Left off: the popup switches each button on only after Setup has filled it.
  root->SetActive(false);
  return root;
}

HeroIconBattleLineUp* BuildSlotIcon(SceneObject* row, int slot, LineUpPopup* popup) {
  // Centres the row on slot 2 with a step of 176: slot 0 sits at -352 and slot 4 at 352. With half
  // a frame of 78 added, the row reaches 430, inside the 448 that half of its 896 width allows.
  const float x = (static_cast<float>(slot) - 2) * (kIconFrame + 20);
  SceneObject* frame = UiKit::Place("HeroIcon" + std::to_string(slot), row, {0.5f, 0.5f}, {x, 0},
      {kIconFrame, kIconFrame + 40});
  UiKit::Row(frame, false, Palette::PanelBorder.WithAlpha(0.6f));
  // ResetToDefault hides the portrait and the stars but not this number, so an empty slot still
  // shows its place, counted from 1.
  UiKit::Label(frame, "Number", std::to_string(slot + 1), {.size = 56, .color = Palette::RowSelected,
      .outline = UiKit::Outline::None}, {0.5f, 0.5f}, {0, 10}, {100, 80});
  auto* icon = frame->AddComponent<HeroIconBattleLineUp>();
  lb::RawImage* picture = UiKit::Picture(UiKit::Place("Icon", frame, {0.5f, 1}, {0, -70}, {128, 128}), "");
  StarSetup* stars = WidgetBuilders::BuildStarRow(frame, "Stars", 5, 24, 2);
  lb::RectOf(stars->Owner()).Place({0.5f, 0}, {0, 22}, {128, 24});
  // FindParts looks for the exit button by this name when its reference is empty, so the two names
  // must stay the same.
  lb::Button* exit = UiKit::Button(frame, "ButtonExit", UiKit::Look::Disabled, {1, 1}, {-18, -18}, {60, 60});
  UiKit::Label(&exit->Owner(), "Text", "x", {.size = UiKit::TypeSize::Body, .minSize = UiKit::TypeSize::Smallest},
      {0.5f, 0.5f}, {0, 2}, {60, 60});
  exit->onClick.AddListener(icon, &HeroIconBattleLineUp::RemoveUserBattle);
  icon->rawIcon = lb::Ref<lb::RawImage>(picture);
  icon->starSetup = lb::Ref<StarSetup>(stars);
  icon->gobButtonExit = lb::Ref<SceneObject>(&exit->Owner());
  icon->lineUpPopup = lb::Ref<LineUpPopup>(popup);
  // Comes after the references are set, because it hides the portrait, stars and exit button
  // through them; called earlier, it would leave the portrait and stars showing.
  icon->ResetToDefault();
  return icon;
}

HeroSkeletonLineUp* BuildFigure(SceneObject* ground, int slot) {
  // The field's formation: the front of the line (nearest the enemies) on
  // the right, as in battle.
  const Vec2 at = RosterSceneBuilder::kHeroSlots[slot];
  // The field point (-1.7, 0.05) becomes the centre of the drawing, and one field unit becomes 230
  // pixels: a slot at x = -0.7 lands 230 pixels right of the centre.
  const Vec2 p{(at.x + 1.7f) * kFormationScale, (at.y - 0.05f) * kFormationScale};
  SceneObject* mark = UiKit::Place("Slot" + std::to_string(slot), ground, {0.5f, 0.5f}, p, {150, 150});
  UiKit::Image(mark, UiSprites::Row, {.color = Palette::White.WithAlpha(0.35f), .sliced = true});
  UiKit::Label(mark, "Number", std::to_string(slot + 1), {.size = 44, .color = Palette::RowSelected,
      .outline = UiKit::Outline::None}, {0.5f, 0.5f}, {0, 0}, {100, 80});
  // The figure is a child of the mark, so switching it off for an empty slot leaves the mark and
  // its number in view.
  SceneObject* fig = UiKit::Place("Figure", mark, {0.5f, 0.5f}, {0, 0}, {150, 150});
  auto* figure = fig->AddComponent<HeroSkeletonLineUp>();
  figure->rawIcon = lb::Ref<lb::RawImage>(UiKit::Picture(fig, ""));
  fig->SetActive(false);
  return figure;
}
}  // namespace

const lb::TemplatePtr& WaitingHeroTemplate() {
  // Made on the first call and shared from then on; the returned reference stays valid because the
  // pointer is static.
  static const lb::TemplatePtr t = std::make_shared<lb::Template>("HeroBuyed", &BuildWaitingHero);
  return t;
}

LineUpPopup* BuildPopup(SceneObject& popupCanvas) {
  HeroPortraits::RegisterAll();
  PopupFrame f = UiKit::Popup(&popupCanvas, "LineUpPopup", {960, 1560}, "LINE-UP");
  auto* popup = f.root->AddComponent<LineUpPopup>();
  popup->popup = lb::Ref<SceneObject>(f.root);
  popup->popupType = PopupType::LINEUP_POPUP;
  // The cast makes the listener's type match the base class that the method pointer names. The
  // call is still virtual, so an override would run.
  if (f.close) f.close->onClick.AddListener(static_cast<PopupUIComponent*>(popup), &PopupUIComponent::TurnoffPopup);
  SceneObject* m = f.main;

  UiKit::Label(m, "BattleTitle", "IN BATTLE", {.size = UiKit::TypeSize::Body, .align = TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None}, {0, 1}, {200, -130}, {400, 50});
  SceneObject* icons = UiKit::Place("SlotIcons", m, {0.5f, 1}, {0, -270}, {896, kIconFrame + 40});
  // The loop index is the slot number: the popup later picks an icon by a hero's slot in battle,
  // so the order here must not change.
  for (int i = 0; i < LineUpPopup::kSlots; ++i)
    popup->heroIconBattleLineUps[static_cast<size_t>(i)] = lb::Ref<HeroIconBattleLineUp>(BuildSlotIcon(icons, i, popup));

  SceneObject* ground = UiKit::Place("Formation", m, {0.5f, 1}, {0, -610}, {896, 420});
  UiKit::Row(ground, false, Palette::PanelBorder.WithAlpha(0.45f));
  // Same numbering as the icons, so a hero's figure and icon share one index. kHeroSlots needs an
  // entry for each of these slots.
  for (int i = 0; i < LineUpPopup::kSlots; ++i)
    popup->heroSkeletonLineUps[static_cast<size_t>(i)] = lb::Ref<HeroSkeletonLineUp>(BuildFigure(ground, i));

  UiKit::Label(m, "WaitingTitle", "WAITING", {.size = UiKit::TypeSize::Body, .align = TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None}, {0, 1}, {200, -860}, {400, 50});
  SceneObject* view = UiKit::Place("Scroll", m, {0.5f, 0}, {0, 290}, {880, 560});
  SceneObject* grid = HeroScreenParts::HeroButtonGrid(view, "HeroBuyList");
  // The list is the grid itself, not the scroll view around it. Each reload destroys all children
  // of this object, so nothing permanent may be placed in it.
  popup->heroBuyList = lb::Ref<SceneObject>(grid);
  popup->heroBuyed = WaitingHeroTemplate();
  return popup;
}

// Separate from BuildPopup, so the links can be handed over once the popup exists; a waiting
// hero's button reads them when it is pressed.
void SetLinks(LineUpPopup& popup, const HeroTabLinks& links) { popup.links = links; }

}  // namespace LineUpBuilder
