/*
 * Assembles the reward popup's object tree and hands RewardPopupUI references to the parts it
 * fills later. Build makes the frame first, then the single layout, the list layout and OK inside
 * it; the two layouts share one panel, and the popup switches between them on each fill. It also
 * passes on the list measurements (row step, height around the rows, columns), from which the
 * popup works out its panel height. BuildRow makes both the hidden template and the rows shown, so
 * they have the same parts.
 */
#include "game/store/rewards/reward_popup_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"

namespace RewardPopupBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr float kGap = UiKit::Margin::Row;
constexpr int kColumns = 2;
constexpr float kListTop = 24;  // below the title
constexpr float kOkY = 70;      // OK's centre above the bottom margin
constexpr Vec2 kOkSize{400, 124};
// Upper edge of OK above the bottom margin: 70 + 124 / 2 = 132.
constexpr float kOkTop = kOkY + kOkSize.y / 2;
constexpr float kOkGap = 40;  // between the last row and OK

// One list row: the bordered icon on the left, the name above the amount.
SceneObject* BuildRow(SceneObject* parent) {
  SceneObject* row = UiKit::Place("ItemRewardMoney", parent, kCentre, {}, kRowSize);
  UiKit::Row(row);
  auto* group = row->AddComponent<lb::CanvasGroup>();
  // Starts transparent: RewardPopupUI::Show activates the row and fades this group to 1.
  group->alpha = 0;
  auto* ui = row->AddComponent<ItemRewardUI>();
  const float iconBox = ItemRewardUI::kIconHeight;
  lb::RawImage* icon = UiKit::Picture(UiKit::Place("Icon", row, kLeft, {16 + iconBox / 2, 0}, {iconBox, iconBox}), "");
  // The text starts after the padding, the icon box and a second padding: 16 + 95 + 16 = 127,
  // which leaves 400 - 127 - 16 = 257 for its width. Labels are placed by their centre, hence
  // textX + textW / 2.
  const float textX = 16 + iconBox + 16;
  const float textW = kRowSize.x - textX - 16;
  lb::Text* name = UiKit::Label(row, "TextName", "", {.size = UiKit::TypeSize::Small, .bold = false,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None, .wrap = false,
      .minSize = UiKit::TypeSize::Smallest}, kLeft, {textX + textW / 2, 22}, {textW, 40});
  lb::Text* value = UiKit::Label(row, "TextValue", "", {.size = UiKit::TypeSize::Body,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None, .wrap = false,
      .minSize = UiKit::TypeSize::Smallest}, kLeft, {textX + textW / 2, -22}, {textW, 44});
  ui->icon = lb::Ref<lb::RawImage>(icon);
  ui->name = lb::Ref<lb::Text>(name);
  ui->textValue = lb::Ref<lb::Text>(value);
  return row;
}

void BuildSingle(SceneObject* main, RewardPopupUI& p) {
  const float w = kSize.x - 2 * UiKit::Margin::Panel - 40;
  SceneObject* single = UiKit::Place("RewardSingle", main, kCentre, {0, 60}, {w, 700});
  lb::RawImage* icon = UiKit::Picture(UiKit::Place("IconSingle", single, kCentre, {0, 140},
      {RewardPopupUI::kSingleIconHeight, RewardPopupUI::kSingleIconHeight}), "");
  lb::Text* des = UiKit::Label(single, "TextDescription", "", {.size = UiKit::TypeSize::Body, .bold = false,
      .outline = UiKit::Outline::None}, kCentre, {0, -100}, {w, 60});
  lb::Text* number = UiKit::Label(single, "TextNumber", "", {.size = UiKit::TypeSize::PanelTitle,
      .outline = UiKit::Outline::None, .wrap = false, .minSize = UiKit::TypeSize::Small}, kCentre, {0, -190},
      {w, 70});
  p.rawardsingle = lb::Ref<SceneObject>(single);
  p.iconSingle = lb::Ref<lb::RawImage>(icon);
  p.tmeshDesSingle = lb::Ref<lb::Text>(des);
  p.tmeshNumberSingle = lb::Ref<lb::Text>(number);
}

void BuildMulti(SceneObject* main, RewardPopupUI& p) {
  const float w = kColumns * kRowSize.x + (kColumns - 1) * kGap;
  const int rows = 6;  // the largest list, the card pack, fills six
  const float h = rows * kRowSize.y + (rows - 1) * kGap;
  // Hung from the top edge, with h / 2 because the position is the centre, so the first row stays
  // 24 below the title whatever height the panel gets.
  SceneObject* multi = UiKit::Place("RewardMulti", main, kTop, {0, -(UiKit::kPopupTitleHeight + kListTop + h / 2)}, {w, h});
  SceneObject* grid = UiKit::Place("Grid", multi, kCentre, {}, {w, h});
  auto* layout = grid->AddComponent<lb::GridLayoutGroup>();
  layout->cellSize = kRowSize;
  layout->spacing = {kGap, kGap};
  layout->constraint = lb::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  layout->childAlignment = TextAnchor::UpperLeft;
  SceneObject* templateRow = BuildRow(grid);
  // Stays inactive: SetupItem uses this row to find the parent under which the real rows are
  // built.
  templateRow->SetActive(false);
  p.rawardMulti = lb::Ref<SceneObject>(multi);
  p.itemRewardMoney = lb::Ref<SceneObject>(templateRow);
  p.itemRewardTemplate = std::make_shared<const lb::Template>("ItemRewardMoney", &BuildRow);
  // Margins, title and the gap above the rows; below them a gap and OK.
  p.singleSize = kSize;
  p.listRowStep = kRowSize.y + kGap;
  // Begin adds one row step, gap included, per grid line, which is one gap too many, so kGap is
  // taken off here. Three lines then take 3 * 120 plus two gaps.
  p.listChromeHeight = 2 * UiKit::Margin::Panel + UiKit::kPopupTitleHeight + kListTop - kGap + kOkGap + kOkTop;
  p.listColumns = kColumns;
}
}  // namespace

RewardPopupUI* Build(SceneObject& popupCanvas) {
  PopupFrame f = UiKit::Popup(&popupCanvas, "RewardPopup", kSize, "REWARD");
  auto* p = f.root->AddComponent<RewardPopupUI>();
  p->popupType = PopupType::REWARD_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  p->tmeshTitle = lb::Ref<lb::Text>(f.title);
  BuildSingle(f.main, *p);
  BuildMulti(f.main, *p);
  lb::Button* ok = UiKit::Button(f.main, "ButtonOK", "OK", UiKit::Look::Primary, kBottom, {0, kOkY}, kOkSize);
  ok->Owner().SetActive(false);
  p->btnOK = lb::Ref<lb::Button>(ok);
  // OnCreate hooks the close button only if this reference is set by the time it runs.
  p->btnClose = lb::Ref<lb::Button>(f.close);
  return p;
}

}  // namespace RewardPopupBuilder
