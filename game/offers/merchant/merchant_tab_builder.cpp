/*
 * Builds the merchant panel and its two popups in code and connects their widgets to the
 * components that run them. Rows are not created here: the panel receives a template and makes its
 * rows on first show. Names, descriptions and booster icons start empty and are filled in later by
 * the components. Build creates the panel before the buy popup because that popup is handed a
 * reference to it.
 */
#include "game/offers/merchant/merchant_tab_builder.h"

#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/tabs/tab_sprites.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_popups.h"
#include "game/offers/merchant/merchant_tab.h"

namespace MerchantTabBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

// The row's columns follow from this width: the icon spans 24 to 174, the texts 200 to 680, and
// the button 732 to 992, which leaves a 24 margin on the right.
constexpr float kRowWidth = 1016;
constexpr float kRowHeight = 190;
constexpr Vec2 kRowButton{260, 112};
// Anchors are fractions of the parent's size, and offsets count from them. That is why positions
// on kRight have a negative x and those on kTop a negative y.
constexpr Vec2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr const char* kPlay = "\u25B6 ";

UiKit::TextStyle Plain(float size, TextAnchor align = TextAnchor::MiddleLeft, lb::Color color = Palette::Text) {
  return {.size = size, .color = color, .bold = false, .align = align, .outline = UiKit::Outline::None};
}

// Adds only the press behaviour; the look stays that of the object's own background.
lb::Button* Pressable(SceneObject* o) { return o->AddComponent<lb::Button>(); }

// One row: icon, name and description, and on the right whichever of the
// video, gem, use and sold-out faces its state shows; the lock cover over it.
SceneObject* BuildRow(SceneObject* parent) {
  SceneObject& row = *lb::CreateUiObject("MerchantRow", parent);
  lb::RectOf(row).SetSizeDelta({kRowWidth, kRowHeight});
  auto* ui = row.AddComponent<MerchantItemUI>();
  lb::Image* bg = UiKit::Row(&row);
  // The background has to take pointer hits for the whole row to work as a button.
  bg->raycastTarget = true;
  lb::Ref<MerchantItemUI> self(ui);
  // One handler serves the row and its three button faces; EventBuy decides what a press means
  // from the row's state. The reference is tested because the row may be gone.
  auto press = [self] {
    if (MerchantItemUI* r = self.TryGet()) r->EventBuy();
  };
  Pressable(&row)->onClick.AddListener(press);

  // The x is the centre of the icon: a margin of 24 plus half of its 150 width.
  SceneObject* icon = UiKit::Place("Icon", &row, kLeft, {24 + 75, 0}, {150, 150});
  ui->iconItem = lb::Ref<lb::Image>(UiKit::Image(icon, ""));
  ui->textItemName = lb::Ref<lb::Text>(UiKit::Label(&row, "Name", "", {.size = 40, .align = TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None}, kLeft, {200 + 240, 40}, {480, 56}));
  ui->textDescription = lb::Ref<lb::Text>(UiKit::Label(&row, "Description", "", Plain(UiKit::TypeSize::Small),
                                                         kLeft, {200 + 240, -30}, {480, 80}));

  // The centre of the button lies 24 + 130 = 154 left of the row's right edge. All four faces use
  // this spot, so only one may be visible at a time.
  const Vec2 at{-24 - kRowButton.x / 2, 0};
  lb::Text* freeCaption = nullptr;
  lb::Button* free = UiKit::Button(&row, "ButtonFree", std::string(kPlay) + "FREE", UiKit::Look::Primary, kRight, at,
                                   kRowButton, &freeCaption);
  free->onClick.AddListener(press);
  // The row keeps the button's image rather than the button. Show reaches the object through it,
  // and for the gem face ShowCost also swaps the sprite and finds the button on the same object.
  ui->btnBuyFree = lb::Ref<lb::Image>(free->Owner().GetComponent<lb::Image>());

  lb::Text* gemCaption = nullptr;
  lb::Button* gem = UiKit::Button(&row, "ButtonCrystal", "", UiKit::Look::Primary, kRight, at, kRowButton, &gemCaption);
  gem->onClick.AddListener(press);
  ui->btnBuyCrystal = lb::Ref<lb::Image>(gem->Owner().GetComponent<lb::Image>());
  ui->textButtonBuyCrystal = lb::Ref<lb::Text>(gemCaption);
  // The order matters: ShowCost takes index 0 when the player can pay and index 1 when not.
  ui->sprButtonBuy = {UiKit::ButtonSprite(UiKit::Look::Primary), UiKit::ButtonSprite(UiKit::Look::Disabled)};

  // The caption is a placeholder; OnLoad writes the stored count into it.
  lb::Button* use = UiKit::Button(&row, "ButtonUse", "Use(0)", UiKit::Look::Secondary, kRight, at, kRowButton);
  use->onClick.AddListener(press);
  ui->gobOpen = lb::Ref<SceneObject>(&use->Owner());

  ui->SoldOut = lb::Ref<SceneObject>(&UiKit::Label(&row, "SoldOut", "SOLD OUT", {.size = 36, .color = Palette::Warning,
      .outline = UiKit::Outline::None}, kRight, at, kRowButton)->Owner());
  ui->gobNotification = lb::Ref<SceneObject>(&UiKit::RedDot(&row, "RedDot", {-14, -14}, 40)->Owner());

  // Built after the faces so that it covers them. A press that still reaches the row has no
  // effect, because EventBuy returns while the row is locked.
  SceneObject* lock = UiKit::Place("Lock", &row, kCentre, {}, {kRowWidth, kRowHeight});
  ui->Lock = lb::Ref<SceneObject>(lock);
  UiKit::Row(lock, false, Palette::LockedFace.WithAlpha(0.92f))->raycastTarget = true;
  UiKit::Image(UiKit::Place("Padlock", lock, kRight, {-24 - 48, 20}, {72, 72}), TabSprites::Padlock);
  ui->tmeshUnlock = lb::Ref<lb::Text>(UiKit::Label(lock, "TextUnlock", "", {.size = 34, .color = Palette::LockedText,
      .outline = UiKit::Outline::None}, kCentre, {0, 0}, {kRowWidth - 300, 60}));
  // All four start hidden because OnLoad doesn't touch a locked row; without this they would lie
  // on top of each other under the cover. The red dot isn't in this list, since CheckUnlock hides
  // it for locked rows.
  for (SceneObject* o : {&free->Owner(), &gem->Owner(), &use->Owner(), &ui->SoldOut.Get()}) o->SetActive(false);
  return &row;
}

