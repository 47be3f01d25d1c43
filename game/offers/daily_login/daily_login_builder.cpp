/*
 * Creates the popup's scene tree and wires the references that DailyLoginEvent and its cells work
 * through. Build registers the chest sprites, makes the frame and then adds one cell per calendar
 * day, in day order, because the popup addresses its cells by calendar index. Reward texts and
 * pictures start empty and the three bottom parts start hidden; DailyLoginItem::Init fills them in
 * once the calendar and the saved statuses are known. Button handlers only forward to the cell or
 * the popup, so no claim rule lives here.
 */
#include "game/offers/daily_login/daily_login_builder.h"

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/offers/daily_login/daily_login_event.h"

namespace DailyLoginBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;
namespace P = Palette;
namespace D = Palette::DailyLogin;

constexpr Vec2 kCell{270, 400};
constexpr float kGap = 20;
constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};

// The body reaches up to 0.11 and the lid down to 0.07, so the two overlap slightly, and the band
// at 0.02 lies just below that seam. Both chests share this drawing and differ only in the two
// colours passed in.
std::vector<lb::Shape> Chest(lb::Color body, lb::Color lid) {
  using namespace ShapeKit;
  const Ink ink{P::TextOutline, 0.05f};
  return {Box({0, -0.14f}, {0.84f, 0.5f}, body, 0.06f, ink), Box({0, 0.2f}, {0.84f, 0.26f}, lid, 0.1f, ink),
          Box({0, 0.02f}, {0.84f, 0.08f}, D::ChestBand, 0.02f, Ink::None()),
          Box({0, -0.02f}, {0.16f, 0.2f}, D::ChestBand, 0.04f, {P::TextOutline, 0.03f})};
}

DailyLoginItem* BuildCell(SceneObject* parent, int dayNumber, Vec2 at, DailyLoginEvent* popup) {
  SceneObject* o = UiKit::Place("DailyLoginItem" + std::to_string(dayNumber), parent, kTop, at, kCell);
  auto* cell = o->AddComponent<DailyLoginItem>();
  // The cell reads its status and sends its claim through this reference; without it Status()
  // answers Null and a click claims nothing.
  cell->owner = lb::Ref<DailyLoginEvent>(popup);
  UiKit::Row(o);
  cell->day = lb::Ref<lb::Text>(UiKit::Label(o, "Day", "Day " + std::to_string(dayNumber),
                                              {.size = UiKit::TypeSize::Body, .outline = UiKit::Outline::None}, kTop,
                                              {0, -36}, {kCell.x - 20, 50}));
  SceneObject* icon = UiKit::Place("HeroIco", o, kBottom, {0, 255}, {160, 160});
  cell->hero_ico = lb::Ref<lb::Image>(UiKit::Image(icon, ""));
  cell->name_part = lb::Ref<lb::Text>(UiKit::Label(o, "Name", "", {.size = UiKit::TypeSize::Small, .bold = false,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest}, kBottom, {0, 150}, {kCell.x - 20, 36}));
  cell->hero_part = lb::Ref<lb::Text>(UiKit::Label(o, "Amount", "", {.size = UiKit::TypeSize::Body, .color = P::Gold,
      .outline = UiKit::Outline::None}, kBottom, {0, 110}, {kCell.x - 20, 40}));

  SceneObject* bot = UiKit::Place("Bot", o, kBottom, {0, 50}, {kCell.x - 30, 80});
  // The click handler keeps a Ref instead of the raw pointer and resolves it at each click, so a
  // cell that is gone by then is skipped.
  lb::Ref<DailyLoginItem> self(cell);
  lb::Button* claim = UiKit::Button(bot, "ButtonClaim", "CLAIM", UiKit::Look::Primary, kCentre, {}, {kCell.x - 40, 80});
  claim->onClick.AddListener([self] {
    if (DailyLoginItem* c = self.TryGet()) c->ButtonClaim();
  });
  // The slot numbers are a contract with EnableTabButton: 0 is the claim button, 1 the countdown,
  // 2 the claimed mark. ShowClaim, ShowCD and ShowClaimed pass these same numbers.
  cell->bot[0] = lb::Ref<SceneObject>(&claim->Owner());
  // Only the first day's button is published as a target for code outside the popup.
  if (dayNumber == 1) StaticVariable::SetTarget(&StaticVariable::btnCheckinFirstDay, &claim->Owner());
  SceneObject* countdown = UiKit::Place("Countdown", bot, kCentre, {}, {kCell.x - 40, 80});
  UiKit::Image(countdown, UiSprites::ButtonDisabled, {.sliced = true});
  cell->time_cd = lb::Ref<lb::Text>(UiKit::Label(countdown, "TimeCD", "", {.size = UiKit::TypeSize::Body,
      .color = P::DisabledText, .outline = UiKit::Outline::None}, kCentre, {}, {kCell.x - 50, 70}));
  cell->bot[1] = lb::Ref<SceneObject>(countdown);

  // The claimed mark dims the whole cell, so a done day reads as done.
  SceneObject* claimed = UiKit::Place("Claimed", o, kCentre, {}, kCell);
  UiKit::Row(claimed, false, D::ClaimedCover);
  UiKit::Label(claimed, "Tick", "\u2713", {.size = 120, .color = D::ClaimedTick}, kCentre, {0, 40}, {200, 140});
  UiKit::Label(claimed, "TextClaimed", "CLAIMED", {.size = UiKit::TypeSize::Body}, kBottom, {0, 50}, {kCell.x, 60});
  cell->bot[2] = lb::Ref<SceneObject>(claimed);
  // Hides all three parts until Init picks one. It has to follow the filling of the three slots,
  // since an empty slot is skipped.
  cell->DisableShow();
  return cell;
}
}  // namespace

