/*
 * Builds the shop tab and its three confirm popups from code and wires them together. Build
 * creates the tab inactive, adds the sub-tab switches and page shells, then lets one function per
 * page fill its list and store references in the tab, ShopPack or ShopSimple. Presses travel from
 * a button's listener through a captured lb::Ref to a method of the component that owns the row,
 * page or popup; texts and faces are mostly left blank or hidden for those components to fill. The
 * order matters: icons are registered before rows use them, and the tab is activated after its
 * pages exist.
 */
#include "game/store/shop/shop_tab_builder.h"

#include <functional>

#include "engine/ui/rect_transform.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/tabs/tab_sprites.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "game/store/shop/shop_icons.h"
#include "game/store/shop/shop_tab.h"

namespace ShopTabBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

// Row size in canvas units. The layout numbers below assume it: the three sub-tabs together span
// exactly this width, and the scroll offset to the gem packs is computed from the row height.
constexpr float kRowWidth = 1016;
constexpr float kRowHeight = 190;
constexpr float kSubTabHeight = 110;
constexpr Vec2 kRowButton{260, 112};
// Anchor points as fractions of the parent, with y growing upwards: {0, 0.5} is the middle of the
// left edge and {0.5, 1} the middle of the top edge. Offsets are measured from these points, so
// elements on the right or top take negative ones.
constexpr Vec2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
// Centre of a row's button, measured from the row's right edge: -24 - 260 / 2 = -154, which leaves
// a margin of 24. In a row 1016 wide the button covers x 732 to 992.
constexpr Vec2 kButtonAt{-24 - kRowButton.x / 2, 0};
constexpr const char* kPlay = "\u25B6 ";

UiKit::TextStyle Plain(float size, TextAnchor align = TextAnchor::MiddleLeft, lb::Color color = Palette::Text) {
  return {.size = size, .color = color, .bold = false, .align = align, .outline = UiKit::Outline::None};
}
// Leaves the bold flag at TextStyle's own default, whereas Plain switches it off explicitly. A
// change to that default would alter the texts styled here.
UiKit::TextStyle Bold(float size, TextAnchor align = TextAnchor::MiddleLeft, lb::Color color = Palette::Text) {
  return {.size = size, .color = color, .align = align, .outline = UiKit::Outline::None};
}
// Wraps a raw pointer in a lb::Ref with the component type deduced, so the many field assignments
// below need not spell it out. O does the same for scene objects.
template <class C>
lb::Ref<C> R(C* c) {
  return lb::Ref<C>(c);
}
lb::Ref<SceneObject> O(SceneObject* o) { return lb::Ref<SceneObject>(o); }

