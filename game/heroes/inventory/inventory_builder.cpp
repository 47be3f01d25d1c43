/*
 * Builds the inventory popup and the item popup in code: it creates their widgets, connects the
 * buttons to the popup components and stores references to the parts those components update.
 * BuildPopups comes first, and SetLinks then gives both popups the callbacks to the rest of the
 * scene. Inventory rows are not made here; the popup receives a shared template and instantiates
 * rows when it fills its list. Several inventory areas overlap on purpose, because InventoryPopup
 * shows a different set of them in each mode.
 */
#include "game/heroes/inventory/inventory_builder.h"

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/heroes/hero_screen_parts.h"

namespace InventoryBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

// Shared by the list rows, the worn-item card and the areas around them, so a change here moves
// them together. The text offsets and button positions below are plain numbers and need adjusting
// by hand.
constexpr float kRowWidth = 860;
constexpr float kRowHeight = 190;
constexpr float kCardIcon = 150;

// Handles to the three labels of a card, so that the caller can hand them to whichever component
// fills them in.
struct CardTexts {
  lb::Text* name = nullptr;
  lb::Text* level = nullptr;
  lb::Text* detail = nullptr;
};

// Name, level and effect stacked to the right of a card's picture.
CardTexts BuildCardTexts(SceneObject* parent, float left, float width) {
  // Positions are label centres, hence left + width / 2. Measured down from the parent's top, the
  // name covers 12 to 60, the level 61 to 99 and the detail 101 to 171, which fits the 190 of a
  // row.
  CardTexts t;
  t.name = UiKit::Label(parent, "TextName", "", {.size = UiKit::TypeSize::Body, .align = TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {left + width / 2, -36},
      {width, 48});
  t.level = UiKit::Label(parent, "TextLevel", "", {.size = UiKit::TypeSize::Small, .color = Palette::Gold,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None}, {0, 1}, {left + width / 2, -80}, {width, 38});
  t.detail = UiKit::Label(parent, "TextDetail", "", {.size = UiKit::TypeSize::Small, .bold = false,
      .align = TextAnchor::UpperLeft, .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest},
      {0, 1}, {left + width / 2, -136}, {width, 70});
  return t;
}

// Builds one list row, used through RowTemplate. The order of children matters:
// InventoryPopup::GetEquipBtn takes the equip button as child 2, after the picture and the texts.
SceneObject* BuildRow(SceneObject* parent) {
  SceneObject* row = lb::CreateUiObject("ItemBar", parent);
  lb::RectOf(*row).SetSizeDelta({kRowWidth, kRowHeight});
  UiKit::Row(row);
  auto* layout = row->AddComponent<lb::LayoutElement>();
  // Preferred and minimum height are equal, so the layout gets the same 190 whichever of the two
  // it uses.
  layout->preferredHeight = kRowHeight;
  layout->minHeight = kRowHeight;
  auto* bar = row->AddComponent<ItemBarUI>();
  ItemIcon* icon = BuildItemIcon(*row, "ItemIcon", {0, 0.5f}, {24 + kCardIcon / 2, 0}, kCardIcon);
  SceneObject* texts = UiKit::Place("Texts", row, {0, 0.5f}, {0, 0}, {kRowWidth, kRowHeight});
  // Stretched over the row so that the label offsets, which count from the parent's top left
  // corner, count from the row's own corner.
  lb::RectOf(*texts).Stretch();
  // The picture ends at 24 + 150 = 174, so text starting at 200 leaves a gap of 26. It ends at
  // 620, just where the button begins: 860 - 130 - 110.
  CardTexts t = BuildCardTexts(texts, 200, 420);
  lb::Button* equip = UiKit::Button(row, "ButtonEquip", "EQUIP", UiKit::Look::Primary, {1, 0.5f}, {-130, 0},
      {220, 110});
  // The row handles its own click and passes its item on to the popup that
  // InventoryPopup::InitItemList assigns to it.
  equip->onClick.AddListener(bar, &ItemBarUI::EquipItem);
  bar->iconItem = lb::Ref<ItemIcon>(icon);
  bar->itemNameText = lb::Ref<lb::Text>(t.name);
  bar->itemLevelText = lb::Ref<lb::Text>(t.level);
  bar->itemDetailText = lb::Ref<lb::Text>(t.detail);
  // A new row stays hidden until InitItemList has scaled it and switches it on.
  row->SetActive(false);
  return row;
}

// A message line on its own in an area.
lb::Text* Message(SceneObject* parent, const std::string& name, const std::string& text, float y, lb::Color c) {
  return UiKit::Label(parent, name, text, {.size = UiKit::TypeSize::Body, .color = c, .bold = false,
      .outline = UiKit::Outline::None}, {0.5f, 1}, {0, y}, {820, 100});
}

InventoryPopup* BuildInventory(SceneObject& popupCanvas) {
  PopupFrame f = UiKit::Popup(&popupCanvas, "InventoryPopup", {960, 1500}, "INVENTORY");
  auto* inv = f.root->AddComponent<InventoryPopup>();
  inv->popup = lb::Ref<SceneObject>(f.root);
  inv->popupType = PopupType::INVENTORY_POPUP;
  // The frame may come without a close button. The cast gives the listener a base-class pointer
  // that matches the base-class member function.
  if (f.close) f.close->onClick.AddListener(static_cast<PopupUIComponent*>(inv), &PopupUIComponent::TurnoffPopup);
  SceneObject* m = f.main;

  // The worn-item area: child 0 the look of no worn item, child 1 the card.
  SceneObject* worn = UiKit::Place("ItemEquip", m, {0.5f, 1}, {0, -250}, {kRowWidth, 250});
  UiKit::Label(worn, "Caption", "WORN", {.size = UiKit::TypeSize::Small, .color = Palette::DisabledText,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None}, {0, 1}, {100, -20}, {200, 40});
  // Raised by half its own height, the row rests on the bottom edge of the 250 high area. That
  // leaves 60 at the top for the caption.
  SceneObject* none = UiKit::Place("NoItem", worn, {0.5f, 0}, {0, kRowHeight / 2}, {kRowWidth, kRowHeight});
  UiKit::Row(none, false, Palette::White.WithAlpha(0.6f));
  ItemIcon* noneIcon = BuildItemIcon(*none, "ItemIcon", {0, 0.5f}, {24 + kCardIcon / 2, 0}, kCardIcon);
  UiKit::Label(none, "Text", "Nothing worn in this slot", {.size = UiKit::TypeSize::Body,
      .color = Palette::DisabledText, .bold = false, .align = TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None}, {0, 0.5f}, {200 + 300, 0}, {600, 80});
  SceneObject* card = UiKit::Place("ItemCard", worn, {0.5f, 0}, {0, kRowHeight / 2}, {kRowWidth, kRowHeight});
  UiKit::Row(card, true);
  ItemIcon* cardIcon = BuildItemIcon(*card, "ItemIcon", {0, 0.5f}, {24 + kCardIcon / 2, 0}, kCardIcon);
  // This card has no equip button, so its texts may run to 200 + 620 = 820, compared with 620 in a
  // list row.
  CardTexts ct = BuildCardTexts(card, 200, 620);

  // The free items of the slot.
  SceneObject* list = UiKit::Place("ItemList", m, {0.5f, 1}, {0, -800}, {kRowWidth, 820});
  UiKit::Label(list, "Caption", "FREE ITEMS", {.size = UiKit::TypeSize::Small, .color = Palette::DisabledText,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None}, {0, 1}, {120, -20}, {240, 40});
  // Fills the lower 760 of the 820 high list area and keeps 60 free for the caption.
  SceneObject* view = UiKit::Place("Scroll", list, {0.5f, 0}, {0, 380}, {kRowWidth + 20, 760});
  // The popup instantiates its rows under this object, and the vertical group added to it stacks
  // them.
  SceneObject* content = HeroScreenParts::ScrollContent(view, "Content");
  auto* vertical = content->AddComponent<lb::VerticalLayoutGroup>();
  vertical->spacing = UiKit::Margin::Row;
  vertical->padding = {0, 0, 4, UiKit::Margin::Row};
  vertical->childAlignment = TextAnchor::UpperCenter;

  // Nothing else fits (a worn item, no free one), nothing at all, and the
  // way to the chest shop under both.
  SceneObject* dont = UiKit::Place("DontItem", m, {0.5f, 1}, {0, -420}, {kRowWidth, 120});
  Message(dont, "Text", "No other item fits this slot", -60, Palette::DisabledText);
  // Covers 180 to 780 below the top, across both the worn-item area and the list. The popup hides
  // those two in the mode that shows this one.
  SceneObject* empty = UiKit::Place("Empty", m, {0.5f, 1}, {0, -480}, {kRowWidth, 600});
  ItemIcon* emptyIcon = BuildItemIcon(*empty, "ItemIcon", {0.5f, 1}, {0, -150}, 220);
  Message(empty, "Text", "No item fits this slot yet.\nChests hold new items.", -360, Palette::DisabledText);
  SceneObject* get = UiKit::Place("GetItem", m, {0.5f, 0}, {0, 200}, {kRowWidth, 300});
  lb::Button* getBtn = UiKit::Button(get, "ButtonGetItem", "GET ITEMS", UiKit::Look::Primary, {0.5f, 0}, {0, 90},
      {440, 130});
  getBtn->onClick.AddListener(inv, &InventoryPopup::OpenTabChest);
  lb::Text* warning = UiKit::Label(get, "WarningText", "The shop is still locked", {.size = UiKit::TypeSize::Body,
      .color = Palette::Warning, .outline = UiKit::Outline::None}, {0.5f, 0}, {0, 210}, {820, 60});
  // Hidden until a press on GET ITEMS finds the shop locked; InventoryPopup::ShowWarningText then
  // fades it in and out.
  warning->Owner().SetActive(false);

  inv->itemEquipContainer = lb::Ref<SceneObject>(worn);
  inv->itemListContainer = lb::Ref<SceneObject>(list);
  inv->dontItemContainer = lb::Ref<SceneObject>(dont);
  inv->emptyContainer = lb::Ref<SceneObject>(empty);
  inv->getItemBtnContainer = lb::Ref<SceneObject>(get);
  inv->contentItemList = lb::Ref<SceneObject>(content);
  inv->_warningText = lb::Ref<lb::Text>(warning);
  inv->itemNameText = lb::Ref<lb::Text>(ct.name);
  inv->itemLevelText = lb::Ref<lb::Text>(ct.level);
  inv->itemDetailText = lb::Ref<lb::Text>(ct.detail);
  inv->itemIcon = lb::Ref<ItemIcon>(cardIcon);
  // Only the template is handed over. The popup creates rows from it when a slot has more free
  // items than there are rows to reuse.
  inv->itemContainerTemplate = RowTemplate();
  // The rows are built at the list's width: no shrinking needed.
  inv->localScaleItemContainer = {1, 1};
  // Both placeholder pictures are registered because ShowInventory sets each of them to the empty
  // look of the slot being viewed.
  inv->emptySlotIcons = {lb::Ref<ItemIcon>(noneIcon), lb::Ref<ItemIcon>(emptyIcon)};
  return inv;
}

// Builds the popup for a single item, with its upgrade, take-off and change buttons. The labels
// start empty and are handed to ItemPopup below.
ItemPopup* BuildItemPopup(SceneObject& popupCanvas) {
  PopupFrame f = UiKit::Popup(&popupCanvas, "ItemPopup", {840, 1160}, "ITEM");
  auto* pop = f.root->AddComponent<ItemPopup>();
  pop->popup = lb::Ref<SceneObject>(f.root);
  pop->popupType = PopupType::ITEM_POPUP;
  if (f.close) f.close->onClick.AddListener(static_cast<PopupUIComponent*>(pop), &PopupUIComponent::TurnoffPopup);
  SceneObject* m = f.main;
  ItemIcon* icon = BuildItemIcon(*m, "ItemIcon", {0.5f, 1}, {0, -290}, 280);
  lb::Text* name = UiKit::Label(m, "TextName", "", {.size = UiKit::TypeSize::PanelTitle,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Small}, {0.5f, 1}, {0, -480}, {700, 64});
  lb::Text* level = UiKit::Label(m, "TextLevel", "", {.size = UiKit::TypeSize::Body, .color = Palette::Gold,
      .outline = UiKit::Outline::None}, {0.5f, 1}, {0, -540}, {700, 50});
  SceneObject* infoRow = UiKit::Place("Info", m, {0.5f, 1}, {0, -650}, {720, 130});
  UiKit::Row(infoRow);
  lb::Text* info = UiKit::Label(infoRow, "TextInfo", "", {.size = UiKit::TypeSize::Body, .bold = false,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {680, 120});
  ButtonControl* upgrade = WidgetBuilders::BuildPriceButton(m, "ButtonUpgrade", {460, 140});
  // The widget builder receives a size but no position, so the button is placed in a second step.
  // It covers 180 to 320 above the bottom, leaving 40 over the two buttons underneath.
  lb::RectOf(upgrade->Owner()).Place({0.5f, 0}, {0, 250}, {460, 140});
  // The clickable part sits inside the price widget and is reached through a reference, so the
  // listener is added only if that leads to a button.
  if (lb::Button* b = upgrade->button.TryGet()) b->onClick.AddListener(pop, &ItemPopup::UpgradeEvent);
  // The two lower buttons mirror each other around the centre: at 190 to either side and 340 wide,
  // they leave a gap of 40 between them.
  lb::Button* off = UiKit::Button(m, "ButtonUnequip", "TAKE OFF", UiKit::Look::Secondary, {0.5f, 0}, {-190, 80},
      {340, 120});
  off->onClick.AddListener(pop, &ItemPopup::UnequipEvent);
  lb::Button* change = UiKit::Button(m, "ButtonChange", "CHANGE", UiKit::Look::Secondary, {0.5f, 0}, {190, 80},
      {340, 120});
  change->onClick.AddListener(pop, &ItemPopup::ChangeItemEvent);
  pop->upgradeBtn = lb::Ref<ButtonControl>(upgrade);
  pop->itemNameText = lb::Ref<lb::Text>(name);
  pop->levelText = lb::Ref<lb::Text>(level);
  pop->infoText = lb::Ref<lb::Text>(info);
  pop->icon = lb::Ref<ItemIcon>(icon);
  if (ButtonControl* b = upgrade) b->SetMaxText("MAX");
  return pop;
}
}  // namespace

const lb::TemplatePtr& RowTemplate() {
  // Made on the first call and kept for the rest of the program, so each caller gets the same
  // template. It holds the build function, not a finished row.
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("ItemBar", &BuildRow);
  return row;
}

// The references returned here are what SetLinks needs, so the caller has to keep them until the
// links are ready.
InventoryRefs BuildPopups(SceneObject& popupCanvas) {
  InventoryRefs refs;
  refs.inventory = lb::Ref<InventoryPopup>(BuildInventory(popupCanvas));
  refs.item = lb::Ref<ItemPopup>(BuildItemPopup(popupCanvas));
  return refs;
}

// Separate from building, so the popups can exist before the scene has its callbacks. Each popup
// gets the links assigned to its own member; a later change to the caller's object means calling
// this again.
void SetLinks(const InventoryRefs& refs, const ItemPopupLinks& links) {
  if (InventoryPopup* p = refs.inventory.TryGet()) p->links = links;
  if (ItemPopup* p = refs.item.TryGet()) p->links = links;
}

}  // namespace InventoryBuilder