const lb::TemplatePtr& RowTemplate() {
  // Created on the first call and shared afterwards, so building the screen again reuses the same
  // template.
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("MerchantRow", &BuildRow);
  return row;
}

// The minus, count and plus of a popup.
struct Counter {
  // These only point at widgets that belong to the parent's scene tree; the popups turn them into
  // references.
  lb::Button* minus = nullptr;
  lb::Button* plus = nullptr;
  lb::Text* count = nullptr;
};
// `y` is measured from the parent's centre. The buttons are 120 wide at 190 on either side and the
// count is 200 wide, which leaves a gap of 30 between them.
Counter BuildCounter(SceneObject* parent, float y) {
  Counter c;
  c.minus = UiKit::Button(parent, "ButtonSub", "\u2212", UiKit::Look::Primary, kCentre, {-190, y}, {120, 120});
  c.count = UiKit::Label(parent, "TextNumber", "1", {.size = 56, .outline = UiKit::Outline::None}, kCentre, {0, y},
                         {200, 100});
  c.plus = UiKit::Button(parent, "ButtonAdd", "+", UiKit::Look::Primary, kCentre, {190, y}, {120, 120});
  return c;
}

MerchantPopupController* BuildBuyPopup(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "MerchantPopup", {880, 1060}, "MERCHANT");
  auto* p = f.root->AddComponent<MerchantPopupController>();
  p->popupType = PopupType::MERCHANT_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  // The popup gets both sprite names here so that it can change a button's face itself, without
  // knowing about the kit.
  p->sprButtonActive = UiKit::ButtonSprite(UiKit::Look::Primary);
  p->sprButtonDeactive = UiKit::ButtonSprite(UiKit::Look::Disabled);
  SceneObject* m = f.main;
  p->rawImageItemIcon = lb::Ref<lb::Image>(UiKit::Image(UiKit::Place("Icon", m, kTop, {0, -220}, {200, 200}), ""));
  p->textItemName = lb::Ref<lb::Text>(UiKit::Label(m, "TextName", "", {.size = 48, .outline = UiKit::Outline::None},
                                                    kTop, {0, -360}, {760, 64}));
  p->textDescription = lb::Ref<lb::Text>(UiKit::Label(m, "TextDescription", "", Plain(34, TextAnchor::MiddleCenter),
                                                       kTop, {0, -460}, {760, 130}));
  Counter c = BuildCounter(m, -90);
  p->btnSubMoreItem = lb::Ref<lb::Button>(c.minus);
  p->btnAddMoreItem = lb::Ref<lb::Button>(c.plus);
  p->textNumberBuy = lb::Ref<lb::Text>(c.count);
  lb::Ref<MerchantPopupController> self(p);
  // The button is part of the popup it calls, so the handler goes straight through the reference
  // without the test that the rows use.
  c.minus->onClick.AddListener([self] { self->EventSubItem(); });
  c.plus->onClick.AddListener([self] { self->EventAddMoreItem(); });

  // The gem, video, free and sold-out faces share this place and size, so the popup has to keep
  // all but one of them hidden.
  const Vec2 at{0, 110}, size{460, 150};
  lb::Text* gemCaption = nullptr;
  lb::Button* gem = UiKit::Button(m, "ButtonBuyCrystal", "", UiKit::Look::Primary, kBottom, at, size, &gemCaption);
  p->btnBuyByCrystal = lb::Ref<lb::Button>(gem);
  p->textBtnBuy = lb::Ref<lb::Text>(gemCaption);
  lb::Button* video =
      UiKit::Button(m, "ButtonBuyVideo", std::string(kPlay) + "WATCH", UiKit::Look::Primary, kBottom, at, size);
  p->btnBuyByVideo = lb::Ref<lb::Button>(video);
  lb::Button* freeBtn = UiKit::Button(m, "ButtonFree", "FREE", UiKit::Look::Primary, kBottom, at, size);
  p->btnFree = lb::Ref<lb::Button>(freeBtn);
  // Both buttons run the same handler, which isn't told which one was pressed; the currency has to
  // come from the popup's own state.
  for (lb::Button* b : {gem, video}) b->onClick.AddListener([self] { self->EventBuyMerchant(); });
  freeBtn->onClick.AddListener([self] { self->EventFree(); });
  p->SoldOut = lb::Ref<SceneObject>(&UiKit::Label(m, "SoldOut", "SOLD OUT", {.size = 48, .color = Palette::Warning,
      .outline = UiKit::Outline::None}, kBottom, at, size)->Owner());
  // Only these two start hidden; the gem and video buttons stay active until the popup picks one.
  for (SceneObject* o : {&freeBtn->Owner(), &p->SoldOut.Get()}) o->SetActive(false);
  // The frame may come without a close button, hence the test.
  if (f.close) f.close->onClick.AddListener([self] { self->TurnoffPopup(); });
  return p;
}