// The frame every shop row shares: background, icon, name and a smaller line.
struct RowFrame {
  SceneObject* row = nullptr;
  lb::Image* icon = nullptr;
  lb::Text* name = nullptr;
  lb::Text* line = nullptr;
};
// Builds the common part of a row and returns its pieces, so each row builder can bind them to its
// own component. Icon and texts start empty. The name passed in is just the object's name, not the
// title shown to the player.
RowFrame Frame(SceneObject* parent, const char* name) {
  RowFrame f;
  f.row = lb::CreateUiObject(name, parent);
  lb::RectOf(*f.row).SetSizeDelta({kRowWidth, kRowHeight});
  UiKit::Row(f.row)->raycastTarget = true;
  // Positions are centres, so 24 + 75 puts the left edge of the 150-wide icon at 24 and its right
  // edge at 174. The texts then run from 200 to 680, clear of the button that begins at 732.
  f.icon = UiKit::Image(UiKit::Place("Icon", f.row, kLeft, {24 + 75, 0}, {150, 150}), "");
  f.name = UiKit::Label(f.row, "Name", "", Bold(40), kLeft, {200 + 240, 36}, {480, 56});
  f.line = UiKit::Label(f.row, "Description", "", Plain(UiKit::TypeSize::Small), kLeft, {200 + 240, -32}, {480, 70});
  return f;
}
// Puts a button in the row's single button slot. Several faces of one row are stacked in this same
// place, so no more than one of them should be active at a time. captionOut, when given, receives
// the caption's text for later updates.
lb::Button* RowButton(SceneObject* row, const char* name, const std::string& caption, UiKit::Look look,
                      lb::Text** captionOut = nullptr) {
  return UiKit::Button(row, name, caption, look, kRight, kButtonAt, kRowButton, captionOut);
}
// The watch-video face and the price face a row shows one of, both pressing
// the row's purchase.
struct PayFaces {
  lb::Button* watch = nullptr;
  lb::Button* buy = nullptr;
  lb::Text* price = nullptr;
};
// Both faces get the same listener, so the press handler itself has to work out whether the row is
// paid for by video or by price. Both are created active; callers hide them afterwards.
PayFaces WatchAndBuy(SceneObject* row, const std::function<void()>& press) {
  PayFaces f;
  // The std::string is needed because kPlay and the literal are both plain character pointers,
  // which cannot be joined with +.
  f.watch = RowButton(row, "ButtonWatch", std::string(kPlay) + "FREE", UiKit::Look::Primary);
  f.buy = RowButton(row, "ButtonBuy", "", UiKit::Look::Primary, &f.price);
  for (lb::Button* b : {f.watch, f.buy}) b->onClick.AddListener(press);
  return f;
}
// Returns the label's object rather than its text, because callers only switch it on and off. It
// occupies the button slot, in place of the pay faces.
SceneObject* SoldOut(SceneObject* row) {
  return &UiKit::Label(row, "SoldOut", "SOLD OUT", Bold(36, TextAnchor::MiddleCenter, Palette::Warning), kRight,
                       kButtonAt, kRowButton)
              ->Owner();
}
// The dim cover of a sold-out row; it takes the presses meant for the row.
SceneObject* BlackHead(SceneObject* row) {
  // Has a full row's size, so a taller parent must resize it, as the card pack does. Rows create
  // it after their buttons and before the sold-out label, which keeps the label later in the child
  // order than the cover.
  SceneObject* o = UiKit::Place("BlackHead", row, kCentre, {}, {kRowWidth, kRowHeight});
  UiKit::Row(o, false, Palette::LockedFace.WithAlpha(0.7f))->raycastTarget = true;
  return o;
}
// Sets the starting state of a row: faces stay off until the row's component turns one on. The
// pointers are used unchecked, so none may be null.
void Hide(std::initializer_list<SceneObject*> objects) {
  for (SceneObject* o : objects) o->SetActive(false);
}
SceneObject* Header(SceneObject* list, const char* name, const std::string& text) {
  SceneObject* o = lb::CreateUiObject(name, list);
  lb::RectOf(*o).SetSizeDelta({kRowWidth, 64});
  UiKit::Text(o, text, Bold(UiKit::TypeSize::PanelTitle, TextAnchor::MiddleLeft));
  return o;
}

// ---- rows ----

SceneObject* BuildSpinRow(SceneObject* parent) {
  RowFrame f = Frame(parent, "ShopSpinItem");
  auto* ui = f.row->AddComponent<ShopSpinItem>();
  ui->icon = R(f.icon);
  ui->textName = R(f.name);
  ui->textDescription = R(f.line);
  // The listener holds a lb::Ref instead of the raw pointer and asks TryGet on each press, so a
  // press that arrives when the component is gone does nothing.
  lb::Ref<ShopSpinItem> self(ui);
  auto buy = [self] {
    if (ShopSpinItem* r = self.TryGet()) r->Buy();
  };
  auto [watch, gem, price] = WatchAndBuy(f.row, buy);
  lb::Button* sold = RowButton(f.row, "ButtonSoldOut", "SOLD OUT", UiKit::Look::Disabled);
  sold->interactable = false;
  ui->btnWatch = R(watch);
  ui->btnBuy = R(gem);
  ui->btnSoldOut = R(sold);
  ui->textCostGem = R(price);
  Hide({&watch->Owner(), &gem->Owner(), &sold->Owner()});
  return f.row;
}

// The function-local static is created on the first call and lives until the program ends, so the
// returned reference stays valid and later calls share one template.
const lb::TemplatePtr& SpinRowTemplate() {
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("ShopSpinItem", &BuildSpinRow);
  return row;
}

