/*
 * Builds the starter pack's offer popup on the popup canvas and its checker on a new object under
 * the managers, and returns both. BuildPopup lays out the widgets and stores references to them in
 * the popup's fields; the amount and price labels start empty because the popup fills them each
 * time it is shown. The item row comes from a table that ties an icon to the popup field holding
 * its label. Button clicks go back to the popup's own Buy and TurnoffPopup.
 */
#include "game/store/starter/starter_pack_builder.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/store/rewards/item_reward_static.h"
#include "game/store/starter/starter_pack_checker.h"
#include "game/store/starter/starter_pack_popup.h"

namespace StarterPackBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr Vec2 kSize{880, 1120};
constexpr float kItemPitch = 156;
constexpr Vec2 kBuySize{440, 136};

UiKit::TextStyle Amount() {
  return {.size = UiKit::TypeSize::PanelTitle, .outline = UiKit::Outline::None, .wrap = false,
          .minSize = UiKit::TypeSize::Small};
}

// The icons in the order of the amount labels.
struct Item {
  const char* sprite;
  // A pointer to member lets the constexpr table name a field before any popup exists; BuildPopup
  // applies it to the new popup with ->*.
  lb::Ref<lb::Text> StarterPackPopup::*label;
};
// Moving a row moves icon and label together. The loop in BuildPopup and the width of "Items" both
// count on five rows, so a sixth needs both changed.
constexpr Item kItems[] = {
    {"booster_AUTO_TAP", &StarterPackPopup::tmeshAutoTap}, {"booster_GOLD_BAG", &StarterPackPopup::tmeshGoldBags},
    {UiSprites::IconGem, &StarterPackPopup::tmeshGems},    {UiSprites::IconEnergy, &StarterPackPopup::tmeshEnergy},
    {"booster_SPEED_UP", &StarterPackPopup::tmeshSpeed},
};

StarterPackPopup* BuildPopup(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "StarterPackPopup", kSize, "STARTER PACK");
  auto* p = f.root->AddComponent<StarterPackPopup>();
  p->popupType = PopupType::STARTER_PACK_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  // May be null if the asset is not loaded yet; FillAmounts then looks again when the popup is
  // shown.
  p->starterPack = StarterPackDataStatic::Find();
  SceneObject* m = f.main;

  // The hero the pack unlocks.
  const std::string vampire = ItemRewardStatic::Current()->GetTextureItemBorder(ItemType::VAMPIRE_2_STAR);
  UiKit::Picture(UiKit::Place("IconVampire", m, kTop, {0, -200}, {220, 220}), vampire);
  UiKit::Label(m, "TextVampire", "VAMPIRE HERO", {.size = UiKit::TypeSize::Body, .color = Palette::Gold,
      .outline = UiKit::Outline::None}, kTop, {0, -345}, {600, 50});

  SceneObject* items = UiKit::Place("Items", m, kTop, {0, -520}, {kItemPitch * 5, 220});
  UiKit::Row(items);
  for (int i = 0; i < 5; ++i) {
    // Centres the cells around the middle one: i = 0 gives -2 * 156 = -312, i = 2 gives 0, i = 4
    // gives 312.
    const float x = (static_cast<float>(i) - 2) * kItemPitch;
    SceneObject* cell = UiKit::Place("Item" + std::to_string(i), items, kCentre, {x, 0}, {kItemPitch, 220});
    UiKit::Image(UiKit::Place("Icon", cell, kCentre, {0, 30}, {110, 110}), kItems[i].sprite);
    p->*kItems[i].label = lb::Ref<lb::Text>(UiKit::Label(cell, "Count", "", Amount(), kCentre, {0, -70},
                                                         {kItemPitch - 8, 56}));
  }

  // Twice the price, struck through, above the real one on the buy button.
  p->tmeshCostVitual = lb::Ref<lb::Text>(UiKit::Label(m, "TextCostVirtual", "", {.size = UiKit::TypeSize::PanelTitle,
      .color = Palette::DisabledText, .outline = UiKit::Outline::None, .wrap = false}, kBottom, {0, 250}, {400, 60}));
  // Shares the anchor and offset of the label above, so the two must move together.
  UiKit::Image(UiKit::Place("Strike", m, kBottom, {0, 250}, {230, 6}), "", {.color = Palette::Warning});
  lb::Text* price = nullptr;
  // The button's caption comes back through price, so FillLabels can write the store price into
  // it.
  lb::Button* buy = UiKit::Button(m, "ButtonBuy", "", UiKit::Look::Primary, kBottom, {0, 110}, kBuySize, &price);
  p->tmeshCostReal = lb::Ref<lb::Text>(price);
  p->btnBuy = lb::Ref<lb::Button>(buy);
  lb::Ref<StarterPackPopup> self(p);
  // Captures a Ref, not the raw pointer, and tests it at the click, so a popup that is gone is not
  // called.
  buy->onClick.AddListener([self] {
    if (StarterPackPopup* x = self.TryGet()) x->Buy();
  });
  if (f.close) {
    p->btnClose = lb::Ref<lb::Button>(f.close);
    f.close->onClick.AddListener([self] {
      if (StarterPackPopup* x = self.TryGet()) x->TurnoffPopup();
    });
  }
  return p;
}
}  // namespace

StarterPackRefs Build(SceneObject& managers, SceneObject& popupCanvas) {
  StarterPackRefs refs;
  refs.popup = BuildPopup(popupCanvas);
  refs.checker = SceneObject::Create("StarterPackChecker", &managers)->AddComponent<StarterPackChecker>();
  return refs;
}
}  // namespace StarterPackBuilder
