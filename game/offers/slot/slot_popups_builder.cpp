/*
 * Lays out the slot popups in code and wires each widget to the field its popup class reads. Build
 * makes the inactive host, has one function per popup create its frame and parts, then adds the
 * PopupSpin component, lists the popups in it and switches the host on last. The pay table and the
 * shop get row templates instead of rows, so their rows are made at run time. Texts and icons that
 * depend on data are left blank here, and parts that appear later start inactive.
 */
#include "game/offers/slot/slot_popups_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/slot/slot_symbols.h"

namespace SlotPopupsBuilder {
namespace {
using UiKit::TypeSize::Body;

// A square image without a picture; the popup sets the sprite when it knows its content.
lb::Image* Icon(lb::SceneObject* parent, const char* name, lb::Vec2 anchor, lb::Vec2 pos, float size) {
  return UiKit::Image(UiKit::Place(name, parent, anchor, pos, {size, size}), "");
}

// A popup frame of the host: at rest, inactive, with its popup component.
template <class T>
T* Frame(lb::SceneObject& host, const char* name, lb::Vec2 size, const char* title, UiKit::PopupFrame& f) {
  // f is filled for the caller, which takes the content parent, the close button and the title
  // from it.
  f = UiKit::Popup(&host, name, size, title);
  lb::RectOf(*f.root).SetAnchoredPosition(PopupSpin::kRestPosition);
  return f.root->AddComponent<T>();
}

// Builds one pay table row. The template calls it for each row it makes, so it must take only the
// parent and return the finished object.
lb::SceneObject* WinrateRow(lb::SceneObject* parent) {
  lb::SceneObject* o = UiKit::Place("ItemWinrate", parent, {0.5f, 1}, {}, {760, 96});
  UiKit::Row(o);
  auto* row = o->AddComponent<ItemWinrateSpin>();
  row->rawIcon = lb::Ref<lb::Image>(Icon(o, "Icon", {0, 0.5f}, {60, 0}, 80));
  const char* names[] = {"Value1", "Value2", "Value3"};
  // Pairs each text with its column in order: the centres lie at x 250, 440 and 630. The heads in
  // Winrate use the same step of 190, so both places have to change together.
  lb::Ref<lb::Text>* fields[] = {&row->txtValue1, &row->txtValue2, &row->txtValue3};
  for (int i = 0; i < 3; ++i)
    *fields[i] = lb::Ref<lb::Text>(UiKit::Label(o, names[i], "", {.size = Body, .outline = UiKit::Outline::None},
                                                {0, 0.5f}, {250 + 190.0f * i, 0}, {180, 80}));
  // ItemWinrateSpin::OnInit switches the row on once its values are in, so no blank row is seen.
  o->SetActive(false);
  return o;
}

PopupWinrateSpin* Winrate(lb::SceneObject& host) {
  UiKit::PopupFrame f;
  auto* p = Frame<PopupWinrateSpin>(host, "PopupWinrate", {880, 1380}, "PAY TABLE", f);
  p->activeBgClick = true;
  p->btnclose = lb::Ref<lb::Button>(f.close);
  // Column heads: three, two and one symbol on the pay line.
  const char* heads[] = {"x3", "x2", "x1"};
  for (int i = 0; i < 3; ++i)
    UiKit::Label(f.main, std::string("Head") + heads[i], heads[i], {.size = Body, .color = Palette::Gold},
                 {0, 1}, {290 + 190.0f * i, -UiKit::kPopupTitleHeight - 30}, {180, 56});
  lb::SceneObject* rows = UiKit::Place("Rows", f.main, {0.5f, 1}, {0, -UiKit::kPopupTitleHeight - 70}, {760, 1100});
  // With the pivot at the top centre, the position gives the list's upper edge and the list
  // extends downwards from there.
  lb::RectOf(*rows).SetPivot({0.5f, 1});
  auto* layout = rows->AddComponent<lb::VerticalLayoutGroup>();
  // Ten rows of 96 take 960 of the list's 1100, which leaves 140 for the nine gaps, about 15 each.
  // A higher row or a wider gap has to stay within that.
  layout->spacing = UiKit::Margin::Row / 2;
  layout->childAlignment = lb::TextAnchor::UpperCenter;
  p->rows = lb::Ref<lb::SceneObject>(rows);
  // Static, so repeated builds share one template; it holds only a name and a function, nothing of
  // a particular host.
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("ItemWinrate", &WinrateRow);
  p->gobItemWinrate = row;
  // Left empty on purpose: BuildRows then takes the table from the spin manager when the popup
  // starts.
  p->spinDataStatic = nullptr;
  return p;
}

BagsPopupUI* Bags(lb::SceneObject& host) {
  UiKit::PopupFrame f;
  auto* p = Frame<BagsPopupUI>(host, "PopupBags", {820, 760}, "YOUR WINNINGS", f);
  p->activeBgClick = true;
  p->btnClose = lb::Ref<lb::Button>(f.close);
  // Four rows, one for each total that BagsPopupUI::Fill knows. A fifth kind there would need a
  // fifth row here, or it could be left out when all totals are above 0. The rows are 120 apart
  // and 104 high, which leaves 16 between them.
  for (int i = 0; i < 4; ++i) {
    lb::SceneObject* o = UiKit::Place("ItemBag" + std::to_string(i), f.main, {0.5f, 1},
                                      {0, -UiKit::kPopupTitleHeight - 70 - 120.0f * i}, {700, 104});
    UiKit::Row(o);
    auto* bag = o->AddComponent<ItemBagUI>();
    bag->icon = lb::Ref<lb::Image>(Icon(o, "Icon", {0, 0.5f}, {70, 0}, 84));
    bag->textValue = lb::Ref<lb::Text>(UiKit::Label(o, "Value", "", {.size = UiKit::TypeSize::PanelTitle,
                                                                    .align = lb::TextAnchor::MiddleLeft},
                                                    {0, 0.5f}, {400, 0}, {460, 84}));
    o->SetActive(false);
    // The order in this list is the order in which Fill hands out the totals, so it must run from
    // top to bottom.
    p->itemBagUIs.emplace_back(bag);
  }
  UiKit::Label(f.main, "Hint", "Spin to fill your bags!", {.size = Body, .outline = UiKit::Outline::None},
               {0.5f, 0}, {0, 60}, {700, 60});
  return p;
}

PopupOpenBox* Box(lb::SceneObject& host) {
  UiKit::PopupFrame f;
  auto* p = Frame<PopupOpenBox>(host, "PopupOpenBox", {820, 900}, "", f);
  if (f.close) f.close->Owner().SetActive(false);  // the claim button closes it
  lb::SceneObject* box = UiKit::Place("Box", f.main, {0.5f, 0.5f}, {0, 40}, {300, 220});
  UiKit::Image(box, SlotSymbols::kBoxBody);
  // A child of the box, so it wobbles along with it. Its own move and turn at the opening are
  // relative to the box.
  lb::SceneObject* lid = UiKit::Place("Lid", box, {0.5f, 1}, {0, 0}, {330, 90});
  UiKit::Image(lid, SlotSymbols::kBoxLid);
  p->box = lb::Ref<lb::SceneObject>(box);
  p->lid = lb::Ref<lb::SceneObject>(lid);
  lb::SceneObject* spark = UiKit::Place("Spark", f.main, {0.5f, 0.5f}, {0, 40}, {60, 60});
  UiKit::Image(spark, UiSprites::Round, {.color = Palette::LanternGlass});
  // FireParticle shows the spark for its flight only.
  spark->SetActive(false);
  p->particleMove = lb::Ref<lb::SceneObject>(spark);
  // The path starts at the box's centre and ends at (0, 250), where the burst and the frame sit,
  // so the spark lands on the content. All of these share the centre anchor; moving the box or the
  // frame means moving the matching point too.
  p->paths = {{0, 40}, {-120, 260}, {0, 250}};
  lb::SceneObject* burst = UiKit::Place("Burst", f.main, {0.5f, 0.5f}, {0, 250}, {260, 260});
  UiKit::Image(burst, UiSprites::Round, {.color = Palette::LanternGlass.WithAlpha(0.35f)});
  burst->SetActive(false);
  p->particeExploise = lb::Ref<lb::SceneObject>(burst);
  lb::SceneObject* frame = UiKit::Place("Frame", f.main, {0.5f, 0.5f}, {0, 250}, {200, 200});
  UiKit::Row(frame, true);
  // The frame has to be the item's direct parent, because PopupOpenBox shows and hides it through
  // the item's Parent().
  p->rawItem = lb::Ref<lb::Image>(Icon(frame, "Item", {0.5f, 0.5f}, {}, 160));
  frame->SetActive(false);
  p->tmpNumber = lb::Ref<lb::Text>(
      UiKit::Label(f.main, "Name", "", {.size = Body}, {0.5f, 0.5f}, {0, 110}, {700, 60}));
  // Name and claim button stay hidden until the spark has landed; PopupOpenBox::OnHide hides them
  // again.
  p->tmpNumber->Owner().SetActive(false);
  p->btnClaim = lb::Ref<lb::Button>(
      UiKit::Button(f.main, "ButtonClaim", "CLAIM", UiKit::Look::Primary, {0.5f, 0}, {0, 70}, {380, 124}));
  p->btnClaim->Owner().SetActive(false);
  return p;
}

// Builds one row of the energy shop, also called through a template. Watch, buy and sold out
// occupy the same place at the right edge, so a row can show just one of them at a time.
lb::SceneObject* PackRow(lb::SceneObject* parent) {
  lb::SceneObject* o = UiKit::Place("PackageBuyEnergy", parent, {0.5f, 1}, {}, {780, 170});
  UiKit::Row(o);
  auto* row = o->AddComponent<PackageBuyEnery>();
  row->icon = lb::Ref<lb::Image>(Icon(o, "Icon", {0, 0.5f}, {85, 0}, 120));
  row->textName = lb::Ref<lb::Text>(UiKit::Label(o, "Name", "", {.size = Body, .align = lb::TextAnchor::MiddleLeft},
                                                 {0, 0.5f}, {340, 32}, {300, 56}));
  row->textDescription = lb::Ref<lb::Text>(UiKit::Label(
      o, "Description", "",
      {.size = UiKit::TypeSize::Small, .bold = false, .align = lb::TextAnchor::MiddleLeft, .outline = UiKit::Outline::None},
      {0, 0.5f}, {340, -30}, {300, 56}));
  row->btnWatch = lb::Ref<lb::Button>(
      UiKit::Button(o, "ButtonWatch", "WATCH", UiKit::Look::Primary, {1, 0.5f}, {-130, 0}, {220, 104}));
  UiKit::PriceButtonParts buy =
      UiKit::PriceButton(o, "ButtonBuy", "BUY", UiKit::Look::Secondary, {1, 0.5f}, {-130, 0}, {220, 104});
  row->btnBuy = lb::Ref<lb::Button>(buy.button);
  row->textCostGem = lb::Ref<lb::Text>(buy.price);
  row->btnSoldOut = lb::Ref<lb::Button>(
      UiKit::Button(o, "ButtonSoldOut", "SOLD OUT", UiKit::Look::Disabled, {1, 0.5f}, {-130, 0}, {220, 104}));
  // Only a label in the form of a button; it must not react to taps.
  row->btnSoldOut->interactable = false;
  // The template yields inactive rows, so the code that creates one has to switch it on after
  // filling it.
  o->SetActive(false);
  return o;
}

SlotMachinePopupShop* Shop(lb::SceneObject& host) {
  UiKit::PopupFrame f;
  auto* p = Frame<SlotMachinePopupShop>(host, "PopupShopSpin", {880, 800}, "ENERGY SHOP", f);
  p->btnCloseShop = lb::Ref<lb::Button>(f.close);
  lb::SceneObject* list = UiKit::Place("List", f.main, {0.5f, 1}, {0, -UiKit::kPopupTitleHeight - 20}, {780, 560});
  lb::RectOf(*list).SetPivot({0.5f, 1});
  auto* layout = list->AddComponent<lb::VerticalLayoutGroup>();
  layout->spacing = UiKit::Margin::Row;
  layout->childAlignment = lb::TextAnchor::UpperCenter;
  p->sceneObjectShop = lb::Ref<lb::SceneObject>(list);
  // The list is both the shop pane and the parent of the rows, so hiding the pane hides all packs
  // with it. Three rows of 170 take 510 of its 560, which leaves 50 for the gaps.
  p->rows = lb::Ref<lb::SceneObject>(list);
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("PackageBuyEnergy", &PackRow);
  p->sceneObjectPack = row;

  // The confirmation has the size of the list and lies in the same frame, so the two panes are
  // meant to take turns. It starts hidden and the shop opens on the list.
  lb::SceneObject* confirm = UiKit::Place("ConfirmBuy", f.main, {0.5f, 0.5f}, {0, -40}, {780, 560});
  UiKit::Row(confirm);
  p->sceneObjectConfirmBuy = lb::Ref<lb::SceneObject>(confirm);
  p->icon = lb::Ref<lb::Image>(Icon(confirm, "Icon", {0.5f, 1}, {0, -120}, 150));
  p->textTime = lb::Ref<lb::Text>(
      UiKit::Label(confirm, "Count", "", {.size = UiKit::TypeSize::PanelTitle}, {0.5f, 1}, {0, -240}, {400, 60}));
  p->txtDescription = lb::Ref<lb::Text>(UiKit::Label(confirm, "Question", "",
                                                     {.size = Body, .outline = UiKit::Outline::None}, {0.5f, 0.5f},
                                                     {0, -40}, {700, 120}));
  // Confirm and cancel have centres 300 apart and are 260 wide, which leaves 40 between them.
  p->btnConfirm = lb::Ref<lb::Button>(
      UiKit::Button(confirm, "ButtonConfirm", "BUY", UiKit::Look::Primary, {0.5f, 0}, {150, 90}, {260, 110}));
  p->btnCloseConfirm = lb::Ref<lb::Button>(
      UiKit::Button(confirm, "ButtonCancel", "CANCEL", UiKit::Look::Secondary, {0.5f, 0}, {-150, 90}, {260, 110}));
  confirm->SetActive(false);
  return p;
}

RewardShopSpinPopup* Reward(lb::SceneObject& host) {
  UiKit::PopupFrame f;
  auto* p = Frame<RewardShopSpinPopup>(host, "PopupRewardSpin", {820, 760}, "REWARD", f);
  // The frame's own title is handed over because OnInitSingle replaces "REWARD" with the title it
  // is given.
  p->tmeshTitle = lb::Ref<lb::Text>(f.title);
  p->btnClose = lb::Ref<lb::Button>(f.close);
  lb::SceneObject* single = UiKit::Place("RewardSingle", f.main, {0.5f, 0.5f}, {0, 30}, {700, 420});
  p->rawardsingle = lb::Ref<lb::SceneObject>(single);
  p->iconSingle = lb::Ref<lb::Image>(Icon(single, "Icon", {0.5f, 1}, {0, -90}, 170));
  p->tmeshNumberSingle = lb::Ref<lb::Text>(
      UiKit::Label(single, "Number", "", {.size = UiKit::TypeSize::PanelTitle}, {0.5f, 0.5f}, {0, -40}, {600, 80}));
  p->tmeshDesSingle = lb::Ref<lb::Text>(UiKit::Label(
      single, "Description", "", {.size = Body, .outline = UiKit::Outline::None}, {0.5f, 0}, {0, 40}, {640, 70}));
  p->btnOK = lb::Ref<lb::Button>(
      UiKit::Button(f.main, "ButtonOk", "OK", UiKit::Look::Primary, {0.5f, 0}, {0, 70}, {380, 124}));
  // RewardShopSpinPopup::Show brings the button up 0.1 seconds after the popup is filled.
  p->btnOK->Owner().SetActive(false);
  return p;
}
}  // namespace

// Returns plain pointers for wiring by the caller; the objects belong to the scene under the
// canvas, so the pointers are good only as long as those live.
SlotPopupRefs Build(lb::SceneObject& canvas) {
  // Both picture sets are registered before any popup is made, since the parts below refer to them
  // by name.
  BoosterIcons::RegisterAll();
  SlotSymbols::RegisterAll();
  SlotPopupRefs refs;
  lb::SceneObject* o = UiKit::Place("PopupSpin", &canvas, {0.5f, 0.5f}, {}, {1080, 1920});
  lb::RectOf(*o).Stretch();
  o->SetActive(false);  // the host sets itself up once its popups are listed
  lb::SceneObject* bg = UiKit::Place("RawBG", o, {0.5f, 0.5f}, {}, {1080, 1920});
  lb::Image* veil = UiKit::Backdrop(bg, 0);
  bg->SetActive(false);
  refs.shop = Shop(*o);
  refs.winrate = Winrate(*o);
  refs.bags = Bags(*o);
  refs.box = Box(*o);
  refs.reward = Reward(*o);
  refs.host = o->AddComponent<PopupSpin>();
  refs.host->rawBG = lb::Ref<lb::Image>(veil);
  // Ties each popup type to the object built for it. A new popup needs an entry here as well as
  // its field in SlotPopupRefs.
  refs.host->spinPopupAndTemplates = {
      {SpinPopupType::SHOP, lb::Ref<lb::SceneObject>(&refs.shop->Owner())},
      {SpinPopupType::WINRATE, lb::Ref<lb::SceneObject>(&refs.winrate->Owner())},
      {SpinPopupType::BAGS, lb::Ref<lb::SceneObject>(&refs.bags->Owner())},
      {SpinPopupType::BOXOPEN, lb::Ref<lb::SceneObject>(&refs.box->Owner())},
      {SpinPopupType::REWARD, lb::Ref<lb::SceneObject>(&refs.reward->Owner())},
  };
  // Has to stay last: switched on earlier, the host would set itself up without its backdrop and
  // with an empty list.
  o->SetActive(true);
  return refs;
}
}  // namespace SlotPopupsBuilder