ShopGoldItemUI* BuildGoldRow(SceneObject* list, int i) {
  // The temporary string behind c_str() lives until this statement ends. That covers the call to
  // Frame, but the pointer must not be kept beyond it.
  RowFrame f = Frame(list, ("ShopGoldItem" + std::to_string(i)).c_str());
  auto* ui = f.row->AddComponent<ShopGoldItemUI>();
  ui->txtTitle = R(f.name);
  ui->txtReward = R(f.line);
  f.line->color = Palette::Gold;
  f.line->fontSize = 36;
  ui->rawIcon = R(f.icon);
  lb::Ref<ShopGoldItemUI> self(ui);
  auto buy = [self] {
    if (ShopGoldItemUI* r = self.TryGet()) r->BuyGold();
  };
  auto [watch, gem, price] = WatchAndBuy(f.row, buy);
  ui->gobWatch = O(&watch->Owner());
  ui->gobBuy = O(&gem->Owner());
  ui->txtCost = R(price);
  SceneObject* black = BlackHead(f.row);
  SceneObject* sold = SoldOut(f.row);
  ui->gobBlackHead = O(black);
  ui->gobSoldOut = O(sold);
  Hide({&watch->Owner(), &gem->Owner(), black, sold});
  return ui;
}

// A chest row has four faces in one slot: watch, buy, countdown and open. They all lead to
// EventChest, which therefore has to tell the cases apart from the row's state rather than from
// the button pressed.
ShopChestItemUI* BuildChestRow(SceneObject* list, int i, ChestId id) {
  RowFrame f = Frame(list, ("ShopChestItem" + std::to_string(i)).c_str());
  f.row->AddComponent<lb::Button>();
  auto* ui = f.row->AddComponent<ShopChestItemUI>();
  f.icon->sprite = ShopIcons::Chest(id);
  ui->textName = R(f.name);
  lb::Ref<ShopChestItemUI> self(ui);
  auto press = [self] {
    if (ShopChestItemUI* r = self.TryGet()) r->EventChest();
  };
  // The faces are pictures of buttons: the row's own button takes the press.
  auto [watch, gem, price] = WatchAndBuy(f.row, press);
  // Receives the caption of the countdown button. The 00:00:00 set here is a placeholder that the
  // row's component can overwrite through textTimeCoundownForCommonChest.
  lb::Text* time = nullptr;
  lb::Button* wait = RowButton(f.row, "TimeCountDown", "00:00:00", UiKit::Look::Disabled, &time);
  lb::Button* open = RowButton(f.row, "ButtonOpen", "OPEN", UiKit::Look::Secondary);
  for (lb::Button* b : {wait, open}) b->onClick.AddListener(press);
  ui->gobWatch = O(&watch->Owner());
  ui->gobBuy = O(&gem->Owner());
  ui->gobTimeCountDown = O(&wait->Owner());
  ui->gobOpen = O(&open->Owner());
  ui->textCostGem = R(price);
  ui->textTimeCoundownForCommonChest = R(time);
  f.line->SetText(id == ChestId::CHEST_COMMON ? "Free for a video" : "Gold, items and hero cards");
  SceneObject* black = BlackHead(f.row);
  SceneObject* sold = SoldOut(f.row);
  ui->gobBlackHead = O(black);
  ui->gobSoldOut = O(sold);
  ui->gobNotification = O(&UiKit::RedDot(f.row, "RedDot", {-14, -14}, 40)->Owner());
  // This dot is shown and hidden through its object's active state, so its group is made fully
  // opaque once here. The dot on the Simple switch differs: the tab keeps the CanvasGroup itself.
  if (auto* dot = ui->gobNotification->GetComponent<lb::CanvasGroup>()) dot->alpha = 1;
  Hide({&watch->Owner(), &gem->Owner(), &wait->Owner(), &open->Owner(), black, sold, &ui->gobNotification.Get()});
  return ui;
}