MerchantPopupConfirm* BuildConfirmPopup(SceneObject& canvas) {
  // The title is only a starting text; its label is kept in tmeshTitle so that it can be replaced
  // for other boosters.
  PopupFrame f = UiKit::Popup(&canvas, "MerchantPopupConfirm", {880, 860}, "Gold Bag");
  auto* p = f.root->AddComponent<MerchantPopupConfirm>();
  p->popupType = PopupType::CONFIRM_MERCHANT_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  p->sprButtonActive = UiKit::ButtonSprite(UiKit::Look::Primary);
  p->sprButtonDeactive = UiKit::ButtonSprite(UiKit::Look::Disabled);
  p->tmeshTitle = lb::Ref<lb::Text>(f.title);
  SceneObject* m = f.main;
  p->rawIcon = lb::Ref<lb::Image>(UiKit::Image(UiKit::Place("Icon", m, kTop, {0, -220}, {200, 200}), ""));
  UiKit::Label(m, "TextHow", "Stored boosters to start now:", Plain(34, TextAnchor::MiddleCenter), kTop, {0, -360},
               {760, 60});
  Counter c = BuildCounter(m, -50);
  p->btnSubMoreItem = lb::Ref<lb::Button>(c.minus);
  p->btnAddMoreItem = lb::Ref<lb::Button>(c.plus);
  // Here the counter's label is stored as tmeshTime, so that field shows a number of units and not
  // a duration.
  p->tmeshTime = lb::Ref<lb::Text>(c.count);
  lb::Ref<MerchantPopupConfirm> self(p);
  c.minus->onClick.AddListener([self] { self->EventSubItem(); });
  c.plus->onClick.AddListener([self] { self->EventAddMoreItem(); });
  p->btnConfirm = lb::Ref<lb::Button>(UiKit::Button(m, "ButtonConfirm", "USE", UiKit::Look::Primary, kBottom,
                                                    {0, 110}, {400, 130}));
  if (f.close) f.close->onClick.AddListener([self] { self->TurnoffPopup(); });
  return p;
}
}  // namespace

MerchantScreenRefs Build(SceneObject& panelContent, SceneObject& popupCanvas) {
  // Comes first because rows look up their sprites by booster kind when they are filled.
  BoosterIcons::RegisterAll();
  MerchantScreenRefs refs;
  SceneObject* root = lb::CreateUiObject("MerchantTab", &panelContent);
  lb::RectOf(*root).Stretch();
  auto* tab = root->AddComponent<MerchantUITabControl>();

  SceneObject* content = UiKit::ScrollList(root, 16, 16, 16, 16).content;

  // LoadOneTime needs both the template and the content and creates no rows without them, so both
  // are set before the panel is first shown.
  tab->item = RowTemplate();
  tab->content = lb::Ref<SceneObject>(content);
  refs.tab = tab;
  refs.buyPopup = BuildBuyPopup(popupCanvas);
  // Only the buy popup needs this link; the use-units popup is given a callback by the row that
  // opens it.
  refs.buyPopup->tab = lb::Ref<MerchantUITabControl>(tab);
  refs.confirmPopup = BuildConfirmPopup(popupCanvas);
  return refs;
}
}  // namespace MerchantTabBuilder