void RegisterSprites() {
  // The rare chest stands for the pair: both are registered together, so finding one means there
  // is nothing left to do.
  if (lb::Sprites::Has("daily_chest_rare")) return;
  lb::Sprites::Register(ShapeKit::Sprite("daily_chest_rare", {1, 1}, Chest(D::RareChest, D::RareChestLid)));
  lb::Sprites::Register(ShapeKit::Sprite("daily_chest_epic", {1, 1}, Chest(D::EpicChest, D::EpicChestLid)));
}

DailyLoginEvent* Build(SceneObject& popupCanvas) {
  RegisterSprites();
  // Three cells and two gaps make 3 * 270 + 2 * 20 = 850, plus a panel margin on either side.
  const float width = 3 * kCell.x + 2 * kGap + 2 * UiKit::Margin::Panel;
  const float height = UiKit::kPopupTitleHeight + 3 * kCell.y + 2 * kGap + 3 * UiKit::Margin::Panel;
  PopupFrame f = UiKit::Popup(&popupCanvas, "DailyLoginPopup", {width, height}, "DAILY LOGIN");
  auto* popup = f.root->AddComponent<DailyLoginEvent>();
  popup->popupType = PopupType::DAILY_LOGIN_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  SceneObject* grid = UiKit::Place("Days", f.main, kTop, {0, -UiKit::kPopupTitleHeight - kGap},
                                   {3 * kCell.x + 2 * kGap, 3 * kCell.y + 2 * kGap});
  // With the pivot on its top edge, the grid hangs down from the point just under the title
  // instead of being centred on it.
  lb::RectOf(*grid).SetPivot({0.5f, 1});
  for (int i = 0; i < DataLoginStatic::kDays; ++i) {
    int row = i / 3, col = i % 3;
    // Day seven sits alone in the middle of the last row.
    float x = i == 6 ? 0 : (col - 1) * (kCell.x + kGap);
    // Cells are placed by their centres, measured down from the grid's top. Day five has i = 4, so
    // row 1 and column 1: x is 0 and y is -200 - 420 = -620.
    float y = -(kCell.y / 2) - row * (kCell.y + kGap);
    // The position in items must equal the calendar index, because Rebuild and Claim use one index
    // for both.
    popup->items.push_back(lb::Ref<DailyLoginItem>(BuildCell(grid, i + 1, {x, y}, popup)));
  }
  lb::Ref<DailyLoginEvent> self(popup);
  if (f.close) f.close->onClick.AddListener([self] {
    if (DailyLoginEvent* p = self.TryGet()) p->TurnoffPopup();
  });
  return popup;
}
}  // namespace DailyLoginBuilder