// Laid out like a gold row, but the buy face leads to BuyGem, and reward and price go to fields of
// ShopGemItemUI.
ShopGemItemUI* BuildGemRow(SceneObject* list, int i) {
  RowFrame f = Frame(list, ("ShopGemItem" + std::to_string(i)).c_str());
  auto* ui = f.row->AddComponent<ShopGemItemUI>();
  ui->txtName = R(f.name);
  ui->tmeshReward = R(f.line);
  f.line->color = Palette::Gem;
  f.line->fontSize = 36;
  ui->rawIcon = R(f.icon);
  lb::Ref<ShopGemItemUI> self(ui);
  auto buy = [self] {
    if (ShopGemItemUI* r = self.TryGet()) r->BuyGem();
  };
  auto [watch, store, price] = WatchAndBuy(f.row, buy);
  ui->gobWatch = O(&watch->Owner());
  ui->gobBuy = O(&store->Owner());
  ui->txtCost = R(price);
  SceneObject* black = BlackHead(f.row);
  SceneObject* sold = SoldOut(f.row);
  ui->gobBlackHead = O(black);
  ui->gobSoldOut = O(sold);
  Hide({&watch->Owner(), &store->Owner(), black, sold});
  return ui;
}

// ---- pages ----

struct Page {
  SceneObject* root = nullptr;
  SceneObject* list = nullptr;
  lb::CanvasGroup* group = nullptr;
};
Page MakePage(SceneObject* parent, const char* name) {
  Page p;
  p.root = lb::CreateUiObject(name, parent);
  // The last inset, 110 + 8 = 118, keeps the page below the switches. Their bar starts 4 under the
  // top and ends at 114, so a gap of 4 remains.
  lb::RectOf(*p.root).Stretch({0, 0}, {1, 1}, 0, 0, 0, kSubTabHeight + 8);
  p.group = p.root->AddComponent<lb::CanvasGroup>();
  p.list = UiKit::ScrollList(p.root, 16, 16, 16, 8).content;
  // Pages start hidden; none is visible until the tab opens one.
  p.root->SetActive(false);
  return p;
}

void BuildSpinPage(ShopUITabControll* tab, const Page& page) {
  SceneObject* head = lb::CreateUiObject("EnergyHead", page.list);
  lb::RectOf(*head).SetSizeDelta({kRowWidth, 170});
  UiKit::Row(head, true);
  UiKit::Image(UiKit::Place("IconEnergy", head, kLeft, {24 + 50, 24}, {90, 90}), UiSprites::IconEnergy);
  tab->txtEnergyTotal = R(UiKit::Label(head, "TextEnergy", "0", Bold(56), kLeft, {140 + 120, 24}, {240, 80}));
  // The caption and the countdown text are children of this box, so hiding the box hides both. The
  // tab finds the box as the parent of the countdown text, so that text must stay a direct child.
  SceneObject* box = UiKit::Place("CountdownFreeSpin", head, kLeft, {24 + 260, -50}, {520, 50});
  UiKit::Label(box, "Caption", "Free energy in", Plain(UiKit::TypeSize::Small), kLeft, {130, 0}, {260, 50});
  tab->tmeshCountdownFreeSpin =
      R(UiKit::Label(box, "TextCountdown", "", Bold(30, TextAnchor::MiddleLeft, Palette::Energy), kLeft, {370, 0},
                     {200, 50}));
  box->SetActive(false);
  lb::Button* play = UiKit::Button(head, "ButtonPlay", std::string(kPlay) + "SLOT MACHINE", UiKit::Look::Secondary,
                                   kRight, {-24 - 190, 0}, {380, 120});
  lb::Ref<ShopUITabControll> self(tab);
  play->onClick.AddListener([self] {
    if (ShopUITabControll* t = self.TryGet()) t->OpenSpin();
  });
  // Sits exactly on top of the play button, with the same anchor, offset and size. One of the two
  // has to be inactive, depending on whether the slot machine is unlocked.
  lb::Button* lock = UiKit::Button(head, "ButtonLock", "Stage 50", UiKit::Look::Disabled, kRight, {-24 - 190, 0},
                                   {380, 120});
  lock->interactable = false;
  UiKit::Image(UiKit::Place("Padlock", &lock->Owner(), kLeft, {50, 0}, {64, 64}), TabSprites::Padlock);
  tab->buttonPlay = O(&play->Owner());
  StaticVariable::SetTarget(&StaticVariable::btnSpinScene, &play->Owner());
  tab->buttonLock = O(&lock->Owner());
  tab->spinItemBuy = SpinRowTemplate();
  // Energy rows go into the same list as EnergyHead, so the list's first child is the header and
  // not a row. Code that walks or clears the children must allow for that.
  tab->spinItemParent = O(page.list);
}

// A Pack block: a title, its contents as "icon xN" pairs and a store button.
struct Block {
  SceneObject* root = nullptr;
  std::vector<lb::Text*> counts;
  lb::Text* price = nullptr;
  lb::Text* struck = nullptr;
  lb::Button* buy = nullptr;
};
Block MakeBlock(SceneObject* list, const char* name, const std::string& title, std::vector<std::string> icons,
                bool withStruck) {
  Block b;
  b.root = lb::CreateUiObject(name, list);
  lb::RectOf(*b.root).SetSizeDelta({kRowWidth, 300});
  UiKit::Row(b.root, true);
  UiKit::Label(b.root, "Title", title, Bold(UiKit::TypeSize::PanelTitle), {0, 1}, {32 + 300, -50}, {600, 60});
  for (size_t i = 0; i < icons.size(); ++i) {
    // Icon centres step by 130 from 92: five icons end at 612, and the last count label reaches
    // 672. A sixth would be centred at 742 and run into the buy button, which starts at 732.
    float x = 32 + 60 + static_cast<float>(i) * 130;
    UiKit::Image(UiKit::Place("Icon" + std::to_string(i), b.root, kLeft, {x, 0}, {90, 90}), icons[i]);
    b.counts.push_back(UiKit::Label(b.root, "Count" + std::to_string(i), "", Bold(30, TextAnchor::MiddleCenter),
                                    kLeft, {x, -80}, {120, 40}));
  }
  b.buy = UiKit::Button(b.root, "ButtonBuy", "", UiKit::Look::Primary, kRight, {-24 - 130, -40}, {260, 112}, &b.price);
  if (withStruck) {
    b.struck = UiKit::Label(b.root, "TextCostVirtual", "", Plain(30, TextAnchor::MiddleCenter, Palette::DisabledText),
                            kRight, {-24 - 130, 60}, {260, 40});
    // The struck-through price the offer compares with.
    UiKit::Image(UiKit::Place("Strike", b.root, kRight, {-24 - 130, 60}, {140, 4}), "",
                 {.color = Palette::Warning});
  }
  return b;
}

void BuildPackPage(ShopUITabControll* tab, const Page& page) {
  auto* pack = page.root->AddComponent<ShopPack>();
  tab->shopPack = R(pack);
  // What the store's packs hold, as the offer shows them.
  pack->starterAutotap = 2, pack->starterGoldBags = 2, pack->starterGems = 500, pack->starterEnergy = 10,
  pack->starterSpeed = 2;
  pack->autotapTime = 5, pack->goldbagsTime = 5, pack->speedTime = 5, pack->frenzyTime = 5;
  pack->gemsTime = 300, pack->heroCardNumber = 10;
  lb::Ref<ShopPack> self(pack);

  Block starter = MakeBlock(page.list, "StarterPack", "Starter Pack",
                            {"booster_AUTO_TAP", "booster_GOLD_BAG", UiSprites::IconGem, UiSprites::IconEnergy,
                             "booster_SPEED_UP"},
                            true);
  pack->starterPackDialog = O(starter.root);
  // The indices follow the icon list passed to MakeBlock just above. Changing the order of the
  // icons without changing these lines would put amounts under the wrong pictures.
  pack->tmeshAutotap = R(starter.counts[0]);
  pack->tmeshGoldbags = R(starter.counts[1]);
  pack->tmeshGems = R(starter.counts[2]);
  pack->tmeshEnergy = R(starter.counts[3]);
  pack->tmeshSpeeds = R(starter.counts[4]);
  pack->tmeshCostReal = R(starter.price);
  pack->tmeshCostVirtual = R(starter.struck);
  starter.buy->onClick.AddListener([self] { self->BuyStarterPack(); });

  Block booster = MakeBlock(page.list, "BoosterPack", "Booster Pack",
                            {"booster_AUTO_TAP", "booster_GOLD_BAG", "booster_SPEED_UP", "booster_FRENZY"}, false);
  pack->tmeshAutotap2 = R(booster.counts[0]);
  pack->tmeshGoldbags2 = R(booster.counts[1]);
  pack->tmeshSpeeds2 = R(booster.counts[2]);
  pack->tmeshFrenzys = R(booster.counts[3]);
  pack->tmeshCostReal2 = R(booster.price);
  booster.buy->onClick.AddListener([self] { self->BuyBoosterPack(); });

  Block card = MakeBlock(page.list, "CardPack", "Hero Card Pack", {UiSprites::IconGem, ShopIcons::kHeroCard}, false);
  pack->tmeshGems2 = R(card.counts[0]);
  pack->tmeshHeroCard2 = R(card.counts[1]);
  pack->tmeshCostReal3 = R(card.price);
  card.buy->onClick.AddListener([self] { self->BuyCardPack(); });
  // The label is a child of the cover, so switching gobSoldOut shows or hides both together. The
  // cover is resized because a block is 300 high while BlackHead makes it 190.
  SceneObject* sold = BlackHead(card.root);
  lb::RectOf(*sold).SetSizeDelta({kRowWidth, 300});
  UiKit::Label(sold, "SoldOut", "SOLD OUT THIS WEEK", Bold(44, TextAnchor::MiddleCenter, Palette::Warning), kCentre,
               {}, {800, 80});
  sold->SetActive(false);
  pack->gobSoldOut = O(sold);
}

void BuildSimplePage(ShopUITabControll* tab, const Page& page) {
  auto* simple = page.root->AddComponent<ShopSimple>();
  tab->shopSimple = R(simple);
  Header(page.list, "HeaderGold", "Gold");
  // Row i shows entry i of the gold data, so the number and order of rows here have to agree with
  // that list. The same holds for the three chest and five gem rows.
  for (int i = 0; i < 4; ++i) simple->shopGoldItemUIs.emplace_back(BuildGoldRow(page.list, i));
  Header(page.list, "HeaderChest", "Chests");
  const ChestId kinds[] = {ChestId::CHEST_COMMON, ChestId::CHEST_RARE, ChestId::CHEST_EPIC};
  for (int i = 0; i < 3; ++i) simple->shopChestItemUIs.emplace_back(BuildChestRow(page.list, i, kinds[i]));
  // Copies the vector of references, so tab and page point at the same rows. It must come after
  // the loop, since rows added later would not appear in the tab's copy.
  tab->shopChestItemUIs = simple->shopChestItemUIs;
  Header(page.list, "HeaderGem", "Gems");
  for (int i = 0; i < 5; ++i) simple->shopGemItemUIs.emplace_back(BuildGemRow(page.list, i));
  // The gem packs start below the gold and chest rows and their headers.
  tab->gemPacksScrollY = 2 * (64 + UiKit::Margin::Row) + 7 * (kRowHeight + UiKit::Margin::Row);
}

// The three switches: an icon over a label, the open one tinted.
lb::Toggle* SubTab(SceneObject* bar, const char* name, const std::string& label, const std::string& icon, float x,
                   lb::ToggleGroup* group, lb::Image** iconOut) {
  SceneObject* o = UiKit::Place(name, bar, {0.5f, 0.5f}, {x, 0}, {330, kSubTabHeight});
  UiKit::Row(o)->raycastTarget = true;
  auto* t = o->AddComponent<lb::Toggle>();
  // Serves as the toggle's graphic, which marks the switch that is on. It is created before the
  // icon and label, so it comes ahead of them in the child order and does not cover them.
  SceneObject* on = UiKit::Place("Selected", o, kCentre, {}, {330, kSubTabHeight});
  t->graphic = lb::Ref<lb::Graphic>(UiKit::Row(on, true));
  *iconOut = UiKit::Image(UiKit::Place("Icon", o, kLeft, {24 + 36, 0}, {72, 72}), icon);
  UiKit::Label(o, "Label", label, Bold(36), kLeft, {120 + 100, 0}, {200, 60});
  t->SetGroup(group);
  return t;
}

PopupConfirmBuyShop* BuildConfirm(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "PopupConfirmBuyShop", {880, 620}, "Oops!");
  auto* p = f.root->AddComponent<PopupConfirmBuyShop>();
  p->popupType = PopupType::CONFIRM_BUY_SHOP_POPUP;
  p->popup = O(f.root);
  p->tmpTitle = R(f.title);
  p->tmpDescription = R(UiKit::Label(f.main, "TextDescription", "", Plain(36, TextAnchor::MiddleCenter), kTop,
                                     {0, -200}, {780, 180}));
  lb::Text* caption = nullptr;
  p->btnConfirm = R(UiKit::Button(f.main, "ButtonConfirm", "BUY", UiKit::Look::Primary, kBottom, {0, 90}, {400, 130},
                                  &caption));
  p->tmpClick = R(caption);
  lb::Ref<PopupConfirmBuyShop> self(p);
  // The popup frame may come without a close button, hence the check before adding the listener.
  if (f.close) f.close->onClick.AddListener([self] { self->TurnoffPopup(); });
  return p;
}

PopupConfirmBuyShopGold* BuildConfirmGold(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "PopupConfirmBuyShopGold", {880, 760}, "Gold");
  auto* p = f.root->AddComponent<PopupConfirmBuyShopGold>();
  p->popupType = PopupType::CONFIRM_BUY_SHOP_GOLD_POPUP;
  p->popup = O(f.root);
  p->tmpTitle = R(f.title);
  p->rawIcon = R(UiKit::Image(UiKit::Place("Icon", f.main, kTop, {0, -210}, {200, 200}), ""));
  p->tmpTotal = R(UiKit::Label(f.main, "TextTotal", "", Bold(56, TextAnchor::MiddleCenter, Palette::Gold), kTop,
                               {0, -360}, {700, 80}));
  p->btnConfirmBuy = R(UiKit::Button(f.main, "ButtonBuy", "", UiKit::Look::Primary, kBottom, {0, 90}, {400, 130}));
  // Shares its place with the buy button, so the popup should have just one of them active,
  // according to how the gold is paid for.
  p->btnConfirmWatchVideo = R(UiKit::Button(f.main, "ButtonWatch", std::string(kPlay) + "WATCH", UiKit::Look::Primary,
                                            kBottom, {0, 90}, {400, 130}));
  lb::Ref<PopupConfirmBuyShopGold> self(p);
  if (f.close) f.close->onClick.AddListener([self] { self->TurnoffPopup(); });
  return p;
}

PopupConfirmBuyShopChest* BuildConfirmChest(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "PopupConfirmBuyShopChest", {880, 900}, "Chest");
  auto* p = f.root->AddComponent<PopupConfirmBuyShopChest>();
  p->popupType = PopupType::CONFIRM_BUY_SHOP_CHEST_POPUP;
  p->popup = O(f.root);
  p->tmpTitle = R(f.title);
  p->rawIcon = R(UiKit::Image(UiKit::Place("Icon", f.main, kTop, {0, -210}, {220, 220}), ""));
  // Each entry pairs an object name and icon with the address of the popup field to fill, so one
  // loop can build the three rewards and store their texts.
  struct Line {
    const char* name;
    std::string icon;
    lb::Ref<lb::Text>* field;
  };
  const Line lines[] = {{"TextRewardGold", UiSprites::IconGold, &p->tmpRewardGold},
                        {"TextRewardItem", "booster_SPEED_UP", &p->tmpRewardItem},
                        {"TextRewardCard", ShopIcons::kHeroCard, &p->tmpRewardCard}};
  for (int i = 0; i < 3; ++i) {
    // Spreads the rewards evenly around the popup's centre line: x is -260, 0 and 260.
    float x = -260 + 260.0f * static_cast<float>(i);
    UiKit::Image(UiKit::Place(std::string("Icon") + lines[i].name, f.main, kTop, {x, -400}, {80, 80}), lines[i].icon);
    *lines[i].field = R(UiKit::Label(f.main, lines[i].name, "", Bold(36, TextAnchor::MiddleCenter), kTop,
                                     {x, -480}, {240, 50}));
  }
  lb::Text* cost = nullptr;
  p->btnConfirmBuy = R(UiKit::Button(f.main, "ButtonBuy", "", UiKit::Look::Primary, kBottom, {0, 90}, {400, 130},
                                     &cost));
  p->tmpCost = R(cost);
  p->btnWatchVideo = R(UiKit::Button(f.main, "ButtonWatch", std::string(kPlay) + "WATCH", UiKit::Look::Primary,
                                     kBottom, {0, 90}, {400, 130}));
  lb::Ref<PopupConfirmBuyShopChest> self(p);
  if (f.close) f.close->onClick.AddListener([self] { self->TurnoffPopup(); });
  return p;
}
}  // namespace

// Returns raw pointers to the tab and the three popups. The tab goes under panelContent and the
// popups under popupCanvas, so they are not children of the tab and do not follow its active
// state.
ShopScreenRefs Build(SceneObject& panelContent, SceneObject& popupCanvas) {
  // Comes first because the builders below ask ShopIcons for chest and hero card pictures.
  ShopIcons::RegisterAll();
  ShopScreenRefs refs;
  SceneObject* root = lb::CreateUiObject("ShopTab", &panelContent);
  lb::RectOf(*root).Stretch();
  // The pages are built before the tab's creation step reads them.
  root->SetActive(false);
  auto* tab = root->AddComponent<ShopUITabControll>();
  tab->colorActive = Palette::White;
  tab->colorDeActive = Palette::Shop::TabIdle;

  SceneObject* bar = UiKit::Place("SubTabs", root, kTop, {0, -kSubTabHeight / 2 - 4}, {kRowWidth, kSubTabHeight});
  auto* group = bar->AddComponent<lb::ToggleGroup>();
  lb::Image *iconSpin = nullptr, *iconDeal = nullptr, *iconSimple = nullptr;
  // With a width of 330, centres at -343, 0 and 343 leave gaps of 13 and fill the bar from -508 to
  // 508, the full 1016.
  lb::Toggle* spin = SubTab(bar, "ToggleSpin", "ENERGY", UiSprites::IconEnergy, -343, group, &iconSpin);
  lb::Toggle* pack = SubTab(bar, "TogglePack", "PACKS", "chest_epic", 0, group, &iconDeal);
  lb::Toggle* simple = SubTab(bar, "ToggleSimple", "SHOP", UiSprites::IconGold, 343, group, &iconSimple);
  // Marks the energy page's switch as the starting one without raising a change event, so no page
  // is opened while the pages do not exist yet.
  spin->SetIsOnWithoutNotify(true);
  StaticVariable::SetTarget(&StaticVariable::btnSpinTab, &spin->Owner());
  StaticVariable::SetTarget(&StaticVariable::btnSimpleTab, &simple->Owner());
  tab->toggleSpin = R(spin);
  tab->togglePack = R(pack);
  tab->toggleSimple = R(simple);
  tab->rimageIconSpin = R(iconSpin);
  tab->rimageIconDeal = R(iconDeal);
  tab->rimageIconSimple = R(iconSimple);
  lb::Ref<ShopUITabControll> self(tab);
  for (lb::Toggle* t : {spin, pack, simple})
    t->onValueChanged.AddListener([self](bool on) {
      // Changing tabs turns one switch off and another on. Reacting only to the one turned on
      // makes OpenTab run once per change, when the new choice is already set.
      if (ShopUITabControll* s = self.TryGet(); on && s) s->OpenTab();
    });
  tab->imageRedNotiSimple = R(UiKit::RedDot(&simple->Owner(), "RedDot", {-10, -10}, 36));

  Page spinPage = MakePage(root, "DialogSpin");
  Page packPage = MakePage(root, "DialogPack");
  Page simplePage = MakePage(root, "DialogShopSimple");
  tab->dialogSpin = O(spinPage.root);
  tab->dialogPack = O(packPage.root);
  tab->dialogShopSimple = O(simplePage.root);
  tab->canvasSpin = R(spinPage.group);
  tab->canvasPack = R(packPage.group);
  tab->canvasSimple = R(simplePage.group);
  // These are the scroll contents, not the viewports: moving one scrolls its page, and
  // gemPacksScrollY is a position within the Simple list.
  tab->rectScrollViewSpin = R(&lb::RectOf(*spinPage.list));
  tab->rectScrollViewPack = R(&lb::RectOf(*packPage.list));
  tab->rectScrollViewSimple = R(&lb::RectOf(*simplePage.list));
  BuildSpinPage(tab, spinPage);
  BuildPackPage(tab, packPage);
  BuildSimplePage(tab, simplePage);
  // Must stay after the page builders and the reference assignments above. The popups of this call
  // are created later, so the tab's creation step cannot count on them.
  root->SetActive(true);

  refs.tab = tab;
  refs.confirm = BuildConfirm(popupCanvas);
  refs.confirmGold = BuildConfirmGold(popupCanvas);
  refs.confirmChest = BuildConfirmChest(popupCanvas);
  return refs;
}
}  // namespace ShopTabBuilder
